#include "CQVImageCodecJPEG.h"

#include <string>
#include <typeinfo>

#include "CQVImageDecodeDataBase.h"
#include "CQVImageFileData.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
// Start of image and the first byte of the next marker.
const std::string& Signature()
{
    static const std::string signature("\xFF\xD8\xFF", 3);
    return signature;
}
} // namespace

CQVImageCodecJPEG::~CQVImageCodecJPEG() = default;

PIXORIA_DEFINE_CODEC(CQVImageCodecJPEG)

const CResult CQVImageCodecJPEG::CheckSignature(const CQVImageFileData& data) const
{
    if(data.IsEmpty())
        return EResult_NoData;
    CQVImageDecodeDataBase* source = data.GetImageDecodeData();
    if(!source || source->GetSize() < 3)
        return EResult_NoData;
    const std::string& signature = Signature();
    return source->Compare(signature.data(), static_cast<long long>(signature.size())) == 0 ? EResult_OK
                                                                                            : EResult_DifferentType;
}
} // namespace Base
} // namespace PixoriaLib
