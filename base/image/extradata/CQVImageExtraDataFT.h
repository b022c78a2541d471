// Extra data kind 0: the page holds a Fourier transform of an image. Record (41 bytes, version 1):
// the original image's width (8), height (8), align byte (4), width step (8) and pixel format (4),
// then the shift state (1 byte) at 32 and the largest value (double) at 33.
#pragma once

#include "CQVImageExtraDataTransform.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CQVImageExtraDataFT : public CQVImageExtraDataTransform<41>
{
public:
    CQVImageExtraDataFT();
    CQVImageExtraDataFT(const CQVImageExtraDataFT& other);
    explicit CQVImageExtraDataFT(const CQVImageExtraDataFT* other);
    CQVImageExtraDataFT& operator=(const CQVImageExtraDataFT& other);
    ~CQVImageExtraDataFT() override;

    PIXORIA_DECLARE_OBJECT()

    using CQVImageExtraDataBase::Set;
    // The base fields and the whole record of other; EResult_NullPointer for null.
    const CResult Set(const CQVImageExtraDataFT& other);
    const CResult Set(const CQVImageExtraDataFT* other);

    // Whether the spectrum is stored with the zero frequency moved to the centre.
    const CResult SetShiftState(bool shifted);
    bool GetShiftState() const;
    // The largest value, for display scaling.
    const CResult SetMaxValue(double maxValue);
    double GetMaxValue() const;
};
} // namespace Base
} // namespace PixoriaLib
