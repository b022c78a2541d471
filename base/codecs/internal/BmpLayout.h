// The fixed facts of the Windows bitmap layout that the BMP codec reads and writes.
#pragma once

#include <cstdint>

namespace PixoriaLib
{
namespace Base
{
namespace Bmp
{
constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr int CoreHeaderSize = 12;
// Information headers shorter than this are refused.
constexpr int SmallestInfoHeaderSize = 36;
// Information headers of at least this size hold the red, green and blue masks themselves.
constexpr int HeaderWithMasksSize = 52;

constexpr int SignatureOffset = 0;
constexpr int FileSizeOffset = 2;
constexpr int PixelOffsetOffset = 10;
constexpr int HeaderSizeOffset = 14;
constexpr int WidthOffset = 18;
constexpr int HeightOffset = 22;
constexpr int PlanesOffset = 26;
constexpr int BitCountOffset = 28;
constexpr int CompressionOffset = 30;
constexpr int ImageSizeOffset = 34;
constexpr int XResolutionOffset = 38;
constexpr int YResolutionOffset = 42;
constexpr int ColorsUsedOffset = 46;
constexpr int ColorsImportantOffset = 50;
constexpr int MasksOffset = 54;

constexpr int CoreWidthOffset = 18;
constexpr int CoreHeightOffset = 20;
constexpr int CoreBitCountOffset = 24;

enum ECompression : std::uint32_t
{
    ECompression_None = 0,
    ECompression_Rle8 = 1,
    ECompression_Rle4 = 2,
    ECompression_BitFields = 3,
};

// 72 dots per inch, in pixels per metre.
constexpr std::uint32_t PixelsPerMetre = 2834;
constexpr int LargestPaletteSize = 256;

// Bytes of one stored row: whole 32-bit words.
constexpr long long RowSize(long long width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// The grey level of a colour, weights 0.114, 0.587 and 0.299 in units of 2^-14.
constexpr unsigned char GreyLevel(unsigned blue, unsigned green, unsigned red)
{
    return static_cast<unsigned char>((blue * 1868 + green * 9617 + red * 4899 + 8192) >> 14);
}

inline void StoreUInt16(unsigned char* at, std::uint32_t value)
{
    at[0] = static_cast<unsigned char>(value);
    at[1] = static_cast<unsigned char>(value >> 8);
}

inline void StoreUInt32(unsigned char* at, std::uint32_t value)
{
    StoreUInt16(at, value);
    StoreUInt16(at + 2, value >> 16);
}
} // namespace Bmp
} // namespace Base
} // namespace PixoriaLib
