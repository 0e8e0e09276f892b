#pragma once

#include "twips.h"

#include <QWidget>

// A secondary window: fixed size, a title bar with only the close box, modal for the whole
// program while shown. Hiding it ends a modal showing and keeps the window as it is; its close
// box ends the showing too and marks the window discarded, for its owner to delete. Escape
// hides it, as the window's own «Закрыть» does and as Escape leaves a dialog on every desktop;
// Return and the keypad's Enter press the focused button. Each showing starts at rest: the
// keyboard on the window's resting control (the window itself unless set), and no focus marked
// until Tab moves it.
class ModalWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the window and returns when it has been hidden or closed. A window that is
    // already being shown returns at once.
    void showModal();
    bool isDiscarded() const { return m_discarded; }

signals:
    void hidden();

protected:
    ModalWindow(QWidget* owner, int clientWidthTwips, int clientHeightTwips);
    void setRestingFocus(QWidget* control) { m_restingFocus = control; }
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_discarded = false;
    QWidget* m_restingFocus = this;
};
