// Extra data kind 1: the colour sequence of a page's channels. Its record is the sequence value,
// 4 bytes little-endian.
#pragma once

#include "CQVImageExtraDataBase.h"
#include "EColorSequence.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CQVImageExtraDataColor : public CQVImageExtraDataBase
{
public:
    CQVImageExtraDataColor();
    // Copies take the sequence only; the base fields keep their constructor values.
    CQVImageExtraDataColor(const CQVImageExtraDataColor& other);
    explicit CQVImageExtraDataColor(const CQVImageExtraDataColor* other);
    CQVImageExtraDataColor& operator=(const CQVImageExtraDataColor& other);
    ~CQVImageExtraDataColor() override;

    PIXORIA_DECLARE_OBJECT()

    long long GetDataSize(int version) const override;
    const unsigned char* GetBuffer() const override;
    // Takes the record of layout version 1 only; EResult_UnknownError for null data or another
    // version.
    const CResult SetBuffer(const unsigned char* data, int version) override;

    using CQVImageExtraDataBase::Set;
    // Copy the other's sequence; EResult_NullPointer for null.
    const CResult Set(const CQVImageExtraDataColor& other);
    const CResult Set(const CQVImageExtraDataColor* other);

    const CResult SetColorSequence(EColorSequence sequence);
    EColorSequence GetColorSequence() const;

private:
    EColorSequence m_colorSequence = EColorSequence_BGR;
};
} // namespace Base
} // namespace PixoriaLib
