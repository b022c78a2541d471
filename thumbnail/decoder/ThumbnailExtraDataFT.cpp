#include "ThumbnailExtraDataFT.h"

#include "ExtraDataFields.h"

namespace VantoriumThumbnail
{
std::int64_t CQVImageExtraDataFourierBlock::GetOriginalWidth() const
{
    return ReadPayloadField<std::int64_t>(m_Block, 0);
}
std::int64_t CQVImageExtraDataFourierBlock::GetOriginalHeight() const
{
    return ReadPayloadField<std::int64_t>(m_Block, 8);
}
std::int32_t CQVImageExtraDataFourierBlock::GetOriginalAlignByte() const
{
    return ReadPayloadField<std::int32_t>(m_Block, 16);
}
std::int64_t CQVImageExtraDataFourierBlock::GetOriginalWidthStepByte() const
{
    return ReadPayloadField<std::int64_t>(m_Block, 20);
}
std::int32_t CQVImageExtraDataFourierBlock::GetOriginalPixelFormat() const
{
    return ReadPayloadField<std::int32_t>(m_Block, 28);
}
bool CQVImageExtraDataFourierBlock::GetShiftState() const
{
    return m_Block[32] != 0;
}
double CQVImageExtraDataFourierBlock::GetMaxValue() const
{
    return ReadPayloadField<double>(m_Block, 33);
}

CQVImageExtraDataFT::CQVImageExtraDataFT() : CQVImageExtraDataBase(EImageExtraDataType_FT, Size)
{
}
const std::uint8_t* CQVImageExtraDataFT::GetBuffer() const
{
    return m_Block;
}
CResult CQVImageExtraDataFT::SetBuffer(const signed char* buffer, std::int32_t version)
{
    return CopyPayload(m_Block, buffer, version);
}

CQVImageExtraDataRFT::CQVImageExtraDataRFT() : CQVImageExtraDataBase(EImageExtraDataType_RFT, Size)
{
}
const std::uint8_t* CQVImageExtraDataRFT::GetBuffer() const
{
    return m_Block;
}
CResult CQVImageExtraDataRFT::SetBuffer(const signed char* buffer, std::int32_t version)
{
    return CopyPayload(m_Block, buffer, version);
}
} // namespace VantoriumThumbnail
