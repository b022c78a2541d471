// Extra data kind 5: the page is a point image; the record names the order of its coordinate
// channels, the EXYZSequence value as 4 bytes little-endian (version 1).
#pragma once

#include "CQVImageExtraDataBase.h"
#include "EXYZSequence.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CQVImageExtraDataXYZ : public CQVImageExtraDataBase
{
public:
    static constexpr int RecordSize = 4;

    CQVImageExtraDataXYZ();
    // Copies take the sequence only; the base fields keep their constructor values.
    CQVImageExtraDataXYZ(const CQVImageExtraDataXYZ& other);
    explicit CQVImageExtraDataXYZ(const CQVImageExtraDataXYZ* other);
    CQVImageExtraDataXYZ& operator=(const CQVImageExtraDataXYZ& other);
    ~CQVImageExtraDataXYZ() override;

    PIXORIA_DECLARE_OBJECT()

    long long GetDataSize(int version) const override;
    const unsigned char* GetBuffer() const override;
    // Takes a record of layout version 1 unchecked; EResult_UnknownError for null data or another
    // version.
    const CResult SetBuffer(const unsigned char* data, int version) override;

    using CQVImageExtraDataBase::Set;
    // Copy the other's sequence; EResult_NullPointer for null.
    const CResult Set(const CQVImageExtraDataXYZ& other);
    const CResult Set(const CQVImageExtraDataXYZ* other);

    const CResult SetXYZSequence(EXYZSequence sequence);
    EXYZSequence GetXYZSequence() const;

private:
    EXYZSequence m_sequence = EXYZSequence_XYZ;
};
} // namespace Base
} // namespace PixoriaLib
