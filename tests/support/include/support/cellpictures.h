#pragma once

// A well's picture read back cell by cell: each cell must be, pixel for pixel, the picture of
// one code as the well paints a single cell (a plain box, and in pattern mode its mark), at
// any device pixel ratio.

#include "game/colors.h"
#include "game/wellgeometry.h"
#include "ui/cellmarks.h"
#include "ui/twips.h"

#include <QImage>
#include <QPainter>
#include <cstring>
#include <map>
#include <tuple>

inline constexpr ColorCode shownCodes[] = {GREY, BLUE, LIME, CYAN, RED, FLASH, EMPTY};

// The device pixel ratio of a picture of the well at device resolution.
inline qreal ratioOf(const QImage& well)
{
    return well.height() / qreal(WellHeightPx);
}

// The device pixels of cell (x, y), x 1..WellColumns and y 1..WellRows, at a device pixel
// ratio: from the device edge of its near boundaries to that of its far ones, the edges every
// box of the well is painted between.
inline QRect cellBox(int x, int y, qreal ratio)
{
    return QRect(
        QPoint(deviceEdge((x - 1) * WellCellTwips, ratio),
               deviceEdge((y - 1) * WellCellTwips, ratio)),
        QPoint(deviceEdge(x * WellCellTwips, ratio) - 1, deviceEdge(y * WellCellTwips, ratio) - 1));
}

// One cell of `code` as the well paints it, at a device pixel ratio, `size` device pixels
// large (at uneven ratios the cells differ by a pixel); the first cell's size when not given.
inline QImage cellPicture(ColorCode code, bool patterns, qreal ratio, QSize size = QSize())
{
    if (size.isEmpty())
        size = cellBox(1, 1, ratio).size();
    QImage image(size, QImage::Format_RGB32);
    {
        QPainter painter(&image); // in device pixels, as the well paints
        painter.fillRect(image.rect(), QColor::fromRgb(paletteRgb(code)));
        if (patterns && code != EMPTY)
            paintCellMark(painter, image.rect(), ratio, code);
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

// Cell (x, y) of a picture of the well at device resolution.
inline QImage cellOf(const QImage& well, int x, int y)
{
    const qreal ratio = ratioOf(well);
    QImage cell = well.copy(cellBox(x, y, ratio)).convertToFormat(QImage::Format_RGB32);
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
    static std::map<std::tuple<bool, qreal, int, int>, std::map<ColorCode, QImage>> references;
    const QImage cell = cellOf(well, x, y);
    const qreal ratio = cell.devicePixelRatio();
    auto& pictures = references[{patterns, ratio, cell.width(), cell.height()}];
    if (pictures.empty())
        for (const ColorCode code : shownCodes)
            pictures[code] = cellPicture(code, patterns, ratio, cell.size());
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
