// A menu as an object: it destroys the menu it holds (Detach first to keep it). FromHandle of a menu
// that no object holds gives a temporary object of the calling thread, freed at idle time.
//
// Owner-drawn items: a class derived from CMenu overrides MeasureItem and DrawItem; the owner
// window's default WM_MEASUREITEM and WM_DRAWITEM handlers (CWnd::OnMeasureItem, OnDrawItem) call
// them on the object that holds the item's menu.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "PlatformExport.h"
#include "WinApi.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CBitmap;
class CWnd;

class CMenu : public CObject
{
    DECLARE_DYNCREATE(CMenu)

public:
    CMenu() = default;
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;

    operator HMENU() const { return m_hMenu; }
    HMENU GetSafeHmenu() const { return m_hMenu; }
    static CMenu* FromHandle(HMENU menu);
    static CMenu* FromHandlePermanent(HMENU menu);
    static void DeleteTempMap();
    BOOL Attach(HMENU menu);
    HMENU Detach();

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // A menu of a RT_MENU resource (found as AfxFindResourceHandle finds it), or of a template in memory.
    BOOL LoadMenu(LPCWSTR resourceName);
    BOOL LoadMenu(UINT resourceId);
    BOOL LoadMenuIndirect(const void* menuTemplate);
    BOOL DestroyMenu();

    BOOL AppendMenu(UINT flags, UINT_PTR idNewItem = 0, LPCWSTR newItem = nullptr);
    BOOL AppendMenu(UINT flags, UINT_PTR idNewItem, const CBitmap* bitmap);
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idNewItem = 0, LPCWSTR newItem = nullptr);
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idNewItem, const CBitmap* bitmap);
    BOOL InsertMenuItem(UINT item, LPMENUITEMINFOW info, BOOL byPosition = FALSE);
    BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR idNewItem = 0, LPCWSTR newItem = nullptr);
    BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR idNewItem, const CBitmap* bitmap);
    BOOL RemoveMenu(UINT position, UINT flags);
    BOOL DeleteMenu(UINT position, UINT flags);

    // The previous state, or (UINT)-1 when there is no such item.
    UINT CheckMenuItem(UINT item, UINT check);
    UINT EnableMenuItem(UINT item, UINT enable);
    BOOL CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags);
    BOOL SetDefaultItem(UINT item, BOOL byPosition = FALSE);
    UINT GetDefaultItem(UINT flags, BOOL byPosition = FALSE);
    BOOL SetMenuItemBitmaps(UINT position, UINT flags, const CBitmap* unchecked, const CBitmap* checked);
    BOOL GetMenuItemInfo(UINT item, LPMENUITEMINFOW info, BOOL byPosition = FALSE);
    BOOL SetMenuItemInfo(UINT item, LPMENUITEMINFOW info, BOOL byPosition = FALSE);

    UINT GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const;
    UINT GetMenuState(UINT item, UINT flags) const;
    int GetMenuString(UINT item, LPWSTR text, int maxCount, UINT flags) const;
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    CMenu* GetSubMenu(int position) const;

    // Shows the popup menu and runs its modal loop; with TPM_RETURNCMD the chosen command (0 when the
    // menu was cancelled), else TRUE when a command was chosen and posted to the owner.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);
    BOOL TrackPopupMenuEx(UINT flags, int x, int y, CWnd* owner, LPTPMPARAMS params);

    // Owner-drawn items: the size of an item, and its drawing.
    virtual void MeasureItem(LPMEASUREITEMSTRUCT measureItem);
    virtual void DrawItem(LPDRAWITEMSTRUCT drawItem);

    BOOL operator==(const CMenu& other) const { return m_hMenu == other.m_hMenu; }
    BOOL operator!=(const CMenu& other) const { return m_hMenu != other.m_hMenu; }

private:
    // Holds the new menu; destroys it when it cannot (this object holds one already).
    BOOL AttachOrDestroy(HMENU menu);
};

PIXORIA_PLATFORM_END_EXPORTS
