// Encoding the pages of an image as the directories of one TIFF into a file data object.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "CQVImage.h"
#include "CQVImageCodecTIFF.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"
#include "EncodedOutput.h"
#include "TiffAdapter.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
// Whether the page can be written, before anything is.
CResult CheckPage(const CQVImagePage* page)
{
    if(!page)
        return EResult_NullPointer;
    const int channels = page->GetChannels();
    const int depth = page->GetDepth();
    const bool floating = page->IsFloatingPoint();
    if(channels == 0 || channels == 2 || channels > 4)
        return EResult_UnsupportedChannels;
    if(depth == 4 || depth > 64 || (depth > 32 && depth < 64) || (depth > 16 && depth < 32))
        return EResult_UnsupportedDepth;
    if((depth == 32 || depth == 64) && !floating)
        return EResult_UnsupportedDepth;
    if(floating && channels != 1 && channels != 3)
        return EResult_UnsupportedChannels;
    if(depth == 1 && channels != 1)
        return EResult_UnsupportedChannels;
    if(page->IsChannelSeparated() || page->IsSigned() || page->GetAlignByte() != 4)
        return EResult_UnsupportedFormat;
    if(page->GetWidth() > 0xFFFFFFFFll || page->GetHeight() > 0xFFFFFFFFll)
        return EResult_UnsupportedFormat;
    if(!page->GetBuffer())
        return EResult_BufferDoesNotExist;
    return EResult_OK;
}

unsigned char ReversedBits(unsigned char value)
{
    unsigned char reversed = 0;
    for(int bit = 0; bit < 8; ++bit)
        if(value & (1u << bit))
            reversed = static_cast<unsigned char>(reversed | (0x80u >> bit));
    return reversed;
}

// One page row as the file's samples: B, G, R (A) become R, G, B (A).
template<typename T>
void ReorderRow(unsigned char* destination, const unsigned char* source, long long width, int channels)
{
    T* out = reinterpret_cast<T*>(destination);
    const T* in = reinterpret_cast<const T*>(source);
    for(long long x = 0; x < width; ++x, in += channels, out += channels)
    {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
        if(channels == 4)
            out[3] = in[3];
    }
}

void FillScanline(unsigned char* line, const unsigned char* row, long long width, int channels, int bytesPerSample,
                  int depth)
{
    if(depth == 1)
    {
        const long long bytes = (width + 7) / 8;
        for(long long i = 0; i < bytes; ++i)
            line[i] = ReversedBits(row[i]);
        return;
    }
    if(channels == 1)
    {
        std::memcpy(line, row, static_cast<size_t>(width * bytesPerSample));
        return;
    }
    switch(bytesPerSample)
    {
    case 1:
        ReorderRow<uint8_t>(line, row, width, channels);
        break;
    case 2:
        ReorderRow<uint16_t>(line, row, width, channels);
        break;
    case 4:
        ReorderRow<uint32_t>(line, row, width, channels);
        break;
    default:
        ReorderRow<uint64_t>(line, row, width, channels);
        break;
    }
}

CResult WritePage(Tiff::CTiffWriter& writer, const CQVImagePage* page, int pageIndex, int pageCount, bool compress)
{
    const int channels = page->GetChannels();
    const int depth = page->GetDepth();
    const bool floating = page->IsFloatingPoint();
    const long long width = page->GetWidth();
    const long long height = page->GetHeight();
    const long long stride = page->GetWidthStepByte();
    // Depths 9 to 15 live in 16-bit samples and are written as such.
    const int bits = depth == 1 ? 1 : depth <= 8 ? 8 : depth <= 16 ? 16 : depth;
    const int bytesPerSample = bits / 8;

    Tiff::SPageTags tags;
    tags.width = static_cast<uint32_t>(width);
    tags.length = static_cast<uint32_t>(height);
    tags.samplesPerPixel = channels;
    tags.bitsPerSample = bits;
    tags.photometric = channels == 1 ? Tiff::PhotometricMinIsBlack : Tiff::PhotometricRGB;
    tags.sampleFormat = floating ? Tiff::SampleFormatFloat : 0;
    tags.lzw = compress && (bits == 8 || bits == 16);
    tags.unassociatedAlpha = channels == 4;
    tags.rowsPerStrip = static_cast<uint32_t>(std::min<long long>(height, std::max<long long>(1, 8192 / stride)));
    tags.pageIndex = pageIndex;
    tags.pageCount = pageCount;
    if(!writer.SetPageTags(tags))
        return EResult_FailedToProcess;

    const long long scanline = writer.ScanlineSize();
    const long long filled = bits == 1 ? (width + 7) / 8 : width * channels * bytesPerSample;
    if(scanline < filled)
        return EResult_FailedToProcess;
    std::vector<unsigned char> line;
    try
    {
        line.assign(static_cast<size_t>(scanline) + 32, 0);
    }
    catch(const std::bad_alloc&)
    {
        return EResult_NotEnoughMemory;
    }
    const unsigned char* pixels = page->GetBuffer();
    for(long long y = 0; y < height; ++y)
    {
        FillScanline(line.data(), pixels + y * stride, width, channels, bytesPerSample, depth);
        if(!writer.WriteScanline(line.data(), static_cast<uint32_t>(y)))
            return writer.IsOutOfMemory() ? EResult_NotEnoughMemory : EResult_FailedToProcess;
    }
    if(!writer.WriteDirectory())
        return writer.IsOutOfMemory() ? EResult_NotEnoughMemory : EResult_FailedToWrite;
    return EResult_OK;
}
} // namespace

const CResult CQVImageCodecTIFF::Encode(const CQVImage& image, CQVImageFileData& data, bool compress,
                                        int compressionLevel, CQVImageFileWorkStatus* status) const
{
    SetStatusAction(status, CQVImageFileWorkStatus::EAction_Encoding);
    const bool compressed = compress && compressionLevel > 0;
    signed char** bufferField = GetBuffer(data);
    long long* sizeField = GetBufferSize(data);
    if(!bufferField || !sizeField)
        return EResult_NullPointer;

    std::vector<const CQVImagePage*> pages;
    if(data.IsOnlyCurrentPage())
        pages.push_back(image.GetSelectedPage());
    else
        for(int index = 0; index < image.GetPageCount(); ++index)
            pages.push_back(image.GetPage(index));
    for(const CQVImagePage* page : pages)
    {
        const CResult checked = CheckPage(page);
        if(checked.IsFail())
            return checked;
    }

    // Room for the first page uncompressed: an uncompressed single page never grows the block.
    Tiff::CTiffWriter writer;
    if(!writer.Open(static_cast<size_t>(pages.front()->GetImageSizeByte() + 65536)))
        return writer.IsOutOfMemory() ? EResult_NotEnoughMemory : EResult_FailedToProcess;
    const int pageCount = static_cast<int>(pages.size());
    for(int index = 0; index < pageCount; ++index)
    {
        const CResult counted = CountStatusPage(status, CQVImageFileWorkStatus::EAction_Encoding);
        if(counted.IsFail())
            return counted;
        const CResult written = WritePage(writer, pages[static_cast<size_t>(index)], index, pageCount, compressed);
        if(written.IsFail())
            return written;
    }
    if(!writer.Close())
        return writer.IsOutOfMemory() ? EResult_NotEnoughMemory : EResult_FailedToWrite;
    size_t size = 0;
    unsigned char* block = writer.ReleaseOutput(size);
    if(!block || !EncodedOutput::HandOver(data, bufferField, sizeField, block, static_cast<long long>(size)))
        return EResult_NotEnoughMemory;
    return EResult_OK;
}
} // namespace Base
} // namespace PixoriaLib
