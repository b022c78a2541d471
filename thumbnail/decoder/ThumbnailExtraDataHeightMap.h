// Height-map extra data: the scale of the three axes, three doubles (1.0 each when new).
#pragma once

#include "ThumbnailExtraDataBase.h"
#include "ThumbnailPoint3.h"

namespace VantoriumThumbnail
{
class VANTORIUM_API CQVImageExtraDataHeightMap : public CQVImageExtraDataBase
{
public:
    CQVImageExtraDataHeightMap();
    const std::uint8_t* GetBuffer() const override;
    CResult SetBuffer(const signed char* buffer, std::int32_t version) override;

    TPoint3<double> GetScale() const;

private:
    double m_Scale[3] = {1.0, 1.0, 1.0};
};
} // namespace VantoriumThumbnail
