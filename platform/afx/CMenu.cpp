#include "CMenu.h"

#include "AfxResources.h"
#include "AfxState.h"
#include "CBitmap.h"
#include "CHandleMap.h"
#include "CWnd.h"
#include "MenuTemplates.h"

namespace
{
PixoriaLib::Afx::CHandleMap<HMENU, CMenu>& MenuHandleMap()
{
    static PixoriaLib::Afx::CHandleMap<HMENU, CMenu> map(
        [](HMENU handle) {
            auto* menu = new CMenu;
            menu->m_hMenu = handle;
            return menu;
        },
        [](CMenu* menu) {
            menu->m_hMenu = nullptr; // a temporary object never destroys its menu
            delete menu;
        });
    return map;
}

LPCWSTR BitmapItem(const CBitmap* bitmap)
{
    return reinterpret_cast<LPCWSTR>(bitmap != nullptr ? bitmap->m_hObject : nullptr);
}

HBITMAP HandleOf(const CBitmap* bitmap)
{
    return bitmap != nullptr ? static_cast<HBITMAP>(bitmap->m_hObject) : nullptr;
}
} // namespace

IMPLEMENT_DYNCREATE(CMenu, CObject)

CMenu::~CMenu()
{
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu)
{
    return MenuHandleMap().FromHandle(menu);
}

CMenu* CMenu::FromHandlePermanent(HMENU menu)
{
    return MenuHandleMap().LookupPermanent(menu);
}

void CMenu::DeleteTempMap()
{
    MenuHandleMap().DeleteTemporary();
}

BOOL CMenu::Attach(HMENU menu)
{
    if(menu == nullptr || m_hMenu != nullptr || !MenuHandleMap().SetPermanent(menu, this))
    {
        return FALSE;
    }
    m_hMenu = menu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU menu = m_hMenu;
    if(menu != nullptr)
    {
        MenuHandleMap().RemovePermanent(menu, this);
    }
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::AttachOrDestroy(HMENU menu)
{
    if(!Attach(menu))
    {
        ::DestroyMenu(menu);
        return FALSE;
    }
    return TRUE;
}

BOOL CMenu::CreateMenu()
{
    return AttachOrDestroy(::CreateMenu());
}

BOOL CMenu::CreatePopupMenu()
{
    return AttachOrDestroy(::CreatePopupMenu());
}

BOOL CMenu::LoadMenu(LPCWSTR resourceName)
{
    return AttachOrDestroy(::LoadMenuW(AfxFindResourceHandle(resourceName, RT_MENU), resourceName));
}

BOOL CMenu::LoadMenu(UINT resourceId)
{
    return LoadMenu(MAKEINTRESOURCEW(resourceId));
}

BOOL CMenu::LoadMenuIndirect(const void* menuTemplate)
{
    return AttachOrDestroy(::LoadMenuIndirectW(menuTemplate));
}

BOOL CMenu::DestroyMenu()
{
    return m_hMenu != nullptr ? ::DestroyMenu(Detach()) : FALSE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idNewItem, LPCWSTR newItem)
{
    return ::AppendMenuW(m_hMenu, flags, idNewItem, newItem);
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idNewItem, const CBitmap* bitmap)
{
    return ::AppendMenuW(m_hMenu, flags | MF_BITMAP, idNewItem, BitmapItem(bitmap));
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idNewItem, LPCWSTR newItem)
{
    return ::InsertMenuW(m_hMenu, position, flags, idNewItem, newItem);
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idNewItem, const CBitmap* bitmap)
{
    return ::InsertMenuW(m_hMenu, position, flags | MF_BITMAP, idNewItem, BitmapItem(bitmap));
}

BOOL CMenu::InsertMenuItem(UINT item, LPMENUITEMINFOW info, BOOL byPosition)
{
    return ::InsertMenuItemW(m_hMenu, item, byPosition, info);
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idNewItem, LPCWSTR newItem)
{
    return ::ModifyMenuW(m_hMenu, position, flags, idNewItem, newItem);
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idNewItem, const CBitmap* bitmap)
{
    return ::ModifyMenuW(m_hMenu, position, flags | MF_BITMAP, idNewItem, BitmapItem(bitmap));
}

BOOL CMenu::RemoveMenu(UINT position, UINT flags)
{
    return ::RemoveMenu(m_hMenu, position, flags);
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags)
{
    return ::DeleteMenu(m_hMenu, position, flags);
}

UINT CMenu::CheckMenuItem(UINT item, UINT check)
{
    return static_cast<UINT>(::CheckMenuItem(m_hMenu, item, check));
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable)
{
    return static_cast<UINT>(::EnableMenuItem(m_hMenu, item, enable));
}

BOOL CMenu::CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags)
{
    return ::CheckMenuRadioItem(m_hMenu, first, last, item, flags);
}

BOOL CMenu::SetDefaultItem(UINT item, BOOL byPosition)
{
    return ::SetMenuDefaultItem(m_hMenu, item, byPosition);
}

UINT CMenu::GetDefaultItem(UINT flags, BOOL byPosition)
{
    return ::GetMenuDefaultItem(m_hMenu, byPosition, flags);
}

BOOL CMenu::SetMenuItemBitmaps(UINT position, UINT flags, const CBitmap* unchecked, const CBitmap* checked)
{
    return ::SetMenuItemBitmaps(m_hMenu, position, flags, HandleOf(unchecked), HandleOf(checked));
}

BOOL CMenu::GetMenuItemInfo(UINT item, LPMENUITEMINFOW info, BOOL byPosition)
{
    return ::GetMenuItemInfoW(m_hMenu, item, byPosition, info);
}

BOOL CMenu::SetMenuItemInfo(UINT item, LPMENUITEMINFOW info, BOOL byPosition)
{
    return ::SetMenuItemInfoW(m_hMenu, item, byPosition, info);
}

UINT CMenu::GetMenuItemCount() const
{
    return static_cast<UINT>(::GetMenuItemCount(m_hMenu));
}

UINT CMenu::GetMenuItemID(int position) const
{
    return ::GetMenuItemID(m_hMenu, position);
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const
{
    return ::GetMenuState(m_hMenu, item, flags);
}

int CMenu::GetMenuString(UINT item, LPWSTR text, int maxCount, UINT flags) const
{
    return ::GetMenuStringW(m_hMenu, item, text, maxCount, flags);
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const
{
    const int length = ::GetMenuStringW(m_hMenu, item, nullptr, 0, flags);
    if(length <= 0)
    {
        text.Empty();
        return 0;
    }
    std::wstring buffer(static_cast<size_t>(length) + 1, L'\0');
    ::GetMenuStringW(m_hMenu, item, buffer.data(), length + 1, flags);
    buffer.resize(static_cast<size_t>(length));
    text = buffer.c_str();
    return length;
}

CMenu* CMenu::GetSubMenu(int position) const
{
    return FromHandle(::GetSubMenu(m_hMenu, position));
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect)
{
    TPMPARAMS params{};
    params.cbSize = sizeof(params);
    if(rect != nullptr)
    {
        params.rcExclude = *rect;
    }
    return TrackPopupMenuEx(flags, x, y, owner, rect != nullptr ? &params : nullptr);
}

BOOL CMenu::TrackPopupMenuEx(UINT flags, int x, int y, CWnd* owner, LPTPMPARAMS params)
{
    // While the menu is open, the owner's WM_MEASUREITEM finds the menu's objects through it.
    AFX_THREAD_STATE* state = AfxGetThreadState();
    const HWND previousWindow = state->m_hTrackingWindow;
    const HMENU previousMenu = state->m_hTrackingMenu;
    state->m_hTrackingWindow = owner != nullptr ? owner->m_hWnd : nullptr;
    state->m_hTrackingMenu = m_hMenu;
    const BOOL result = ::TrackPopupMenuEx(m_hMenu, flags, x, y, state->m_hTrackingWindow, params);
    state->m_hTrackingWindow = previousWindow;
    state->m_hTrackingMenu = previousMenu;
    return result;
}

void CMenu::MeasureItem(LPMEASUREITEMSTRUCT)
{
}

void CMenu::DrawItem(LPDRAWITEMSTRUCT)
{
}
