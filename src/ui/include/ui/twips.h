#pragma once

#include "game/wellgeometry.h"

#include <QtGlobal>

// The windows were laid out in twips; a logical pixel is 15 of them (1440 / 96).
inline constexpr int TwipsPerPixel = WellTwipsPerPixel;

constexpr int px(int twips)
{
    return twips / TwipsPerPixel;
}

// The device pixel on which a boundary at `twips` falls, at a device pixel ratio: the first
// pixel after it, or the end of what lies before it. It depends on the boundary alone, never
// on the box that asks, so that two boxes sharing an edge in twips share it on the device at
// every scale factor (1.25 and 1.75 as well), and the far edge of the well is the far edge of
// its picture.
inline int deviceEdge(int twips, qreal ratio)
{
    return qRound(twips * ratio / TwipsPerPixel);
}
