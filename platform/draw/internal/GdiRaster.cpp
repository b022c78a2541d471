#include "GdiRaster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace PixoriaLib
{
namespace Draw
{
namespace
{
bool HatchHit(int hatch, int x, int y)
{
    const bool horizontal = (y & 7) == 0;
    const bool vertical = (x & 7) == 0;
    const bool forward = ((x - y) & 7) == 0;
    const bool backward = ((x + y) & 7) == 0;
    switch(hatch)
    {
    case HS_HORIZONTAL:
        return horizontal;
    case HS_VERTICAL:
        return vertical;
    case HS_FDIAGONAL:
        return forward;
    case HS_BDIAGONAL:
        return backward;
    case HS_CROSS:
        return horizontal || vertical;
    case HS_DIAGCROSS:
        return forward || backward;
    default:
        return true;
    }
}

inline void PutChannels(std::uint8_t* pixel, EPixelFormat format, BYTE blue, BYTE green, BYTE red)
{
    pixel[0] = blue;
    pixel[1] = green;
    pixel[2] = red;
    if(format != EPixelFormat::Bgr24)
    {
        pixel[3] = format == EPixelFormat::Bgra32 ? 0xFF : 0;
    }
}

inline void ApplyRop(std::uint8_t* pixel, EPixelFormat format, COLORREF color, int rop2)
{
    const BYTE red = GetRValue(color);
    const BYTE green = GetGValue(color);
    const BYTE blue = GetBValue(color);
    if(rop2 == R2_COPYPEN)
    {
        PutChannels(pixel, format, blue, green, red);
        return;
    }
    if(rop2 == R2_NOP)
    {
        return;
    }
    PutChannels(pixel, format, Rop2Channel(pixel[0], blue, rop2), Rop2Channel(pixel[1], green, rop2),
                Rop2Channel(pixel[2], red, rop2));
}

// Calls span(y, left, right) for every clipped span of area.
template<typename SpanFunction>
void ForEachSpan(const CRectRegion& clip, const RECT& area, SpanFunction span)
{
    for(const CRectRegion::SBand& band : clip.GetBands())
    {
        const int top = std::max(band.top, static_cast<int>(area.top));
        const int bottom = std::min(band.bottom, static_cast<int>(area.bottom));
        if(top >= bottom)
        {
            continue;
        }
        for(const CRectRegion::SSpan& bandSpan : band.spans)
        {
            const int left = std::max(bandSpan.left, static_cast<int>(area.left));
            const int right = std::min(bandSpan.right, static_cast<int>(area.right));
            if(left >= right)
            {
                continue;
            }
            for(int y = top; y < bottom; ++y)
            {
                span(y, left, right);
            }
        }
    }
}

void PaintPixel(const SPixelBuffer& buffer, int x, int y, const SBrushPaint& paint, int rop2)
{
    std::uint8_t* pixel = buffer.At(x, y);
    if(!paint.hatched || HatchHit(paint.hatch, x - paint.origin.x, y - paint.origin.y))
    {
        ApplyRop(pixel, buffer.format, paint.color, rop2);
    }
    else if(paint.opaqueBackground)
    {
        ApplyRop(pixel, buffer.format, paint.background, rop2);
    }
}
} // namespace

BYTE Rop2Channel(BYTE destination, BYTE pen, int rop2)
{
    const unsigned code = static_cast<unsigned>(rop2 - 1) & 0xF;
    const BYTE p = pen;
    const BYTE d = destination;
    BYTE result = 0;
    if(code & 1)
    {
        result |= static_cast<BYTE>(~p & ~d);
    }
    if(code & 2)
    {
        result |= static_cast<BYTE>(~p & d);
    }
    if(code & 4)
    {
        result |= static_cast<BYTE>(p & ~d);
    }
    if(code & 8)
    {
        result |= static_cast<BYTE>(p & d);
    }
    return result;
}

BYTE Rop3Channel(BYTE pattern, BYTE source, BYTE destination, BYTE code)
{
    BYTE result = 0;
    for(int index = 0; index < 8; ++index)
    {
        if((code >> index) & 1)
        {
            const BYTE p = (index & 4) ? pattern : static_cast<BYTE>(~pattern);
            const BYTE s = (index & 2) ? source : static_cast<BYTE>(~source);
            const BYTE d = (index & 1) ? destination : static_cast<BYTE>(~destination);
            result |= static_cast<BYTE>(p & s & d);
        }
    }
    return result;
}

COLORREF ReadPixel(const SPixelBuffer& buffer, int x, int y)
{
    const std::uint8_t* pixel = buffer.At(x, y);
    return RGB(pixel[2], pixel[1], pixel[0]);
}

void WritePixel(const SPixelBuffer& buffer, int x, int y, COLORREF color)
{
    PutChannels(buffer.At(x, y), buffer.format, GetBValue(color), GetGValue(color), GetRValue(color));
}

void FillArea(const SPixelBuffer& buffer, const CRectRegion& clip, const RECT& area, const SBrushPaint& paint, int rop2)
{
    if(!paint.hatched && rop2 == R2_COPYPEN)
    {
        const BYTE blue = GetBValue(paint.color);
        const BYTE green = GetGValue(paint.color);
        const BYTE red = GetRValue(paint.color);
        if(buffer.format == EPixelFormat::Bgr24)
        {
            ForEachSpan(clip, area, [&](int y, int left, int right) {
                std::uint8_t* pixel = buffer.At(left, y);
                for(int x = left; x < right; ++x, pixel += 3)
                {
                    pixel[0] = blue;
                    pixel[1] = green;
                    pixel[2] = red;
                }
            });
        }
        else
        {
            const std::uint32_t value = static_cast<std::uint32_t>(blue) | (static_cast<std::uint32_t>(green) << 8) |
                                        (static_cast<std::uint32_t>(red) << 16) |
                                        (buffer.format == EPixelFormat::Bgra32 ? 0xFF000000u : 0u);
            ForEachSpan(clip, area, [&](int y, int left, int right) {
                std::uint8_t* pixel = buffer.At(left, y);
                for(int x = left; x < right; ++x, pixel += 4)
                {
                    std::memcpy(pixel, &value, 4);
                }
            });
        }
        return;
    }
    ForEachSpan(clip, area, [&](int y, int left, int right) {
        for(int x = left; x < right; ++x)
        {
            PaintPixel(buffer, x, y, paint, rop2);
        }
    });
}

void FillMask(const SPixelBuffer& buffer, const CRectRegion& clip, const SCoverageMask& mask, const SBrushPaint& paint,
              int rop2)
{
    if(mask.IsEmpty())
    {
        return;
    }
    ForEachSpan(clip, mask.bounds, [&](int y, int left, int right) {
        for(int x = left; x < right; ++x)
        {
            if(mask.At(x, y) >= 128)
            {
                PaintPixel(buffer, x, y, paint, rop2);
            }
        }
    });
}

void BlendMask(const SPixelBuffer& buffer, const CRectRegion& clip, const SCoverageMask& mask, COLORREF color)
{
    if(mask.IsEmpty())
    {
        return;
    }
    const int blue = GetBValue(color);
    const int green = GetGValue(color);
    const int red = GetRValue(color);
    ForEachSpan(clip, mask.bounds, [&](int y, int left, int right) {
        for(int x = left; x < right; ++x)
        {
            const int coverage = mask.At(x, y);
            if(coverage == 0)
            {
                continue;
            }
            std::uint8_t* pixel = buffer.At(x, y);
            if(coverage == 255)
            {
                PutChannels(pixel, buffer.format, static_cast<BYTE>(blue), static_cast<BYTE>(green),
                            static_cast<BYTE>(red));
                continue;
            }
            auto mix = [coverage](int under, int over) {
                return static_cast<BYTE>((over * coverage + under * (255 - coverage) + 127) / 255);
            };
            PutChannels(pixel, buffer.format, mix(pixel[0], blue), mix(pixel[1], green), mix(pixel[2], red));
        }
    });
}

void DrawLine(const SPixelBuffer& buffer, const CRectRegion& clip, int x0, int y0, int x1, int y1, COLORREF color,
              int rop2, SLineStyle* style, bool includeLast)
{
    const RECT bounds = clip.GetBounds();
    const int dx = std::abs(x1 - x0);
    const int dy = std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    const int steps = std::max(dx, dy) + (includeLast ? 1 : 0);
    int error = dx - dy;
    int x = x0;
    int y = y0;
    const bool simpleClip = clip.GetRectCount() == 1;
    for(int i = 0; i < steps; ++i)
    {
        bool on = true;
        if(style != nullptr && !style->runs.empty())
        {
            int total = 0;
            for(int run : style->runs)
            {
                total += run;
            }
            int phase = total > 0 ? style->position % total : 0;
            for(size_t k = 0; k < style->runs.size(); ++k)
            {
                if(phase < style->runs[k])
                {
                    on = (k % 2) == 0;
                    break;
                }
                phase -= style->runs[k];
            }
            ++style->position;
        }
        const bool inside = x >= bounds.left && x < bounds.right && y >= bounds.top && y < bounds.bottom &&
                            (simpleClip || clip.Contains(x, y));
        if(inside)
        {
            if(on)
            {
                ApplyRop(buffer.At(x, y), buffer.format, color, rop2);
            }
            else if(style != nullptr && style->paintGaps)
            {
                ApplyRop(buffer.At(x, y), buffer.format, style->gapColor, rop2);
            }
        }
        const int doubled = 2 * error;
        if(doubled > -dy)
        {
            error -= dy;
            x += stepX;
        }
        if(doubled < dx)
        {
            error += dx;
            y += stepY;
        }
    }
}
} // namespace Draw
} // namespace PixoriaLib
