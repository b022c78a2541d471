// The interface of an image file codec: turning the bytes of a CQVImageFileData into the pages of a
// CQVImage and back. The base class answers every operation with EResult_DidNotImplement, so a
// codec overrides what its file kind supports.
#pragma once

#include "CQVBase.h"
#include "CQVImageFileWorkStatus.h"

namespace PixoriaLib
{
namespace Base
{
class CQVImage;
class CQVImageFileData;

// Codecs are stateless between calls and may be used by several threads at once. DuplicateObject and
// CreateNewObject both give a new default codec of the same class.
class PIXORIALIB_API CQVImageCodecBase : public CQVBase
{
public:
    CQVImageCodecBase() = default;
    CQVImageCodecBase(const CQVImageCodecBase& other) = default;
    ~CQVImageCodecBase() override;

    CQVBase* DuplicateObject() const override;
    CQVBase* CreateNewObject() const override;
    long long GetClassType() const override;

    // EResult_OK or EResult_PartialOK when the data is of this codec's kind; any other code refuses
    // it.
    virtual const CResult CheckSignature(const CQVImageFileData& data) const;
    virtual const CResult Encode(const CQVImage& image, CQVImageFileData& data, bool compress, int compressionLevel,
                                 CQVImageFileWorkStatus* status) const;
    virtual const CResult Decode(CQVImageFileData& data, CQVImage& image, CQVImageFileWorkStatus* status) const;
    // The format version of the file; the base sets -1 and gives EResult_DidNotImplement
    // (EResult_NullPointer for a null version).
    virtual const CResult GetFileVersion(const wchar_t* path, signed char* version) const;
    virtual const CResult GetFileVersion(const wchar_t* path, signed char& version) const;
    // The number of pages of the file; the base sets -1 and gives EResult_DidNotImplement
    // (EResult_NullPointer for a null path or count).
    virtual const CResult GetPageCount(const wchar_t* path, int* count, bool verify = false) const;
    virtual const CResult GetPageCount(const wchar_t* path, int& count, bool verify = false) const;
    // One page of the file into the image; the base gives EResult_DidNotImplement
    // (EResult_NullPointer for a null path or image).
    virtual const CResult DecodeSpecificPage(const wchar_t* path, int page, CQVImage* image, bool flag = false) const;
    virtual const CResult DecodeSpecificPage(const wchar_t* path, int page, CQVImage& image, bool flag = false) const;

protected:
    // The fields of a file data that an encoder fills: the address of its buffer pointer and of its
    // size. A codec that replaces the buffer releases the old one with free and allocates with malloc.
    static signed char** GetBuffer(CQVImageFileData& data);
    static const signed char* const* GetBuffer(const CQVImageFileData& data);
    static long long* GetBufferSize(CQVImageFileData& data);
    static const long long* GetBufferSize(const CQVImageFileData& data);

    // What every codec tells the work status of an encode or decode. Without a status both do nothing
    // (and nothing is aborted).
    // The current action becomes action: EAction_Encoding or EAction_Decoding when the work starts,
    // EAction_None when a decode ends.
    static void SetStatusAction(CQVImageFileWorkStatus* status, CQVImageFileWorkStatus::EAction action);
    // One more page (or frame) is in work: the current number grows by one and the current size by
    // bytes, and the action becomes action. EResult_Abort when an abort has been requested, so that the
    // work stops before the page; EResult_OK otherwise.
    static const CResult CountStatusPage(CQVImageFileWorkStatus* status, CQVImageFileWorkStatus::EAction action,
                                         long long bytes = 0);
    // The start of decoding a file of one page that is read whole: the data's Load brings a delay-loaded
    // file into memory, then the page is counted as decoding. Load's code when it fails, EResult_Abort
    // when an abort has been requested, else EResult_OK.
    static const CResult StartPageDecode(CQVImageFileData& data, CQVImageFileWorkStatus* status);
};
} // namespace Base
} // namespace PixoriaLib

// The creation protocol of a codec class: a new default codec for both DuplicateObject and
// CreateNewObject, and the class identity.
#define PIXORIA_DECLARE_CODEC()                                                                                        \
    PixoriaLib::Base::CQVBase* DuplicateObject() const override;                                                       \
    PixoriaLib::Base::CQVBase* CreateNewObject() const override;                                                       \
    long long GetClassType() const override;

#define PIXORIA_DEFINE_CODEC(ClassName)                                                                                \
    PixoriaLib::Base::CQVBase* ClassName::DuplicateObject() const                                                      \
    {                                                                                                                  \
        return PixoriaLib::Base::NewObjectOrNull<ClassName>();                                                         \
    }                                                                                                                  \
    PixoriaLib::Base::CQVBase* ClassName::CreateNewObject() const                                                      \
    {                                                                                                                  \
        return PixoriaLib::Base::NewObjectOrNull<ClassName>();                                                         \
    }                                                                                                                  \
    long long ClassName::GetClassType() const                                                                          \
    {                                                                                                                  \
        return static_cast<long long>(typeid(ClassName).hash_code());                                                  \
    }
