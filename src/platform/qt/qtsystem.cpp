#include "platform/qt/qtsystem.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QThread>
#include <QTime>
#include <cstdio>
#include <cstdlib>

namespace {
const QString programTitle = QStringLiteral("Zembrit");
}

void QtEventPump::processPendingEvents()
{
    QCoreApplication::processEvents();
}

void ThreadPause::sleep(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

int SystemClock::secondsOfMinute() const
{
    return QTime::currentTime().second();
}

void QtDialogs::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, programTitle, text, QMessageBox::Ok, m_parent);
    box.exec();
}

QString QtDialogs::askText(const QString& prompt)
{
    QInputDialog dialog(m_parent);
    dialog.setWindowTitle(programTitle);
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());
    // Its buttons are Qt's own, in the player's language from Qt's catalogue: «OK» and «Отмена»
    // in Russian, as the game once set them by hand.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

void endProgramNow()
{
    // Unwinding out of a nested event loop is not possible in Qt, and a records file is only
    // ever replaced whole, so leaving at once is safe.
    std::fflush(nullptr);
    std::_Exit(0);
}
