#include "CVideoCodecFFmpeg.h"

#include <climits>
#include <cstring>

#include "CMemoryByteStream.h"
#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageDecodeDataBase.h"
#include "CQVImageExtraDataColor.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"
#include "CQVImagePage.h"
#include "NumericConversion.h"
#include "VideoFrameReader.h"
#include "VideoFrameWriter.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
// The worker reports through the codec's status steps, like every other codec.
using CVideoStatus = CQVImageCodecVideo;

// The colour sequence of a page's colour extra data, or -1 (default) when it has none.
int ColorSequenceOf(const CQVImagePage& page)
{
    const CQVImageExtraDataColor* color =
        dynamic_cast<const CQVImageExtraDataColor*>(page.GetExtraData(EImageExtraDataType_Color, 0));
    return color ? static_cast<int>(color->GetColorSequence()) : static_cast<int>(EColorSequence_Default);
}

// Where blue, green and red lie inside a pixel of the sequence, in channels.
struct SChannelOffsets
{
    int blue;
    int green;
    int red;
};

SChannelOffsets ChannelOffsetsOf(int sequence)
{
    switch(sequence)
    {
    case EColorSequence_RGB:
    case EColorSequence_RGBA:
        return {2, 1, 0};
    case EColorSequence_ABGR:
        return {1, 2, 3};
    case EColorSequence_ARGB:
        return {3, 2, 1};
    default:
        return {0, 1, 2};
    }
}

// Whether every page of the image has the size of the first one given.
bool AllPagesOfSize(const CQVImage& image, long long width, long long height)
{
    for(int index = 0; index < image.GetPageCount(); ++index)
    {
        const CQVImagePage* page = image.GetPage(index);
        if(!page || page->GetWidth() != width || page->GetHeight() != height)
            return false;
    }
    return true;
}
} // namespace

CVideoCodecFFmpeg::~CVideoCodecFFmpeg() = default;

PIXORIA_DEFINE_OBJECT(CVideoCodecFFmpeg)

const CResult CVideoCodecFFmpeg::CheckSignature(const CQVImageFileData& data) const
{
    if(data.IsEmpty())
        return EResult_NoData;
    CQVImageDecodeDataBase* source = data.GetImageDecodeData();
    if(!source)
        return EResult_DifferentType;
    CVideoFrameReader reader;
    return reader.Open(*source, false).IsOK() ? EResult_OK : EResult_DifferentType;
}

const CResult CVideoCodecFFmpeg::GetFrameCount(const wchar_t* path, int* count) const
{
    if(!path || !count)
        return EResult_NullPointer;
    *count = 0;
    CQVImageFileData file;
    if(file.Read(CQVString<wchar_t>(path), 0, nullptr, true).IsFail())
        return EResult_FailedToRead;
    CQVImageDecodeDataBase* source = file.GetImageDecodeData();
    if(!source)
        return EResult_FailedToRead;
    CVideoFrameReader reader;
    if(reader.Open(*source, true).IsFail())
        return EResult_FailedToRead;
    // The low 32 bits of the count.
    *count = static_cast<int>(static_cast<unsigned int>(static_cast<unsigned long long>(reader.CountFrames())));
    return EResult_OK;
}

const CResult CVideoCodecFFmpeg::GetFrameCount(const wchar_t* path, int& count) const
{
    return GetFrameCount(path, &count);
}

const CResult CVideoCodecFFmpeg::CheckPageFormat(const CQVImagePage& page)
{
    if(page.GetDepth() != 8 || page.IsSigned() || page.IsFloatingPoint())
        return EResult_UnsupportedFormat;
    const int channels = page.GetChannels();
    if(channels != 1 && channels != 3 && channels != 4)
        return EResult_UnsupportedFormat;
    if(channels == 1)
        return EResult_OK;
    const int sequence = ColorSequenceOf(page);
    if(sequence < EColorSequence_Default || sequence > EColorSequence_ARGB)
        return EResult_UnsupportedFormat;
    // A three-channel page holds only the three-channel sequences: the four-channel ones would
    // place a colour in a fourth channel that it does not have.
    if(channels == 3 && sequence != EColorSequence_Default && sequence != EColorSequence_BGR &&
       sequence != EColorSequence_RGB)
        return EResult_UnsupportedFormat;
    return EResult_OK;
}

const CResult CVideoCodecFFmpeg::CopyPageToFrame(const CQVImagePage* page, unsigned char* frame, long long pitch)
{
    if(!page || !frame)
        return EResult_NullPointer;
    const CResult format = CheckPageFormat(*page);
    if(format.IsFail())
        return format;
    const long long width = page->GetWidth();
    const long long height = page->GetHeight();
    const long long stride = page->GetWidthStepByte();
    const unsigned char* pixels = page->GetBuffer();
    if(width <= 0 || height <= 0 || stride <= 0 || page->GetImageSizeByte() <= 0 || !pixels || pitch < width * 4)
        return EResult_BufferDoesNotExist;
    const int channels = page->GetChannels();
    const bool separated = page->IsChannelSeparated();
    const int sequence = ColorSequenceOf(*page);
    const SChannelOffsets offsets = ChannelOffsetsOf(sequence);
    const long long channelStep = separated ? page->GetSeparatedChannelStepByte() : 1;
    const long long pixelStep = separated ? 1 : channels;
    const long long blue = offsets.blue * channelStep;
    const long long green = offsets.green * channelStep;
    const long long red = offsets.red * channelStep;
    // Interleaved four-channel rows already in the frame's byte order go over as they are.
    const bool bgraRows =
        channels == 4 && !separated &&
        (sequence == EColorSequence_Default || sequence == EColorSequence_BGR || sequence == EColorSequence_BGRA);

    for(long long y = 0; y < height; ++y)
    {
        const unsigned char* source = pixels + y * stride;
        unsigned char* target = frame + y * pitch;
        if(bgraRows)
        {
            std::memcpy(target, source, static_cast<size_t>(width * 4));
            continue;
        }
        for(long long x = 0; x < width; ++x, source += pixelStep, target += 4)
        {
            if(channels == 1)
            {
                target[0] = target[1] = target[2] = source[0];
            }
            else
            {
                target[0] = source[blue];
                target[1] = source[green];
                target[2] = source[red];
            }
            target[3] = 0;
        }
    }
    return EResult_OK;
}

const CResult CVideoCodecFFmpeg::CopyFrameToPage(CQVImage& image, const CVideoFrameReader& reader)
{
    const int width = reader.GetWidth();
    const int height = reader.GetHeight();
    const unsigned char* pixels = reader.GetPixels();
    const long long pitch = reader.GetPitch();
    if(width <= 0 || height <= 0 || !pixels || pitch < static_cast<long long>(width) * 3)
        return EResult_UnsupportedFormat;
    const CQVImagePage* first = image.GetPage(0);
    if(image.GetPageCount() > 1 || (first && first->GetBuffer()))
    {
        if(image.CreatePage(-1) < 0)
            return EResult_NotEnoughMemory;
    }
    image.SelectPage(image.GetPageCount() - 1);
    const CResult created = image.Create(width, height, CMultiVar<double>(), EPixelFormat_C3_U8, 4);
    if(created.IsFail())
        return created;
    unsigned char* target = const_cast<unsigned char*>(image.GetBuffer());
    const long long stride = image.GetWidthStepByte();
    if(!target || stride <= 0 || image.GetImageSizeByte() <= 0)
        return EResult_FailedToCreate;
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    if(pitch == stride)
    {
        std::memcpy(target, pixels, static_cast<size_t>(stride) * static_cast<size_t>(height - 1) + rowBytes);
        return EResult_OK;
    }
    for(int y = 0; y < height; ++y)
        std::memcpy(target + y * stride, pixels + y * pitch, rowBytes);
    return EResult_OK;
}

const CResult CVideoCodecFFmpeg::Decode(CQVImageFileData& data, CQVImage& image, CQVImageFileWorkStatus* status) const
{
    const CResult result = DecodeFrames(data, image, status);
    CVideoStatus::SetStatusAction(status, CQVImageFileWorkStatus::EAction_None);
    return result;
}

const CResult CVideoCodecFFmpeg::DecodeFrames(CQVImageFileData& data, CQVImage& image,
                                              CQVImageFileWorkStatus* status) const
{
    if(data.IsEmpty())
        return EResult_NoData;
    CQVImageDecodeDataBase* source = data.GetImageDecodeData();
    if(!source)
        return EResult_InvalidFile;

    // For a file read on demand the progress advances by the bytes of one frame per frame, which
    // takes a count of the frames first.
    long long bytesPerFrame = 0;
    if(status && data.IsDelayLoad())
    {
        CVideoFrameReader counter;
        if(counter.Open(*source, true).IsOK())
        {
            const long long frames = counter.CountFrames();
            if(frames > 0)
                bytesPerFrame = source->GetSize() / frames;
        }
    }
    CVideoFrameReader reader;
    if(reader.Open(*source, true).IsFail())
        return EResult_FailedToRead;
    CVideoStatus::SetStatusAction(status, CQVImageFileWorkStatus::EAction_Decoding);

    image.Clear();
    CResult result = EResult_OK;
    bool failed = false;
    long long frames = 0;
    for(;;)
    {
        if(CVideoStatus::CountStatusPage(status, CQVImageFileWorkStatus::EAction_Decoding, bytesPerFrame).IsFail())
        {
            result = EResult_Abort;
            break;
        }
        const CVideoFrameReader::EStep step = reader.ReadFrame(true);
        if(step == CVideoFrameReader::EStep_End)
            break;
        if(step == CVideoFrameReader::EStep_Error || CopyFrameToPage(image, reader).IsFail())
        {
            failed = true;
            break;
        }
        ++frames;
    }
    image.SelectPage(0);
    // A video of which no frame decodes (an index cut short, say) gives nothing to show.
    if(result != EResult_Abort)
        result = frames == 0 ? EResult_FailedToRead : failed || reader.LostFrames() ? EResult_PartialOK : EResult_OK;
    if(result.IsFail())
        image.Clear();
    return result;
}

const CResult CVideoCodecFFmpeg::Encode(const CQVImage& image, CQVImageFileData& data, unsigned int framesPerSecond,
                                        CQVImageCodecVideo::EContainerType container,
                                        CQVImageCodecVideo::ECodecType codec, CQVImageFileWorkStatus* status) const
{
    CVideoStatus::SetStatusAction(status, CQVImageFileWorkStatus::EAction_Encoding);
    if(framesPerSecond == 0)
        return EResult_InvalidParameter;
    const CQVImagePage* selected = image.GetSelectedPage();
    if(!selected || selected->GetWidth() <= 0 || selected->GetHeight() <= 0)
        return EResult_BufferDoesNotExist;
    const long long width = selected->GetWidth();
    const long long height = selected->GetHeight();
    if(!AllPagesOfSize(image, width, height))
        return EResult_DifferentSize;
    for(int index = 0; index < image.GetPageCount(); ++index)
    {
        const CResult format = CheckPageFormat(*image.GetPage(index));
        if(format.IsFail())
            return format;
    }
    // Frame times are counted in 1 / framesPerSecond, a fraction of 32-bit signed terms.
    if(framesPerSecond > INT_MAX)
        return EResult_InvalidParameter;
    if(width > INT_MAX || height > INT_MAX)
        return EResult_UnsupportedType;

    // One bit per pixel and frame.
    const long long bitRate = ConvertToInteger<long long>(static_cast<double>(width) * static_cast<double>(height) *
                                                          static_cast<double>(framesPerSecond));
    CMemoryByteStream stream;
    {
        CVideoFrameWriter writer;
        const CResult opened = writer.Open(stream, container, codec, static_cast<int>(width), static_cast<int>(height),
                                           framesPerSecond, bitRate);
        if(opened.IsFail())
            return opened;
        for(int index = 0; index < image.GetPageCount(); ++index)
        {
            const CResult counted = CVideoStatus::CountStatusPage(status, CQVImageFileWorkStatus::EAction_Encoding);
            if(counted.IsFail())
                return counted;
            if(CopyPageToFrame(image.GetPage(index), writer.GetFrame(), writer.GetFramePitch()).IsFail() ||
               writer.WriteFrame(index).IsFail())
                return EResult_UnsupportedType;
        }
        if(writer.Finish().IsFail())
            return EResult_UnsupportedType;
    }
    stream.Release();

    const bool onlyCurrentPage = data.IsOnlyCurrentPage();
    CResult copied = EResult_OK;
    stream.VisitContents([&](const unsigned char* bytes, size_t length) {
        if(length == 0)
        {
            copied = EResult_NoData;
            return;
        }
        copied = data.Alloc(static_cast<long long>(length));
        if(copied.IsOK())
            std::memcpy(data.GetBuffer(), bytes, length);
    });
    data.SetOnlyCurrentPage(onlyCurrentPage);
    return copied;
}
} // namespace Base
} // namespace PixoriaLib
