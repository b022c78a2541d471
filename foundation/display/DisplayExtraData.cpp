// The transform and point-image blocks of a page as the display reads them.
#include "DisplayPage.h"

#include "CQVImageExtraDataCT.h"
#include "CQVImageExtraDataFT.h"
#include "CQVImageExtraDataRFT.h"
#include "CQVImageExtraDataST.h"
#include "CQVImageExtraDataXYZ.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
// The first block of the type, when it is an object of the kind's class.
template<typename Block>
const Block* FirstBlock(const Base::CQVImagePage& page, Base::EImageExtraDataType type)
{
    return dynamic_cast<const Block*>(page.GetExtraData(type, 0));
}
} // namespace

sDisplayExtraData ReadDisplayExtraData(const Base::CQVImagePage& page)
{
    sDisplayExtraData extra;
    if(page.GetExtraDataCount() == 0)
        return extra;
    if(const auto* ct = FirstBlock<Base::CQVImageExtraDataCT>(page, Base::EImageExtraDataType_CT))
    {
        extra.hasCT = true;
        extra.ctMaxValue = ct->GetMaxValue();
    }
    if(const auto* st = FirstBlock<Base::CQVImageExtraDataST>(page, Base::EImageExtraDataType_ST))
    {
        extra.hasST = true;
        extra.stMaxValue = st->GetMaxValue();
    }
    if(const auto* ft = FirstBlock<Base::CQVImageExtraDataFT>(page, Base::EImageExtraDataType_FT))
    {
        extra.hasFT = true;
        extra.ftMaxValue = ft->GetMaxValue();
    }
    if(const auto* rft = FirstBlock<Base::CQVImageExtraDataRFT>(page, Base::EImageExtraDataType_RFT))
    {
        extra.hasRFT = true;
        extra.rftMaxValue = rft->GetMaxValue();
    }
    if(const auto* xyz = FirstBlock<Base::CQVImageExtraDataXYZ>(page, Base::EImageExtraDataType_XYZ))
    {
        extra.hasXYZ = true;
        extra.xyzSequence = xyz->GetXYZSequence();
    }
    return extra;
}
} // namespace Foundation
} // namespace PixoriaLib
