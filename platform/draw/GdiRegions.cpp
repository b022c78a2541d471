// Regions and clipping of device contexts.
#include <algorithm>
#include <climits>

#include "CGdiObjects.h"
#include "CVectorCanvas.h"
#include "GdiRaster.h"
#include "WinBasics.h"

using namespace PixoriaLib::Draw;

namespace
{
const RECT Everything{INT_MIN / 4, INT_MIN / 4, INT_MAX / 4, INT_MAX / 4};

std::shared_ptr<CGdiRegion> RegionObject(HRGN region)
{
    std::shared_ptr<CGdiRegion> object = Lookup<CGdiRegion>(region, EGdiType::Region);
    if(!object)
    {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return object;
}

HRGN NewRegion(const CRectRegion& area)
{
    auto object = std::make_shared<CGdiRegion>();
    object->area = area;
    return static_cast<HRGN>(RegisterObject(object));
}

CRectRegion ShapeRegion(const CVectorPath& path, const RECT& limit, EFillRule rule)
{
    SCoverageMask mask;
    RenderFillMask(path, rule, false, limit, mask);
    return RegionFromMask(mask);
}

int ClipKind(const CDeviceContext& dc)
{
    return EffectiveDeviceClip(dc).GetKind();
}

void PaintRegion(HDC dc, const CRectRegion& logicalArea, HBRUSH brushHandle, bool invert)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context)
    {
        return;
    }
    std::shared_ptr<CGdiBrush> brush = invert ? nullptr : Lookup<CGdiBrush>(brushHandle, EGdiType::Brush);
    if(!invert && (!brush || brush->style == BS_NULL))
    {
        return;
    }
    CDrawAccess access(*context);
    if(!access.IsValid())
    {
        return;
    }
    CRectRegion area = logicalArea;
    area.Offset(access.ShiftX(), access.ShiftY());
    const CRectRegion clip = access.Clip().Intersect(area);
    SBrushPaint paint;
    if(invert)
    {
        paint.color = RGB(255, 255, 255);
        FillArea(access.Buffer(), clip, clip.GetBounds(), paint, R2_XORPEN);
    }
    else
    {
        SetBrushPaint(*context, *brush, access, paint);
        FillArea(access.Buffer(), clip, clip.GetBounds(), paint, R2_COPYPEN);
    }
    access.MarkChanged(clip.GetBounds());
}

// Combines the clip region of a device context (everything when it has none) with a rectangle in
// logical coordinates; the kind of the new clip region, or ERROR for an unknown context.
int CombineClipWithRect(HDC dc, int left, int top, int right, int bottom,
                        CRectRegion (CRectRegion::*combine)(const CRectRegion&) const)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context)
    {
        return ERROR;
    }
    const POINT topLeft = context->ToDevice(left, top);
    const POINT bottomRight = context->ToDevice(right, bottom);
    const CRectRegion current = context->state.clip.value_or(CRectRegion(Everything));
    context->state.clip = (current.*combine)(CRectRegion(RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}));
    return ClipKind(*context);
}
} // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    return NewRegion(
        CRectRegion(RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)}));
}

HRGN CreateRectRgnIndirect(const RECT* rect)
{
    if(rect == nullptr)
    {
        return nullptr;
    }
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    if(points == nullptr || count < 2)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    CVectorPath path;
    RECT bounds{points[0].x, points[0].y, points[0].x, points[0].y};
    for(int i = 0; i < count; ++i)
    {
        if(i == 0)
        {
            path.MoveTo(points[i].x, points[i].y);
        }
        else
        {
            path.LineTo(points[i].x, points[i].y);
        }
        bounds.left = std::min(bounds.left, points[i].x);
        bounds.top = std::min(bounds.top, points[i].y);
        bounds.right = std::max(bounds.right, points[i].x);
        bounds.bottom = std::max(bounds.bottom, points[i].y);
    }
    path.Close();
    return NewRegion(ShapeRegion(path, bounds, fillMode == WINDING ? EFillRule::Winding : EFillRule::EvenOdd));
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom)
{
    CVectorPath path;
    path.AddEllipse((left + right) / 2.0, (top + bottom) / 2.0, std::abs(right - left) / 2.0,
                    std::abs(bottom - top) / 2.0);
    const RECT bounds{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    return NewRegion(ShapeRegion(path, bounds, EFillRule::Winding));
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    const RECT bounds{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    CVectorPath path;
    path.AddRoundedRect(bounds.left, bounds.top, bounds.right, bounds.bottom, ellipseWidth / 2.0, ellipseHeight / 2.0);
    return NewRegion(ShapeRegion(path, bounds, EFillRule::Winding));
}

int CombineRgn(HRGN destination, HRGN first, HRGN second, int mode)
{
    std::shared_ptr<CGdiRegion> target = RegionObject(destination);
    std::shared_ptr<CGdiRegion> a = RegionObject(first);
    std::shared_ptr<CGdiRegion> b = mode == RGN_COPY ? nullptr : RegionObject(second);
    if(!target || !a || (mode != RGN_COPY && !b))
    {
        return ERROR;
    }
    switch(mode)
    {
    case RGN_AND:
        target->area = a->area.Intersect(b->area);
        break;
    case RGN_OR:
        target->area = a->area.Union(b->area);
        break;
    case RGN_XOR:
        target->area = a->area.Xor(b->area);
        break;
    case RGN_DIFF:
        target->area = a->area.Subtract(b->area);
        break;
    case RGN_COPY:
        target->area = a->area;
        break;
    default:
        return ERROR;
    }
    return target->area.GetKind();
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom)
{
    std::shared_ptr<CGdiRegion> object = RegionObject(region);
    if(!object)
    {
        return FALSE;
    }
    object->area =
        CRectRegion(RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)});
    return TRUE;
}

int OffsetRgn(HRGN region, int dx, int dy)
{
    std::shared_ptr<CGdiRegion> object = RegionObject(region);
    if(!object)
    {
        return ERROR;
    }
    object->area.Offset(dx, dy);
    return object->area.GetKind();
}

BOOL PtInRegion(HRGN region, int x, int y)
{
    std::shared_ptr<CGdiRegion> object = RegionObject(region);
    return object && object->area.Contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN region, const RECT* rect)
{
    std::shared_ptr<CGdiRegion> object = RegionObject(region);
    return object && rect != nullptr && object->area.Intersects(*rect) ? TRUE : FALSE;
}

int GetRgnBox(HRGN region, RECT* rect)
{
    std::shared_ptr<CGdiRegion> object = RegionObject(region);
    if(!object || rect == nullptr)
    {
        return ERROR;
    }
    *rect = object->area.GetBounds();
    return object->area.GetKind();
}

BOOL EqualRgn(HRGN first, HRGN second)
{
    std::shared_ptr<CGdiRegion> a = RegionObject(first);
    std::shared_ptr<CGdiRegion> b = RegionObject(second);
    return a && b && a->area == b->area ? TRUE : FALSE;
}

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush)
{
    std::shared_ptr<CGdiRegion> object = RegionObject(region);
    if(!object)
    {
        return FALSE;
    }
    PaintRegion(dc, object->area, brush, false);
    return TRUE;
}

BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int width, int height)
{
    std::shared_ptr<CGdiRegion> object = RegionObject(region);
    if(!object)
    {
        return FALSE;
    }
    CRectRegion inner = object->area;
    for(const POINT shift : {POINT{width, 0}, POINT{-width, 0}, POINT{0, height}, POINT{0, -height}})
    {
        CRectRegion moved = object->area;
        moved.Offset(shift.x, shift.y);
        inner = inner.Intersect(moved);
    }
    PaintRegion(dc, object->area.Subtract(inner), brush, false);
    return TRUE;
}

BOOL InvertRgn(HDC dc, HRGN region)
{
    std::shared_ptr<CGdiRegion> object = RegionObject(region);
    if(!object)
    {
        return FALSE;
    }
    PaintRegion(dc, object->area, nullptr, true);
    return TRUE;
}

int SelectClipRgn(HDC dc, HRGN region)
{
    return ExtSelectClipRgn(dc, region, RGN_COPY);
}

int ExtSelectClipRgn(HDC dc, HRGN region, int mode)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context)
    {
        return ERROR;
    }
    if(region == nullptr)
    {
        if(mode != RGN_COPY)
        {
            return ERROR;
        }
        context->state.clip.reset();
        return ClipKind(*context);
    }
    std::shared_ptr<CGdiRegion> object = RegionObject(region);
    if(!object)
    {
        return ERROR;
    }
    const CRectRegion current = context->state.clip.value_or(CRectRegion(Everything));
    switch(mode)
    {
    case RGN_COPY:
        context->state.clip = object->area;
        break;
    case RGN_AND:
        context->state.clip = current.Intersect(object->area);
        break;
    case RGN_OR:
        context->state.clip = current.Union(object->area);
        break;
    case RGN_XOR:
        context->state.clip = current.Xor(object->area);
        break;
    case RGN_DIFF:
        context->state.clip = current.Subtract(object->area);
        break;
    default:
        return ERROR;
    }
    return ClipKind(*context);
}

int GetClipRgn(HDC dc, HRGN region)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    std::shared_ptr<CGdiRegion> object = RegionObject(region);
    if(!context || !object)
    {
        return -1;
    }
    if(!context->state.clip.has_value())
    {
        return 0;
    }
    object->area = *context->state.clip;
    return 1;
}

int GetClipBox(HDC dc, RECT* rect)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context || rect == nullptr)
    {
        return ERROR;
    }
    const CRectRegion clip = EffectiveDeviceClip(*context);
    *rect = clip.GetBounds();
    OffsetRect(rect, -context->OffsetX(), -context->OffsetY());
    return clip.GetKind();
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom)
{
    return CombineClipWithRect(dc, left, top, right, bottom, &CRectRegion::Intersect);
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom)
{
    return CombineClipWithRect(dc, left, top, right, bottom, &CRectRegion::Subtract);
}

int OffsetClipRgn(HDC dc, int dx, int dy)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context)
    {
        return ERROR;
    }
    if(context->state.clip.has_value())
    {
        context->state.clip->Offset(dx, dy);
    }
    return ClipKind(*context);
}

BOOL PtVisible(HDC dc, int x, int y)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context)
    {
        return FALSE;
    }
    const POINT device = context->ToDevice(x, y);
    return EffectiveDeviceClip(*context).Contains(device.x, device.y) ? TRUE : FALSE;
}

BOOL RectVisible(HDC dc, const RECT* rect)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context || rect == nullptr)
    {
        return FALSE;
    }
    RECT device = *rect;
    OffsetRect(&device, context->OffsetX(), context->OffsetY());
    return EffectiveDeviceClip(*context).Intersects(device) ? TRUE : FALSE;
}
