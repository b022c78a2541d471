// The codec of PNG files.
#pragma once

#include "CQVImageCodecBase.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CQVImageCodecPNG : public CQVImageCodecBase
{
public:
    CQVImageCodecPNG() = default;
    CQVImageCodecPNG(const CQVImageCodecPNG& other) = default;
    ~CQVImageCodecPNG() override;

    PIXORIA_DECLARE_CODEC()
};
} // namespace Base
} // namespace PixoriaLib
