#include "platform/qt/qtsystem.h"

#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QThread>
#include <QTime>
#include <QTimer>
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

namespace {

// Tells a screen reader `text` at once, as an announcement where Qt has one (6.8), else as an
// alert of the widget, which carries the text as its description.
void announce(QWidget& widget, const QString& text)
{
    if (text.isEmpty() || !QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&widget, text);
    QAccessible::updateAccessibility(&event);
#else
    QAccessibleEvent event(&widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
#endif
}

} // namespace

QString QtDialogs::askText(const Question& question)
{
    QInputDialog dialog(m_parent);
    dialog.setWindowTitle(programTitle);
    dialog.setLabelText(question.prompt);
    dialog.setTextValue(question.text);
    if (!question.description.isEmpty()) {
        dialog.setAccessibleDescription(question.description);
        // The entry has the focus: a screen reader reads its description with it.
        if (auto* entry = dialog.findChild<QLineEdit*>())
            entry->setAccessibleDescription(question.description);
    }
    if (!question.announcement.isEmpty())
        QTimer::singleShot(0, &dialog,
                           [&dialog, &question] { announce(dialog, question.announcement); });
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
