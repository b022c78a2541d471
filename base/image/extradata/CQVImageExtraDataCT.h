// Extra data kind 4: the page holds a discrete cosine transform of an image. Record (40 bytes,
// version 1): the original image's width (8), height (8), align byte (4), width step (8) and pixel
// format (4), then the largest value (double) at 32.
#pragma once

#include "CQVImageExtraDataBase.h"
#include "EPixelFormat.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CQVImageExtraDataCT : public CQVImageExtraDataBase
{
public:
    static constexpr int RecordSize = 40;

    CQVImageExtraDataCT();
    CQVImageExtraDataCT(const CQVImageExtraDataCT& other);
    explicit CQVImageExtraDataCT(const CQVImageExtraDataCT* other);
    CQVImageExtraDataCT& operator=(const CQVImageExtraDataCT& other);
    ~CQVImageExtraDataCT() override;

    PIXORIA_DECLARE_OBJECT()

    long long GetDataSize(int version) const override;
    const unsigned char* GetBuffer() const override;
    // Takes a record of layout version 1 unchecked; -1 for null data or another version.
    const CResult SetBuffer(const unsigned char* data, int version) override;

    using CQVImageExtraDataBase::Set;
    // The base fields and the whole record of other; 13 for null.
    const CResult Set(const CQVImageExtraDataCT& other);
    const CResult Set(const CQVImageExtraDataCT* other);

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
    // The largest value, for display scaling.
    const CResult SetMaxValue(double maxValue);
    double GetMaxValue() const;

private:
    unsigned char m_record[RecordSize];
};
} // namespace Base
} // namespace PixoriaLib
