#include "CGraphics.h"

#include <algorithm>
#include <cmath>

#include "CCanvasBinding.h"
#include "CGdiObjects.h"
#include "CTextEngine.h"
#include "LineCapConversion.h"
#include "SGeometryFigure.h"

namespace PixoriaLib
{
namespace Draw
{
namespace
{
SPaint PaintOf(ARGB color)
{
    SPaint paint;
    paint.red = ((color >> 16) & 0xFF) / 255.0;
    paint.green = ((color >> 8) & 0xFF) / 255.0;
    paint.blue = (color & 0xFF) / 255.0;
    paint.alpha = ((color >> 24) & 0xFF) / 255.0;
    return paint;
}

SFontRequest FontRequestOf(const CGraphicsFont& font, bool antialias)
{
    SFontRequest request;
    request.family = font.GetFamily();
    request.size = font.GetSize();
    request.weight = (font.GetStyle() & GraphicsFontBold) != 0 ? 700 : 400;
    request.italic = (font.GetStyle() & GraphicsFontItalic) != 0;
    request.underline = (font.GetStyle() & GraphicsFontUnderline) != 0;
    request.strikeout = (font.GetStyle() & GraphicsFontStrikeout) != 0;
    request.antialias = antialias;
    return request;
}

SParagraphLayout ParagraphOf(const CStringFormat& format, const SRectF& layout)
{
    SParagraphLayout paragraph;
    paragraph.alignment = format.alignment == EStringAlignment::Center ? ETextAlignment::Center
                          : format.alignment == EStringAlignment::Far  ? ETextAlignment::Trailing
                                                                       : ETextAlignment::Leading;
    paragraph.paragraphAlignment = format.lineAlignment == EStringAlignment::Center ? EParagraphAlignment::Center
                                   : format.lineAlignment == EStringAlignment::Far  ? EParagraphAlignment::Far
                                                                                    : EParagraphAlignment::Near;
    paragraph.wrap = !format.noWrap;
    paragraph.ellipsis = format.trimming == EStringTrimming::EllipsisCharacter ||
                         format.trimming == EStringTrimming::EllipsisWord ||
                         format.trimming == EStringTrimming::EllipsisPath;
    paragraph.trimming = format.trimming == EStringTrimming::None ? ETextTrimming::None : ETextTrimming::Character;
    paragraph.maxWidth = std::max(0.0f, layout.right - layout.left);
    paragraph.maxHeight = std::max(0.0f, layout.bottom - layout.top);
    return paragraph;
}
} // namespace

SStrokeParameters CGraphicsPen::ToStroke() const
{
    SStrokeParameters stroke;
    stroke.width = std::max(0.0f, m_width);
    stroke.join = m_join == ELineJoinStyle::Round   ? ELineJoin::Round
                  : m_join == ELineJoinStyle::Bevel ? ELineJoin::Bevel
                                                    : ELineJoin::Miter;
    stroke.miterLimit = m_miterLimit;
    std::vector<float> pattern;
    switch(m_dashStyle)
    {
    case EDashStyle::Dash:
        pattern = {3.0f, 1.0f};
        break;
    case EDashStyle::Dot:
        pattern = {1.0f, 1.0f};
        break;
    case EDashStyle::DashDot:
        pattern = {3.0f, 1.0f, 1.0f, 1.0f};
        break;
    case EDashStyle::DashDotDot:
        pattern = {3.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
        break;
    case EDashStyle::Custom:
        pattern = m_pattern;
        if(pattern.size() % 2 == 1)
        {
            pattern.insert(pattern.end(), m_pattern.begin(), m_pattern.end());
        }
        break;
    default:
        break;
    }
    const double unit = std::max(1.0, static_cast<double>(m_width));
    for(float dash : pattern)
    {
        stroke.dashes.push_back(dash * unit);
    }
    stroke.dashOffset = m_dashOffset * unit;
    stroke.cap = LineCapOf(stroke.dashes.empty() ? m_startCap : m_dashCap);
    return stroke;
}

float CGraphicsFont::GetHeight() const
{
    const SFontMetrics metrics = TextEngine::Metrics(FontRequestOf(*this, true), false);
    return static_cast<float>(metrics.ascent + metrics.descent);
}

CGraphics::CGraphics(HDC dc) : m_binding(std::make_unique<CCanvasBinding>())
{
    std::shared_ptr<IPixelTarget> target;
    POINT origin{0, 0};
    CRectRegion clip;
    if(!ResolveDrawTarget(dc, target, origin, clip))
    {
        return;
    }
    SPixelBuffer probe;
    if(!target->LockPixels(probe))
    {
        return;
    }
    const RECT area{origin.x, origin.y, std::max(origin.x + 1, static_cast<LONG>(probe.width)),
                    std::max(origin.y + 1, static_cast<LONG>(probe.height))};
    target->UnlockPixels(CRectRegion());
    m_binding->Bind(target, area, clip);
    m_valid = m_binding->Begin();
}

CGraphics::CGraphics(CArgbBitmap& bitmap) : m_binding(std::make_unique<CCanvasBinding>())
{
    if(bitmap.IsEmpty())
    {
        return;
    }
    m_binding->Bind(bitmap.Buffer());
    m_valid = m_binding->Begin();
}

CGraphics::~CGraphics()
{
    m_binding->End();
}

bool CGraphics::IsValid() const
{
    return m_valid;
}

void CGraphics::TranslateTransform(float dx, float dy)
{
    m_transform = SMatrix3x2F::Translation(dx, dy) * m_transform;
}

void CGraphics::SetClip(const SRectF& rect)
{
    m_clipped = true;
    const SPointF a = m_transform.TransformPoint(SPointF{rect.left, rect.top});
    const SPointF b = m_transform.TransformPoint(SPointF{rect.right, rect.bottom});
    m_clip =
        RECT{static_cast<LONG>(std::lround(std::min(a.x, b.x))), static_cast<LONG>(std::lround(std::min(a.y, b.y))),
             static_cast<LONG>(std::lround(std::max(a.x, b.x))), static_cast<LONG>(std::lround(std::max(a.y, b.y)))};
}

void CGraphics::ResetClip()
{
    m_clipped = false;
}

bool CGraphics::Prepare(const CVectorPath& path, double reach)
{
    if(!m_valid || path.IsEmpty())
    {
        return false;
    }
    const CVectorPath mapped = path.Transformed(ToMatrix2D(&m_transform));
    const SRectD bounds = mapped.ControlBounds();
    const double slack = reach * ToMatrix2D(&m_transform).MaxScale() + 2.0;
    RECT pixels{static_cast<LONG>(std::floor(std::max(-1e9, bounds.left - slack))),
                static_cast<LONG>(std::floor(std::max(-1e9, bounds.top - slack))),
                static_cast<LONG>(std::ceil(std::min(1e9, bounds.right + slack))),
                static_cast<LONG>(std::ceil(std::min(1e9, bounds.bottom + slack)))};
    if(m_clipped && !IntersectRect(&pixels, &pixels, &m_clip))
    {
        return false;
    }
    m_binding->Prepare(pixels);
    CVectorCanvas* canvas = m_binding->Canvas();
    canvas->Save();
    if(m_clipped)
    {
        canvas->ClipRegion(CRectRegion(m_clip));
    }
    canvas->SetTransform(ToMatrix2D(&m_transform));
    canvas->SetAntialias(m_antialias);
    return true;
}

void CGraphics::StrokePath(const CVectorPath& path, const CGraphicsPen& pen)
{
    const SStrokeParameters stroke = pen.ToStroke();
    if(!Prepare(path, stroke.width * std::max(1.0, stroke.miterLimit)))
    {
        return;
    }
    m_binding->Canvas()->Stroke(path, stroke, PaintOf(pen.GetColor()));
    m_binding->Canvas()->Restore();
}

void CGraphics::FillVectorPath(const CVectorPath& path, EFillMode fillMode, ARGB color)
{
    if(!Prepare(path, 0.0))
    {
        return;
    }
    m_binding->Canvas()->Fill(path, ToFillRule(fillMode), PaintOf(color));
    m_binding->Canvas()->Restore();
}

void CGraphics::Clear(ARGB color)
{
    if(!m_valid)
    {
        return;
    }
    RECT all{0, 0, m_binding->Width(), m_binding->Height()};
    if(m_clipped)
    {
        IntersectRect(&all, &all, &m_clip);
    }
    m_binding->Prepare(all);
    CVectorCanvas* canvas = m_binding->Canvas();
    canvas->Save();
    canvas->ClipRegion(CRectRegion(all));
    const SPaint paint = PaintOf(color);
    canvas->Clear(paint.red * paint.alpha, paint.green * paint.alpha, paint.blue * paint.alpha, paint.alpha);
    canvas->Restore();
}

void CGraphics::DrawLine(const CGraphicsPen& pen, float x1, float y1, float x2, float y2)
{
    CVectorPath path;
    path.MoveTo(x1, y1);
    path.LineTo(x2, y2);
    StrokePath(path, pen);
}

void CGraphics::DrawLines(const CGraphicsPen& pen, const SPointF* points, int count)
{
    if(points == nullptr || count < 2)
    {
        return;
    }
    CVectorPath path;
    path.MoveTo(points[0].x, points[0].y);
    for(int i = 1; i < count; ++i)
    {
        path.LineTo(points[i].x, points[i].y);
    }
    StrokePath(path, pen);
}

void CGraphics::DrawRectangle(const CGraphicsPen& pen, const SRectF& rect)
{
    CVectorPath path;
    path.AddRect(rect.left, rect.top, rect.right, rect.bottom);
    StrokePath(path, pen);
}

void CGraphics::FillRectangle(const CGraphicsSolidBrush& brush, const SRectF& rect)
{
    CVectorPath path;
    path.AddRect(rect.left, rect.top, rect.right, rect.bottom);
    FillVectorPath(path, EFillMode::Alternate, brush.GetColor());
}

void CGraphics::DrawEllipse(const CGraphicsPen& pen, const SRectF& box)
{
    CGraphicsPath path;
    path.AddEllipse(box);
    StrokePath(path.Path(), pen);
}

void CGraphics::FillEllipse(const CGraphicsSolidBrush& brush, const SRectF& box)
{
    CGraphicsPath path;
    path.AddEllipse(box);
    FillVectorPath(path.Path(), EFillMode::Alternate, brush.GetColor());
}

void CGraphics::DrawArc(const CGraphicsPen& pen, const SRectF& box, float startAngle, float sweepAngle)
{
    CGraphicsPath path;
    path.AddArc(box, startAngle, sweepAngle);
    StrokePath(path.Path(), pen);
}

void CGraphics::DrawBezier(const CGraphicsPen& pen, SPointF p1, SPointF p2, SPointF p3, SPointF p4)
{
    CGraphicsPath path;
    path.AddBezier(p1, p2, p3, p4);
    StrokePath(path.Path(), pen);
}

void CGraphics::FillPolygon(const CGraphicsSolidBrush& brush, const SPointF* points, int count, EFillMode fillMode)
{
    CGraphicsPath path(fillMode);
    path.AddPolygon(points, count);
    FillVectorPath(path.Path(), fillMode, brush.GetColor());
}

void CGraphics::DrawPath(const CGraphicsPen& pen, const CGraphicsPath& path)
{
    StrokePath(path.Path(), pen);
}

void CGraphics::FillPath(const CGraphicsSolidBrush& brush, const CGraphicsPath& path)
{
    FillVectorPath(path.Path(), path.GetFillMode(), brush.GetColor());
}

void CGraphics::DrawString(const std::wstring& text, const CGraphicsFont& font, const SRectF& layout,
                           const CStringFormat& format, const CGraphicsSolidBrush& brush)
{
    if(!m_valid || text.empty())
    {
        return;
    }
    const CTextLayoutEngine engine(text, FontRequestOf(font, m_textAntialias), ParagraphOf(format, layout));
    RECT limit{0, 0, m_binding->Width(), m_binding->Height()};
    if(m_clipped && !IntersectRect(&limit, &limit, &m_clip))
    {
        return;
    }
    if(layout.right > layout.left && layout.bottom > layout.top)
    {
        // Text outside the layout box is not drawn.
        const SPointF a = m_transform.TransformPoint(SPointF{layout.left, layout.top});
        const SPointF b = m_transform.TransformPoint(SPointF{layout.right, layout.bottom});
        const RECT box{
            static_cast<LONG>(std::floor(std::min(a.x, b.x))), static_cast<LONG>(std::floor(std::min(a.y, b.y))),
            static_cast<LONG>(std::ceil(std::max(a.x, b.x))), static_cast<LONG>(std::ceil(std::max(a.y, b.y)))};
        if(!IntersectRect(&limit, &limit, &box))
        {
            return;
        }
    }
    SCoverageMask mask;
    engine.Render(SPointD{layout.left, layout.top}, ToMatrix2D(&m_transform), m_textAntialias, limit, mask);
    if(mask.IsEmpty())
    {
        return;
    }
    m_binding->Prepare(mask.bounds);
    CVectorCanvas* canvas = m_binding->Canvas();
    canvas->Save();
    canvas->SetTransform(SMatrix2D());
    canvas->FillMask(mask, PaintOf(brush.GetColor()));
    canvas->Restore();
}

SRectF CGraphics::MeasureString(const std::wstring& text, const CGraphicsFont& font, const SRectF& layout,
                                const CStringFormat& format) const
{
    const CTextLayoutEngine engine(text, FontRequestOf(font, m_textAntialias), ParagraphOf(format, layout));
    const SLayoutMetrics metrics = engine.GetMetrics();
    const float left = layout.left + static_cast<float>(metrics.left);
    const float top = layout.top + static_cast<float>(metrics.top);
    return SRectF{left, top, left + static_cast<float>(metrics.widthIncludingTrailingWhitespace),
                  top + static_cast<float>(metrics.height)};
}

void CGraphics::DrawImage(CArgbBitmap& bitmap, const SRectF& destination, float opacity)
{
    if(bitmap.IsEmpty())
    {
        return;
    }
    CVectorPath box;
    box.AddRect(destination.left, destination.top, destination.right, destination.bottom);
    if(!Prepare(box, 0.0))
    {
        return;
    }
    m_binding->Canvas()->DrawImage(
        bitmap.Buffer(), SRectD{destination.left, destination.top, destination.right, destination.bottom},
        SRectD{0, 0, static_cast<double>(bitmap.GetWidth()), static_cast<double>(bitmap.GetHeight())}, opacity, true);
    m_binding->Canvas()->Restore();
}
} // namespace Draw
} // namespace PixoriaLib
