// Encoding the selected page of an image as a JPEG into a file data object.
#include <algorithm>

#include "CQVImage.h"
#include "CQVImageCodecJPEG.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"
#include "EncodedOutput.h"
#include "JpegAdapter.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
constexpr int RowsPerCall = 16;

// The quality libjpeg gets for the caller's request.
int QualityOf(bool compress, int level)
{
    return compress ? 100 / (std::clamp(level, 0, 9) + 1) : 100;
}

CResult CheckPage(const CQVImage& image)
{
    const int channels = image.GetChannels();
    if(channels != 1 && channels != 3)
        return EResult_UnsupportedChannels;
    if(image.GetDepth() != 8)
        return EResult_UnsupportedDepth;
    if(image.IsChannelSeparated() || image.IsFloatingPoint() || image.IsSigned() || image.GetAlignByte() != 4)
        return EResult_UnsupportedFormat;
    if(!image.GetBuffer())
        return EResult_BufferDoesNotExist;
    return EResult_OK;
}
} // namespace

const CResult CQVImageCodecJPEG::Encode(const CQVImage& image, CQVImageFileData& data, bool compress,
                                        int compressionLevel, CQVImageFileWorkStatus* status) const
{
    SetStatusAction(status, CQVImageFileWorkStatus::EAction_Encoding);
    const CResult checked = CheckPage(image);
    if(checked.IsFail())
        return checked;
    const long long width = image.GetWidth();
    const long long height = image.GetHeight();
    signed char** bufferField = GetBuffer(data);
    long long* sizeField = GetBufferSize(data);
    if(!bufferField || !sizeField)
        return EResult_NullPointer;

    Jpeg::CJpegCompressor jpeg;
    if(!jpeg.IsValid())
        return EResult_NotEnoughMemory;
    const Jpeg::ESampleLayout layout = image.GetChannels() == 1 ? Jpeg::ESampleLayout_Gray : Jpeg::ESampleLayout_BGR;
    // Larger than libjpeg takes: its own error.
    const unsigned int jpegWidth = static_cast<unsigned int>(std::min<long long>(width, 0xFFFFFFFFll));
    const unsigned int jpegHeight = static_cast<unsigned int>(std::min<long long>(height, 0xFFFFFFFFll));
    if(!jpeg.Start(jpegWidth, jpegHeight, layout, QualityOf(compress, compressionLevel),
                   static_cast<size_t>(image.GetImageSizeByte() / 5)))
        return jpeg.IsOutOfMemory() ? EResult_NotEnoughMemory : EResult_UnknownError;

    const unsigned char* pixels = image.GetBuffer();
    const long long stride = image.GetWidthStepByte();
    const unsigned char* rows[RowsPerCall];
    for(long long y = 0; y < height;)
    {
        const int count = static_cast<int>(std::min<long long>(RowsPerCall, height - y));
        for(int i = 0; i < count; ++i)
            rows[i] = pixels + (y + i) * stride;
        if(!jpeg.WriteRows(rows, count))
            return EResult_UnknownError;
        y += count;
    }
    if(!jpeg.Finish())
        return EResult_UnknownError;
    size_t size = 0;
    unsigned char* block = jpeg.ReleaseOutput(size);
    if(!block || !EncodedOutput::HandOver(data, bufferField, sizeField, block, static_cast<long long>(size)))
        return EResult_NotEnoughMemory;
    // The page is written: an abort requested meanwhile changes nothing.
    CountStatusPage(status, CQVImageFileWorkStatus::EAction_Encoding);
    return EResult_OK;
}
} // namespace Base
} // namespace PixoriaLib
