// Queries of the machine facts in the shape of WQL SELECTs over the three classes the library asks
// for: Win32_Processor, Win32_PhysicalMemory and Win32_DMAChannel.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "CQVBase.h"
#include "CResult.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
// Every instance comes back as a map from property name to its text. The facts come from /proc and
// /sys (Win32_Processor: one instance per processor package from /proc/cpuinfo; Win32_PhysicalMemory:
// one per installed module from the SMBIOS tables, which only root may read; Win32_DMAChannel: one
// per line of /proc/dma). Calls on one object are serialised by its lock.
class PIXORIALIB_API CWQL : public CQVBase
{
public:
    using Instances = std::vector<std::map<std::wstring, std::wstring>>;

    CWQL();
    ~CWQL() override;
    long long GetClassType() const override;

    // Opens the sources; EResult_OK.
    CResult Connect();
    CResult Close();
    bool IsConnected() const;
    // "Select * From className", or "Select properties From className".
    CResult GetClassProperties(const wchar_t* className, Instances& instances, const wchar_t* properties = nullptr);

protected:
    // EResult_NeedToInitialize when not connected; EResult_FailedToExecute for a query that is not
    // a SELECT of a known class; EResult_NoResult when no instance comes back; otherwise EResult_OK
    // with at most 1024 instances.
    CResult RunWQL(const wchar_t* query, Instances& instances);

private:
    bool m_connected = false;
};
} // namespace Base
} // namespace PixoriaLib
