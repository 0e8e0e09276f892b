#include "ui/modalwindow.h"

#include "accessibility.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QShowEvent>

ModalWindow::ModalWindow(QWidget* owner, int clientWidthTwips, int clientHeightTwips)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    installAccessibility(); // a dialog, named by its title
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(px(clientWidthTwips), px(clientHeightTwips));
}

void ModalWindow::showModal()
{
    if (isVisible())
        return;
    QEventLoop loop;
    connect(this, &ModalWindow::hidden, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    loop.exec(QEventLoop::DialogExec);
}

void ModalWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return; // shown again by the window system, not by the game
    setAttribute(Qt::WA_KeyboardFocusChange, false);
    m_restingFocus->setFocus(Qt::OtherFocusReason);
}

void ModalWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        emit hidden();
}

void ModalWindow::closeEvent(QCloseEvent* event)
{
    m_discarded = true;
    event->accept();
}

void ModalWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys the focused control leaves come here: the records list and button pass Escape on.
    if (event->matches(QKeySequence::Cancel)) {
        hide();
        return;
    }
    // A button that is no dialog's default leaves Return and the keypad's Enter to its window;
    // here, as in every dialog, they press the focused button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !event->isAutoRepeat() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget())) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
