#include "IconResources.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "AfxResources.h"
#include "BitmapData.h"
#include "WinApi.h"

namespace PixoriaLib
{
namespace Afx
{
namespace
{
WORD ReadWord(const BYTE* bytes)
{
    return static_cast<WORD>(bytes[0] | (bytes[1] << 8));
}

DWORD ReadDword(const BYTE* bytes)
{
    return static_cast<DWORD>(bytes[0]) | (static_cast<DWORD>(bytes[1]) << 8) | (static_cast<DWORD>(bytes[2]) << 16) |
           (static_cast<DWORD>(bytes[3]) << 24);
}

struct SIconEntry
{
    int width = 0;
    int height = 0;
    int hotspotX = 0;
    int hotspotY = 0;
    DWORD size = 0;
    DWORD offset = 0;
};

// Straight-alpha BGRA pixels, top row first, from a BMP-coded entry (a header, a palette, the colour
// rows and the AND mask, both bottom-up).
bool DecodeBitmapEntry(const BYTE* data, DWORD size, int& width, int& height, std::vector<BYTE>& pixels)
{
    if(size < 40 || ReadDword(data) < 40)
    {
        return false;
    }
    const DWORD headerSize = ReadDword(data);
    width = static_cast<int>(static_cast<LONG>(ReadDword(data + 4)));
    height = static_cast<int>(static_cast<LONG>(ReadDword(data + 8))) / 2; // colour and mask halves
    const int bitCount = ReadWord(data + 14);
    const DWORD compression = ReadDword(data + 16);
    DWORD colours = ReadDword(data + 32);
    if(width <= 0 || height <= 0 || width > 1024 || height > 1024 || compression != 0 ||
       (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32))
    {
        return false;
    }
    if(bitCount <= 8 && colours == 0)
    {
        colours = 1u << bitCount;
    }
    if(bitCount > 8)
    {
        colours = 0;
    }
    const size_t colourRow = ((static_cast<size_t>(width) * bitCount + 31) / 32) * 4;
    const size_t maskRow = ((static_cast<size_t>(width) + 31) / 32) * 4;
    const size_t paletteOffset = headerSize;
    const size_t colourOffset = paletteOffset + static_cast<size_t>(colours) * 4;
    const size_t maskOffset = colourOffset + colourRow * static_cast<size_t>(height);
    if(colours > 256 || maskOffset > size)
    {
        return false;
    }
    const bool haveMask = maskOffset + maskRow * static_cast<size_t>(height) <= size;
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    bool anyAlpha = false;
    for(int y = 0; y < height; ++y)
    {
        const BYTE* row = data + colourOffset + colourRow * static_cast<size_t>(height - 1 - y);
        BYTE* target = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
        for(int x = 0; x < width; ++x)
        {
            BYTE* pixel = target + static_cast<size_t>(x) * 4;
            if(bitCount == 32)
            {
                std::memcpy(pixel, row + static_cast<size_t>(x) * 4, 4);
                anyAlpha |= pixel[3] != 0;
            }
            else if(bitCount == 24)
            {
                std::memcpy(pixel, row + static_cast<size_t>(x) * 3, 3);
            }
            else
            {
                const int perByte = 8 / bitCount;
                const int shift = (perByte - 1 - x % perByte) * bitCount;
                const int index = (row[x / perByte] >> shift) & ((1 << bitCount) - 1);
                std::memcpy(pixel, data + paletteOffset + static_cast<size_t>(index) * 4, 3);
            }
        }
    }
    if(!anyAlpha)
    {
        // The AND mask decides: a set bit is a transparent pixel.
        for(int y = 0; y < height; ++y)
        {
            const BYTE* row = haveMask ? data + maskOffset + maskRow * static_cast<size_t>(height - 1 - y) : nullptr;
            for(int x = 0; x < width; ++x)
            {
                const bool transparent = row != nullptr && ((row[x / 8] >> (7 - x % 8)) & 1) != 0;
                pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 + 3] =
                    transparent ? 0 : 0xFF;
            }
        }
    }
    return true;
}
} // namespace

HICON CreateIconFromFileData(const void* data, DWORD size, bool cursor, int width, int height)
{
    const auto* bytes = static_cast<const BYTE*>(data);
    if(bytes == nullptr || size < 6 || ReadWord(bytes) != 0 || (ReadWord(bytes + 2) != 1 && ReadWord(bytes + 2) != 2))
    {
        return nullptr;
    }
    const int count = ReadWord(bytes + 4);
    if(width <= 0)
    {
        width = GetSystemMetrics(cursor ? SM_CXCURSOR : SM_CXICON);
    }
    if(height <= 0)
    {
        height = GetSystemMetrics(cursor ? SM_CYCURSOR : SM_CYICON);
    }
    // The entry of the nearest size; among equals the one with more colour bits comes first in the file.
    const SIconEntry* best = nullptr;
    std::vector<SIconEntry> entries;
    for(int i = 0; i < count && 6u + 16u * static_cast<DWORD>(i + 1) <= size; ++i)
    {
        const BYTE* entry = bytes + 6 + 16 * i;
        SIconEntry candidate;
        candidate.width = entry[0] == 0 ? 256 : entry[0];
        candidate.height = entry[1] == 0 ? 256 : entry[1];
        candidate.hotspotX = ReadWord(entry + 4);
        candidate.hotspotY = ReadWord(entry + 6);
        candidate.size = ReadDword(entry + 8);
        candidate.offset = ReadDword(entry + 12);
        if(candidate.offset < size && candidate.size <= size - candidate.offset && candidate.size >= 40 &&
           ReadDword(bytes + candidate.offset) >= 40)
        {
            entries.push_back(candidate);
        }
    }
    int bestDistance = 0;
    for(const SIconEntry& entry : entries)
    {
        const int distance = std::abs(entry.width - width) + std::abs(entry.height - height);
        if(best == nullptr || distance < bestDistance)
        {
            best = &entry;
            bestDistance = distance;
        }
    }
    int pictureWidth = 0;
    int pictureHeight = 0;
    std::vector<BYTE> pixels;
    if(best == nullptr || !DecodeBitmapEntry(bytes + best->offset, best->size, pictureWidth, pictureHeight, pixels))
    {
        return nullptr;
    }
    void* bits = nullptr;
    HBITMAP colour = CreateTopDownDibSection(pictureWidth, pictureHeight, &bits);
    if(colour == nullptr)
    {
        return nullptr;
    }
    std::memcpy(bits, pixels.data(), pixels.size());
    ICONINFO iconInfo{};
    iconInfo.fIcon = cursor ? FALSE : TRUE;
    iconInfo.xHotspot = static_cast<DWORD>(best->hotspotX);
    iconInfo.yHotspot = static_cast<DWORD>(best->hotspotY);
    iconInfo.hbmColor = colour;
    HICON icon = CreateIconIndirect(&iconInfo);
    DeleteObject(colour);
    return icon;
}

HICON LoadIconResource(HINSTANCE module, LPCWSTR name, bool cursor, int width, int height)
{
    HRSRC resource = FindResourceW(module, name, cursor ? RT_GROUP_CURSOR : RT_GROUP_ICON);
    if(resource == nullptr)
    {
        return nullptr;
    }
    return CreateIconFromFileData(LockResource(LoadResource(module, resource)), SizeofResource(module, resource),
                                  cursor, width, height);
}
} // namespace Afx
} // namespace PixoriaLib
