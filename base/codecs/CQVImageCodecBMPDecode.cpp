// Reading Windows bitmaps: the headers and palette, uncompressed rows of every bit count, and the two
// run-length encodings.
#include "CQVImageCodecBMP.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "BmpLayout.h"
#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageExtraDataColor.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
// The bytes of the file; whatever lies past the end reads as 0.
class CFileBytes
{
public:
    CFileBytes(const unsigned char* data, long long size) : m_data(data), m_size(size) {}

    long long Size() const { return m_size; }
    unsigned Byte(long long offset) const { return offset >= 0 && offset < m_size ? m_data[offset] : 0u; }
    std::uint32_t UInt16(long long offset) const { return Byte(offset) | Byte(offset + 1) << 8; }
    std::uint32_t UInt32(long long offset) const { return UInt16(offset) | UInt16(offset + 2) << 16; }
    // The number of bytes from offset to the end (0 when offset lies outside).
    long long Available(long long offset) const { return offset >= 0 && offset < m_size ? m_size - offset : 0; }
    const unsigned char* At(long long offset) const { return m_data + offset; }

private:
    const unsigned char* m_data;
    long long m_size;
};

enum EPixelLayout
{
    EPixelLayout_Palette,
    EPixelLayout_Rgb555,
    EPixelLayout_Rgb565,
    EPixelLayout_Direct, // 24 and 32 bits, stored as the page holds them
};

struct SPaletteEntry
{
    unsigned char blue = 0;
    unsigned char green = 0;
    unsigned char red = 0;
};

// Everything the headers and the palette say about the pixels, and the page they become.
struct SBitmapLayout
{
    long long pixelOffset = 0;
    long long width = 0;
    long long height = 0; // rows, always positive
    bool bottomUp = true;
    int bitCount = 0;
    std::uint32_t compression = Bmp::ECompression_None;
    EPixelLayout pixelLayout = EPixelLayout_Direct;
    SPaletteEntry palette[Bmp::LargestPaletteSize];
    unsigned char grey[Bmp::LargestPaletteSize] = {};
    int channels = 0;
    int depth = 8;
};

bool IsAcceptedInfoForm(int bitCount, std::uint32_t compression)
{
    switch(compression)
    {
    case Bmp::ECompression_None:
        return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
    case Bmp::ECompression_BitFields:
        return bitCount == 16 || bitCount == 32;
    case Bmp::ECompression_Rle4:
        return bitCount == 4;
    case Bmp::ECompression_Rle8:
        return bitCount == 8;
    default:
        return false;
    }
}

// Reads the palette (bit counts up to 8) and decides whether it is grey.
CResult ReadPalette(const CFileBytes& bytes, long long headerSize, bool core, std::uint32_t colorsUsed,
                    SBitmapLayout& layout, bool& grey)
{
    if(colorsUsed > Bmp::LargestPaletteSize)
        return EResult_FailedToProcess;
    const long long offset = Bmp::FileHeaderSize + headerSize;
    if(bytes.Available(offset) == 0)
        return EResult_FailedToRead;
    const int fullSize = 1 << layout.bitCount;
    const int entrySize = core ? 3 : 4;
    const int count = core || colorsUsed == 0 ? fullSize : static_cast<int>(colorsUsed);
    for(int i = 0; i < count; ++i)
    {
        const long long at = offset + static_cast<long long>(i) * entrySize;
        layout.palette[i] = {static_cast<unsigned char>(bytes.Byte(at)), static_cast<unsigned char>(bytes.Byte(at + 1)),
                             static_cast<unsigned char>(bytes.Byte(at + 2))};
    }
    grey = !core;
    for(int i = 0; i < Bmp::LargestPaletteSize; ++i)
    {
        const SPaletteEntry& entry = layout.palette[i];
        layout.grey[i] = Bmp::GreyLevel(entry.blue, entry.green, entry.red);
        if(i < fullSize && (entry.blue != entry.green || entry.green != entry.red))
            grey = false;
    }
    return EResult_OK;
}

// Reads the headers and the palette into layout and chooses the page format.
CResult ReadLayout(const CFileBytes& bytes, SBitmapLayout& layout)
{
    layout.pixelOffset = bytes.UInt32(Bmp::PixelOffsetOffset);
    const long long headerSize = bytes.UInt32(Bmp::HeaderSizeOffset);
    const bool core = headerSize == Bmp::CoreHeaderSize;
    if(!core && headerSize < Bmp::SmallestInfoHeaderSize)
        return EResult_FailedToProcess;
    std::uint32_t colorsUsed = 0;
    long long height = 0;
    if(core)
    {
        layout.width = bytes.UInt16(Bmp::CoreWidthOffset);
        height = bytes.UInt16(Bmp::CoreHeightOffset);
        layout.bitCount = static_cast<int>(bytes.UInt16(Bmp::CoreBitCountOffset));
    }
    else
    {
        layout.width = static_cast<std::int32_t>(bytes.UInt32(Bmp::WidthOffset));
        height = static_cast<std::int32_t>(bytes.UInt32(Bmp::HeightOffset));
        layout.bitCount = static_cast<int>(bytes.UInt16(Bmp::BitCountOffset));
        layout.compression = bytes.UInt32(Bmp::CompressionOffset);
        colorsUsed = bytes.UInt32(Bmp::ColorsUsedOffset);
    }
    if(layout.width < 0 || height == 0)
        return EResult_FailedToRead;
    layout.bottomUp = height > 0;
    layout.height = height > 0 ? height : -height;

    const bool accepted = core ? layout.bitCount == 1 || layout.bitCount == 4 || layout.bitCount == 8
                               : IsAcceptedInfoForm(layout.bitCount, layout.compression);
    if(!accepted)
        return EResult_FailedToProcess;

    bool grey = false;
    if(layout.bitCount <= 8)
    {
        const CResult read = ReadPalette(bytes, headerSize, core, colorsUsed, layout, grey);
        if(!read.IsOK())
            return read;
        layout.pixelLayout = EPixelLayout_Palette;
    }
    else if(layout.bitCount == 16)
    {
        layout.pixelLayout = EPixelLayout_Rgb555;
        if(layout.compression == Bmp::ECompression_BitFields)
        {
            // The longer information headers carry the masks inside; after the 40-byte header they
            // follow it. Both put them at the same offset.
            const long long at =
                headerSize >= Bmp::HeaderWithMasksSize ? Bmp::MasksOffset : Bmp::FileHeaderSize + headerSize;
            const std::uint32_t red = bytes.UInt32(at);
            const std::uint32_t green = bytes.UInt32(at + 4);
            const std::uint32_t blue = bytes.UInt32(at + 8);
            if(red == 0x7C00 && green == 0x3E0 && blue == 0x1F)
                layout.pixelLayout = EPixelLayout_Rgb555;
            else if(red == 0xF800 && green == 0x7E0 && blue == 0x1F)
                layout.pixelLayout = EPixelLayout_Rgb565;
            else
                return EResult_FailedToProcess;
        }
    }

    switch(layout.bitCount)
    {
    case 1:
        layout.depth = 1;
        layout.channels = grey ? 1 : 3;
        break;
    case 8:
        layout.channels = grey ? 1 : 3;
        break;
    case 32:
        layout.channels = 4;
        break;
    default:
        layout.channels = 3;
        break;
    }
    return EResult_OK;
}

bool IsRunLength(const SBitmapLayout& layout)
{
    return layout.compression == Bmp::ECompression_Rle4 || layout.compression == Bmp::ECompression_Rle8;
}

// The page rows in the order the file stores them.
class CPageRows
{
public:
    CPageRows(CQVImage& image, const SBitmapLayout& layout)
        : m_base(const_cast<unsigned char*>(image.GetBuffer())), m_stride(image.GetWidthStepByte()),
          m_height(layout.height), m_bottomUp(layout.bottomUp)
    {
    }

    unsigned char* FileRow(long long index) const
    {
        return m_base + (m_bottomUp ? m_height - 1 - index : index) * m_stride;
    }

    // Zeroes the bytes behind the pixels of every row.
    void ClearPadding(long long rowBytes) const
    {
        if(rowBytes >= m_stride)
            return;
        for(long long y = 0; y < m_height; ++y)
            std::memset(m_base + y * m_stride + rowBytes, 0, static_cast<size_t>(m_stride - rowBytes));
    }

private:
    unsigned char* m_base;
    long long m_stride;
    long long m_height;
    bool m_bottomUp;
};

struct CFreeBlock
{
    void operator()(void* block) const { std::free(block); }
};

void ConvertOneBitRow(const unsigned char* source, unsigned char* target, const SBitmapLayout& layout)
{
    const int channels = layout.channels;
    // The bits that palette entries 0 and 1 set: the grey level, or each of blue, green and red, from 128.
    bool on[2][3];
    for(int index = 0; index < 2; ++index)
    {
        const SPaletteEntry& entry = layout.palette[index];
        if(channels == 1)
            on[index][0] = layout.grey[index] >= 128;
        else
        {
            on[index][0] = entry.blue >= 128;
            on[index][1] = entry.green >= 128;
            on[index][2] = entry.red >= 128;
        }
    }
    std::memset(target, 0, static_cast<size_t>((layout.width * channels + 7) / 8));
    long long bit = 0;
    for(long long x = 0; x < layout.width; ++x)
    {
        const int index = source[x >> 3] >> (7 - (x & 7)) & 1;
        for(int channel = 0; channel < channels; ++channel, ++bit)
            if(on[index][channel])
                target[bit >> 3] = static_cast<unsigned char>(target[bit >> 3] | 1 << (bit & 7));
    }
}

void PutPaletteEntry(const SBitmapLayout& layout, int index, unsigned char* target)
{
    if(layout.channels == 1)
    {
        *target = layout.grey[index];
        return;
    }
    const SPaletteEntry& entry = layout.palette[index];
    target[0] = entry.blue;
    target[1] = entry.green;
    target[2] = entry.red;
}

// One stored row (all its pixel bytes present) into a page row.
void ConvertRow(const unsigned char* source, unsigned char* target, const SBitmapLayout& layout)
{
    const long long width = layout.width;
    switch(layout.bitCount)
    {
    case 1:
        ConvertOneBitRow(source, target, layout);
        break;
    case 4:
        for(long long x = 0; x < width; ++x)
        {
            const unsigned byte = source[x >> 1];
            PutPaletteEntry(layout, static_cast<int>(x & 1 ? byte & 0xF : byte >> 4), target + 3 * x);
        }
        break;
    case 8:
        if(layout.channels == 1)
            for(long long x = 0; x < width; ++x)
                target[x] = layout.grey[source[x]];
        else
            for(long long x = 0; x < width; ++x)
                PutPaletteEntry(layout, source[x], target + 3 * x);
        break;
    case 16:
        for(long long x = 0; x < width; ++x)
        {
            const unsigned value = source[2 * x] | source[2 * x + 1] << 8;
            unsigned char* pixel = target + 3 * x;
            pixel[0] = static_cast<unsigned char>(value << 3);
            if(layout.pixelLayout == EPixelLayout_Rgb565)
            {
                pixel[1] = static_cast<unsigned char>(value >> 3 & 0xFC);
                pixel[2] = static_cast<unsigned char>(value >> 8 & 0xF8);
            }
            else
            {
                pixel[1] = static_cast<unsigned char>(value >> 2 & 0xF8);
                pixel[2] = static_cast<unsigned char>(value >> 7 & 0xF8);
            }
        }
        break;
    default: // 24 and 32 bits
        std::memcpy(target, source, static_cast<size_t>(width * layout.bitCount / 8));
        break;
    }
}

// Rows stored one after another. A row of which no byte is present fails with EResult_FailedToRead;
// a row cut short is read as if its missing bytes were 0 and makes the decode partial.
CResult DecodeUncompressedRows(const CFileBytes& bytes, const SBitmapLayout& layout, const CPageRows& rows,
                               bool& damaged)
{
    const long long rowSize = Bmp::RowSize(layout.width, layout.bitCount);
    const long long pixelBytes = (layout.width * layout.bitCount + 7) / 8;
    std::unique_ptr<unsigned char, CFreeBlock> spare(
        static_cast<unsigned char*>(std::malloc(static_cast<size_t>(pixelBytes + 32))));
    if(!spare)
        return EResult_NotEnoughMemory;
    for(long long index = 0; index < layout.height; ++index)
    {
        const long long start = layout.pixelOffset + index * rowSize;
        const long long available = bytes.Available(start);
        if(available == 0)
            return EResult_FailedToRead;
        const unsigned char* source = bytes.At(start);
        if(available < pixelBytes)
        {
            std::memcpy(spare.get(), source, static_cast<size_t>(available));
            std::memset(spare.get() + available, 0, static_cast<size_t>(pixelBytes - available));
            source = spare.get();
            damaged = true;
        }
        ConvertRow(source, rows.FileRow(index), layout);
    }
    return EResult_OK;
}

// Writes run-length pixels into the page rows in file order and fills with palette entry 0. A row
// ends at an end of line, a delta or the end of the bitmap, never by being full: pixels past the
// width are dropped, as every common reader does (ImageMagick, for one, codes runs through the row's
// padding up to its stored size).
class CRunWriter
{
public:
    CRunWriter(const SBitmapLayout& layout, const CPageRows& rows) : m_layout(layout), m_rows(rows)
    {
        PutPaletteEntry(layout, 0, m_fill);
    }

    // All rows are done once the last one is full.
    bool IsDone() const
    {
        return m_row >= m_layout.height || (m_row == m_layout.height - 1 && m_column >= m_layout.width);
    }

    void Put(int index)
    {
        if(m_column >= m_layout.width)
            return;
        PutPaletteEntry(m_layout, index, m_rows.FileRow(m_row) + m_column * m_layout.channels);
        ++m_column;
    }

    // count pixels of palette entry 0, on across row ends, up to the last row.
    void Fill(long long count)
    {
        while(count > 0 && m_row < m_layout.height)
        {
            if(m_column >= m_layout.width)
            {
                NextRow();
                continue;
            }
            const long long run = std::min(count, m_layout.width - m_column);
            unsigned char* target = m_rows.FileRow(m_row) + m_column * m_layout.channels;
            if(m_layout.channels == 1)
                std::memset(target, m_fill[0], static_cast<size_t>(run));
            else
                for(long long x = 0; x < run; ++x)
                    std::memcpy(target + 3 * x, m_fill, 3);
            count -= run;
            m_column += run;
        }
    }

    // The rest of the row filled; the next one begins.
    void EndRow()
    {
        if(m_row >= m_layout.height)
            return;
        Fill(m_layout.width - m_column);
        NextRow();
    }

    void FillToTheEnd()
    {
        while(m_row < m_layout.height)
            EndRow();
    }

private:
    void NextRow()
    {
        m_column = 0;
        ++m_row;
    }

    const SBitmapLayout& m_layout;
    const CPageRows& m_rows;
    unsigned char m_fill[3] = {};
    long long m_row = 0;
    long long m_column = 0;
};

// RLE8 and RLE4. Data that ends before the last row leaves the rest of the page palette entry 0 and
// makes the decode partial.
CResult DecodeRunLengthRows(const CFileBytes& bytes, const SBitmapLayout& layout, const CPageRows& rows, bool& damaged)
{
    const bool fourBits = layout.compression == Bmp::ECompression_Rle4;
    long long position = layout.pixelOffset;
    if(bytes.Available(position) == 0)
        return EResult_FailedToRead;
    CRunWriter writer(layout, rows);
    bool firstCode = true;
    while(!writer.IsDone())
    {
        // Past the end of the data every code reads as an end of line.
        if(bytes.Available(position) < 2)
            damaged = true;
        const unsigned count = bytes.Byte(position);
        const unsigned value = bytes.Byte(position + 1);
        position += 2;
        if(count > 0)
        {
            for(unsigned i = 0; i < count; ++i)
                writer.Put(static_cast<int>(!fourBits ? value : i & 1 ? value & 0xF : value >> 4));
        }
        else if(value == 0)
            writer.EndRow();
        else if(value == 1)
        {
            if(firstCode && fourBits)
                return EResult_FailedToProcess;
            writer.FillToTheEnd();
            break;
        }
        else if(value == 2)
        {
            if(bytes.Available(position) < 2)
                damaged = true;
            const long long right = bytes.Byte(position);
            const long long down = bytes.Byte(position + 1);
            position += 2;
            writer.Fill(right + down * layout.width);
        }
        else
        {
            const long long length = fourBits ? (value + 1) / 2 : value;
            if(bytes.Available(position) == 0)
                return EResult_FailedToRead;
            if(bytes.Available(position) < length)
                damaged = true;
            for(unsigned i = 0; i < value; ++i)
            {
                const unsigned byte = bytes.Byte(position + (fourBits ? i / 2 : i));
                writer.Put(static_cast<int>(!fourBits ? byte : i & 1 ? byte & 0xF : byte >> 4));
            }
            position += length + (length & 1);
        }
        firstCode = false;
    }
    writer.FillToTheEnd();
    return EResult_OK;
}

// The stored rows of an uncompressed file must reach at least into the last row.
bool RowsReachTheLastRow(const CFileBytes& bytes, const SBitmapLayout& layout)
{
    const long long rowSize = Bmp::RowSize(layout.width, layout.bitCount);
    const long long available = bytes.Available(layout.pixelOffset);
    if(available == 0)
        return false;
    return rowSize == 0 || (available - 1) / rowSize >= layout.height - 1;
}

CResult DecodeBitmap(CQVImageFileData& data, CQVImage& image)
{
    if(!data.GetBuffer())
        return EResult_NullPointer;
    const CFileBytes bytes(reinterpret_cast<const unsigned char*>(data.GetBuffer()), data.GetBufferSize());

    std::unique_ptr<SBitmapLayout> layout(new (std::nothrow) SBitmapLayout);
    if(!layout)
        return EResult_NotEnoughMemory;
    const CResult read = ReadLayout(bytes, *layout);
    if(!read.IsOK())
        return read;
    if(!IsRunLength(*layout) && !RowsReachTheLastRow(bytes, *layout))
        return EResult_FailedToRead;

    image.Clear();
    const EPixelFormat format = CQVImage::MakePixelFormat(layout->channels, layout->depth, EValueType_Unsigned, false);
    const CResult created = image.Create(layout->width, layout->height, CMultiVar<double>(), format, 4);
    if(!created.IsOK())
        return created;

    const CPageRows rows(image, *layout);
    bool damaged = false;
    const CResult decoded = IsRunLength(*layout) ? DecodeRunLengthRows(bytes, *layout, rows, damaged)
                                                 : DecodeUncompressedRows(bytes, *layout, rows, damaged);
    if(!decoded.IsOK())
        return decoded;
    rows.ClearPadding(layout->depth == 1 ? (layout->width * layout->channels + 7) / 8
                                         : layout->width * layout->channels);

    if(layout->channels >= 3)
    {
        CQVImageExtraDataColor color;
        color.SetColorSequence(layout->channels == 4 ? EColorSequence_BGRA : EColorSequence_BGR);
        image.AddExtraData(&color);
    }
    return damaged ? EResult_PartialOK : EResult_OK;
}
} // namespace

const CResult CQVImageCodecBMP::Decode(CQVImageFileData& data, CQVImage& image, CQVImageFileWorkStatus* status) const
{
    CResult result = StartPageDecode(data, status);
    if(result.IsOK())
        result = DecodeBitmap(data, image);
    if(result.IsFail())
        image.Clear();
    SetStatusAction(status, CQVImageFileWorkStatus::EAction_None);
    return result;
}
} // namespace Base
} // namespace PixoriaLib
