#include "CQVImageExtraDataST.h"

#include <cstring>

#include "ExtraDataRecord.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
constexpr size_t MaxValueOffset = 32;
static_assert(MaxValueOffset + sizeof(double) == CQVImageExtraDataST::RecordSize);
} // namespace

CQVImageExtraDataST::CQVImageExtraDataST() : CQVImageExtraDataTransform(EImageExtraDataType_ST)
{
    ExtraDataRecord::Store<double>(m_record, MaxValueOffset, 0.0);
}

CQVImageExtraDataST::~CQVImageExtraDataST() = default;

PIXORIA_DEFINE_OBJECT(CQVImageExtraDataST)
PIXORIA_DEFINE_TRANSFORM_COPIES(CQVImageExtraDataST)

const CResult CQVImageExtraDataST::SetMaxValue(double maxValue)
{
    ExtraDataRecord::Store<double>(m_record, MaxValueOffset, maxValue);
    return EResult_OK;
}

double CQVImageExtraDataST::GetMaxValue() const
{
    return ExtraDataRecord::Load<double>(m_record, MaxValueOffset);
}
} // namespace Base
} // namespace PixoriaLib
