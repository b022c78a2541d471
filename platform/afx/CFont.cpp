#include "CFont.h"

#include <cstdlib>
#include <cwchar>

#include "CDC.h"
#include "WinPaint.h"

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

CFont* CFont::FromHandle(HFONT font)
{
    return static_cast<CFont*>(CGdiObject::FromHandle(font));
}

BOOL CFont::CreateFontIndirect(const LOGFONTW* font)
{
    return Attach(::CreateFontIndirectW(font));
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, LPCWSTR faceName)
{
    return Attach(::CreateFontW(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                                outPrecision, clipPrecision, quality, pitchAndFamily, faceName));
}

BOOL CFont::CreatePointFont(int pointSize, LPCWSTR faceName, CDC* dc)
{
    LOGFONTW font{};
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfHeight = pointSize;
    if(faceName != nullptr)
    {
        std::wcsncpy(font.lfFaceName, faceName, LF_FACESIZE - 1);
    }
    return CreatePointFontIndirect(&font, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONTW* font, CDC* dc)
{
    if(font == nullptr)
    {
        return FALSE;
    }
    HDC device = dc != nullptr ? dc->m_hAttribDC : ::GetDC(nullptr);
    // Tenths of a point to device pixels (72 points an inch), then to logical units.
    LOGFONTW scaled = *font;
    POINT height{0, ::MulDiv(::GetDeviceCaps(device, LOGPIXELSY), font->lfHeight, 720)};
    POINT origin{0, 0};
    ::DPtoLP(device, &height, 1);
    ::DPtoLP(device, &origin, 1);
    scaled.lfHeight = -std::abs(height.y - origin.y);
    if(dc == nullptr)
    {
        ::ReleaseDC(nullptr, device);
    }
    return CreateFontIndirect(&scaled);
}

int CFont::GetLogFont(LOGFONTW* font) const
{
    return GetObject(static_cast<int>(sizeof(LOGFONTW)), font);
}
