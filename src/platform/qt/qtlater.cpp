/*
 * Each call is queued on m_context, whose destruction drops pending ones.
 */
#include "platform/qt/qtlater.h"

#include <QMetaObject>

void QtLater::call(std::function<void()> what)
{
    QMetaObject::invokeMethod(&m_context, std::move(what), Qt::QueuedConnection);
}
