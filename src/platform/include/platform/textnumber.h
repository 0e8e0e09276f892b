#pragma once

#include <QStringView>
#include <cstdint>

// The value of the number at the start of a text: leading spaces skipped, then an optional
// sign, digits, an optional fraction and exponent, read up to the first character that cannot
// continue it. 0 for an empty text or one that does not begin with a number.
double numericValue(QStringView text);

// Nearest integer, an exact half going to the even neighbour; values beyond the type's range
// are clamped to it, so a damaged number never wraps.
std::int16_t toInt16(double value);
std::int32_t toInt32(double value);
