// Bitmaps, device-independent bits and blits.
#include <algorithm>
#include <cstring>
#include <vector>

#include "CGdiObjects.h"
#include "GdiRaster.h"
#include "WinBasics.h"

using namespace PixoriaLib::Draw;

namespace
{
// Pixels of a source device context for reading.
class CSourceAccess
{
public:
    CSourceAccess(CDeviceContext& dc, const std::shared_ptr<IPixelTarget>& lockedTarget,
                  const SPixelBuffer& lockedBuffer)
    {
        m_target = dc.PixelTarget();
        if(!m_target)
        {
            return;
        }
        if(m_target == lockedTarget)
        {
            // The same pixels as the destination: read from a copy.
            m_copy.resize(static_cast<size_t>(lockedBuffer.width) * lockedBuffer.height * 4);
            m_buffer.top = m_copy.data();
            m_buffer.stride = static_cast<std::ptrdiff_t>(lockedBuffer.width) * 4;
            m_buffer.width = lockedBuffer.width;
            m_buffer.height = lockedBuffer.height;
            m_buffer.format = EPixelFormat::Bgrx32;
            for(int y = 0; y < lockedBuffer.height; ++y)
            {
                for(int x = 0; x < lockedBuffer.width; ++x)
                {
                    const std::uint8_t* from = lockedBuffer.At(x, y);
                    std::uint8_t* to = m_buffer.At(x, y);
                    to[0] = from[0];
                    to[1] = from[1];
                    to[2] = from[2];
                    to[3] = lockedBuffer.format == EPixelFormat::Bgr24 ? 0 : from[3];
                }
            }
            m_target.reset();
            m_valid = true;
        }
        else if(m_target->LockPixels(m_buffer))
        {
            m_valid = true;
        }
        else
        {
            m_target.reset();
        }
        m_dx = dc.PixelShiftX();
        m_dy = dc.PixelShiftY();
    }
    ~CSourceAccess()
    {
        if(m_target)
        {
            m_target->UnlockPixels(CRectRegion());
        }
    }
    bool IsValid() const { return m_valid; }
    const SPixelBuffer& Buffer() const { return m_buffer; }
    int X(int x) const { return x + m_dx; }
    int Y(int y) const { return y + m_dy; }

private:
    std::shared_ptr<IPixelTarget> m_target;
    SPixelBuffer m_buffer;
    std::vector<std::uint8_t> m_copy;
    int m_dx = 0;
    int m_dy = 0;
    bool m_valid = false;
};

bool UsesSource(DWORD rop)
{
    const BYTE code = static_cast<BYTE>((rop >> 16) & 0xFF);
    return ((code >> 2) & 0x33) != (code & 0x33);
}

bool UsesPattern(DWORD rop)
{
    const BYTE code = static_cast<BYTE>((rop >> 16) & 0xFF);
    return ((code >> 4) & 0x0F) != (code & 0x0F);
}

// Reads a source pixel as B, G, R, A.
inline void ReadSource(const SPixelBuffer& source, int x, int y, BYTE* out)
{
    const std::uint8_t* pixel = source.At(x, y);
    out[0] = pixel[0];
    out[1] = pixel[1];
    out[2] = pixel[2];
    out[3] = source.format == EPixelFormat::Bgr24 ? 0xFF : pixel[3];
}

inline void WriteChannels(const SPixelBuffer& target, int x, int y, BYTE blue, BYTE green, BYTE red)
{
    std::uint8_t* pixel = target.At(x, y);
    pixel[0] = blue;
    pixel[1] = green;
    pixel[2] = red;
    if(target.format != EPixelFormat::Bgr24)
    {
        pixel[3] = 0;
    }
}

// The general blit: every destination pixel of the rectangle inside the clip takes the source
// pixel that maps onto it (nearest), combined by the raster operation.
void BlitPixels(const SPixelBuffer& target, const CRectRegion& clip, RECT destination, const SPixelBuffer* source,
                int sourceX, int sourceY, int sourceWidth, int sourceHeight, DWORD rop, const SBrushPaint* pattern,
                bool mirrorX, bool mirrorY)
{
    const int width = destination.right - destination.left;
    const int height = destination.bottom - destination.top;
    if(width <= 0 || height <= 0)
    {
        return;
    }
    const CRectRegion area = clip.Intersect(CRectRegion(destination));
    const BYTE code = static_cast<BYTE>((rop >> 16) & 0xFF);
    const bool plainCopy = code == 0xCC;
    for(const RECT& rect : area.GetRects())
    {
        for(int y = rect.top; y < rect.bottom; ++y)
        {
            int row = y - destination.top;
            if(mirrorY)
            {
                row = height - 1 - row;
            }
            const int sy = sourceY + static_cast<int>(static_cast<long long>(row) * sourceHeight / height);
            if(source != nullptr && (sy < 0 || sy >= source->height))
            {
                continue;
            }
            for(int x = rect.left; x < rect.right; ++x)
            {
                int column = x - destination.left;
                if(mirrorX)
                {
                    column = width - 1 - column;
                }
                BYTE sourcePixel[4] = {0, 0, 0, 0};
                if(source != nullptr)
                {
                    const int sx = sourceX + static_cast<int>(static_cast<long long>(column) * sourceWidth / width);
                    if(sx < 0 || sx >= source->width)
                    {
                        continue;
                    }
                    ReadSource(*source, sx, sy, sourcePixel);
                }
                if(plainCopy)
                {
                    WriteChannels(target, x, y, sourcePixel[0], sourcePixel[1], sourcePixel[2]);
                    continue;
                }
                BYTE patternPixel[3] = {0, 0, 0};
                if(pattern != nullptr)
                {
                    COLORREF color = pattern->color;
                    if(pattern->hatched)
                    {
                        const int px = x - pattern->origin.x;
                        const int py = y - pattern->origin.y;
                        const bool horizontal = (py & 7) == 0;
                        const bool vertical = (px & 7) == 0;
                        const bool forward = ((px - py) & 7) == 0;
                        const bool backward = ((px + py) & 7) == 0;
                        bool hit = false;
                        switch(pattern->hatch)
                        {
                        case HS_HORIZONTAL:
                            hit = horizontal;
                            break;
                        case HS_VERTICAL:
                            hit = vertical;
                            break;
                        case HS_FDIAGONAL:
                            hit = forward;
                            break;
                        case HS_BDIAGONAL:
                            hit = backward;
                            break;
                        case HS_CROSS:
                            hit = horizontal || vertical;
                            break;
                        default:
                            hit = forward || backward;
                            break;
                        }
                        color = hit ? pattern->color : pattern->background;
                    }
                    patternPixel[0] = GetBValue(color);
                    patternPixel[1] = GetGValue(color);
                    patternPixel[2] = GetRValue(color);
                }
                std::uint8_t* pixel = target.At(x, y);
                WriteChannels(target, x, y, Rop3Channel(patternPixel[0], sourcePixel[0], pixel[0], code),
                              Rop3Channel(patternPixel[1], sourcePixel[1], pixel[1], code),
                              Rop3Channel(patternPixel[2], sourcePixel[2], pixel[2], code));
            }
        }
    }
}

BOOL StretchBetween(HDC dc, int x, int y, int width, int height, HDC sourceDc, int xSource, int ySource,
                    int sourceWidth, int sourceHeight, DWORD rop)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context)
    {
        return FALSE;
    }
    const bool needsSource = UsesSource(rop);
    std::shared_ptr<CDeviceContext> sourceContext = needsSource ? LookupDC(sourceDc) : nullptr;
    if(needsSource && !sourceContext)
    {
        return FALSE;
    }
    CDrawAccess access(*context);
    if(!access.IsValid())
    {
        return TRUE;
    }
    const bool mirrorX = (width < 0) != (sourceWidth < 0);
    const bool mirrorY = (height < 0) != (sourceHeight < 0);
    RECT destination{x, y, x + width, y + height};
    if(width < 0)
    {
        destination = RECT{x + width + 1, destination.top, x + 1, destination.bottom};
    }
    if(height < 0)
    {
        destination = RECT{destination.left, y + height + 1, destination.right, y + 1};
    }
    OffsetRect(&destination, access.ShiftX(), access.ShiftY());
    if(sourceWidth < 0)
    {
        xSource += sourceWidth + 1;
        sourceWidth = -sourceWidth;
    }
    if(sourceHeight < 0)
    {
        ySource += sourceHeight + 1;
        sourceHeight = -sourceHeight;
    }
    SBrushPaint pattern;
    const bool hasPattern = UsesPattern(rop) && SetSelectedBrushPaint(*context, access, pattern);
    if(needsSource)
    {
        CSourceAccess source(*sourceContext, context->PixelTarget(), access.Buffer());
        if(!source.IsValid())
        {
            return FALSE;
        }
        BlitPixels(access.Buffer(), access.Clip(), destination, &source.Buffer(), source.X(xSource), source.Y(ySource),
                   sourceWidth, sourceHeight, rop, hasPattern ? &pattern : nullptr, mirrorX, mirrorY);
    }
    else
    {
        BlitPixels(access.Buffer(), access.Clip(), destination, nullptr, 0, 0, 1, 1, rop,
                   hasPattern ? &pattern : nullptr, false, false);
    }
    access.MarkChanged(destination);
    return TRUE;
}

// A view of device-independent bits, converted to 32 bits when they use a colour table.
struct SDibView
{
    SPixelBuffer buffer;
    std::vector<std::uint8_t> converted;
};

bool MakeDibView(const void* bits, const BITMAPINFO* info, SDibView& view)
{
    if(bits == nullptr || info == nullptr || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER) ||
       info->bmiHeader.biWidth <= 0 || info->bmiHeader.biHeight == 0 ||
       (info->bmiHeader.biCompression != BI_RGB && info->bmiHeader.biCompression != BI_BITFIELDS))
    {
        return false;
    }
    const BITMAPINFOHEADER& header = info->bmiHeader;
    const int width = header.biWidth;
    const int height = header.biHeight > 0 ? header.biHeight : -header.biHeight;
    const bool bottomUp = header.biHeight > 0;
    const int rowBytes = ((width * header.biBitCount + 31) / 32) * 4;
    auto* base = static_cast<std::uint8_t*>(const_cast<void*>(bits));
    if(header.biBitCount == 24 || header.biBitCount == 32)
    {
        view.buffer.width = width;
        view.buffer.height = height;
        view.buffer.format = header.biBitCount == 24 ? EPixelFormat::Bgr24 : EPixelFormat::Bgrx32;
        view.buffer.top = bottomUp ? base + static_cast<std::ptrdiff_t>(rowBytes) * (height - 1) : base;
        view.buffer.stride = bottomUp ? -rowBytes : rowBytes;
        return true;
    }
    if(header.biBitCount == 8 || header.biBitCount == 4 || header.biBitCount == 1)
    {
        const int colors = header.biClrUsed != 0 ? static_cast<int>(header.biClrUsed) : (1 << header.biBitCount);
        view.converted.resize(static_cast<size_t>(width) * height * 4);
        view.buffer.top = view.converted.data();
        view.buffer.stride = static_cast<std::ptrdiff_t>(width) * 4;
        view.buffer.width = width;
        view.buffer.height = height;
        view.buffer.format = EPixelFormat::Bgrx32;
        for(int y = 0; y < height; ++y)
        {
            const std::uint8_t* row = base + static_cast<std::ptrdiff_t>(rowBytes) * (bottomUp ? height - 1 - y : y);
            for(int x = 0; x < width; ++x)
            {
                int index = 0;
                if(header.biBitCount == 8)
                {
                    index = row[x];
                }
                else if(header.biBitCount == 4)
                {
                    index = (row[x / 2] >> ((x % 2) == 0 ? 4 : 0)) & 0x0F;
                }
                else
                {
                    index = (row[x / 8] >> (7 - x % 8)) & 1;
                }
                const RGBQUAD color = index < colors ? info->bmiColors[index] : RGBQUAD{0, 0, 0, 0};
                std::uint8_t* pixel = view.buffer.At(x, y);
                pixel[0] = color.rgbBlue;
                pixel[1] = color.rgbGreen;
                pixel[2] = color.rgbRed;
                pixel[3] = 0;
            }
        }
        return true;
    }
    return false;
}
} // namespace

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height)
{
    (void)dc;
    if(width < 0 || height < 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto bitmap = std::make_shared<CGdiBitmap>(std::max(width, 1), std::max(height, 1), 32, false, false);
    if(bitmap->bits == nullptr)
    {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return static_cast<HBITMAP>(RegisterObject(bitmap));
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits)
{
    if(width <= 0 || height <= 0 || planes != 1 || (bitCount != 1 && bitCount != 24 && bitCount != 32))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto bitmap = std::make_shared<CGdiBitmap>(width, height, 32, false, false);
    if(bitmap->bits == nullptr)
    {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if(bits != nullptr)
    {
        // Rows of bitmaps made this way are aligned to 16 bits.
        const int sourceRow = ((width * static_cast<int>(bitCount) + 15) / 16) * 2;
        const auto* source = static_cast<const std::uint8_t*>(bits);
        const SPixelBuffer target = bitmap->Buffer();
        for(int y = 0; y < height; ++y)
        {
            const std::uint8_t* row = source + static_cast<std::ptrdiff_t>(sourceRow) * y;
            for(int x = 0; x < width; ++x)
            {
                std::uint8_t* pixel = target.At(x, y);
                if(bitCount == 1)
                {
                    const BYTE value = ((row[x / 8] >> (7 - x % 8)) & 1) ? 0xFF : 0x00;
                    pixel[0] = pixel[1] = pixel[2] = value;
                    pixel[3] = 0;
                }
                else
                {
                    const std::uint8_t* from = row + x * (bitCount / 8);
                    pixel[0] = from[0];
                    pixel[1] = from[1];
                    pixel[2] = from[2];
                    pixel[3] = bitCount == 32 ? from[3] : 0;
                }
            }
        }
    }
    return static_cast<HBITMAP>(RegisterObject(bitmap));
}

HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD offset)
{
    (void)dc;
    (void)offset;
    if(bits != nullptr)
    {
        *bits = nullptr;
    }
    if(info == nullptr || usage != DIB_RGB_COLORS || section != nullptr ||
       info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER) || info->bmiHeader.biPlanes != 1 ||
       (info->bmiHeader.biBitCount != 24 && info->bmiHeader.biBitCount != 32) ||
       (info->bmiHeader.biCompression != BI_RGB && info->bmiHeader.biCompression != BI_BITFIELDS) ||
       info->bmiHeader.biWidth <= 0 || info->bmiHeader.biHeight == 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const int height = info->bmiHeader.biHeight > 0 ? info->bmiHeader.biHeight : -info->bmiHeader.biHeight;
    auto bitmap = std::make_shared<CGdiBitmap>(info->bmiHeader.biWidth, height, info->bmiHeader.biBitCount,
                                               info->bmiHeader.biHeight > 0, true);
    if(bitmap->bits == nullptr)
    {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if(bits != nullptr)
    {
        *bits = bitmap->bits;
    }
    return static_cast<HBITMAP>(RegisterObject(bitmap));
}

int GetDIBits(HDC dc, HBITMAP bitmapHandle, UINT startLine, UINT lines, LPVOID bits, BITMAPINFO* info, UINT usage)
{
    (void)dc;
    (void)usage;
    std::shared_ptr<CGdiBitmap> bitmap = Lookup<CGdiBitmap>(bitmapHandle, EGdiType::Bitmap);
    if(!bitmap || info == nullptr)
    {
        return 0;
    }
    BITMAPINFOHEADER& header = info->bmiHeader;
    if(bits == nullptr)
    {
        if(header.biBitCount == 0)
        {
            header.biWidth = bitmap->width;
            header.biHeight = bitmap->height;
            header.biPlanes = 1;
            header.biBitCount = static_cast<WORD>(bitmap->bitCount);
            header.biCompression = BI_RGB;
        }
        header.biSizeImage = static_cast<DWORD>(((header.biWidth * header.biBitCount + 31) / 32) * 4 *
                                                (header.biHeight > 0 ? header.biHeight : -header.biHeight));
        return bitmap->height;
    }
    if((header.biBitCount != 24 && header.biBitCount != 32) || header.biWidth != bitmap->width)
    {
        return 0;
    }
    const SPixelBuffer source = bitmap->Buffer();
    const int height = header.biHeight > 0 ? header.biHeight : -header.biHeight;
    const bool bottomUp = header.biHeight > 0;
    const int rowBytes = ((bitmap->width * header.biBitCount + 31) / 32) * 4;
    const int bytesPerPixel = header.biBitCount / 8;
    int copied = 0;
    for(UINT line = 0; line < lines; ++line)
    {
        // Scan line numbers count from the bottom for bottom-up results.
        const int scan = static_cast<int>(startLine + line);
        if(scan >= height || scan >= bitmap->height)
        {
            break;
        }
        const int pictureRow = bottomUp ? bitmap->height - 1 - scan : scan;
        auto* row = static_cast<std::uint8_t*>(bits) + static_cast<std::ptrdiff_t>(rowBytes) * line;
        for(int x = 0; x < bitmap->width; ++x)
        {
            const std::uint8_t* from = source.At(x, pictureRow);
            std::uint8_t* to = row + x * bytesPerPixel;
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            if(bytesPerPixel == 4)
            {
                to[3] = source.format == EPixelFormat::Bgr24 ? 0 : from[3];
            }
        }
        ++copied;
    }
    return copied;
}

int SetDIBits(HDC dc, HBITMAP bitmapHandle, UINT startLine, UINT lines, const void* bits, const BITMAPINFO* info,
              UINT usage)
{
    (void)dc;
    (void)usage;
    std::shared_ptr<CGdiBitmap> bitmap = Lookup<CGdiBitmap>(bitmapHandle, EGdiType::Bitmap);
    SDibView view;
    if(!bitmap || !MakeDibView(bits, info, view) || view.buffer.width != bitmap->width)
    {
        return 0;
    }
    const SPixelBuffer target = bitmap->Buffer();
    const bool bottomUp = info->bmiHeader.biHeight > 0;
    int copied = 0;
    for(UINT line = 0; line < lines; ++line)
    {
        const int scan = static_cast<int>(startLine + line);
        if(scan >= view.buffer.height || scan >= bitmap->height)
        {
            break;
        }
        const int sourceRow = bottomUp ? view.buffer.height - 1 - scan : scan;
        const int targetRow = bottomUp ? bitmap->height - 1 - scan : scan;
        for(int x = 0; x < bitmap->width; ++x)
        {
            BYTE pixel[4];
            ReadSource(view.buffer, x, sourceRow, pixel);
            WriteChannels(target, x, targetRow, pixel[0], pixel[1], pixel[2]);
        }
        ++copied;
    }
    return copied;
}

int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSource, int ySource,
                  int sourceWidth, int sourceHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop)
{
    (void)usage;
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    SDibView view;
    if(!context || !MakeDibView(bits, info, view))
    {
        return 0;
    }
    CDrawAccess access(*context);
    if(!access.IsValid())
    {
        return 0;
    }
    // Source coordinates count from the bottom-left corner of bottom-up bits.
    const int pictureY = info->bmiHeader.biHeight > 0 ? view.buffer.height - ySource - sourceHeight : ySource;
    RECT destination{xDest, yDest, xDest + destWidth, yDest + destHeight};
    const bool mirrorX = destWidth < 0;
    const bool mirrorY = destHeight < 0;
    if(mirrorX)
    {
        destination.left = xDest + destWidth + 1;
        destination.right = xDest + 1;
    }
    if(mirrorY)
    {
        destination.top = yDest + destHeight + 1;
        destination.bottom = yDest + 1;
    }
    OffsetRect(&destination, access.ShiftX(), access.ShiftY());
    SBrushPaint pattern;
    const bool hasPattern = UsesPattern(rop) && SetSelectedBrushPaint(*context, access, pattern);
    BlitPixels(access.Buffer(), access.Clip(), destination, &view.buffer, xSource, pictureY, sourceWidth, sourceHeight,
               rop, hasPattern ? &pattern : nullptr, mirrorX, mirrorY);
    access.MarkChanged(destination);
    return sourceHeight;
}

int SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD width, DWORD height, int xSource, int ySource, UINT startLine,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT usage)
{
    (void)startLine;
    (void)lines;
    return StretchDIBits(dc, xDest, yDest, static_cast<int>(width), static_cast<int>(height), xSource, ySource,
                         static_cast<int>(width), static_cast<int>(height), bits, info, usage, SRCCOPY) != 0
               ? static_cast<int>(height)
               : 0;
}

BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int xSource, int ySource, DWORD rop)
{
    return StretchBetween(dc, x, y, width, height, source, xSource, ySource, width, height, rop & 0x00FFFFFF);
}

BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int xSource, int ySource, int sourceWidth,
                int sourceHeight, DWORD rop)
{
    return StretchBetween(dc, x, y, width, height, source, xSource, ySource, sourceWidth, sourceHeight,
                          rop & 0x00FFFFFF);
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop)
{
    if(UsesSource(rop))
    {
        return FALSE;
    }
    if(width < 0)
    {
        x += width;
        width = -width;
    }
    if(height < 0)
    {
        y += height;
        height = -height;
    }
    return StretchBetween(dc, x, y, width, height, nullptr, 0, 0, width, height, rop);
}

BOOL AlphaBlend(HDC dc, int x, int y, int width, int height, HDC sourceDc, int xSource, int ySource, int sourceWidth,
                int sourceHeight, BLENDFUNCTION blend)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    std::shared_ptr<CDeviceContext> sourceContext = LookupDC(sourceDc);
    if(!context || !sourceContext || width < 0 || height < 0 || sourceWidth < 0 || sourceHeight < 0 ||
       blend.BlendOp != AC_SRC_OVER)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    CDrawAccess access(*context);
    if(!access.IsValid())
    {
        return TRUE;
    }
    CSourceAccess source(*sourceContext, context->PixelTarget(), access.Buffer());
    if(!source.IsValid())
    {
        return FALSE;
    }
    const int sx0 = source.X(xSource);
    const int sy0 = source.Y(ySource);
    if(sx0 < 0 || sy0 < 0 || sx0 + sourceWidth > source.Buffer().width || sy0 + sourceHeight > source.Buffer().height)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if(width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0)
    {
        return TRUE;
    }
    RECT destination{x, y, x + width, y + height};
    OffsetRect(&destination, access.ShiftX(), access.ShiftY());
    const int constant = blend.SourceConstantAlpha;
    const bool perPixel = (blend.AlphaFormat & AC_SRC_ALPHA) != 0;
    const CRectRegion area = access.Clip().Intersect(CRectRegion(destination));
    for(const RECT& rect : area.GetRects())
    {
        for(int py = rect.top; py < rect.bottom; ++py)
        {
            const int sy = sy0 + static_cast<int>(static_cast<long long>(py - destination.top) * sourceHeight / height);
            for(int px = rect.left; px < rect.right; ++px)
            {
                const int sx =
                    sx0 + static_cast<int>(static_cast<long long>(px - destination.left) * sourceWidth / width);
                BYTE from[4];
                ReadSource(source.Buffer(), sx, sy, from);
                std::uint8_t* to = access.Buffer().At(px, py);
                const int alpha = perPixel ? (from[3] * constant + 127) / 255 : constant;
                for(int channel = 0; channel < 3; ++channel)
                {
                    const int over = (from[channel] * constant + 127) / 255;
                    const int under = (to[channel] * (255 - alpha) + 127) / 255;
                    to[channel] = static_cast<BYTE>(std::min(
                        255, perPixel ? over + under
                                      : (from[channel] * constant + to[channel] * (255 - constant) + 127) / 255));
                }
                if(access.Buffer().format != EPixelFormat::Bgr24)
                {
                    to[3] = static_cast<BYTE>(std::min(255, alpha + (to[3] * (255 - alpha) + 127) / 255));
                }
            }
        }
    }
    access.MarkChanged(destination);
    return TRUE;
}

BOOL TransparentBlt(HDC dc, int x, int y, int width, int height, HDC sourceDc, int xSource, int ySource,
                    int sourceWidth, int sourceHeight, UINT transparentColor)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    std::shared_ptr<CDeviceContext> sourceContext = LookupDC(sourceDc);
    if(!context || !sourceContext || width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
    {
        return FALSE;
    }
    CDrawAccess access(*context);
    if(!access.IsValid())
    {
        return TRUE;
    }
    CSourceAccess source(*sourceContext, context->PixelTarget(), access.Buffer());
    if(!source.IsValid())
    {
        return FALSE;
    }
    RECT destination{x, y, x + width, y + height};
    OffsetRect(&destination, access.ShiftX(), access.ShiftY());
    const CRectRegion area = access.Clip().Intersect(CRectRegion(destination));
    for(const RECT& rect : area.GetRects())
    {
        for(int py = rect.top; py < rect.bottom; ++py)
        {
            const int sy = source.Y(ySource) +
                           static_cast<int>(static_cast<long long>(py - destination.top) * sourceHeight / height);
            if(sy < 0 || sy >= source.Buffer().height)
            {
                continue;
            }
            for(int px = rect.left; px < rect.right; ++px)
            {
                const int sx = source.X(xSource) +
                               static_cast<int>(static_cast<long long>(px - destination.left) * sourceWidth / width);
                if(sx < 0 || sx >= source.Buffer().width)
                {
                    continue;
                }
                BYTE from[4];
                ReadSource(source.Buffer(), sx, sy, from);
                if(RGB(from[2], from[1], from[0]) == (transparentColor & 0xFFFFFF))
                {
                    continue;
                }
                WriteChannels(access.Buffer(), px, py, from[0], from[1], from[2]);
            }
        }
    }
    access.MarkChanged(destination);
    return TRUE;
}
