#pragma once

#include <cstdint>

// A colour as 0xffRRGGBB, the layout of QRgb.
using Rgb = std::uint32_t;

// The well's drawing surface. It keeps what is painted on it; nothing is redrawn from the
// board. Coordinates are twips from the top-left corner, 15 twips to a logical pixel.
class Surface {
public:
    virtual ~Surface() = default;
    // A filled box, border and inside, from (left, top) up to but not including (right, bottom).
    virtual void fillBox(int left, int top, int right, int bottom, Rgb colour) = 0;
    // Back to the white background.
    virtual void clear() = 0;
};
