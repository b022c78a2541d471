// Writing QVIF files: the whole file is built in the file data's buffer, sized once before the
// first byte and trimmed once at the end.
#include "CQVImageCodecQVIF.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ByteDigest.h"
#include "CQVImage.h"
#include "CQVImageExtraDataBase.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"
#include "QvifLayout.h"
#include "TextConversion.h"
#include "ZlibAdapter.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
using Qvif::CInformation;

struct CExtraRecord
{
    int type = 0;
    int instanceVersion = 0;
    long long size = 0;
    const unsigned char* bytes = nullptr; // null: size zero bytes
};

// What one page contributes to the file, taken from the image before anything is written.
struct CPagePlan
{
    std::u16string name; // at most 255 units
    std::vector<std::u16string> figures;
    std::vector<CExtraRecord> extras;
    CInformation information;
    const unsigned char* pixels = nullptr;
    long long headLength = 0; // the page head without pixels (and without the version 6 digest)
    long long informationOffset = 0;
};

struct CFreeBlock
{
    void operator()(void* block) const { std::free(block); }
};

std::u16string PageNameOf(const wchar_t* name)
{
    if(!name)
        return std::u16string();
    size_t length = 0;
    while(length < static_cast<size_t>(Qvif::PageNameUnits) && name[length] != L'\0')
        ++length;
    std::u16string units = Text::WideToUtf16(std::wstring_view(name, length));
    // The field holds 255 units and the terminator; a surrogate pair is never split.
    const size_t limit = static_cast<size_t>(Qvif::PageNameUnits - 1);
    if(units.size() > limit)
    {
        size_t cut = limit;
        if(units[cut - 1] >= 0xD800 && units[cut - 1] <= 0xDBFF)
            --cut;
        units.resize(cut);
    }
    return units;
}

// Figure record lengths count the text and its terminator, two bytes a unit.
long long FigureByteLength(const std::u16string& text)
{
    return 2 * (static_cast<long long>(text.size()) + 1);
}

// The head of a page as the version lays it out, and where its information block lies.
void MeasureHead(CPagePlan& plan, int version)
{
    long long extras = 4 + Qvif::PageTableEntrySize * static_cast<long long>(plan.extras.size());
    for(const CExtraRecord& record : plan.extras)
        extras += Qvif::ExtraRecordHeadSize + record.size;
    long long figures = 0;
    if(Qvif::HasFigures(version))
    {
        figures = 4;
        for(const std::u16string& text : plan.figures)
            figures += (Qvif::HasFigureTable(version) ? 16 : 4) + FigureByteLength(text);
    }
    if(Qvif::HasFigureTable(version))
    {
        plan.informationOffset = Qvif::BehindPageName + figures + extras;
        plan.headLength = plan.informationOffset + Qvif::FullInformationSize;
        return;
    }
    plan.informationOffset = Qvif::BehindPageName;
    plan.headLength = Qvif::BehindPageName + Qvif::InformationSize(version) + extras + figures;
}

// Reads the selected page of the image into a plan.
CPagePlan PlanSelectedPage(const CQVImage& image, int version)
{
    CPagePlan plan;
    plan.name = PageNameOf(image.GetPageName());
    if(Qvif::HasFigures(version))
    {
        const int count = image.GetFigureCount();
        plan.figures.reserve(static_cast<size_t>(std::max(count, 0)));
        for(int i = 0; i < count; ++i)
        {
            const wchar_t* text = image.GetFigure(i);
            plan.figures.push_back(text ? Text::WideToUtf16(text) : std::u16string());
        }
    }
    const int extraCount = image.GetExtraDataCount();
    for(int i = 0; i < extraCount; ++i)
    {
        const CQVImageExtraDataBase* extra = image.GetExtraData(i);
        if(!extra)
            continue;
        CExtraRecord record;
        record.type = extra->GetTypeNumber();
        record.instanceVersion = extra->GetInstanceVersion();
        record.size = std::max(extra->GetDataSize(record.instanceVersion), 0LL);
        record.bytes = extra->GetBuffer();
        plan.extras.push_back(record);
    }
    plan.pixels = image.GetBuffer();
    plan.information.width = image.GetWidth();
    plan.information.height = image.GetHeight();
    plan.information.pixelFormat = static_cast<int>(image.GetPixelFormat());
    plan.information.widthStep = image.GetWidthStepByte();
    plan.information.alignByte = image.GetAlignByte();
    plan.information.imageSize = plan.pixels ? std::max(image.GetImageSizeByte(), 0LL) : 0;
    MeasureHead(plan, version);
    return plan;
}

// Sequential writing into a block whose size was worked out beforehand; every write is checked
// against it all the same.
class CBlockWriter
{
public:
    CBlockWriter(unsigned char* block, long long size) : m_block(block), m_size(size) {}

    bool Bytes(const void* bytes, long long length)
    {
        if(length < 0 || length > m_size - m_position)
            return Fail();
        if(length > 0)
        {
            if(bytes)
                std::memcpy(m_block + m_position, bytes, static_cast<size_t>(length));
            else
                std::memset(m_block + m_position, 0, static_cast<size_t>(length));
        }
        m_position += length;
        return true;
    }
    template<typename T>
    bool Field(const T& value)
    {
        return Bytes(&value, sizeof(T));
    }
    template<typename T>
    bool FieldAt(long long offset, const T& value)
    {
        if(offset < 0 || static_cast<long long>(sizeof(T)) > m_size - offset)
            return Fail();
        Qvif::StoreField<T>(m_block + offset, value);
        return true;
    }
    long long Position() const { return m_position; }
    bool IsOK() const { return m_ok; }

private:
    bool Fail()
    {
        m_ok = false;
        return false;
    }

    unsigned char* m_block;
    long long m_size;
    long long m_position = 0;
    bool m_ok = true;
};

// Writes the head of a page (plan.headLength bytes) into head, with the fields of an uncompressed
// page: page size, information and pixel offsets, name, figures, extra data and information.
bool WriteHead(unsigned char* head, const CPagePlan& plan, int version)
{
    CBlockWriter writer(head, plan.headLength);
    const long long pixelOffset = Qvif::HasFigureTable(version)
                                      ? plan.informationOffset + Qvif::PixelsBehindInformation(version)
                                      : plan.headLength;
    writer.Field<long long>(pixelOffset + plan.information.imageSize);
    writer.Field<long long>(plan.informationOffset);
    writer.Field<long long>(pixelOffset);
    writer.Bytes(nullptr, Qvif::PageNameBytes);
    const std::string name = Text::Utf16ToLittleEndianBytes(plan.name);
    std::memcpy(head + Qvif::PageNameOffset, name.data(), name.size());

    auto writeFigures = [&] {
        writer.Field<int>(static_cast<int>(plan.figures.size()));
        const long long table = writer.Position();
        if(Qvif::HasFigureTable(version))
            writer.Bytes(nullptr, Qvif::PageTableEntrySize * static_cast<long long>(plan.figures.size()));
        for(size_t i = 0; i < plan.figures.size(); ++i)
        {
            const std::u16string& text = plan.figures[i];
            const long long length = FigureByteLength(text);
            if(Qvif::HasFigureTable(version))
            {
                writer.FieldAt<long long>(table + 8 * static_cast<long long>(i), writer.Position());
                writer.Field<long long>(length);
            }
            else
                writer.Field<int>(static_cast<int>(length));
            const std::string bytes = Text::Utf16ToLittleEndianBytes(text);
            writer.Bytes(bytes.data(), static_cast<long long>(bytes.size()));
            writer.Field<unsigned short>(0);
        }
    };
    auto writeExtras = [&] {
        writer.Field<int>(static_cast<int>(plan.extras.size()));
        const long long table = writer.Position();
        writer.Bytes(nullptr, Qvif::PageTableEntrySize * static_cast<long long>(plan.extras.size()));
        for(size_t i = 0; i < plan.extras.size(); ++i)
        {
            const CExtraRecord& record = plan.extras[i];
            writer.FieldAt<long long>(table + 8 * static_cast<long long>(i), writer.Position());
            writer.Field<int>(record.type);
            writer.Field<int>(record.instanceVersion);
            writer.Field<long long>(record.size);
            writer.Bytes(record.bytes, record.size);
        }
    };
    unsigned char information[Qvif::FullInformationSize];
    Qvif::StoreInformation(information, plan.information, version);
    if(Qvif::HasFigureTable(version))
    {
        writeFigures();
        writeExtras();
        writer.Bytes(information, Qvif::FullInformationSize);
    }
    else
    {
        writer.Bytes(information, Qvif::InformationSize(version));
        writeExtras();
        if(Qvif::HasFigures(version))
            writeFigures();
    }
    return writer.IsOK() && writer.Position() == plan.headLength;
}

// The file bound of a page: its table entry and its stored form (exact when not compressed).
long long PageBound(const CPagePlan& plan, int version, bool compressed)
{
    long long bound = Qvif::PageTableEntrySize;
    const long long digest = Qvif::HasPageDigests(version) ? Qvif::DigestSize : 0;
    if(!compressed)
        return bound + plan.headLength + digest + plan.information.imageSize;
    bound +=
        Qvif::CompressedPrefixSize + static_cast<long long>(Zlib::CompressBound(static_cast<size_t>(plan.headLength)));
    bound += digest + Qvif::CompressedPixelLengthSize;
    bound += static_cast<long long>(Zlib::CompressBound(static_cast<size_t>(plan.information.imageSize)));
    return bound;
}

// Lengths that the format stores as 32-bit values must fit.
bool FitsTheFormat(const CPagePlan& plan, int version, bool compressed)
{
    if(plan.figures.size() > INT_MAX || plan.extras.size() > INT_MAX)
        return false;
    if(compressed && plan.headLength > INT_MAX)
        return false;
    if(!Qvif::HasFigureTable(version))
        for(const std::u16string& text : plan.figures)
            if(FigureByteLength(text) > INT_MAX)
                return false;
    return true;
}

bool Digest(const unsigned char* data, long long size, unsigned char* digest)
{
    static const unsigned char zero[Qvif::DigestSize] = {};
    // A digest of 32 zero bytes stands for a failed calculation.
    return ByteDigest::SHA256(data, size, digest) && std::memcmp(digest, zero, Qvif::DigestSize) != 0;
}
} // namespace

const CResult CQVImageCodecQVIF::EncodeVersion(const CQVImage& image, CQVImageFileData& data, bool compress,
                                               int compressionLevel, CQVImageFileWorkStatus* status, int version) const
{
    CResult result = EResult_UnknownError;
    const int selected = image.GetSelectedPageIndex();
    SetStatusAction(status, CQVImageFileWorkStatus::EAction_Encoding);
    const int level = std::clamp(compressionLevel, 0, 9);
    const bool compressed = Qvif::CanCompress(version) && compress && level > 0;
    const bool onlyCurrentPage = data.IsOnlyCurrentPage();

    // Pages to write and the file bound.
    std::vector<int> pages;
    if(onlyCurrentPage)
        pages.push_back(selected);
    else
        for(int i = 0; i < image.GetPageCount(); ++i)
            pages.push_back(i);
    std::vector<CPagePlan> plans;
    plans.reserve(pages.size());
    long long bound = Qvif::HeaderSize + Qvif::DigestSize;
    for(int page : pages)
    {
        image.SelectPage(page);
        plans.push_back(PlanSelectedPage(image, version));
        if(!FitsTheFormat(plans.back(), version, compressed))
        {
            image.SelectPage(selected);
            return EResult_FailedToProcess;
        }
        bound += PageBound(plans.back(), version, compressed);
    }
    image.SelectPage(selected);

    signed char** bufferField = GetBuffer(data);
    long long* sizeField = GetBufferSize(data);
    if(!bufferField || !sizeField)
        return EResult_NullPointer;
    if(!*bufferField || *sizeField != bound)
    {
        const CResult allocated = data.Alloc(bound);
        data.SetOnlyCurrentPage(onlyCurrentPage);
        if(!allocated.IsOK())
            return EResult_NotEnoughMemory;
    }
    unsigned char* file = reinterpret_cast<unsigned char*>(*bufferField);

    // Header; the file size and the digests follow at the end.
    CBlockWriter writer(file, bound);
    writer.Bytes(Qvif::Signature, Qvif::SignatureLength);
    writer.Field<signed char>(static_cast<signed char>(version));
    writer.Field<long long>(bound);
    writer.Field<long long>(Qvif::HasFileDigest(version) ? bound - Qvif::DigestSize : Qvif::HeaderSize);
    writer.Field<int>(compressed ? 1 : 0);
    writer.Field<int>(static_cast<int>(pages.size()));
    writer.Field<int>(onlyCurrentPage ? 0 : selected);
    if(Qvif::HasPageDigests(version))
        writer.Bytes(nullptr, Qvif::DigestSize);
    const long long table = writer.Position();
    writer.Bytes(nullptr, Qvif::PageTableEntrySize * static_cast<long long>(pages.size()));

    for(size_t i = 0; i < plans.size() && result.GetResultCode() == EResult_UnknownError; ++i)
    {
        if(CountStatusPage(status, CQVImageFileWorkStatus::EAction_Encoding).IsFail())
        {
            result = EResult_Abort;
            break;
        }
        const CPagePlan& plan = plans[i];
        const long long start = writer.Position();
        writer.FieldAt<long long>(table + 8 * static_cast<long long>(i), start);
        if(!compressed)
        {
            const long long digestLength = Qvif::HasPageDigests(version) ? Qvif::DigestSize : 0;
            if(!writer.Bytes(nullptr, plan.headLength + digestLength) || !WriteHead(file + start, plan, version))
            {
                result = EResult_FailedToProcess;
                break;
            }
            writer.Bytes(plan.pixels, plan.information.imageSize);
            if(digestLength > 0 && !Digest(file + start, plan.headLength, file + start + plan.headLength))
                result = EResult_FailedToCalculate;
            continue;
        }
        std::unique_ptr<unsigned char, CFreeBlock> head(
            static_cast<unsigned char*>(std::malloc(static_cast<size_t>(std::max(plan.headLength, 1LL)))));
        if(!head)
        {
            result = EResult_NotEnoughMemory;
            break;
        }
        if(!WriteHead(head.get(), plan, version))
        {
            result = EResult_FailedToProcess;
            break;
        }
        writer.Field<int>(static_cast<int>(plan.headLength));
        writer.Field<int>(0);
        size_t headStream = static_cast<size_t>(bound - writer.Position());
        if(!Zlib::Compress(file + writer.Position(), headStream, head.get(), static_cast<size_t>(plan.headLength),
                           level) ||
           headStream > INT_MAX || !writer.Bytes(file + writer.Position(), static_cast<long long>(headStream)))
        {
            result = EResult_FailedToProcess;
            break;
        }
        head.reset();
        writer.FieldAt<int>(start + 4, static_cast<int>(headStream));
        if(Qvif::HasPageDigests(version))
        {
            const long long digestAt = writer.Position();
            writer.Bytes(nullptr, Qvif::DigestSize);
            if(!Digest(file + start, Qvif::CompressedPrefixSize + static_cast<long long>(headStream), file + digestAt))
            {
                result = EResult_FailedToCalculate;
                break;
            }
        }
        const long long pixelLengthAt = writer.Position();
        writer.Field<long long>(0);
        size_t pixelStream = static_cast<size_t>(std::max(bound - writer.Position(), 0LL));
        if(!writer.IsOK() ||
           !Zlib::Compress(file + writer.Position(), pixelStream, plan.pixels ? plan.pixels : file,
                           static_cast<size_t>(plan.information.imageSize), level) ||
           !writer.Bytes(file + writer.Position(), static_cast<long long>(pixelStream)))
        {
            result = EResult_FailedToProcess;
            break;
        }
        writer.FieldAt<long long>(pixelLengthAt, static_cast<long long>(pixelStream));
    }

    if(result.GetResultCode() != EResult_Abort)
    {
        // The file ends where writing stopped; the header learns its size, then the digests.
        long long length = writer.Position();
        if(Qvif::HasFileDigest(version))
            length += Qvif::DigestSize;
        if(length != *sizeField)
        {
            if(!data.Realloc(length).IsOK())
            {
                image.SelectPage(selected);
                return EResult_NotEnoughMemory;
            }
            file = reinterpret_cast<unsigned char*>(*bufferField);
        }
        Qvif::StoreField<long long>(file + Qvif::FileSizeOffset, length);
        if(Qvif::HasFileDigest(version))
        {
            Qvif::StoreField<long long>(file + Qvif::DigestOffsetOffset, length - Qvif::DigestSize);
            if(!Digest(file, length - Qvif::DigestSize, file + length - Qvif::DigestSize))
                result = EResult_FailedToCalculate;
        }
        else if(!Digest(file, Qvif::HeaderSize, file + Qvif::HeaderSize))
            result = EResult_FailedToCalculate;
        if(result.GetResultCode() == EResult_UnknownError)
            result = EResult_OK;
    }
    image.SelectPage(selected);
    return result;
}

const CResult CQVImageCodecQVIF::Encode(const CQVImage& image, CQVImageFileData& data, bool compress,
                                        int compressionLevel, CQVImageFileWorkStatus* status) const
{
    return EncodeVer6(image, data, compress, compressionLevel, status);
}

const CResult CQVImageCodecQVIF::EncodeSpecificVersion(const CQVImage& image, CQVImageFileData& data, bool compress,
                                                       int compressionLevel, signed char version) const
{
    switch(version)
    {
    case 1:
        return EncodeVer1(image, data, nullptr);
    case 2:
        return EncodeVer2(image, data, nullptr);
    case 3:
        return EncodeVer3(image, data, nullptr);
    case 4:
        return EncodeVer4(image, data, compress, compressionLevel, nullptr);
    case 5:
        return EncodeVer5(image, data, compress, compressionLevel, nullptr);
    default:
        return EncodeVer6(image, data, compress, compressionLevel, nullptr);
    }
}

const CResult CQVImageCodecQVIF::EncodeVer1(const CQVImage& image, CQVImageFileData& data,
                                            CQVImageFileWorkStatus* status) const
{
    return EncodeVersion(image, data, false, 0, status, 1);
}

const CResult CQVImageCodecQVIF::EncodeVer2(const CQVImage& image, CQVImageFileData& data,
                                            CQVImageFileWorkStatus* status) const
{
    return EncodeVersion(image, data, false, 0, status, 2);
}

const CResult CQVImageCodecQVIF::EncodeVer3(const CQVImage& image, CQVImageFileData& data,
                                            CQVImageFileWorkStatus* status) const
{
    return EncodeVersion(image, data, false, 0, status, 3);
}

const CResult CQVImageCodecQVIF::EncodeVer4(const CQVImage& image, CQVImageFileData& data, bool compress,
                                            int compressionLevel, CQVImageFileWorkStatus* status) const
{
    return EncodeVersion(image, data, compress, compressionLevel, status, 4);
}

const CResult CQVImageCodecQVIF::EncodeVer5(const CQVImage& image, CQVImageFileData& data, bool compress,
                                            int compressionLevel, CQVImageFileWorkStatus* status) const
{
    return EncodeVersion(image, data, compress, compressionLevel, status, 5);
}

const CResult CQVImageCodecQVIF::EncodeVer6(const CQVImage& image, CQVImageFileData& data, bool compress,
                                            int compressionLevel, CQVImageFileWorkStatus* status) const
{
    return EncodeVersion(image, data, compress, compressionLevel, status, 6);
}
} // namespace Base
} // namespace PixoriaLib
