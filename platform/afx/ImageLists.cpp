#include "ImageLists.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "BitmapData.h"
#include "WinApi.h"

namespace
{
using SPicture = std::vector<std::uint32_t>; // straight-alpha 0xAARRGGBB, rows top-down

struct SImageList
{
    int width = 0;
    int height = 0;
    UINT flags = 0;
    COLORREF background = CLR_NONE;
    std::vector<SPicture> images;
};

struct SImageLists
{
    std::mutex mutex;
    std::map<HIMAGELIST, std::unique_ptr<SImageList>> lists;
};

SImageLists& Lists()
{
    static SImageLists lists;
    return lists;
}

// Runs work on the list under the lock; fallback when the handle names no list.
template<typename Work, typename Result>
Result WithList(HIMAGELIST handle, Result fallback, Work work)
{
    SImageLists& lists = Lists();
    std::lock_guard<std::mutex> lock(lists.mutex);
    auto found = lists.lists.find(handle);
    return found != lists.lists.end() ? work(*found->second) : fallback;
}

// The pixels of a bitmap as 32-bit BGRA, top row first; false when it cannot be read.
bool ReadBitmap(HBITMAP bitmap, int& width, int& height, std::vector<BYTE>& pixels)
{
    BITMAP header{};
    if(bitmap == nullptr || GetObjectW(bitmap, sizeof(header), &header) == 0 || header.bmWidth <= 0 ||
       header.bmHeight <= 0)
    {
        return false;
    }
    width = header.bmWidth;
    height = header.bmHeight;
    BITMAPINFO request{};
    request.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    request.bmiHeader.biWidth = width;
    request.bmiHeader.biHeight = -height;
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    request.bmiHeader.biCompression = BI_RGB;
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    HDC screen = GetDC(nullptr);
    const int lines = GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), pixels.data(), &request, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return lines == height;
}

std::uint32_t PackPixel(const BYTE* pixel, BYTE alpha)
{
    return (static_cast<std::uint32_t>(alpha) << 24) | (static_cast<std::uint32_t>(pixel[2]) << 16) |
           (static_cast<std::uint32_t>(pixel[1]) << 8) | pixel[0];
}

// Cuts a strip of images out of a bitmap, with its alpha (32-bit lists whose bitmap has some), else
// with the mask bitmap's white or the mask colour as transparent.
std::vector<SPicture> CutImages(const SImageList& list, HBITMAP image, HBITMAP mask, COLORREF maskColor)
{
    int width = 0;
    int height = 0;
    std::vector<BYTE> colour;
    if(!ReadBitmap(image, width, height, colour) || list.width <= 0 || width < list.width)
    {
        return {};
    }
    int maskWidth = 0;
    int maskHeight = 0;
    std::vector<BYTE> maskPixels;
    const bool haveMask = (list.flags & ILC_MASK) != 0 && ReadBitmap(mask, maskWidth, maskHeight, maskPixels);
    bool anyAlpha = false;
    if((list.flags & 0xFE) == ILC_COLOR32)
    {
        for(size_t i = 3; i < colour.size(); i += 4)
        {
            anyAlpha |= colour[i] != 0;
        }
    }
    std::vector<SPicture> images;
    const int count = width / list.width;
    for(int n = 0; n < count; ++n)
    {
        SPicture picture(static_cast<size_t>(list.width) * static_cast<size_t>(list.height), 0);
        for(int y = 0; y < list.height && y < height; ++y)
        {
            for(int x = 0; x < list.width; ++x)
            {
                const int sourceX = n * list.width + x;
                const BYTE* pixel = colour.data() + (static_cast<size_t>(y) * width + sourceX) * 4;
                BYTE alpha = anyAlpha ? pixel[3] : 0xFF;
                if(!anyAlpha && haveMask && sourceX < maskWidth && y < maskHeight &&
                   maskPixels[(static_cast<size_t>(y) * maskWidth + sourceX) * 4] != 0)
                {
                    alpha = 0;
                }
                if(!anyAlpha && maskColor != CLR_NONE && RGB(pixel[2], pixel[1], pixel[0]) == maskColor)
                {
                    alpha = 0;
                }
                picture[static_cast<size_t>(y) * list.width + x] = PackPixel(pixel, alpha);
            }
        }
        images.push_back(std::move(picture));
    }
    return images;
}

SPicture PictureOfIcon(const SImageList& list, HICON icon)
{
    ICONINFO info{};
    if(!GetIconInfo(icon, &info))
    {
        return {};
    }
    int width = 0;
    int height = 0;
    std::vector<BYTE> colour;
    const bool read = ReadBitmap(info.hbmColor, width, height, colour);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    if(!read)
    {
        return {};
    }
    // Scaled to the list's size by nearest pixels.
    SPicture picture(static_cast<size_t>(list.width) * static_cast<size_t>(list.height), 0);
    for(int y = 0; y < list.height; ++y)
    {
        for(int x = 0; x < list.width; ++x)
        {
            const int sourceX = x * width / list.width;
            const int sourceY = y * height / list.height;
            const BYTE* pixel = colour.data() + (static_cast<size_t>(sourceY) * width + sourceX) * 4;
            picture[static_cast<size_t>(y) * list.width + x] = PackPixel(pixel, pixel[3]);
        }
    }
    return picture;
}

// A DIB section of the picture, premultiplied (as AlphaBlend wants it), tinted for the style.
HBITMAP MakeDrawable(const SImageList& list, const SPicture& picture, UINT style)
{
    void* bits = nullptr;
    HBITMAP bitmap = PixoriaLib::Afx::CreateTopDownDibSection(list.width, list.height, &bits);
    if(bitmap == nullptr)
    {
        return nullptr;
    }
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    const int blend = (style & ILD_BLEND50) != 0 ? 128 : (style & ILD_BLEND25) != 0 ? 64 : 0;
    auto* target = static_cast<BYTE*>(bits);
    for(size_t i = 0; i < picture.size(); ++i)
    {
        const std::uint32_t pixel = picture[i];
        int alpha = static_cast<int>(pixel >> 24);
        int channels[3] = {static_cast<int>(pixel & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
                           static_cast<int>((pixel >> 16) & 0xFF)};
        const int tint[3] = {GetBValue(highlight), GetGValue(highlight), GetRValue(highlight)};
        if((style & ILD_MASK) != 0)
        {
            // The mask: black where the image is, white elsewhere.
            const int value = alpha != 0 ? 0 : 255;
            channels[0] = channels[1] = channels[2] = value;
            alpha = 255;
        }
        for(int c = 0; c < 3; ++c)
        {
            if(blend != 0)
            {
                channels[c] = (channels[c] * (256 - blend) + tint[c] * blend) / 256;
            }
            target[i * 4 + c] = static_cast<BYTE>((channels[c] * alpha + 127) / 255);
        }
        target[i * 4 + 3] = static_cast<BYTE>(alpha);
    }
    return bitmap;
}

bool DrawPicture(const SImageList& list, const SPicture& picture, HDC dc, int x, int y, int width, int height,
                 COLORREF background, UINT style)
{
    if(width <= 0)
    {
        width = list.width;
    }
    if(height <= 0)
    {
        height = list.height;
    }
    if(background == CLR_DEFAULT)
    {
        background = list.background;
    }
    if((style & ILD_TRANSPARENT) == 0 && (style & ILD_MASK) == 0 && background != CLR_NONE)
    {
        HBRUSH brush = CreateSolidBrush(background);
        const RECT rect{x, y, x + width, y + height};
        FillRect(dc, &rect, brush);
        DeleteObject(brush);
    }
    HBITMAP bitmap = MakeDrawable(list, picture, style);
    if(bitmap == nullptr)
    {
        return false;
    }
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    const BOOL drawn = AlphaBlend(dc, x, y, std::min(width, list.width), std::min(height, list.height), memory, 0, 0,
                                  std::min(width, list.width), std::min(height, list.height), blend);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
    return drawn != FALSE;
}
} // namespace

HIMAGELIST ImageList_Create(int width, int height, UINT flags, int initial, int)
{
    if(width <= 0 || height <= 0 || initial < 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto list = std::make_unique<SImageList>();
    list->width = width;
    list->height = height;
    list->flags = flags;
    list->images.reserve(static_cast<size_t>(initial));
    auto handle = reinterpret_cast<HIMAGELIST>(list.get());
    SImageLists& lists = Lists();
    std::lock_guard<std::mutex> lock(lists.mutex);
    lists.lists.emplace(handle, std::move(list));
    return handle;
}

BOOL ImageList_Destroy(HIMAGELIST list)
{
    SImageLists& lists = Lists();
    std::lock_guard<std::mutex> lock(lists.mutex);
    return lists.lists.erase(list) != 0 ? TRUE : FALSE;
}

int ImageList_Add(HIMAGELIST handle, HBITMAP image, HBITMAP mask)
{
    return WithList(handle, -1, [&](SImageList& list) {
        std::vector<SPicture> pictures = CutImages(list, image, mask, CLR_NONE);
        if(pictures.empty())
        {
            return -1;
        }
        const int first = static_cast<int>(list.images.size());
        list.images.insert(list.images.end(), pictures.begin(), pictures.end());
        return first;
    });
}

int ImageList_AddMasked(HIMAGELIST handle, HBITMAP image, COLORREF maskColor)
{
    return WithList(handle, -1, [&](SImageList& list) {
        std::vector<SPicture> pictures = CutImages(list, image, nullptr, maskColor);
        if(pictures.empty())
        {
            return -1;
        }
        const int first = static_cast<int>(list.images.size());
        list.images.insert(list.images.end(), pictures.begin(), pictures.end());
        return first;
    });
}

int ImageList_ReplaceIcon(HIMAGELIST handle, int index, HICON icon)
{
    return WithList(handle, -1, [&](SImageList& list) {
        SPicture picture = PictureOfIcon(list, icon);
        if(picture.empty() || index < -1 || index >= static_cast<int>(list.images.size()))
        {
            return -1;
        }
        if(index == -1)
        {
            list.images.push_back(std::move(picture));
            return static_cast<int>(list.images.size()) - 1;
        }
        list.images[static_cast<size_t>(index)] = std::move(picture);
        return index;
    });
}

BOOL ImageList_Replace(HIMAGELIST handle, int index, HBITMAP image, HBITMAP mask)
{
    return WithList(handle, FALSE, [&](SImageList& list) {
        std::vector<SPicture> pictures = CutImages(list, image, mask, CLR_NONE);
        if(pictures.empty() || index < 0 || index >= static_cast<int>(list.images.size()))
        {
            return FALSE;
        }
        list.images[static_cast<size_t>(index)] = std::move(pictures.front());
        return TRUE;
    });
}

BOOL ImageList_Remove(HIMAGELIST handle, int index)
{
    return WithList(handle, FALSE, [&](SImageList& list) {
        if(index == -1)
        {
            list.images.clear();
            return TRUE;
        }
        if(index < 0 || index >= static_cast<int>(list.images.size()))
        {
            return FALSE;
        }
        list.images.erase(list.images.begin() + index);
        return TRUE;
    });
}

int ImageList_GetImageCount(HIMAGELIST handle)
{
    return WithList(handle, 0, [](SImageList& list) { return static_cast<int>(list.images.size()); });
}

BOOL ImageList_SetImageCount(HIMAGELIST handle, UINT count)
{
    return WithList(handle, FALSE, [count](SImageList& list) {
        list.images.resize(count, SPicture(static_cast<size_t>(list.width) * static_cast<size_t>(list.height), 0));
        return TRUE;
    });
}

BOOL ImageList_GetIconSize(HIMAGELIST handle, int* width, int* height)
{
    return WithList(handle, FALSE, [&](SImageList& list) {
        if(width != nullptr)
        {
            *width = list.width;
        }
        if(height != nullptr)
        {
            *height = list.height;
        }
        return TRUE;
    });
}

BOOL ImageList_SetIconSize(HIMAGELIST handle, int width, int height)
{
    if(width <= 0 || height <= 0)
    {
        return FALSE;
    }
    return WithList(handle, FALSE, [&](SImageList& list) {
        list.width = width;
        list.height = height;
        list.images.clear();
        return TRUE;
    });
}

COLORREF ImageList_SetBkColor(HIMAGELIST handle, COLORREF color)
{
    return WithList(handle, CLR_NONE, [color](SImageList& list) { return std::exchange(list.background, color); });
}

COLORREF ImageList_GetBkColor(HIMAGELIST handle)
{
    return WithList(handle, CLR_NONE, [](SImageList& list) { return list.background; });
}

BOOL ImageList_DrawEx(HIMAGELIST handle, int index, HDC dc, int x, int y, int width, int height, COLORREF background,
                      COLORREF, UINT style)
{
    // The picture is copied out so that drawing runs without the lists' lock.
    SImageList copy;
    SPicture picture;
    const bool found = WithList(handle, false, [&](SImageList& list) {
        if(index < 0 || index >= static_cast<int>(list.images.size()))
        {
            return false;
        }
        copy.width = list.width;
        copy.height = list.height;
        copy.flags = list.flags;
        copy.background = list.background;
        picture = list.images[static_cast<size_t>(index)];
        return true;
    });
    return found && DrawPicture(copy, picture, dc, x, y, width, height, background, style) ? TRUE : FALSE;
}

BOOL ImageList_Draw(HIMAGELIST handle, int index, HDC dc, int x, int y, UINT style)
{
    return ImageList_DrawEx(handle, index, dc, x, y, 0, 0, CLR_DEFAULT, CLR_DEFAULT, style);
}

BOOL ImageList_GetImageInfo(HIMAGELIST handle, int index, IMAGEINFO* info)
{
    if(info == nullptr)
    {
        return FALSE;
    }
    return WithList(handle, FALSE, [&](SImageList& list) {
        if(index < 0 || index >= static_cast<int>(list.images.size()))
        {
            return FALSE;
        }
        void* bits = nullptr;
        info->hbmImage = PixoriaLib::Afx::CreateTopDownDibSection(list.width, list.height, &bits);
        info->hbmMask = nullptr;
        info->rcImage = RECT{0, 0, list.width, list.height};
        if(info->hbmImage == nullptr)
        {
            return FALSE;
        }
        std::copy(list.images[static_cast<size_t>(index)].begin(), list.images[static_cast<size_t>(index)].end(),
                  static_cast<std::uint32_t*>(bits));
        return TRUE;
    });
}

HICON ImageList_GetIcon(HIMAGELIST handle, int index, UINT)
{
    IMAGEINFO info{};
    if(!ImageList_GetImageInfo(handle, index, &info))
    {
        return nullptr;
    }
    ICONINFO icon{};
    icon.fIcon = TRUE;
    icon.hbmColor = info.hbmImage;
    HICON result = CreateIconIndirect(&icon);
    DeleteObject(info.hbmImage);
    return result;
}

BOOL ImageList_Copy(HIMAGELIST target, int targetIndex, HIMAGELIST source, int sourceIndex, UINT flags)
{
    if(target != source)
    {
        return FALSE;
    }
    return WithList(target, FALSE, [&](SImageList& list) {
        const int count = static_cast<int>(list.images.size());
        if(targetIndex < 0 || targetIndex >= count || sourceIndex < 0 || sourceIndex >= count)
        {
            return FALSE;
        }
        if((flags & ILCF_SWAP) != 0)
        {
            std::swap(list.images[static_cast<size_t>(targetIndex)], list.images[static_cast<size_t>(sourceIndex)]);
        }
        else
        {
            list.images[static_cast<size_t>(targetIndex)] = list.images[static_cast<size_t>(sourceIndex)];
        }
        return TRUE;
    });
}

HIMAGELIST ImageList_Duplicate(HIMAGELIST handle)
{
    auto copy = std::make_unique<SImageList>();
    if(!WithList(handle, false, [&](SImageList& list) {
           *copy = list;
           return true;
       }))
    {
        return nullptr;
    }
    auto duplicate = reinterpret_cast<HIMAGELIST>(copy.get());
    SImageLists& lists = Lists();
    std::lock_guard<std::mutex> lock(lists.mutex);
    lists.lists.emplace(duplicate, std::move(copy));
    return duplicate;
}
