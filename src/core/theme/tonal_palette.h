#pragma once

#include <QtGlobal>

// Colours as 32-bit ARGB values (0xAARRGGBB), as the themes are written.
using Argb = quint32;

// The tones of one hue and chroma: tone 0 is black, 100 white, and the tone is
// the CIE L* lightness, so that two tones far enough apart always contrast. The
// chroma is lowered where a tone cannot hold it within sRGB.
class TonalPalette {
public:
    TonalPalette(double hue, double chroma);
    // The hue (degrees) and chroma of a colour in CIE LCh(ab).
    static TonalPalette fromColor(Argb color);

    double hue() const { return hue_; }
    double chroma() const { return chroma_; }
    Argb tone(double lightness) const;

private:
    double hue_;
    double chroma_;
};

// WCAG relative luminance (0 black .. 1 white) and contrast ratio (1 .. 21).
double relativeLuminance(Argb color);
double contrastRatio(Argb first, Argb second);
// Black on light colours (luminance above 0.5), otherwise white.
Argb contrastColor(Argb background);
