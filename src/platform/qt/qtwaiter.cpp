#include "platform/qt/qtwaiter.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

void QtWaiter::begin()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void QtWaiter::pause(int milliseconds)
{
    // A loop of its own rather than a sleep, so that the windows paint; input waits, so that no
    // command runs in the middle of the step that waits.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtWaiter::end()
{
    QGuiApplication::restoreOverrideCursor();
}
