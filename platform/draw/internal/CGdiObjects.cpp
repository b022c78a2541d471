#include "CGdiObjects.h"

#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "GdiInternal.h"
#include "GdiRaster.h"

namespace PixoriaLib
{
namespace Draw
{
namespace
{
struct SHandleTable
{
    std::mutex mutex;
    std::unordered_map<UINT_PTR, std::shared_ptr<CGdiObject>> objects;
    UINT_PTR next = 0x01A00010;
    size_t permanentCount = 0;
};

SHandleTable& Table()
{
    static SHandleTable* table = new SHandleTable();
    return *table;
}
} // namespace

CGdiBitmap::CGdiBitmap(int w, int h, int bits_, bool bottom, bool isDib)
    : CGdiObject(EGdiType::Bitmap), width(w), height(h), bitCount(bits_), bottomUp(bottom), dib(isDib)
{
    rowBytes = ((width * bitCount + 31) / 32) * 4;
    const size_t size = static_cast<size_t>(rowBytes) * static_cast<size_t>(height);
    bits = static_cast<std::uint8_t*>(std::calloc(size == 0 ? 1 : size, 1));
}

CGdiBitmap::~CGdiBitmap()
{
    std::free(bits);
}

SPixelBuffer CGdiBitmap::Buffer() const
{
    SPixelBuffer buffer;
    if(bits == nullptr || (bitCount != 24 && bitCount != 32))
    {
        return buffer;
    }
    buffer.width = width;
    buffer.height = height;
    buffer.format = bitCount == 24 ? EPixelFormat::Bgr24 : EPixelFormat::Bgrx32;
    if(bottomUp)
    {
        buffer.top = bits + static_cast<std::ptrdiff_t>(rowBytes) * (height - 1);
        buffer.stride = -static_cast<std::ptrdiff_t>(rowBytes);
    }
    else
    {
        buffer.top = bits;
        buffer.stride = rowBytes;
    }
    return buffer;
}

bool CGdiBitmap::LockPixels(SPixelBuffer& buffer)
{
    buffer = Buffer();
    return buffer.IsValid();
}

CRectRegion CDeviceContext::DeviceClip() const
{
    if(state.clip.has_value())
    {
        return visible.Intersect(*state.clip);
    }
    return visible;
}

CRectRegion EffectiveDeviceClip(const CDeviceContext& dc)
{
    if(dc.memory)
    {
        const CRectRegion bounds(
            RECT{0, 0, dc.state.bitmap ? dc.state.bitmap->width : 0, dc.state.bitmap ? dc.state.bitmap->height : 0});
        return dc.state.clip.has_value() ? bounds.Intersect(*dc.state.clip) : bounds;
    }
    return dc.DeviceClip();
}

bool ResolveDrawTarget(HDC dc, std::shared_ptr<IPixelTarget>& target, POINT& origin, CRectRegion& clip)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context)
    {
        return false;
    }
    if(context->memory)
    {
        target = context->state.bitmap;
        origin = POINT{0, 0};
        clip = EffectiveDeviceClip(*context);
    }
    else
    {
        target = context->target;
        origin = context->origin;
        clip = context->DeviceClip();
        clip.Offset(origin.x, origin.y);
    }
    return target != nullptr;
}

CRectRegion RegionFromMask(const SCoverageMask& mask)
{
    if(mask.IsEmpty())
    {
        return CRectRegion();
    }
    std::vector<std::vector<CRectRegion::SSpan>> rows(static_cast<size_t>(mask.bounds.bottom - mask.bounds.top));
    for(int y = mask.bounds.top; y < mask.bounds.bottom; ++y)
    {
        auto& row = rows[static_cast<size_t>(y - mask.bounds.top)];
        int start = -1;
        for(int x = mask.bounds.left; x <= mask.bounds.right; ++x)
        {
            const bool inside = x < mask.bounds.right && mask.At(x, y) >= 128;
            if(inside && start < 0)
            {
                start = x;
            }
            else if(!inside && start >= 0)
            {
                row.push_back(CRectRegion::SSpan{start, x});
                start = -1;
            }
        }
    }
    return CRectRegion::FromRows(mask.bounds.top, rows);
}

CDrawAccess::CDrawAccess(CDeviceContext& dc) : m_dc(dc)
{
    m_target = dc.PixelTarget();
    if(!m_target || !m_target->LockPixels(m_buffer))
    {
        m_target.reset();
        return;
    }
    CRectRegion clip;
    if(dc.memory)
    {
        clip = dc.state.clip.has_value()
                   ? CRectRegion(RECT{0, 0, m_buffer.width, m_buffer.height}).Intersect(*dc.state.clip)
                   : CRectRegion(RECT{0, 0, m_buffer.width, m_buffer.height});
    }
    else
    {
        clip = dc.DeviceClip();
        clip.Offset(dc.origin.x, dc.origin.y);
        clip.IntersectWith(RECT{0, 0, m_buffer.width, m_buffer.height});
    }
    m_clip = clip;
    m_dx = dc.PixelShiftX();
    m_dy = dc.PixelShiftY();
    m_reportsChanges = !m_target->IsPrivateMemory();
    m_valid = true;
}

CDrawAccess::~CDrawAccess()
{
    if(m_target)
    {
        m_target->UnlockPixels(m_changed);
    }
}

void CDrawAccess::MarkChanged(const RECT& area)
{
    // Only shared pixels (a window's) are shown elsewhere and need to say where they changed.
    if(m_reportsChanges)
    {
        m_changed = m_changed.Union(m_clip.Intersect(CRectRegion(area)));
    }
}

HGDIOBJ RegisterObject(const std::shared_ptr<CGdiObject>& object)
{
    SHandleTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    const UINT_PTR value = table.next;
    table.next += 4;
    if(table.next > 0x7FFFFFF0)
    {
        table.next = 0x01A00010;
    }
    while(table.objects.count(table.next) != 0)
    {
        table.next += 4;
    }
    table.objects.emplace(value, object);
    if(object->permanent)
    {
        ++table.permanentCount;
    }
    return reinterpret_cast<HGDIOBJ>(value);
}

std::shared_ptr<CGdiObject> LookupObject(HGDIOBJ handle)
{
    SHandleTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.objects.find(reinterpret_cast<UINT_PTR>(handle));
    return it == table.objects.end() ? nullptr : it->second;
}

bool UnregisterObject(HGDIOBJ handle)
{
    SHandleTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.objects.find(reinterpret_cast<UINT_PTR>(handle));
    if(it == table.objects.end())
    {
        return false;
    }
    if(it->second->permanent)
    {
        return true;
    }
    table.objects.erase(it);
    return true;
}

size_t CountObjects()
{
    SHandleTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    return table.objects.size() - table.permanentCount;
}

std::shared_ptr<CGdiBitmap> DefaultBitmap(HGDIOBJ* handle)
{
    static std::once_flag once;
    static std::shared_ptr<CGdiBitmap> bitmap;
    static HGDIOBJ bitmapHandle = nullptr;
    std::call_once(once, []() {
        bitmap = std::make_shared<CGdiBitmap>(1, 1, 32, false, false);
        bitmap->permanent = true;
        bitmapHandle = RegisterObject(bitmap);
    });
    if(handle != nullptr)
    {
        *handle = bitmapHandle;
    }
    return bitmap;
}

COLORREF PenColor(const CDeviceContext& dc)
{
    if(!dc.state.pen)
    {
        return 0;
    }
    return dc.state.pen->dcPen ? dc.state.dcPenColor : dc.state.pen->color;
}

COLORREF BrushColor(const CDeviceContext& dc, const CGdiBrush& brush)
{
    return brush.dcBrush ? dc.state.dcBrushColor : brush.color;
}

void SetBrushPaint(const CDeviceContext& dc, const CGdiBrush& brush, const CDrawAccess& access, SBrushPaint& paint)
{
    paint.color = BrushColor(dc, brush);
    paint.hatched = brush.style == BS_HATCHED;
    paint.hatch = brush.hatch;
    paint.background = dc.state.bkColor;
    paint.opaqueBackground = dc.state.bkMode == OPAQUE;
    paint.origin = POINT{dc.state.brushOrigin.x + access.ShiftX() - dc.OffsetX(),
                         dc.state.brushOrigin.y + access.ShiftY() - dc.OffsetY()};
}

bool SetSelectedBrushPaint(const CDeviceContext& dc, const CDrawAccess& access, SBrushPaint& paint)
{
    const std::shared_ptr<CGdiBrush>& brush = dc.state.brush;
    if(!brush || brush->style == BS_NULL)
    {
        return false;
    }
    SetBrushPaint(dc, *brush, access, paint);
    return true;
}

HBRUSH CreatePermanentSolidBrush(COLORREF color)
{
    auto brush = std::make_shared<CGdiBrush>();
    brush->color = color & 0xFFFFFF;
    brush->permanent = true;
    return static_cast<HBRUSH>(RegisterObject(brush));
}

HFONT CreatePermanentFont(const LOGFONTW& logFont)
{
    auto font = std::make_shared<CGdiFont>();
    font->logFont = logFont;
    font->logFont.lfFaceName[LF_FACESIZE - 1] = 0;
    font->permanent = true;
    return static_cast<HFONT>(RegisterObject(font));
}

bool ReadRegion(HRGN region, CRectRegion& area)
{
    std::shared_ptr<CGdiRegion> object = Lookup<CGdiRegion>(region, EGdiType::Region);
    if(!object)
    {
        return false;
    }
    area = object->area;
    return true;
}

bool WriteRegion(HRGN region, const CRectRegion& area)
{
    std::shared_ptr<CGdiRegion> object = Lookup<CGdiRegion>(region, EGdiType::Region);
    if(!object)
    {
        return false;
    }
    object->area = area;
    return true;
}

HDC CreateTargetDC(const std::shared_ptr<IPixelTarget>& target, POINT origin, const CRectRegion& visible, HWND window)
{
    auto dc = std::make_shared<CDeviceContext>();
    dc->target = target;
    dc->origin = origin;
    dc->visible = visible;
    dc->window = window;
    dc->state.pen = Lookup<CGdiPen>(GetStockObject(BLACK_PEN), EGdiType::Pen);
    dc->state.penHandle = GetStockObject(BLACK_PEN);
    dc->state.brush = Lookup<CGdiBrush>(GetStockObject(WHITE_BRUSH), EGdiType::Brush);
    dc->state.brushHandle = GetStockObject(WHITE_BRUSH);
    dc->state.font = Lookup<CGdiFont>(GetStockObject(SYSTEM_FONT), EGdiType::Font);
    dc->state.fontHandle = GetStockObject(SYSTEM_FONT);
    return static_cast<HDC>(RegisterObject(dc));
}

HWND WindowOfDC(HDC dc)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    return context ? context->window : nullptr;
}
} // namespace Draw
} // namespace PixoriaLib
