#include "CQVImageExtraDataHeightMap.h"

#include <cstring>

#include "ExtraDataRecord.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
constexpr size_t ScaleOffset = 0;
constexpr size_t OffsetOffset = 24;

void StorePoint(unsigned char* record, size_t offset, const TPoint3<double>& point)
{
    ExtraDataRecord::Store<double>(record, offset, point.x);
    ExtraDataRecord::Store<double>(record, offset + 8, point.y);
    ExtraDataRecord::Store<double>(record, offset + 16, point.z);
}

TPoint3<double> LoadPoint(const unsigned char* record, size_t offset)
{
    return TPoint3<double>(ExtraDataRecord::Load<double>(record, offset),
                           ExtraDataRecord::Load<double>(record, offset + 8),
                           ExtraDataRecord::Load<double>(record, offset + 16));
}
} // namespace

CQVImageExtraDataHeightMap::CQVImageExtraDataHeightMap()
    : CQVImageExtraDataBase(EImageExtraDataType_HeightMap, 2, RecordSize)
{
    StorePoint(m_record, ScaleOffset, TPoint3<double>(1.0, 1.0, 1.0));
    StorePoint(m_record, OffsetOffset, TPoint3<double>(0.0, 0.0, 0.0));
}

CQVImageExtraDataHeightMap::CQVImageExtraDataHeightMap(const CQVImageExtraDataHeightMap& other)
    : CQVImageExtraDataHeightMap()
{
    Set(&other);
}

CQVImageExtraDataHeightMap::CQVImageExtraDataHeightMap(const CQVImageExtraDataHeightMap* other)
    : CQVImageExtraDataHeightMap()
{
    Set(other);
}

CQVImageExtraDataHeightMap& CQVImageExtraDataHeightMap::operator=(const CQVImageExtraDataHeightMap& other)
{
    Set(&other);
    return *this;
}

CQVImageExtraDataHeightMap::~CQVImageExtraDataHeightMap() = default;

PIXORIA_DEFINE_OBJECT(CQVImageExtraDataHeightMap)

long long CQVImageExtraDataHeightMap::GetDataSize(int version) const
{
    return version == 1 ? ScaleOnlyRecordSize : RecordSize;
}

const unsigned char* CQVImageExtraDataHeightMap::GetBuffer() const
{
    return m_record;
}

const CResult CQVImageExtraDataHeightMap::SetBuffer(const unsigned char* data, int version)
{
    if(!data)
        return EResult_NullPointer;
    if(version < 1)
        return EResult_OutOfRange;
    std::memcpy(m_record, data, static_cast<size_t>(GetDataSize(version)));
    return EResult_OK;
}

const CResult CQVImageExtraDataHeightMap::SetScale(TPoint3<double> scale)
{
    if(scale.x <= SmallestScale || scale.y <= SmallestScale || scale.z <= SmallestScale)
        return EResult_OutOfRange;
    StorePoint(m_record, ScaleOffset, scale);
    return EResult_OK;
}

TPoint3<double> CQVImageExtraDataHeightMap::GetScale() const
{
    return LoadPoint(m_record, ScaleOffset);
}

const CResult CQVImageExtraDataHeightMap::SetOffset(TPoint3<double> offset)
{
    StorePoint(m_record, OffsetOffset, offset);
    return EResult_OK;
}

TPoint3<double> CQVImageExtraDataHeightMap::GetOffset() const
{
    return LoadPoint(m_record, OffsetOffset);
}

const CResult CQVImageExtraDataHeightMap::Set(const CQVImageExtraDataHeightMap& other)
{
    return Set(&other);
}

const CResult CQVImageExtraDataHeightMap::Set(const CQVImageExtraDataHeightMap* other)
{
    if(!other)
        return EResult_NullPointer;
    SetScale(other->GetScale());
    SetOffset(other->GetOffset());
    return EResult_OK;
}
} // namespace Base
} // namespace PixoriaLib
