#pragma once

// How a picture looks without one of the colour senses: in grey (luminance only) and through
// simulated protanopia, deuteranopia and tritanopia. The dichromat matrices are those of
// Machado, Oliveira and Fernandes, "A Physiologically-based Model for Simulation of Color
// Vision Deficiency" (IEEE TVCG 15(6), 2009), at severity 1.0, applied to linear sRGB.

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>

enum class Vision { Grey, Protanopia, Deuteranopia, Tritanopia };

namespace colourvision {

using Matrix = std::array<std::array<double, 3>, 3>;

inline double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline int encoded(double c)
{
    c = std::clamp(c, 0.0, 1.0);
    c = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(c * 255));
}

inline const Matrix& matrixOf(Vision v)
{
    static const Matrix protanopia{{{0.152286, 1.052583, -0.204868},
                                    {0.114503, 0.786281, 0.099216},
                                    {-0.003882, -0.048116, 1.051998}}};
    static const Matrix deuteranopia{{{0.367322, 0.860646, -0.227968},
                                      {0.280085, 0.672501, 0.047413},
                                      {-0.011820, 0.042940, 0.968881}}};
    static const Matrix tritanopia{{{1.255528, -0.076749, -0.178779},
                                    {-0.078411, 0.930809, 0.147602},
                                    {0.004733, 0.691367, 0.303900}}};
    // Luminance of Rec. 709 / sRGB, the same in every channel.
    static const Matrix grey{
        {{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}};
    switch (v) {
    case Vision::Protanopia:
        return protanopia;
    case Vision::Deuteranopia:
        return deuteranopia;
    case Vision::Tritanopia:
        return tritanopia;
    case Vision::Grey:
        break;
    }
    return grey;
}

} // namespace colourvision

inline QRgb seenAs(QRgb colour, Vision v)
{
    using namespace colourvision;
    const double in[3] = {linear(qRed(colour)), linear(qGreen(colour)), linear(qBlue(colour))};
    const Matrix& m = matrixOf(v);
    int out[3];
    for (std::size_t r = 0; r < 3; ++r)
        out[r] = encoded(m[r][0] * in[0] + m[r][1] * in[1] + m[r][2] * in[2]);
    return qRgb(out[0], out[1], out[2]);
}

inline QImage seenAs(const QImage& image, Vision v)
{
    QImage seen = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            seen.setPixel(x, y, seenAs(seen.pixel(x, y), v));
    return seen;
}

// CIE 1976 colour difference (CIELAB, D65 white) of two sRGB colours.
inline double deltaE(QRgb a, QRgb b)
{
    using namespace colourvision;
    const auto lab = [](QRgb c) {
        const double r = linear(qRed(c)), g = linear(qGreen(c)), bl = linear(qBlue(c));
        const double xyz[3] = {(0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047,
                               0.2126 * r + 0.7152 * g + 0.0722 * bl,
                               (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883};
        double f[3];
        for (int i = 0; i < 3; ++i)
            f[i] = xyz[i] > 216.0 / 24389 ? std::cbrt(xyz[i]) : (24389.0 / 27 * xyz[i] + 16) / 116;
        return std::array<double, 3>{116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
    };
    const auto la = lab(a), lb = lab(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}
