// Drawing objects behind GDI handles, the handle table, and the device context.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "CRectRegion.h"
#include "CVectorCanvas.h"
#include "SPixelBuffer.h"
#include "WinGdi.h"

namespace PixoriaLib
{
namespace Draw
{
struct SBrushPaint;

enum class EGdiType
{
    Pen,
    Brush,
    Font,
    Bitmap,
    Region,
    Palette,
    DeviceContext
};

class CGdiObject
{
public:
    explicit CGdiObject(EGdiType type) : m_type(type) {}
    virtual ~CGdiObject() = default;
    EGdiType GetType() const { return m_type; }
    // Stock and system objects survive DeleteObject.
    bool permanent = false;

private:
    EGdiType m_type;
};

class CGdiPen : public CGdiObject
{
public:
    CGdiPen() : CGdiObject(EGdiType::Pen) {}
    int style = PS_SOLID; // PS_ style without type, cap and join bits
    int width = 0;        // 0 and 1 draw one pixel
    COLORREF color = 0;
    bool geometric = false;
    bool extended = false;
    int endCap = PS_ENDCAP_ROUND;
    int join = PS_JOIN_ROUND;
    std::vector<DWORD> userStyle;
    bool dcPen = false; // DC_PEN: colour from the device context
};

class CGdiBitmap;

class CGdiBrush : public CGdiObject
{
public:
    CGdiBrush() : CGdiObject(EGdiType::Brush) {}
    UINT style = BS_SOLID;
    COLORREF color = 0;
    int hatch = 0;
    bool dcBrush = false; // DC_BRUSH: colour from the device context
};

class CGdiFont : public CGdiObject
{
public:
    CGdiFont() : CGdiObject(EGdiType::Font) {}
    LOGFONTW logFont{};
};

class CGdiPalette : public CGdiObject
{
public:
    CGdiPalette() : CGdiObject(EGdiType::Palette) {}
};

// A bitmap: 24- or 32-bit rows padded to 4 bytes, bottom-up or top-down as created.
class CGdiBitmap : public CGdiObject, public IPixelTarget
{
public:
    CGdiBitmap(int width, int height, int bitCount, bool bottomUp, bool dib);
    ~CGdiBitmap() override;

    bool LockPixels(SPixelBuffer& buffer) override;
    void UnlockPixels(const CRectRegion& changed) override { (void)changed; }
    bool IsPrivateMemory() const override { return true; }

    SPixelBuffer Buffer() const;
    int width;
    int height;
    int bitCount;
    bool bottomUp;
    bool dib;
    int rowBytes;
    std::uint8_t* bits = nullptr; // first byte of the memory (the bottom row when bottom-up)
    int selections = 0;           // device contexts holding it
};

class CGdiRegion : public CGdiObject
{
public:
    CGdiRegion() : CGdiObject(EGdiType::Region) {}
    CRectRegion area;
};

// Attributes of a device context that SaveDC keeps.
struct SDeviceContextState
{
    std::shared_ptr<CGdiPen> pen;
    std::shared_ptr<CGdiBrush> brush;
    std::shared_ptr<CGdiFont> font;
    std::shared_ptr<CGdiBitmap> bitmap;
    std::shared_ptr<CGdiPalette> palette;
    HGDIOBJ penHandle = nullptr;
    HGDIOBJ brushHandle = nullptr;
    HGDIOBJ fontHandle = nullptr;
    HGDIOBJ bitmapHandle = nullptr;
    HGDIOBJ paletteHandle = nullptr;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    UINT textAlign = TA_LEFT | TA_TOP;
    int polyFillMode = ALTERNATE;
    int stretchMode = BLACKONWHITE;
    int arcDirection = AD_COUNTERCLOCKWISE;
    COLORREF dcBrushColor = RGB(255, 255, 255);
    COLORREF dcPenColor = RGB(0, 0, 0);
    POINT viewportOrigin{0, 0};
    POINT windowOrigin{0, 0};
    POINT brushOrigin{0, 0};
    POINT position{0, 0};
    std::optional<CRectRegion> clip; // device coordinates
};

class CDeviceContext : public CGdiObject
{
public:
    CDeviceContext() : CGdiObject(EGdiType::DeviceContext) {}

    // Memory device contexts draw into their selected bitmap; others into a shared target.
    bool memory = false;
    std::shared_ptr<IPixelTarget> target;
    POINT origin{0, 0};  // device (0, 0) in the target's pixels
    CRectRegion visible; // device coordinates
    HWND window = nullptr;
    SDeviceContextState state;
    std::vector<SDeviceContextState> saved;

    POINT ToDevice(int x, int y) const
    {
        return POINT{x - state.windowOrigin.x + state.viewportOrigin.x,
                     y - state.windowOrigin.y + state.viewportOrigin.y};
    }
    int OffsetX() const { return state.viewportOrigin.x - state.windowOrigin.x; }
    int OffsetY() const { return state.viewportOrigin.y - state.windowOrigin.y; }
    // The pixels the context draws into: the selected bitmap of a memory context, else the target.
    std::shared_ptr<IPixelTarget> PixelTarget() const
    {
        return memory ? std::static_pointer_cast<IPixelTarget>(state.bitmap) : target;
    }
    // The shift from logical coordinates to the pixels of PixelTarget.
    int PixelShiftX() const { return OffsetX() + (memory ? 0 : origin.x); }
    int PixelShiftY() const { return OffsetY() + (memory ? 0 : origin.y); }
    // The device area drawing may touch: visible area and clip region.
    CRectRegion DeviceClip() const;
};

// Pixels of a device context locked for drawing: the buffer, the area that may be written (buffer
// pixels) and the shift from logical coordinates to buffer pixels.
class CDrawAccess
{
public:
    explicit CDrawAccess(CDeviceContext& dc);
    ~CDrawAccess();
    CDrawAccess(const CDrawAccess&) = delete;
    CDrawAccess& operator=(const CDrawAccess&) = delete;

    bool IsValid() const { return m_valid; }
    // Something was drawn inside the area (buffer pixels); what the clip leaves out stays unchanged.
    void MarkChanged(const RECT& area);
    const SPixelBuffer& Buffer() const { return m_buffer; }
    const CRectRegion& Clip() const { return m_clip; }
    // Logical to buffer pixel coordinates.
    int X(int x) const { return x + m_dx; }
    int Y(int y) const { return y + m_dy; }
    int ShiftX() const { return m_dx; }
    int ShiftY() const { return m_dy; }

private:
    CDeviceContext& m_dc;
    std::shared_ptr<IPixelTarget> m_target;
    SPixelBuffer m_buffer;
    CRectRegion m_clip;
    int m_dx = 0;
    int m_dy = 0;
    bool m_valid = false;
    bool m_reportsChanges = false;
    CRectRegion m_changed; // buffer pixels
};

// The handle table.
HGDIOBJ RegisterObject(const std::shared_ptr<CGdiObject>& object);
std::shared_ptr<CGdiObject> LookupObject(HGDIOBJ handle);
bool UnregisterObject(HGDIOBJ handle);
size_t CountObjects();

template<typename T>
std::shared_ptr<T> Lookup(HGDIOBJ handle, EGdiType type)
{
    std::shared_ptr<CGdiObject> object = LookupObject(handle);
    if(!object || object->GetType() != type)
    {
        return nullptr;
    }
    return std::static_pointer_cast<T>(object);
}

inline std::shared_ptr<CDeviceContext> LookupDC(HDC dc)
{
    return Lookup<CDeviceContext>(dc, EGdiType::DeviceContext);
}

// The device area drawing may touch (a memory context: its bitmap; others: the visible area), with
// the clip region applied.
CRectRegion EffectiveDeviceClip(const CDeviceContext& dc);
// The area of a coverage mask with at least half coverage, as a region.
CRectRegion RegionFromMask(const SCoverageMask& mask);

// What a device context draws into: the target, where device (0, 0) lies in its pixels, and the
// target pixels drawing may change.
bool ResolveDrawTarget(HDC dc, std::shared_ptr<IPixelTarget>& target, POINT& origin, CRectRegion& clip);

// The 1 x 1 bitmap a fresh memory device context holds.
std::shared_ptr<CGdiBitmap> DefaultBitmap(HGDIOBJ* handle);
// Resolves the pen and brush colours that come from the device context.
COLORREF PenColor(const CDeviceContext& dc);
COLORREF BrushColor(const CDeviceContext& dc, const CGdiBrush& brush);
// How the brush paints in the device context: its colour and hatch, the context's background and
// the brush origin in the pixels of access.
void SetBrushPaint(const CDeviceContext& dc, const CGdiBrush& brush, const CDrawAccess& access, SBrushPaint& paint);
// The same for the brush selected into the device context; false when there is none to paint with.
bool SetSelectedBrushPaint(const CDeviceContext& dc, const CDrawAccess& access, SBrushPaint& paint);
} // namespace Draw
} // namespace PixoriaLib
