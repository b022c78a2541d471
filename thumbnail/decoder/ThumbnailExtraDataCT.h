// Discrete cosine (CT) and sine (ST) transform extra data: one 40-byte block each, with the original
// width, height, row alignment, row stride, pixel format and the largest coefficient.
#pragma once

#include "ThumbnailExtraDataBase.h"

namespace VantoriumThumbnail
{
class VANTORIUM_API CQVImageExtraDataTransformBlock
{
public:
    static constexpr std::int64_t Size = 40;

    CQVImageExtraDataTransformBlock();

    std::int64_t GetOriginalWidth() const;
    std::int64_t GetOriginalHeight() const;
    std::int32_t GetOriginalAlignByte() const;
    std::int64_t GetOriginalWidthStepByte() const;
    std::int32_t GetOriginalPixelFormat() const;
    double GetMaxValue() const;

protected:
    std::uint8_t m_Block[Size] = {};
};

class VANTORIUM_API CQVImageExtraDataCT : public CQVImageExtraDataBase, public CQVImageExtraDataTransformBlock
{
public:
    CQVImageExtraDataCT();
    const std::uint8_t* GetBuffer() const override;
    CResult SetBuffer(const signed char* buffer, std::int32_t version) override;
};

class VANTORIUM_API CQVImageExtraDataST : public CQVImageExtraDataBase, public CQVImageExtraDataTransformBlock
{
public:
    CQVImageExtraDataST();
    const std::uint8_t* GetBuffer() const override;
    CResult SetBuffer(const signed char* buffer, std::int32_t version) override;
};
} // namespace VantoriumThumbnail
