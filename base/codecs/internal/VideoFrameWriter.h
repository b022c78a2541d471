// Writing frames into a video container collected in a CMemoryByteStream. The FFmpeg calls behind it
// live in FFmpegVideoWriter.cpp alone.
#pragma once

#include <memory>

#include "CQVImageCodecVideo.h"
#include "CResult.h"

namespace PixoriaLib
{
namespace Base
{
class CMemoryByteStream;

// Frames are handed over as top-down rows of 4 bytes per pixel (B, G, R, unused) in the buffer that
// GetFrame gives, then encoded with WriteFrame; Finish completes the container. The writer releases
// every FFmpeg object it made when it goes away, whether it finished or not.
class CVideoFrameWriter
{
public:
    CVideoFrameWriter();
    CVideoFrameWriter(const CVideoFrameWriter&) = delete;
    CVideoFrameWriter& operator=(const CVideoFrameWriter&) = delete;
    ~CVideoFrameWriter();

    // Whether the codec can be written into the container at this frame size: H.264 into every
    // container; HEVC into MP4 and MPEG-TS; WMV1 and WMV2 into ASF only; WMV3 nowhere (no encoder);
    // width and height even.
    static bool IsSupported(CQVImageCodecVideo::EContainerType container, CQVImageCodecVideo::ECodecType codec,
                            long long width, long long height);

    // Starts a container of frames of width x height at framesPerSecond (1 to 2^31 - 1) with the given
    // average bit rate. EResult_UnsupportedType for a combination IsSupported refuses or that the
    // encoder or container does not take; EResult_FailedToCreate when the output objects cannot be
    // made; EResult_NotEnoughMemory out of memory.
    const CResult Open(CMemoryByteStream& stream, CQVImageCodecVideo::EContainerType container,
                       CQVImageCodecVideo::ECodecType codec, int width, int height, unsigned int framesPerSecond,
                       long long bitRate);
    // The frame buffer to fill before each WriteFrame; null before a successful Open.
    unsigned char* GetFrame();
    long long GetFramePitch() const;
    // Encodes the frame buffer as frame number index (its time is index / framesPerSecond).
    // EResult_UnsupportedType when the encoder or the container refuses it.
    const CResult WriteFrame(long long index);
    // Drains the encoder and writes the end of the container. EResult_UnsupportedType when that
    // fails.
    const CResult Finish();

private:
    struct CState;
    std::unique_ptr<CState> m_state;
};
} // namespace Base
} // namespace PixoriaLib
