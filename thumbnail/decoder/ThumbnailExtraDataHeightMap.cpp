#include "ThumbnailExtraDataHeightMap.h"

namespace VantoriumThumbnail
{
CQVImageExtraDataHeightMap::CQVImageExtraDataHeightMap()
    : CQVImageExtraDataBase(EImageExtraDataType_HeightMap, static_cast<std::int64_t>(sizeof m_Scale))
{
}

const std::uint8_t* CQVImageExtraDataHeightMap::GetBuffer() const
{
    return reinterpret_cast<const std::uint8_t*>(m_Scale);
}

CResult CQVImageExtraDataHeightMap::SetBuffer(const signed char* buffer, std::int32_t version)
{
    return CopyPayload(reinterpret_cast<std::uint8_t*>(m_Scale), buffer, version);
}

TPoint3<double> CQVImageExtraDataHeightMap::GetScale() const
{
    return TPoint3<double>(m_Scale[0], m_Scale[1], m_Scale[2]);
}
} // namespace VantoriumThumbnail
