// The codec of the product's own multi-page image files (QVIF), versions 1 to 6: reading every
// version whole, page by page, figures only or information only, with digest checks on request, and
// writing any version, version 6 by default.
#pragma once

#include "CQVArray.h"
#include "CQVImageCodecBase.h"

namespace PixoriaLib
{
namespace Base
{
class CQVImageExtraDataBase;

// A QVIF file is outside input: every count, size, offset and length read from it is checked against
// the data before it is used, so a damaged file gives a code (EResult_InvalidFile or
// EResult_BrokenData mostly) and the image one empty page. The codec holds no state; an encode
// selects each page of the image in turn and restores the selection, so the image must not be used
// by another thread meanwhile.
class PIXORIALIB_API CQVImageCodecQVIF : public CQVImageCodecBase
{
public:
    // The parts of a page that a decode reads; a decode type is a bitwise OR of them.
    enum EDecodeType : unsigned int
    {
        EDecodeType_Information = 1, // size, pixel format and row layout, without pixels
        EDecodeType_Figures = 2,
        EDecodeType_ImageData = 4, // pixels and extra data
        EDecodeType_All = 7,
    };

    // One extra data record of a file in memory: what InternalMakeImageExtraData takes.
    struct SExtraDataRecord
    {
        int typeNumber = -1;
        int instanceVersion = 0;
        long long dataSize = 0;
        const unsigned char* data = nullptr;
    };

    CQVImageCodecQVIF() = default;
    CQVImageCodecQVIF(const CQVImageCodecQVIF& other) = default;
    ~CQVImageCodecQVIF() override;

    PIXORIA_DECLARE_CODEC()

    // EResult_OK when the data begins with the signature, EResult_DifferentType when it does not,
    // EResult_NoData when there is nothing (or fewer than 23 bytes) to test.
    const CResult CheckSignature(const CQVImageFileData& data) const override;
    // Version 6, every page (or the selected one when the data asks for the current page only),
    // zlib-compressed when compress is set and the level (clamped to 0..9) is above 0.
    const CResult Encode(const CQVImage& image, CQVImageFileData& data, bool compress, int compressionLevel,
                         CQVImageFileWorkStatus* status) const override;
    // A whole decode with digest checks.
    const CResult Decode(CQVImageFileData& data, CQVImage& image, CQVImageFileWorkStatus* status) const override;

    using CQVImageCodecBase::GetFileVersion;
    // The format version byte that follows the signature (not range-checked). EResult_NullPointer
    // null path or version, EResult_EmptyElement empty path, EResult_FailedToOpen when the file
    // cannot be opened, EResult_InvalidFile when it holds 51 bytes or fewer or does not begin with
    // the signature. Changes nothing.
    const CResult GetFileVersion(const wchar_t* path, signed char* version) const override;
    using CQVImageCodecBase::GetPageCount;
    // The header's page count, delivered before the digest check that verify asks for
    // (EResult_InvalidFile when the header digest of version 6, or the file digest of the older
    // versions, differs). EResult_NullPointer, EResult_EmptyElement, EResult_FailedToOpen and
    // EResult_InvalidFile as GetFileVersion; EResult_NotEnoughMemory out of memory.
    const CResult GetPageCount(const wchar_t* path, int* count, bool verify = false) const override;
    using CQVImageCodecBase::DecodeSpecificPage;
    // DecodeSpecificPages with the one page, always with delay load.
    const CResult DecodeSpecificPage(const wchar_t* path, int page, CQVImage* image,
                                     bool verify = false) const override;

    // The listed pages (repeats and any order allowed) into the image, in list order; page 0 of the
    // image is selected. EResult_NullPointer null image or path, EResult_EmptyElement empty path,
    // EResult_InvalidParameter an empty list or an index outside the file's pages; the codes of
    // GetPageCount and of reading the file.
    virtual const CResult DecodeSpecificPages(const wchar_t* path, const CQVArray<int>& pages, CQVImage* image,
                                              bool verify = false, bool delayLoad = false) const;
    virtual const CResult DecodeSpecificPages(const wchar_t* path, const CQVArray<int>& pages, CQVImage& image,
                                              bool verify = false, bool delayLoad = false) const;
    // Every page with its figure texts only (versions 5 and 6 leave the page names empty).
    virtual const CResult DecodeOnlyFigures(const wchar_t* path, CQVImage* image, bool verify = false,
                                            bool delayLoad = false) const;
    virtual const CResult DecodeOnlyFigures(const wchar_t* path, CQVImage& image, bool verify = false,
                                            bool delayLoad = false) const;
    // Every page with its size, pixel format and row layout, without pixels or extra data.
    virtual const CResult DecodeOnlyInformation(const wchar_t* path, CQVImage* image, bool verify = false,
                                                bool delayLoad = false) const;
    virtual const CResult DecodeOnlyInformation(const wchar_t* path, CQVImage& image, bool verify = false,
                                                bool delayLoad = false) const;
    // Every page, whole or with its figures only.
    virtual const CResult Decode(CQVImageFileData& data, CQVImage& image, bool verify, bool onlyFigures,
                                 CQVImageFileWorkStatus* status) const;
    // Versions 1 to 5 as asked (1 to 3 never compressed), any other value version 6. No status.
    virtual const CResult EncodeSpecificVersion(const CQVImage& image, CQVImageFileData& data, bool compress,
                                                int compressionLevel, signed char version) const;

protected:
    // Reads the version byte and hands the work to the decoder of that version;
    // EResult_InvalidParameter for decode type 0, EResult_NullPointer for data without a buffer
    // object, EResult_InvalidFile for too little data or another signature,
    // EResult_UnsupportedVersion for a version outside 1 to 6. An empty page list means every page
    // in file order.
    virtual const CResult InternalDecode(CQVImageFileData& data, CQVImage& image, bool verify, unsigned int decodeType,
                                         CQVArray<int> pages, CQVImageFileWorkStatus* status) const;
    virtual const CResult EncodeVer1(const CQVImage& image, CQVImageFileData& data,
                                     CQVImageFileWorkStatus* status) const;
    virtual const CResult EncodeVer2(const CQVImage& image, CQVImageFileData& data,
                                     CQVImageFileWorkStatus* status) const;
    virtual const CResult EncodeVer3(const CQVImage& image, CQVImageFileData& data,
                                     CQVImageFileWorkStatus* status) const;
    virtual const CResult EncodeVer4(const CQVImage& image, CQVImageFileData& data, bool compress, int compressionLevel,
                                     CQVImageFileWorkStatus* status) const;
    virtual const CResult EncodeVer5(const CQVImage& image, CQVImageFileData& data, bool compress, int compressionLevel,
                                     CQVImageFileWorkStatus* status) const;
    virtual const CResult EncodeVer6(const CQVImage& image, CQVImageFileData& data, bool compress, int compressionLevel,
                                     CQVImageFileWorkStatus* status) const;
    virtual const CResult DecodeVer1(CQVImageFileData& data, CQVImage& image, bool verify, unsigned int decodeType,
                                     CQVArray<int> pages, CQVImageFileWorkStatus* status) const;
    virtual const CResult DecodeVer2(CQVImageFileData& data, CQVImage& image, bool verify, unsigned int decodeType,
                                     CQVArray<int> pages, CQVImageFileWorkStatus* status) const;
    virtual const CResult DecodeVer3(CQVImageFileData& data, CQVImage& image, bool verify, unsigned int decodeType,
                                     CQVArray<int> pages, CQVImageFileWorkStatus* status) const;
    virtual const CResult DecodeVer4(CQVImageFileData& data, CQVImage& image, bool verify, unsigned int decodeType,
                                     CQVArray<int> pages, CQVImageFileWorkStatus* status) const;
    virtual const CResult DecodeVer5(CQVImageFileData& data, CQVImage& image, bool verify, unsigned int decodeType,
                                     CQVArray<int> pages, CQVImageFileWorkStatus* status) const;
    virtual const CResult DecodeVer6(CQVImageFileData& data, CQVImage& image, bool verify, unsigned int decodeType,
                                     CQVArray<int> pages, CQVImageFileWorkStatus* status) const;
    // True when every bit of part is set in decodeType.
    virtual bool IsNeedDecode(unsigned int decodeType, unsigned int part) const;
    // Gives the selected page its stored information without a buffer (a width step of 0 is
    // computed). EResult_InvalidData without a selected page.
    virtual const CResult SetImageInformation(CQVImage& image, long long width, long long height, int pixelFormat,
                                              int alignByte, long long widthStep) const;
    // A new block of the record's type restored from its data (owned by the caller), or null for an
    // unknown type, a record shorter than the kind's data of that instance version, or one that the
    // kind refuses.
    virtual CQVImageExtraDataBase* InternalMakeImageExtraData(const SExtraDataRecord* record) const;

private:
    // Reads one page of a file into the image's selected page.
    class CPageDecoder;

    const CResult EncodeVersion(const CQVImage& image, CQVImageFileData& data, bool compress, int compressionLevel,
                                CQVImageFileWorkStatus* status, int version) const;
    const CResult DecodeVersion(CQVImageFileData& data, CQVImage& image, bool verify, unsigned int decodeType,
                                const CQVArray<int>& pages, CQVImageFileWorkStatus* status, int version) const;
};
} // namespace Base
} // namespace PixoriaLib
