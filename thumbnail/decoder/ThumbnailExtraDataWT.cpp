#include "ThumbnailExtraDataWT.h"

namespace VantoriumThumbnail
{
CQVImageExtraDataWT::CQVImageExtraDataWT() : CQVImageExtraDataBase(EImageExtraDataType_WT, Size)
{
}

const std::uint8_t* CQVImageExtraDataWT::GetBuffer() const
{
    return m_Block;
}

CResult CQVImageExtraDataWT::SetBuffer(const signed char* buffer, std::int32_t version)
{
    return CopyPayload(m_Block, buffer, version);
}
} // namespace VantoriumThumbnail
