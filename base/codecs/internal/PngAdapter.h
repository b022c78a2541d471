// The PNG codec's one door to libpng: reading a PNG file held in memory and writing one into a
// growing memory block. libpng errors come back as return values; nothing here throws or prints.
#pragma once

#include <cstddef>

namespace PixoriaLib
{
namespace Base
{
namespace Png
{
// The colour types of the PNG header.
enum EColorType : int
{
    EColorType_Gray = 0,
    EColorType_Rgb = 2,
    EColorType_Palette = 3,
    EColorType_GrayAlpha = 4,
    EColorType_RgbAlpha = 6,
};

// Bit 1 of the colour type: the pixels carry colour.
constexpr int ColorBit = 2;

constexpr unsigned char Signature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

struct SHeader
{
    unsigned long long width = 0;
    unsigned long long height = 0;
    int bitDepth = 0;
    int colorType = 0;
    bool interlaced = false;
    // At least one transparency entry (tRNS) for the colour and palette types.
    bool transparency = false;
};

struct SColor
{
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
};

// Told after each row of a file without interlacing is whole: its index from the top and its bytes.
struct SRowObserver
{
    void (*rowDone)(void* context, unsigned long long row, const unsigned char* bytes) = nullptr;
    void* context = nullptr;
};

// One decode: the header first, then the pixels once.
class CReader
{
public:
    CReader(const unsigned char* data, unsigned long long size);
    ~CReader();
    CReader(const CReader&) = delete;
    CReader& operator=(const CReader&) = delete;

    // False when libpng could not make its objects (out of memory).
    bool IsCreated() const;
    // Reads the signature and every chunk up to the pixel data; false when libpng refuses them.
    bool ReadHeader(SHeader& header);
    // Palette entry index (black when the palette has no such entry).
    SColor GetPaletteEntry(int index) const;
    // Reads the pixels into the rows. With unpackedSamples set every sample of a 1-bit file becomes
    // one byte (the gray bit or the palette index); otherwise the samples come out as a page of
    // pageChannels channels holds them: gray; blue, green, red; blue, green, red, alpha (gray copied
    // into the colour samples, palette and transparency expanded), 16-bit samples little-endian.
    // rowCapacity is the byte length of every row. False for a libpng error (also for rows that
    // would not fit); rowsDone then tells how many rows (from the top) are whole, 0 for interlaced
    // files. The observer (when given) sees every row as soon as it is whole, so that rows may share
    // one buffer.
    bool ReadPixels(int pageChannels, bool unpackedSamples, unsigned char** rows, std::size_t rowCapacity,
                    unsigned long long& rowsDone, const SRowObserver* observer = nullptr);

private:
    struct SState;
    SState* m_state;
};

enum EWriteOutcome
{
    EWriteOutcome_Written,
    EWriteOutcome_OutOfMemory,
    EWriteOutcome_LibraryError,
};

struct SWriteRequest
{
    unsigned long long width = 0;
    unsigned long long height = 0;
    int bitDepth = 8;
    int colorType = EColorType_Gray;
    int zlibLevel = 6;
    // One pointer per row: gray, or blue, green, red (and alpha) samples, 16-bit samples
    // little-endian, 1-bit samples with the first pixel in the lowest bit. libpng only reads them.
    unsigned char* const* rows = nullptr;
};

// Writes the PNG (Sub filter on every row, zlib's default strategy) into buffer, a malloc block of
// capacity bytes that grows with realloc when the file does not fit (buffer and capacity then
// change); written receives the file's length.
EWriteOutcome Write(const SWriteRequest& request, unsigned char*& buffer, unsigned long long& capacity,
                    unsigned long long& written);
} // namespace Png
} // namespace Base
} // namespace PixoriaLib
