#include "CProcessingUnitBase.h"

namespace PixoriaLib
{
namespace Base
{
PIXORIA_DEFINE_OBJECT(CProcessingUnitBase)

CProcessingUnitBase::CProcessingUnitBase(const CProcessingUnitBase*)
{
}

CProcessingUnitBase::~CProcessingUnitBase() = default;

CResult CProcessingUnitBase::Assign(const CProcessingUnitBase* unit)
{
    return unit ? EResult_OK : EResult_NullPointer;
}

CResult CProcessingUnitBase::Assign(const CProcessingUnitBase& unit)
{
    return Assign(&unit);
}

CProcessingUnitBase& CProcessingUnitBase::operator=(const CProcessingUnitBase&)
{
    return *this;
}

const std::type_info& CProcessingUnitBase::GetTypeInfo() const
{
    return typeid(*this);
}

bool CProcessingUnitBase::IsEqual(const CProcessingUnitBase* unit) const
{
    return unit && unit->GetClassType() == GetClassType();
}

bool CProcessingUnitBase::IsEqual(const CProcessingUnitBase& unit) const
{
    return IsEqual(&unit);
}
} // namespace Base
} // namespace PixoriaLib
