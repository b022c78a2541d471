// The adapter between CVideoFrameReader and FFmpeg's demuxers, decoders and scaler.
//
// A video file is outside input. Its bytes reach FFmpeg only through the custom I/O callbacks below,
// which read the decode data source within its size; the container kind is decided by probing and
// must be one of the accepted video containers before any demuxer runs on the data, so an image file
// that FFmpeg could open (PNG, BMP, JPEG, GIF, ...) is refused here.
#include "VideoFrameReader.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "CQVImageDecodeDataBase.h"
#include "FFmpegHandles.h"

extern "C"
{
#include <libavutil/dict.h>
#include <libavutil/pixdesc.h>
}

namespace PixoriaLib
{
namespace Base
{
namespace
{
// The demuxers of the containers that are read as videos.
constexpr std::string_view AcceptedContainers[] = {
    "mov,mp4,m4a,3gp,3g2,mj2", "asf", "avi", "mpeg", "mpegts", "matroska,webm",
};

// Brands of ISO media files that hold still pictures rather than video tracks.
constexpr std::string_view StillPictureBrands[] = {
    "mif1", "msf1", "heic", "heix", "heim", "heis", "avif", "avci", "jp2 ", "jpx ", "crx ",
};

// Frames of at least this many pixels are decoded on several threads.
constexpr long long SmallestThreadedFrame = 320 * 240;

bool IsAcceptedContainer(const AVInputFormat* format)
{
    if(!format || !format->name)
        return false;
    const std::string_view name(format->name);
    return std::find(std::begin(AcceptedContainers), std::end(AcceptedContainers), name) !=
           std::end(AcceptedContainers);
}

bool IsStillPictureBrand(const AVFormatContext* container)
{
    const AVDictionaryEntry* brand = av_dict_get(container->metadata, "major_brand", nullptr, 0);
    if(!brand || !brand->value)
        return false;
    const std::string_view value(brand->value);
    return std::find(std::begin(StillPictureBrands), std::end(StillPictureBrands), value) !=
           std::end(StillPictureBrands);
}

struct CInputRelease
{
    void operator()(AVFormatContext* container) const { avformat_close_input(&container); }
};
using CInput = std::unique_ptr<AVFormatContext, CInputRelease>;

// The read position of FFmpeg inside the decode data source, kept apart from the source's own
// position, which may be used by others between two callbacks.
struct CSourceCursor
{
    CQVImageDecodeDataBase* source = nullptr;
    long long position = 0;
    // Set once the demuxer wanted bytes beyond the end of the data while reading frames: the file
    // was cut short.
    bool readingFrames = false;
    bool wentPastEnd = false;
};

int ReadSource(void* opaque, uint8_t* buffer, int size)
{
    CSourceCursor* cursor = static_cast<CSourceCursor*>(opaque);
    const long long left = cursor->source->GetSize() - cursor->position;
    if(left <= 0 || size <= 0)
        return AVERROR_EOF;
    const int length = static_cast<int>(std::min<long long>(left, size));
    if(!cursor->source->SetPosition(cursor->position).IsOK() || !cursor->source->Read(buffer, length).IsOK())
        return AVERROR(EIO);
    cursor->position += length;
    return length;
}

int64_t SeekSource(void* opaque, int64_t offset, int whence)
{
    CSourceCursor* cursor = static_cast<CSourceCursor*>(opaque);
    const long long size = cursor->source->GetSize();
    whence &= ~AVSEEK_FORCE;
    if(whence == AVSEEK_SIZE)
        return size;
    long long base = 0;
    if(whence == SEEK_CUR)
        base = cursor->position;
    else if(whence == SEEK_END)
        base = size;
    else if(whence != SEEK_SET)
        return AVERROR(EINVAL);
    long long target = 0;
    if(__builtin_add_overflow(base, offset, &target) || target < 0)
        return AVERROR(EINVAL);
    if(target > size)
    {
        if(cursor->readingFrames)
            cursor->wentPastEnd = true;
        return AVERROR(EINVAL);
    }
    cursor->position = target;
    return target;
}

// What a frame says of its colour lies in enumeration fields, but FFmpeg passes on any value a stream
// names (an 8-bit matrix code, say), also those outside the enumeration: the field is read as the
// integer it holds.
template<typename TEnum>
int IntegerOf(const TEnum& field)
{
    static_assert(sizeof(TEnum) == sizeof(int));
    int value = 0;
    std::memcpy(&value, &field, sizeof(value));
    return value;
}

// The luma-chroma matrix that a frame names, as the scaler's coefficient table.
int ScalerColorSpaceOf(int space)
{
    switch(space)
    {
    case AVCOL_SPC_BT709:
        return SWS_CS_ITU709;
    case AVCOL_SPC_FCC:
        return SWS_CS_FCC;
    case AVCOL_SPC_SMPTE240M:
        return SWS_CS_SMPTE240M;
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL:
        return SWS_CS_BT2020;
    default:
        return SWS_CS_DEFAULT;
    }
}

// The planar format of the old full-range ("J") formats, which the scaler takes with the range given
// apart; any other format as it is.
AVPixelFormat PlainFormatOf(int format)
{
    switch(format)
    {
    case AV_PIX_FMT_YUVJ420P:
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
        return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P:
        return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P:
        return AV_PIX_FMT_YUV411P;
    default:
        return static_cast<AVPixelFormat>(format);
    }
}

bool IsFullRange(const AVFrame* frame)
{
    return IntegerOf(frame->color_range) == AVCOL_RANGE_JPEG || PlainFormatOf(frame->format) != frame->format;
}
} // namespace

struct CVideoFrameReader::CState
{
    CSourceCursor cursor;
    long long sourcePosition = 0;
    FFmpeg::CIOContext io;
    CInput container;
    int streamIndex = -1;
    FFmpeg::CCodecContext decoder;
    FFmpeg::CPacket packet;
    FFmpeg::CFrame decoded;
    FFmpeg::CFrame picture;
    FFmpeg::CScaleContext scaler;
    // What the scaler was made for.
    int scalerWidth = 0;
    int scalerHeight = 0;
    int scalerFormat = AV_PIX_FMT_NONE;
    int scalerSpace = -1;
    bool scalerFullRange = false;
    bool packetPending = false;
    bool draining = false;
    // Set at the first error; the frames that the decoder still holds are then given out only while
    // they lie before errorBound in display order (when the bound is known), so that no frame behind
    // a lost one is taken for its successor.
    bool failed = false;
    bool finished = false;
    int64_t errorBound = AV_NOPTS_VALUE;
    // Set once the demuxer flagged a packet as corrupt (a stream whose continuity broke, such as two
    // recordings joined or one with lost packets): from then on a frame the decoder reports damaged,
    // or a packet it refuses, is lost, and the frames after it are still read, as long as any decode.
    bool damagedStream = false;
    bool lostFrames = false;
    // The decoding time of the last packet handed to the decoder.
    int64_t lastDecodingTime = AV_NOPTS_VALUE;

    ~CState()
    {
        // The container goes before the I/O context it reads through.
        container.reset();
        io.reset();
        if(cursor.source)
            cursor.source->SetPosition(sourcePosition);
    }

    // Ends the input: the decoder gives out what it still holds, then the end or the error.
    void StartDraining()
    {
        if(!draining)
        {
            draining = true;
            avcodec_send_packet(decoder.get(), nullptr);
        }
    }

    // An error at a packet with decoding time failedTime (or at the next packet, when the demuxer
    // failed). Every packet from there on has a decoding time of at least failedTime, and a frame's
    // presentation time is never below its decoding time, so the frames shown before failedTime are
    // exactly those that need nothing from the lost packets.
    void Fail(int64_t failedTime)
    {
        if(!failed)
        {
            failed = true;
            errorBound = failedTime;
        }
        StartDraining();
    }
    void FailAfterLastPacket() { Fail(lastDecodingTime == AV_NOPTS_VALUE ? AV_NOPTS_VALUE : lastDecodingTime + 1); }

    bool Convert()
    {
        const AVFrame* frame = decoded.get();
        const int space = ScalerColorSpaceOf(IntegerOf(frame->colorspace));
        const bool fullRange = IsFullRange(frame);
        if(!scaler || scalerWidth != frame->width || scalerHeight != frame->height || scalerFormat != frame->format ||
           scalerSpace != space || scalerFullRange != fullRange)
        {
            scaler.reset(sws_getContext(frame->width, frame->height, PlainFormatOf(frame->format), frame->width,
                                        frame->height, AV_PIX_FMT_BGR24, SWS_BICUBIC, nullptr, nullptr, nullptr));
            if(!scaler)
                return false;
            // The output is full-range RGB whatever the input's range.
            sws_setColorspaceDetails(scaler.get(), sws_getCoefficients(space), fullRange ? 1 : 0,
                                     sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
            scalerWidth = frame->width;
            scalerHeight = frame->height;
            scalerFormat = frame->format;
            scalerSpace = space;
            scalerFullRange = fullRange;
        }
        if(picture->width != frame->width || picture->height != frame->height)
        {
            av_frame_unref(picture.get());
            picture->format = AV_PIX_FMT_BGR24;
            picture->width = frame->width;
            picture->height = frame->height;
            if(av_frame_get_buffer(picture.get(), 0) < 0)
            {
                picture->width = 0;
                picture->height = 0;
                return false;
            }
        }
        const int rows =
            sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, picture->data, picture->linesize);
        return rows == frame->height;
    }
};

CVideoFrameReader::CVideoFrameReader() = default;

CVideoFrameReader::~CVideoFrameReader() = default;

const CResult CVideoFrameReader::Open(CQVImageDecodeDataBase& source, bool prepareDecoding)
{
    FFmpeg::RouteMessagesToLog();
    m_state.reset();
    std::unique_ptr<CState> state(new (std::nothrow) CState);
    if(!state)
        return EResult_NotEnoughMemory;
    state->cursor.source = &source;
    state->sourcePosition = source.GetPosition();
    if(source.GetSize() <= 0)
        return EResult_DifferentType;
    state->io = FFmpeg::MakeIOContext(&state->cursor, false, ReadSource, nullptr, SeekSource);
    if(!state->io)
        return EResult_NotEnoughMemory;

    // The container kind is decided before any demuxer looks at the data.
    const AVInputFormat* format = nullptr;
    const int score = av_probe_input_buffer2(state->io.get(), &format, "", nullptr, 0, 0);
    if(score <= AVPROBE_SCORE_RETRY || !IsAcceptedContainer(format))
        return EResult_DifferentType;

    AVFormatContext* container = avformat_alloc_context();
    if(!container)
        return EResult_NotEnoughMemory;
    container->pb = state->io.get();
    container->flags |= AVFMT_FLAG_CUSTOM_IO;
    // Only the probed demuxer, and no protocol: nothing in the file can make FFmpeg open another
    // file or a network resource.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", format->name, 0);
    av_dict_set(&options, "protocol_whitelist", "", 0);
    const int opened = avformat_open_input(&container, "", format, &options);
    av_dict_free(&options);
    if(opened < 0)
        return EResult_DifferentType; // avformat_open_input released the context
    state->container.reset(container);
    if(IsStillPictureBrand(container) || avformat_find_stream_info(container, nullptr) < 0)
        return EResult_DifferentType;

    state->streamIndex = -1;
    for(unsigned int i = 0; i < container->nb_streams; ++i)
    {
        const AVStream* stream = container->streams[i];
        if(stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
        {
            state->streamIndex = static_cast<int>(i);
            break;
        }
    }
    if(state->streamIndex < 0)
        return EResult_DifferentType;
    AVStream* stream = container->streams[state->streamIndex];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if(!codec)
        return EResult_UnsupportedType;
    if(prepareDecoding)
    {
        // Only the chosen stream is demuxed further.
        for(unsigned int i = 0; i < container->nb_streams; ++i)
            container->streams[i]->discard =
                static_cast<int>(i) == state->streamIndex ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
        state->decoder.reset(avcodec_alloc_context3(codec));
        state->packet.reset(av_packet_alloc());
        state->decoded.reset(av_frame_alloc());
        state->picture.reset(av_frame_alloc());
        if(!state->decoder || !state->packet || !state->decoded || !state->picture)
            return EResult_NotEnoughMemory;
        if(avcodec_parameters_to_context(state->decoder.get(), stream->codecpar) < 0)
            return EResult_UnsupportedType;
        state->decoder->pkt_timebase = stream->time_base;
        // Decoding threads pay off for large frames; for small ones, starting them costs more than
        // the whole decode.
        const long long pixels = static_cast<long long>(stream->codecpar->width) * stream->codecpar->height;
        state->decoder->thread_count = pixels >= SmallestThreadedFrame ? 0 : 1;
        if(avcodec_open2(state->decoder.get(), codec, nullptr) < 0)
            return EResult_UnsupportedType;
        state->cursor.readingFrames = true;
    }
    m_state = std::move(state);
    return EResult_OK;
}

CVideoFrameReader::EStep CVideoFrameReader::ReadFrame(bool convert)
{
    CState* state = m_state.get();
    if(!state || !state->decoder || state->finished)
        return EStep_Error;
    const auto stop = [state](EStep step) {
        state->finished = true;
        return step;
    };
    for(;;)
    {
        const int received = avcodec_receive_frame(state->decoder.get(), state->decoded.get());
        if(received == 0)
        {
            const AVFrame* frame = state->decoded.get();
            const int64_t time = frame->best_effort_timestamp;
            const bool corrupt = (frame->flags & AV_FRAME_FLAG_CORRUPT) || frame->decode_error_flags ||
                                 frame->width <= 0 || frame->height <= 0;
            const bool behindError = state->failed && state->errorBound != AV_NOPTS_VALUE &&
                                     (time == AV_NOPTS_VALUE || time >= state->errorBound);
            if(corrupt && !behindError && state->damagedStream && !state->failed)
            {
                av_frame_unref(state->decoded.get());
                state->lostFrames = true;
                continue;
            }
            if(corrupt || behindError)
            {
                av_frame_unref(state->decoded.get());
                return stop(EStep_Error);
            }
            const bool converted = !convert || state->Convert();
            av_frame_unref(state->decoded.get());
            if(!converted)
                return stop(EStep_Error);
            return EStep_Frame;
        }
        if(received == AVERROR_EOF)
            return stop(state->failed ? EStep_Error : EStep_End);
        if(received != AVERROR(EAGAIN) || state->draining)
            return stop(EStep_Error);

        // The decoder wants input.
        if(!state->packetPending)
        {
            const int read = av_read_frame(state->container.get(), state->packet.get());
            if(read < 0)
            {
                if(read == AVERROR_EOF && !state->cursor.wentPastEnd)
                    state->StartDraining();
                else
                    state->FailAfterLastPacket();
                continue;
            }
            if(state->cursor.wentPastEnd)
            {
                // The container points beyond the end of the data: the file was cut short.
                av_packet_unref(state->packet.get());
                state->FailAfterLastPacket();
                continue;
            }
            if(state->packet->stream_index != state->streamIndex)
            {
                av_packet_unref(state->packet.get());
                continue;
            }
            if(state->packet->flags & AV_PKT_FLAG_CORRUPT)
            {
                // A packet that the end of the data cut short: what follows it is missing.
                if(avio_feof(state->container->pb))
                {
                    const int64_t time = state->packet->dts;
                    av_packet_unref(state->packet.get());
                    if(time != AV_NOPTS_VALUE)
                        state->Fail(time);
                    else
                        state->FailAfterLastPacket();
                    continue;
                }
                // Inside the data it still goes to the decoder, as FFmpeg's own tools do: often only
                // the container's continuity broke and the frame is whole.
                state->damagedStream = true;
            }
            state->packetPending = true;
        }
        const int sent = avcodec_send_packet(state->decoder.get(), state->packet.get());
        if(sent == AVERROR(EAGAIN))
            continue; // taken after the decoder has given out a frame
        const int64_t time = state->packet->dts;
        av_packet_unref(state->packet.get());
        state->packetPending = false;
        if(sent < 0 && state->damagedStream)
            state->lostFrames = true;
        else if(sent < 0)
        {
            if(time != AV_NOPTS_VALUE)
                state->Fail(time);
            else
                state->FailAfterLastPacket();
        }
        else if(time != AV_NOPTS_VALUE)
            state->lastDecodingTime = time;
    }
}

long long CVideoFrameReader::CountFrames()
{
    long long count = 0;
    while(ReadFrame(false) == EStep_Frame)
        ++count;
    return count;
}

bool CVideoFrameReader::LostFrames() const
{
    return m_state && m_state->lostFrames;
}

int CVideoFrameReader::GetWidth() const
{
    return m_state && m_state->picture ? m_state->picture->width : 0;
}

int CVideoFrameReader::GetHeight() const
{
    return m_state && m_state->picture ? m_state->picture->height : 0;
}

const unsigned char* CVideoFrameReader::GetPixels() const
{
    return m_state && m_state->picture ? m_state->picture->data[0] : nullptr;
}

long long CVideoFrameReader::GetPitch() const
{
    return m_state && m_state->picture ? m_state->picture->linesize[0] : 0;
}
} // namespace Base
} // namespace PixoriaLib
