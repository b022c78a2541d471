// The codec's door to libtiff: a reader over bytes in memory and a writer into a growing memory block.
// Only TiffAdapter.cpp includes libtiff. The library's messages go to the handle, never to the
// console, and its own allocations are bounded.
#pragma once

#include <cstddef>
#include <cstdint>

namespace PixoriaLib
{
namespace Base
{
namespace Tiff
{
// Tag values the codec uses by name.
constexpr int PhotometricMinIsWhite = 0;
constexpr int PhotometricMinIsBlack = 1;
constexpr int PhotometricRGB = 2;
constexpr int PhotometricLogLuv = 32845;
constexpr int SampleFormatUnsigned = 1;
constexpr int SampleFormatSigned = 2;
constexpr int SampleFormatFloat = 3;
constexpr int PlanarContiguous = 1;
constexpr int PlanarSeparate = 2;
constexpr int CompressionNone = 1;
constexpr int CompressionLzw = 5;
constexpr int CompressionOldJpeg = 6;
constexpr int CompressionJpeg = 7;
constexpr int CompressionAdobeDeflate = 8;
constexpr int CompressionPackBits = 32773;
constexpr int CompressionDeflate = 32946;
constexpr int ExtraSampleAssociatedAlpha = 1;
constexpr int ExtraSampleUnassociatedAlpha = 2;

// What the codec needs to know of one directory. Absent tags keep the values below, except where a
// flag tells whether the tag was there.
struct SDirectory
{
    bool hasWidth = false;
    bool hasLength = false;
    bool hasPhotometric = false;
    uint32_t width = 0;
    uint32_t length = 0;
    int photometric = 0;
    bool hasBitsPerSample = false;
    bool hasSamplesPerPixel = false;
    int bitsPerSample = 0;
    int samplesPerPixel = 0;
    int sampleFormat = SampleFormatUnsigned;
    int planarConfiguration = PlanarContiguous;
    int orientation = 1;
    int compression = CompressionNone;
    int extraSample = -1; // the kind of the first extra sample, -1 when there is none
    bool tiled = false;
    bool hasTileSize = false;
    uint32_t tileWidth = 0;
    uint32_t tileLength = 0;
    uint32_t rowsPerStrip = 0xFFFFFFFFu;
};

class CTiffReader
{
public:
    CTiffReader() = default;
    ~CTiffReader();
    CTiffReader(const CTiffReader&) = delete;
    CTiffReader& operator=(const CTiffReader&) = delete;

    // Opens the bytes (not copied; they must outlive the reader) at the first directory.
    bool Open(const unsigned char* data, size_t size);
    bool IsOpen() const { return m_handle != nullptr; }
    SDirectory ReadDirectory() const;
    // Moves to the next directory; false when there is none (or it cannot be read).
    bool NextDirectory();
    // True when the current directory links to no further one.
    bool IsLastDirectory() const;
    // Moves to the directory of that index (from 0).
    bool SetDirectory(int index);
    // Makes LogLuv data decode as floating CIE XYZ.
    bool SetLogLuvAsFloat();
    // Bytes of one decoded strip or tile of the current directory (0 on failure).
    long long StripSize() const;
    long long TileSize() const;
    uint32_t ComputeStrip(uint32_t row, int sample) const;
    uint32_t ComputeTile(uint32_t x, uint32_t y, int sample) const;
    // The decoded bytes of one strip or tile into at most size bytes; -1 on failure.
    long long ReadStrip(uint32_t strip, void* buffer, long long size);
    long long ReadTile(uint32_t tile, void* buffer, long long size);
    // libtiff's RGBA rendering: whether it can render the directory, and one strip (starting at a
    // multiple of RowsPerStrip) or one tile as bottom-up A, B, G, R words (R in the lowest byte).
    bool CanRenderRGBA() const;
    bool ReadRGBAStrip(uint32_t row, uint32_t* raster);
    bool ReadRGBATile(uint32_t x, uint32_t y, uint32_t* raster);

    // The bytes the reader reads from.
    struct SMemory
    {
        const unsigned char* data = nullptr;
        uint64_t size = 0;
        uint64_t position = 0;
    };

private:
    SMemory m_memory;
    void* m_handle = nullptr;
};

// What a writer's directory gets.
struct SPageTags
{
    uint32_t width = 0;
    uint32_t length = 0;
    int samplesPerPixel = 1;
    int bitsPerSample = 8;
    int photometric = PhotometricMinIsBlack;
    int sampleFormat = 0; // 0: not written
    bool lzw = false;     // LZW with horizontal differencing, else no compression
    bool unassociatedAlpha = false;
    uint32_t rowsPerStrip = 0;
    int pageIndex = 0;
    int pageCount = 1;
};

class CTiffWriter
{
public:
    CTiffWriter() = default;
    ~CTiffWriter();
    CTiffWriter(const CTiffWriter&) = delete;
    CTiffWriter& operator=(const CTiffWriter&) = delete;

    // A little-endian file in memory whose block starts with initialBytes.
    bool Open(size_t initialBytes);
    // False when a required tag was refused (NewSubfileType and PageNumber are not required).
    bool SetPageTags(const SPageTags& tags);
    long long ScanlineSize() const;
    bool WriteScanline(const void* buffer, uint32_t row);
    bool WriteDirectory();
    // Ends the file (writing what is pending); false when that fails.
    bool Close();
    // The finished file, a malloc block the caller takes over and releases with free.
    unsigned char* ReleaseOutput(size_t& size);
    bool IsOutOfMemory() const;

    // The growing block the writer writes into.
    struct SBlock
    {
        unsigned char* data = nullptr;
        uint64_t capacity = 0;
        uint64_t position = 0;
        uint64_t end = 0; // highest offset written: the file's length
        bool outOfMemory = false;
    };

private:
    SBlock m_block;
    void* m_handle = nullptr;
};
} // namespace Tiff
} // namespace Base
} // namespace PixoriaLib
