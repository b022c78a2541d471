// Discrete wavelet transform extra data: a 48-byte block that the thumbnail keeps but does not use.
#pragma once

#include "ThumbnailExtraDataBase.h"

namespace VantoriumThumbnail
{
class VANTORIUM_API CQVImageExtraDataWT : public CQVImageExtraDataBase
{
public:
    static constexpr std::int64_t Size = 48;

    CQVImageExtraDataWT();
    const std::uint8_t* GetBuffer() const override;
    CResult SetBuffer(const signed char* buffer, std::int32_t version) override;

private:
    std::uint8_t m_Block[Size] = {};
};
} // namespace VantoriumThumbnail
