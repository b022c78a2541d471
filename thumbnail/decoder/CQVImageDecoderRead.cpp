// Reading the page that a QVIF file stores first. Every count, length and size taken from the data
// is checked against the bytes that remain before it is used: a value that does not fit ends the
// page without a thumbnail. The digests of the format are checked too: a file whose digest does not
// match gives no thumbnail.
#include "CQVImageDecoder.h"

#include "CQVImageDataWindow.h"
#include "QvifLayout.h"
#include "Sha256Digest.h"
#include "ThumbnailExtraDataCT.h"
#include "ThumbnailExtraDataColor.h"
#include "ThumbnailExtraDataFT.h"
#include "ThumbnailExtraDataHeightMap.h"
#include "ThumbnailExtraDataWT.h"
#include "ThumbnailExtraDataXYZ.h"
#include "ZlibInflate.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace VantoriumThumbnail
{
namespace
{
constexpr std::int64_t HeaderSize = Qvif::HeaderSize;
constexpr std::int64_t DigestSize = Qvif::DigestSize;
constexpr std::size_t HashChunk = 1 << 20;

// One extra-data block as a reader holds it: the three stored fields and the payload.
struct sExtraDataBlock
{
    std::int32_t m_Type = -1;
    std::int32_t m_InstanceVersion = 0;
    std::int64_t m_PayloadLength = 0;
    const std::uint8_t* m_Payload = nullptr;
};

// Puts a temporary source in place and, however the scope is left, the given one back.
class CSourceSwap
{
public:
    CSourceSwap(CQVImageDataBase*& source, std::int64_t& size, CQVImageDataBase* temporary, CQVImageDataBase* restoreTo,
                std::int64_t restoreSize)
        : m_Source(source), m_Size(size), m_RestoreTo(restoreTo), m_RestoreSize(restoreSize)
    {
        m_Source = temporary;
        m_Size = temporary->GetDataSize();
    }
    ~CSourceSwap()
    {
        m_Source = m_RestoreTo;
        m_Size = m_RestoreSize;
    }
    CSourceSwap(const CSourceSwap&) = delete;
    CSourceSwap& operator=(const CSourceSwap&) = delete;

private:
    CQVImageDataBase*& m_Source;
    std::int64_t& m_Size;
    CQVImageDataBase* m_RestoreTo;
    std::int64_t m_RestoreSize;
};

std::unique_ptr<std::uint8_t[]> AllocateBytes(std::uint64_t size)
{
    return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[size == 0 ? 1 : size]());
}
} // namespace

void ConvertOldColorSequence(CQVImageExtraDataBase* object)
{
    if(!object || object->GetExtraDataType() != EImageExtraDataType_Color)
        return;
    auto* color = dynamic_cast<CQVImageExtraDataColor*>(object);
    if(!color)
        return;
    const std::int32_t code = color->GetColorSequence();
    if(code < 2 || code > 24)
        return;
    static constexpr std::int32_t NewCodes[25] = {0, 1,  -1, -1, -1, -1, 2, 2, -1, -1, -1, -1, 4,
                                                  5, -1, -1, -1, -1, 6,  7, 8, 9,  10, 11, 12};
    color->SetColorSequence(NewCodes[code]);
}

bool CQVImageDecoder::ReadField(void* dst, std::int64_t length)
{
    if(length < 0 || m_Offset > static_cast<std::uint64_t>(m_SourceSize) ||
       static_cast<std::uint64_t>(length) > static_cast<std::uint64_t>(m_SourceSize) - m_Offset)
        return false;
    m_Source->Read(dst, length, static_cast<std::int64_t>(m_Offset));
    m_Offset += static_cast<std::uint64_t>(length);
    return true;
}

bool CQVImageDecoder::SkipBytes(std::int64_t length)
{
    if(length < 0 || m_Offset > static_cast<std::uint64_t>(m_SourceSize) ||
       static_cast<std::uint64_t>(length) > static_cast<std::uint64_t>(m_SourceSize) - m_Offset)
        return false;
    m_Offset += static_cast<std::uint64_t>(length);
    return true;
}

bool CQVImageDecoder::HashRange(std::uint64_t begin, std::uint64_t end, std::uint8_t* digest)
{
    if(begin > end || end > static_cast<std::uint64_t>(m_SourceSize))
        return false;
    const std::size_t chunkSize = static_cast<std::size_t>(std::min<std::uint64_t>(end - begin, HashChunk));
    std::unique_ptr<std::uint8_t[]> chunk = AllocateBytes(chunkSize);
    if(!chunk)
        return false;
    CSha256Digest hash;
    for(std::uint64_t position = begin; position < end;)
    {
        const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(end - position, chunkSize));
        std::memset(chunk.get(), 0, count);
        m_Source->Read(chunk.get(), static_cast<std::int64_t>(count), static_cast<std::int64_t>(position));
        hash.Update(chunk.get(), count);
        position += count;
    }
    hash.Final(digest);
    return true;
}

bool CQVImageDecoder::VerifyFileDigest()
{
    // Versions 1 to 5 end with the digest of every byte before it.
    if(m_SourceSize < HeaderSize + DigestSize)
        return false;
    const std::uint64_t digestAt = static_cast<std::uint64_t>(m_SourceSize - DigestSize);
    std::uint8_t computed[DigestSize] = {};
    std::uint8_t stored[DigestSize] = {};
    if(!HashRange(0, digestAt, computed))
        return false;
    m_Source->Read(stored, DigestSize, static_cast<std::int64_t>(digestAt));
    return std::memcmp(computed, stored, DigestSize) == 0;
}

bool CQVImageDecoder::VerifyHeaderDigest()
{
    // Version 6 keeps the digest of its 52 header bytes right behind them.
    if(m_SourceSize < HeaderSize + DigestSize)
        return false;
    std::uint8_t computed[DigestSize] = {};
    std::uint8_t stored[DigestSize] = {};
    if(!HashRange(0, HeaderSize, computed))
        return false;
    m_Source->Read(stored, DigestSize, HeaderSize);
    return std::memcmp(computed, stored, DigestSize) == 0;
}

void CQVImageDecoder::Decode()
{
    try
    {
        if(!m_Source)
            return;
        m_SourceSize = m_Source->GetDataSize();
        if(m_SourceSize < HeaderSize)
            return;
        m_Offset = 0;
        char signature[Qvif::SignatureLength] = {};
        if(!ReadField(signature, sizeof signature) || std::memcmp(signature, Qvif::Signature, sizeof signature) != 0)
            return;
        std::int8_t version = 0;
        if(!ReadField(&version, 1))
            return;
        switch(version)
        {
        case 1:
            DecodeVer1();
            break;
        case 2:
            DecodeVer2();
            break;
        case 3:
            DecodeVer3();
            break;
        case 4:
            DecodeVer4();
            break;
        case 5:
            DecodeVer5();
            break;
        case 6:
            DecodeVer6();
            break;
        default:
            break;
        }
    }
    catch(const std::bad_alloc&)
    {
        // Out of memory ends the decode like any other failure: no thumbnail.
        ReleaseThumbnail();
    }
}

void CQVImageDecoder::DecodeVer1()
{
    DecodeVersion(1);
}
void CQVImageDecoder::DecodeVer2()
{
    DecodeVersion(2);
}
void CQVImageDecoder::DecodeVer3()
{
    DecodeVersion(3);
}
void CQVImageDecoder::DecodeVer4()
{
    DecodeVersion(4);
}
void CQVImageDecoder::DecodeVer5()
{
    DecodeVersion(5);
}
void CQVImageDecoder::DecodeVer6()
{
    DecodeVersion(6);
}

void CQVImageDecoder::DecodeVersion(int version)
{
    std::int32_t compressed = 0;
    std::int32_t pageCount = 0;
    if(Qvif::CanCompress(version))
        m_Source->Read(&compressed, 4, Qvif::CompressedOffset);
    m_Source->Read(&pageCount, 4, Qvif::PageCountOffset);
    if(pageCount < 1)
        return;
    if(m_CheckDigests && (Qvif::HasFileDigest(version) ? !VerifyFileDigest() : !VerifyHeaderDigest()))
        return;

    const std::uint64_t pageStart =
        static_cast<std::uint64_t>(Qvif::PageTableOffset(version)) +
        static_cast<std::uint64_t>(Qvif::PageTableEntrySize) * static_cast<std::uint64_t>(pageCount);
    if(pageStart >= static_cast<std::uint64_t>(m_SourceSize))
        return;
    if(Qvif::CanCompress(version) && compressed != 0)
        ReadCompressedPage(version, pageStart);
    else
        ReadPlainPage(version, pageStart);
}

bool CQVImageDecoder::ReadImageInformation(int version, sPageInformation& info)
{
    unsigned char block[Qvif::FullInformationSize] = {};
    if(!ReadField(block, Qvif::InformationSize(version)))
        return false;
    // The stored width step is not needed: the thumbnail works the row layout out itself.
    const Qvif::CInformation stored = Qvif::LoadInformation(block, version);
    info.m_Width = stored.width;
    info.m_Height = stored.height;
    info.m_PixelFormat = stored.pixelFormat;
    info.m_AlignByte = static_cast<std::uint32_t>(stored.alignByte);
    info.m_ImageSize = stored.imageSize;
    return true;
}

bool CQVImageDecoder::ReadExtraDataSection(int version)
{
    std::int32_t count = 0;
    if(!ReadField(&count, 4) || count < 0)
        return false;
    // Each block needs its offset entry and its fields.
    const std::uint64_t remaining = static_cast<std::uint64_t>(m_SourceSize) - m_Offset;
    if(static_cast<std::uint64_t>(count) *
               static_cast<std::uint64_t>(Qvif::PageTableEntrySize + Qvif::ExtraRecordHeadSize) >
           remaining ||
       !SkipBytes(Qvif::PageTableEntrySize * static_cast<std::int64_t>(count)))
        return false;
    for(std::int32_t i = 0; i < count; ++i)
    {
        sExtraDataBlock block;
        if(!ReadField(&block.m_Type, 4) || !ReadField(&block.m_InstanceVersion, 4) ||
           !ReadField(&block.m_PayloadLength, 8))
            return false;
        if(block.m_PayloadLength < 0 ||
           static_cast<std::uint64_t>(block.m_PayloadLength) > static_cast<std::uint64_t>(m_SourceSize) - m_Offset)
            return false;
        std::unique_ptr<std::uint8_t[]> payload = AllocateBytes(static_cast<std::uint64_t>(block.m_PayloadLength));
        if(!payload || !ReadField(payload.get(), block.m_PayloadLength))
            return false;
        block.m_Payload = payload.get();
        CQVImageExtraDataBase* object = InternalMakeImageExtraData(reinterpret_cast<const std::uint8_t*>(&block));
        if(!object)
            continue;
        if(Qvif::HasOldColorSequences(version))
            ConvertOldColorSequence(object);
        AddExtraData(object);
    }
    return true;
}

bool CQVImageDecoder::ReadFigureSection(int version)
{
    std::int32_t count = 0;
    if(!ReadField(&count, 4) || count < 0)
        return false;
    const std::int64_t lengthSize = Qvif::FigureLengthSize(version);
    const std::int64_t tableSize = Qvif::HasFigureTable(version) ? Qvif::PageTableEntrySize : 0;
    const std::uint64_t remaining = static_cast<std::uint64_t>(m_SourceSize) - m_Offset;
    if(static_cast<std::uint64_t>(count) * static_cast<std::uint64_t>(lengthSize + tableSize) > remaining)
        return false;
    if(!SkipBytes(tableSize * count))
        return false;
    for(std::int32_t i = 0; i < count; ++i)
    {
        std::int64_t length = 0;
        if(lengthSize == 8)
        {
            if(!ReadField(&length, 8))
                return false;
        }
        else
        {
            std::int32_t length32 = 0;
            if(!ReadField(&length32, 4))
                return false;
            length = length32;
        }
        if(!SkipBytes(length))
            return false;
    }
    return true;
}

bool CQVImageDecoder::ReadPageHead(int version, sPageInformation& info)
{
    if(!SkipBytes(Qvif::BehindPageName))
        return false;
    if(!Qvif::HasFigureTable(version))
    {
        if(!ReadImageInformation(version, info) || !ReadExtraDataSection(version))
            return false;
        return !Qvif::HasFigures(version) || ReadFigureSection(version);
    }
    return ReadFigureSection(version) && ReadExtraDataSection(version) && ReadImageInformation(version, info);
}

bool CQVImageDecoder::ReadPlainPage(int version, std::uint64_t pageStart)
{
    m_Offset = pageStart;
    sPageInformation info;
    if(!ReadPageHead(version, info))
        return false;
    if(Qvif::HasPageDigests(version) && !m_CheckDigests && !SkipBytes(DigestSize))
        return false;
    if(Qvif::HasPageDigests(version) && m_CheckDigests)
    {
        // The page digest covers the page from its start to the end of its image information.
        std::uint8_t computed[DigestSize] = {};
        std::uint8_t stored[DigestSize] = {};
        if(!HashRange(pageStart, m_Offset, computed) || !ReadField(stored, DigestSize) ||
           std::memcmp(computed, stored, DigestSize) != 0)
            return false;
    }
    // The pixel data must lie within the data.
    if(info.m_ImageSize < 0 ||
       static_cast<std::uint64_t>(info.m_ImageSize) > static_cast<std::uint64_t>(m_SourceSize) - m_Offset)
        return false;
    HandOver(info);
    return true;
}

bool CQVImageDecoder::ReadCompressedPage(int version, std::uint64_t pageStart)
{
    m_Offset = pageStart;
    std::int32_t headLength32 = 0;
    std::int32_t streamLength32 = 0;
    if(!ReadField(&headLength32, 4) || !ReadField(&streamLength32, 4))
        return false;
    const std::int64_t headLength = headLength32;
    const std::int64_t streamLength = streamLength32;
    const std::uint64_t headPosition = m_Offset;
    if(headLength < 0 || streamLength < 0 ||
       static_cast<std::uint64_t>(streamLength) > static_cast<std::uint64_t>(m_SourceSize) - m_Offset ||
       static_cast<std::uint64_t>(headLength) > MaximumInflatedLength(static_cast<std::uint64_t>(streamLength)))
        return false;

    // Head stage: the head stream inflates to the page head, read at the positions it would have in
    // a plain file.
    std::uint64_t headEnd = 0;
    sPageInformation info;
    {
        std::unique_ptr<std::uint8_t[]> stream = AllocateBytes(static_cast<std::uint64_t>(streamLength));
        std::unique_ptr<std::uint8_t[]> head = AllocateBytes(static_cast<std::uint64_t>(headLength));
        if(!stream || !head || !ReadField(stream.get(), streamLength))
            return false;
        std::uint64_t produced = 0;
        std::uint64_t consumed = 0;
        if(!InflateZlibStream(head.get(), static_cast<std::uint64_t>(headLength), stream.get(),
                              static_cast<std::uint64_t>(streamLength), produced, consumed))
            return false;
        headEnd = headPosition + consumed;
        if(Qvif::HasPageDigests(version) && m_CheckDigests)
        {
            // The page digest covers the two lengths and the head stream.
            std::uint8_t computed[DigestSize] = {};
            std::uint8_t stored[DigestSize] = {};
            if(!HashRange(pageStart, headPosition + static_cast<std::uint64_t>(streamLength), computed) ||
               headEnd + DigestSize > static_cast<std::uint64_t>(m_SourceSize))
                return false;
            m_Source->Read(stored, DigestSize, static_cast<std::int64_t>(headEnd));
            if(std::memcmp(computed, stored, DigestSize) != 0)
                return false;
        }
        stream.reset();

        CQVImageDataWindow headSource(head.get(), headPosition, produced);
        bool headRead = false;
        {
            const CSourceSwap swap(m_Source, m_SourceSize, &headSource, m_Source, m_SourceSize);
            m_Offset = headPosition;
            headRead = ReadPageHead(version, info);
        }
        if(!headRead)
            return false;
    }

    // Pixel stage.
    m_Offset = headEnd + (Qvif::HasPageDigests(version) ? DigestSize : 0);
    std::int64_t pixelStreamLength = 0;
    if(!ReadField(&pixelStreamLength, Qvif::CompressedPixelLengthSize))
        return false;
    if(pixelStreamLength < 0 ||
       static_cast<std::uint64_t>(pixelStreamLength) > static_cast<std::uint64_t>(m_SourceSize) - m_Offset ||
       info.m_ImageSize < 0 ||
       static_cast<std::uint64_t>(info.m_ImageSize) >
           MaximumInflatedLength(static_cast<std::uint64_t>(pixelStreamLength)))
        return false;
    std::int64_t area = 0;
    if(__builtin_mul_overflow(info.m_Width, info.m_Height, &area) || area <= 0)
        return false;

    std::unique_ptr<std::uint8_t[]> pixels = AllocateBytes(static_cast<std::uint64_t>(info.m_ImageSize));
    std::uint64_t produced = 0;
    {
        std::unique_ptr<std::uint8_t[]> stream = AllocateBytes(static_cast<std::uint64_t>(pixelStreamLength));
        if(!pixels || !stream)
            return false;
        m_Source->Read(stream.get(), pixelStreamLength, static_cast<std::int64_t>(m_Offset));
        std::uint64_t consumed = 0;
        if(!InflateZlibStream(pixels.get(), static_cast<std::uint64_t>(info.m_ImageSize), stream.get(),
                              static_cast<std::uint64_t>(pixelStreamLength), produced, consumed))
            return false;
    }
    // Once the pixel stage is reached the decoder holds no source any more.
    CQVImageDataWindow pixelSource(pixels.get(), m_Offset, produced);
    const CSourceSwap swap(m_Source, m_SourceSize, &pixelSource, nullptr, 0);
    HandOver(info);
    return true;
}

void CQVImageDecoder::HandOver(const sPageInformation& info)
{
    m_Width = info.m_Width;
    m_Height = info.m_Height;
    m_PixelFormat = info.m_PixelFormat;
    m_AlignByte = info.m_AlignByte;
    m_ImageSize = info.m_ImageSize;
    const std::uint64_t available =
        static_cast<std::uint64_t>(m_SourceSize) > m_Offset ? static_cast<std::uint64_t>(m_SourceSize) - m_Offset : 0;
    const std::uint64_t imageSize = info.m_ImageSize > 0 ? static_cast<std::uint64_t>(info.m_ImageSize) : 0;
    m_PixelEnd = m_Offset + std::min(available, imageSize);
    MakeThumbnail3();
}

CQVImageExtraDataBase* CQVImageDecoder::InternalMakeImageExtraData(const std::uint8_t* block)
{
    if(!block)
        return nullptr;
    const auto& record = *reinterpret_cast<const sExtraDataBlock*>(block);
    std::unique_ptr<CQVImageExtraDataBase> object;
    switch(record.m_Type)
    {
    case EImageExtraDataType_FT:
        object = std::make_unique<CQVImageExtraDataFT>();
        break;
    case EImageExtraDataType_Color:
        object = std::make_unique<CQVImageExtraDataColor>();
        break;
    case EImageExtraDataType_RFT:
        object = std::make_unique<CQVImageExtraDataRFT>();
        break;
    case EImageExtraDataType_WT:
        object = std::make_unique<CQVImageExtraDataWT>();
        break;
    case EImageExtraDataType_CT:
        object = std::make_unique<CQVImageExtraDataCT>();
        break;
    case EImageExtraDataType_XYZ:
        object = std::make_unique<CQVImageExtraDataXYZ>();
        break;
    case EImageExtraDataType_ST:
        object = std::make_unique<CQVImageExtraDataST>();
        break;
    case EImageExtraDataType_HeightMap:
        object = std::make_unique<CQVImageExtraDataHeightMap>();
        break;
    default:
        return nullptr;
    }
    // A payload shorter than the class's data is passed over rather than read beyond its end.
    if(record.m_PayloadLength < object->GetDataSize())
        return nullptr;
    if(object->SetBuffer(reinterpret_cast<const signed char*>(record.m_Payload), record.m_InstanceVersion).IsFail())
        return nullptr;
    return object.release();
}

bool CQVImageDecoder::AddExtraData(CQVImageExtraDataBase* object)
{
    if(!object)
        return false;
    for(auto it = m_ExtraData.begin(); it != m_ExtraData.end(); ++it)
    {
        if(*it && (*it)->GetExtraDataType() == object->GetExtraDataType())
        {
            delete *it;
            m_ExtraData.erase(it);
            break;
        }
    }
    m_ExtraData.push_back(object);
    return true;
}
} // namespace VantoriumThumbnail
