// Colour models turned into display blue, green and red bytes. Inputs are doubles in the units each
// model names; every byte is a truncation toward zero whose low eight bits are kept.
#pragma once

#include <cmath>

#include "DisplayLevels.h"
#include "DisplayTarget.h"

namespace PixoriaLib
{
namespace Foundation
{
struct sDisplayColor
{
    unsigned char blue;
    unsigned char green;
    unsigned char red;
};

// YCbCr (BT.601, full range) with Y in 0 to 1 and Cb, Cr centred on 0. Each result is limited to at
// most 1, then to at least 0.
inline sDisplayColor YCbCrToColor(double y, double cb, double cr)
{
    auto level = [](double v) {
        v = v < 1.0 ? v : 1.0;
        v = v > 0.0 ? v : 0.0;
        return LowByte(v * 255.0);
    };
    const double red = y + 1.403 * cr;
    const double green = y - 0.344 * cb - 0.714 * cr;
    const double blue = y + 1.773 * cb;
    return {level(blue), level(green), level(red)};
}

// The hexcone HSV model: hue in degrees, saturation and value in 0 to 1.
inline sDisplayColor HSVToColor(double hue, double saturation, double value)
{
    const double chroma = value * saturation;
    const double x = chroma * (1.0 - std::fabs(std::fmod(hue / 60.0, 2.0) - 1.0));
    const double m = value - chroma;
    double red, green, blue;
    if(hue < 60.0)
        red = chroma, green = x, blue = 0.0;
    else if(hue < 120.0)
        red = x, green = chroma, blue = 0.0;
    else if(hue < 180.0)
        red = 0.0, green = chroma, blue = x;
    else if(hue < 240.0)
        red = 0.0, green = x, blue = chroma;
    else if(hue < 300.0)
        red = x, green = 0.0, blue = chroma;
    else
        red = chroma, green = 0.0, blue = x;
    return {LowByte((blue + m) * 255.0), LowByte((green + m) * 255.0), LowByte((red + m) * 255.0)};
}

// The sRGB transfer of a linear value, clamped to 0 to 1, as a byte.
inline unsigned char SRGBLevel(double linear)
{
    double v = linear > 0.0031308 ? 1.055 * std::pow(linear, 0.4166666666666667) - 0.055 : 12.92 * linear;
    if(v < 0.0)
        v = 0.0;
    if(v > 1.0)
        v = 1.0;
    return LowByte(MinKeepFirst(v * 255.0, 255.0));
}

// CIE L*a*b* (D65) with L in 0 to 100.
inline sDisplayColor LabToColor(double l, double a, double b)
{
    auto g = [](double f) {
        const double cube = f * f * f;
        return cube > 0.008856 ? cube : (f - 0.13793103448275862) / 7.787;
    };
    const double fy = (l + 16.0) / 116.0;
    const double fx = fy + a / 500.0;
    const double fz = fy - b / 200.0;
    const double x = 0.950456 * g(fx);
    const double y = g(fy);
    const double z = 1.088754 * g(fz);
    const double red = 3.2404542 * x + -1.5371385 * y + -0.4985314 * z;
    const double green = -0.969266 * x + 1.8760108 * y + 0.041556 * z;
    const double blue = 0.0556434 * x + -0.2040259 * y + 1.0572252 * z;
    return {SRGBLevel(blue), SRGBLevel(green), SRGBLevel(red)};
}

// CIE LCh: chroma and hue (radians) around the a*b* plane.
inline sDisplayColor LChToColor(double l, double chroma, double hue)
{
    return LabToColor(l, chroma * std::cos(hue), chroma * std::sin(hue));
}

// Oklab with L in 0 to 1.
inline sDisplayColor OklabToColor(double l, double a, double b)
{
    const double lp = l + 0.3963377774 * a + 0.2158037573 * b;
    const double mp = l + -0.1055613458 * a + -0.0638541728 * b;
    const double sp = l + -0.0894841775 * a + -1.291485548 * b;
    const double lc = lp * lp * lp;
    const double mc = mp * mp * mp;
    const double sc = sp * sp * sp;
    const double red = 4.0767416621 * lc + -3.3077115913 * mc + 0.2309699292 * sc;
    const double green = -1.2684380046 * lc + 2.6097574011 * mc + -0.3413193965 * sc;
    const double blue = -0.0041960863 * lc + -0.7034186147 * mc + 1.707614701 * sc;
    return {SRGBLevel(blue), SRGBLevel(green), SRGBLevel(red)};
}

inline sDisplayColor OklchToColor(double l, double chroma, double hue)
{
    return OklabToColor(l, chroma * std::cos(hue), chroma * std::sin(hue));
}

// HSI with the hue in degrees (0 to 360), saturation and intensity in 0 to 1.
inline sDisplayColor HSIToColor(double hue, double saturation, double intensity)
{
    constexpr double degree = 0.017453292519943295;
    constexpr double third = 1.0471975511965976;
    double red, green, blue;
    if(hue >= 0.0 && hue < 120.0)
    {
        const double w = hue * degree;
        blue = intensity * (1.0 - saturation);
        red = intensity * (1.0 + saturation * std::cos(w) / std::cos(third - w));
        green = 3.0 * intensity - (red + blue);
    }
    else if(hue >= 120.0 && hue < 240.0)
    {
        const double w = (hue - 120.0) * degree;
        red = intensity * (1.0 - saturation);
        green = intensity * (1.0 + saturation * std::cos(w) / std::cos(third - w));
        blue = 3.0 * intensity - (red + green);
    }
    else if(hue >= 240.0 && hue <= 360.0)
    {
        const double w = (hue - 240.0) * degree;
        green = intensity * (1.0 - saturation);
        blue = intensity * (1.0 + saturation * std::cos(w) / std::cos(third - w));
        red = 3.0 * intensity - (green + blue);
    }
    else
        red = green = blue = 0.0;
    return {LowByte(MinKeepFirst(blue * 255.0, 255.0)), LowByte(MinKeepFirst(green * 255.0, 255.0)),
            LowByte(MinKeepFirst(red * 255.0, 255.0))};
}

// HSL with the hue in degrees (0 to 360), saturation and lightness in 0 to 1.
inline sDisplayColor HSLToColor(double hue, double saturation, double lightness)
{
    const double q =
        lightness <= 0.5 ? lightness * (1.0 + saturation) : lightness + saturation - lightness * saturation;
    const double p = 2.0 * lightness - q;
    double red = 0.0, green = 0.0, blue = 0.0;
    if(saturation == 0.0)
        red = green = blue = lightness;
    else
    {
        long long k = 0;
        double f = 0.0;
        if(hue != 360.0)
        {
            k = Base::ConvertToInteger<long long>(hue / 60.0);
            f = hue / 60.0 - static_cast<double>(k);
        }
        switch(k)
        {
        case 0:
            red = q, green = p + f * (q - p), blue = p;
            break;
        case 1:
            red = p + (1.0 - f) * (q - p), green = q, blue = p;
            break;
        case 2:
            red = p, green = q, blue = p + f * (q - p);
            break;
        case 3:
            red = p, green = p + (1.0 - f) * (q - p), blue = q;
            break;
        case 4:
            red = p + f * (q - p), green = p, blue = q;
            break;
        case 5:
            red = q, green = p, blue = p + (1.0 - f) * (q - p);
            break;
        default:
            break;
        }
    }
    return {LowByte(MinKeepFirst(blue * 255.0, 255.0)), LowByte(MinKeepFirst(green * 255.0, 255.0)),
            LowByte(MinKeepFirst(red * 255.0, 255.0))};
}

// CMYK inks (0 to 1) as display levels: (1 - ink) x 255 x (1 - black), left to right.
inline sDisplayColor CMYKToColor(double cyan, double magenta, double yellow, double black)
{
    return {LowByte((1.0 - yellow) * 255.0 * (1.0 - black)), LowByte((1.0 - magenta) * 255.0 * (1.0 - black)),
            LowByte((1.0 - cyan) * 255.0 * (1.0 - black))};
}

template<bool BGR>
inline void PutDisplayColor(unsigned char* pixel, const sDisplayColor& color)
{
    PutColor<BGR>(pixel, color.blue, color.green, color.red);
}
} // namespace Foundation
} // namespace PixoriaLib
