#include "CQVImageExtraDataWT.h"

#include <cstring>

#include "ExtraDataRecord.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
constexpr size_t DecompositionLevelOffset = 32;
constexpr size_t BasisFunctionOffset = 40;
constexpr size_t OutputSubbandOffset = 44;
static_assert(OutputSubbandOffset + sizeof(int) == CQVImageExtraDataWT::RecordSize);
} // namespace

CQVImageExtraDataWT::CQVImageExtraDataWT() : CQVImageExtraDataTransform(EImageExtraDataType_WT)
{
    ExtraDataRecord::Store<long long>(m_record, DecompositionLevelOffset, 0);
    ExtraDataRecord::Store<int>(m_record, BasisFunctionOffset, 0);
    ExtraDataRecord::Store<int>(m_record, OutputSubbandOffset, ESubband_Approximation);
}

CQVImageExtraDataWT::~CQVImageExtraDataWT() = default;

PIXORIA_DEFINE_OBJECT(CQVImageExtraDataWT)
PIXORIA_DEFINE_TRANSFORM_COPIES(CQVImageExtraDataWT)

const CResult CQVImageExtraDataWT::SetDecompositionLevel(long long level)
{
    ExtraDataRecord::Store<long long>(m_record, DecompositionLevelOffset, level);
    return EResult_OK;
}

long long CQVImageExtraDataWT::GetDecompositionLevel() const
{
    return ExtraDataRecord::Load<long long>(m_record, DecompositionLevelOffset);
}

const CResult CQVImageExtraDataWT::SetBasisFunction(int basisFunction)
{
    ExtraDataRecord::Store<int>(m_record, BasisFunctionOffset, basisFunction);
    return EResult_OK;
}

int CQVImageExtraDataWT::GetBasisFunction() const
{
    return ExtraDataRecord::Load<int>(m_record, BasisFunctionOffset);
}

const CResult CQVImageExtraDataWT::SetOutputSubband(ESubband subband)
{
    ExtraDataRecord::Store<int>(m_record, OutputSubbandOffset, static_cast<int>(subband));
    return EResult_OK;
}

CQVImageExtraDataWT::ESubband CQVImageExtraDataWT::GetOutputSubband() const
{
    return static_cast<ESubband>(ExtraDataRecord::Load<int>(m_record, OutputSubbandOffset));
}
} // namespace Base
} // namespace PixoriaLib
