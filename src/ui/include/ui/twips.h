#pragma once

// The windows were laid out in twips; a logical pixel is 15 of them (1440 / 96).
inline constexpr int TwipsPerPixel = 15;

constexpr int px(int twips)
{
    return twips / TwipsPerPixel;
}
