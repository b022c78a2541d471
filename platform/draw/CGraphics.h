// Anti-aliased 2D graphics on a device context or an ARGB bitmap: paths and shapes with pens
// (dashes, caps, joins) and solid brushes, strings in a box with alignment and trimming, and
// bitmaps. Colours are 0xAARRGGBB with straight alpha.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CArgbBitmap.h"
#include "CGraphicsPath.h"
#include "DrawTypes.h"
#include "PlatformExport.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Draw
{
class CCanvasBinding;
struct SPaint;

using ARGB = std::uint32_t;

constexpr ARGB MakeArgb(int alpha, int red, int green, int blue)
{
    return (static_cast<ARGB>(alpha & 0xFF) << 24) | (static_cast<ARGB>(red & 0xFF) << 16) |
           (static_cast<ARGB>(green & 0xFF) << 8) | static_cast<ARGB>(blue & 0xFF);
}

class CGraphicsPen
{
public:
    explicit CGraphicsPen(ARGB color, float width = 1.0f) : m_color(color), m_width(width) {}
    void SetColor(ARGB value) { m_color = value; }
    ARGB GetColor() const { return m_color; }
    void SetWidth(float value) { m_width = value; }
    float GetWidth() const { return m_width; }
    void SetDashStyle(EDashStyle style) { m_dashStyle = style; }
    EDashStyle GetDashStyle() const { return m_dashStyle; }
    // Lengths in multiples of the pen width.
    void SetDashPattern(const std::vector<float>& pattern)
    {
        m_pattern = pattern;
        m_dashStyle = EDashStyle::Custom;
    }
    void SetDashOffset(float offset) { m_dashOffset = offset; }
    void SetLineCap(ECapStyle start, ECapStyle end, ECapStyle dash)
    {
        m_startCap = start;
        m_endCap = end;
        m_dashCap = dash;
    }
    void SetLineJoin(ELineJoinStyle join) { m_join = join; }
    void SetMiterLimit(float limit) { m_miterLimit = limit; }

    // The stroke in absolute units (internal use of the drawing code).
    struct SStrokeParameters ToStroke() const;

private:
    ARGB m_color;
    float m_width;
    EDashStyle m_dashStyle = EDashStyle::Solid;
    std::vector<float> m_pattern;
    float m_dashOffset = 0.0f;
    ECapStyle m_startCap = ECapStyle::Flat;
    ECapStyle m_endCap = ECapStyle::Flat;
    ECapStyle m_dashCap = ECapStyle::Flat;
    ELineJoinStyle m_join = ELineJoinStyle::Miter;
    float m_miterLimit = 10.0f;
};

class CGraphicsSolidBrush
{
public:
    explicit CGraphicsSolidBrush(ARGB color) : m_color(color) {}
    void SetColor(ARGB color) { m_color = color; }
    ARGB GetColor() const { return m_color; }

private:
    ARGB m_color;
};

enum EGraphicsFontStyle : unsigned
{
    GraphicsFontRegular = 0,
    GraphicsFontBold = 1,
    GraphicsFontItalic = 2,
    GraphicsFontUnderline = 4,
    GraphicsFontStrikeout = 8
};

class CGraphicsFont
{
public:
    // size is the em size in pixels.
    CGraphicsFont(const std::wstring& family, float size, unsigned style = GraphicsFontRegular)
        : m_family(family), m_size(size), m_style(style)
    {
    }
    const std::wstring& GetFamily() const { return m_family; }
    float GetSize() const { return m_size; }
    unsigned GetStyle() const { return m_style; }
    // The line spacing of the font in pixels.
    float GetHeight() const;

private:
    std::wstring m_family;
    float m_size;
    unsigned m_style;
};

enum class EStringAlignment
{
    Near,
    Center,
    Far
};

enum class EStringTrimming
{
    None,
    Character,
    Word,
    EllipsisCharacter,
    EllipsisWord,
    EllipsisPath
};

class CStringFormat
{
public:
    EStringAlignment alignment = EStringAlignment::Near;
    EStringAlignment lineAlignment = EStringAlignment::Near;
    EStringTrimming trimming = EStringTrimming::Character;
    bool noWrap = false;
};

class CGraphics
{
public:
    // Drawing on a device context (its pixels, origin and clipping as they are now).
    explicit CGraphics(HDC dc);
    explicit CGraphics(CArgbBitmap& bitmap);
    ~CGraphics();
    CGraphics(const CGraphics&) = delete;
    CGraphics& operator=(const CGraphics&) = delete;

    bool IsValid() const;
    void SetAntialias(bool antialias) { m_antialias = antialias; }
    bool GetAntialias() const { return m_antialias; }
    void SetTextAntialias(bool antialias) { m_textAntialias = antialias; }
    void SetTransform(const SMatrix3x2F& transform) { m_transform = transform; }
    const SMatrix3x2F& GetTransform() const { return m_transform; }
    void TranslateTransform(float dx, float dy);
    void ResetTransform() { m_transform = SMatrix3x2F(); }
    void SetClip(const SRectF& rect);
    void ResetClip();

    void Clear(ARGB color);
    void DrawLine(const CGraphicsPen& pen, float x1, float y1, float x2, float y2);
    void DrawLines(const CGraphicsPen& pen, const SPointF* points, int count);
    void DrawRectangle(const CGraphicsPen& pen, const SRectF& rect);
    void FillRectangle(const CGraphicsSolidBrush& brush, const SRectF& rect);
    void DrawEllipse(const CGraphicsPen& pen, const SRectF& box);
    void FillEllipse(const CGraphicsSolidBrush& brush, const SRectF& box);
    void DrawArc(const CGraphicsPen& pen, const SRectF& box, float startAngle, float sweepAngle);
    void DrawBezier(const CGraphicsPen& pen, SPointF p1, SPointF p2, SPointF p3, SPointF p4);
    void FillPolygon(const CGraphicsSolidBrush& brush, const SPointF* points, int count,
                     EFillMode fillMode = EFillMode::Alternate);
    void DrawPath(const CGraphicsPen& pen, const CGraphicsPath& path);
    void FillPath(const CGraphicsSolidBrush& brush, const CGraphicsPath& path);
    void DrawString(const std::wstring& text, const CGraphicsFont& font, const SRectF& layout,
                    const CStringFormat& format, const CGraphicsSolidBrush& brush);
    // The box the string takes inside layout (a layout of zero width or height is unbounded there).
    SRectF MeasureString(const std::wstring& text, const CGraphicsFont& font, const SRectF& layout,
                         const CStringFormat& format) const;
    void DrawImage(CArgbBitmap& bitmap, const SRectF& destination, float opacity = 1.0f);

private:
    void StrokePath(const class CVectorPath& path, const CGraphicsPen& pen);
    void FillVectorPath(const class CVectorPath& path, EFillMode fillMode, ARGB color);
    bool Prepare(const class CVectorPath& path, double reach);

    std::unique_ptr<CCanvasBinding> m_binding;
    bool m_valid = false;
    bool m_antialias = true;
    bool m_textAntialias = true;
    SMatrix3x2F m_transform;
    bool m_clipped = false;
    RECT m_clip{0, 0, 0, 0};
};
} // namespace Draw
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
