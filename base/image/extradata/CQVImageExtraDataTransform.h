// The part every transform kind (FT, RFT, WT, CT, ST, Radon) shares: a record of RecordBytes bytes,
// layout version 1, that starts with the description of the original image (width 8, height 8,
// align byte 4, width step 8 and pixel format 4 bytes). The kinds add their own fields from byte 32.
#pragma once

#include "CQVImageExtraDataBase.h"
#include "EPixelFormat.h"

namespace PixoriaLib
{
namespace Base
{
template<int RecordBytes>
class CQVImageExtraDataTransform : public CQVImageExtraDataBase
{
public:
    static constexpr int RecordSize = RecordBytes;

    ~CQVImageExtraDataTransform() override;

    long long GetDataSize(int version) const override;
    const unsigned char* GetBuffer() const override;
    // Takes a record of layout version 1 unchecked; EResult_UnknownError for null data or another
    // version.
    const CResult SetBuffer(const unsigned char* data, int version) override;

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

protected:
    // The original-image fields at their defaults; the kind sets its own fields.
    explicit CQVImageExtraDataTransform(EImageExtraDataType type);
    // A kind copies through its own Set; the record is copied by CopyFrom.
    CQVImageExtraDataTransform(const CQVImageExtraDataTransform& other) = delete;
    CQVImageExtraDataTransform& operator=(const CQVImageExtraDataTransform& other) = delete;

    // The base fields and the whole record of other; EResult_NullPointer for null.
    const CResult CopyFrom(const CQVImageExtraDataTransform* other);

    unsigned char m_record[RecordBytes];
};

// The record sizes of the transform kinds: CT and ST 40, FT and RFT 41, WT 48, Radon 51.
extern template class PIXORIALIB_API CQVImageExtraDataTransform<40>;
extern template class PIXORIALIB_API CQVImageExtraDataTransform<41>;
extern template class PIXORIALIB_API CQVImageExtraDataTransform<48>;
extern template class PIXORIALIB_API CQVImageExtraDataTransform<51>;
} // namespace Base
} // namespace PixoriaLib

// The copy operations of a transform kind, all through its Set, which copies the base fields and the
// whole record.
#define PIXORIA_DEFINE_TRANSFORM_COPIES(ClassName)                                                                     \
    ClassName::ClassName(const ClassName& other) : ClassName()                                                         \
    {                                                                                                                  \
        Set(&other);                                                                                                   \
    }                                                                                                                  \
    ClassName::ClassName(const ClassName* other) : ClassName()                                                         \
    {                                                                                                                  \
        Set(other);                                                                                                    \
    }                                                                                                                  \
    ClassName& ClassName::operator=(const ClassName& other)                                                            \
    {                                                                                                                  \
        Set(&other);                                                                                                   \
        return *this;                                                                                                  \
    }                                                                                                                  \
    const PixoriaLib::CResult ClassName::Set(const ClassName& other)                                                   \
    {                                                                                                                  \
        return CopyFrom(&other);                                                                                       \
    }                                                                                                                  \
    const PixoriaLib::CResult ClassName::Set(const ClassName* other)                                                   \
    {                                                                                                                  \
        return CopyFrom(other);                                                                                        \
    }
