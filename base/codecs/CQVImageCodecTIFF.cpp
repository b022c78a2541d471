#include "CQVImageCodecTIFF.h"

#include <string>
#include <typeinfo>

#include "CQVImage.h"
#include "CQVImageDecodeDataBase.h"
#include "CQVImageFileData.h"
#include "CQVString.h"
#include "TiffAdapter.h"
#include "TiffDirectoryDecoder.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
const std::string& LittleEndianSignature()
{
    static const std::string signature("II*", 3);
    return signature;
}

const std::string& BigEndianSignature()
{
    static const std::string signature("MM", 2);
    return signature;
}

// The whole file at path in data, and a reader over it.
CResult OpenFile(const wchar_t* path, CQVImageFileData& data, Tiff::CTiffReader& reader)
{
    const CResult read = data.Read(CQVString<wchar_t>(path), 0, nullptr, false);
    if(read.IsFail())
        return read;
    if(data.IsEmpty() || !reader.Open(reinterpret_cast<const unsigned char*>(data.GetBuffer()),
                                      static_cast<size_t>(data.GetBufferSize())))
        return EResult_FailedToProcess;
    return EResult_OK;
}
} // namespace

CQVImageCodecTIFF::~CQVImageCodecTIFF() = default;

PIXORIA_DEFINE_CODEC(CQVImageCodecTIFF)

const CResult CQVImageCodecTIFF::CheckSignature(const CQVImageFileData& data) const
{
    if(data.IsEmpty())
        return EResult_NoData;
    CQVImageDecodeDataBase* source = data.GetImageDecodeData();
    if(!source || source->GetSize() < 2)
        return EResult_NoData;
    const std::string& little = LittleEndianSignature();
    const std::string& big = BigEndianSignature();
    if(source->Compare(little.data(), static_cast<long long>(little.size())) == 0 ||
       source->Compare(big.data(), static_cast<long long>(big.size())) == 0)
        return EResult_OK;
    return EResult_DifferentType;
}

const CResult CQVImageCodecTIFF::GetPageCount(const wchar_t* path, int* count) const
{
    if(!path || !count)
        return EResult_NullPointer;
    *count = 0;
    CQVImageFileData data;
    Tiff::CTiffReader reader;
    const CResult opened = OpenFile(path, data, reader);
    if(opened.IsFail())
        return opened;
    int pages = 0;
    do
    {
        const Tiff::SDirectory directory = reader.ReadDirectory();
        if(directory.hasWidth && directory.hasLength && directory.hasPhotometric)
            ++pages;
    } while(reader.NextDirectory());
    *count = pages;
    return EResult_OK;
}

const CResult CQVImageCodecTIFF::GetPageCount(const wchar_t* path, int& count) const
{
    return GetPageCount(path, &count);
}

const CResult CQVImageCodecTIFF::GetPageCount(const wchar_t* path, int* count, bool) const
{
    return GetPageCount(path, count);
}

const CResult CQVImageCodecTIFF::GetPageCount(const wchar_t* path, int& count, bool) const
{
    return GetPageCount(path, &count);
}

const CResult CQVImageCodecTIFF::DecodeSpecificPage(const wchar_t* path, int page, CQVImage* image, bool) const
{
    if(!path || !image)
        return EResult_NullPointer;
    CQVImageFileData data;
    Tiff::CTiffReader reader;
    const CResult opened = OpenFile(path, data, reader);
    if(opened.IsFail())
        return opened;
    if(page < 0 || !reader.SetDirectory(page))
        return EResult_InvalidParameter;
    image->Clear();
    const TiffDirectoryDecoder::SOutcome outcome =
        TiffDirectoryDecoder::Decode(reader, *image, static_cast<unsigned long long>(data.GetBufferSize()));
    image->SelectPage(0);
    return outcome.code;
}
} // namespace Base
} // namespace PixoriaLib
