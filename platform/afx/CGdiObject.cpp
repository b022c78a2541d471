#include "CGdiObject.h"

#include "CBitmap.h"
#include "CBrush.h"
#include "CFont.h"
#include "CPen.h"
#include "CRgn.h"
#include "GdiHandleMap.h"

namespace PixoriaLib
{
namespace Afx
{
CHandleMap<HGDIOBJ, CGdiObject>& GdiObjectHandleMap()
{
    // A temporary object has the class of its handle's kind, so that CFont::FromHandle of a font
    // gives a real CFont.
    static CHandleMap<HGDIOBJ, CGdiObject> map(
        [](HGDIOBJ handle) -> CGdiObject* {
            CGdiObject* object = nullptr;
            switch(::GetObjectType(handle))
            {
            case OBJ_PEN:
            case OBJ_EXTPEN:
                object = new CPen;
                break;
            case OBJ_BRUSH:
                object = new CBrush;
                break;
            case OBJ_FONT:
                object = new CFont;
                break;
            case OBJ_BITMAP:
                object = new CBitmap;
                break;
            case OBJ_REGION:
                object = new CRgn;
                break;
            default:
                object = new CGdiObject;
                break;
            }
            object->m_hObject = handle;
            return object;
        },
        [](CGdiObject* object) {
            object->m_hObject = nullptr; // a temporary object never deletes its handle
            delete object;
        });
    return map;
}
} // namespace Afx
} // namespace PixoriaLib

using PixoriaLib::Afx::GdiObjectHandleMap;

IMPLEMENT_DYNCREATE(CGdiObject, CObject)

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object)
{
    return GdiObjectHandleMap().FromHandle(object);
}

void CGdiObject::DeleteTempMap()
{
    GdiObjectHandleMap().DeleteTemporary();
}

BOOL CGdiObject::Attach(HGDIOBJ object)
{
    if(object == nullptr || m_hObject != nullptr)
    {
        return FALSE;
    }
    // Stock objects are shared; only the first holder is entered for FromHandle.
    GdiObjectHandleMap().SetPermanent(object, this);
    m_hObject = object;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ object = m_hObject;
    if(object != nullptr)
    {
        GdiObjectHandleMap().RemovePermanent(object, this);
    }
    m_hObject = nullptr;
    return object;
}

BOOL CGdiObject::DeleteObject()
{
    if(m_hObject == nullptr)
    {
        return FALSE;
    }
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int size, LPVOID buffer) const
{
    return ::GetObjectW(m_hObject, size, buffer);
}

UINT CGdiObject::GetObjectType() const
{
    return static_cast<UINT>(::GetObjectType(m_hObject));
}

BOOL CGdiObject::CreateStockObject(int index)
{
    return Attach(::GetStockObject(index));
}
