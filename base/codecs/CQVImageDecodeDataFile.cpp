#include "CQVImageDecodeDataFile.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "CBinaryFile.h"
#include "CQVImageFileWorkStatus.h"
#include "TextConversion.h"
#include "ZlibAdapter.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
struct CFreeBlock
{
    void operator()(void* block) const { std::free(block); }
};
using CBlock = std::unique_ptr<unsigned char, CFreeBlock>;

CBlock AllocateBlock(long long length)
{
    return CBlock(static_cast<unsigned char*>(std::malloc(static_cast<size_t>(length))));
}
} // namespace

CQVImageDecodeDataFile::CQVImageDecodeDataFile(Sys::CBinaryFile* file, CQVImageFileWorkStatus* status)
    : CQVImageDecodeDataBase(ESourceType_File), m_file(file), m_status(status)
{
}

CQVImageDecodeDataFile::~CQVImageDecodeDataFile() = default;

bool CQVImageDecodeDataFile::IsOpen() const
{
    return m_file && m_file->IsOpen();
}

long long CQVImageDecodeDataFile::GetSize() const
{
    if(!IsOpen())
        return 0;
    const long long size = m_file->GetSize();
    return size > 0 ? size : 0;
}

long long CQVImageDecodeDataFile::GetPosition() const
{
    if(!IsOpen())
        return 0;
    const long long position = m_file->Tell();
    return position > 0 ? position : 0;
}

const CResult CQVImageDecodeDataFile::SetPosition(long long offset)
{
    if(offset < 0)
        return EResult_InvalidParameter;
    if(!IsOpen())
        return EResult_InvalidData;
    if(offset > GetSize())
        return EResult_OutOfRange;
    return m_file->Seek(offset) ? EResult_OK : EResult_FailedToRead;
}

const CResult CQVImageDecodeDataFile::Skip(long long delta)
{
    if(!IsOpen())
        return EResult_InvalidData;
    const long long position = GetPosition();
    if(delta < -position || delta > GetSize() - position)
        return EResult_OutOfRange;
    return m_file->Seek(position + delta) ? EResult_OK : EResult_FailedToRead;
}

const CResult CQVImageDecodeDataFile::Read(void* destination, long long length)
{
    if(!destination)
        return EResult_NullPointer;
    if(length <= 0)
        return EResult_InvalidParameter;
    if(!IsOpen())
        return EResult_InvalidData;
    if(!HasBytes(length))
        return EResult_FailedToRead;
    if(m_file->Read(destination, length) != length)
        return EResult_FailedToRead;
    if(m_status)
        m_status->SetCurrentSizeBytes(m_status->GetCurrentSizeBytes() + length);
    return EResult_OK;
}

int CQVImageDecodeDataFile::Compare(const void* data, long long length)
{
    if(!data || length <= 0 || !IsOpen() || !HasBytes(length))
        return -1;
    CBlock block = AllocateBlock(length);
    if(!block)
        return -1;
    const long long position = GetPosition();
    const bool read = m_file->Read(block.get(), length) == length;
    m_file->Seek(position);
    if(!read)
        return -1;
    const int order = std::memcmp(block.get(), data, static_cast<size_t>(length));
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

const CResult CQVImageDecodeDataFile::Uncompress(void* destination, long long destinationLength, long long sourceLength)
{
    if(!destination)
        return EResult_NullPointer;
    if(destinationLength < 0 || sourceLength < 0)
        return EResult_InvalidParameter;
    if(sourceLength == 0)
        return EResult_UnknownError;
    if(!IsOpen())
        return EResult_InvalidData;
    if(!HasBytes(sourceLength))
        return EResult_FailedToRead;
    CBlock block = AllocateBlock(sourceLength);
    if(!block)
        return EResult_NotEnoughMemory;
    const CResult read = Read(block.get(), sourceLength);
    if(!read.IsOK())
        return read;
    size_t produced = static_cast<size_t>(destinationLength);
    size_t consumed = static_cast<size_t>(sourceLength);
    if(!Zlib::UncompressConsumed(static_cast<unsigned char*>(destination), produced, block.get(), consumed) ||
       produced != static_cast<size_t>(destinationLength))
        return EResult_BrokenData;
    return EResult_OK;
}

CQVString<wchar_t> CQVImageDecodeDataFile::ReadString(long long byteLength)
{
    if(byteLength <= 0 || !IsOpen() || !HasBytes(byteLength))
        return CQVString<wchar_t>();
    CBlock block = AllocateBlock(byteLength);
    if(!block || !Read(block.get(), byteLength).IsOK())
        return CQVString<wchar_t>();
    const std::u16string units = Text::LittleEndianBytesToUtf16(block.get(), static_cast<size_t>(byteLength));
    const std::wstring text = Text::Utf16ToWide(std::u16string_view(units.c_str()));
    return CQVString<wchar_t>(text.c_str(), static_cast<long long>(text.size()));
}

bool CQVImageDecodeDataFile::VerifyDigest(long long)
{
    return true;
}

const unsigned char* CQVImageDecodeDataFile::ReadPointer(long long length, bool* mustFree)
{
    if(mustFree)
        *mustFree = false;
    // Without the flag the caller could not release the block.
    if(!mustFree || length <= 0 || !IsOpen() || !HasBytes(length))
        return nullptr;
    CBlock block = AllocateBlock(length);
    if(!block || !Read(block.get(), length).IsOK())
        return nullptr;
    *mustFree = true;
    return block.release();
}
} // namespace Base
} // namespace PixoriaLib
