#include "CROIUtilities.h"

#include <typeinfo>

namespace PixoriaLib
{
namespace Foundation
{
// The working state of the operations; it holds nothing yet.
class CInternalROIState
{
};

CROIUtilities::CROIUtilities() : m_state(new CInternalROIState())
{
}

CROIUtilities::CROIUtilities(const CROIUtilities& other) : CQVBase(other), m_state(new CInternalROIState())
{
}

CROIUtilities& CROIUtilities::operator=(const CROIUtilities& other)
{
    CQVBase::operator=(other);
    return *this;
}

CROIUtilities::~CROIUtilities()
{
    delete m_state;
}

long long CROIUtilities::GetClassType() const
{
    return static_cast<long long>(typeid(CROIUtilities).hash_code());
}

void CROIUtilities::Reset()
{
    CInternalROIState* fresh = new CInternalROIState();
    delete m_state;
    m_state = fresh;
}
} // namespace Foundation
} // namespace PixoriaLib
