// The codec of multi-page TIFF files.
#pragma once

#include "CQVImageCodecBase.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CQVImageCodecTIFF : public CQVImageCodecBase
{
public:
    CQVImageCodecTIFF() = default;
    CQVImageCodecTIFF(const CQVImageCodecTIFF& other) = default;
    ~CQVImageCodecTIFF() override;

    PIXORIA_DECLARE_CODEC()
};
} // namespace Base
} // namespace PixoriaLib
