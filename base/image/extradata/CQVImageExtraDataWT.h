// Extra data kind 3: the page holds one subband of a discrete wavelet transform of an image. Record
// (48 bytes, version 1): the original image's width (8), height (8), align byte (4), width step (8)
// and pixel format (4), then the decomposition level (8) at 32, the basis function (4) at 40 and the
// output subband (4) at 44.
#pragma once

#include "CQVImageExtraDataBase.h"
#include "EPixelFormat.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CQVImageExtraDataWT : public CQVImageExtraDataBase
{
public:
    static constexpr int RecordSize = 48;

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

    long long GetDataSize(int version) const override;
    const unsigned char* GetBuffer() const override;
    // Takes a record of layout version 1 unchecked; -1 for null data or another version.
    const CResult SetBuffer(const unsigned char* data, int version) override;

    using CQVImageExtraDataBase::Set;
    // The base fields and the whole record of other; 13 for null.
    const CResult Set(const CQVImageExtraDataWT& other);
    const CResult Set(const CQVImageExtraDataWT* other);

    const CResult SetOriginalWidth(long long width);
    long long GetOriginalWidth() const;
    const CResult SetOriginalHeight(long long height);
    long long GetOriginalHeight() const;
    const CResult SetOriginalAlignByte(int alignByte);
    int GetOriginalAlignByte() const;
    const CResult SetOriginalWidthStepByte(long long widthStep);
    long long GetOriginalWidthStepByte() const;
    const CResult SetOriginalPixelFormat(EPixelFormat format);
    EPixelFormat GetOriginalPixelFormat() const;
    const CResult SetDecompositionLevel(long long level);
    long long GetDecompositionLevel() const;
    const CResult SetBasisFunction(int basisFunction);
    int GetBasisFunction() const;
    const CResult SetOutputSubband(ESubband subband);
    ESubband GetOutputSubband() const;

private:
    unsigned char m_record[RecordSize];
};
} // namespace Base
} // namespace PixoriaLib
