// Extra data kind 4: the page holds a discrete cosine transform of an image. Record (40 bytes,
// version 1): the original image's width (8), height (8), align byte (4), width step (8) and pixel
// format (4), then the largest value (double) at 32.
#pragma once

#include "CQVImageExtraDataTransform.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CQVImageExtraDataCT : public CQVImageExtraDataTransform<40>
{
public:
    CQVImageExtraDataCT();
    CQVImageExtraDataCT(const CQVImageExtraDataCT& other);
    explicit CQVImageExtraDataCT(const CQVImageExtraDataCT* other);
    CQVImageExtraDataCT& operator=(const CQVImageExtraDataCT& other);
    ~CQVImageExtraDataCT() override;

    PIXORIA_DECLARE_OBJECT()

    using CQVImageExtraDataBase::Set;
    // The base fields and the whole record of other; EResult_NullPointer for null.
    const CResult Set(const CQVImageExtraDataCT& other);
    const CResult Set(const CQVImageExtraDataCT* other);

    // The largest value, for display scaling.
    const CResult SetMaxValue(double maxValue);
    double GetMaxValue() const;
};
} // namespace Base
} // namespace PixoriaLib
