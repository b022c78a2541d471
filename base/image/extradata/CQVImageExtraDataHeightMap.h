// Extra data kind 7: the page is a height map, whose samples turn into points by a scale and an
// offset per axis. Record (version 2, 48 bytes): the scale (x, y, z doubles) at 0 and the offset at
// 24; records of version 1 hold only the scale (24 bytes).
#pragma once

#include "CQVImageExtraDataBase.h"
#include "TPoint3.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CQVImageExtraDataHeightMap : public CQVImageExtraDataBase
{
public:
    static constexpr int RecordSize = 48;
    static constexpr int ScaleOnlyRecordSize = 24; // version 1
    // The smallest scale component taken: every component must exceed 2^-23.
    static constexpr double SmallestScale = 1.1920928955078125e-07;

    CQVImageExtraDataHeightMap();
    // Copies take the scale through SetScale (an invalid scale is not taken) and the offset.
    CQVImageExtraDataHeightMap(const CQVImageExtraDataHeightMap& other);
    explicit CQVImageExtraDataHeightMap(const CQVImageExtraDataHeightMap* other);
    CQVImageExtraDataHeightMap& operator=(const CQVImageExtraDataHeightMap& other);
    ~CQVImageExtraDataHeightMap() override;

    PIXORIA_DECLARE_OBJECT()

    // 24 for version 1, else 48.
    long long GetDataSize(int version) const override;
    const unsigned char* GetBuffer() const override;
    // Copies GetDataSize(version) bytes unchecked (version 1 leaves the offset as it is).
    // EResult_NullPointer for null data, EResult_OutOfRange for a version below 1.
    const CResult SetBuffer(const unsigned char* data, int version) override;

    // EResult_OutOfRange and the scale kept when a component is 2^-23 or less.
    virtual const CResult SetScale(TPoint3<double> scale);
    virtual TPoint3<double> GetScale() const;
    virtual const CResult SetOffset(TPoint3<double> offset);
    virtual TPoint3<double> GetOffset() const;

    using CQVImageExtraDataBase::Set;
    // The other's scale (through SetScale) and offset; EResult_OK even when the scale was refused,
    // EResult_NullPointer for null.
    const CResult Set(const CQVImageExtraDataHeightMap& other);
    const CResult Set(const CQVImageExtraDataHeightMap* other);

private:
    unsigned char m_record[RecordSize];
};
} // namespace Base
} // namespace PixoriaLib
