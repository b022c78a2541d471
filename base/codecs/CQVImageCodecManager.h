// The one entry point of the image file operations into the codecs: decoding picks the first listed
// codec that recognises the data, encoding picks a codec by its index in the list.
#pragma once

#include "CQVBase.h"

namespace PixoriaLib
{
namespace Base
{
class CQVImage;
class CQVImageCodecBase;
class CQVImageFileData;
class CQVImageFileWorkStatus;

class PIXORIALIB_API CQVImageCodecManager : public CQVBase
{
public:
    // The index of a codec in the codec list; codecs added at run time follow from 6 on.
    enum EImageCodecType : int
    {
        EImageCodecType_BMP = 0,
        EImageCodecType_JPEG = 1,
        EImageCodecType_TIFF = 2,
        EImageCodecType_PNG = 3,
        EImageCodecType_QVIF = 4,
        EImageCodecType_Video = 5,
    };

    CQVImageCodecManager() = default;
    ~CQVImageCodecManager() override;

    long long GetClassType() const override;

    // EResult_InvalidParameter for an index past the list, else that codec's Encode.
    static const CResult Encode(const CQVImage& image, CQVImageFileData& data, EImageCodecType type, bool compress,
                                int compressionLevel, CQVImageFileWorkStatus* status);
    // EResult_NullPointer without a list or for empty data, EResult_FailedToProcess when no codec
    // accepts the data, else the Decode of the first codec whose signature check gives EResult_OK
    // or EResult_PartialOK.
    static const CResult Decode(CQVImageFileData& data, CQVImage& image, CQVImageFileWorkStatus* status);
    static const CResult AddImageFormat(const CQVImageCodecBase& codec);
};
} // namespace Base
} // namespace PixoriaLib
