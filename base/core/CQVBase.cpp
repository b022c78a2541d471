#include "CQVBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "CCyclicRedundancyCheck.h"
#include "CObjectMutex.h"
#include "CProcessingUnitBase.h"
#include "CQVBaseInternal.h"
#include "internal/ThrowLogLine.h"

namespace PixoriaLib
{
namespace Base
{
// ---- internal object ---------------------------------------------------------------------------

CQVBaseInternal::~CQVBaseInternal()
{
    delete processingUnit;
    CObjectMutex* own = shared ? nullptr : mutex.load();
    if(own)
    {
        own->Unlock(); // releases only when the destroying thread holds it
        delete own;
    }
}

CObjectMutex* CQVBaseInternal::GetOrCreateMutex(bool* made)
{
    if(made)
        *made = false;
    CObjectMutex* current = mutex.load(std::memory_order_acquire);
    if(current)
        return current;
    CObjectMutex* fresh = new CObjectMutex();
    if(mutex.compare_exchange_strong(current, fresh, std::memory_order_acq_rel))
    {
        shared = false;
        if(made)
            *made = true;
        return fresh;
    }
    delete fresh; // another thread made it first
    return current;
}

// ---- construction ------------------------------------------------------------------------------

CQVBase::CQVBase() = default;

CQVBase::CQVBase(const CQVBase&)
{
}

CQVBase& CQVBase::operator=(const CQVBase&)
{
    return *this;
}

CQVBase::~CQVBase()
{
    delete m_internal;
}

CQVBaseInternal* CQVBase::GetInternal() const
{
    return std::atomic_ref<CQVBaseInternal*>(m_internal).load(std::memory_order_acquire);
}

CQVBaseInternal* CQVBase::GetOrCreateInternal() const
{
    std::atomic_ref<CQVBaseInternal*> slot(m_internal);
    CQVBaseInternal* current = slot.load(std::memory_order_acquire);
    if(current)
        return current;
    CQVBaseInternal* fresh = new CQVBaseInternal();
    if(slot.compare_exchange_strong(current, fresh, std::memory_order_acq_rel))
        return fresh;
    delete fresh; // another thread made it first
    return current;
}

CQVBase* CQVBase::DuplicateObject() const
{
    return nullptr;
}

CQVBase* CQVBase::CreateNewObject() const
{
    return nullptr;
}

// ---- processing unit ---------------------------------------------------------------------------

const CProcessingUnitBase* CQVBase::GetProcessingUnit() const
{
    const CQVBaseInternal* internal = GetInternal();
    return internal ? internal->processingUnit : nullptr;
}

const CResult CQVBase::SetProcessingUnit(const CProcessingUnitBase* unit)
{
    CQVBaseInternal* internal = GetInternal();
    const CProcessingUnitBase* held = internal ? internal->processingUnit : nullptr;
    if(internal && held == unit)
        return EResult_OK;
    if(held)
    {
        if(!unit)
        {
            ResetProcessingUnit();
            return EResult_OK;
        }
        if(held->IsEqual(unit))
            return EResult_OK;
    }
    else if(!unit)
    {
        ResetProcessingUnit();
        return EResult_OK;
    }

    CQVBase* copy = unit->DuplicateObject();
    if(!copy)
        return EResult_NotEnoughMemory;
    internal = GetOrCreateInternal();
    ResetProcessingUnit();
    CProcessingUnitBase* converted = dynamic_cast<CProcessingUnitBase*>(copy);
    if(!converted)
    {
        delete copy;
        return EResult_FailedToCreateObject;
    }
    internal->processingUnit = converted;
    return EResult_OK;
}

const CResult CQVBase::SetProcessingUnit(const CProcessingUnitBase& unit)
{
    return SetProcessingUnit(&unit);
}

void CQVBase::ResetProcessingUnit()
{
    CQVBaseInternal* internal = GetInternal();
    if(!internal)
        return;
    delete internal->processingUnit;
    internal->processingUnit = nullptr;
}

// ---- other virtual operations ------------------------------------------------------------------

bool CQVBase::IsValid() const
{
    return false;
}

void CQVBase::OnReceiveBroadcast(const CBroadcastMessage*)
{
}

unsigned int CQVBase::GetClassHash() const
{
    const char* name = GetClassNameWithNamespace();
    return CCyclicRedundancyCheck::Bit32(name, static_cast<unsigned int>(std::strlen(name)), 0);
}

void CQVBase::Throw(const std::exception& e, const wchar_t* extra) const
{
    WriteThrowLine(e, GetClassNameWithNamespace(), extra);
    throw std::runtime_error(e.what());
}

void CQVBase::Throw(const CResult& result, const wchar_t* extra) const
{
    WriteThrowLine(result, GetClassNameWithNamespace(), extra);
    throw CResult(result);
}

unsigned int CQVBase::GetHandle() const
{
    const CQVBaseInternal* internal = GetInternal();
    return internal ? internal->handle : 0;
}

void CQVBase::SetHandle(unsigned int handle)
{
    GetOrCreateInternal()->handle = handle;
}

unsigned int CQVBase::GetHandleType() const
{
    const CQVBaseInternal* internal = GetInternal();
    return internal ? internal->handleType : 0;
}

void CQVBase::SetHandleType(unsigned int handleType)
{
    GetOrCreateInternal()->handleType = handleType;
}

// ---- lock --------------------------------------------------------------------------------------

void CQVBase::Lock() const
{
    GetOrCreateInternal()->GetOrCreateMutex()->Lock();
}

bool CQVBase::TryLock() const
{
    return GetOrCreateInternal()->GetOrCreateMutex()->TryLock();
}

void CQVBase::Unlock() const
{
    CObjectMutex* mutex = GetOrCreateInternal()->mutex.load(std::memory_order_acquire);
    if(mutex)
        mutex->Unlock();
}

const CResult CQVBase::ShareSynchronizationObject(const CQVBase* other) const
{
    CQVBaseInternal* internal = GetInternal();
    if(!internal)
    {
        if(!other)
            return EResult_OK;
        internal = GetOrCreateInternal();
    }
    if(!other)
    {
        if(internal->shared)
        {
            internal->mutex.store(nullptr, std::memory_order_release);
            internal->shared = false;
        }
        return EResult_OK;
    }

    const bool otherLocked = other->TryLock();
    CObjectMutex* borrowed = other->GetInternal()->mutex.load(std::memory_order_acquire);
    if(!internal->shared)
    {
        CObjectMutex* own = internal->mutex.exchange(nullptr, std::memory_order_acq_rel);
        if(own && own != borrowed)
        {
            own->Unlock();
            delete own;
        }
    }
    internal->mutex.store(borrowed, std::memory_order_release);
    internal->shared = true;
    if(otherLocked)
        borrowed->Unlock();
    return EResult_OK;
}

bool CQVBase::IsSharedSynchronizationObject() const
{
    const CQVBaseInternal* internal = GetInternal();
    return internal ? internal->shared : false;
}

// ---- class names -------------------------------------------------------------------------------

namespace
{
struct ClassNames
{
    std::string withNamespace;
    std::string withoutNamespace;
};

// Scanning from the end, outside template arguments: the text after the first ':' met, or after the
// first blank met that does not follow a '*'. Template arguments keep their full names.
std::string StripNamespace(const std::string& name)
{
    int depth = 0;
    for(size_t i = name.size(); i-- > 0;)
    {
        const char c = name[i];
        if(c == '>')
            ++depth;
        else if(c == '<')
            --depth;
        else if(depth == 0 && c == ':')
            return name.substr(i + 1);
        else if(depth == 0 && c == ' ' && (i == 0 || name[i - 1] != '*'))
            return name.substr(i + 1);
    }
    return name;
}

const ClassNames& NamesOf(const std::type_info& type)
{
    static std::mutex guard;
    static std::unordered_map<std::type_index, ClassNames> names; // lives as long as the process
    std::lock_guard<std::mutex> lock(guard);
    auto found = names.find(std::type_index(type));
    if(found != names.end())
        return found->second;

    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    ClassNames entry;
    entry.withNamespace = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    entry.withoutNamespace = StripNamespace(entry.withNamespace);
    return names.emplace(std::type_index(type), std::move(entry)).first->second;
}
} // namespace

const char* CQVBase::GetClassNameWithNamespace() const
{
    return NamesOf(typeid(*this)).withNamespace.c_str();
}

const char* CQVBase::GetClassNameWithoutNamespace() const
{
    return NamesOf(typeid(*this)).withoutNamespace.c_str();
}
} // namespace Base
} // namespace PixoriaLib
