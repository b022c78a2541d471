#include "CQVImageExtraDataXYZ.h"

#include <cstring>

namespace PixoriaLib
{
namespace Base
{
static_assert(sizeof(EXYZSequence) == CQVImageExtraDataXYZ::RecordSize, "the record is the 4-byte sequence value");

CQVImageExtraDataXYZ::CQVImageExtraDataXYZ() : CQVImageExtraDataBase(EImageExtraDataType_XYZ, 1, RecordSize)
{
}

CQVImageExtraDataXYZ::CQVImageExtraDataXYZ(const CQVImageExtraDataXYZ& other) : CQVImageExtraDataXYZ()
{
    m_sequence = other.m_sequence;
}

CQVImageExtraDataXYZ::CQVImageExtraDataXYZ(const CQVImageExtraDataXYZ* other) : CQVImageExtraDataXYZ()
{
    if(other)
        m_sequence = other->m_sequence;
}

CQVImageExtraDataXYZ& CQVImageExtraDataXYZ::operator=(const CQVImageExtraDataXYZ& other)
{
    m_sequence = other.m_sequence;
    return *this;
}

CQVImageExtraDataXYZ::~CQVImageExtraDataXYZ() = default;

PIXORIA_DEFINE_OBJECT(CQVImageExtraDataXYZ)

long long CQVImageExtraDataXYZ::GetDataSize(int) const
{
    return RecordSize;
}

const unsigned char* CQVImageExtraDataXYZ::GetBuffer() const
{
    return reinterpret_cast<const unsigned char*>(&m_sequence);
}

const CResult CQVImageExtraDataXYZ::SetBuffer(const unsigned char* data, int version)
{
    if(!data || version != 1)
        return EResult_UnknownError;
    std::memcpy(&m_sequence, data, RecordSize);
    return EResult_OK;
}

const CResult CQVImageExtraDataXYZ::Set(const CQVImageExtraDataXYZ& other)
{
    return Set(&other);
}

const CResult CQVImageExtraDataXYZ::Set(const CQVImageExtraDataXYZ* other)
{
    if(!other)
        return EResult_NullPointer;
    m_sequence = other->m_sequence;
    return EResult_OK;
}

const CResult CQVImageExtraDataXYZ::SetXYZSequence(EXYZSequence sequence)
{
    m_sequence = sequence;
    return EResult_OK;
}

EXYZSequence CQVImageExtraDataXYZ::GetXYZSequence() const
{
    return m_sequence;
}
} // namespace Base
} // namespace PixoriaLib
