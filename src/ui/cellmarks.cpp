#include "ui/cellmarks.h"

#include "game/paint.h"
#include "ui/twips.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

constexpr int CellPx = px(CELL);
constexpr qreal Stroke = 3.0;

// Black reads on every fill but the blue, whose light is too dark for it.
QColor inkFor(ColorCode code)
{
    return code == BLUE ? Qt::white : Qt::black;
}

} // namespace

std::optional<ColorCode> markedCode(QRgb colour)
{
    for (const ColorCode code : {GREY, BLUE, LIME, CYAN, RED, FLASH})
        if (paletteRgb(code) == (colour | 0xff000000))
            return code;
    return std::nullopt;
}

void paintCellMark(QPainter& painter, const QRect& cell, qreal ratio, ColorCode code)
{
    painter.save();
    painter.setClipRect(cell);
    // From here on in the logical pixels of a cell of CellPx, its corner on a device pixel.
    painter.translate(cell.topLeft());
    painter.scale(ratio, ratio);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = inkFor(code);
    const QPen line(ink, Stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    const QPointF centre(CellPx / 2.0, CellPx / 2.0);
    switch (code) {
    case GREY: // a ring
        painter.setPen(line);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, 8.5, 8.5);
        break;
    case BLUE: // a diagonal cross
        painter.setPen(QPen(ink, Stroke + 0.5, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(8, 8), QPointF(22, 22));
        painter.drawLine(QPointF(22, 8), QPointF(8, 22));
        break;
    case LIME: // a triangle pointing up
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPolygon(QPolygonF({QPointF(15, 6), QPointF(24, 23), QPointF(6, 23)}));
        break;
    case CYAN: // three bars across
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        for (const qreal top : {8, 14, 20}) // on whole pixels, sharp at 1x too
            painter.drawRect(QRectF(7, top, 16, Stroke));
        break;
    case RED: // an upright cross, broader than the diagonal one
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawRect(QRectF(6, 13, 18, 4));
        painter.drawRect(QRectF(13, 6, 4, 18));
        break;
    case FLASH: // a frame along the cell's edge
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        {
            QPainterPath frame;
            frame.addRect(QRectF(2, 2, CellPx - 4, CellPx - 4));
            frame.addRect(
                QRectF(2 + Stroke, 2 + Stroke, CellPx - 4 - 2 * Stroke, CellPx - 4 - 2 * Stroke));
            painter.drawPath(frame); // odd-even fill: the ring between the two squares
        }
        break;
    default:
        break;
    }
    painter.restore();
}
