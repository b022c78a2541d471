// Extra data kind 0: the page holds a Fourier transform of an image. Record (41 bytes, version 1):
// the original image's width (8), height (8), align byte (4), width step (8) and pixel format (4),
// then the shift state (1 byte) at 32 and the largest value (double) at 33.
#pragma once

#include "CQVImageExtraDataBase.h"
#include "EPixelFormat.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CQVImageExtraDataFT : public CQVImageExtraDataBase
{
public:
    static constexpr int RecordSize = 41;

    CQVImageExtraDataFT();
    CQVImageExtraDataFT(const CQVImageExtraDataFT& other);
    explicit CQVImageExtraDataFT(const CQVImageExtraDataFT* other);
    CQVImageExtraDataFT& operator=(const CQVImageExtraDataFT& other);
    ~CQVImageExtraDataFT() override;

    PIXORIA_DECLARE_OBJECT()

    long long GetDataSize(int version) const override;
    const unsigned char* GetBuffer() const override;
    // Takes a record of layout version 1 unchecked; -1 for null data or another version.
    const CResult SetBuffer(const unsigned char* data, int version) override;

    using CQVImageExtraDataBase::Set;
    // The base fields and the whole record of other; 13 for null.
    const CResult Set(const CQVImageExtraDataFT& other);
    const CResult Set(const CQVImageExtraDataFT* other);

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
    // Whether the spectrum is stored with the zero frequency moved to the centre.
    const CResult SetShiftState(bool shifted);
    bool GetShiftState() const;
    // The largest value, for display scaling.
    const CResult SetMaxValue(double maxValue);
    double GetMaxValue() const;

private:
    unsigned char m_record[RecordSize];
};
} // namespace Base
} // namespace PixoriaLib
