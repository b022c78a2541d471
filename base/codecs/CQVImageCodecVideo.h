// The codec of video files, read as page sequences and written from the pages of an image.
#pragma once

#include "CQVImageCodecBase.h"

namespace PixoriaLib
{
namespace Base
{
class CVideoCodecBase;

// A thin front: every operation goes to a worker object made by the constructor. Reading accepts
// only video containers (MP4/MOV/3GP, ASF, AVI, MPEG program and transport streams, Matroska) and
// turns every decoded frame into a page of 8-bit B, G, R, top row first. Being the last built-in
// codec, it is asked only about data that the still-image codecs have refused.
class PIXORIALIB_API CQVImageCodecVideo : public CQVImageCodecBase
{
public:
    // The container that Encode writes; other values are written as MP4.
    enum EContainerType : int
    {
        EContainerType_MPEG4 = 0,
        EContainerType_ASF = 1,
        EContainerType_3GP = 2,
        EContainerType_MPEG2 = 3, // an MPEG-2 transport stream
    };

    // The compressed format that Encode writes.
    enum ECodecType : int
    {
        ECodecType_H264 = 0,
        ECodecType_HEVC = 1,
        ECodecType_WMV1 = 2,
        ECodecType_WMV2 = 3,
        ECodecType_WMV3 = 4, // no encoder on this platform: EResult_UnsupportedType
    };

    CQVImageCodecVideo();
    // A copy has a worker of its own.
    CQVImageCodecVideo(const CQVImageCodecVideo& other);
    CQVImageCodecVideo& operator=(const CQVImageCodecVideo& other);
    ~CQVImageCodecVideo() override;

    PIXORIA_DECLARE_CODEC()

    // EResult_OK for data of an accepted video container with a video stream; EResult_DifferentType
    // for anything else (images included); EResult_NoData for empty data.
    const CResult CheckSignature(const CQVImageFileData& data) const override;
    // Every frame as a page (page 0 selected afterwards). EResult_OK; EResult_PartialOK when the
    // data turned out damaged after at least one frame (the frames read so far stay);
    // EResult_FailedToRead when it cannot be read or fails before the first frame; EResult_Abort
    // aborted through the status (one empty page left); EResult_NoData empty data;
    // EResult_InvalidFile without a decode source.
    const CResult Decode(CQVImageFileData& data, CQVImage& image, CQVImageFileWorkStatus* status) const override;

    using CQVImageCodecBase::Encode;
    // The number of frames of a video file, decoding it once (the low 32 bits). EResult_NullPointer
    // for a null path or count; EResult_FailedToRead (count 0) when the file is no readable video.
    virtual const CResult GetFrameCount(const wchar_t* path, int* count) const;
    virtual const CResult GetFrameCount(const wchar_t* path, int& count) const;
    // The pages of image as the frames of a video at framesPerSecond frames per second, page row 0 at
    // the top, at an average bit rate of one bit per pixel and frame. EResult_InvalidParameter a
    // frame rate of 0 (or above 2^31 - 1); EResult_BufferDoesNotExist an empty selected page;
    // EResult_DifferentSize pages of different sizes; EResult_UnsupportedFormat a page that is not
    // 8-bit unsigned with 1, 3 or 4 channels in a colour sequence among BGR, RGB, BGRA, RGBA, ABGR,
    // ARGB; EResult_UnsupportedType a codec that the container cannot hold (HEVC in ASF or 3GP, WMV
    // outside ASF, WMV3 at all), an odd width or height, or a frame the encoder refuses;
    // EResult_FailedToCreate when the output cannot be made; EResult_Abort aborted; EResult_NoData
    // nothing written.
    virtual const CResult Encode(const CQVImage& image, CQVImageFileData& data, unsigned int framesPerSecond,
                                 EContainerType container, ECodecType codec, CQVImageFileWorkStatus* status) const;

protected:
    using CQVImageCodecBase::GetPageCount;
    // Videos have frames, not pages: EResult_DidNotImplement whatever the arguments.
    const CResult GetPageCount(const wchar_t* path, int* count, bool verify = false) const override;

private:
    // The worker decodes and encodes for the codec and reports into the work status as the codec does.
    friend class CVideoCodecFFmpeg;

    CVideoCodecBase* m_worker;
};
} // namespace Base
} // namespace PixoriaLib
