#include "CQVImageDecodeDataBuffer.h"

#include <cstring>

#include "ByteDigest.h"
#include "TextConversion.h"
#include "ZlibAdapter.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
// The smallest whole file whose digest is checked, and the digest's length.
constexpr long long SmallestDigestedSize = 52;
constexpr long long DigestLength = 32;
} // namespace

CQVImageDecodeDataBuffer::CQVImageDecodeDataBuffer(const void* begin, long long size)
    : CQVImageDecodeDataBase(ESourceType_Buffer), m_begin(static_cast<const unsigned char*>(begin)),
      m_current(static_cast<const unsigned char*>(begin)), m_size(begin && size > 0 ? size : 0)
{
}

CQVImageDecodeDataBuffer::~CQVImageDecodeDataBuffer() = default;

long long CQVImageDecodeDataBuffer::GetSize() const
{
    return m_size;
}

long long CQVImageDecodeDataBuffer::GetPosition() const
{
    return m_begin ? static_cast<long long>(m_current - m_begin) : 0;
}

const CResult CQVImageDecodeDataBuffer::SetPosition(long long offset)
{
    if(offset < 0)
        return EResult_InvalidParameter;
    if(!m_begin)
        return EResult_InvalidData;
    if(offset > m_size)
        return EResult_OutOfRange;
    m_current = m_begin + offset;
    return EResult_OK;
}

const CResult CQVImageDecodeDataBuffer::Skip(long long delta)
{
    if(!m_begin)
        return EResult_InvalidData;
    const long long position = GetPosition();
    if(delta < -position || delta > m_size - position)
        return EResult_OutOfRange;
    m_current += delta;
    return EResult_OK;
}

const CResult CQVImageDecodeDataBuffer::Read(void* destination, long long length)
{
    if(!destination)
        return EResult_NullPointer;
    if(length <= 0)
        return EResult_InvalidParameter;
    if(!m_begin)
        return EResult_InvalidData;
    if(!HasBytes(length))
        return EResult_FailedToRead;
    std::memcpy(destination, m_current, static_cast<size_t>(length));
    m_current += length;
    return EResult_OK;
}

int CQVImageDecodeDataBuffer::Compare(const void* data, long long length)
{
    if(!data || length <= 0 || !m_begin || !HasBytes(length))
        return -1;
    const int order = std::memcmp(m_current, data, static_cast<size_t>(length));
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

const CResult CQVImageDecodeDataBuffer::Uncompress(void* destination, long long destinationLength,
                                                   long long sourceLength)
{
    if(!destination)
        return EResult_NullPointer;
    if(destinationLength < 0 || sourceLength < 0)
        return EResult_InvalidParameter;
    if(!m_begin)
        return EResult_InvalidData;
    if(!HasBytes(sourceLength))
        return EResult_FailedToRead;
    size_t produced = static_cast<size_t>(destinationLength);
    size_t consumed = static_cast<size_t>(sourceLength);
    if(!Zlib::UncompressConsumed(static_cast<unsigned char*>(destination), produced, m_current, consumed) ||
       produced != static_cast<size_t>(destinationLength))
        return EResult_BrokenData;
    m_current += consumed;
    return EResult_OK;
}

CQVString<wchar_t> CQVImageDecodeDataBuffer::ReadString(long long byteLength)
{
    if(byteLength <= 0 || !m_begin || !HasBytes(byteLength))
        return CQVString<wchar_t>();
    const std::u16string units = Text::LittleEndianBytesToUtf16(m_current, static_cast<size_t>(byteLength));
    m_current += byteLength;
    const std::wstring text = Text::Utf16ToWide(std::u16string_view(units.c_str()));
    return CQVString<wchar_t>(text.c_str(), static_cast<long long>(text.size()));
}

bool CQVImageDecodeDataBuffer::VerifyDigest(long long offset)
{
    if(!m_begin || m_size < SmallestDigestedSize || offset <= SmallestDigestedSize || offset > m_size - DigestLength)
        return false;
    unsigned char digest[DigestLength];
    if(!ByteDigest::SHA256(m_begin, m_size - DigestLength, digest))
        return false;
    return std::memcmp(digest, m_begin + offset, DigestLength) == 0;
}

const unsigned char* CQVImageDecodeDataBuffer::ReadPointer(long long length, bool* mustFree)
{
    if(mustFree)
        *mustFree = false;
    if(length <= 0 || !m_begin || !HasBytes(length))
        return nullptr;
    const unsigned char* bytes = m_current;
    m_current += length;
    return bytes;
}

const unsigned char* CQVImageDecodeDataBuffer::GetBegin() const
{
    return m_begin;
}

const unsigned char* CQVImageDecodeDataBuffer::GetCurrent() const
{
    return m_current;
}
} // namespace Base
} // namespace PixoriaLib
