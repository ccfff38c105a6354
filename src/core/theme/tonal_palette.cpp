/*
 * Converts between sRGB colours and the CIE L*a*b* space to produce one hue at different
 * lightnesses, and measures contrast between colours. fromColor goes from sRGB through linear
 * light and XYZ to hue and chroma; tone goes back the other way for a requested lightness. When
 * the wanted chroma does not fit into sRGB, tone lowers it and keeps hue and lightness. The
 * contrast functions share only the first step, the conversion to linear light.
 */
#include "tonal_palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// D65 white point of CIE XYZ.
constexpr double whiteX = 0.95047;
constexpr double whiteY = 1.0;
constexpr double whiteZ = 1.08883;

// Expects 0 to 255 and returns 0 to 1. The curve has a straight piece near black, and delinearized
// is its inverse with the matching threshold.
double linearized(int channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double delinearized(double value) {
    return value <= 0.0031308 ? value * 12.92 : 1.055 * std::pow(value, 1 / 2.4) - 0.055;
}

double labF(double t) {
    constexpr double e = 216.0 / 24389.0;
    constexpr double k = 24389.0 / 27.0;
    // The two branches meet at the threshold: for t = 216/24389 both give 6/29, so there is no
    // jump between them.
    return t > e ? std::cbrt(t) : (k * t + 16) / 116;
}

double labFInverse(double f) {
    constexpr double e = 216.0 / 24389.0;
    constexpr double k = 24389.0 / 27.0;
    const double cube = f * f * f;
    // Compares the cube, not f, with the same threshold as labF, so each value returns through the
    // branch it came from.
    return cube > e ? cube : (116 * f - 16) / k;
}

// The alpha byte is ignored.
std::array<double, 3> linearRgb(Argb color) {
    return {linearized(int((color >> 16) & 0xFF)), linearized(int((color >> 8) & 0xFF)),
            linearized(int(color & 0xFF))};
}

// Linear sRGB of an L*, a*, b* colour; channels may leave 0..1 (out of gamut).
std::array<double, 3> linearFromLab(double l, double a, double b) {
    // Lightness 100 gives fy = 1, and with a and b at 0 the XYZ values equal the white point,
    // which comes out as white.
    const double fy = (l + 16) / 116;
    const double x = whiteX * labFInverse(fy + a / 500);
    const double y = whiteY * labFInverse(fy);
    const double z = whiteZ * labFInverse(fy - b / 200);
    return {3.2404542 * x - 1.5371385 * y - 0.4985314 * z,
            -0.9692660 * x + 1.8760108 * y + 0.0415560 * z,
            0.0556434 * x - 0.2040259 * y + 1.0572252 * z};
}

bool inGamut(const std::array<double, 3>& rgb) {
    // The small tolerance accepts colours that leave the range only by rounding error.
    return std::all_of(rgb.begin(), rgb.end(),
                       [](double channel) { return channel >= -1e-9 && channel <= 1 + 1e-9; });
}

Argb argbFromLinear(const std::array<double, 3>& rgb) {
    Argb color = 0xFF000000;
    for (int i = 0; i < 3; ++i) {
        // The clamp keeps the rounded channel within 0 to 255; a larger value would spill into the
        // bits of its neighbour.
        const double channel = std::clamp(delinearized(std::clamp(rgb[i], 0.0, 1.0)), 0.0, 1.0);
        color |= Argb(std::lround(channel * 255)) << (16 - 8 * i);
    }
    return color;
}

} // namespace

TonalPalette::TonalPalette(double hue, double chroma)
    : hue_(hue)
    , chroma_(chroma) {}

TonalPalette TonalPalette::fromColor(Argb color) {
    const auto [r, g, b] = linearRgb(color);
    // Dividing by the white point makes x, y and z equal for greys, so a and b are close to 0 and
    // so is the chroma.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / whiteX;
    const double y = (0.2126729 * r + 0.7151522 * g + 0.0721750 * b) / whiteY;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / whiteZ;
    const double a = 500 * (labF(x) - labF(y));
    const double bStar = 200 * (labF(y) - labF(z));
    double hue = std::atan2(bStar, a) * 180 / std::numbers::pi;
    // atan2 yields -180 to 180 degrees; -90 becomes 270, for example.
    if (hue < 0)
        hue += 360;
    // The colour's own lightness is dropped, since tone() gets one from its caller.
    return TonalPalette(hue, std::hypot(a, bStar));
}

Argb TonalPalette::tone(double lightness) const {
    const double radians = hue_ * std::numbers::pi / 180;
    const auto at = [&](double chroma) {
        return linearFromLab(lightness, chroma * std::cos(radians), chroma * std::sin(radians));
    };
    if (inGamut(at(chroma_)))
        return argbFromLinear(at(chroma_));
    // The most chroma this lightness holds within sRGB.
    double low = 0;
    // The search halves the interval between low, which is 0 or a chroma found to fit, and high,
    // which was found not to fit.
    double high = chroma_;
    // Thirty halvings shrink a chroma range of 80 to less than a millionth, far finer than an
    // 8-bit channel shows.
    for (int step = 0; step < 30; ++step) {
        const double middle = (low + high) / 2;
        (inGamut(at(middle)) ? low : high) = middle;
    }
    // Uses low because high lies outside the gamut.
    return argbFromLinear(at(low));
}

double relativeLuminance(Argb color) {
    const auto [r, g, b] = linearRgb(color);
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

double contrastRatio(Argb first, Argb second) {
    const double one = relativeLuminance(first);
    const double two = relativeLuminance(second);
    // The order of the arguments does not matter. The added 0.05 keeps the divisor above zero and
    // bounds the ratio: white against black gives 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(one, two) + 0.05) / (std::min(one, two) + 0.05);
}

Argb contrastColor(Argb background) {
    // The threshold is on linear luminance, not on the channel value: the mid grey 0xFF808080 has
    // about 0.22 and therefore gets white.
    return relativeLuminance(background) > 0.5 ? 0xFF000000 : 0xFFFFFFFF;
}
