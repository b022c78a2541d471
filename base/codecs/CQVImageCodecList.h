// The process-wide list of image codecs: one object of each codec, in a fixed order, then the codecs
// added at run time.
#pragma once

#include <vector>

#include "CQVBase.h"

namespace PixoriaLib
{
namespace Base
{
class CQVImageCodecBase;

// Made on the first GetInstance (the library asks at load) and destroyed at unload; it owns its codecs.
// The list has no lock: AddImageCodec must not run while another thread encodes or decodes.
class PIXORIALIB_API CQVImageCodecList : public CQVBase
{
public:
    CQVImageCodecList(const CQVImageCodecList&) = delete;
    CQVImageCodecList& operator=(const CQVImageCodecList&) = delete;

    long long GetClassType() const override;

    // The one list, never null: BMP, JPEG, TIFF, PNG, QVIF and video at 0 to 5.
    static CQVImageCodecList* GetInstance();
    // The codecs by index (null when the vector could not be made).
    const std::vector<CQVImageCodecBase*>* GetList() const;
    // Appends a copy (DuplicateObject) of codec; EResult_UnknownError for null or when no copy can
    // be made, else EResult_OK.
    static const CResult AddImageCodec(const CQVImageCodecBase* codec);
    static const CResult AddImageCodec(const CQVImageCodecBase& codec);

private:
    CQVImageCodecList();
    ~CQVImageCodecList() override;

    std::vector<CQVImageCodecBase*>* m_list = nullptr;
};
} // namespace Base
} // namespace PixoriaLib
