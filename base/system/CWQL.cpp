#include "CWQL.h"

#include <algorithm>
#include <cwctype>
#include <string>
#include <thread>
#include <typeinfo>

#include "SystemFacts.h"
#include "TextConversion.h"
#include "internal/SystemFactsSource.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
constexpr size_t MaximumInstances = 1024;

// Holds the object's lock, taken by trying with 1 ms pauses.
class CPatientLock
{
public:
    explicit CPatientLock(const CQVBase& object) : m_object(object)
    {
        while(!m_object.TryLock())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~CPatientLock() { m_object.Unlock(); }
    CPatientLock(const CPatientLock&) = delete;
    CPatientLock& operator=(const CPatientLock&) = delete;

private:
    const CQVBase& m_object;
};

std::wstring Lower(std::wstring text)
{
    for(wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return text;
}

std::wstring Trim(const std::wstring& text)
{
    const size_t first = text.find_first_not_of(L" \t\r\n");
    if(first == std::wstring::npos)
        return std::wstring();
    return text.substr(first, text.find_last_not_of(L" \t\r\n") - first + 1);
}

// "Select <list or *> From <class>" (words in any letter case); false for anything else.
bool ParseSelect(const std::wstring& query, std::vector<std::wstring>& properties, std::wstring& className)
{
    const std::wstring lower = Lower(query);
    const std::wstring text = Trim(lower);
    if(text.compare(0, 7, L"select ") != 0)
        return false;
    const size_t from = lower.find(L" from ");
    if(from == std::wstring::npos)
        return false;
    const size_t selectAt = lower.find(L"select");
    const std::wstring list = Trim(query.substr(selectAt + 6, from - selectAt - 6));
    className = Trim(query.substr(from + 6));
    if(list.empty() || className.empty() || className.find(L' ') != std::wstring::npos)
        return false;
    properties.clear();
    if(list == L"*")
        return true;
    size_t start = 0;
    while(start <= list.size())
    {
        size_t comma = list.find(L',', start);
        if(comma == std::wstring::npos)
            comma = list.size();
        const std::wstring name = Trim(list.substr(start, comma - start));
        if(name.empty())
            return false;
        properties.push_back(name);
        start = comma + 1;
    }
    return true;
}

CWQL::Instances ProcessorInstances(const Sys::CSystemFactsFiles& files)
{
    CWQL::Instances instances;
    std::string text;
    if(!files.Read("/proc/cpuinfo", text))
        return instances;
    int number = 0;
    for(const Sys::CProcessorPackage& package : Sys::ParseCpuInfo(text))
    {
        std::map<std::wstring, std::wstring> instance;
        instance[L"DeviceID"] = L"CPU" + std::to_wstring(number++);
        instance[L"Name"] = Text::Utf8ToWide(package.name);
        instance[L"NumberOfCores"] = std::to_wstring(package.cores);
        instance[L"NumberOfLogicalProcessors"] = std::to_wstring(package.logical);
        instance[L"CurrentClockSpeed"] = std::to_wstring(package.clockMHz);
        instances.push_back(std::move(instance));
    }
    return instances;
}

CWQL::Instances MemoryInstances(const Sys::CSystemFactsFiles& files)
{
    CWQL::Instances instances;
    for(const Sys::CMemoryModule& module : Sys::ReadMemoryModules(files))
    {
        std::map<std::wstring, std::wstring> instance;
        instance[L"BankLabel"] = Text::Utf8ToWide(module.bankLabel);
        instance[L"ConfiguredClockSpeed"] = std::to_wstring(module.configuredClockMHz);
        instance[L"SMBIOSMemoryType"] = std::to_wstring(module.memoryType);
        instances.push_back(std::move(instance));
    }
    return instances;
}

CWQL::Instances DmaInstances(const Sys::CSystemFactsFiles& files)
{
    CWQL::Instances instances;
    std::string text;
    if(!files.Read("/proc/dma", text))
        return instances;
    for(const int channel : Sys::ParseDmaChannels(text))
    {
        std::map<std::wstring, std::wstring> instance;
        instance[L"DMAChannel"] = std::to_wstring(channel);
        instance[L"Name"] = L"Channel " + std::to_wstring(channel);
        instances.push_back(std::move(instance));
    }
    return instances;
}
} // namespace

CWQL::CWQL() = default;

CWQL::~CWQL()
{
    Close();
}

long long CWQL::GetClassType() const
{
    return static_cast<long long>(typeid(CWQL).hash_code());
}

CResult CWQL::Connect()
{
    CPatientLock hold(*this);
    m_connected = true;
    return EResult_OK;
}

CResult CWQL::Close()
{
    CPatientLock hold(*this);
    m_connected = false;
    return EResult_OK;
}

bool CWQL::IsConnected() const
{
    return m_connected;
}

CResult CWQL::GetClassProperties(const wchar_t* className, Instances& instances, const wchar_t* properties)
{
    const std::wstring name = className ? className : L"";
    const std::wstring query =
        properties ? L"Select " + std::wstring(properties) + L" From " + name : L"Select * From " + name;
    return RunWQL(query.c_str(), instances);
}

CResult CWQL::RunWQL(const wchar_t* query, Instances& instances)
{
    CPatientLock hold(*this);
    if(!m_connected)
        return EResult_NeedToInitialize;
    instances.clear();
    std::vector<std::wstring> properties;
    std::wstring className;
    if(!query || !ParseSelect(query, properties, className))
        return EResult_FailedToExecute;

    const Sys::CSystemFactsFiles& files = SystemFactsFiles();
    const std::wstring lowerClass = Lower(className);
    Instances found;
    if(lowerClass == L"win32_processor")
        found = ProcessorInstances(files);
    else if(lowerClass == L"win32_physicalmemory")
        found = MemoryInstances(files);
    else if(lowerClass == L"win32_dmachannel")
        found = DmaInstances(files);
    else
        return EResult_FailedToExecute;
    if(found.size() > MaximumInstances)
        found.resize(MaximumInstances);

    if(!properties.empty())
    {
        for(auto& instance : found)
        {
            std::map<std::wstring, std::wstring> chosen;
            for(const std::wstring& property : properties)
                for(const auto& [key, value] : instance)
                    if(Lower(key) == Lower(property))
                        chosen[key] = value;
            instance = std::move(chosen);
        }
    }
    instances = std::move(found);
    return instances.empty() ? CResult(EResult_NoResult) : CResult(EResult_OK);
}
} // namespace Base
} // namespace PixoriaLib
