// Reading PNG files through the libpng adapter into one page.
#include "CQVImageCodecPNG.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageExtraDataColor.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"
#include "PngAdapter.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
// A zlib stream never inflates to more than this many times its length.
constexpr unsigned long long LargestInflationRatio = 1032;

int PageChannels(const Png::SHeader& header)
{
    switch(header.colorType)
    {
    case Png::EColorType_Rgb:
    case Png::EColorType_Palette:
        return header.transparency ? 4 : 3;
    case Png::EColorType_GrayAlpha:
    case Png::EColorType_RgbAlpha:
        return 4;
    default:
        return 1;
    }
}

int FileSamplesPerPixel(int colorType)
{
    switch(colorType)
    {
    case Png::EColorType_Rgb:
        return 3;
    case Png::EColorType_GrayAlpha:
        return 2;
    case Png::EColorType_RgbAlpha:
        return 4;
    default:
        return 1;
    }
}

// Whether a file of fileSize bytes can hold the compressed pixel data that the header announces (a
// filter byte and the samples of every row), so that no page is made for pixels that cannot be there.
bool CanHoldThePixels(const Png::SHeader& header, unsigned long long fileSize)
{
    const unsigned long long rowBytes =
        (header.width * static_cast<unsigned>(FileSamplesPerPixel(header.colorType) * header.bitDepth) + 7) / 8 + 1;
    const unsigned long long largestInflation = LargestInflationRatio * (fileSize + 1);
    return header.height <= largestInflation / rowBytes;
}

unsigned GreyLevel(const Png::SColor& colour)
{
    return (colour.blue * 1868u + colour.green * 9617u + colour.red * 4899u + 8192u) >> 14;
}

// The page bit of each sample value of a 1-bit file: the gray bit itself, or for a palette 1 for the
// brighter of its two colours (for two equally bright colours, index 1).
struct SOneBitPacker
{
    bool bitOf[2] = {false, true};
    unsigned char* bits = nullptr;
    long long stride = 0;
    long long width = 0;

    SOneBitPacker(const Png::CReader& reader, bool palette)
    {
        if(!palette)
            return;
        const unsigned first = GreyLevel(reader.GetPaletteEntry(0));
        const unsigned second = GreyLevel(reader.GetPaletteEntry(1));
        if(first != second)
        {
            bitOf[0] = first > second;
            bitOf[1] = second > first;
        }
    }

    // One row of samples, one byte each, into the zeroed 1-bit row y.
    void PackRow(long long y, const unsigned char* samples) const
    {
        unsigned char* row = bits + y * stride;
        for(long long x = 0; x < width; ++x)
            if(bitOf[samples[x] & 1])
                row[x >> 3] = static_cast<unsigned char>(row[x >> 3] | 1 << (x & 7));
    }

    static void OnRow(void* context, unsigned long long y, const unsigned char* samples)
    {
        static_cast<const SOneBitPacker*>(context)->PackRow(static_cast<long long>(y), samples);
    }
};

// Packs a page of 1-bit samples held one byte each (interlaced files) into a new 1-bit page.
CResult PackOneBitPage(const CQVImage& samples, SOneBitPacker& packer, CQVImage& target)
{
    const long long height = samples.GetHeight();
    const CResult created = target.Create(samples.GetWidth(), height, CMultiVar<double>(0.0),
                                          CQVImage::MakePixelFormat(1, 1, EValueType_Unsigned, false), 4);
    if(!created.IsOK())
        return created;
    packer.bits = const_cast<unsigned char*>(target.GetBuffer());
    packer.stride = target.GetWidthStepByte();
    packer.width = samples.GetWidth();
    for(long long y = 0; y < height; ++y)
        packer.PackRow(y, samples.GetBuffer() + y * samples.GetWidthStepByte());
    return EResult_OK;
}

struct CFreeBlock
{
    void operator()(void* block) const { std::free(block); }
};

void ClearRows(const CQVImage& image, long long first, long long count)
{
    unsigned char* pixels = const_cast<unsigned char*>(image.GetBuffer());
    const long long stride = image.GetWidthStepByte();
    if(count > 0)
        std::memset(pixels + first * stride, 0, static_cast<size_t>(count * stride));
}

// Zeroes the bytes behind the samples of every row.
void ClearPadding(const CQVImage& image, long long rowBytes)
{
    unsigned char* pixels = const_cast<unsigned char*>(image.GetBuffer());
    const long long stride = image.GetWidthStepByte();
    if(rowBytes < stride)
        for(long long y = 0; y < image.GetHeight(); ++y)
            std::memset(pixels + y * stride + rowBytes, 0, static_cast<size_t>(stride - rowBytes));
}

CResult DecodePng(CQVImageFileData& data, CQVImage& image)
{
    if(!data.GetBuffer())
        return EResult_NullPointer;
    const unsigned long long fileSize = static_cast<unsigned long long>(data.GetBufferSize());
    Png::CReader reader(reinterpret_cast<const unsigned char*>(data.GetBuffer()), fileSize);
    if(!reader.IsCreated())
        return EResult_NotEnoughMemory;
    Png::SHeader header;
    if(!reader.ReadHeader(header))
        return EResult_InvalidFile;
    if(!CanHoldThePixels(header, fileSize))
        return EResult_FailedToRead;

    // 1-bit files are read one byte per sample and packed into a 1-bit page: row by row straight into
    // the page, or (interlaced, whose rows fill pass by pass) through a page of one byte per sample.
    const bool oneBit = header.bitDepth == 1;
    const bool packEachRow = oneBit && !header.interlaced;
    const int channels = oneBit ? 1 : PageChannels(header);
    const int depth = header.bitDepth == 16 ? 16 : 8;
    image.Clear();
    const CResult created =
        packEachRow
            ? image.Create(static_cast<long long>(header.width), static_cast<long long>(header.height),
                           CMultiVar<double>(0.0), CQVImage::MakePixelFormat(1, 1, EValueType_Unsigned, false), 4)
            : image.Create(static_cast<long long>(header.width), static_cast<long long>(header.height),
                           CMultiVar<double>(), CQVImage::MakePixelFormat(channels, depth, EValueType_Unsigned, false),
                           4);
    if(!created.IsOK())
        return created;
    SOneBitPacker packer(reader, header.colorType == Png::EColorType_Palette);
    if(packEachRow)
    {
        // Every row is read into one buffer and packed before the next; rows not read stay 0.
        const long long width = image.GetWidth();
        const long long height = image.GetHeight();
        std::unique_ptr<unsigned char, CFreeBlock> samples(
            static_cast<unsigned char*>(std::malloc(static_cast<size_t>(width))));
        std::unique_ptr<unsigned char*[]> rows(new (std::nothrow) unsigned char*[static_cast<size_t>(height)]);
        if(!samples || !rows)
            return EResult_NotEnoughMemory;
        for(long long y = 0; y < height; ++y)
            rows[static_cast<size_t>(y)] = samples.get();
        packer.bits = const_cast<unsigned char*>(image.GetBuffer());
        packer.stride = image.GetWidthStepByte();
        packer.width = width;
        Png::SRowObserver observer;
        observer.rowDone = &SOneBitPacker::OnRow;
        observer.context = &packer;
        unsigned long long rowsDone = 0;
        return reader.ReadPixels(1, true, rows.get(), static_cast<size_t>(width), rowsDone, &observer)
                   ? EResult_OK
                   : EResult_NoResult;
    }
    const long long height = image.GetHeight();
    const long long stride = image.GetWidthStepByte();
    if(header.bitDepth == 2 || header.bitDepth == 4)
    {
        ClearRows(image, 0, height);
        return EResult_UnsupportedDepth;
    }
    std::unique_ptr<unsigned char*[]> rows(new (std::nothrow) unsigned char*[static_cast<size_t>(height)]);
    if(!rows)
    {
        ClearRows(image, 0, height);
        return EResult_NotEnoughMemory;
    }
    unsigned char* pixels = const_cast<unsigned char*>(image.GetBuffer());
    for(long long y = 0; y < height; ++y)
        rows[static_cast<size_t>(y)] = pixels + y * stride;
    // Interlaced files fill their rows pass by pass: start from zero, so that nothing stays unset.
    if(header.interlaced)
        ClearRows(image, 0, height);

    unsigned long long rowsDone = 0;
    const bool read = reader.ReadPixels(channels, oneBit, rows.get(), static_cast<size_t>(stride), rowsDone);
    ClearPadding(image, oneBit ? image.GetWidth() : image.GetWidth() * channels * depth / 8);
    if(!read)
    {
        if(!header.interlaced)
            ClearRows(image, static_cast<long long>(rowsDone), height - static_cast<long long>(rowsDone));
        return EResult_NoResult;
    }

    if(oneBit)
    {
        CQVImage packed;
        const CResult packing = PackOneBitPage(image, packer, packed);
        if(!packing.IsOK())
            return packing;
        image.Swap(packed);
        return EResult_OK;
    }
    if(channels > 1)
    {
        CQVImageExtraDataColor color;
        color.SetColorSequence(channels == 4 ? EColorSequence_BGRA : EColorSequence_BGR);
        image.AddExtraData(&color);
    }
    return EResult_OK;
}
} // namespace

const CResult CQVImageCodecPNG::Decode(CQVImageFileData& data, CQVImage& image, CQVImageFileWorkStatus* status) const
{
    CResult result = StartPageDecode(data, status);
    if(result.IsOK())
        result = DecodePng(data, image);
    SetStatusAction(status, CQVImageFileWorkStatus::EAction_None);
    return result;
}
} // namespace Base
} // namespace PixoriaLib
