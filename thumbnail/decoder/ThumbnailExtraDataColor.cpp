#include "ThumbnailExtraDataColor.h"

namespace VantoriumThumbnail
{
CQVImageExtraDataColor::CQVImageExtraDataColor() : CQVImageExtraDataBase(EImageExtraDataType_Color, 4)
{
}

const std::uint8_t* CQVImageExtraDataColor::GetBuffer() const
{
    return reinterpret_cast<const std::uint8_t*>(&m_ColorSequence);
}

CResult CQVImageExtraDataColor::SetBuffer(const signed char* buffer, std::int32_t version)
{
    return CopyPayload(reinterpret_cast<std::uint8_t*>(&m_ColorSequence), buffer, version);
}

std::int32_t CQVImageExtraDataColor::GetColorSequence() const
{
    return m_ColorSequence;
}

void CQVImageExtraDataColor::SetColorSequence(std::int32_t sequence)
{
    m_ColorSequence = sequence;
}
} // namespace VantoriumThumbnail
