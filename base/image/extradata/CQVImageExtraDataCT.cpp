#include "CQVImageExtraDataCT.h"

#include <cstring>

#include "ExtraDataRecord.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
constexpr size_t MaxValueOffset = 32;
static_assert(MaxValueOffset + sizeof(double) == CQVImageExtraDataCT::RecordSize);
} // namespace

CQVImageExtraDataCT::CQVImageExtraDataCT() : CQVImageExtraDataTransform(EImageExtraDataType_CT)
{
    ExtraDataRecord::Store<double>(m_record, MaxValueOffset, 0.0);
}

CQVImageExtraDataCT::~CQVImageExtraDataCT() = default;

PIXORIA_DEFINE_OBJECT(CQVImageExtraDataCT)
PIXORIA_DEFINE_TRANSFORM_COPIES(CQVImageExtraDataCT)

const CResult CQVImageExtraDataCT::SetMaxValue(double maxValue)
{
    ExtraDataRecord::Store<double>(m_record, MaxValueOffset, maxValue);
    return EResult_OK;
}

double CQVImageExtraDataCT::GetMaxValue() const
{
    return ExtraDataRecord::Load<double>(m_record, MaxValueOffset);
}
} // namespace Base
} // namespace PixoriaLib
