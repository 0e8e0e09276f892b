#include "activelabel.h"

#include "accessibility.h"

#include <QMouseEvent>

ActiveLabel::ActiveLabel(QAccessible::Role role, QWidget* parent) : QLabel(parent), m_role(role)
{
    installAccessibility();
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void ActiveLabel::press()
{
    if (onClick)
        onClick();
}

void ActiveLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (onMouseMove)
        onMouseMove();
    event->accept();
}

void ActiveLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ActiveLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        press();
}
