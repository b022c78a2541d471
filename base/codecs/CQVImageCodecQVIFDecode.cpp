// Reading QVIF files of every version through the file data's decode data source, so that a
// delay-loaded file is read only in the parts a decode needs.
//
// Every count, size, offset and length comes from the file and is checked against the data before
// it is used. Beyond the single fields, the reader holds a file to the order the format gives it:
// pages lie one after another in table order, and the records of a page one after another, so each
// page is read only within its own span and each record only once. That keeps what a file can make
// the reader allocate in proportion to the file.
#include "CQVImageCodecQVIF.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ByteDigest.h"
#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageDecodeDataBase.h"
#include "CQVImageDecodeDataBuffer.h"
#include "CQVImageExtraDataBase.h"
#include "CQVImageExtraDataColor.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"
#include "PixelFormatMath.h"
#include "QvifLayout.h"
#include "TextConversion.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
using Qvif::CInformation;

struct CFreeBlock
{
    void operator()(const void* block) const { std::free(const_cast<void*>(block)); }
};
using CBlock = std::unique_ptr<unsigned char, CFreeBlock>;

// Reads the fields of a decode data source up to a limit; the first failure sticks.
class CFieldReader
{
public:
    CFieldReader(CQVImageDecodeDataBase* source, long long limit) : m_source(source), m_limit(limit) {}

    long long Position() const { return m_source->GetPosition(); }
    long long Remaining() const
    {
        const long long left = m_limit - Position();
        return left > 0 ? left : 0;
    }
    bool IsOK() const { return m_ok; }
    bool Fail() { return m_ok = false; }

    bool Bytes(void* destination, long long length)
    {
        if(!m_ok || length < 0 || length > Remaining())
            return Fail();
        if(length > 0 && !m_source->Read(destination, length).IsOK())
            return Fail();
        return true;
    }
    template<typename T>
    T Field()
    {
        T value{};
        Bytes(&value, sizeof(T));
        return value;
    }
    bool Seek(long long position)
    {
        if(!m_ok || position < 0 || position > m_limit || !m_source->SetPosition(position).IsOK())
            return Fail();
        return true;
    }
    // Seeks to base + offset, an offset read from the file.
    bool SeekFrom(long long base, long long offset)
    {
        long long position = 0;
        if(__builtin_add_overflow(base, offset, &position))
            return Fail();
        return Seek(position);
    }
    bool Skip(long long length)
    {
        if(!m_ok || length < 0 || length > Remaining() || !m_source->Skip(length).IsOK())
            return Fail();
        return true;
    }
    // A count read from the file whose entries of entrySize bytes must lie in the data left.
    bool FitsCount(long long count, long long entrySize)
    {
        if(count < 0 || count > Remaining() / entrySize)
            return Fail();
        return m_ok;
    }
    CQVImageDecodeDataBase* Source() const { return m_source; }
    long long Limit() const { return m_limit; }

private:
    CQVImageDecodeDataBase* m_source;
    long long m_limit;
    bool m_ok = true;
};

// UTF-16LE bytes as wide text, up to the first NUL or the end of the bytes.
std::wstring TextOf(const unsigned char* bytes, size_t size)
{
    const std::u16string units = Text::LittleEndianBytesToUtf16(bytes, size);
    return Text::Utf16ToWide(std::u16string_view(units.c_str()));
}

// The colour sequences of versions 1 to 3 in today's numbering.
int MigrateColorSequence(int stored)
{
    switch(stored)
    {
    case 2:
    case 3:
    case 4:
    case 5:
    case 8:
    case 9:
    case 10:
    case 11:
    case 14:
    case 15:
    case 16:
    case 17:
        return EColorSequence_Default;
    case 6:
    case 7:
        return EColorSequence_BGRA;
    case 12:
        return EColorSequence_ABGR;
    case 13:
        return EColorSequence_ARGB;
    case 18:
        return EColorSequence_YCbCr444;
    case 21:
        return EColorSequence_HSV;
    case 22:
        return EColorSequence_VSH;
    case 23:
        return EColorSequence_CMYK;
    case 24:
        return EColorSequence_KYMC;
    default:
        return stored;
    }
}

// The bytes that a page of this information shows in memory, or -1 when they cannot be worked out
// (a nonsensical size). widthStep 0 or less stands for the computed row step.
long long PageBytesOf(const CInformation& information, long long widthStep)
{
    const EPixelFormat format = static_cast<EPixelFormat>(information.pixelFormat);
    const int alignByte = information.alignByte <= 0 ? 4 : information.alignByte;
    long long step = PixelFormatMath::WidthStep(information.width, format, alignByte, 8);
    if(widthStep > 0)
        step = widthStep;
    const long long planes = IsPixelFormatChannelSeparated(format) ? GetPixelFormatChannels(format) : 1;
    long long bytes = 0;
    if(step < 0 || __builtin_mul_overflow(step, information.height, &bytes) ||
       __builtin_mul_overflow(bytes, planes, &bytes))
        return -1;
    return bytes;
}

struct CStoredExtra
{
    int type = 0;
    int instanceVersion = 0;
    long long size = 0;
    std::vector<unsigned char> bytes;
};

bool ReadInto(CFieldReader& reader, std::vector<unsigned char>& bytes, long long length)
{
    if(length < 0 || length > reader.Remaining())
        return reader.Fail();
    bytes.resize(static_cast<size_t>(length));
    return reader.Bytes(bytes.data(), length);
}
} // namespace

// What one page decode needs to know of the file and the decode.
class CQVImageCodecQVIF::CPageDecoder
{
public:
    CPageDecoder(const CQVImageCodecQVIF& codec, CQVImageFileData& data, CQVImage& image, bool verify,
                 unsigned int decodeType, int version, bool compressed, CQVImageDecodeDataBase* source)
        : m_codec(codec), m_data(data), m_image(image), m_verify(verify), m_decodeType(decodeType), m_version(version),
          m_compressed(compressed && Qvif::CanCompress(version)), m_source(source)
    {
    }

    // Reads the page at pageStart, whose bytes end before spanEnd, into the selected page.
    CResult Decode(long long pageStart, long long spanEnd);

private:
    CResult OpenHead(CFieldReader& file, long long pageStart);
    CResult ReadSequentialHead(CFieldReader& head);
    CResult ReadTableHead(CFieldReader& head);
    bool ReadFiguresByOffset(CFieldReader& head);
    bool ReadExtrasByOffset(CFieldReader& head);
    CResult MakeImage(CFieldReader& pixelReader);
    void AddExtraData();
    CResult ReadPixels(CFieldReader& file, CFieldReader& head);

    bool Needs(unsigned int part) const { return m_codec.IsNeedDecode(m_decodeType, part); }

    const CQVImageCodecQVIF& m_codec;
    CQVImageFileData& m_data;
    CQVImage& m_image;
    const bool m_verify;
    const unsigned int m_decodeType;
    const int m_version;
    const bool m_compressed;
    CQVImageDecodeDataBase* m_source;

    // The inflated head of a compressed page and the source over it.
    CBlock m_headBlock;
    std::unique_ptr<CQVImageDecodeDataBuffer> m_headSource;
    long long m_headBase = 0;
    long long m_headLimit = 0;
    long long m_pixelStreamLength = 0;
    long long m_pixelStreamStart = 0;

    unsigned char m_name[Qvif::PageNameBytes] = {};
    CInformation m_information;
    std::vector<std::wstring> m_figures;
    std::vector<long long> m_figureOffsets;
    std::vector<long long> m_extraOffsets;
    std::vector<CStoredExtra> m_extras;
    unsigned char* m_pixels = nullptr;
    long long m_pixelBytes = 0;
    bool m_partial = false;
};

// Positions the head reader: the file itself for a plain page, the inflated head for a compressed
// one (the file then stands at the compressed pixel length). Checks the version 6 page digest.
CResult CQVImageCodecQVIF::CPageDecoder::OpenHead(CFieldReader& file, long long pageStart)
{
    if(!m_compressed)
    {
        m_headBase = pageStart;
        m_headLimit = file.Limit();
        if(!Qvif::HasPageDigests(m_version) || !m_verify)
            return EResult_OK;
        // The digest covers the page from its start to the end of its information block.
        file.Skip(16);
        const long long pixelOffset = file.Field<long long>();
        if(!file.IsOK())
            return EResult_InvalidFile;
        if(pixelOffset <= Qvif::DigestSize)
            return EResult_BrokenData;
        const long long covered = pixelOffset - Qvif::DigestSize;
        if(covered > file.Limit() - pageStart - Qvif::DigestSize)
            return EResult_BrokenData;
        bool mustFree = false;
        file.Seek(pageStart);
        const unsigned char* bytes = m_source->ReadPointer(covered, &mustFree);
        CBlock owned(mustFree ? const_cast<unsigned char*>(bytes) : nullptr);
        unsigned char stored[Qvif::DigestSize];
        unsigned char digest[Qvif::DigestSize];
        if(!bytes || !file.Bytes(stored, Qvif::DigestSize) || !ByteDigest::SHA256(bytes, covered, digest) ||
           std::memcmp(stored, digest, Qvif::DigestSize) != 0)
            return EResult_BrokenData;
        return file.Seek(pageStart) ? EResult_OK : EResult_InvalidFile;
    }

    const long long headLength = file.Field<int>();
    const long long streamLength = file.Field<int>();
    if(!file.IsOK() || headLength <= 0 || streamLength <= 0 || streamLength > file.Remaining())
        return EResult_InvalidFile;
    if(Qvif::HasPageDigests(m_version))
    {
        // The prefix and the head stream in one block, in place for a file held in memory.
        const long long blockLength = Qvif::CompressedPrefixSize + streamLength;
        bool mustFree = false;
        if(!file.Seek(pageStart))
            return EResult_InvalidFile;
        const unsigned char* block = m_source->ReadPointer(blockLength, &mustFree);
        CBlock owned(mustFree ? const_cast<unsigned char*>(block) : nullptr);
        if(!block)
            return EResult_BrokenData;
        if(m_verify)
        {
            unsigned char stored[Qvif::DigestSize];
            unsigned char digest[Qvif::DigestSize];
            if(!file.Bytes(stored, Qvif::DigestSize) || !ByteDigest::SHA256(block, blockLength, digest) ||
               std::memcmp(stored, digest, Qvif::DigestSize) != 0)
                return EResult_BrokenData;
        }
        else if(!file.Skip(Qvif::DigestSize))
            return EResult_InvalidFile;
        CQVImageDecodeDataBuffer stream(block, blockLength);
        stream.SetPosition(Qvif::CompressedPrefixSize);
        m_headBlock.reset(static_cast<unsigned char*>(stream.UncompressToNewBuffer(headLength, streamLength)));
        if(!m_headBlock)
            return EResult_BrokenData;
    }
    else
    {
        m_headBlock.reset(static_cast<unsigned char*>(m_source->UncompressToNewBuffer(headLength, streamLength)));
        if(!m_headBlock)
            return EResult_BrokenData;
        // The pixel block follows the whole stream, whatever of it the inflation took.
        if(!file.Seek(pageStart + Qvif::CompressedPrefixSize + streamLength))
            return EResult_InvalidFile;
    }
    m_pixelStreamLength = file.Field<long long>();
    m_pixelStreamStart = file.Position();
    if(!file.IsOK() || m_pixelStreamLength < 0 || m_pixelStreamLength > file.Remaining())
        return EResult_InvalidFile;
    m_headSource = std::make_unique<CQVImageDecodeDataBuffer>(m_headBlock.get(), headLength);
    m_headBase = 0;
    m_headLimit = headLength;
    return EResult_OK;
}

// Versions 1 to 4: three fields, the name, the information block, the extra data records and (from
// version 2) the figure block, in sequence.
CResult CQVImageCodecQVIF::CPageDecoder::ReadSequentialHead(CFieldReader& head)
{
    const bool figuresOnly = m_decodeType == EDecodeType_Figures;
    head.Skip(3 * 8);
    head.Bytes(m_name, Qvif::PageNameBytes);
    unsigned char information[Qvif::FullInformationSize];
    head.Bytes(information, Qvif::InformationSize(m_version));
    m_information = Qvif::LoadInformation(information, m_version);
    const long long extraCount = head.Field<int>();
    head.FitsCount(extraCount, Qvif::PageTableEntrySize + Qvif::ExtraRecordHeadSize);
    head.Skip(Qvif::PageTableEntrySize * extraCount);
    for(long long j = 0; j < extraCount && head.IsOK(); ++j)
    {
        CStoredExtra extra;
        extra.type = head.Field<int>();
        extra.instanceVersion = head.Field<int>();
        extra.size = head.Field<long long>();
        if(Needs(5) && !figuresOnly)
            ReadInto(head, extra.bytes, extra.size);
        else
            head.Skip(extra.size);
        m_extras.push_back(std::move(extra));
    }
    if(Qvif::HasFigures(m_version))
    {
        const long long figureCount = head.Field<int>();
        head.FitsCount(figureCount, 4);
        std::vector<unsigned char> bytes;
        for(long long i = 0; i < figureCount && head.IsOK(); ++i)
        {
            const long long length = head.Field<int>();
            if(Needs(EDecodeType_Figures))
            {
                if(ReadInto(head, bytes, length))
                    m_figures.push_back(TextOf(bytes.data(), bytes.size()));
            }
            else
                head.Skip(length);
        }
    }
    return head.IsOK() ? EResult_OK : EResult_InvalidFile;
}

// Versions 5 and 6: the figure offset table behind the name; the extra data count behind the last
// figure record; the information block at its offset.
CResult CQVImageCodecQVIF::CPageDecoder::ReadTableHead(CFieldReader& head)
{
    head.Skip(8);
    const long long informationOffset = head.Field<long long>();
    head.Skip(8);
    head.Bytes(m_name, Qvif::PageNameBytes);
    const long long figureCount = head.Field<int>();
    head.FitsCount(figureCount, Qvif::PageTableEntrySize + Qvif::FigureLengthSize(m_version));
    for(long long i = 0; i < figureCount && head.IsOK(); ++i)
        m_figureOffsets.push_back(head.Field<long long>());
    if(!head.IsOK())
        return EResult_InvalidFile;
    if(m_decodeType == EDecodeType_Figures)
        return ReadFiguresByOffset(head) ? EResult_OK : EResult_InvalidFile;
    if(figureCount > 0)
    {
        head.SeekFrom(m_headBase, m_figureOffsets.back());
        head.Skip(head.Field<long long>());
    }
    const long long extraCount = head.Field<int>();
    head.FitsCount(extraCount, Qvif::PageTableEntrySize + Qvif::ExtraRecordHeadSize);
    for(long long j = 0; j < extraCount && head.IsOK(); ++j)
        m_extraOffsets.push_back(head.Field<long long>());
    head.SeekFrom(m_headBase, informationOffset);
    unsigned char information[Qvif::FullInformationSize];
    head.Bytes(information, Qvif::FullInformationSize);
    m_information = Qvif::LoadInformation(information, m_version);
    if(!m_compressed && Qvif::HasPageDigests(m_version))
        head.Skip(Qvif::DigestSize);
    return head.IsOK() ? EResult_OK : EResult_InvalidFile;
}

// The figure records of a table head, each behind the one before.
bool CQVImageCodecQVIF::CPageDecoder::ReadFiguresByOffset(CFieldReader& head)
{
    long long end = 0;
    std::vector<unsigned char> bytes;
    for(const long long offset : m_figureOffsets)
    {
        if(offset < end || !head.SeekFrom(m_headBase, offset))
            return head.Fail();
        if(!ReadInto(head, bytes, head.Field<long long>()))
            return false;
        m_figures.push_back(TextOf(bytes.data(), bytes.size()));
        end = head.Position() - m_headBase;
    }
    return head.IsOK();
}

// The extra data records of a table head, each behind the one before; their data only when needed.
bool CQVImageCodecQVIF::CPageDecoder::ReadExtrasByOffset(CFieldReader& head)
{
    long long end = 0;
    for(const long long offset : m_extraOffsets)
    {
        if(offset < end || !head.SeekFrom(m_headBase, offset))
            return head.Fail();
        CStoredExtra extra;
        extra.type = head.Field<int>();
        extra.instanceVersion = head.Field<int>();
        extra.size = head.Field<long long>();
        if(Needs(5))
            ReadInto(head, extra.bytes, extra.size);
        else
            head.Skip(extra.size);
        if(!head.IsOK())
            return false;
        m_extras.push_back(std::move(extra));
        end = head.Position() - m_headBase;
    }
    return head.IsOK();
}

// Gives the selected page its buffer (image data) or its information only. pixelReader stands where
// raw pixels would be read.
CResult CQVImageCodecQVIF::CPageDecoder::MakeImage(CFieldReader& pixelReader)
{
    const CInformation& info = m_information;
    if(info.width < 0 || info.height < 0 || info.widthStep < 0 || info.imageSize < 0)
        return EResult_InvalidFile;
    const long long widthStep = Qvif::InformationSize(m_version) == Qvif::FullInformationSize ? info.widthStep : 0;
    const EPixelFormat format = static_cast<EPixelFormat>(info.pixelFormat);
    const long long pageBytes = PageBytesOf(info, widthStep);
    if(pageBytes < 0)
        return EResult_InvalidFile;
    if(Needs(5) && info.width > 0 && info.height > 0)
    {
        // The pixel bytes must be there: raw behind the head, or a stream that can inflate to them.
        const bool available =
            m_compressed ? info.imageSize / CQVImageDecodeDataBase::LargestInflationRatio <= m_pixelStreamLength
                         : info.imageSize <= pixelReader.Remaining();
        if(!available)
            return EResult_InvalidFile;
        if(m_version <= 2)
        {
            // The page is made for its information; the stored pixels must be exactly its bytes.
            if(pageBytes != info.imageSize)
                return EResult_InvalidFile;
            const CResult created =
                m_image.Create(info.width, info.height, CMultiVar<double>(), format, info.alignByte);
            if(!created.IsOK() && created.GetResultCode() != EResult_ZeroSize)
                return created;
            m_pixels = const_cast<unsigned char*>(m_image.GetBuffer());
            m_pixelBytes = m_pixels ? m_image.GetImageSizeByte() : 0;
            if(m_pixels && m_pixelBytes != info.imageSize)
                return EResult_InvalidFile;
            return EResult_OK;
        }
        if(info.imageSize == 0)
            return EResult_OK;
        // The page must not show more bytes than the stored pixels.
        if(pageBytes > info.imageSize)
            return EResult_InvalidFile;
        unsigned char* block = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(info.imageSize)));
        if(!block)
            return EResult_NotEnoughMemory;
        const CResult set =
            m_image.SetBuffer(block, info.width, info.height, format, info.alignByte, true, true, widthStep);
        if(!set.IsOK())
            return set;
        m_partial = m_partial || set.GetResultCode() == EResult_PartialOK;
        if(m_image.GetImageSizeByte() > info.imageSize)
        {
            m_image.ClearPage(-1);
            return EResult_InvalidFile;
        }
        m_pixels = block;
        m_pixelBytes = info.imageSize;
        const int channels = m_image.GetChannels();
        if(channels == 3 || channels == 4)
        {
            CQVImageExtraDataColor color;
            color.SetColorSequence(channels == 3 ? EColorSequence_BGR : EColorSequence_BGRA);
            m_image.AddExtraData(&color);
        }
        return EResult_OK;
    }
    // An align byte of 0 or less stands for 4, as a page takes it.
    if(Needs(EDecodeType_Information))
        return m_codec.SetImageInformation(m_image, info.width, info.height, info.pixelFormat,
                                           info.alignByte <= 0 ? 4 : info.alignByte, widthStep);
    return EResult_OK;
}

// Restores the stored blocks on the selected page; a point image without a stored colour block keeps
// no colour block.
void CQVImageCodecQVIF::CPageDecoder::AddExtraData()
{
    bool colorStored = false;
    bool xyzStored = false;
    for(const CStoredExtra& extra : m_extras)
    {
        SExtraDataRecord record;
        record.typeNumber = extra.type;
        record.instanceVersion = extra.instanceVersion;
        record.dataSize = extra.size;
        record.data = extra.bytes.data();
        std::unique_ptr<CQVImageExtraDataBase> block(m_codec.InternalMakeImageExtraData(&record));
        if(!block)
            continue;
        if(Qvif::HasOldColorSequences(m_version) && block->GetTypeNumber() == EImageExtraDataType_Color)
        {
            CQVImageExtraDataColor* color = static_cast<CQVImageExtraDataColor*>(block.get());
            color->SetColorSequence(static_cast<EColorSequence>(MigrateColorSequence(color->GetColorSequence())));
        }
        colorStored = colorStored || block->GetExtraDataType() == EImageExtraDataType_Color;
        xyzStored = xyzStored || block->GetExtraDataType() == EImageExtraDataType_XYZ;
        m_image.AddExtraData(block.get());
    }
    if(m_version == 1 && !m_image.GetExtraData(EImageExtraDataType_Color, 0))
    {
        const int channels = GetPixelFormatChannels(static_cast<EPixelFormat>(m_information.pixelFormat));
        if(channels == 3 || channels == 4)
        {
            CQVImageExtraDataColor color;
            color.SetColorSequence(channels == 3 ? EColorSequence_BGR : EColorSequence_BGRA);
            m_image.AddExtraData(&color);
        }
    }
    if(xyzStored && !colorStored)
        for(int i = 0; i < m_image.GetExtraDataCount(); ++i)
            if(const CQVImageExtraDataBase* block = m_image.GetExtraData(i);
               block && block->GetExtraDataType() == EImageExtraDataType_Color)
            {
                m_image.DeleteExtraData(i);
                break;
            }
}

CResult CQVImageCodecQVIF::CPageDecoder::ReadPixels(CFieldReader& file, CFieldReader& head)
{
    if(!m_pixels)
        return EResult_OK;
    if(m_compressed)
    {
        if(!file.Seek(m_pixelStreamStart))
            return EResult_InvalidFile;
        const CResult inflated = m_source->Uncompress(m_pixels, m_pixelBytes, m_pixelStreamLength);
        if(!inflated.IsOK())
            return inflated.GetResultCode() == EResult_BrokenData ? inflated : CResult(EResult_InvalidFile);
        m_partial = m_partial || inflated.GetResultCode() == EResult_PartialOK;
        return EResult_OK;
    }
    return head.Bytes(m_pixels, m_pixelBytes) ? EResult_OK : EResult_InvalidFile;
}

CResult CQVImageCodecQVIF::CPageDecoder::Decode(long long pageStart, long long spanEnd)
{
    CFieldReader file(m_source, spanEnd);
    if(!file.Seek(pageStart))
        return EResult_InvalidFile;
    const CResult opened = OpenHead(file, pageStart);
    if(!opened.IsOK())
        return opened;
    CQVImageDecodeDataBase* headSource =
        m_headSource ? static_cast<CQVImageDecodeDataBase*>(m_headSource.get()) : m_source;
    CFieldReader head(headSource, m_headLimit);
    if(!head.Seek(m_headBase))
        return EResult_InvalidFile;
    const bool tableHead = Qvif::HasFigureTable(m_version);
    const CResult read = tableHead ? ReadTableHead(head) : ReadSequentialHead(head);
    if(!read.IsOK())
        return read;
    if(tableHead && m_decodeType == EDecodeType_Figures)
    {
        // Figures only: names, information, extra data and pixels are not read.
        for(const std::wstring& text : m_figures)
            m_image.PushBackFigure(text.c_str());
        return EResult_OK;
    }

    const CResult made = MakeImage(head);
    if(!made.IsOK())
        return made;
    const std::wstring name = TextOf(m_name, sizeof(m_name));
    m_image.SetPageName(name.c_str(), -1, 1);
    const CQVString<wchar_t> path = m_data.GetFileNameWithPath();
    m_image.SetFileNameWithPath(path.GetString() ? path.GetString() : L"");

    const long long pixelPosition = head.Position();
    if(tableHead)
    {
        if(Needs(EDecodeType_Figures) && !ReadFiguresByOffset(head))
            return EResult_InvalidFile;
        if(!ReadExtrasByOffset(head))
            return EResult_InvalidFile;
    }
    if(Needs(EDecodeType_Figures))
        for(const std::wstring& text : m_figures)
            m_image.PushBackFigure(text.c_str());
    if(Needs(5))
        AddExtraData();
    if(!head.Seek(pixelPosition))
        return EResult_InvalidFile;
    const CResult pixels = ReadPixels(file, head);
    if(!pixels.IsOK())
        return pixels;
    return m_partial ? EResult_PartialOK : EResult_OK;
}

const CResult CQVImageCodecQVIF::DecodeVersion(CQVImageFileData& data, CQVImage& image, bool verify,
                                               unsigned int decodeType, const CQVArray<int>& pages,
                                               CQVImageFileWorkStatus* status, int version) const
{
    auto finish = [&](CResult result) -> CResult {
        if(!result.IsOK())
            image.Clear();
        SetStatusAction(status, CQVImageFileWorkStatus::EAction_None);
        return result;
    };
    if(!data.IsDelayLoad() && (!GetBuffer(data) || !GetBufferSize(data)))
        return finish(EResult_NullPointer);
    CQVImageDecodeDataBase* source = data.GetImageDecodeData();
    if(!source || source->GetSize() < Qvif::HeaderSize)
        return finish(EResult_InvalidFile);
    const long long size = source->GetSize();
    CFieldReader file(source, size);
    unsigned char header[Qvif::HeaderSize];
    if(!file.Seek(0) || !file.Bytes(header, Qvif::HeaderSize) ||
       std::memcmp(header, Qvif::Signature, Qvif::SignatureLength) != 0)
        return finish(EResult_InvalidFile);
    if(static_cast<signed char>(header[Qvif::VersionOffset]) != version)
        return finish(EResult_UnsupportedVersion);
    if(Qvif::LoadField<long long>(header + Qvif::FileSizeOffset) != size)
        return finish(EResult_InvalidFile);
    const long long digestOffsetOrHeaderSize = Qvif::LoadField<long long>(header + Qvif::DigestOffsetOffset);
    if(Qvif::HasFileDigest(version))
    {
        SetStatusAction(status, CQVImageFileWorkStatus::EAction_Validating);
        if(verify && !source->VerifyDigest(digestOffsetOrHeaderSize))
            return finish(EResult_InvalidFile);
    }
    SetStatusAction(status, CQVImageFileWorkStatus::EAction_Decoding);
    const bool compressed = Qvif::LoadField<int>(header + Qvif::CompressedOffset) != 0;
    const long long pageCount = Qvif::LoadField<int>(header + Qvif::PageCountOffset);
    const int selectedPage = Qvif::LoadField<int>(header + Qvif::SelectedPageOffset);
    if(Qvif::HasPageDigests(version))
    {
        if(verify)
        {
            unsigned char stored[Qvif::DigestSize];
            unsigned char digest[Qvif::DigestSize];
            if(!file.Bytes(stored, Qvif::DigestSize))
                return finish(EResult_InvalidFile);
            // The digest covers the first header-size bytes of the 52-byte header.
            const long long covered = digestOffsetOrHeaderSize;
            if(covered <= 0 || covered > Qvif::HeaderSize || !ByteDigest::SHA256(header, covered, digest) ||
               std::memcmp(stored, digest, Qvif::DigestSize) != 0)
                return finish(EResult_BrokenData);
        }
        else if(!file.Skip(Qvif::DigestSize))
            return finish(EResult_InvalidFile);
    }

    // The page table, and the end of the page data (the file digest of the older versions follows).
    if(!file.FitsCount(pageCount, Qvif::PageTableEntrySize))
        return finish(EResult_InvalidFile);
    std::vector<int> work;
    if(pages.GetCount() == 0)
        for(int i = 0; i < pageCount; ++i)
            work.push_back(i);
    else
        for(long long k = 0; k < pages.GetCount(); ++k)
        {
            if(pages[k] < 0 || pages[k] >= pageCount)
                return finish(EResult_InvalidParameter);
            work.push_back(pages[k]);
        }
    if(work.empty())
        return finish(EResult_InvalidFile);
    std::vector<long long> table(static_cast<size_t>(pageCount));
    if(!file.Bytes(table.data(), Qvif::PageTableEntrySize * pageCount))
        return finish(EResult_InvalidFile);
    const long long dataEnd = Qvif::HasFileDigest(version) ? size - Qvif::DigestSize : size;
    long long previous = file.Position() - 1;
    for(const long long offset : table)
    {
        // Pages follow the table and one another.
        if(offset <= previous || offset >= dataEnd)
            return finish(EResult_InvalidFile);
        previous = offset;
    }

    image.Clear();
    std::vector<int> decodedAt(static_cast<size_t>(pageCount), -1);
    CResult result = EResult_UnknownError;
    for(size_t k = 0; k < work.size(); ++k)
    {
        if(CountStatusPage(status, CQVImageFileWorkStatus::EAction_Decoding).IsFail())
        {
            result = EResult_Abort;
            break;
        }
        if(k > 0)
        {
            const int created = image.CreatePage(-1);
            if(created < 0)
            {
                result = EResult_InvalidObject;
                break;
            }
            image.SelectPage(created);
        }
        if(!image.GetSelectedPage())
        {
            result = EResult_InvalidObject;
            break;
        }
        const int index = work[k];
        if(decodedAt[static_cast<size_t>(index)] >= 0)
        {
            // A page listed again is a copy of the page already read.
            const CResult copied = image.AssignPage(&image, image.GetSelectedPageIndex(),
                                                    decodedAt[static_cast<size_t>(index)], true, true);
            if(!copied.IsOK())
            {
                result = copied;
                break;
            }
            continue;
        }
        decodedAt[static_cast<size_t>(index)] = image.GetSelectedPageIndex();
        const long long spanEnd = index + 1 < pageCount ? table[static_cast<size_t>(index) + 1] : dataEnd;
        CPageDecoder decoder(*this, data, image, verify, decodeType, version, compressed, source);
        const CResult page = decoder.Decode(table[static_cast<size_t>(index)], spanEnd);
        if(!page.IsOK())
        {
            result = page;
            break;
        }
        if(page.GetResultCode() == EResult_PartialOK)
            result = page;
    }
    if(result.GetResultCode() == EResult_UnknownError)
        result = EResult_OK;
    if(result.IsOK())
        image.SelectPage(pages.GetCount() > 0 ? 0 : selectedPage);
    return finish(result);
}

const CResult CQVImageCodecQVIF::DecodeVer1(CQVImageFileData& data, CQVImage& image, bool verify,
                                            unsigned int decodeType, CQVArray<int> pages,
                                            CQVImageFileWorkStatus* status) const
{
    return DecodeVersion(data, image, verify, decodeType, pages, status, 1);
}

const CResult CQVImageCodecQVIF::DecodeVer2(CQVImageFileData& data, CQVImage& image, bool verify,
                                            unsigned int decodeType, CQVArray<int> pages,
                                            CQVImageFileWorkStatus* status) const
{
    return DecodeVersion(data, image, verify, decodeType, pages, status, 2);
}

const CResult CQVImageCodecQVIF::DecodeVer3(CQVImageFileData& data, CQVImage& image, bool verify,
                                            unsigned int decodeType, CQVArray<int> pages,
                                            CQVImageFileWorkStatus* status) const
{
    return DecodeVersion(data, image, verify, decodeType, pages, status, 3);
}

const CResult CQVImageCodecQVIF::DecodeVer4(CQVImageFileData& data, CQVImage& image, bool verify,
                                            unsigned int decodeType, CQVArray<int> pages,
                                            CQVImageFileWorkStatus* status) const
{
    return DecodeVersion(data, image, verify, decodeType, pages, status, 4);
}

const CResult CQVImageCodecQVIF::DecodeVer5(CQVImageFileData& data, CQVImage& image, bool verify,
                                            unsigned int decodeType, CQVArray<int> pages,
                                            CQVImageFileWorkStatus* status) const
{
    return DecodeVersion(data, image, verify, decodeType, pages, status, 5);
}

const CResult CQVImageCodecQVIF::DecodeVer6(CQVImageFileData& data, CQVImage& image, bool verify,
                                            unsigned int decodeType, CQVArray<int> pages,
                                            CQVImageFileWorkStatus* status) const
{
    return DecodeVersion(data, image, verify, decodeType, pages, status, 6);
}
} // namespace Base
} // namespace PixoriaLib
