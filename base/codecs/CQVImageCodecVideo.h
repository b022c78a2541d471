// The codec of video files, read as page sequences and written from the pages of an image.
#pragma once

#include "CQVImageCodecBase.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CQVImageCodecVideo : public CQVImageCodecBase
{
public:
    enum EContainerType : int
    {
        EContainerType_MPEG4 = 0,
        EContainerType_ASF = 1,
        EContainerType_3GP = 2,
        EContainerType_MPEG2 = 3,
    };

    enum ECodecType : int
    {
        ECodecType_H264 = 0,
        ECodecType_HEVC = 1,
        ECodecType_WMV1 = 2,
        ECodecType_WMV2 = 3,
        ECodecType_WMV3 = 4,
    };

    CQVImageCodecVideo() = default;
    CQVImageCodecVideo(const CQVImageCodecVideo& other) = default;
    ~CQVImageCodecVideo() override;

    PIXORIA_DECLARE_CODEC()

    using CQVImageCodecBase::Encode;
    // The number of frames of a video file. 13 for a null path or count.
    virtual const CResult GetFrameCount(const wchar_t* path, int* count) const;
    // The pages of image as the frames of a video at framesPerSecond frames per second.
    virtual const CResult Encode(const CQVImage& image, CQVImageFileData& data, unsigned int framesPerSecond,
                                 EContainerType container, ECodecType codec, CQVImageFileWorkStatus* status) const;
};
} // namespace Base
} // namespace PixoriaLib
