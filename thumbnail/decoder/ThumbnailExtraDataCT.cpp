#include "ThumbnailExtraDataCT.h"

#include "ExtraDataFields.h"

namespace VantoriumThumbnail
{
CQVImageExtraDataTransformBlock::CQVImageExtraDataTransformBlock()
{
    // A new block: width 0, height 0, align byte 4, width step 0, pixel format 8, maximum 0.
    const std::int32_t alignByte = 4;
    const std::int32_t pixelFormat = 8;
    std::memcpy(m_Block + 16, &alignByte, sizeof alignByte);
    std::memcpy(m_Block + 28, &pixelFormat, sizeof pixelFormat);
}

std::int64_t CQVImageExtraDataTransformBlock::GetOriginalWidth() const
{
    return ReadPayloadField<std::int64_t>(m_Block, 0);
}
std::int64_t CQVImageExtraDataTransformBlock::GetOriginalHeight() const
{
    return ReadPayloadField<std::int64_t>(m_Block, 8);
}
std::int32_t CQVImageExtraDataTransformBlock::GetOriginalAlignByte() const
{
    return ReadPayloadField<std::int32_t>(m_Block, 16);
}
std::int64_t CQVImageExtraDataTransformBlock::GetOriginalWidthStepByte() const
{
    return ReadPayloadField<std::int64_t>(m_Block, 20);
}
std::int32_t CQVImageExtraDataTransformBlock::GetOriginalPixelFormat() const
{
    return ReadPayloadField<std::int32_t>(m_Block, 28);
}
double CQVImageExtraDataTransformBlock::GetMaxValue() const
{
    return ReadPayloadField<double>(m_Block, 32);
}

CQVImageExtraDataCT::CQVImageExtraDataCT() : CQVImageExtraDataBase(EImageExtraDataType_CT, Size)
{
}
const std::uint8_t* CQVImageExtraDataCT::GetBuffer() const
{
    return m_Block;
}
CResult CQVImageExtraDataCT::SetBuffer(const signed char* buffer, std::int32_t version)
{
    return CopyPayload(m_Block, buffer, version);
}

CQVImageExtraDataST::CQVImageExtraDataST() : CQVImageExtraDataBase(EImageExtraDataType_ST, Size)
{
}
const std::uint8_t* CQVImageExtraDataST::GetBuffer() const
{
    return m_Block;
}
CResult CQVImageExtraDataST::SetBuffer(const signed char* buffer, std::int32_t version)
{
    return CopyPayload(m_Block, buffer, version);
}
} // namespace VantoriumThumbnail
