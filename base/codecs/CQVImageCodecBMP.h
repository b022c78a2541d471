// The codec of Windows bitmap files.
#pragma once

#include "CQVImageCodecBase.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CQVImageCodecBMP : public CQVImageCodecBase
{
public:
    CQVImageCodecBMP() = default;
    CQVImageCodecBMP(const CQVImageCodecBMP& other) = default;
    ~CQVImageCodecBMP() override;

    PIXORIA_DECLARE_CODEC()
};
} // namespace Base
} // namespace PixoriaLib
