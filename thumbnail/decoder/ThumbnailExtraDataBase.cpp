#include "ThumbnailExtraDataBase.h"

#include <cstring>

namespace VantoriumThumbnail
{
CQVImageExtraDataBase::CQVImageExtraDataBase() = default;

CQVImageExtraDataBase::CQVImageExtraDataBase(std::int32_t type, std::int64_t dataSize)
    : m_Type(type), m_InstanceVersion(1), m_DataSize(dataSize)
{
}

CQVImageExtraDataBase::~CQVImageExtraDataBase() = default;

std::int32_t CQVImageExtraDataBase::GetInstanceVersion() const
{
    return m_InstanceVersion;
}

std::int64_t CQVImageExtraDataBase::GetDataSize(std::int32_t) const
{
    return m_DataSize;
}

const std::uint8_t* CQVImageExtraDataBase::GetBuffer() const
{
    return nullptr;
}

CResult CQVImageExtraDataBase::SetBuffer(const signed char*, std::int32_t)
{
    return EResult_DidNotImplement;
}

std::int32_t CQVImageExtraDataBase::GetExtraDataType() const
{
    return m_Type;
}

CResult CQVImageExtraDataBase::CopyPayload(std::uint8_t* payload, const signed char* buffer, std::int32_t version)
{
    if(!buffer || version != 1)
        return EResult_UnknownError;
    std::memcpy(payload, buffer, static_cast<std::size_t>(m_DataSize));
    return EResult_OK;
}
} // namespace VantoriumThumbnail
