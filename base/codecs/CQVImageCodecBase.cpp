#include "CQVImageCodecBase.h"

#include <typeinfo>

#include "CInternalQVImageFileData.h"
#include "CQVImageFileData.h"

namespace PixoriaLib
{
namespace Base
{
CQVImageCodecBase::~CQVImageCodecBase() = default;

PIXORIA_DEFINE_CODEC(CQVImageCodecBase)

const CResult CQVImageCodecBase::CheckSignature(const CQVImageFileData&) const
{
    return EResult_DidNotImplement;
}

const CResult CQVImageCodecBase::Encode(const CQVImage&, CQVImageFileData&, bool, int, CQVImageFileWorkStatus*) const
{
    return EResult_DidNotImplement;
}

const CResult CQVImageCodecBase::Decode(CQVImageFileData&, CQVImage&, CQVImageFileWorkStatus*) const
{
    return EResult_DidNotImplement;
}

const CResult CQVImageCodecBase::GetFileVersion(const wchar_t*, signed char* version) const
{
    if(!version)
        return EResult_NullPointer;
    *version = -1;
    return EResult_DidNotImplement;
}

const CResult CQVImageCodecBase::GetFileVersion(const wchar_t* path, signed char& version) const
{
    return GetFileVersion(path, &version);
}

const CResult CQVImageCodecBase::GetPageCount(const wchar_t* path, int* count, bool) const
{
    if(!path || !count)
        return EResult_NullPointer;
    *count = -1;
    return EResult_DidNotImplement;
}

const CResult CQVImageCodecBase::GetPageCount(const wchar_t* path, int& count, bool verify) const
{
    return GetPageCount(path, &count, verify);
}

const CResult CQVImageCodecBase::DecodeSpecificPage(const wchar_t* path, int, CQVImage* image, bool) const
{
    if(!path || !image)
        return EResult_NullPointer;
    return EResult_DidNotImplement;
}

const CResult CQVImageCodecBase::DecodeSpecificPage(const wchar_t* path, int page, CQVImage& image, bool flag) const
{
    return DecodeSpecificPage(path, page, &image, flag);
}

signed char** CQVImageCodecBase::GetBuffer(CQVImageFileData& data)
{
    return data.m_data ? &data.m_data->buffer : nullptr;
}

const signed char* const* CQVImageCodecBase::GetBuffer(const CQVImageFileData& data)
{
    return data.m_data ? &data.m_data->buffer : nullptr;
}

long long* CQVImageCodecBase::GetBufferSize(CQVImageFileData& data)
{
    return data.m_data ? &data.m_data->bufferSize : nullptr;
}

const long long* CQVImageCodecBase::GetBufferSize(const CQVImageFileData& data)
{
    return data.m_data ? &data.m_data->bufferSize : nullptr;
}

void CQVImageCodecBase::SetStatusAction(CQVImageFileWorkStatus* status, CQVImageFileWorkStatus::EAction action)
{
    if(status)
        status->SetCurrentAction(action);
}

const CResult CQVImageCodecBase::CountStatusPage(CQVImageFileWorkStatus* status, CQVImageFileWorkStatus::EAction action,
                                                 long long bytes)
{
    if(!status)
        return EResult_OK;
    status->SetCurrentNumber(status->GetCurrentNumber() + 1);
    if(bytes != 0)
        status->SetCurrentSizeBytes(status->GetCurrentSizeBytes() + bytes);
    status->SetCurrentAction(action);
    return status->IsAbort() ? EResult_Abort : EResult_OK;
}

const CResult CQVImageCodecBase::StartPageDecode(CQVImageFileData& data, CQVImageFileWorkStatus* status)
{
    const CResult loaded = data.Load(status);
    if(loaded.IsFail())
        return loaded;
    return CountStatusPage(status, CQVImageFileWorkStatus::EAction_Decoding);
}
} // namespace Base
} // namespace PixoriaLib
