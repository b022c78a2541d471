// Colour extra data: the order and colour model of a page's channels (one int32 colour sequence).
#pragma once

#include "ThumbnailExtraDataBase.h"

namespace VantoriumThumbnail
{
// Colour sequences as the thumbnail library numbers them.
enum EColorSequence : std::int32_t
{
    EColorSequence_Default = -1,
    EColorSequence_BGR = 0,
    EColorSequence_RGB = 1,
    EColorSequence_BGRA = 2,
    EColorSequence_RGBA = 3,
    EColorSequence_ABGR = 4,
    EColorSequence_ARGB = 5,
    EColorSequence_YCbCr = 6,
    EColorSequence_YCbCr2 = 7,
    EColorSequence_YCbCr3 = 8,
    EColorSequence_HSV = 9,
    EColorSequence_VSH = 10,
    EColorSequence_CMYK = 11,
    EColorSequence_KYMC = 12,
};

class VANTORIUM_API CQVImageExtraDataColor : public CQVImageExtraDataBase
{
public:
    CQVImageExtraDataColor();
    const std::uint8_t* GetBuffer() const override;
    CResult SetBuffer(const signed char* buffer, std::int32_t version) override;

    std::int32_t GetColorSequence() const;
    void SetColorSequence(std::int32_t sequence);

private:
    std::int32_t m_ColorSequence = 0;
};
} // namespace VantoriumThumbnail
