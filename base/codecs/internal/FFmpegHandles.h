// Owning handles of the FFmpeg objects that the video reader and writer use, so that every object is
// released on every path. Included only by the FFmpeg adapter sources.
#pragma once

#include <memory>

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavformat/avio.h>
#include <libavutil/frame.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

namespace PixoriaLib
{
namespace Base
{
namespace FFmpeg
{
struct CCodecContextRelease
{
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct CFrameRelease
{
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct CPacketRelease
{
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct CScaleRelease
{
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};
// A custom I/O context and the buffer it holds (which FFmpeg may have replaced meanwhile).
struct CIOContextRelease
{
    void operator()(AVIOContext* io) const
    {
        if(!io)
            return;
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
struct CDictionaryRelease
{
    void operator()(AVDictionary* dictionary) const { av_dict_free(&dictionary); }
};

using CCodecContext = std::unique_ptr<AVCodecContext, CCodecContextRelease>;
using CFrame = std::unique_ptr<AVFrame, CFrameRelease>;
using CPacket = std::unique_ptr<AVPacket, CPacketRelease>;
using CScaleContext = std::unique_ptr<SwsContext, CScaleRelease>;
using CIOContext = std::unique_ptr<AVIOContext, CIOContextRelease>;

// Sends FFmpeg's warnings and errors to the library's log from now on (FFmpegLog.cpp); the reader and
// the writer call it before they use FFmpeg. It sets FFmpeg's process-wide message handler.
void RouteMessagesToLog();

// The size of the buffers between FFmpeg and our custom I/O callbacks.
constexpr int IOBufferSize = 64 * 1024;

// A custom I/O context over opaque with the three callbacks; null (nothing left behind) on failure.
inline CIOContext MakeIOContext(void* opaque, bool writable, int (*read)(void*, uint8_t*, int),
                                int (*write)(void*, uint8_t*, int), int64_t (*seek)(void*, int64_t, int))
{
    unsigned char* buffer = static_cast<unsigned char*>(av_malloc(IOBufferSize));
    if(!buffer)
        return nullptr;
    AVIOContext* io = avio_alloc_context(buffer, IOBufferSize, writable ? 1 : 0, opaque, read, write, seek);
    if(!io)
    {
        av_free(buffer);
        return nullptr;
    }
    return CIOContext(io);
}
} // namespace FFmpeg
} // namespace Base
} // namespace PixoriaLib
