#include "CQVImageExtraDataBase.h"

#include <typeinfo>

namespace PixoriaLib
{
namespace Base
{
CQVImageExtraDataBase::~CQVImageExtraDataBase() = default;

long long CQVImageExtraDataBase::GetClassType() const
{
    return static_cast<long long>(typeid(CQVImageExtraDataBase).hash_code());
}

int CQVImageExtraDataBase::GetInstanceVersion() const
{
    return m_instanceVersion;
}

long long CQVImageExtraDataBase::GetDataSize(int) const
{
    return m_dataSize;
}

const unsigned char* CQVImageExtraDataBase::GetBuffer() const
{
    return nullptr;
}

const CResult CQVImageExtraDataBase::SetBuffer(const unsigned char*, int)
{
    return EResult_DidNotImplement;
}

EImageExtraDataType CQVImageExtraDataBase::GetExtraDataType() const
{
    return static_cast<EImageExtraDataType>(m_typeNumber);
}

const CResult CQVImageExtraDataBase::Set(const CQVImageExtraDataBase& other)
{
    return Set(&other);
}

const CResult CQVImageExtraDataBase::Set(const CQVImageExtraDataBase* other)
{
    if(!other)
        return EResult_NullPointer;
    m_typeNumber = other->m_typeNumber;
    m_instanceVersion = other->m_instanceVersion;
    m_dataSize = other->m_dataSize;
    return EResult_OK;
}
} // namespace Base
} // namespace PixoriaLib
