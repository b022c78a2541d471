// Icons and cursors made from bitmaps, kept as straight-alpha pictures under process-wide handles.
#include <map>
#include <memory>
#include <mutex>

#include "IDisplayBackend.h"
#include "WinApi.h"

using PixoriaLib::Win::SIconPicture;

namespace
{
struct SIconTable
{
    std::mutex mutex;
    std::map<HICON, std::shared_ptr<const SIconPicture>> icons;
    UINT_PTR next = 0x7E000010;
};

SIconTable& Table()
{
    static SIconTable* table = new SIconTable();
    return *table;
}

HICON Insert(std::shared_ptr<const SIconPicture> picture)
{
    SIconTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    HICON handle = reinterpret_cast<HICON>(table.next);
    table.next += 0x10;
    table.icons[handle] = std::move(picture);
    return handle;
}

std::shared_ptr<const SIconPicture> Find(HICON icon)
{
    SIconTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.icons.find(icon);
    return it == table.icons.end() ? nullptr : it->second;
}

// The pixels of a bitmap as top-down 32-bit BGRA rows; false when it cannot be read.
bool ReadBitmap(HBITMAP bitmap, int& width, int& height, std::vector<std::uint8_t>& pixels)
{
    BITMAP info{};
    if(bitmap == nullptr || GetObjectW(bitmap, sizeof(info), &info) == 0 || info.bmWidth <= 0 || info.bmHeight <= 0)
    {
        return false;
    }
    width = info.bmWidth;
    height = info.bmHeight;
    BITMAPINFO request{};
    request.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    request.bmiHeader.biWidth = width;
    request.bmiHeader.biHeight = -height;
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    request.bmiHeader.biCompression = BI_RGB;
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    return GetDIBits(nullptr, bitmap, 0, static_cast<UINT>(height), pixels.data(), &request, DIB_RGB_COLORS) == height;
}

HBITMAP MakeBitmap(int width, int height, const std::vector<std::uint8_t>& topDownBgra)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if(bitmap != nullptr && bits != nullptr)
    {
        std::copy(topDownBgra.begin(), topDownBgra.end(), static_cast<std::uint8_t*>(bits));
    }
    return bitmap;
}
} // namespace

namespace PixoriaLib
{
namespace Win
{
bool GetIconPicture(HICON icon, SIconPicture& picture)
{
    std::shared_ptr<const SIconPicture> found = Find(icon);
    if(!found)
    {
        return false;
    }
    picture = *found;
    return true;
}
} // namespace Win
} // namespace PixoriaLib

HICON CreateIconIndirect(ICONINFO* info)
{
    if(info == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> color;
    std::vector<std::uint8_t> mask;
    int maskWidth = 0;
    int maskHeight = 0;
    const bool haveMask = ReadBitmap(info->hbmMask, maskWidth, maskHeight, mask);
    if(!ReadBitmap(info->hbmColor, width, height, color))
    {
        // A monochrome icon: the mask holds the AND mask above the XOR picture.
        if(!haveMask || maskHeight < 2)
        {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        width = maskWidth;
        height = maskHeight / 2;
        color.assign(mask.begin() + static_cast<std::ptrdiff_t>(width) * height * 4, mask.end());
        mask.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        maskHeight = height;
    }
    bool anyAlpha = false;
    for(size_t i = 3; i < color.size(); i += 4)
    {
        anyAlpha |= color[i] != 0;
    }
    auto picture = std::make_shared<SIconPicture>();
    picture->width = width;
    picture->height = height;
    picture->cursor = info->fIcon == FALSE;
    picture->hotspot = info->fIcon ? POINT{width / 2, height / 2}
                                   : POINT{static_cast<LONG>(info->xHotspot), static_cast<LONG>(info->yHotspot)};
    picture->pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for(int y = 0; y < height; ++y)
    {
        for(int x = 0; x < width; ++x)
        {
            const std::uint8_t* pixel = color.data() + (static_cast<size_t>(y) * width + x) * 4;
            std::uint32_t alpha = 0xFF;
            if(anyAlpha)
            {
                alpha = pixel[3];
            }
            else if(haveMask && x < maskWidth && y < maskHeight)
            {
                // A set AND bit keeps the screen: transparent (the XOR part of such pixels is dropped).
                alpha = mask[(static_cast<size_t>(y) * maskWidth + x) * 4] != 0 ? 0 : 0xFF;
            }
            picture->pixels[static_cast<size_t>(y) * width + x] =
                (alpha << 24) | (static_cast<std::uint32_t>(pixel[2]) << 16) |
                (static_cast<std::uint32_t>(pixel[1]) << 8) | pixel[0];
        }
    }
    return Insert(std::move(picture));
}

BOOL GetIconInfo(HICON icon, ICONINFO* info)
{
    std::shared_ptr<const SIconPicture> picture = Find(icon);
    if(!picture || info == nullptr)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::vector<std::uint8_t> color(picture->pixels.size() * 4);
    std::vector<std::uint8_t> mask(picture->pixels.size() * 4);
    for(size_t i = 0; i < picture->pixels.size(); ++i)
    {
        const std::uint32_t value = picture->pixels[i];
        color[i * 4] = static_cast<std::uint8_t>(value);
        color[i * 4 + 1] = static_cast<std::uint8_t>(value >> 8);
        color[i * 4 + 2] = static_cast<std::uint8_t>(value >> 16);
        color[i * 4 + 3] = static_cast<std::uint8_t>(value >> 24);
        const std::uint8_t keep = (value >> 24) == 0 ? 0xFF : 0x00;
        mask[i * 4] = mask[i * 4 + 1] = mask[i * 4 + 2] = keep;
    }
    info->fIcon = picture->cursor ? FALSE : TRUE;
    info->xHotspot = static_cast<DWORD>(picture->hotspot.x);
    info->yHotspot = static_cast<DWORD>(picture->hotspot.y);
    info->hbmColor = MakeBitmap(picture->width, picture->height, color);
    info->hbmMask = MakeBitmap(picture->width, picture->height, mask);
    return info->hbmColor != nullptr && info->hbmMask != nullptr ? TRUE : FALSE;
}

HICON CopyIcon(HICON icon)
{
    std::shared_ptr<const SIconPicture> picture = Find(icon);
    if(!picture)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return Insert(picture);
}

BOOL DestroyIcon(HICON icon)
{
    SIconTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    if(table.icons.erase(icon) == 0)
    {
        // Stock cursors are shared and stay.
        return GetStockCursorId(icon) != 0 ? TRUE : FALSE;
    }
    return TRUE;
}

BOOL DestroyCursor(HCURSOR cursor)
{
    return DestroyIcon(cursor);
}
