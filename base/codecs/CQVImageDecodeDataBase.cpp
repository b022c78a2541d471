#include "CQVImageDecodeDataBase.h"

#include <cstdlib>
#include <cstring>

namespace PixoriaLib
{
namespace Base
{
CQVImageDecodeDataBase::CQVImageDecodeDataBase() : m_sourceType(ESourceType_None)
{
}

CQVImageDecodeDataBase::CQVImageDecodeDataBase(ESourceType sourceType) : m_sourceType(sourceType)
{
}

CQVImageDecodeDataBase::~CQVImageDecodeDataBase() = default;

int CQVImageDecodeDataBase::GetSourceType() const
{
    return m_sourceType;
}

long long CQVImageDecodeDataBase::GetSize() const
{
    return 0;
}

long long CQVImageDecodeDataBase::GetPosition() const
{
    return 0;
}

const CResult CQVImageDecodeDataBase::SetPosition(long long offset)
{
    return offset < 0 ? EResult_InvalidParameter : EResult_InvalidData;
}

const CResult CQVImageDecodeDataBase::Skip(long long)
{
    return EResult_InvalidData;
}

const CResult CQVImageDecodeDataBase::Read(void* destination, long long length)
{
    if(!destination)
        return EResult_NullPointer;
    if(length <= 0)
        return EResult_InvalidParameter;
    return EResult_InvalidData;
}

int CQVImageDecodeDataBase::Compare(const void*, long long)
{
    return -1;
}

const CResult CQVImageDecodeDataBase::Uncompress(void* destination, long long, long long)
{
    return destination ? EResult_InvalidData : EResult_NullPointer;
}

void* CQVImageDecodeDataBase::UncompressToNewBuffer(long long destinationLength, long long sourceLength)
{
    if(destinationLength <= 0)
        return nullptr;
    if(sourceLength <= 0 || !HasBytes(sourceLength) || destinationLength / LargestInflationRatio > sourceLength)
        return nullptr;
    void* block = std::malloc(static_cast<size_t>(destinationLength));
    if(!block)
        return nullptr;
    if(!Uncompress(block, destinationLength, sourceLength).IsOK())
    {
        std::free(block);
        return nullptr;
    }
    return block;
}

CQVString<wchar_t> CQVImageDecodeDataBase::ReadString(long long)
{
    return CQVString<wchar_t>();
}

int CQVImageDecodeDataBase::ReadInt32()
{
    unsigned char bytes[4];
    if(!Read(bytes, 4).IsOK())
        return 0;
    int value;
    std::memcpy(&value, bytes, 4);
    return value;
}

int CQVImageDecodeDataBase::ReadInt64()
{
    unsigned char bytes[8];
    if(!Read(bytes, 8).IsOK())
        return 0;
    long long value;
    std::memcpy(&value, bytes, 8);
    return static_cast<int>(static_cast<unsigned int>(static_cast<unsigned long long>(value) & 0xFFFFFFFFULL));
}

bool CQVImageDecodeDataBase::VerifyDigest(long long)
{
    return false;
}

const unsigned char* CQVImageDecodeDataBase::ReadPointer(long long, bool* mustFree)
{
    if(mustFree)
        *mustFree = false;
    return nullptr;
}

bool CQVImageDecodeDataBase::HasBytes(long long length) const
{
    return length >= 0 && length <= GetSize() - GetPosition();
}
} // namespace Base
} // namespace PixoriaLib
