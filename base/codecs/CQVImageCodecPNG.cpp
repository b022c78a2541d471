#include "CQVImageCodecPNG.h"

#include <typeinfo>

#include "CQVImageDecodeDataBase.h"
#include "CQVImageFileData.h"
#include "PngAdapter.h"

namespace PixoriaLib
{
namespace Base
{
CQVImageCodecPNG::~CQVImageCodecPNG() = default;

PIXORIA_DEFINE_CODEC(CQVImageCodecPNG)

const CResult CQVImageCodecPNG::CheckSignature(const CQVImageFileData& data) const
{
    if(data.IsEmpty())
        return EResult_NoData;
    CQVImageDecodeDataBase* source = data.GetImageDecodeData();
    if(!source || source->GetSize() < static_cast<long long>(sizeof(Png::Signature)))
        return EResult_NoData;
    return source->Compare(Png::Signature, sizeof(Png::Signature)) == 0 ? EResult_OK : EResult_DifferentType;
}
} // namespace Base
} // namespace PixoriaLib
