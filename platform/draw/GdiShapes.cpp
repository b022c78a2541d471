// Lines, shapes and pixels of device contexts. One-pixel pens draw with exact GDI rules (end points
// excluded, rectangle borders on the inner edge); wide and geometric pens and curves are rasterised
// as aliased outlines.
#include <algorithm>
#include <cmath>
#include <vector>

#include "CGdiObjects.h"
#include "CVectorCanvas.h"
#include "GdiRaster.h"
#include "WinBasics.h"
#include "WinMetrics.h"

using namespace PixoriaLib::Draw;

namespace
{
constexpr double Pi = 3.14159265358979323846;

bool HasPen(const CDeviceContext& dc)
{
    return dc.state.pen && dc.state.pen->style != PS_NULL;
}

bool IsCosmetic(const CGdiPen& pen)
{
    return !pen.geometric && pen.width <= 1;
}

std::vector<int> CosmeticRuns(const CGdiPen& pen)
{
    switch(pen.style)
    {
    case PS_DASH:
        return {18, 6};
    case PS_DOT:
        return {3, 3};
    case PS_DASHDOT:
        return {9, 6, 3, 6};
    case PS_DASHDOTDOT:
        return {9, 3, 3, 3, 3, 3};
    case PS_ALTERNATE:
        return {1, 1};
    case PS_USERSTYLE:
    {
        std::vector<int> runs;
        for(DWORD run : pen.userStyle)
        {
            runs.push_back(std::max(1, static_cast<int>(run)));
        }
        if(runs.size() % 2 == 1)
        {
            runs.insert(runs.end(), runs.begin(), runs.end());
        }
        return runs;
    }
    default:
        return {};
    }
}

SStrokeParameters GeometricStroke(const CGdiPen& pen)
{
    SStrokeParameters stroke;
    stroke.width = std::max(1, pen.width);
    stroke.cap = pen.endCap == PS_ENDCAP_SQUARE ? ELineCap::Square
                 : pen.endCap == PS_ENDCAP_FLAT ? ELineCap::Flat
                                                : ELineCap::Round;
    stroke.join = pen.join == PS_JOIN_BEVEL   ? ELineJoin::Bevel
                  : pen.join == PS_JOIN_MITER ? ELineJoin::Miter
                                              : ELineJoin::Round;
    stroke.miterLimit = 10.0;
    const double w = stroke.width;
    switch(pen.style)
    {
    case PS_DASH:
        stroke.dashes = {3 * w, w};
        break;
    case PS_DOT:
        stroke.dashes = {w, w};
        break;
    case PS_DASHDOT:
        stroke.dashes = {3 * w, w, w, w};
        break;
    case PS_DASHDOTDOT:
        stroke.dashes = {3 * w, w, w, w, w, w};
        break;
    case PS_USERSTYLE:
        for(DWORD run : pen.userStyle)
        {
            stroke.dashes.push_back(static_cast<double>(run));
        }
        break;
    default:
        break;
    }
    if(!pen.userStyle.empty() && stroke.dashes.size() % 2 == 1)
    {
        const std::vector<double> once = stroke.dashes;
        stroke.dashes.insert(stroke.dashes.end(), once.begin(), once.end());
    }
    return stroke;
}

// Draws the pen along polylines whose points are buffer pixels.
void StrokePolyline(CDeviceContext& dc, CDrawAccess& access, const std::vector<POINT>& points, bool closed,
                    bool includeLast)
{
    if(!HasPen(dc) || points.empty())
    {
        return;
    }
    const CGdiPen& pen = *dc.state.pen;
    const COLORREF color = PenColor(dc);
    const int rop2 = dc.state.rop2;
    if(IsCosmetic(pen))
    {
        SLineStyle style;
        style.runs = CosmeticRuns(pen);
        style.gapColor = dc.state.bkColor;
        style.paintGaps = dc.state.bkMode == OPAQUE && !style.runs.empty();
        const size_t count = points.size();
        const size_t segments = closed ? count : count - 1;
        for(size_t i = 0; i < segments; ++i)
        {
            const POINT& from = points[i];
            const POINT& to = points[(i + 1) % count];
            const bool last = !closed && includeLast && i + 1 == segments;
            DrawLine(access.Buffer(), access.Clip(), from.x, from.y, to.x, to.y, color, rop2,
                     style.runs.empty() ? nullptr : &style, last);
        }
        if(count == 1 && includeLast)
        {
            DrawLine(access.Buffer(), access.Clip(), points[0].x, points[0].y, points[0].x, points[0].y, color, rop2,
                     nullptr, true);
        }
        RECT touched{points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
        for(const POINT& point : points)
        {
            const RECT pixel{point.x, point.y, point.x + 1, point.y + 1};
            UnionRect(&touched, &touched, &pixel);
        }
        access.MarkChanged(touched);
        return;
    }
    CVectorPath path;
    for(size_t i = 0; i < points.size(); ++i)
    {
        if(i == 0)
        {
            path.MoveTo(points[i].x + 0.5, points[i].y + 0.5);
        }
        else
        {
            path.LineTo(points[i].x + 0.5, points[i].y + 0.5);
        }
    }
    if(closed)
    {
        path.Close();
    }
    SCoverageMask mask;
    RenderStrokeMask(path, GeometricStroke(pen), false, access.Clip().GetBounds(), mask);
    SBrushPaint paint;
    paint.color = color;
    FillMask(access.Buffer(), access.Clip(), mask, paint, rop2);
    access.MarkChanged(mask.bounds);
}

// Draws the pen along a curved path already in buffer pixel coordinates (pixel centres).
void StrokeCurve(CDeviceContext& dc, CDrawAccess& access, const CVectorPath& path)
{
    if(!HasPen(dc) || path.IsEmpty())
    {
        return;
    }
    const CGdiPen& pen = *dc.state.pen;
    SStrokeParameters stroke = GeometricStroke(pen);
    if(IsCosmetic(pen))
    {
        stroke = SStrokeParameters();
        stroke.width = 1.0;
        const std::vector<int> runs = CosmeticRuns(pen);
        for(int run : runs)
        {
            stroke.dashes.push_back(run);
        }
    }
    SCoverageMask mask;
    RenderStrokeMask(path, stroke, false, access.Clip().GetBounds(), mask);
    SBrushPaint paint;
    paint.color = PenColor(dc);
    FillMask(access.Buffer(), access.Clip(), mask, paint, dc.state.rop2);
    access.MarkChanged(mask.bounds);
}

void FillPath(CDeviceContext& dc, CDrawAccess& access, const CVectorPath& path, EFillRule rule)
{
    SBrushPaint paint;
    if(!SetSelectedBrushPaint(dc, access, paint))
    {
        return;
    }
    SCoverageMask mask;
    RenderFillMask(path, rule, false, access.Clip().GetBounds(), mask);
    FillMask(access.Buffer(), access.Clip(), mask, paint, dc.state.rop2);
    access.MarkChanged(mask.bounds);
}

RECT NormalisedRect(CDrawAccess& access, int left, int top, int right, int bottom)
{
    RECT rect{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    OffsetRect(&rect, access.ShiftX(), access.ShiftY());
    return rect;
}

double InsideFrameInset(const CDeviceContext& dc)
{
    const std::shared_ptr<CGdiPen>& pen = dc.state.pen;
    if(pen && pen->style == PS_INSIDEFRAME && pen->width > 1)
    {
        return (pen->width - 1) / 2.0;
    }
    return 0.0;
}

double ParametricAngle(double dx, double dy, double rx, double ry)
{
    return std::atan2(dy * rx, dx * ry);
}

enum class EArcKind
{
    Arc,
    Pie,
    Chord
};

BOOL DrawArcShape(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd,
                  EArcKind kind)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context)
    {
        return FALSE;
    }
    CDrawAccess access(*context);
    if(!access.IsValid())
    {
        return TRUE;
    }
    const RECT box = NormalisedRect(access, left, top, right, bottom);
    const double cx = (box.left + box.right) / 2.0;
    const double cy = (box.top + box.bottom) / 2.0;
    const double rx = (box.right - box.left - 1) / 2.0;
    const double ry = (box.bottom - box.top - 1) / 2.0;
    if(rx <= 0 || ry <= 0)
    {
        return TRUE;
    }
    const double startAngle = ParametricAngle(access.X(xStart) - cx, access.Y(yStart) - cy, rx, ry);
    const double endAngle = ParametricAngle(access.X(xEnd) - cx, access.Y(yEnd) - cy, rx, ry);
    double sweep = endAngle - startAngle;
    if(context->state.arcDirection == AD_COUNTERCLOCKWISE)
    {
        while(sweep >= 0)
        {
            sweep -= 2 * Pi;
        }
    }
    else
    {
        while(sweep <= 0)
        {
            sweep += 2 * Pi;
        }
    }
    CVectorPath path;
    if(kind == EArcKind::Pie)
    {
        path.MoveTo(cx + 0.5, cy + 0.5);
    }
    path.ArcTo(cx + 0.5, cy + 0.5, rx, ry, startAngle, sweep);
    if(kind != EArcKind::Arc)
    {
        path.Close();
        FillPath(*context, access, path, EFillRule::Winding);
    }
    StrokeCurve(*context, access, path);
    return TRUE;
}
} // namespace

int FillRect(HDC dc, const RECT* rect, HBRUSH brushHandle)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context || rect == nullptr)
    {
        return 0;
    }
    // A system colour index plus one stands for that colour's brush.
    const UINT_PTR value = reinterpret_cast<UINT_PTR>(brushHandle);
    if(value > 0 && value <= 31)
    {
        brushHandle = GetSysColorBrush(static_cast<int>(value) - 1);
    }
    std::shared_ptr<CGdiBrush> brush = Lookup<CGdiBrush>(brushHandle, EGdiType::Brush);
    if(!brush)
    {
        return 0;
    }
    if(brush->style == BS_NULL)
    {
        return 1;
    }
    CDrawAccess access(*context);
    if(!access.IsValid())
    {
        return 1;
    }
    RECT area = *rect;
    OffsetRect(&area, access.ShiftX(), access.ShiftY());
    SBrushPaint paint;
    SetBrushPaint(*context, *brush, access, paint);
    FillArea(access.Buffer(), access.Clip(), area, paint, R2_COPYPEN);
    access.MarkChanged(area);
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    if(rect == nullptr || IsRectEmpty(rect))
    {
        return rect != nullptr ? 1 : 0;
    }
    const RECT edges[] = {{rect->left, rect->top, rect->right, rect->top + 1},
                          {rect->left, rect->bottom - 1, rect->right, rect->bottom},
                          {rect->left, rect->top + 1, rect->left + 1, rect->bottom - 1},
                          {rect->right - 1, rect->top + 1, rect->right, rect->bottom - 1}};
    for(const RECT& edge : edges)
    {
        if(!FillRect(dc, &edge, brush))
        {
            return 0;
        }
    }
    return 1;
}

BOOL InvertRect(HDC dc, const RECT* rect)
{
    return rect != nullptr &&
           PatBlt(dc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, DSTINVERT);
}

BOOL DrawFocusRect(HDC dc, const RECT* rect)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context || rect == nullptr)
    {
        return FALSE;
    }
    CDrawAccess access(*context);
    if(!access.IsValid())
    {
        return TRUE;
    }
    const RECT area = NormalisedRect(access, rect->left, rect->top, rect->right, rect->bottom);
    if(IsRectEmpty(&area))
    {
        return TRUE;
    }
    SLineStyle dots;
    dots.runs = {1, 1};
    const std::vector<POINT> corners{{area.left, area.top},
                                     {area.right - 1, area.top},
                                     {area.right - 1, area.bottom - 1},
                                     {area.left, area.bottom - 1}};
    for(size_t i = 0; i < corners.size(); ++i)
    {
        const POINT& from = corners[i];
        const POINT& to = corners[(i + 1) % corners.size()];
        DrawLine(access.Buffer(), access.Clip(), from.x, from.y, to.x, to.y, RGB(255, 255, 255), R2_XORPEN, &dots,
                 false);
    }
    access.MarkChanged(area);
    return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context)
    {
        return FALSE;
    }
    CDrawAccess access(*context);
    if(!access.IsValid())
    {
        return TRUE;
    }
    RECT box = NormalisedRect(access, left, top, right, bottom);
    const double inset = InsideFrameInset(*context);
    SBrushPaint paint;
    const bool pen = HasPen(*context);
    const bool cosmetic = pen && IsCosmetic(*context->state.pen);
    if(SetSelectedBrushPaint(*context, access, paint))
    {
        RECT inner = box;
        if(!pen || !cosmetic)
        {
            inner.right -= 1;
            inner.bottom -= 1;
        }
        else
        {
            InflateRect(&inner, -1, -1);
        }
        FillArea(access.Buffer(), access.Clip(), inner, paint, context->state.rop2);
        access.MarkChanged(inner);
    }
    if(pen && box.right - box.left >= 1 && box.bottom - box.top >= 1)
    {
        if(cosmetic)
        {
            const std::vector<POINT> corners{{box.left, box.top},
                                             {box.right - 1, box.top},
                                             {box.right - 1, box.bottom - 1},
                                             {box.left, box.bottom - 1}};
            StrokePolyline(*context, access, corners, true, false);
        }
        else
        {
            CVectorPath path;
            path.AddRect(box.left + 0.5 + inset, box.top + 0.5 + inset, box.right - 0.5 - inset,
                         box.bottom - 0.5 - inset);
            StrokeCurve(*context, access, path);
        }
    }
    return TRUE;
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context)
    {
        return FALSE;
    }
    CDrawAccess access(*context);
    if(!access.IsValid())
    {
        return TRUE;
    }
    const RECT box = NormalisedRect(access, left, top, right, bottom);
    const double inset = InsideFrameInset(*context);
    CVectorPath path;
    path.AddRoundedRect(box.left + 0.5 + inset, box.top + 0.5 + inset, box.right - 0.5 - inset,
                        box.bottom - 0.5 - inset, ellipseWidth / 2.0, ellipseHeight / 2.0);
    FillPath(*context, access, path, EFillRule::Winding);
    StrokeCurve(*context, access, path);
    return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context)
    {
        return FALSE;
    }
    CDrawAccess access(*context);
    if(!access.IsValid())
    {
        return TRUE;
    }
    const RECT box = NormalisedRect(access, left, top, right, bottom);
    const double inset = InsideFrameInset(*context);
    const double rx = (box.right - box.left - 1) / 2.0 - inset;
    const double ry = (box.bottom - box.top - 1) / 2.0 - inset;
    if(rx < 0 || ry < 0)
    {
        return TRUE;
    }
    CVectorPath path;
    path.AddEllipse((box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0, rx, ry);
    FillPath(*context, access, path, EFillRule::Winding);
    StrokeCurve(*context, access, path);
    return TRUE;
}

BOOL PolyPolygon(HDC dc, const POINT* points, const INT* counts, int polygonCount)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context || points == nullptr || counts == nullptr || polygonCount <= 0)
    {
        return FALSE;
    }
    CDrawAccess access(*context);
    if(!access.IsValid())
    {
        return TRUE;
    }
    CVectorPath path;
    std::vector<std::vector<POINT>> outlines;
    const POINT* cursor = points;
    for(int p = 0; p < polygonCount; ++p)
    {
        if(counts[p] < 2)
        {
            return FALSE;
        }
        std::vector<POINT> outline;
        for(int i = 0; i < counts[p]; ++i)
        {
            const POINT pixel{access.X(cursor[i].x), access.Y(cursor[i].y)};
            outline.push_back(pixel);
            if(i == 0)
            {
                path.MoveTo(pixel.x, pixel.y);
            }
            else
            {
                path.LineTo(pixel.x, pixel.y);
            }
        }
        path.Close();
        outlines.push_back(outline);
        cursor += counts[p];
    }
    FillPath(*context, access, path, context->state.polyFillMode == WINDING ? EFillRule::Winding : EFillRule::EvenOdd);
    for(const std::vector<POINT>& outline : outlines)
    {
        StrokePolyline(*context, access, outline, true, false);
    }
    return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count)
{
    return PolyPolygon(dc, points, &count, 1);
}

BOOL Polyline(HDC dc, const POINT* points, int count)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context || points == nullptr || count < 2)
    {
        return FALSE;
    }
    CDrawAccess access(*context);
    if(!access.IsValid())
    {
        return TRUE;
    }
    std::vector<POINT> pixels;
    for(int i = 0; i < count; ++i)
    {
        pixels.push_back(POINT{access.X(points[i].x), access.Y(points[i].y)});
    }
    StrokePolyline(*context, access, pixels, false, false);
    return TRUE;
}

BOOL PolylineTo(HDC dc, const POINT* points, DWORD count)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context || points == nullptr || count == 0)
    {
        return FALSE;
    }
    std::vector<POINT> all{context->state.position};
    all.insert(all.end(), points, points + count);
    const BOOL result = Polyline(dc, all.data(), static_cast<int>(all.size()));
    context->state.position = points[count - 1];
    return result;
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context)
    {
        return FALSE;
    }
    if(previous != nullptr)
    {
        *previous = context->state.position;
    }
    context->state.position = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context)
    {
        return FALSE;
    }
    const POINT from = context->state.position;
    context->state.position = POINT{x, y};
    CDrawAccess access(*context);
    if(!access.IsValid())
    {
        return TRUE;
    }
    StrokePolyline(*context, access, {POINT{access.X(from.x), access.Y(from.y)}, POINT{access.X(x), access.Y(y)}},
                   false, false);
    return TRUE;
}

BOOL GetCurrentPositionEx(HDC dc, POINT* position)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context || position == nullptr)
    {
        return FALSE;
    }
    *position = context->state.position;
    return TRUE;
}

BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    return DrawArcShape(dc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, EArcKind::Arc);
}

BOOL Pie(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    return DrawArcShape(dc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, EArcKind::Pie);
}

BOOL Chord(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    return DrawArcShape(dc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, EArcKind::Chord);
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context)
    {
        return CLR_INVALID;
    }
    CDrawAccess access(*context);
    if(!access.IsValid() || !access.Clip().Contains(access.X(x), access.Y(y)))
    {
        return CLR_INVALID;
    }
    WritePixel(access.Buffer(), access.X(x), access.Y(y), color & 0xFFFFFF);
    access.MarkChanged(RECT{access.X(x), access.Y(y), access.X(x) + 1, access.Y(y) + 1});
    return color & 0xFFFFFF;
}

BOOL SetPixelV(HDC dc, int x, int y, COLORREF color)
{
    return SetPixel(dc, x, y, color) != CLR_INVALID;
}

COLORREF GetPixel(HDC dc, int x, int y)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context)
    {
        return CLR_INVALID;
    }
    CDrawAccess access(*context);
    if(!access.IsValid() || !access.Clip().Contains(access.X(x), access.Y(y)))
    {
        return CLR_INVALID;
    }
    return ReadPixel(access.Buffer(), access.X(x), access.Y(y));
}
