// The worker behind CQVImageCodecVideo: the operations that a video back end carries out for the
// codec object, which only forwards to it.
#pragma once

#include "CQVBase.h"
#include "CQVImageCodecVideo.h"

namespace PixoriaLib
{
namespace Base
{
class CQVImage;
class CQVImageFileData;
class CQVImageFileWorkStatus;

class CVideoCodecBase : public CQVBase
{
public:
    CVideoCodecBase() = default;
    CVideoCodecBase(const CVideoCodecBase& other) = default;
    ~CVideoCodecBase() override;

    long long GetClassType() const override;

    virtual const CResult CheckSignature(const CQVImageFileData& data) const = 0;
    virtual const CResult GetFrameCount(const wchar_t* path, int* count) const = 0;
    virtual const CResult GetFrameCount(const wchar_t* path, int& count) const = 0;
    virtual const CResult Encode(const CQVImage& image, CQVImageFileData& data, unsigned int framesPerSecond,
                                 CQVImageCodecVideo::EContainerType container, CQVImageCodecVideo::ECodecType codec,
                                 CQVImageFileWorkStatus* status) const = 0;
    virtual const CResult Decode(CQVImageFileData& data, CQVImage& image, CQVImageFileWorkStatus* status) const = 0;
};
} // namespace Base
} // namespace PixoriaLib
