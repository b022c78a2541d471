#include "CQVImageExtraDataFT.h"

#include <cstring>

#include "ExtraDataRecord.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
constexpr size_t ShiftStateOffset = 32;
constexpr size_t MaxValueOffset = 33;
static_assert(MaxValueOffset + sizeof(double) == CQVImageExtraDataFT::RecordSize);
} // namespace

CQVImageExtraDataFT::CQVImageExtraDataFT() : CQVImageExtraDataTransform(EImageExtraDataType_FT)
{
    ExtraDataRecord::StoreFlag(m_record, ShiftStateOffset, false);
    ExtraDataRecord::Store<double>(m_record, MaxValueOffset, 0.0);
}

CQVImageExtraDataFT::~CQVImageExtraDataFT() = default;

PIXORIA_DEFINE_OBJECT(CQVImageExtraDataFT)
PIXORIA_DEFINE_TRANSFORM_COPIES(CQVImageExtraDataFT)

const CResult CQVImageExtraDataFT::SetShiftState(bool shifted)
{
    ExtraDataRecord::StoreFlag(m_record, ShiftStateOffset, shifted);
    return EResult_OK;
}

bool CQVImageExtraDataFT::GetShiftState() const
{
    return ExtraDataRecord::LoadFlag(m_record, ShiftStateOffset);
}

const CResult CQVImageExtraDataFT::SetMaxValue(double maxValue)
{
    ExtraDataRecord::Store<double>(m_record, MaxValueOffset, maxValue);
    return EResult_OK;
}

double CQVImageExtraDataFT::GetMaxValue() const
{
    return ExtraDataRecord::Load<double>(m_record, MaxValueOffset);
}
} // namespace Base
} // namespace PixoriaLib
