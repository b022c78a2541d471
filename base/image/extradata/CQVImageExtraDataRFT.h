// Extra data kind 2 (RFT), a second Fourier transform kind with the record of kind 0 (41 bytes,
// version 1): the original image's width (8), height (8), align byte (4), width step (8) and pixel
// format (4), then the shift state (1 byte) at 32 and the largest value (double) at 33.
#pragma once

#include "CQVImageExtraDataTransform.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CQVImageExtraDataRFT : public CQVImageExtraDataTransform<41>
{
public:
    CQVImageExtraDataRFT();
    CQVImageExtraDataRFT(const CQVImageExtraDataRFT& other);
    explicit CQVImageExtraDataRFT(const CQVImageExtraDataRFT* other);
    CQVImageExtraDataRFT& operator=(const CQVImageExtraDataRFT& other);
    ~CQVImageExtraDataRFT() override;

    PIXORIA_DECLARE_OBJECT()

    using CQVImageExtraDataBase::Set;
    // The base fields and the whole record of other; EResult_NullPointer for null.
    const CResult Set(const CQVImageExtraDataRFT& other);
    const CResult Set(const CQVImageExtraDataRFT* other);

    // Whether the spectrum is stored with the zero frequency moved to the centre.
    const CResult SetShiftState(bool shifted);
    bool GetShiftState() const;
    // The largest value, for display scaling.
    const CResult SetMaxValue(double maxValue);
    double GetMaxValue() const;
};
} // namespace Base
} // namespace PixoriaLib
