// A drawing object (pen, brush, font, bitmap, region) bound to its handle. An object deletes the
// handle it holds when it is destroyed; FromHandle gives the object that holds a handle, or a
// temporary one of the handle's kind (CPen for a pen, ...) that the thread's idle processing frees.
#pragma once

#include "CObject.h"
#include "PlatformExport.h"
#include "WinGdi.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CGdiObject : public CObject
{
    DECLARE_DYNCREATE(CGdiObject)

public:
    CGdiObject() = default;
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ m_hObject = nullptr;

    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    static CGdiObject* FromHandle(HGDIOBJ object);
    static void DeleteTempMap();
    BOOL Attach(HGDIOBJ object);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    int GetObject(int size, LPVOID buffer) const;
    UINT GetObjectType() const;
    BOOL CreateStockObject(int index);

    bool operator==(const CGdiObject& other) const { return m_hObject == other.m_hObject; }
    bool operator!=(const CGdiObject& other) const { return m_hObject != other.m_hObject; }
};

PIXORIA_PLATFORM_END_EXPORTS
