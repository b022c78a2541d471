#include "CRenderTarget.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "CCanvasBinding.h"
#include "CGdiObjects.h"
#include "SGeometryFigure.h"

namespace PixoriaLib
{
namespace Draw
{
namespace
{
// The smallest axis-aligned box around the corners: left, top, right, bottom.
template<typename Point>
auto BoxAround(const Point (&corners)[4])
{
    auto left = corners[0].x;
    auto top = corners[0].y;
    auto right = left;
    auto bottom = top;
    for(const Point& corner : corners)
    {
        left = std::min(left, corner.x);
        top = std::min(top, corner.y);
        right = std::max(right, corner.x);
        bottom = std::max(bottom, corner.y);
    }
    return std::array<decltype(left), 4>{left, top, right, bottom};
}

// Pixels a path can touch, with room for the stroke and anti-aliasing.
RECT DeviceBounds(const CVectorPath& path, const SMatrix2D& transform, double strokeReach)
{
    if(path.IsEmpty())
    {
        return RECT{0, 0, 0, 0};
    }
    const SRectD bounds = path.ControlBounds();
    const SPointD corners[] = {
        transform.Apply(SPointD{bounds.left, bounds.top}), transform.Apply(SPointD{bounds.right, bounds.top}),
        transform.Apply(SPointD{bounds.left, bounds.bottom}), transform.Apply(SPointD{bounds.right, bounds.bottom})};
    const auto [left, top, right, bottom] = BoxAround(corners);
    const double reach = strokeReach * transform.MaxScale() + 2.0;
    auto clampInt = [](double value) { return static_cast<LONG>(std::clamp(value, -1e9, 1e9)); };
    return RECT{clampInt(std::floor(left - reach)), clampInt(std::floor(top - reach)),
                clampInt(std::ceil(right + reach)), clampInt(std::ceil(bottom + reach))};
}

CVectorPath RectPath(const SRectF& rect)
{
    CVectorPath path;
    path.AddRect(rect.left, rect.top, rect.right, rect.bottom);
    return path;
}
} // namespace

CRenderTarget::CRenderTarget() : m_binding(std::make_unique<CCanvasBinding>())
{
}

CRenderTarget::~CRenderTarget() = default;

bool CRenderTarget::BindDC(HDC dc, const RECT& rect)
{
    if(m_drawing)
    {
        return false;
    }
    m_dc = dc;
    m_dcRect = rect;
    m_boundToDc = true;
    return true;
}

bool CRenderTarget::BindMemory(const SPixelBuffer& buffer)
{
    if(m_drawing || !buffer.IsValid())
    {
        return false;
    }
    m_boundToDc = false;
    m_dc = nullptr;
    m_binding->Bind(buffer);
    return true;
}

bool CRenderTarget::BindBitmap(CArgbBitmap& bitmap)
{
    return BindMemory(bitmap.Buffer());
}

SSizeF CRenderTarget::GetSize() const
{
    if(m_boundToDc)
    {
        return SSizeF{static_cast<float>(m_dcRect.right - m_dcRect.left),
                      static_cast<float>(m_dcRect.bottom - m_dcRect.top)};
    }
    return SSizeF{static_cast<float>(m_binding->Width()), static_cast<float>(m_binding->Height())};
}

void CRenderTarget::BeginDraw()
{
    m_failed = false;
    m_clips.clear();
    if(m_boundToDc)
    {
        std::shared_ptr<IPixelTarget> target;
        POINT origin{0, 0};
        CRectRegion clip;
        if(!ResolveDrawTarget(m_dc, target, origin, clip))
        {
            m_failed = true;
            m_drawing = true;
            return;
        }
        RECT area = m_dcRect;
        OffsetRect(&area, origin.x, origin.y);
        m_binding->Bind(target, area, clip);
    }
    m_failed = !m_binding->Begin();
    m_drawing = true;
}

bool CRenderTarget::EndDraw()
{
    if(!m_drawing)
    {
        return false;
    }
    m_binding->End();
    m_drawing = false;
    m_clips.clear();
    return !m_failed;
}

void CRenderTarget::Flush()
{
    if(m_drawing && !m_failed && m_binding->Canvas() != nullptr)
    {
        m_binding->Canvas()->Flush();
    }
}

bool CRenderTarget::Ready()
{
    return m_drawing && !m_failed && m_binding->Canvas() != nullptr;
}

void CRenderTarget::Apply()
{
    CVectorCanvas* canvas = m_binding->Canvas();
    canvas->SetTransform(ToMatrix2D(&m_transform));
    canvas->SetAntialias(m_antialias == EAntialiasMode::PerPrimitive);
}

void CRenderTarget::PushAxisAlignedClip(const SRectF& rect, EAntialiasMode mode)
{
    (void)mode;
    const SPointF corners[] = {m_transform.TransformPoint(SPointF{rect.left, rect.top}),
                               m_transform.TransformPoint(SPointF{rect.right, rect.top}),
                               m_transform.TransformPoint(SPointF{rect.left, rect.bottom}),
                               m_transform.TransformPoint(SPointF{rect.right, rect.bottom})};
    const auto [left, top, right, bottom] = BoxAround(corners);
    RECT device{static_cast<LONG>(std::lround(std::clamp(left, -1e9f, 1e9f))),
                static_cast<LONG>(std::lround(std::clamp(top, -1e9f, 1e9f))),
                static_cast<LONG>(std::lround(std::clamp(right, -1e9f, 1e9f))),
                static_cast<LONG>(std::lround(std::clamp(bottom, -1e9f, 1e9f)))};
    if(!m_clips.empty())
    {
        IntersectRect(&device, &device, &m_clips.back());
    }
    m_clips.push_back(device);
}

void CRenderTarget::PopAxisAlignedClip()
{
    if(!m_clips.empty())
    {
        m_clips.pop_back();
    }
}

void CRenderTarget::Clear(const SColorF& color)
{
    if(!Ready())
    {
        return;
    }
    RECT all{0, 0, m_binding->Width(), m_binding->Height()};
    if(!m_clips.empty())
    {
        IntersectRect(&all, &all, &m_clips.back());
    }
    m_binding->Prepare(all);
    CVectorCanvas* canvas = m_binding->Canvas();
    canvas->Save();
    canvas->ClipRegion(CRectRegion(all));
    canvas->Clear(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    canvas->Restore();
}

void CRenderTarget::Stroke(const CVectorPath& path, const CBrush& brush, float strokeWidth, const CStrokeStyle* style)
{
    if(!Ready() || strokeWidth < 0.0f)
    {
        return;
    }
    const CStrokeStyle solid;
    const SStrokeParameters stroke = (style != nullptr ? *style : solid).ForWidth(strokeWidth);
    const SMatrix2D transform = ToMatrix2D(&m_transform);
    RECT bounds = DeviceBounds(path, transform, strokeWidth * std::max(1.0, stroke.miterLimit));
    if(!m_clips.empty() && !IntersectRect(&bounds, &bounds, &m_clips.back()))
    {
        return;
    }
    m_binding->Prepare(bounds);
    CVectorCanvas* canvas = m_binding->Canvas();
    canvas->Save();
    if(!m_clips.empty())
    {
        canvas->ClipRegion(CRectRegion(m_clips.back()));
    }
    Apply();
    canvas->Stroke(path, stroke, brush.ToPaint());
    canvas->Restore();
}

void CRenderTarget::Fill(const CVectorPath& path, int fillRule, const CBrush& brush)
{
    if(!Ready())
    {
        return;
    }
    RECT bounds = DeviceBounds(path, ToMatrix2D(&m_transform), 0.0);
    if(!m_clips.empty() && !IntersectRect(&bounds, &bounds, &m_clips.back()))
    {
        return;
    }
    m_binding->Prepare(bounds);
    CVectorCanvas* canvas = m_binding->Canvas();
    canvas->Save();
    if(!m_clips.empty())
    {
        canvas->ClipRegion(CRectRegion(m_clips.back()));
    }
    Apply();
    canvas->Fill(path, fillRule == 1 ? EFillRule::Winding : EFillRule::EvenOdd, brush.ToPaint());
    canvas->Restore();
}

void CRenderTarget::DrawLine(SPointF from, SPointF to, const CBrush& brush, float strokeWidth,
                             const CStrokeStyle* style)
{
    CVectorPath path;
    path.MoveTo(from.x, from.y);
    path.LineTo(to.x, to.y);
    Stroke(path, brush, strokeWidth, style);
}

void CRenderTarget::DrawRectangle(const SRectF& rect, const CBrush& brush, float strokeWidth, const CStrokeStyle* style)
{
    Stroke(RectPath(rect), brush, strokeWidth, style);
}

void CRenderTarget::FillRectangle(const SRectF& rect, const CBrush& brush)
{
    Fill(RectPath(rect), 0, brush);
}

void CRenderTarget::DrawRoundedRectangle(const SRoundedRectF& rect, const CBrush& brush, float strokeWidth,
                                         const CStrokeStyle* style)
{
    CVectorPath path;
    path.AddRoundedRect(rect.rect.left, rect.rect.top, rect.rect.right, rect.rect.bottom, rect.radiusX, rect.radiusY);
    Stroke(path, brush, strokeWidth, style);
}

void CRenderTarget::FillRoundedRectangle(const SRoundedRectF& rect, const CBrush& brush)
{
    CVectorPath path;
    path.AddRoundedRect(rect.rect.left, rect.rect.top, rect.rect.right, rect.rect.bottom, rect.radiusX, rect.radiusY);
    Fill(path, 0, brush);
}

void CRenderTarget::DrawEllipse(const SEllipseF& ellipse, const CBrush& brush, float strokeWidth,
                                const CStrokeStyle* style)
{
    CVectorPath path;
    path.AddEllipse(ellipse.point.x, ellipse.point.y, ellipse.radiusX, ellipse.radiusY);
    Stroke(path, brush, strokeWidth, style);
}

void CRenderTarget::FillEllipse(const SEllipseF& ellipse, const CBrush& brush)
{
    CVectorPath path;
    path.AddEllipse(ellipse.point.x, ellipse.point.y, ellipse.radiusX, ellipse.radiusY);
    Fill(path, 0, brush);
}

void CRenderTarget::DrawGeometry(const CGeometry& geometry, const CBrush& brush, float strokeWidth,
                                 const CStrokeStyle* style)
{
    std::vector<SGeometryFigure> figures;
    geometry.CollectFigures(SMatrix2D(), figures);
    Stroke(FiguresToPath(figures, false), brush, strokeWidth, style);
}

void CRenderTarget::FillGeometry(const CGeometry& geometry, const CBrush& brush)
{
    std::vector<SGeometryFigure> figures;
    geometry.CollectFigures(SMatrix2D(), figures);
    Fill(FiguresToPath(figures, true), geometry.GetFillMode() == EFillMode::Winding ? 1 : 0, brush);
}

void CRenderTarget::DrawTextLayout(SPointF origin, const CTextLayout& layout, const CBrush& brush)
{
    if(!Ready())
    {
        return;
    }
    const STextMetrics metrics = layout.GetMetrics();
    const float reach = std::max(layout.GetMaxWidth(), metrics.widthIncludingTrailingWhitespace) +
                        std::max(layout.GetMaxHeight(), metrics.height);
    CVectorPath box;
    box.AddRect(origin.x - reach, origin.y - reach, origin.x + 2 * reach, origin.y + 2 * reach);
    RECT limit = DeviceBounds(box, ToMatrix2D(&m_transform), 0.0);
    RECT all{0, 0, m_binding->Width(), m_binding->Height()};
    if(!IntersectRect(&limit, &limit, &all) || (!m_clips.empty() && !IntersectRect(&limit, &limit, &m_clips.back())))
    {
        return;
    }
    SCoverageMask mask;
    layout.Render(origin, ToMatrix2D(&m_transform), m_textAntialias != ETextAntialiasMode::Aliased, limit, mask);
    if(mask.IsEmpty())
    {
        return;
    }
    m_binding->Prepare(mask.bounds);
    CVectorCanvas* canvas = m_binding->Canvas();
    canvas->Save();
    if(!m_clips.empty())
    {
        canvas->ClipRegion(CRectRegion(m_clips.back()));
    }
    Apply();
    canvas->FillMask(mask, brush.ToPaint());
    canvas->Restore();
}

void CRenderTarget::DrawText(const std::wstring& text, const CTextFormat& format, const SRectF& layoutRect,
                             const CBrush& brush)
{
    const CTextLayout layout(text, format, layoutRect.right - layoutRect.left, layoutRect.bottom - layoutRect.top);
    DrawTextLayout(SPointF{layoutRect.left, layoutRect.top}, layout, brush);
}

void CRenderTarget::DrawBitmap(CArgbBitmap& bitmap, const SRectF* destination, float opacity,
                               EBitmapInterpolation interpolation, const SRectF* source)
{
    if(!Ready() || bitmap.IsEmpty())
    {
        return;
    }
    const SRectF whole{0.0f, 0.0f, static_cast<float>(bitmap.GetWidth()), static_cast<float>(bitmap.GetHeight())};
    const SRectF& target = destination != nullptr ? *destination : whole;
    const SRectF& from = source != nullptr ? *source : whole;
    RECT bounds = DeviceBounds(RectPath(target), ToMatrix2D(&m_transform), 0.0);
    if(!m_clips.empty() && !IntersectRect(&bounds, &bounds, &m_clips.back()))
    {
        return;
    }
    m_binding->Prepare(bounds);
    CVectorCanvas* canvas = m_binding->Canvas();
    canvas->Save();
    if(!m_clips.empty())
    {
        canvas->ClipRegion(CRectRegion(m_clips.back()));
    }
    Apply();
    canvas->DrawImage(bitmap.Buffer(), SRectD{target.left, target.top, target.right, target.bottom},
                      SRectD{from.left, from.top, from.right, from.bottom}, opacity,
                      interpolation == EBitmapInterpolation::Linear);
    canvas->Restore();
}

std::shared_ptr<CSolidColorBrush> CRenderTarget::CreateSolidColorBrush(const SColorF& color) const
{
    return std::make_shared<CSolidColorBrush>(color);
}
} // namespace Draw
} // namespace PixoriaLib
