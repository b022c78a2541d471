#include "CQVImageExtraDataColor.h"

#include <cstring>

namespace PixoriaLib
{
namespace Base
{
namespace
{
constexpr long long ColorRecordSize = 4;
static_assert(sizeof(EColorSequence) == ColorRecordSize, "the record is the 4-byte sequence value");
} // namespace

CQVImageExtraDataColor::CQVImageExtraDataColor() : CQVImageExtraDataBase(EImageExtraDataType_Color, 1, ColorRecordSize)
{
}

CQVImageExtraDataColor::CQVImageExtraDataColor(const CQVImageExtraDataColor& other) : CQVImageExtraDataColor()
{
    m_colorSequence = other.m_colorSequence;
}

CQVImageExtraDataColor::CQVImageExtraDataColor(const CQVImageExtraDataColor* other) : CQVImageExtraDataColor()
{
    if(other)
        m_colorSequence = other->m_colorSequence;
}

CQVImageExtraDataColor& CQVImageExtraDataColor::operator=(const CQVImageExtraDataColor& other)
{
    m_colorSequence = other.m_colorSequence;
    return *this;
}

CQVImageExtraDataColor::~CQVImageExtraDataColor() = default;

PIXORIA_DEFINE_OBJECT(CQVImageExtraDataColor)

long long CQVImageExtraDataColor::GetDataSize(int) const
{
    return ColorRecordSize;
}

const unsigned char* CQVImageExtraDataColor::GetBuffer() const
{
    return reinterpret_cast<const unsigned char*>(&m_colorSequence);
}

const CResult CQVImageExtraDataColor::SetBuffer(const unsigned char* data, int version)
{
    if(!data || version != 1)
        return EResult_UnknownError;
    std::memcpy(&m_colorSequence, data, ColorRecordSize);
    return EResult_OK;
}

const CResult CQVImageExtraDataColor::Set(const CQVImageExtraDataColor& other)
{
    return Set(&other);
}

const CResult CQVImageExtraDataColor::Set(const CQVImageExtraDataColor* other)
{
    if(!other)
        return EResult_NullPointer;
    m_colorSequence = other->m_colorSequence;
    return EResult_OK;
}

const CResult CQVImageExtraDataColor::SetColorSequence(EColorSequence sequence)
{
    m_colorSequence = sequence;
    return EResult_OK;
}

EColorSequence CQVImageExtraDataColor::GetColorSequence() const
{
    return m_colorSequence;
}
} // namespace Base
} // namespace PixoriaLib
