// Extra data kind 8: the page holds a Radon transform (a sinogram) of an image. Record (51 bytes,
// version 1): the original image's width (8), height (8), align byte (4), width step (8) and pixel
// format (4), then the start angle (double) at 32, the end angle (double) at 40 and three one-byte
// flags: end angle included (48), inscribed circle only (49), range preservation (50).
#pragma once

#include "CQVImageExtraDataTransform.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CQVImageExtraDataRadonTransform : public CQVImageExtraDataTransform<51>
{
public:
    CQVImageExtraDataRadonTransform();
    CQVImageExtraDataRadonTransform(const CQVImageExtraDataRadonTransform& other);
    explicit CQVImageExtraDataRadonTransform(const CQVImageExtraDataRadonTransform* other);
    CQVImageExtraDataRadonTransform& operator=(const CQVImageExtraDataRadonTransform& other);
    ~CQVImageExtraDataRadonTransform() override;

    PIXORIA_DECLARE_OBJECT()

    using CQVImageExtraDataBase::Set;
    // The base fields and the whole record of other; EResult_NullPointer for null.
    const CResult Set(const CQVImageExtraDataRadonTransform& other);
    const CResult Set(const CQVImageExtraDataRadonTransform* other);

    const CResult SetStartAngle(double angle);
    double GetStartAngle() const;
    const CResult SetEndAngle(double angle);
    double GetEndAngle() const;
    const CResult EnableIncludeEndAngle(bool enable);
    bool IsIncludeEndAngleEnabled() const;
    const CResult EnableInscribedCircleOnly(bool enable);
    bool IsInscribedCircleOnlyEnabled() const;
    const CResult EnableRangePreservation(bool enable);
    bool IsRangePreservationEnabled() const;
};
} // namespace Base
} // namespace PixoriaLib
