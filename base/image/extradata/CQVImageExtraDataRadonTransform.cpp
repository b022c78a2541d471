#include "CQVImageExtraDataRadonTransform.h"

#include <cstring>

#include "ExtraDataRecord.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
constexpr size_t StartAngleOffset = 32;
constexpr size_t EndAngleOffset = 40;
constexpr size_t IncludeEndAngleOffset = 48;
constexpr size_t InscribedCircleOnlyOffset = 49;
constexpr size_t RangePreservationOffset = 50;
static_assert(RangePreservationOffset + 1 == CQVImageExtraDataRadonTransform::RecordSize);
} // namespace

CQVImageExtraDataRadonTransform::CQVImageExtraDataRadonTransform()
    : CQVImageExtraDataTransform(EImageExtraDataType_RadonTransform)
{
    ExtraDataRecord::Store<double>(m_record, StartAngleOffset, 0.0);
    ExtraDataRecord::Store<double>(m_record, EndAngleOffset, 0.0);
    ExtraDataRecord::StoreFlag(m_record, IncludeEndAngleOffset, false);
    ExtraDataRecord::StoreFlag(m_record, InscribedCircleOnlyOffset, false);
    ExtraDataRecord::StoreFlag(m_record, RangePreservationOffset, false);
}

CQVImageExtraDataRadonTransform::~CQVImageExtraDataRadonTransform() = default;

PIXORIA_DEFINE_OBJECT(CQVImageExtraDataRadonTransform)
PIXORIA_DEFINE_TRANSFORM_COPIES(CQVImageExtraDataRadonTransform)

const CResult CQVImageExtraDataRadonTransform::SetStartAngle(double angle)
{
    ExtraDataRecord::Store<double>(m_record, StartAngleOffset, angle);
    return EResult_OK;
}

double CQVImageExtraDataRadonTransform::GetStartAngle() const
{
    return ExtraDataRecord::Load<double>(m_record, StartAngleOffset);
}

const CResult CQVImageExtraDataRadonTransform::SetEndAngle(double angle)
{
    ExtraDataRecord::Store<double>(m_record, EndAngleOffset, angle);
    return EResult_OK;
}

double CQVImageExtraDataRadonTransform::GetEndAngle() const
{
    return ExtraDataRecord::Load<double>(m_record, EndAngleOffset);
}

const CResult CQVImageExtraDataRadonTransform::EnableIncludeEndAngle(bool enable)
{
    ExtraDataRecord::StoreFlag(m_record, IncludeEndAngleOffset, enable);
    return EResult_OK;
}

bool CQVImageExtraDataRadonTransform::IsIncludeEndAngleEnabled() const
{
    return ExtraDataRecord::LoadFlag(m_record, IncludeEndAngleOffset);
}

const CResult CQVImageExtraDataRadonTransform::EnableInscribedCircleOnly(bool enable)
{
    ExtraDataRecord::StoreFlag(m_record, InscribedCircleOnlyOffset, enable);
    return EResult_OK;
}

bool CQVImageExtraDataRadonTransform::IsInscribedCircleOnlyEnabled() const
{
    return ExtraDataRecord::LoadFlag(m_record, InscribedCircleOnlyOffset);
}

const CResult CQVImageExtraDataRadonTransform::EnableRangePreservation(bool enable)
{
    ExtraDataRecord::StoreFlag(m_record, RangePreservationOffset, enable);
    return EResult_OK;
}

bool CQVImageExtraDataRadonTransform::IsRangePreservationEnabled() const
{
    return ExtraDataRecord::LoadFlag(m_record, RangePreservationOffset);
}
} // namespace Base
} // namespace PixoriaLib
