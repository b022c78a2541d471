// Extra data kind 3: the page holds one subband of a discrete wavelet transform of an image. Record
// (48 bytes, version 1): the original image's width (8), height (8), align byte (4), width step (8)
// and pixel format (4), then the decomposition level (8) at 32, the basis function (4) at 40 and the
// output subband (4) at 44.
#pragma once

#include "CQVImageExtraDataTransform.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CQVImageExtraDataWT : public CQVImageExtraDataTransform<48>
{
public:
    enum ESubband : int
    {
        ESubband_Approximation = 0,
        ESubband_HorizontalDetail = 1,
        ESubband_VerticalDetail = 2,
        ESubband_DiagonalDetail = 3,
    };

    CQVImageExtraDataWT();
    CQVImageExtraDataWT(const CQVImageExtraDataWT& other);
    explicit CQVImageExtraDataWT(const CQVImageExtraDataWT* other);
    CQVImageExtraDataWT& operator=(const CQVImageExtraDataWT& other);
    ~CQVImageExtraDataWT() override;

    PIXORIA_DECLARE_OBJECT()

    using CQVImageExtraDataBase::Set;
    // The base fields and the whole record of other; EResult_NullPointer for null.
    const CResult Set(const CQVImageExtraDataWT& other);
    const CResult Set(const CQVImageExtraDataWT* other);

    const CResult SetDecompositionLevel(long long level);
    long long GetDecompositionLevel() const;
    const CResult SetBasisFunction(int basisFunction);
    int GetBasisFunction() const;
    const CResult SetOutputSubband(ESubband subband);
    ESubband GetOutputSubband() const;
};
} // namespace Base
} // namespace PixoriaLib
