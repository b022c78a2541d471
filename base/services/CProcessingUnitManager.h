// The process-wide processing unit and the thread limit of the parallel loops.
#pragma once

#include "CProcessingUnitBase.h"
#include "CResult.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
// The unit applies to every object that carries none of its own; it starts as an optimal unit.
// Changing it sends the broadcasts ChannelBeforeChange and ChannelAfterChange, without a sender.
class PIXORIALIB_API CProcessingUnitManager
{
public:
    static constexpr long long ChannelBeforeChange = 0xF0000001LL;
    static constexpr long long ChannelAfterChange = 0xF0000002LL;

    virtual ~CProcessingUnitManager();

    // Owned by the manager; valid until the unit is next changed.
    static const CProcessingUnitBase* GetProcessingUnit();
    // Holds a copy of the unit (EResult_OK; also when it is the unit already held).
    // EResult_FailedToCreateObject when no copy can be made; the manager then holds an optimal
    // unit. Both broadcasts are sent whatever the outcome.
    static CResult SetProcessingUnit(const CProcessingUnitBase& unit);
    static void ResetProcessingUnit();

    // Sets the number of threads of the parallel loops (OpenMP) of the calling thread. A limit of 0
    // or less, or above the logical processor count, means that count. EResult_InvalidDevice when
    // the count is unknown; EResult_UnsupportedDevice while LockMaxThreadLimit holds the setting
    // (it then stays as it is); otherwise EResult_OK.
    static CResult SetMaxThreadLimit(int limit);
    static int GetMaxThreadLimit();
    static int GetMaxConfigurableThreadLimit();
    // Locks are counted; an unlock without a lock does nothing.
    static void LockMaxThreadLimit();
    static void UnlockMaxThreadLimit();

protected:
    CProcessingUnitManager();

private:
    static CProcessingUnitManager& GetInstance();

    CProcessingUnitBase* m_unit;
};
} // namespace Base
} // namespace PixoriaLib
