#pragma once

// A well's picture read back cell by cell: each cell must be, pixel for pixel, the picture of
// one code as the well paints a single cell (a plain box, and in pattern mode its mark).

#include "game/colors.h"
#include "ui/cellmarks.h"
#include "wellgeometry.h"

#include <QImage>
#include <QPainter>
#include <cstring>
#include <map>
#include <utility>

inline constexpr int CellSide = WellCellPx; // logical pixels
inline constexpr ColorCode shownCodes[] = {GREY, BLUE, LIME, CYAN, RED, FLASH, EMPTY};

// One cell of `code` as the well paints it, at a device pixel ratio.
inline QImage cellPicture(ColorCode code, bool patterns, qreal ratio)
{
    QImage image(QSize(CellSide, CellSide) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, CellSide, CellSide), QColor::fromRgb(paletteRgb(code)));
    if (patterns && code != EMPTY)
        paintCellMark(painter, QPoint(0, 0), code);
    return image;
}

// Cell (x, y), x 1..WellColumns and y 1..WellRows, of a picture of the well at device
// resolution.
inline QImage cellOf(const QImage& well, int x, int y)
{
    const qreal ratio = well.width() / qreal(WellWidthPx);
    const int side = qRound(CellSide * ratio);
    QImage cell =
        well.copy((x - 1) * side, (y - 1) * side, side, side).convertToFormat(QImage::Format_RGB32);
    cell.setDevicePixelRatio(ratio);
    return cell;
}

inline bool samePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row)
        if (std::memcmp(x.constScanLine(row), y.constScanLine(row), std::size_t(x.width()) * 4))
            return false;
    return true;
}

// The code whose cell picture cell (x, y) shows exactly; 0 when it shows none of them.
inline ColorCode readCell(const QImage& well, int x, int y, bool patterns)
{
    static std::map<std::pair<bool, qreal>, std::map<ColorCode, QImage>> references;
    const QImage cell = cellOf(well, x, y);
    auto& pictures = references[{patterns, cell.devicePixelRatio()}];
    if (pictures.empty())
        for (const ColorCode code : shownCodes)
            pictures[code] = cellPicture(code, patterns, cell.devicePixelRatio());
    // A cell's centre tells which picture to try first.
    const QRgb centre = cell.pixel(cell.width() / 2, cell.height() / 2) | 0xff000000;
    for (const ColorCode code : shownCodes)
        if (paletteRgb(code) == centre && samePixels(cell, pictures[code]))
            return code;
    for (const ColorCode code : shownCodes)
        if (samePixels(cell, pictures[code]))
            return code;
    return 0;
}
