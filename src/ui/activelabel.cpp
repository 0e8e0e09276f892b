#include "activelabel.h"

#include "accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

ActiveLabel::ActiveLabel(QAccessible::Role role, QWidget* parent) : QLabel(parent), m_role(role)
{
    installAccessibility();
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    // Not by a click: the pointer presses it without moving the keyboard.
    setFocusPolicy(Qt::TabFocus);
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

namespace {

bool isPressingKey(const QKeyEvent* event)
{
    const int key = event->key();
    return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

void ActiveLabel::keyPressEvent(QKeyEvent* event)
{
    if (!isPressingKey(event)) {
        QLabel::keyPressEvent(event); // Escape and the rest go on to the window
        return;
    }
    event->accept();
    // A key held down opens a link once. The X server repeats a held key as a release and a
    // press at one time, which Qt flags as auto-repeat only when both have arrived together.
    const bool repeated = event->isAutoRepeat() ||
                          (event->key() == m_releasedKey && event->timestamp() == m_releasedAt);
    m_releasedKey = 0;
    if (!repeated)
        press();
}

void ActiveLabel::keyReleaseEvent(QKeyEvent* event)
{
    if (isPressingKey(event)) {
        m_releasedKey = event->key();
        m_releasedAt = event->timestamp();
    }
    QLabel::keyReleaseEvent(event);
}

void ActiveLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.backgroundColor = palette().color(backgroundRole());
    // Around the text, as wide as it is, and as high as the label.
    const QRect text = style()->itemTextRect(fontMetrics(), contentsRect(), int(alignment()),
                                             isEnabled(), this->text());
    mark.rect = QRect(text.left() - 2, 0, text.width() + 4, height()).intersected(rect());
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
}
