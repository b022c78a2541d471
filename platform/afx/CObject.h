// The root of the framework's classes: run-time class information and serialisation.
#pragma once

#include "CRuntimeClass.h"
#include "PlatformExport.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CArchive;

class CObject
{
public:
    static CRuntimeClass classCObject;
    static CRuntimeClass* GetThisClass();
    virtual CRuntimeClass* GetRuntimeClass() const;

    virtual ~CObject() = default;

    // Whether the object is of the class or of a class derived from it.
    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;
    BOOL IsSerializable() const;
    virtual void Serialize(CArchive& archive);
    virtual void AssertValid() const {}

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// The object when it is of the class (or derives from it); null otherwise or for a null object.
CObject* AfxDynamicDownCast(CRuntimeClass* runtimeClass, CObject* object);

PIXORIA_PLATFORM_END_EXPORTS
