#pragma once

#include "platform/surface.h"

#include <cstdint>

// A code of the standard 16-colour palette. Columns use GREY..RED (8..12); FLASH is only ever
// painted.
using ColorCode = std::int16_t;

inline constexpr ColorCode GREY = 8;
inline constexpr ColorCode BLUE = 9;
inline constexpr ColorCode LIME = 10; // the bright green; code 2 is the dark one
inline constexpr ColorCode CYAN = 11;
inline constexpr ColorCode RED = 12;
inline constexpr ColorCode FLASH = 14;
inline constexpr ColorCode EMPTY = 15;

// The palette colour of a code (the Windows console's sixteen).
constexpr Rgb paletteRgb(ColorCode code)
{
    constexpr Rgb palette[16] = {
        0xff000000, 0xff000080, 0xff008000, 0xff008080, 0xff800000, 0xff800080,
        0xff808000, 0xffc0c0c0, 0xff808080, 0xff0000ff, 0xff00ff00, 0xff00ffff,
        0xffff0000, 0xffff00ff, 0xffffff00, 0xffffffff,
    };
    return palette[code & 15];
}
