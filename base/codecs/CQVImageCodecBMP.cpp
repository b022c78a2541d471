#include "CQVImageCodecBMP.h"

#include <typeinfo>

#include "CQVImageDecodeDataBase.h"
#include "CQVImageFileData.h"

namespace PixoriaLib
{
namespace Base
{
CQVImageCodecBMP::~CQVImageCodecBMP() = default;

PIXORIA_DEFINE_CODEC(CQVImageCodecBMP)

const CResult CQVImageCodecBMP::CheckSignature(const CQVImageFileData& data) const
{
    if(data.IsEmpty())
        return EResult_NoData;
    CQVImageDecodeDataBase* source = data.GetImageDecodeData();
    if(!source || source->GetSize() < 2)
        return EResult_NoData;
    return source->Compare("BM", 2) == 0 ? EResult_OK : EResult_DifferentType;
}
} // namespace Base
} // namespace PixoriaLib
