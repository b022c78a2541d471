// The codec of JPEG files.
#pragma once

#include "CQVImageCodecBase.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CQVImageCodecJPEG : public CQVImageCodecBase
{
public:
    CQVImageCodecJPEG() = default;
    CQVImageCodecJPEG(const CQVImageCodecJPEG& other) = default;
    ~CQVImageCodecJPEG() override;

    PIXORIA_DECLARE_CODEC()
};
} // namespace Base
} // namespace PixoriaLib
