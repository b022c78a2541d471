// Fourier transform extra data: the page holds a complex Fourier transform. FT and RFT share one 41-byte
// block: original width, height, row alignment, row stride, pixel format, shift state and the
// largest magnitude.
#pragma once

#include "ThumbnailExtraDataBase.h"

namespace VantoriumThumbnail
{
class VANTORIUM_API CQVImageExtraDataFourierBlock
{
public:
    static constexpr std::int64_t Size = 41;

    std::int64_t GetOriginalWidth() const;
    std::int64_t GetOriginalHeight() const;
    std::int32_t GetOriginalAlignByte() const;
    std::int64_t GetOriginalWidthStepByte() const;
    std::int32_t GetOriginalPixelFormat() const;
    bool GetShiftState() const;
    double GetMaxValue() const;

protected:
    std::uint8_t m_Block[Size] = {};
};

class VANTORIUM_API CQVImageExtraDataFT : public CQVImageExtraDataBase, public CQVImageExtraDataFourierBlock
{
public:
    CQVImageExtraDataFT();
    const std::uint8_t* GetBuffer() const override;
    CResult SetBuffer(const signed char* buffer, std::int32_t version) override;
};

class VANTORIUM_API CQVImageExtraDataRFT : public CQVImageExtraDataBase, public CQVImageExtraDataFourierBlock
{
public:
    CQVImageExtraDataRFT();
    const std::uint8_t* GetBuffer() const override;
    CResult SetBuffer(const signed char* buffer, std::int32_t version) override;
};
} // namespace VantoriumThumbnail
