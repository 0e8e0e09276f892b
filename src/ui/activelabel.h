#pragma once

#include <QAccessible>
#include <QLabel>
#include <functional>

// A label that acts as a control: it reports pointer moves over it and clicks (left button
// pressed and released over it), shows a pointing hand, and stands for assistive technology
// as the control it acts as (a button or a link) that can be pressed. Tab and Shift+Tab give
// it the keyboard, and then Return, the keypad's Enter or Space press it. It looks like any
// other label: its focus is marked, around its text, only while the keyboard moves the focus
// in its window, as the style marks a button's.
class ActiveLabel final : public QLabel {
    Q_OBJECT
public:
    ActiveLabel(QAccessible::Role role, QWidget* parent);

    std::function<void()> onMouseMove;
    std::function<void()> onClick;

    QAccessible::Role accessibleRole() const { return m_role; }
    // What a click does, as the keyboard and assistive technology ask for it.
    void press();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QAccessible::Role m_role;
    bool m_pressed = false;
    // The last release of a pressing key, and when: a press of that key at the same time is
    // the key's auto-repeat, however it is flagged.
    int m_releasedKey = 0;
    quint64 m_releasedAt = 0;
};
