#pragma once

#include <QAccessible>
#include <QLabel>
#include <functional>

// A label that acts as a control: it reports pointer moves over it and clicks (left button
// pressed and released over it), shows a pointing hand, and stands for assistive technology
// as the control it acts as (a button or a link) that can be pressed. It takes no keyboard
// focus and draws no focus frame: it looks like any other label.
class ActiveLabel final : public QLabel {
    Q_OBJECT
public:
    ActiveLabel(QAccessible::Role role, QWidget* parent);

    std::function<void()> onMouseMove;
    std::function<void()> onClick;

    QAccessible::Role accessibleRole() const { return m_role; }
    // What a click does, as assistive technology asks for it.
    void press();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QAccessible::Role m_role;
    bool m_pressed = false;
};
