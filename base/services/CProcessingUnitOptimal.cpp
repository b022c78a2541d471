#include "CProcessingUnitOptimal.h"

namespace PixoriaLib
{
namespace Base
{
PIXORIA_DEFINE_OBJECT(CProcessingUnitOptimal)

CProcessingUnitOptimal::CProcessingUnitOptimal(const CProcessingUnitOptimal*)
{
}

CProcessingUnitOptimal::~CProcessingUnitOptimal() = default;

CResult CProcessingUnitOptimal::Assign(const CProcessingUnitOptimal* unit)
{
    return unit ? CProcessingUnitBase::Assign(static_cast<const CProcessingUnitBase*>(unit))
                : CResult(EResult_NullPointer);
}

CResult CProcessingUnitOptimal::Assign(const CProcessingUnitOptimal& unit)
{
    return Assign(&unit);
}

CProcessingUnitBase& CProcessingUnitOptimal::operator=(const CProcessingUnitBase&)
{
    return *this;
}

const std::type_info& CProcessingUnitOptimal::GetTypeInfo() const
{
    return typeid(CProcessingUnitOptimal);
}

bool CProcessingUnitOptimal::IsEqual(const CProcessingUnitBase&) const
{
    return false;
}
} // namespace Base
} // namespace PixoriaLib
