#include "CQVImageExtraDataRFT.h"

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
static_assert(MaxValueOffset + sizeof(double) == CQVImageExtraDataRFT::RecordSize);
} // namespace

CQVImageExtraDataRFT::CQVImageExtraDataRFT() : CQVImageExtraDataTransform(EImageExtraDataType_RFT)
{
    ExtraDataRecord::StoreFlag(m_record, ShiftStateOffset, false);
    ExtraDataRecord::Store<double>(m_record, MaxValueOffset, 0.0);
}

CQVImageExtraDataRFT::~CQVImageExtraDataRFT() = default;

PIXORIA_DEFINE_OBJECT(CQVImageExtraDataRFT)
PIXORIA_DEFINE_TRANSFORM_COPIES(CQVImageExtraDataRFT)

const CResult CQVImageExtraDataRFT::SetShiftState(bool shifted)
{
    ExtraDataRecord::StoreFlag(m_record, ShiftStateOffset, shifted);
    return EResult_OK;
}

bool CQVImageExtraDataRFT::GetShiftState() const
{
    return ExtraDataRecord::LoadFlag(m_record, ShiftStateOffset);
}

const CResult CQVImageExtraDataRFT::SetMaxValue(double maxValue)
{
    ExtraDataRecord::Store<double>(m_record, MaxValueOffset, maxValue);
    return EResult_OK;
}

double CQVImageExtraDataRFT::GetMaxValue() const
{
    return ExtraDataRecord::Load<double>(m_record, MaxValueOffset);
}
} // namespace Base
} // namespace PixoriaLib
