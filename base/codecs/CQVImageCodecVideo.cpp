#include "CQVImageCodecVideo.h"

#include <typeinfo>

namespace PixoriaLib
{
namespace Base
{
CQVImageCodecVideo::~CQVImageCodecVideo() = default;

PIXORIA_DEFINE_CODEC(CQVImageCodecVideo)

const CResult CQVImageCodecVideo::GetFrameCount(const wchar_t* path, int* count) const
{
    if(!path || !count)
        return EResult_NullPointer;
    return EResult_DidNotImplement;
}

const CResult CQVImageCodecVideo::Encode(const CQVImage&, CQVImageFileData&, unsigned int, EContainerType, ECodecType,
                                         CQVImageFileWorkStatus*) const
{
    return EResult_DidNotImplement;
}
} // namespace Base
} // namespace PixoriaLib
