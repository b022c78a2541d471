// Reading the frames of a video file as BGR pictures, over the bytes of a decode data source. The
// FFmpeg calls behind it live in FFmpegVideoReader.cpp alone.
#pragma once

#include <memory>

#include "CResult.h"

namespace PixoriaLib
{
namespace Base
{
class CQVImageDecodeDataBase;

// Only real video containers are read: MP4/MOV/3GP, ASF, AVI, MPEG program and transport streams
// and Matroska, never a still-image kind that FFmpeg would also open. The bytes are reached through
// the source alone (no path ever reaches FFmpeg); the source's position is restored when the reader
// goes away. One reader serves one thread.
class CVideoFrameReader
{
public:
    enum EStep : int
    {
        EStep_Frame = 0, // a frame was decoded
        EStep_End = 1,   // the stream ended normally
        EStep_Error = 2, // damaged or truncated data, or a frame that the decoder reports as corrupt
    };

    CVideoFrameReader();
    CVideoFrameReader(const CVideoFrameReader&) = delete;
    CVideoFrameReader& operator=(const CVideoFrameReader&) = delete;
    ~CVideoFrameReader();

    // Opens the source as a video with at least one video stream (cover pictures do not count) and,
    // with prepareDecoding, opens the decoder of the first one. EResult_OK; EResult_DifferentType
    // when the data is not a video of an accepted container; EResult_UnsupportedType when no
    // decoder for its video can be opened; EResult_NotEnoughMemory out of memory.
    const CResult Open(CQVImageDecodeDataBase& source, bool prepareDecoding);
    // The next frame of the opened stream; with convert the frame is turned into top-down BGR that
    // GetPixels, GetPitch, GetWidth and GetHeight describe until the next call.
    EStep ReadFrame(bool convert);
    // Decodes the rest of the stream and counts its frames (up to an error or the end).
    long long CountFrames();
    // True when frames were lost in a stream whose demuxer reported damage: the frames read after them
    // follow on from the lost ones.
    bool LostFrames() const;

    int GetWidth() const;
    int GetHeight() const;
    const unsigned char* GetPixels() const;
    long long GetPitch() const;

private:
    struct CState;
    std::unique_ptr<CState> m_state;
};
} // namespace Base
} // namespace PixoriaLib
