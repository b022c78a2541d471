#include "ThumbnailExtraDataXYZ.h"

namespace VantoriumThumbnail
{
CQVImageExtraDataXYZ::CQVImageExtraDataXYZ() : CQVImageExtraDataBase(EImageExtraDataType_XYZ, 4)
{
}

const std::uint8_t* CQVImageExtraDataXYZ::GetBuffer() const
{
    return reinterpret_cast<const std::uint8_t*>(&m_XYZSequence);
}

CResult CQVImageExtraDataXYZ::SetBuffer(const signed char* buffer, std::int32_t version)
{
    return CopyPayload(reinterpret_cast<std::uint8_t*>(&m_XYZSequence), buffer, version);
}

std::int32_t CQVImageExtraDataXYZ::GetXYZSequence() const
{
    return m_XYZSequence;
}

void CQVImageExtraDataXYZ::SetXYZSequence(std::int32_t sequence)
{
    m_XYZSequence = sequence;
}
} // namespace VantoriumThumbnail
