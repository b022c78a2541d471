#include "CProcessingUnitManager.h"

#include <atomic>
#include <mutex>

#include <omp.h>

#include "CBroadcastManager.h"
#include "CBroadcastMessage.h"
#include "CProcessingUnitOptimal.h"
#include "CSystemInformation.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
std::atomic<int> g_threadLimitLocks{0};

// Guards the held unit against racing changes.
std::mutex& UnitMutex()
{
    static std::mutex mutex;
    return mutex;
}
} // namespace

CProcessingUnitManager::CProcessingUnitManager() : m_unit(new CProcessingUnitOptimal())
{
}

CProcessingUnitManager::~CProcessingUnitManager()
{
    delete m_unit;
}

CProcessingUnitManager& CProcessingUnitManager::GetInstance()
{
    static CProcessingUnitManager instance;
    return instance;
}

const CProcessingUnitBase* CProcessingUnitManager::GetProcessingUnit()
{
    CProcessingUnitManager& manager = GetInstance();
    std::lock_guard<std::mutex> hold(UnitMutex());
    return manager.m_unit;
}

CResult CProcessingUnitManager::SetProcessingUnit(const CProcessingUnitBase& unit)
{
    CProcessingUnitManager& manager = GetInstance();
    CBroadcastManager::Broadcast(CBroadcastMessage(ChannelBeforeChange));
    CResult result(EResult_OK);
    bool reset = false;
    {
        std::lock_guard<std::mutex> hold(UnitMutex());
        if(&unit != manager.m_unit)
        {
            CQVBase* copy = unit.DuplicateObject();
            CProcessingUnitBase* converted = dynamic_cast<CProcessingUnitBase*>(copy);
            if(converted)
            {
                delete manager.m_unit;
                manager.m_unit = converted;
            }
            else
            {
                delete copy;
                result = EResult_FailedToCreateObject;
                reset = true;
            }
        }
    }
    if(reset)
        ResetProcessingUnit();
    CBroadcastManager::Broadcast(CBroadcastMessage(ChannelAfterChange));
    return result;
}

void CProcessingUnitManager::ResetProcessingUnit()
{
    CProcessingUnitManager& manager = GetInstance();
    CProcessingUnitBase* fresh = new CProcessingUnitOptimal();
    std::lock_guard<std::mutex> hold(UnitMutex());
    delete manager.m_unit;
    manager.m_unit = fresh;
}

CResult CProcessingUnitManager::SetMaxThreadLimit(int limit)
{
    const int count = GetMaxConfigurableThreadLimit();
    if(limit > count || limit <= 0)
        limit = count;
    if(count <= 0)
        return EResult_InvalidDevice;
    CResult result(EResult_Busy);
    if(g_threadLimitLocks.fetch_add(1) == 0)
    {
        omp_set_num_threads(limit);
        result = EResult_OK;
    }
    g_threadLimitLocks.fetch_sub(1);
    return result;
}

int CProcessingUnitManager::GetMaxThreadLimit()
{
    return omp_get_max_threads();
}

int CProcessingUnitManager::GetMaxConfigurableThreadLimit()
{
    return CSystemInformation::GetLogicalProcessorCoreCount();
}

void CProcessingUnitManager::LockMaxThreadLimit()
{
    g_threadLimitLocks.fetch_add(1);
}

void CProcessingUnitManager::UnlockMaxThreadLimit()
{
    int current = g_threadLimitLocks.load();
    while(current > 0 && !g_threadLimitLocks.compare_exchange_weak(current, current - 1))
    {
    }
}
} // namespace Base
} // namespace PixoriaLib
