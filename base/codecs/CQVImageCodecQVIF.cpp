#include "CQVImageCodecQVIF.h"

#include <cstring>
#include <memory>
#include <typeinfo>

#include "ByteDigest.h"
#include "CBinaryFile.h"
#include "CQVImage.h"
#include "CQVImageDecodeDataBase.h"
#include "CQVImageDecodeDataBuffer.h"
#include "CQVImageExtraDataCT.h"
#include "CQVImageExtraDataColor.h"
#include "CQVImageExtraDataFT.h"
#include "CQVImageExtraDataHeightMap.h"
#include "CQVImageExtraDataRFT.h"
#include "CQVImageExtraDataRadonTransform.h"
#include "CQVImageExtraDataST.h"
#include "CQVImageExtraDataWT.h"
#include "CQVImageExtraDataXYZ.h"
#include "CQVImageFileData.h"
#include "PixelFormatMath.h"
#include "QvifLayout.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
// The start of the decodes of a file by path: clears the image (before the path is looked at, so a
// failed decode leaves it empty) and reads the file into data; EResult_NullPointer for a null image
// or path.
CResult ClearImageAndRead(const wchar_t* path, CQVImage* image, bool delayLoad, CQVImageFileData& data)
{
    if(!image)
        return EResult_NullPointer;
    image->Clear();
    if(!path)
        return EResult_NullPointer;
    return data.Read(CQVString<wchar_t>(path), 0, nullptr, delayLoad);
}

// Opens a QVIF file and reads its header: EResult_NullPointer, EResult_EmptyElement,
// EResult_FailedToOpen or EResult_InvalidFile as the path operations answer.
CResult OpenHeader(const wchar_t* path, Sys::CBinaryFile& file, unsigned char (&header)[Qvif::HeaderSize])
{
    if(!*path)
        return EResult_EmptyElement;
    if(!file.Open(path, Sys::CBinaryFile::EMode_Read))
        return EResult_FailedToOpen;
    if(file.GetSize() < Qvif::HeaderSize)
        return EResult_InvalidFile;
    if(file.Read(header, Qvif::HeaderSize) != Qvif::HeaderSize ||
       std::memcmp(header, Qvif::Signature, Qvif::SignatureLength) != 0)
        return EResult_InvalidFile;
    return EResult_OK;
}

template<typename T>
std::unique_ptr<CQVImageExtraDataBase> MakeKind()
{
    return std::unique_ptr<CQVImageExtraDataBase>(NewObjectOrNull<T>());
}

std::unique_ptr<CQVImageExtraDataBase> MakeExtraDataOfType(int typeNumber)
{
    switch(typeNumber)
    {
    case EImageExtraDataType_FT:
        return MakeKind<CQVImageExtraDataFT>();
    case EImageExtraDataType_Color:
        return MakeKind<CQVImageExtraDataColor>();
    case EImageExtraDataType_RFT:
        return MakeKind<CQVImageExtraDataRFT>();
    case EImageExtraDataType_WT:
        return MakeKind<CQVImageExtraDataWT>();
    case EImageExtraDataType_CT:
        return MakeKind<CQVImageExtraDataCT>();
    case EImageExtraDataType_XYZ:
        return MakeKind<CQVImageExtraDataXYZ>();
    case EImageExtraDataType_ST:
        return MakeKind<CQVImageExtraDataST>();
    case EImageExtraDataType_HeightMap:
        return MakeKind<CQVImageExtraDataHeightMap>();
    case EImageExtraDataType_RadonTransform:
        return MakeKind<CQVImageExtraDataRadonTransform>();
    default:
        return nullptr;
    }
}
} // namespace

CQVImageCodecQVIF::~CQVImageCodecQVIF() = default;

PIXORIA_DEFINE_CODEC(CQVImageCodecQVIF)

const CResult CQVImageCodecQVIF::CheckSignature(const CQVImageFileData& data) const
{
    if(data.IsEmpty())
        return EResult_NoData;
    CQVImageDecodeDataBase* source = data.GetImageDecodeData();
    if(!source || source->GetSize() < Qvif::SignatureLength)
        return EResult_NoData;
    // The signature is compared at the start whatever an earlier reader left the position at.
    const long long position = source->GetPosition();
    if(!source->SetPosition(0).IsOK())
        return EResult_NoData;
    const int order = source->Compare(Qvif::Signature, Qvif::SignatureLength);
    source->SetPosition(position);
    return order == 0 ? EResult_OK : EResult_DifferentType;
}

const CResult CQVImageCodecQVIF::GetFileVersion(const wchar_t* path, signed char* version) const
{
    if(!path || !version)
        return EResult_NullPointer;
    Sys::CBinaryFile file;
    unsigned char header[Qvif::HeaderSize];
    const CResult opened = OpenHeader(path, file, header);
    if(!opened.IsOK())
        return opened;
    *version = static_cast<signed char>(header[Qvif::VersionOffset]);
    return EResult_OK;
}

const CResult CQVImageCodecQVIF::GetPageCount(const wchar_t* path, int* count, bool verify) const
{
    if(!path || !count)
        return EResult_NullPointer;
    Sys::CBinaryFile file;
    unsigned char header[Qvif::HeaderSize];
    const CResult opened = OpenHeader(path, file, header);
    if(!opened.IsOK())
        return opened;
    *count = Qvif::LoadField<int>(header + Qvif::PageCountOffset);
    if(!verify)
        return EResult_OK;
    const int version = static_cast<signed char>(header[Qvif::VersionOffset]);
    if(version >= Qvif::NewestVersion)
    {
        unsigned char stored[Qvif::DigestSize];
        unsigned char digest[Qvif::DigestSize];
        if(file.Read(stored, Qvif::DigestSize) != Qvif::DigestSize ||
           !ByteDigest::SHA256(header, Qvif::HeaderSize, digest))
            return EResult_InvalidFile;
        return std::memcmp(stored, digest, Qvif::DigestSize) == 0 ? EResult_OK : EResult_InvalidFile;
    }
    // The older versions digest the whole file, which is read into memory for it.
    file.Close();
    CQVImageFileData whole;
    const CResult read = whole.Read(CQVString<wchar_t>(path));
    if(read.GetResultCode() == EResult_NotEnoughMemory)
        return EResult_NotEnoughMemory;
    if(!read.IsOK())
        return EResult_InvalidFile;
    CQVImageDecodeDataBuffer source(whole.GetBuffer(), whole.GetBufferSize());
    const long long digestOffset = Qvif::LoadField<long long>(header + Qvif::DigestOffsetOffset);
    return source.VerifyDigest(digestOffset) ? EResult_OK : EResult_InvalidFile;
}

const CResult CQVImageCodecQVIF::Decode(CQVImageFileData& data, CQVImage& image, CQVImageFileWorkStatus* status) const
{
    return InternalDecode(data, image, true, EDecodeType_All, CQVArray<int>(), status);
}

const CResult CQVImageCodecQVIF::Decode(CQVImageFileData& data, CQVImage& image, bool verify, bool onlyFigures,
                                        CQVImageFileWorkStatus* status) const
{
    return InternalDecode(data, image, verify, onlyFigures ? EDecodeType_Figures : EDecodeType_All, CQVArray<int>(),
                          status);
}

const CResult CQVImageCodecQVIF::DecodeSpecificPage(const wchar_t* path, int page, CQVImage* image, bool verify) const
{
    CQVArray<int> pages;
    pages.PushBack(page);
    return DecodeSpecificPages(path, pages, image, verify, true);
}

const CResult CQVImageCodecQVIF::DecodeSpecificPages(const wchar_t* path, const CQVArray<int>& pages, CQVImage& image,
                                                     bool verify, bool delayLoad) const
{
    return DecodeSpecificPages(path, pages, &image, verify, delayLoad);
}

const CResult CQVImageCodecQVIF::DecodeSpecificPages(const wchar_t* path, const CQVArray<int>& pages, CQVImage* image,
                                                     bool verify, bool delayLoad) const
{
    if(!image)
        return EResult_NullPointer;
    image->Clear();
    if(!path)
        return EResult_NullPointer;
    if(!*path)
        return EResult_EmptyElement;
    if(pages.GetCount() == 0)
        return EResult_InvalidParameter;
    int count = 0;
    const CResult counted = GetPageCount(path, &count, verify && !delayLoad);
    if(!counted.IsOK())
        return counted;
    for(long long k = 0; k < pages.GetCount(); ++k)
        if(pages[k] < 0 || pages[k] >= count)
            return EResult_InvalidParameter;
    CQVImageFileData data;
    const CResult read = data.Read(CQVString<wchar_t>(path), 0, nullptr, delayLoad);
    if(!read.IsOK())
        return read;
    return InternalDecode(data, *image, verify, EDecodeType_All, pages, nullptr);
}

const CResult CQVImageCodecQVIF::DecodeOnlyFigures(const wchar_t* path, CQVImage& image, bool verify,
                                                   bool delayLoad) const
{
    return DecodeOnlyFigures(path, &image, verify, delayLoad);
}

const CResult CQVImageCodecQVIF::DecodeOnlyFigures(const wchar_t* path, CQVImage* image, bool verify,
                                                   bool delayLoad) const
{
    CQVImageFileData data;
    const CResult read = ClearImageAndRead(path, image, delayLoad, data);
    if(!read.IsOK())
        return read;
    return Decode(data, *image, verify, true, nullptr);
}

const CResult CQVImageCodecQVIF::DecodeOnlyInformation(const wchar_t* path, CQVImage& image, bool verify,
                                                       bool delayLoad) const
{
    return DecodeOnlyInformation(path, &image, verify, delayLoad);
}

const CResult CQVImageCodecQVIF::DecodeOnlyInformation(const wchar_t* path, CQVImage* image, bool verify,
                                                       bool delayLoad) const
{
    CQVImageFileData data;
    const CResult read = ClearImageAndRead(path, image, delayLoad, data);
    if(!read.IsOK())
        return read;
    return InternalDecode(data, *image, verify, EDecodeType_Information, CQVArray<int>(), nullptr);
}

const CResult CQVImageCodecQVIF::InternalDecode(CQVImageFileData& data, CQVImage& image, bool verify,
                                                unsigned int decodeType, CQVArray<int> pages,
                                                CQVImageFileWorkStatus* status) const
{
    // A decode that fails before a version's decoder takes over also leaves one empty page.
    auto fail = [&image](EResult code) -> CResult {
        image.Clear();
        return code;
    };
    if(decodeType == 0)
        return fail(EResult_InvalidParameter);
    if(!data.IsDelayLoad() && (!GetBuffer(data) || !GetBufferSize(data)))
        return fail(EResult_NullPointer);
    CQVImageDecodeDataBase* source = data.GetImageDecodeData();
    if(!source || source->GetSize() < Qvif::HeaderSize)
        return fail(EResult_InvalidFile);
    unsigned char head[Qvif::VersionOffset + 1];
    if(!source->SetPosition(0).IsOK() || !source->Read(head, sizeof(head)).IsOK() ||
       std::memcmp(head, Qvif::Signature, Qvif::SignatureLength) != 0)
        return fail(EResult_InvalidFile);
    source->SetPosition(0);
    switch(static_cast<signed char>(head[Qvif::VersionOffset]))
    {
    case 1:
        return DecodeVer1(data, image, verify, decodeType, pages, status);
    case 2:
        return DecodeVer2(data, image, verify, decodeType, pages, status);
    case 3:
        return DecodeVer3(data, image, verify, decodeType, pages, status);
    case 4:
        return DecodeVer4(data, image, verify, decodeType, pages, status);
    case 5:
        return DecodeVer5(data, image, verify, decodeType, pages, status);
    case 6:
        return DecodeVer6(data, image, verify, decodeType, pages, status);
    default:
        return fail(EResult_UnsupportedVersion);
    }
}

bool CQVImageCodecQVIF::IsNeedDecode(unsigned int decodeType, unsigned int part) const
{
    return (decodeType & part) == part;
}

const CResult CQVImageCodecQVIF::SetImageInformation(CQVImage& image, long long width, long long height,
                                                     int pixelFormat, int alignByte, long long widthStep) const
{
    // The page is the image's own; it is reached as the selected page.
    CQVImagePage* page = const_cast<CQVImagePage*>(image.GetSelectedPage());
    if(!page)
        return EResult_InvalidData;
    const EPixelFormat format = static_cast<EPixelFormat>(pixelFormat);
    page->m_width = width;
    page->m_height = height;
    page->m_pixelFormat = format;
    page->m_alignByte = alignByte;
    page->m_widthStepByte = widthStep != 0 ? widthStep : page->CalculateWidthStep(width, format, alignByte);
    page->m_channels = GetPixelFormatChannels(format);
    page->m_depth = GetPixelFormatDepth(format);
    page->m_pixelSizeBit = page->CalculatePixelSizeBit(format);
    page->m_pixelSizeByte = page->CalculatePixelSizeByte(format);
    page->m_imageSizeByte = 0;
    page->m_imageSizeByte = page->GetImageSizeByte();
    page->m_separatedChannelStepByte = page->m_imageSizeByte / page->m_channels;
    return EResult_OK;
}

CQVImageExtraDataBase* CQVImageCodecQVIF::InternalMakeImageExtraData(const SExtraDataRecord* record) const
{
    if(!record || !record->data)
        return nullptr;
    std::unique_ptr<CQVImageExtraDataBase> block = MakeExtraDataOfType(record->typeNumber);
    // A kind copies its whole record from the data: a shorter stored record is not taken.
    if(!block || record->dataSize < block->GetDataSize(record->instanceVersion))
        return nullptr;
    if(!block->SetBuffer(record->data, record->instanceVersion).IsOK())
        return nullptr;
    return block.release();
}
} // namespace Base
} // namespace PixoriaLib
