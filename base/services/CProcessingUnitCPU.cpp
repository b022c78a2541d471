#include "CProcessingUnitCPU.h"

namespace PixoriaLib
{
namespace Base
{
// ---- CProcessingUnitCPU ------------------------------------------------------------------------

PIXORIA_DEFINE_OBJECT(CProcessingUnitCPU)

CProcessingUnitCPU::CProcessingUnitCPU(const CProcessingUnitCPU& other)
    : CProcessingUnitBase(other), m_instruction(other.m_instruction)
{
}

CProcessingUnitCPU::CProcessingUnitCPU(const CProcessingUnitCPU* other)
    : m_instruction(other ? other->m_instruction : EInstruction_Auto)
{
}

CProcessingUnitCPU::~CProcessingUnitCPU() = default;

CResult CProcessingUnitCPU::Assign(const CProcessingUnitBase* unit)
{
    if(!unit)
        return EResult_NullPointer;
    if(const auto* cpu = dynamic_cast<const CProcessingUnitCPU*>(unit))
        return Assign(cpu);
    return CProcessingUnitBase::Assign(unit);
}

CResult CProcessingUnitCPU::Assign(const CProcessingUnitCPU* unit)
{
    if(!unit)
        return EResult_NullPointer;
    const CResult result = CProcessingUnitBase::Assign(static_cast<const CProcessingUnitBase*>(unit));
    m_instruction = unit->m_instruction;
    return result;
}

CResult CProcessingUnitCPU::Assign(const CProcessingUnitCPU& unit)
{
    return Assign(&unit);
}

CProcessingUnitBase& CProcessingUnitCPU::operator=(const CProcessingUnitBase& unit)
{
    if(const auto* cpu = dynamic_cast<const CProcessingUnitCPU*>(&unit))
        m_instruction = cpu->m_instruction;
    return *this;
}

CProcessingUnitCPU& CProcessingUnitCPU::operator=(const CProcessingUnitCPU& unit)
{
    m_instruction = unit.m_instruction;
    return *this;
}

const std::type_info& CProcessingUnitCPU::GetTypeInfo() const
{
    return typeid(CProcessingUnitCPU);
}

bool CProcessingUnitCPU::IsEqual(const CProcessingUnitBase* unit) const
{
    if(!unit || unit->GetClassType() != GetClassType())
        return false;
    const auto* cpu = dynamic_cast<const CProcessingUnitCPU*>(unit);
    return cpu && cpu->m_instruction == m_instruction;
}

bool CProcessingUnitCPU::IsEqual(const CProcessingUnitBase& unit) const
{
    return IsEqual(&unit);
}

void CProcessingUnitCPU::SetInstruction(EInstruction instruction)
{
    m_instruction = instruction;
}

CProcessingUnitCPU::EInstruction CProcessingUnitCPU::GetInstruction() const
{
    return m_instruction;
}

// ---- CProcessingUnitCPUMulti -------------------------------------------------------------------

PIXORIA_DEFINE_OBJECT(CProcessingUnitCPUMulti)

CProcessingUnitCPUMulti::CProcessingUnitCPUMulti(const CProcessingUnitCPUMulti& other) = default;

CProcessingUnitCPUMulti::CProcessingUnitCPUMulti(const CProcessingUnitCPUMulti* other) : CProcessingUnitCPU(other)
{
}

CProcessingUnitCPUMulti::~CProcessingUnitCPUMulti() = default;

CResult CProcessingUnitCPUMulti::Assign(const CProcessingUnitCPUMulti* unit)
{
    if(!unit)
        return EResult_NullPointer;
    return CProcessingUnitCPU::Assign(static_cast<const CProcessingUnitCPU*>(unit));
}

CResult CProcessingUnitCPUMulti::Assign(const CProcessingUnitCPUMulti& unit)
{
    return Assign(&unit);
}

CProcessingUnitBase& CProcessingUnitCPUMulti::operator=(const CProcessingUnitBase& unit)
{
    return CProcessingUnitCPU::operator=(unit);
}

CProcessingUnitCPUMulti& CProcessingUnitCPUMulti::operator=(const CProcessingUnitCPUMulti& unit)
{
    CProcessingUnitCPU::operator=(static_cast<const CProcessingUnitCPU&>(unit));
    return *this;
}

const std::type_info& CProcessingUnitCPUMulti::GetTypeInfo() const
{
    return typeid(CProcessingUnitCPUMulti);
}

bool CProcessingUnitCPUMulti::IsEqual(const CProcessingUnitBase* unit) const
{
    return CProcessingUnitCPU::IsEqual(unit);
}

bool CProcessingUnitCPUMulti::IsEqual(const CProcessingUnitBase& unit) const
{
    return IsEqual(&unit);
}
} // namespace Base
} // namespace PixoriaLib
