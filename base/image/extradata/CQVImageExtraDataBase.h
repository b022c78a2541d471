// The root of the extra data blocks that tell how the pixels of an image page are to be read.
//
// Every kind keeps its fields as one packed little-endian record; GetBuffer hands out that record and
// SetBuffer overwrites it, so the record is both the kind's memory layout and its stored form.
#pragma once

#include "CQVBase.h"
#include "EImageExtraDataType.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CQVImageExtraDataBase : public CQVBase
{
public:
    CQVImageExtraDataBase() = default;
    CQVImageExtraDataBase(const CQVImageExtraDataBase& other) = default;
    CQVImageExtraDataBase& operator=(const CQVImageExtraDataBase& other) = default;
    ~CQVImageExtraDataBase() override;

    long long GetClassType() const override;

    // The layout version of the stored record.
    virtual int GetInstanceVersion() const;
    // Byte size of the stored record of the given layout version; the base ignores the version.
    virtual long long GetDataSize(int version) const;
    // The record; null in the base class.
    virtual const unsigned char* GetBuffer() const;
    // Overwrites the record from data stored in the given layout version; EResult_DidNotImplement
    // in the base class.
    virtual const CResult SetBuffer(const unsigned char* data, int version);
    virtual EImageExtraDataType GetExtraDataType() const;

    int GetTypeNumber() const { return m_typeNumber; }
    // Copy the other's type number, instance version and data size.
    const CResult Set(const CQVImageExtraDataBase& other);
    const CResult Set(const CQVImageExtraDataBase* other);

protected:
    CQVImageExtraDataBase(EImageExtraDataType type, int instanceVersion, long long dataSize)
        : m_typeNumber(type), m_instanceVersion(instanceVersion), m_dataSize(dataSize)
    {
    }

private:
    int m_typeNumber = EImageExtraDataType_Unknown;
    int m_instanceVersion = 0;
    long long m_dataSize = 0;
};
} // namespace Base
} // namespace PixoriaLib
