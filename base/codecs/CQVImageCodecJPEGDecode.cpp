// Decoding a JPEG held in a file data object into one page.
#include <cstring>
#include <vector>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageCodecJPEG.h"
#include "CQVImageExtraDataColor.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"
#include "JpegAdapter.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
// Rows handed to libjpeg per call.
constexpr int RowsPerCall = 16;

// A header that promises more pixels than the data can encode is damaged or hostile: a block of 8 × 8
// samples of the full-resolution component costs at least one bit, so a byte of data holds at most
// 512 pixels (and a baseline file, with a DC and an end-of-block code per block, half that). Such
// headers would otherwise make the page, and libjpeg's coefficient buffers of a progressive file,
// take gigabytes for a few bytes of input. Small pictures are always taken.
bool IsPlausible(const Jpeg::SJpegHeader& header, size_t dataSize)
{
    constexpr unsigned long long AlwaysAllowed = 1ull << 16;
    constexpr unsigned long long LargestPixelsPerByte = 512;
    const unsigned long long pixels = static_cast<unsigned long long>(header.width) * header.height;
    return pixels <= AlwaysAllowed || pixels / LargestPixelsPerByte <= dataSize;
}

// C, M, Y, K as libjpeg delivers them (Adobe files: 255 means no ink) to B, G, R.
void ConvertCmykRow(const unsigned char* samples, unsigned char* row, unsigned int width)
{
    for(unsigned int x = 0; x < width; ++x, samples += 4, row += 3)
    {
        const int c = samples[0];
        const int m = samples[1];
        const int y = samples[2];
        const int k = samples[3];
        row[0] = static_cast<unsigned char>(k - (((255 - y) * k) >> 8));
        row[1] = static_cast<unsigned char>(k - (((255 - m) * k) >> 8));
        row[2] = static_cast<unsigned char>(k - (((255 - c) * k) >> 8));
    }
}

// Decodes every row into the page; false when the pixels could not all be decoded.
bool ReadPixels(Jpeg::CJpegDecompressor& jpeg, Jpeg::ESampleLayout layout, unsigned char* const* pageRows,
                unsigned int width, unsigned int height, unsigned int& rowsDone)
{
    rowsDone = 0;
    if(!jpeg.Start(layout))
        return false;
    if(layout != Jpeg::ESampleLayout_CMYK)
    {
        while(rowsDone < height)
        {
            const int count = static_cast<int>(std::min<unsigned int>(RowsPerCall, height - rowsDone));
            if(jpeg.ReadRows(pageRows + rowsDone, count) != count)
                return false;
            rowsDone += static_cast<unsigned int>(count);
        }
        return jpeg.Finish();
    }
    std::vector<unsigned char> samples(static_cast<size_t>(width) * 4 * RowsPerCall);
    unsigned char* sampleRows[RowsPerCall];
    for(int i = 0; i < RowsPerCall; ++i)
        sampleRows[i] = samples.data() + static_cast<size_t>(width) * 4 * i;
    while(rowsDone < height)
    {
        const int count = static_cast<int>(std::min<unsigned int>(RowsPerCall, height - rowsDone));
        if(jpeg.ReadRows(sampleRows, count) != count)
            return false;
        for(int i = 0; i < count; ++i)
            ConvertCmykRow(sampleRows[i], pageRows[rowsDone + static_cast<unsigned int>(i)], width);
        rowsDone += static_cast<unsigned int>(count);
    }
    return jpeg.Finish();
}
} // namespace

const CResult CQVImageCodecJPEG::Decode(CQVImageFileData& data, CQVImage& image, CQVImageFileWorkStatus* status) const
{
    const CResult loaded = data.Load(status);
    if(loaded.IsFail())
    {
        SetStatusAction(status, CQVImageFileWorkStatus::EAction_None);
        return loaded;
    }
    // A single JPEG is decoded in one go: an abort request is not looked at.
    CountStatusPage(status, CQVImageFileWorkStatus::EAction_Decoding);
    const CResult result = [&]() -> CResult {
        Jpeg::CJpegDecompressor jpeg;
        if(!jpeg.IsValid())
            return EResult_NotEnoughMemory;
        signed char* const* bufferField = GetBuffer(data);
        const long long* sizeField = GetBufferSize(data);
        if(!bufferField || !sizeField || data.IsEmpty())
            return EResult_NullPointer;
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(*bufferField);
        const size_t size = static_cast<size_t>(*sizeField);

        Jpeg::SJpegHeader header;
        if(!jpeg.ReadHeader(bytes, size, header) || !IsPlausible(header, size))
            header = Jpeg::SJpegHeader();
        const int channels = header.components > 1 ? 3 : 1;
        image.Clear();
        const CResult created = image.Create(header.width, header.height, CMultiVar<double>(),
                                             CQVImage::MakePixelFormat(channels, 8, EValueType_Unsigned, false), 4);
        if(created.IsFail())
            return created;

        const Jpeg::ESampleLayout layout = header.components == 4  ? Jpeg::ESampleLayout_CMYK
                                           : header.components > 1 ? Jpeg::ESampleLayout_BGR
                                                                   : Jpeg::ESampleLayout_Gray;
        unsigned char* const* pageRows = image.GetYOffsetTable();
        unsigned int rowsDone = 0;
        if(!pageRows || !ReadPixels(jpeg, layout, pageRows, header.width, header.height, rowsDone))
        {
            // Rows after the last complete call hold nothing decoded: they become 0.
            if(pageRows)
                for(unsigned int y = rowsDone; y < header.height; ++y)
                    std::memset(pageRows[y], 0, static_cast<size_t>(image.GetWidthStepByte()));
            return EResult_NoResult;
        }
        if(channels == 3)
        {
            CQVImageExtraDataColor color;
            color.SetColorSequence(EColorSequence_BGR);
            image.AddExtraData(color);
        }
        return EResult_OK;
    }();
    SetStatusAction(status, CQVImageFileWorkStatus::EAction_None);
    return result;
}
} // namespace Base
} // namespace PixoriaLib
