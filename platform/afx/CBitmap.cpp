#include "CBitmap.h"

#include <cstring>
#include <vector>

#include "AfxResources.h"
#include "BitmapData.h"
#include "CDC.h"

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

namespace
{
DWORD ReadDword(const BYTE* bytes)
{
    return static_cast<DWORD>(bytes[0]) | (static_cast<DWORD>(bytes[1]) << 8) | (static_cast<DWORD>(bytes[2]) << 16) |
           (static_cast<DWORD>(bytes[3]) << 24);
}

// A 32-bit bitmap from BMP data (with or without the file header), 1 to 32 bits a pixel, BI_RGB.
HBITMAP BitmapFromDib(const BYTE* data, DWORD size)
{
    if(size >= 14 && data[0] == 'B' && data[1] == 'M')
    {
        data += 14;
        size -= 14;
    }
    if(size < 40 || ReadDword(data) < 40)
    {
        return nullptr;
    }
    const DWORD headerSize = ReadDword(data);
    const int width = static_cast<int>(static_cast<LONG>(ReadDword(data + 4)));
    const int signedHeight = static_cast<int>(static_cast<LONG>(ReadDword(data + 8)));
    const int bitCount = data[14] | (data[15] << 8);
    const DWORD compression = ReadDword(data + 16);
    DWORD colours = ReadDword(data + 32);
    const int height = signedHeight < 0 ? -signedHeight : signedHeight;
    if(width <= 0 || height <= 0 || width > 16384 || height > 16384 || compression != BI_RGB ||
       (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32))
    {
        return nullptr;
    }
    if(bitCount > 8)
    {
        colours = 0;
    }
    else if(colours == 0 || colours > (1u << bitCount))
    {
        colours = 1u << bitCount;
    }
    const size_t row = ((static_cast<size_t>(width) * bitCount + 31) / 32) * 4;
    const size_t bitsOffset = headerSize + colours * 4;
    if(bitsOffset + row * static_cast<size_t>(height) > size)
    {
        return nullptr;
    }
    void* bits = nullptr;
    HBITMAP bitmap = PixoriaLib::Afx::CreateTopDownDibSection(width, height, &bits);
    if(bitmap == nullptr)
    {
        return nullptr;
    }
    auto* target = static_cast<BYTE*>(bits);
    for(int y = 0; y < height; ++y)
    {
        // Rows are stored bottom-up unless the height is negative.
        const BYTE* source = data + bitsOffset + row * static_cast<size_t>(signedHeight > 0 ? height - 1 - y : y);
        for(int x = 0; x < width; ++x)
        {
            BYTE* pixel = target + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            if(bitCount >= 24)
            {
                std::memcpy(pixel, source + static_cast<size_t>(x) * (bitCount / 8), 3);
            }
            else
            {
                const int perByte = 8 / bitCount;
                const int index =
                    (source[x / perByte] >> ((perByte - 1 - x % perByte) * bitCount)) & ((1 << bitCount) - 1);
                std::memcpy(pixel, data + headerSize + static_cast<size_t>(index) * 4, 3);
            }
            pixel[3] = bitCount == 32 ? source[static_cast<size_t>(x) * 4 + 3] : 0;
        }
    }
    return bitmap;
}
} // namespace

CBitmap* CBitmap::FromHandle(HBITMAP bitmap)
{
    return static_cast<CBitmap*>(CGdiObject::FromHandle(bitmap));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits)
{
    return Attach(::CreateBitmap(width, height, planes, bitCount, bits));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    return Attach(::CreateCompatibleBitmap(dc != nullptr ? dc->m_hDC : nullptr, width, height));
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    return LoadBitmap(MAKEINTRESOURCEW(id));
}

BOOL CBitmap::LoadBitmap(LPCWSTR name)
{
    HINSTANCE module = AfxFindResourceHandle(name, RT_BITMAP);
    HRSRC resource = module != nullptr ? ::FindResourceW(module, name, RT_BITMAP) : nullptr;
    if(resource == nullptr)
    {
        return FALSE;
    }
    const auto* data = static_cast<const BYTE*>(::LockResource(::LoadResource(module, resource)));
    return Attach(BitmapFromDib(data, ::SizeofResource(module, resource)));
}

int CBitmap::GetBitmap(BITMAP* bitmap) const
{
    return GetObject(static_cast<int>(sizeof(BITMAP)), bitmap);
}
