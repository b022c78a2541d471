// Clipboard pictures between the Windows form (packed DIB) and the files other programs exchange:
// BMP (the DIB behind a file header) and PNG (libpng's simplified interface).
#include <cstring>

#include <png.h>

#include "CX11Display.h"
#include "WinGdi.h"

namespace PixoriaLib
{
namespace Backend
{
namespace X11
{
namespace
{
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::int64_t MaxPixels = 1LL << 28;

std::uint32_t Read32(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

void Write32(std::uint8_t* bytes, std::uint32_t value)
{
    bytes[0] = static_cast<std::uint8_t>(value);
    bytes[1] = static_cast<std::uint8_t>(value >> 8);
    bytes[2] = static_cast<std::uint8_t>(value >> 16);
    bytes[3] = static_cast<std::uint8_t>(value >> 24);
}

struct SDibLayout
{
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t masks[4] = {0, 0, 0, 0}; // red, green, blue, alpha
    size_t colorsOffset = 0;
    size_t colorCount = 0;
    size_t pixelsOffset = 0;
    size_t rowBytes = 0;
};

// Where the parts of a packed DIB lie; false when it is not one that can be read.
bool ReadLayout(const std::vector<std::uint8_t>& dib, SDibLayout& layout)
{
    if(dib.size() < InfoHeaderSize)
    {
        return false;
    }
    const std::uint32_t headerSize = Read32(dib.data());
    if(headerSize < InfoHeaderSize || headerSize > dib.size())
    {
        return false;
    }
    const auto width = static_cast<std::int32_t>(Read32(dib.data() + 4));
    const auto height = static_cast<std::int32_t>(Read32(dib.data() + 8));
    layout.bitCount = dib[14] | (dib[15] << 8);
    layout.compression = Read32(dib.data() + 16);
    const std::uint32_t colorsUsed = Read32(dib.data() + 32);
    if(width <= 0 || height == 0 || height == INT32_MIN)
    {
        return false;
    }
    layout.width = width;
    layout.height = height < 0 ? -height : height;
    layout.topDown = height < 0;
    if(static_cast<std::int64_t>(layout.width) * layout.height > MaxPixels)
    {
        return false;
    }
    size_t offset = headerSize;
    if(layout.compression == BI_BITFIELDS && (layout.bitCount == 16 || layout.bitCount == 32))
    {
        if(headerSize == InfoHeaderSize)
        {
            if(dib.size() < offset + 12)
            {
                return false;
            }
            for(int i = 0; i < 3; ++i)
            {
                layout.masks[i] = Read32(dib.data() + offset + 4 * i);
            }
            offset += 12;
        }
        else
        {
            for(std::uint32_t i = 0; i < 4 && 40 + 4 * i + 4 <= headerSize; ++i)
            {
                layout.masks[i] = Read32(dib.data() + 40 + 4 * i);
            }
        }
    }
    else if(layout.compression == BI_RGB && layout.bitCount == 16)
    {
        layout.masks[0] = 0x7C00;
        layout.masks[1] = 0x03E0;
        layout.masks[2] = 0x001F;
    }
    else if(layout.compression == BI_RGB && layout.bitCount == 32)
    {
        layout.masks[0] = 0xFF0000;
        layout.masks[1] = 0xFF00;
        layout.masks[2] = 0xFF;
    }
    else if(layout.compression != BI_RGB)
    {
        return false;
    }
    if(layout.bitCount != 1 && layout.bitCount != 4 && layout.bitCount != 8 && layout.bitCount != 16 &&
       layout.bitCount != 24 && layout.bitCount != 32)
    {
        return false;
    }
    if(layout.bitCount <= 8)
    {
        layout.colorCount = colorsUsed != 0 ? colorsUsed : (1u << layout.bitCount);
        if(layout.colorCount > 256)
        {
            return false;
        }
    }
    layout.colorsOffset = offset;
    layout.pixelsOffset = offset + layout.colorCount * 4;
    layout.rowBytes = ((static_cast<size_t>(layout.width) * static_cast<size_t>(layout.bitCount) + 31) / 32) * 4;
    return dib.size() >= layout.pixelsOffset + layout.rowBytes * static_cast<size_t>(layout.height);
}

std::uint8_t Channel(std::uint32_t value, std::uint32_t mask)
{
    if(mask == 0)
    {
        return 0;
    }
    int shift = 0;
    while(((mask >> shift) & 1) == 0)
    {
        ++shift;
    }
    const std::uint32_t maximum = mask >> shift;
    return static_cast<std::uint8_t>((((value & mask) >> shift) * 255 + maximum / 2) / maximum);
}

// The pixels of a DIB as top-down BGRA; alpha only when the DIB carries it.
bool DecodeDib(const std::vector<std::uint8_t>& dib, SDibLayout& layout, std::vector<std::uint8_t>& bgra, bool& alpha)
{
    if(!ReadLayout(dib, layout))
    {
        return false;
    }
    bgra.assign(static_cast<size_t>(layout.width) * static_cast<size_t>(layout.height) * 4, 0xFF);
    bool anyAlpha = false;
    for(int y = 0; y < layout.height; ++y)
    {
        const int sourceRow = layout.topDown ? y : layout.height - 1 - y;
        const std::uint8_t* row = dib.data() + layout.pixelsOffset + layout.rowBytes * static_cast<size_t>(sourceRow);
        std::uint8_t* out = bgra.data() + static_cast<size_t>(y) * static_cast<size_t>(layout.width) * 4;
        for(int x = 0; x < layout.width; ++x, out += 4)
        {
            switch(layout.bitCount)
            {
            case 24:
                out[0] = row[x * 3];
                out[1] = row[x * 3 + 1];
                out[2] = row[x * 3 + 2];
                break;
            case 16:
            case 32:
            {
                const std::uint32_t value = layout.bitCount == 16
                                                ? static_cast<std::uint32_t>(row[x * 2] | (row[x * 2 + 1] << 8))
                                                : Read32(row + x * 4);
                out[0] = Channel(value, layout.masks[2]);
                out[1] = Channel(value, layout.masks[1]);
                out[2] = Channel(value, layout.masks[0]);
                std::uint32_t alphaMask = layout.masks[3];
                if(layout.bitCount == 32 && alphaMask == 0 && layout.compression == BI_RGB)
                {
                    alphaMask = 0xFF000000u;
                }
                out[3] = alphaMask != 0 ? Channel(value, alphaMask) : 0xFF;
                anyAlpha |= alphaMask != 0 && out[3] != 0;
                break;
            }
            default:
            {
                const int perByte = 8 / layout.bitCount;
                const int shift = 8 - layout.bitCount * (x % perByte + 1);
                const size_t index = (row[x / perByte] >> shift) & ((1u << layout.bitCount) - 1);
                if(index < layout.colorCount)
                {
                    const std::uint8_t* color = dib.data() + layout.colorsOffset + index * 4;
                    out[0] = color[0];
                    out[1] = color[1];
                    out[2] = color[2];
                }
                break;
            }
            }
        }
    }
    // A 32-bit DIB whose alpha bytes are all zero does not use them: opaque.
    alpha = anyAlpha;
    if(!anyAlpha)
    {
        for(size_t i = 3; i < bgra.size(); i += 4)
        {
            bgra[i] = 0xFF;
        }
    }
    return true;
}
} // namespace

bool IsReadableDib(const std::vector<std::uint8_t>& dib)
{
    SDibLayout layout;
    return ReadLayout(dib, layout);
}

std::vector<std::uint8_t> DibToBmp(const std::vector<std::uint8_t>& dib)
{
    SDibLayout layout;
    if(!ReadLayout(dib, layout))
    {
        return {};
    }
    std::vector<std::uint8_t> file(FileHeaderSize + dib.size());
    file[0] = 'B';
    file[1] = 'M';
    Write32(file.data() + 2, static_cast<std::uint32_t>(file.size()));
    Write32(file.data() + 10, static_cast<std::uint32_t>(FileHeaderSize + layout.pixelsOffset));
    std::memcpy(file.data() + FileHeaderSize, dib.data(), dib.size());
    return file;
}

std::vector<std::uint8_t> BmpToDib(const std::vector<std::uint8_t>& bmp)
{
    if(bmp.size() < FileHeaderSize + InfoHeaderSize || bmp[0] != 'B' || bmp[1] != 'M')
    {
        return {};
    }
    std::vector<std::uint8_t> dib(bmp.begin() + FileHeaderSize, bmp.end());
    SDibLayout layout;
    if(!ReadLayout(dib, layout))
    {
        return {};
    }
    // Pixels placed elsewhere than right after the colours are moved there.
    const std::uint32_t pixelsAt = Read32(bmp.data() + 10);
    const size_t pixelBytes = layout.rowBytes * static_cast<size_t>(layout.height);
    if(pixelsAt >= FileHeaderSize && pixelsAt - FileHeaderSize != layout.pixelsOffset &&
       pixelsAt + pixelBytes <= bmp.size())
    {
        dib.resize(layout.pixelsOffset + pixelBytes);
        std::memcpy(dib.data() + layout.pixelsOffset, bmp.data() + pixelsAt, pixelBytes);
    }
    return dib;
}

std::vector<std::uint8_t> DibToPng(const std::vector<std::uint8_t>& dib)
{
    SDibLayout layout;
    std::vector<std::uint8_t> bgra;
    bool alpha = false;
    if(!DecodeDib(dib, layout, bgra, alpha))
    {
        return {};
    }
    std::vector<std::uint8_t> rows;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(layout.width);
    image.height = static_cast<png_uint_32>(layout.height);
    image.format = alpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
    const std::uint8_t* pixels = bgra.data();
    if(!alpha)
    {
        rows.resize(static_cast<size_t>(layout.width) * static_cast<size_t>(layout.height) * 3);
        for(size_t i = 0, j = 0; i < bgra.size(); i += 4, j += 3)
        {
            rows[j] = bgra[i];
            rows[j + 1] = bgra[i + 1];
            rows[j + 2] = bgra[i + 2];
        }
        pixels = rows.data();
    }
    png_alloc_size_t size = 0;
    if(!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr) || size == 0)
    {
        png_image_free(&image);
        return {};
    }
    std::vector<std::uint8_t> png(size);
    if(!png_image_write_to_memory(&image, png.data(), &size, 0, pixels, 0, nullptr))
    {
        png_image_free(&image);
        return {};
    }
    png.resize(size);
    return png;
}

std::vector<std::uint8_t> PngToDib(const std::vector<std::uint8_t>& png)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if(png.empty() || !png_image_begin_read_from_memory(&image, png.data(), png.size()))
    {
        return {};
    }
    if(image.width == 0 || image.height == 0 || image.width > 0x7FFFFFFF || image.height > 0x7FFFFFFF ||
       static_cast<std::int64_t>(image.width) * image.height > MaxPixels)
    {
        png_image_free(&image);
        return {};
    }
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = alpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
    const int bytesPerPixel = alpha ? 4 : 3;
    const size_t rowBytes = ((static_cast<size_t>(image.width) * bytesPerPixel + 3) / 4) * 4;
    std::vector<std::uint8_t> dib(InfoHeaderSize + rowBytes * image.height, 0);
    // A negative stride reads the rows bottom-up, as a DIB keeps them.
    if(!png_image_finish_read(&image, nullptr, dib.data() + InfoHeaderSize, -static_cast<png_int_32>(rowBytes),
                              nullptr))
    {
        png_image_free(&image);
        return {};
    }
    Write32(dib.data(), InfoHeaderSize);
    Write32(dib.data() + 4, image.width);
    Write32(dib.data() + 8, image.height);
    dib[12] = 1;
    dib[14] = static_cast<std::uint8_t>(bytesPerPixel * 8);
    Write32(dib.data() + 16, BI_RGB);
    Write32(dib.data() + 20, static_cast<std::uint32_t>(rowBytes * image.height));
    return dib;
}
} // namespace X11
} // namespace Backend
} // namespace PixoriaLib
