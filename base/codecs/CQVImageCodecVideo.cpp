#include "CQVImageCodecVideo.h"

#include <new>
#include <typeinfo>

#include "CVideoCodecFFmpeg.h"

namespace PixoriaLib
{
namespace Base
{
CQVImageCodecVideo::CQVImageCodecVideo() : m_worker(new (std::nothrow) CVideoCodecFFmpeg())
{
}

CQVImageCodecVideo::CQVImageCodecVideo(const CQVImageCodecVideo& other)
    : CQVImageCodecBase(other), m_worker(new (std::nothrow) CVideoCodecFFmpeg())
{
}

CQVImageCodecVideo& CQVImageCodecVideo::operator=(const CQVImageCodecVideo& other)
{
    // The worker holds nothing, so each codec keeps its own.
    CQVImageCodecBase::operator=(other);
    return *this;
}

CQVImageCodecVideo::~CQVImageCodecVideo()
{
    delete m_worker;
}

PIXORIA_DEFINE_CODEC(CQVImageCodecVideo)

const CResult CQVImageCodecVideo::CheckSignature(const CQVImageFileData& data) const
{
    if(!m_worker)
        return EResult_InvalidObject;
    return m_worker->CheckSignature(data);
}

const CResult CQVImageCodecVideo::Decode(CQVImageFileData& data, CQVImage& image, CQVImageFileWorkStatus* status) const
{
    if(!m_worker)
        return EResult_InvalidObject;
    return m_worker->Decode(data, image, status);
}

const CResult CQVImageCodecVideo::GetPageCount(const wchar_t*, int*, bool) const
{
    return EResult_DidNotImplement;
}

const CResult CQVImageCodecVideo::GetFrameCount(const wchar_t* path, int* count) const
{
    if(!m_worker)
        return EResult_InvalidObject;
    return m_worker->GetFrameCount(path, count);
}

const CResult CQVImageCodecVideo::GetFrameCount(const wchar_t* path, int& count) const
{
    if(!m_worker)
        return EResult_InvalidObject;
    return m_worker->GetFrameCount(path, count);
}

const CResult CQVImageCodecVideo::Encode(const CQVImage& image, CQVImageFileData& data, unsigned int framesPerSecond,
                                         EContainerType container, ECodecType codec,
                                         CQVImageFileWorkStatus* status) const
{
    if(!m_worker)
        return EResult_InvalidObject;
    return m_worker->Encode(image, data, framesPerSecond, container, codec, status);
}
} // namespace Base
} // namespace PixoriaLib
