#include "CObject.h"

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "TextConversion.h"

namespace
{
// The classes IMPLEMENT_DYNAMIC and its siblings declared, for lookups by name.
struct SClassList
{
    std::mutex mutex;
    std::vector<CRuntimeClass*> classes;
};

SClassList& ClassList()
{
    static SClassList list;
    return list;
}
} // namespace

CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};

CRuntimeClass* CObject::GetThisClass()
{
    return &classCObject;
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFF ? TRUE : FALSE;
}

void CObject::Serialize(CArchive&)
{
}

CObject* AfxDynamicDownCast(CRuntimeClass* runtimeClass, CObject* object)
{
    return object != nullptr && object->IsKindOf(runtimeClass) ? object : nullptr;
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* baseClass) const
{
    if(baseClass == nullptr)
    {
        return FALSE;
    }
    for(const CRuntimeClass* current = this; current != nullptr; current = current->GetBaseClass())
    {
        if(current == baseClass)
        {
            return TRUE;
        }
    }
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(const char* className)
{
    if(className == nullptr)
    {
        return nullptr;
    }
    if(std::strcmp(className, CObject::classCObject.m_lpszClassName) == 0)
    {
        return &CObject::classCObject;
    }
    SClassList& list = ClassList();
    std::lock_guard<std::mutex> lock(list.mutex);
    for(CRuntimeClass* runtimeClass : list.classes)
    {
        if(std::strcmp(runtimeClass->m_lpszClassName, className) == 0)
        {
            return runtimeClass;
        }
    }
    return nullptr;
}

CRuntimeClass* CRuntimeClass::FromName(LPCWSTR className)
{
    return className != nullptr ? FromName(PixoriaLib::Text::WideToUtf8(className).c_str()) : nullptr;
}

CObject* CRuntimeClass::CreateObject(const char* className)
{
    CRuntimeClass* runtimeClass = FromName(className);
    return runtimeClass != nullptr ? runtimeClass->CreateObject() : nullptr;
}

CObject* CRuntimeClass::CreateObject(LPCWSTR className)
{
    CRuntimeClass* runtimeClass = FromName(className);
    return runtimeClass != nullptr ? runtimeClass->CreateObject() : nullptr;
}

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* newClass)
{
    SClassList& list = ClassList();
    std::lock_guard<std::mutex> lock(list.mutex);
    list.classes.push_back(newClass);
}
