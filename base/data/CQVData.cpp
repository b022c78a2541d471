#include "CQVData.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "TextConversion.h"
#include "internal/ZlibAdapter.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
constexpr unsigned char FileSignature[16] = {'Q',  'V',  'D',  'F',  0x00, 0xF8, 0xE4, 0xD0,
                                             0xC5, 0xB2, 0xA3, 0xF1, 0xE4, 0xD4, 0xC4, 0xB4};
constexpr long long FileHeaderSize = 24;
constexpr unsigned int NotFound = 0xFFFFFFFFu;

class CFile
{
public:
    CFile(const wchar_t* path, const char* mode) : m_file(std::fopen(Text::WideToUtf8(path).c_str(), mode)) {}
    ~CFile()
    {
        if(m_file)
            std::fclose(m_file);
    }
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    std::FILE* Get() const { return m_file; }
    // Closes the file; false when buffered data could not be written.
    bool Close()
    {
        std::FILE* file = m_file;
        m_file = nullptr;
        return std::fclose(file) == 0;
    }

private:
    std::FILE* m_file;
};

bool Write(std::FILE* file, const void* data, size_t size)
{
    return size == 0 || std::fwrite(data, 1, size, file) == size;
}

bool Read(std::FILE* file, void* data, size_t size)
{
    return size == 0 || std::fread(data, 1, size, file) == size;
}
} // namespace

PIXORIA_DEFINE_OBJECT(CQVData)

CQVData::CQVData() = default;

CQVData::CQVData(const unsigned char* bytes, unsigned int size, bool copy, bool compressed,
                 unsigned int uncompressedSize)
{
    Assign(bytes, size, copy, compressed, uncompressedSize);
}

CQVData::CQVData(const CQVData* other, bool copy)
{
    Assign(other, copy);
}

CQVData::CQVData(const CQVData& other, bool copy) : CQVBase(other)
{
    Assign(&other, copy);
}

CQVData& CQVData::operator=(const CQVData& other)
{
    CQVBase::operator=(other);
    Assign(&other, true);
    return *this;
}

CQVData::~CQVData()
{
    Reset();
}

void CQVData::Reset() const
{
    if(m_ownsBuffer)
        std::free(m_buffer);
    m_buffer = nullptr;
    m_size = 0;
    m_ownsBuffer = true;
    m_compressed = false;
    m_uncompressedSize = 0;
}

CResult CQVData::Assign(const unsigned char* bytes, unsigned int size, bool copy, bool compressed,
                        unsigned int uncompressedSize) const
{
    if(size == 0)
    {
        Reset();
        return EResult_OK;
    }
    if(!bytes)
    {
        Reset();
        return EResult_NullPointer;
    }
    const bool insideOwnBuffer = m_buffer && bytes >= m_buffer && bytes < m_buffer + m_size;
    if(!copy && insideOwnBuffer && m_ownsBuffer)
        return EResult_InvalidParameter; // would refer to memory freed by the clearing below

    unsigned char* target = const_cast<unsigned char*>(bytes);
    if(copy)
    {
        // Copy before clearing: the bytes may lie in this block's own buffer.
        target = static_cast<unsigned char*>(std::malloc(size));
        if(!target)
        {
            Reset();
            return EResult_UnknownError;
        }
        std::memcpy(target, bytes, size);
    }
    Reset();
    m_buffer = target;
    m_size = size;
    m_ownsBuffer = copy;
    m_compressed = compressed;
    m_uncompressedSize = uncompressedSize;
    return EResult_OK;
}

CResult CQVData::Assign(const CQVData* other, bool copy) const
{
    if(!other)
        return EResult_NullPointer;
    if(other == this)
        return EResult_OK;
    return Assign(other->m_buffer, other->m_size, copy, other->m_compressed, other->m_uncompressedSize);
}

CResult CQVData::Assign(const CQVData& other, bool copy) const
{
    return Assign(&other, copy);
}

CResult CQVData::Clear() const
{
    Reset();
    return EResult_OK;
}

CResult CQVData::Resize(unsigned int size, bool zeroFill, bool keep) const
{
    if(m_compressed || !m_ownsBuffer)
        return EResult_UnsupportedType;
    if(size == 0)
    {
        Reset();
        return EResult_OK;
    }
    if(keep)
    {
        unsigned char* grown = static_cast<unsigned char*>(std::realloc(m_buffer, size));
        if(!grown)
            return EResult_NotEnoughMemory; // the old bytes stay
        if(zeroFill && size > m_size)
            std::memset(grown + m_size, 0, size - m_size);
        m_buffer = grown;
    }
    else
    {
        Reset();
        m_buffer = static_cast<unsigned char*>(zeroFill ? std::calloc(size, 1) : std::malloc(size));
        if(!m_buffer)
            return EResult_NotEnoughMemory;
    }
    m_size = size;
    return EResult_OK;
}

CResult CQVData::Find(const unsigned char* pattern, unsigned int patternSize, unsigned int& position) const
{
    if(!pattern)
        return EResult_NullPointer;
    if(patternSize == 0)
        return EResult_ZeroSize;
    if(patternSize > m_size)
    {
        position = NotFound;
        return EResult_CouldNotFind;
    }

    // prefix[i]: length of the longest proper prefix of pattern[0..i] that is also its suffix.
    std::vector<long long> prefix;
    try
    {
        prefix.resize(patternSize);
    }
    catch(const std::bad_alloc&)
    {
        return EResult_NotEnoughMemory;
    }
    prefix[0] = 0;
    for(unsigned int i = 1, matched = 0; i < patternSize; ++i)
    {
        while(matched > 0 && pattern[i] != pattern[matched])
            matched = static_cast<unsigned int>(prefix[matched - 1]);
        if(pattern[i] == pattern[matched])
            ++matched;
        prefix[i] = matched;
    }

    for(unsigned int i = 0, matched = 0; i < m_size; ++i)
    {
        while(matched > 0 && m_buffer[i] != pattern[matched])
            matched = static_cast<unsigned int>(prefix[matched - 1]);
        if(m_buffer[i] == pattern[matched])
            ++matched;
        if(matched == patternSize)
        {
            position = i + 1 - patternSize;
            return EResult_OK;
        }
    }
    position = NotFound;
    return EResult_CouldNotFind;
}

CResult CQVData::Find(const CQVData* pattern, unsigned int& position) const
{
    if(!pattern)
        return EResult_NullPointer;
    return Find(pattern->m_buffer, pattern->m_size, position);
}

CResult CQVData::Find(const CQVData& pattern, unsigned int& position) const
{
    return Find(&pattern, position);
}

unsigned char* CQVData::GetBuffer() const
{
    return m_buffer;
}

unsigned int CQVData::GetSize() const
{
    return m_size;
}

bool CQVData::IsCompressed() const
{
    return m_compressed;
}

unsigned int CQVData::GetUncompressedSize() const
{
    return m_uncompressedSize;
}

CResult CQVData::Compress(int level) const
{
    if(!m_buffer || m_size == 0)
        return EResult_NoData;
    if(!m_ownsBuffer)
        return EResult_UnsupportedType;
    if(m_compressed)
        return EResult_NotPlainData;
    level = std::clamp(level, 0, 9);

    size_t streamSize = Zlib::CompressBound(m_size);
    unsigned char* stream = static_cast<unsigned char*>(std::malloc(streamSize));
    if(!stream)
        return EResult_NotEnoughMemory;
    if(!Zlib::Compress(stream, streamSize, m_buffer, m_size, level) || streamSize > 0xFFFFFFFFu)
    {
        std::free(stream);
        return EResult_FailedToProcess;
    }
    if(unsigned char* shrunk = static_cast<unsigned char*>(std::realloc(stream, streamSize)))
        stream = shrunk;

    const unsigned int plainSize = m_size;
    std::free(m_buffer);
    m_buffer = stream;
    m_size = static_cast<unsigned int>(streamSize);
    m_compressed = true;
    m_uncompressedSize = plainSize;
    return EResult_OK;
}

CResult CQVData::Uncompress() const
{
    if(!m_buffer || m_size == 0)
        return EResult_NoData;
    if(!m_ownsBuffer)
        return EResult_UnsupportedType;
    if(!m_compressed)
        return EResult_NotCompressedData;

    unsigned char* plain = static_cast<unsigned char*>(std::malloc(std::max(m_uncompressedSize, 1u)));
    if(!plain)
        return EResult_NotEnoughMemory;
    size_t plainSize = m_uncompressedSize;
    if(!Zlib::Uncompress(plain, plainSize, m_buffer, m_size))
    {
        std::free(plain);
        return EResult_BrokenData;
    }
    std::free(m_buffer);
    m_buffer = plain;
    m_size = static_cast<unsigned int>(plainSize);
    m_compressed = false;
    m_uncompressedSize = 0;
    if(m_size == 0)
        Reset();
    return EResult_OK;
}

CResult CQVData::Save(const wchar_t* path) const
{
    if(!path)
        return EResult_NullPointer;
    if(!*path)
        return EResult_EmptyElement;
    CFile file(path, "wb");
    if(!file.Get())
        return EResult_FailedToOpen;

    bool written = true;
    if(m_compressed)
    {
        unsigned char size[8] = {};
        for(int i = 0; i < 4; ++i)
            size[i] = static_cast<unsigned char>(m_uncompressedSize >> (8 * i));
        written = Write(file.Get(), FileSignature, sizeof(FileSignature)) && Write(file.Get(), size, sizeof(size));
    }
    written = written && Write(file.Get(), m_buffer, m_size);
    written = file.Close() && written;
    return written ? EResult_OK : EResult_FailedToWrite;
}

CResult CQVData::Load(const wchar_t* path) const
{
    if(!path)
        return EResult_NullPointer;
    if(!*path)
        return EResult_EmptyElement;
    Reset();
    CFile file(path, "rb");
    if(!file.Get())
        return EResult_FailedToOpen;

    CResult result = [&]() -> CResult {
        if(std::fseek(file.Get(), 0, SEEK_END) != 0)
            return EResult_FailedToRead;
        const long long length = std::ftell(file.Get());
        if(length < 0 || std::fseek(file.Get(), 0, SEEK_SET) != 0)
            return EResult_FailedToRead;

        long long size = length;
        bool compressed = false;
        unsigned int uncompressedSize = 0;
        if(length > FileHeaderSize)
        {
            unsigned char signature[sizeof(FileSignature)];
            if(!Read(file.Get(), signature, sizeof(signature)))
                return EResult_FailedToRead;
            if(std::memcmp(signature, FileSignature, sizeof(signature)) == 0)
            {
                unsigned char sizeBytes[8];
                if(!Read(file.Get(), sizeBytes, sizeof(sizeBytes)))
                    return EResult_FailedToRead;
                for(int i = 0; i < 4; ++i)
                    uncompressedSize |= static_cast<unsigned int>(sizeBytes[i]) << (8 * i);
                compressed = true;
                size = length - FileHeaderSize;
            }
            else if(std::fseek(file.Get(), 0, SEEK_SET) != 0)
                return EResult_FailedToRead;
        }
        if(size == 0)
            return EResult_OK;
        if(size > 0xFFFFFFFFll)
            return EResult_FailedToRead;

        unsigned char* buffer = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(size)));
        if(!buffer)
            return EResult_NotEnoughMemory;
        if(!Read(file.Get(), buffer, static_cast<size_t>(size)))
        {
            std::free(buffer);
            return EResult_FailedToRead;
        }
        m_buffer = buffer;
        m_size = static_cast<unsigned int>(size);
        m_ownsBuffer = true;
        m_compressed = compressed;
        m_uncompressedSize = uncompressedSize;
        return EResult_OK;
    }();
    if(!result.IsStrictOK())
        Reset();
    return result;
}
} // namespace Base
} // namespace PixoriaLib
