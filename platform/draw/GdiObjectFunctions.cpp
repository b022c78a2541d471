// GDI objects, device contexts and their attributes.
#include <algorithm>
#include <cstring>
#include <cwchar>
#include <mutex>

#include "CGdiObjects.h"
#include "GdiInternal.h"
#include "WinBasics.h"
#include "WinMetrics.h"

using namespace PixoriaLib::Draw;

namespace
{
constexpr int StockCount = 20;

struct SStockObjects
{
    HGDIOBJ handles[StockCount] = {};
};

HGDIOBJ MakeStockBrush(UINT style, COLORREF color, bool dcBrush = false)
{
    auto brush = std::make_shared<CGdiBrush>();
    brush->style = style;
    brush->color = color;
    brush->dcBrush = dcBrush;
    brush->permanent = true;
    return RegisterObject(brush);
}

HGDIOBJ MakeStockPen(int style, COLORREF color, bool dcPen = false)
{
    auto pen = std::make_shared<CGdiPen>();
    pen->style = style;
    pen->color = color;
    pen->width = 0;
    pen->dcPen = dcPen;
    pen->permanent = true;
    return RegisterObject(pen);
}

HGDIOBJ MakeStockFont(int height, int weight, const wchar_t* face, BYTE pitch)
{
    auto font = std::make_shared<CGdiFont>();
    font->logFont.lfHeight = height;
    font->logFont.lfWeight = weight;
    font->logFont.lfCharSet = DEFAULT_CHARSET;
    font->logFont.lfPitchAndFamily = pitch;
    std::wcsncpy(font->logFont.lfFaceName, face, LF_FACESIZE - 1);
    font->permanent = true;
    return RegisterObject(font);
}

const SStockObjects& Stock()
{
    static SStockObjects* stock = []() {
        auto* objects = new SStockObjects();
        objects->handles[WHITE_BRUSH] = MakeStockBrush(BS_SOLID, RGB(255, 255, 255));
        objects->handles[LTGRAY_BRUSH] = MakeStockBrush(BS_SOLID, RGB(192, 192, 192));
        objects->handles[GRAY_BRUSH] = MakeStockBrush(BS_SOLID, RGB(128, 128, 128));
        objects->handles[DKGRAY_BRUSH] = MakeStockBrush(BS_SOLID, RGB(64, 64, 64));
        objects->handles[BLACK_BRUSH] = MakeStockBrush(BS_SOLID, RGB(0, 0, 0));
        objects->handles[NULL_BRUSH] = MakeStockBrush(BS_NULL, 0);
        objects->handles[WHITE_PEN] = MakeStockPen(PS_SOLID, RGB(255, 255, 255));
        objects->handles[BLACK_PEN] = MakeStockPen(PS_SOLID, RGB(0, 0, 0));
        objects->handles[NULL_PEN] = MakeStockPen(PS_NULL, 0);
        objects->handles[OEM_FIXED_FONT] = MakeStockFont(-12, FW_NORMAL, L"Courier New", FIXED_PITCH | FF_MODERN);
        objects->handles[ANSI_FIXED_FONT] = MakeStockFont(-12, FW_NORMAL, L"Courier New", FIXED_PITCH | FF_MODERN);
        objects->handles[ANSI_VAR_FONT] = MakeStockFont(-12, FW_NORMAL, L"Arial", VARIABLE_PITCH | FF_SWISS);
        objects->handles[SYSTEM_FONT] = MakeStockFont(-13, FW_BOLD, L"Arial", VARIABLE_PITCH | FF_SWISS);
        objects->handles[DEVICE_DEFAULT_FONT] = MakeStockFont(-13, FW_BOLD, L"Arial", VARIABLE_PITCH | FF_SWISS);
        auto palette = std::make_shared<CGdiPalette>();
        palette->permanent = true;
        objects->handles[DEFAULT_PALETTE] = RegisterObject(palette);
        objects->handles[SYSTEM_FIXED_FONT] = MakeStockFont(-13, FW_NORMAL, L"Courier New", FIXED_PITCH | FF_MODERN);
        objects->handles[DEFAULT_GUI_FONT] = MakeStockFont(-11, FW_NORMAL, L"MS Shell Dlg", VARIABLE_PITCH | FF_SWISS);
        objects->handles[DC_BRUSH] = MakeStockBrush(BS_SOLID, RGB(255, 255, 255), true);
        objects->handles[DC_PEN] = MakeStockPen(PS_SOLID, RGB(0, 0, 0), true);
        return objects;
    }();
    return *stock;
}

std::shared_ptr<CDeviceContext> Context(HDC dc)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context)
    {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return context;
}

void InitialiseState(CDeviceContext& context)
{
    const SStockObjects& stock = Stock();
    context.state = SDeviceContextState();
    context.state.pen = Lookup<CGdiPen>(stock.handles[BLACK_PEN], EGdiType::Pen);
    context.state.penHandle = stock.handles[BLACK_PEN];
    context.state.brush = Lookup<CGdiBrush>(stock.handles[WHITE_BRUSH], EGdiType::Brush);
    context.state.brushHandle = stock.handles[WHITE_BRUSH];
    context.state.font = Lookup<CGdiFont>(stock.handles[SYSTEM_FONT], EGdiType::Font);
    context.state.fontHandle = stock.handles[SYSTEM_FONT];
    context.state.palette = Lookup<CGdiPalette>(stock.handles[DEFAULT_PALETTE], EGdiType::Palette);
    context.state.paletteHandle = stock.handles[DEFAULT_PALETTE];
}

template<typename T>
void CopyOut(const T& value, int size, LPVOID buffer)
{
    std::memcpy(buffer, &value, std::min(static_cast<size_t>(size), sizeof(T)));
}

// Selects an object into one slot of a device context; the handle selected before.
template<typename T>
HGDIOBJ ExchangeSelection(std::shared_ptr<T>& slot, HGDIOBJ& handleSlot, const std::shared_ptr<CGdiObject>& selected,
                          HGDIOBJ handle)
{
    HGDIOBJ previous = handleSlot;
    slot = std::static_pointer_cast<T>(selected);
    handleSlot = handle;
    return previous;
}

// Sets one attribute of a device context and gives its previous value; failure for an unknown
// context (which also sets the last error) or a value the attribute does not take.
template<typename T>
T ExchangeAttribute(HDC dc, T SDeviceContextState::*attribute, T value, T failure, bool accepted = true)
{
    std::shared_ptr<CDeviceContext> context = Context(dc);
    if(!context || !accepted)
    {
        return failure;
    }
    const T previous = context->state.*attribute;
    context->state.*attribute = value;
    return previous;
}

template<typename T>
T ReadAttribute(HDC dc, T SDeviceContextState::*attribute, T failure)
{
    std::shared_ptr<CDeviceContext> context = Context(dc);
    return context ? context->state.*attribute : failure;
}

// Sets one of the origins of a device context, first copying the previous one out when asked.
BOOL ExchangeOrigin(HDC dc, POINT SDeviceContextState::*origin, POINT value, POINT* previous)
{
    std::shared_ptr<CDeviceContext> context = Context(dc);
    if(!context)
    {
        return FALSE;
    }
    if(previous != nullptr)
    {
        *previous = context->state.*origin;
    }
    context->state.*origin = value;
    return TRUE;
}

BOOL ReadOrigin(HDC dc, POINT SDeviceContextState::*origin, POINT* value)
{
    std::shared_ptr<CDeviceContext> context = Context(dc);
    if(!context || value == nullptr)
    {
        return FALSE;
    }
    *value = context->state.*origin;
    return TRUE;
}
} // namespace

HGDIOBJ GetStockObject(int index)
{
    if(index < 0 || index >= StockCount)
    {
        return nullptr;
    }
    return Stock().handles[index];
}

HDC CreateCompatibleDC(HDC dc)
{
    (void)dc;
    auto context = std::make_shared<CDeviceContext>();
    context->memory = true;
    InitialiseState(*context);
    HGDIOBJ bitmapHandle = nullptr;
    context->state.bitmap = DefaultBitmap(&bitmapHandle);
    context->state.bitmapHandle = bitmapHandle;
    return static_cast<HDC>(RegisterObject(context));
}

BOOL DeleteDC(HDC dc)
{
    std::shared_ptr<CDeviceContext> context = Context(dc);
    if(!context)
    {
        return FALSE;
    }
    if(context->memory && context->state.bitmap)
    {
        --context->state.bitmap->selections;
    }
    for(SDeviceContextState& saved : context->saved)
    {
        if(context->memory && saved.bitmap)
        {
            --saved.bitmap->selections;
        }
    }
    UnregisterObject(dc);
    return TRUE;
}

int SaveDC(HDC dc)
{
    std::shared_ptr<CDeviceContext> context = Context(dc);
    if(!context)
    {
        return 0;
    }
    context->saved.push_back(context->state);
    if(context->memory && context->state.bitmap)
    {
        ++context->state.bitmap->selections;
    }
    return static_cast<int>(context->saved.size());
}

BOOL RestoreDC(HDC dc, int savedDc)
{
    std::shared_ptr<CDeviceContext> context = Context(dc);
    if(!context)
    {
        return FALSE;
    }
    const int count = static_cast<int>(context->saved.size());
    const int level = savedDc < 0 ? count + savedDc + 1 : savedDc;
    if(level < 1 || level > count)
    {
        return FALSE;
    }
    if(context->memory && context->state.bitmap)
    {
        --context->state.bitmap->selections;
    }
    while(static_cast<int>(context->saved.size()) > level)
    {
        if(context->memory && context->saved.back().bitmap)
        {
            --context->saved.back().bitmap->selections;
        }
        context->saved.pop_back();
    }
    context->state = context->saved.back();
    context->saved.pop_back();
    return TRUE;
}

int GetDeviceCaps(HDC dc, int index)
{
    (void)dc;
    const int dpi = static_cast<int>(GetDpiForSystem());
    switch(index)
    {
    case LOGPIXELSX:
    case LOGPIXELSY:
        return dpi;
    case HORZRES:
    case DESKTOPHORZRES:
        return GetSystemMetrics(SM_CXSCREEN);
    case VERTRES:
    case DESKTOPVERTRES:
        return GetSystemMetrics(SM_CYSCREEN);
    case HORZSIZE:
        return MulDiv(GetSystemMetrics(SM_CXSCREEN), 254, dpi * 10);
    case VERTSIZE:
        return MulDiv(GetSystemMetrics(SM_CYSCREEN), 254, dpi * 10);
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return -1;
    case RASTERCAPS:
        return 0x0001 | 0x0008 | 0x0800 | 0x0200; // bitblt, bitmap64, stretchblt, dibtodev
    case SHADEBLENDCAPS:
        return 0x01 | 0x02; // constant and per-pixel alpha
    default:
        return 0;
    }
}

BOOL GdiFlush()
{
    return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    std::shared_ptr<CDeviceContext> context = Context(dc);
    std::shared_ptr<CGdiObject> selected = LookupObject(object);
    if(!context || !selected)
    {
        return nullptr;
    }
    SDeviceContextState& state = context->state;
    HGDIOBJ previous = nullptr;
    switch(selected->GetType())
    {
    case EGdiType::Pen:
        return ExchangeSelection(state.pen, state.penHandle, selected, object);
    case EGdiType::Brush:
        return ExchangeSelection(state.brush, state.brushHandle, selected, object);
    case EGdiType::Font:
        return ExchangeSelection(state.font, state.fontHandle, selected, object);
    case EGdiType::Palette:
        return ExchangeSelection(state.palette, state.paletteHandle, selected, object);
    case EGdiType::Bitmap:
    {
        auto bitmap = std::static_pointer_cast<CGdiBitmap>(selected);
        if(!context->memory)
        {
            return nullptr;
        }
        if(bitmap == state.bitmap)
        {
            return state.bitmapHandle;
        }
        if(bitmap->selections > 0 && !bitmap->permanent)
        {
            return nullptr;
        }
        previous = state.bitmapHandle;
        if(state.bitmap)
        {
            --state.bitmap->selections;
        }
        ++bitmap->selections;
        state.bitmap = bitmap;
        state.bitmapHandle = object;
        state.clip.reset();
        return previous;
    }
    case EGdiType::Region:
        return reinterpret_cast<HGDIOBJ>(static_cast<INT_PTR>(SelectClipRgn(dc, static_cast<HRGN>(object))));
    default:
        return nullptr;
    }
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type)
{
    std::shared_ptr<CDeviceContext> context = Context(dc);
    if(!context)
    {
        return nullptr;
    }
    switch(type)
    {
    case OBJ_PEN:
    case OBJ_EXTPEN:
        return context->state.penHandle;
    case OBJ_BRUSH:
        return context->state.brushHandle;
    case OBJ_FONT:
        return context->state.fontHandle;
    case OBJ_BITMAP:
        return context->state.bitmapHandle;
    case OBJ_PAL:
        return context->state.paletteHandle;
    default:
        return nullptr;
    }
}

BOOL DeleteObject(HGDIOBJ object)
{
    std::shared_ptr<CGdiObject> found = LookupObject(object);
    if(!found || found->GetType() == EGdiType::DeviceContext)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // An object still selected somewhere stays alive there until it is replaced.
    return UnregisterObject(object) ? TRUE : FALSE;
}

int GetObjectW(HGDIOBJ object, int size, LPVOID buffer)
{
    std::shared_ptr<CGdiObject> found = LookupObject(object);
    if(!found)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    switch(found->GetType())
    {
    case EGdiType::Pen:
    {
        auto pen = std::static_pointer_cast<CGdiPen>(found);
        if(pen->extended)
        {
            const int needed = static_cast<int>(
                sizeof(EXTLOGPEN) + (pen->userStyle.empty() ? 0 : (pen->userStyle.size() - 1) * sizeof(DWORD)));
            if(buffer == nullptr)
            {
                return needed;
            }
            EXTLOGPEN logPen{};
            logPen.elpPenStyle =
                static_cast<DWORD>(pen->style | pen->endCap | pen->join | (pen->geometric ? PS_GEOMETRIC : 0));
            logPen.elpWidth = static_cast<DWORD>(pen->width);
            logPen.elpBrushStyle = BS_SOLID;
            logPen.elpColor = pen->color;
            logPen.elpNumEntries = static_cast<DWORD>(pen->userStyle.size());
            CopyOut(logPen, size, buffer);
            return std::min(size, needed);
        }
        if(buffer == nullptr)
        {
            return sizeof(LOGPEN);
        }
        LOGPEN logPen{static_cast<UINT>(pen->style), POINT{pen->width, 0}, pen->color};
        CopyOut(logPen, size, buffer);
        return std::min(size, static_cast<int>(sizeof(LOGPEN)));
    }
    case EGdiType::Brush:
    {
        auto brush = std::static_pointer_cast<CGdiBrush>(found);
        if(buffer == nullptr)
        {
            return sizeof(LOGBRUSH);
        }
        LOGBRUSH logBrush{brush->style, brush->color, static_cast<ULONG_PTR>(brush->hatch)};
        CopyOut(logBrush, size, buffer);
        return std::min(size, static_cast<int>(sizeof(LOGBRUSH)));
    }
    case EGdiType::Font:
    {
        auto font = std::static_pointer_cast<CGdiFont>(found);
        if(buffer == nullptr)
        {
            return sizeof(LOGFONTW);
        }
        CopyOut(font->logFont, size, buffer);
        return std::min(size, static_cast<int>(sizeof(LOGFONTW)));
    }
    case EGdiType::Bitmap:
    {
        auto bitmap = std::static_pointer_cast<CGdiBitmap>(found);
        BITMAP info{};
        info.bmWidth = bitmap->width;
        info.bmHeight = bitmap->height;
        info.bmWidthBytes = bitmap->rowBytes;
        info.bmPlanes = 1;
        info.bmBitsPixel = static_cast<WORD>(bitmap->bitCount);
        info.bmBits = bitmap->dib ? bitmap->bits : nullptr;
        if(buffer == nullptr)
        {
            return bitmap->dib ? sizeof(DIBSECTION) : sizeof(BITMAP);
        }
        if(bitmap->dib && size >= static_cast<int>(sizeof(DIBSECTION)))
        {
            DIBSECTION section{};
            section.dsBm = info;
            section.dsBmih.biSize = sizeof(BITMAPINFOHEADER);
            section.dsBmih.biWidth = bitmap->width;
            section.dsBmih.biHeight = bitmap->bottomUp ? bitmap->height : -bitmap->height;
            section.dsBmih.biPlanes = 1;
            section.dsBmih.biBitCount = static_cast<WORD>(bitmap->bitCount);
            section.dsBmih.biCompression = BI_RGB;
            section.dsBmih.biSizeImage = static_cast<DWORD>(bitmap->rowBytes * bitmap->height);
            CopyOut(section, size, buffer);
            return sizeof(DIBSECTION);
        }
        CopyOut(info, size, buffer);
        return std::min(size, static_cast<int>(sizeof(BITMAP)));
    }
    default:
        return 0;
    }
}

DWORD GetObjectType(HGDIOBJ object)
{
    std::shared_ptr<CGdiObject> found = LookupObject(object);
    if(!found)
    {
        return 0;
    }
    switch(found->GetType())
    {
    case EGdiType::Pen:
        return std::static_pointer_cast<CGdiPen>(found)->extended ? OBJ_EXTPEN : OBJ_PEN;
    case EGdiType::Brush:
        return OBJ_BRUSH;
    case EGdiType::Font:
        return OBJ_FONT;
    case EGdiType::Bitmap:
        return OBJ_BITMAP;
    case EGdiType::Region:
        return OBJ_REGION;
    case EGdiType::Palette:
        return OBJ_PAL;
    case EGdiType::DeviceContext:
        return std::static_pointer_cast<CDeviceContext>(found)->memory ? OBJ_MEMDC : OBJ_DC;
    }
    return 0;
}

HANDLE GetCurrentProcess()
{
    return reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-1));
}

DWORD GetGuiResources(HANDLE process, DWORD flags)
{
    (void)process;
    if(flags == GR_GDIOBJECTS)
    {
        return static_cast<DWORD>(CountObjects());
    }
    return 0;
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    auto pen = std::make_shared<CGdiPen>();
    const int baseStyle = style & PS_STYLE_MASK;
    if(baseStyle > PS_INSIDEFRAME)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    pen->style = baseStyle;
    pen->width = std::max(width, 0);
    pen->color = color & 0xFFFFFF;
    // Wide pens made this way draw solid; only one-pixel pens are styled.
    if(pen->width > 1 && baseStyle >= PS_DASH && baseStyle <= PS_DASHDOTDOT)
    {
        pen->style = PS_SOLID;
    }
    pen->geometric = pen->width > 1;
    return static_cast<HPEN>(RegisterObject(pen));
}

HPEN CreatePenIndirect(const LOGPEN* pen)
{
    if(pen == nullptr)
    {
        return nullptr;
    }
    return CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles)
{
    if(brush == nullptr || (brush->lbStyle != BS_SOLID && brush->lbStyle != BS_NULL))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const bool geometric = (style & PS_TYPE_MASK) == static_cast<DWORD>(PS_GEOMETRIC);
    const int baseStyle = static_cast<int>(style & PS_STYLE_MASK);
    if((!geometric && width != 1) ||
       (baseStyle == PS_USERSTYLE && (styleCount == 0 || styles == nullptr || styleCount > 16)) ||
       (baseStyle == PS_ALTERNATE && geometric))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto pen = std::make_shared<CGdiPen>();
    pen->extended = true;
    pen->geometric = geometric;
    pen->style = brush->lbStyle == BS_NULL ? PS_NULL : baseStyle;
    pen->width = static_cast<int>(width);
    pen->color = brush->lbColor & 0xFFFFFF;
    pen->endCap = static_cast<int>(style & PS_ENDCAP_MASK);
    pen->join = static_cast<int>(style & PS_JOIN_MASK);
    if(baseStyle == PS_USERSTYLE)
    {
        pen->userStyle.assign(styles, styles + styleCount);
    }
    return static_cast<HPEN>(RegisterObject(pen));
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    auto brush = std::make_shared<CGdiBrush>();
    brush->color = color & 0xFFFFFF;
    return static_cast<HBRUSH>(RegisterObject(brush));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color)
{
    if(hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto brush = std::make_shared<CGdiBrush>();
    brush->style = BS_HATCHED;
    brush->hatch = hatch;
    brush->color = color & 0xFFFFFF;
    return static_cast<HBRUSH>(RegisterObject(brush));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush)
{
    if(brush == nullptr)
    {
        return nullptr;
    }
    switch(brush->lbStyle)
    {
    case BS_SOLID:
        return CreateSolidBrush(brush->lbColor);
    case BS_HATCHED:
        return CreateHatchBrush(static_cast<int>(brush->lbHatch), brush->lbColor);
    case BS_NULL:
    {
        auto hollow = std::make_shared<CGdiBrush>();
        hollow->style = BS_NULL;
        return static_cast<HBRUSH>(RegisterObject(hollow));
    }
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

HFONT CreateFontIndirectW(const LOGFONTW* font)
{
    if(font == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto object = std::make_shared<CGdiFont>();
    object->logFont = *font;
    object->logFont.lfFaceName[LF_FACESIZE - 1] = 0;
    return static_cast<HFONT>(RegisterObject(object));
}

HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, LPCWSTR faceName)
{
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWidth = width;
    font.lfEscapement = escapement;
    font.lfOrientation = orientation;
    font.lfWeight = weight;
    font.lfItalic = static_cast<BYTE>(italic != 0);
    font.lfUnderline = static_cast<BYTE>(underline != 0);
    font.lfStrikeOut = static_cast<BYTE>(strikeOut != 0);
    font.lfCharSet = static_cast<BYTE>(charSet);
    font.lfOutPrecision = static_cast<BYTE>(outPrecision);
    font.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    font.lfQuality = static_cast<BYTE>(quality);
    font.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    if(faceName != nullptr)
    {
        std::wcsncpy(font.lfFaceName, faceName, LF_FACESIZE - 1);
    }
    return CreateFontIndirectW(&font);
}

COLORREF SetTextColor(HDC dc, COLORREF color)
{
    return ExchangeAttribute<COLORREF>(dc, &SDeviceContextState::textColor, color & 0xFFFFFF, CLR_INVALID);
}

COLORREF GetTextColor(HDC dc)
{
    return ReadAttribute<COLORREF>(dc, &SDeviceContextState::textColor, CLR_INVALID);
}

COLORREF SetBkColor(HDC dc, COLORREF color)
{
    return ExchangeAttribute<COLORREF>(dc, &SDeviceContextState::bkColor, color & 0xFFFFFF, CLR_INVALID);
}

COLORREF GetBkColor(HDC dc)
{
    return ReadAttribute<COLORREF>(dc, &SDeviceContextState::bkColor, CLR_INVALID);
}

int SetBkMode(HDC dc, int mode)
{
    return ExchangeAttribute<int>(dc, &SDeviceContextState::bkMode, mode, 0, mode == TRANSPARENT || mode == OPAQUE);
}

int GetBkMode(HDC dc)
{
    return ReadAttribute<int>(dc, &SDeviceContextState::bkMode, 0);
}

UINT SetTextAlign(HDC dc, UINT align)
{
    return ExchangeAttribute<UINT>(dc, &SDeviceContextState::textAlign, align, GDI_ERROR);
}

UINT GetTextAlign(HDC dc)
{
    return ReadAttribute<UINT>(dc, &SDeviceContextState::textAlign, GDI_ERROR);
}

int SetROP2(HDC dc, int rop2)
{
    return ExchangeAttribute<int>(dc, &SDeviceContextState::rop2, rop2, 0, rop2 >= R2_BLACK && rop2 <= R2_WHITE);
}

int GetROP2(HDC dc)
{
    return ReadAttribute<int>(dc, &SDeviceContextState::rop2, 0);
}

int SetPolyFillMode(HDC dc, int mode)
{
    return ExchangeAttribute<int>(dc, &SDeviceContextState::polyFillMode, mode, 0,
                                  mode == ALTERNATE || mode == WINDING);
}

int GetPolyFillMode(HDC dc)
{
    return ReadAttribute<int>(dc, &SDeviceContextState::polyFillMode, 0);
}

int SetStretchBltMode(HDC dc, int mode)
{
    return ExchangeAttribute<int>(dc, &SDeviceContextState::stretchMode, mode, 0,
                                  mode >= BLACKONWHITE && mode <= HALFTONE);
}

int GetStretchBltMode(HDC dc)
{
    return ReadAttribute<int>(dc, &SDeviceContextState::stretchMode, 0);
}

COLORREF SetDCBrushColor(HDC dc, COLORREF color)
{
    return ExchangeAttribute<COLORREF>(dc, &SDeviceContextState::dcBrushColor, color & 0xFFFFFF, CLR_INVALID);
}

COLORREF SetDCPenColor(HDC dc, COLORREF color)
{
    return ExchangeAttribute<COLORREF>(dc, &SDeviceContextState::dcPenColor, color & 0xFFFFFF, CLR_INVALID);
}

int SetMapMode(HDC dc, int mode)
{
    // Only the pixel mapping is supported.
    std::shared_ptr<CDeviceContext> context = Context(dc);
    return context && mode == MM_TEXT ? MM_TEXT : 0;
}

int GetMapMode(HDC dc)
{
    return Context(dc) ? MM_TEXT : 0;
}

int SetArcDirection(HDC dc, int direction)
{
    return ExchangeAttribute<int>(dc, &SDeviceContextState::arcDirection, direction, 0,
                                  direction == AD_CLOCKWISE || direction == AD_COUNTERCLOCKWISE);
}

int GetArcDirection(HDC dc)
{
    return ReadAttribute<int>(dc, &SDeviceContextState::arcDirection, 0);
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous)
{
    return ExchangeOrigin(dc, &SDeviceContextState::viewportOrigin, POINT{x, y}, previous);
}

BOOL GetViewportOrgEx(HDC dc, POINT* origin)
{
    return ReadOrigin(dc, &SDeviceContextState::viewportOrigin, origin);
}

BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* previous)
{
    std::shared_ptr<CDeviceContext> context = Context(dc);
    if(!context)
    {
        return FALSE;
    }
    if(previous != nullptr)
    {
        *previous = context->state.viewportOrigin;
    }
    context->state.viewportOrigin.x += dx;
    context->state.viewportOrigin.y += dy;
    return TRUE;
}

BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous)
{
    return ExchangeOrigin(dc, &SDeviceContextState::windowOrigin, POINT{x, y}, previous);
}

BOOL GetWindowOrgEx(HDC dc, POINT* origin)
{
    return ReadOrigin(dc, &SDeviceContextState::windowOrigin, origin);
}

BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* previous)
{
    return ExchangeOrigin(dc, &SDeviceContextState::brushOrigin, POINT{x, y}, previous);
}

BOOL LPtoDP(HDC dc, POINT* points, int count)
{
    std::shared_ptr<CDeviceContext> context = Context(dc);
    if(!context || points == nullptr)
    {
        return FALSE;
    }
    for(int i = 0; i < count; ++i)
    {
        points[i] = context->ToDevice(points[i].x, points[i].y);
    }
    return TRUE;
}

BOOL DPtoLP(HDC dc, POINT* points, int count)
{
    std::shared_ptr<CDeviceContext> context = Context(dc);
    if(!context || points == nullptr)
    {
        return FALSE;
    }
    for(int i = 0; i < count; ++i)
    {
        points[i].x -= context->OffsetX();
        points[i].y -= context->OffsetY();
    }
    return TRUE;
}
