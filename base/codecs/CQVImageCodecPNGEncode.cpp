// Writing the selected page as a PNG file through the libpng adapter, straight into the file data's
// buffer.
#include "CQVImageCodecPNG.h"

#include <cstdlib>
#include <memory>
#include <new>

#include "CQVImage.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"
#include "PngAdapter.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
CResult CheckPage(const CQVImage& image)
{
    const int channels = image.GetChannels();
    if(channels <= 0 || channels == 2 || channels > 4)
        return EResult_UnsupportedChannels;
    const int depth = image.GetDepth();
    if(depth != 1 && depth != 8 && depth != 16)
        return EResult_UnsupportedDepth;
    if(image.IsChannelSeparated() || image.IsFloatingPoint() || image.IsSigned())
        return EResult_UnsupportedFormat;
    if(depth == 1 && channels > 1)
        return EResult_UnsupportedChannels;
    if(!image.GetBuffer())
        return EResult_BufferDoesNotExist;
    return EResult_OK;
}

// Whether the data releases its buffer (asked without changing it).
bool OwnsItsBuffer(CQVImageFileData& data)
{
    const bool owner = data.SetOwner(true);
    data.SetOwner(owner);
    return owner;
}
} // namespace

const CResult CQVImageCodecPNG::Encode(const CQVImage& image, CQVImageFileData& data, bool compress,
                                       int compressionLevel, CQVImageFileWorkStatus* status) const
{
    SetStatusAction(status, CQVImageFileWorkStatus::EAction_Encoding);
    if(compressionLevel < 0)
    {
        compressionLevel = 0;
        compress = false;
    }
    else if(compressionLevel > 9)
        compressionLevel = 9;
    if(compressionLevel == 0)
        compress = false;
    const CResult checked = CheckPage(image);
    if(!checked.IsOK())
        return checked;

    const long long height = image.GetHeight();
    const long long stride = image.GetWidthStepByte();
    const long long estimate = image.GetImageSizeByte() + 108;
    signed char** bufferField = GetBuffer(data);
    long long* sizeField = GetBufferSize(data);
    if(!bufferField || !sizeField)
        return EResult_FailedToProcess;
    // An owned buffer of exactly the estimate (the last encode of this page's size) is written over.
    if(data.IsEmpty() || *sizeField != estimate || !OwnsItsBuffer(data))
    {
        const bool onlyCurrentPage = data.IsOnlyCurrentPage();
        const CResult allocated = data.Alloc(static_cast<long long>(static_cast<double>(estimate) * 1.25));
        data.SetOnlyCurrentPage(onlyCurrentPage);
        if(!allocated.IsOK())
        {
            *sizeField = 0;
            return EResult_NotEnoughMemory;
        }
    }

    std::unique_ptr<unsigned char*[]> rows(new (std::nothrow) unsigned char*[static_cast<size_t>(height)]);
    if(!rows)
        return EResult_NotEnoughMemory;
    unsigned char* pixels = const_cast<unsigned char*>(image.GetBuffer());
    for(long long y = 0; y < height; ++y)
        rows[static_cast<size_t>(y)] = pixels + y * stride;

    Png::SWriteRequest request;
    request.width = static_cast<unsigned long long>(image.GetWidth());
    request.height = static_cast<unsigned long long>(height);
    request.bitDepth = image.GetDepth();
    const int channels = image.GetChannels();
    request.colorType = channels == 1   ? Png::EColorType_Gray
                        : channels == 3 ? Png::EColorType_Rgb
                                        : Png::EColorType_RgbAlpha;
    request.zlibLevel = compress ? compressionLevel : 0;
    request.rows = rows.get();

    unsigned char* buffer = reinterpret_cast<unsigned char*>(*bufferField);
    unsigned long long capacity = static_cast<unsigned long long>(*sizeField);
    unsigned long long written = 0;
    const Png::EWriteOutcome outcome = Png::Write(request, buffer, capacity, written);
    // The adapter may have moved and grown the buffer. Resizing it to the file's length (or keeping
    // the capacity after a failure) also drops a decode source made over the old buffer.
    *bufferField = reinterpret_cast<signed char*>(buffer);
    *sizeField = static_cast<long long>(capacity);
    const long long length = static_cast<long long>(outcome == Png::EWriteOutcome_Written ? written : capacity);
    if(!data.Realloc(length).IsOK())
        *sizeField = length;
    if(outcome == Png::EWriteOutcome_OutOfMemory)
        return EResult_NotEnoughMemory;
    if(outcome != Png::EWriteOutcome_Written)
        return EResult_UnknownError;
    // The page is written: an abort requested meanwhile changes nothing.
    CountStatusPage(status, CQVImageFileWorkStatus::EAction_Encoding);
    return EResult_OK;
}
} // namespace Base
} // namespace PixoriaLib
