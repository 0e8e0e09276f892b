#include "platform/textnumber.h"

#include <QString>
#include <cmath>
#include <limits>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

template <typename Int> Int roundClamped(double value)
{
    if (std::isnan(value))
        return 0;
    // Halves go to even: 2.5 gives 2, 3.5 gives 4.
    const double rounded = std::nearbyint(value); // the default rounding mode: halves to even
    // Out of range, infinities included, takes the nearest bound: 40000.0 gives 32767 for int16.
    if (rounded <= std::numeric_limits<Int>::min())
        return std::numeric_limits<Int>::min();
    if (rounded >= std::numeric_limits<Int>::max())
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(rounded);
}

} // namespace

double numericValue(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Only code 32 is skipped, so a leading tab yields 0.
    while (i < n && text[i] == u' ')
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const qsizetype digitsStart = i;
    while (i < n && isDigit(text[i]))
        ++i;
    qsizetype mantissaDigits = i - digitsStart;
    if (i < n && text[i] == u'.') {
        qsizetype j = i + 1;
        while (j < n && isDigit(text[j]))
            ++j;
        mantissaDigits += j - i - 1;
        i = j;
    }
    // No digits on either side of the point ("-.", "abc", "") reads as 0.
    if (mantissaDigits == 0)
        return 0.0;
    qsizetype end = i;
    // An exponent counts only with digits: "1e5x" reads 100000, "1e" and "1e+" read 1.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const qsizetype expDigits = j;
        while (j < n && isDigit(text[j]))
            ++j;
        if (j > expDigits)
            end = j;
    }
    bool ok = false;
    const double value = text.mid(start, end - start).toString().toDouble(&ok);
    if (!ok) // too large for a double: an endless run of digits
        return text[start] == u'-' ? -std::numeric_limits<double>::infinity()
                                   : std::numeric_limits<double>::infinity();
    return value;
}

std::int16_t toInt16(double value)
{
    return roundClamped<std::int16_t>(value);
}
std::int32_t toInt32(double value)
{
    return roundClamped<std::int32_t>(value);
}
