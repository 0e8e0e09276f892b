/*
 * Places controls by their twip boxes, mirrored across the parent under a right-to-left layout,
 * and shrinks label and menu-bar texts that overflow their fixed boxes. Both shrinkToFit overloads
 * lower the font through smaller() until their own fits test passes or the next step would go
 * below SmallestPointSize.
 */
#include "placement.h"

#include "ui/twips.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>
#include <algorithm>

namespace {

// Below this the texts are no longer read with ease; a text that needs less is cut, which the
// whole-texts test reports.
constexpr qreal SmallestPointSize = 6.0;
// From 9 points the steps go 8.25, 7.5, 6.75, 6.0, then stop, since 5.25 is under the floor.
constexpr qreal Step = 0.75;

bool smaller(QWidget* widget)
{
    QFont font = widget->font();
    // Refusing a step past the floor is what ends the callers' loops.
    if (font.pointSizeF() - Step < SmallestPointSize)
        return false;
    font.setPointSizeF(font.pointSizeF() - Step);
    widget->setFont(font);
    return true;
}

bool fits(const QMenuBar* bar)
{
    for (QAction* action : bar->actions()) {
        const QRect item = bar->actionGeometry(action);
        // An item with an empty box, or one reaching past the bar, counts as not fitting.
        if (item.isEmpty() || !bar->rect().contains(item))
            return false;
    }
    return true;
}

} // namespace

void placeInTwips(QWidget* control, int left, int top, int width, int height)
{
    const QRect box(px(left), px(top), px(width), px(height));
    const QWidget* parent = control->parentWidget();
    control->setGeometry(
        parent ? QStyle::visualRect(control->layoutDirection(), parent->rect(), box) : box);
}

void shrinkToFit(QLabel* label, const QRect& room)
{
    const auto needed = [label] {
        return label->fontMetrics().boundingRect(label->contentsRect(), int(label->alignment()),
                                                 label->text());
    };
    const auto fits = [label, &needed] {
        // The single-line advance is checked as well, so a text that fits only by wrapping still
        // counts as too wide.
        return label->contentsRect().contains(needed()) &&
               label->fontMetrics().horizontalAdvance(label->text()) <=
                   label->contentsRect().width();
    };
    if (fits())
        return;
    const int taller = needed().height() - label->contentsRect().height();
    if (taller > 0 && !room.isEmpty()) {
        QRect box = label->geometry();
        // Growth is capped by the room: a 20-pixel box needing 8 more in a 24-pixel room gets 24.
        box.setHeight(std::min(box.height() + taller, room.height()));
        box.moveCenter(label->geometry().center());
        // After centring, the grown box is pushed back inside the room's top and bottom.
        box.moveTop(std::clamp(box.top(), room.top(), room.bottom() + 1 - box.height()));
        label->setGeometry(box);
    }
    while (!fits() && smaller(label)) {
    }
}

void shrinkToFit(QMenuBar* bar, int width)
{
    const int height = bar->sizeHint().height();
    bar->resize(width, height);
    if (fits(bar))
        return;
    // Fixing the height keeps the smaller font from shrinking the bar's row.
    bar->setFixedHeight(height);
    while (smaller(bar)) {
        bar->resize(width, height);
        if (fits(bar))
            return;
    }
}
