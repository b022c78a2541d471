// The adapter between CVideoFrameWriter and FFmpeg's encoders, muxers and scaler. The container is
// written through custom I/O callbacks into a CMemoryByteStream, never into a file.
#include "VideoFrameWriter.h"

#include <climits>

#include "CMemoryByteStream.h"
#include "FFmpegHandles.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
struct COutputRelease
{
    void operator()(AVFormatContext* container) const { avformat_free_context(container); }
};
using COutput = std::unique_ptr<AVFormatContext, COutputRelease>;

const char* MuxerNameOf(CQVImageCodecVideo::EContainerType container)
{
    switch(container)
    {
    case CQVImageCodecVideo::EContainerType_ASF:
        return "asf";
    case CQVImageCodecVideo::EContainerType_3GP:
        return "3gp";
    case CQVImageCodecVideo::EContainerType_MPEG2:
        return "mpegts";
    case CQVImageCodecVideo::EContainerType_MPEG4:
    default:
        // Any other value leaves the choice to the writer: MP4.
        return "mp4";
    }
}

const char* EncoderNameOf(CQVImageCodecVideo::ECodecType codec)
{
    switch(codec)
    {
    case CQVImageCodecVideo::ECodecType_H264:
        return "libx264";
    case CQVImageCodecVideo::ECodecType_HEVC:
        return "libx265";
    case CQVImageCodecVideo::ECodecType_WMV1:
        return "wmv1";
    case CQVImageCodecVideo::ECodecType_WMV2:
        return "wmv2";
    default:
        return nullptr; // WMV3 has no encoder here
    }
}

int WriteStream(void* opaque, uint8_t* buffer, int size)
{
    CMemoryByteStream* stream = static_cast<CMemoryByteStream*>(opaque);
    if(size < 0)
        return AVERROR(EINVAL);
    unsigned int written = 0;
    const CResult result = stream->Write(buffer, static_cast<unsigned int>(size), &written);
    if(result.IsFail())
        return result == EResult_NotEnoughMemory ? AVERROR(ENOMEM) : AVERROR(EIO);
    return static_cast<int>(written);
}

int ReadStream(void* opaque, uint8_t* buffer, int size)
{
    CMemoryByteStream* stream = static_cast<CMemoryByteStream*>(opaque);
    if(size < 0)
        return AVERROR(EINVAL);
    unsigned int read = 0;
    if(stream->Read(buffer, static_cast<unsigned int>(size), &read).IsFail())
        return AVERROR(EIO);
    return read == 0 ? AVERROR_EOF : static_cast<int>(read);
}

int64_t SeekStream(void* opaque, int64_t offset, int whence)
{
    CMemoryByteStream* stream = static_cast<CMemoryByteStream*>(opaque);
    whence &= ~AVSEEK_FORCE;
    unsigned long long length = 0;
    if(whence == AVSEEK_SIZE || whence == SEEK_END)
    {
        if(stream->GetLength(&length).IsFail())
            return AVERROR(EIO);
        if(whence == AVSEEK_SIZE)
            return static_cast<int64_t>(length);
    }
    unsigned long long position = 0;
    CResult result = EResult_OK;
    if(whence == SEEK_SET)
        result = stream->Seek(CMemoryByteStream::ESeekOrigin_Begin, offset, 0, &position);
    else if(whence == SEEK_CUR)
        result = stream->Seek(CMemoryByteStream::ESeekOrigin_Current, offset, 0, &position);
    else if(whence == SEEK_END)
    {
        long long target = 0;
        if(__builtin_add_overflow(static_cast<long long>(length), offset, &target))
            return AVERROR(EINVAL);
        result = stream->Seek(CMemoryByteStream::ESeekOrigin_Begin, target, 0, &position);
    }
    else
        return AVERROR(EINVAL);
    if(result.IsFail() || position > static_cast<unsigned long long>(INT64_MAX))
        return AVERROR(EINVAL);
    return static_cast<int64_t>(position);
}
} // namespace

struct CVideoFrameWriter::CState
{
    FFmpeg::CIOContext io;
    COutput container;
    AVStream* stream = nullptr;
    FFmpeg::CCodecContext encoder;
    FFmpeg::CScaleContext scaler;
    FFmpeg::CFrame picture; // BGR0, what callers fill
    FFmpeg::CFrame frame;   // what the encoder takes
    FFmpeg::CPacket packet;
    bool headerWritten = false;

    ~CState()
    {
        // A container whose header went out but whose end never did is left unfinished; the
        // stream's bytes are then simply not used.
        encoder.reset();
        container.reset();
        io.reset();
    }

    // Hands the frame (null: the end) to the encoder and writes every packet it gives out.
    bool Encode(const AVFrame* input)
    {
        if(avcodec_send_frame(encoder.get(), input) < 0)
            return false;
        for(;;)
        {
            const int received = avcodec_receive_packet(encoder.get(), packet.get());
            if(received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                return true;
            if(received < 0)
                return false;
            if(packet->duration <= 0)
                packet->duration = 1;
            av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // av_interleaved_write_frame takes the packet's contents and leaves it blank.
            if(av_interleaved_write_frame(container.get(), packet.get()) < 0)
                return false;
        }
    }
};

CVideoFrameWriter::CVideoFrameWriter() = default;

CVideoFrameWriter::~CVideoFrameWriter() = default;

bool CVideoFrameWriter::IsSupported(CQVImageCodecVideo::EContainerType container, CQVImageCodecVideo::ECodecType codec,
                                    long long width, long long height)
{
    if(width <= 0 || height <= 0 || width % 2 != 0 || height % 2 != 0 || width > INT_MAX || height > INT_MAX)
        return false;
    const bool asf = container == CQVImageCodecVideo::EContainerType_ASF;
    const bool threeGP = container == CQVImageCodecVideo::EContainerType_3GP;
    switch(codec)
    {
    case CQVImageCodecVideo::ECodecType_H264:
        return true;
    case CQVImageCodecVideo::ECodecType_HEVC:
        return !asf && !threeGP;
    case CQVImageCodecVideo::ECodecType_WMV1:
    case CQVImageCodecVideo::ECodecType_WMV2:
        return asf;
    default:
        return false;
    }
}

const CResult CVideoFrameWriter::Open(CMemoryByteStream& output, CQVImageCodecVideo::EContainerType container,
                                      CQVImageCodecVideo::ECodecType codec, int width, int height,
                                      unsigned int framesPerSecond, long long bitRate)
{
    FFmpeg::RouteMessagesToLog();
    m_state.reset();
    // Values outside the enumerations are written as MP4.
    const bool known =
        container >= CQVImageCodecVideo::EContainerType_MPEG4 && container <= CQVImageCodecVideo::EContainerType_MPEG2;
    const CQVImageCodecVideo::EContainerType kind = known ? container : CQVImageCodecVideo::EContainerType_MPEG4;
    if(!IsSupported(kind, codec, width, height) || framesPerSecond == 0 || framesPerSecond > INT_MAX)
        return EResult_UnsupportedType;
    const AVCodec* encoderKind = avcodec_find_encoder_by_name(EncoderNameOf(codec));
    if(!encoderKind)
        return EResult_UnsupportedType;

    std::unique_ptr<CState> state(new (std::nothrow) CState);
    if(!state)
        return EResult_NotEnoughMemory;
    AVFormatContext* made = nullptr;
    if(avformat_alloc_output_context2(&made, nullptr, MuxerNameOf(kind), nullptr) < 0 || !made)
        return EResult_FailedToCreate;
    state->container.reset(made);
    state->io = FFmpeg::MakeIOContext(&output, true, ReadStream, WriteStream, SeekStream);
    state->stream = avformat_new_stream(made, nullptr);
    state->encoder.reset(avcodec_alloc_context3(encoderKind));
    state->packet.reset(av_packet_alloc());
    state->picture.reset(av_frame_alloc());
    state->frame.reset(av_frame_alloc());
    if(!state->io || !state->stream || !state->encoder || !state->packet || !state->picture || !state->frame)
        return EResult_FailedToCreate;
    made->pb = state->io.get();
    made->flags |= AVFMT_FLAG_CUSTOM_IO;

    AVCodecContext* encoder = state->encoder.get();
    const int rate = static_cast<int>(framesPerSecond);
    encoder->width = width;
    encoder->height = height;
    encoder->time_base = AVRational{1, rate};
    encoder->framerate = AVRational{rate, 1};
    encoder->sample_aspect_ratio = AVRational{1, 1};
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->bit_rate = bitRate > 0 ? bitRate : 0;
    encoder->field_order = AV_FIELD_PROGRESSIVE;
    // The frames are converted with the BT.601 matrix in limited range and tagged so.
    encoder->colorspace = AVCOL_SPC_SMPTE170M;
    encoder->color_range = AVCOL_RANGE_MPEG;
    if(made->oformat->flags & AVFMT_GLOBALHEADER)
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The encoders' notes on their settings stay out of the caller's error output; warnings and
    // errors still reach FFmpeg's log.
    encoder->log_level_offset = AV_LOG_VERBOSE - AV_LOG_INFO;
    AVDictionary* options = nullptr;
    if(codec == CQVImageCodecVideo::ECodecType_H264)
        av_dict_set(&options, "x264-params", "log=-1", 0);
    else if(codec == CQVImageCodecVideo::ECodecType_HEVC)
        av_dict_set(&options, "x265-params", "log-level=none", 0);
    const int opened = avcodec_open2(encoder, encoderKind, &options);
    av_dict_free(&options);
    if(opened < 0)
        return EResult_UnsupportedType;
    if(avcodec_parameters_from_context(state->stream->codecpar, encoder) < 0)
        return EResult_UnsupportedType;
    state->stream->time_base = encoder->time_base;
    state->stream->avg_frame_rate = encoder->framerate;
    state->stream->sample_aspect_ratio = encoder->sample_aspect_ratio;
    if(avformat_write_header(made, nullptr) < 0)
        return EResult_UnsupportedType;
    state->headerWritten = true;

    state->picture->format = AV_PIX_FMT_BGR0;
    state->picture->width = width;
    state->picture->height = height;
    state->frame->format = encoder->pix_fmt;
    state->frame->width = width;
    state->frame->height = height;
    if(av_frame_get_buffer(state->picture.get(), 0) < 0 || av_frame_get_buffer(state->frame.get(), 0) < 0)
        return EResult_NotEnoughMemory;
    state->scaler.reset(sws_getContext(width, height, AV_PIX_FMT_BGR0, width, height, encoder->pix_fmt,
                                       SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
    if(!state->scaler)
        return EResult_FailedToCreate;
    sws_setColorspaceDetails(state->scaler.get(), sws_getCoefficients(SWS_CS_DEFAULT), 1,
                             sws_getCoefficients(SWS_CS_ITU601), 0, 0, 1 << 16, 1 << 16);
    m_state = std::move(state);
    return EResult_OK;
}

unsigned char* CVideoFrameWriter::GetFrame()
{
    return m_state ? m_state->picture->data[0] : nullptr;
}

long long CVideoFrameWriter::GetFramePitch() const
{
    return m_state ? m_state->picture->linesize[0] : 0;
}

const CResult CVideoFrameWriter::WriteFrame(long long index)
{
    CState* state = m_state.get();
    if(!state)
        return EResult_UnsupportedType;
    if(av_frame_make_writable(state->frame.get()) < 0)
        return EResult_UnsupportedType;
    const int rows = sws_scale(state->scaler.get(), state->picture->data, state->picture->linesize, 0,
                               state->picture->height, state->frame->data, state->frame->linesize);
    if(rows != state->picture->height)
        return EResult_UnsupportedType;
    state->frame->pts = index;
    state->frame->pkt_duration = 1;
    return state->Encode(state->frame.get()) ? EResult_OK : EResult_UnsupportedType;
}

const CResult CVideoFrameWriter::Finish()
{
    CState* state = m_state.get();
    if(!state)
        return EResult_UnsupportedType;
    if(!state->Encode(nullptr))
        return EResult_UnsupportedType;
    if(av_write_trailer(state->container.get()) < 0)
        return EResult_UnsupportedType;
    avio_flush(state->io.get());
    if(state->io->error < 0)
        return EResult_UnsupportedType;
    return EResult_OK;
}
} // namespace Base
} // namespace PixoriaLib
