// Menu handles and their items: making, changing, reading and destroying them.
#include <algorithm>

#include "MenuInternals.h"

using namespace PixoriaLib::Win;

namespace
{
constexpr UINT TypeFlags = MF_MENUBARBREAK | MF_MENUBREAK | MF_RIGHTJUSTIFY;
constexpr UINT StateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;
constexpr UINT NoItem = static_cast<UINT>(-1);

HMENU NewMenu(bool popup)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    auto menu = std::make_shared<SMenu>();
    menu->handle = reinterpret_cast<HMENU>(manager.NewHandle());
    menu->popup = popup;
    const HMENU handle = menu->handle;
    manager.menus.emplace(handle, std::move(menu));
    return handle;
}

// True when candidate is root or lies somewhere below it: such a menu cannot become root's submenu.
bool ContainsMenuLocked(CWindowManager& manager, HMENU root, HMENU candidate)
{
    if(root == candidate)
    {
        return true;
    }
    SMenu* record = FindMenuLocked(manager, candidate);
    if(record == nullptr)
    {
        return false;
    }
    return std::any_of(record->items.begin(), record->items.end(), [&](const SMenuItem& item) {
        return item.subMenu != nullptr && ContainsMenuLocked(manager, root, item.subMenu);
    });
}

bool ValidSubMenuLocked(CWindowManager& manager, HMENU menu, HMENU subMenu)
{
    return subMenu == nullptr ||
           (FindMenuLocked(manager, subMenu) != nullptr && !ContainsMenuLocked(manager, menu, subMenu));
}

// An item from the flags of AppendMenuW, InsertMenuW and ModifyMenuW.
SMenuItem ItemFromFlags(UINT flags, UINT_PTR idNewItem, LPCWSTR newItem)
{
    SMenuItem item;
    item.type = flags & TypeFlags;
    item.state = flags & StateFlags;
    if((flags & MF_SEPARATOR) != 0)
    {
        item.type |= MFT_SEPARATOR;
    }
    else if((flags & MF_BITMAP) != 0)
    {
        item.type |= MFT_BITMAP;
        item.typeBitmap = reinterpret_cast<HBITMAP>(const_cast<wchar_t*>(newItem));
    }
    else if((flags & MF_OWNERDRAW) != 0)
    {
        item.type |= MFT_OWNERDRAW;
        item.data = reinterpret_cast<ULONG_PTR>(newItem);
    }
    else if(newItem != nullptr)
    {
        item.text = newItem;
    }
    if((flags & MF_POPUP) != 0)
    {
        item.subMenu = reinterpret_cast<HMENU>(idNewItem);
    }
    item.id = static_cast<UINT>(idNewItem);
    return item;
}

bool ValidItemInfo(LPCMENUITEMINFOW info)
{
    return info != nullptr && info->cbSize == sizeof(MENUITEMINFOW);
}

// Applies the members the mask names.
void ApplyItemInfo(const MENUITEMINFOW& info, SMenuItem& item)
{
    if((info.fMask & MIIM_FTYPE) != 0)
    {
        item.type = info.fType;
    }
    if((info.fMask & MIIM_TYPE) != 0)
    {
        item.type = info.fType;
        if((info.fType & MFT_BITMAP) != 0)
        {
            item.typeBitmap = reinterpret_cast<HBITMAP>(info.dwTypeData);
        }
        else if((info.fType & (MFT_SEPARATOR | MFT_OWNERDRAW)) == 0)
        {
            item.text = info.dwTypeData != nullptr ? info.dwTypeData : L"";
        }
    }
    if((info.fMask & MIIM_STRING) != 0)
    {
        item.text = info.dwTypeData != nullptr ? info.dwTypeData : L"";
    }
    if((info.fMask & MIIM_BITMAP) != 0)
    {
        item.bitmap = info.hbmpItem;
    }
    if((info.fMask & MIIM_STATE) != 0)
    {
        item.state = info.fState;
    }
    if((info.fMask & MIIM_ID) != 0)
    {
        item.id = info.wID;
    }
    if((info.fMask & MIIM_SUBMENU) != 0)
    {
        item.subMenu = info.hSubMenu;
    }
    if((info.fMask & MIIM_CHECKMARKS) != 0)
    {
        item.checkedBitmap = info.hbmpChecked;
        item.uncheckedBitmap = info.hbmpUnchecked;
    }
    if((info.fMask & MIIM_DATA) != 0)
    {
        item.data = info.dwItemData;
    }
}

// Where a new item goes: before the item at a position (the end when beyond it) or before the item
// with a command id (searched in submenus; the end of menu when the id is -1). False when there is
// no such command.
bool InsertionPointLocked(CWindowManager& manager, HMENU& menu, UINT position, bool byPosition, size_t& index)
{
    SMenu* record = FindMenuLocked(manager, menu);
    if(record == nullptr)
    {
        return false;
    }
    if(byPosition || position == NoItem)
    {
        index = std::min<size_t>(position, record->items.size());
        return true;
    }
    int found = -1;
    if(FindMenuItemLocked(manager, menu, position, MF_BYCOMMAND, &found) == nullptr)
    {
        return false;
    }
    index = static_cast<size_t>(found);
    return true;
}

BOOL InsertItem(HMENU menu, UINT position, bool byPosition, const SMenuItem& item)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    size_t index = 0;
    HMENU target = menu;
    if(!InsertionPointLocked(manager, target, position, byPosition, index) ||
       !ValidSubMenuLocked(manager, target, item.subMenu))
    {
        SetLastError(FindMenuLocked(manager, menu) == nullptr ? ERROR_INVALID_MENU_HANDLE : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    SMenu* record = FindMenuLocked(manager, target);
    record->items.insert(record->items.begin() + static_cast<std::ptrdiff_t>(index), item);
    return TRUE;
}

// Runs a change on one item (lock held); false when there is no such item.
template<typename Change>
bool ChangeItem(HMENU menu, UINT item, UINT flags, Change change)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    int index = -1;
    SMenuItem* found = FindMenuItemLocked(manager, menu, item, flags, &index);
    if(found == nullptr)
    {
        SetLastError(FindMenuLocked(manager, menu) == nullptr ? ERROR_INVALID_MENU_HANDLE : ERROR_MENU_ITEM_NOT_FOUND);
        return false;
    }
    change(manager, *FindMenuLocked(manager, menu), *found, index);
    return true;
}

BOOL TakeOutItem(HMENU menu, UINT position, UINT flags, bool destroySubMenu)
{
    return ChangeItem(menu, position, flags,
                      [&](CWindowManager& manager, SMenu& holder, SMenuItem& item, int index) {
                          const HMENU subMenu = item.subMenu;
                          holder.items.erase(holder.items.begin() + index);
                          if(destroySubMenu && subMenu != nullptr)
                          {
                              DestroyMenuLocked(manager, subMenu);
                          }
                      })
               ? TRUE
               : FALSE;
}

// The MF_ flags an item reports.
UINT FlagsOfItemLocked(CWindowManager& manager, const SMenuItem& item)
{
    UINT flags = (item.type & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW | TypeFlags)) | (item.state & StateFlags);
    if(item.subMenu != nullptr)
    {
        SMenu* subMenu = FindMenuLocked(manager, item.subMenu);
        const UINT count = subMenu != nullptr ? static_cast<UINT>(subMenu->items.size()) : 0;
        flags = (flags & 0xFF) | MF_POPUP | (count << 8);
    }
    return flags;
}

void CopyText(const std::wstring& text, LPWSTR buffer, size_t capacity)
{
    if(buffer == nullptr || capacity == 0)
    {
        return;
    }
    const size_t count = std::min(text.size(), capacity - 1);
    std::copy_n(text.begin(), count, buffer);
    buffer[count] = 0;
}

void RedrawBarOf(HMENU menu)
{
    HWND window = nullptr;
    {
        CWindowManager& manager = CWindowManager::Get();
        std::lock_guard<std::mutex> lock(manager.mutex);
        SMenu* record = FindMenuLocked(manager, menu);
        window = record != nullptr && !record->popup ? record->window : nullptr;
    }
    if(window != nullptr)
    {
        RedrawMenuBar(window);
    }
}
} // namespace

namespace PixoriaLib
{
namespace Win
{
SMenu* FindMenuLocked(CWindowManager& manager, HMENU menu)
{
    auto it = manager.menus.find(menu);
    return it == manager.menus.end() ? nullptr : it->second.get();
}

SMenuItem* FindMenuItemLocked(CWindowManager& manager, HMENU& menu, UINT item, UINT flags, int* index)
{
    SMenu* record = FindMenuLocked(manager, menu);
    if(record == nullptr)
    {
        return nullptr;
    }
    if((flags & MF_BYPOSITION) != 0)
    {
        if(item >= record->items.size())
        {
            return nullptr;
        }
        if(index != nullptr)
        {
            *index = static_cast<int>(item);
        }
        return &record->items[item];
    }
    for(size_t i = 0; i < record->items.size(); ++i)
    {
        SMenuItem& candidate = record->items[i];
        if(candidate.subMenu != nullptr)
        {
            HMENU inner = candidate.subMenu;
            if(SMenuItem* found = FindMenuItemLocked(manager, inner, item, flags, index))
            {
                menu = inner;
                return found;
            }
        }
        if(candidate.id == item)
        {
            if(index != nullptr)
            {
                *index = static_cast<int>(i);
            }
            return &candidate;
        }
    }
    return nullptr;
}

void DestroyMenuLocked(CWindowManager& manager, HMENU menu)
{
    auto it = manager.menus.find(menu);
    if(it == manager.menus.end())
    {
        return;
    }
    const std::shared_ptr<SMenu> record = it->second;
    manager.menus.erase(it);
    for(const SMenuItem& item : record->items)
    {
        if(item.subMenu != nullptr)
        {
            DestroyMenuLocked(manager, item.subMenu);
        }
    }
    for(auto& entry : manager.windows)
    {
        if(entry.second->menu == menu)
        {
            entry.second->menu = nullptr;
        }
    }
}
} // namespace Win
} // namespace PixoriaLib

HMENU CreateMenu()
{
    return NewMenu(false);
}

HMENU CreatePopupMenu()
{
    return NewMenu(true);
}

BOOL DestroyMenu(HMENU menu)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    if(FindMenuLocked(manager, menu) == nullptr)
    {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    DestroyMenuLocked(manager, menu);
    return TRUE;
}

BOOL IsMenu(HMENU menu)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    return FindMenuLocked(manager, menu) != nullptr ? TRUE : FALSE;
}

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCWSTR newItem)
{
    return InsertItem(menu, NoItem, true, ItemFromFlags(flags, idNewItem, newItem));
}

BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCWSTR newItem)
{
    return InsertItem(menu, position, (flags & MF_BYPOSITION) != 0, ItemFromFlags(flags, idNewItem, newItem));
}

BOOL InsertMenuItemW(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info)
{
    if(!ValidItemInfo(info))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    SMenuItem record;
    ApplyItemInfo(*info, record);
    return InsertItem(menu, item, byPosition != FALSE, record);
}

BOOL ModifyMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCWSTR newItem)
{
    const SMenuItem replacement = ItemFromFlags(flags, idNewItem, newItem);
    bool valid = true;
    const bool found =
        ChangeItem(menu, position, flags, [&](CWindowManager& manager, SMenu& holder, SMenuItem& item, int) {
            if(!ValidSubMenuLocked(manager, holder.handle, replacement.subMenu) && replacement.subMenu != item.subMenu)
            {
                valid = false;
                return;
            }
            // A submenu that the item no longer opens goes with it.
            if(item.subMenu != nullptr && item.subMenu != replacement.subMenu)
            {
                DestroyMenuLocked(manager, item.subMenu);
            }
            const RECT rect = item.rect;
            item = replacement;
            item.rect = rect;
        });
    if(found && !valid)
    {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
    }
    return found && valid ? TRUE : FALSE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags)
{
    return TakeOutItem(menu, position, flags, false);
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags)
{
    return TakeOutItem(menu, position, flags, true);
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check)
{
    DWORD previous = static_cast<DWORD>(-1);
    ChangeItem(menu, item, check, [&](CWindowManager&, SMenu&, SMenuItem& found, int) {
        previous = found.state & MF_CHECKED;
        found.state = (found.state & ~MF_CHECKED) | (check & MF_CHECKED);
    });
    return previous;
}

BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags)
{
    return ChangeItem(menu, check, flags,
                      [&](CWindowManager&, SMenu& holder, SMenuItem&, int checkIndex) {
                          for(size_t i = 0; i < holder.items.size(); ++i)
                          {
                              SMenuItem& item = holder.items[i];
                              const UINT key = (flags & MF_BYPOSITION) != 0 ? static_cast<UINT>(i) : item.id;
                              if(key < first || key > last)
                              {
                                  continue;
                              }
                              if(static_cast<int>(i) == checkIndex)
                              {
                                  item.type |= MFT_RADIOCHECK;
                                  item.state |= MFS_CHECKED;
                              }
                              else
                              {
                                  item.state &= ~MFS_CHECKED;
                              }
                          }
                      })
               ? TRUE
               : FALSE;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable)
{
    BOOL previous = -1;
    const bool found = ChangeItem(menu, item, enable, [&](CWindowManager&, SMenu&, SMenuItem& target, int) {
        previous = static_cast<BOOL>(target.state & (MF_GRAYED | MF_DISABLED));
        target.state = (target.state & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    });
    if(found)
    {
        RedrawBarOf(menu);
    }
    return previous;
}

BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SMenu* record = FindMenuLocked(manager, menu);
    if(record == nullptr)
    {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    // Only this menu's own items, not its submenus'.
    SMenuItem* target = nullptr;
    for(size_t i = 0; i < record->items.size(); ++i)
    {
        const bool matches = byPosition != 0 ? i == item : record->items[i].id == item;
        if(matches && item != NoItem)
        {
            target = &record->items[i];
        }
    }
    if(target == nullptr && item != NoItem)
    {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    for(SMenuItem& entry : record->items)
    {
        entry.state &= ~MFS_DEFAULT;
    }
    if(target != nullptr)
    {
        target->state |= MFS_DEFAULT;
    }
    return TRUE;
}

UINT GetMenuDefaultItem(HMENU menu, UINT byPosition, UINT flags)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    for(HMENU current = menu;;)
    {
        SMenu* record = FindMenuLocked(manager, current);
        if(record == nullptr)
        {
            return NoItem;
        }
        const auto it = std::find_if(record->items.begin(), record->items.end(),
                                     [](const SMenuItem& item) { return (item.state & MFS_DEFAULT) != 0; });
        if(it == record->items.end() ||
           ((it->state & (MF_GRAYED | MF_DISABLED)) != 0 && (flags & GMDI_USEDISABLED) == 0))
        {
            return NoItem;
        }
        if(it->subMenu != nullptr && (flags & GMDI_GOINTOPOPUPS) != 0)
        {
            SMenu* inner = FindMenuLocked(manager, it->subMenu);
            if(inner != nullptr && std::any_of(inner->items.begin(), inner->items.end(),
                                               [](const SMenuItem& item) { return (item.state & MFS_DEFAULT) != 0; }))
            {
                current = it->subMenu;
                continue;
            }
        }
        return byPosition != 0 ? static_cast<UINT>(it - record->items.begin()) : it->id;
    }
}

BOOL HiliteMenuItem(HWND hwnd, HMENU menu, UINT item, UINT hilite)
{
    const bool found = ChangeItem(menu, item, hilite, [&](CWindowManager&, SMenu&, SMenuItem& target, int) {
        target.state = (target.state & ~MF_HILITE) | (hilite & MF_HILITE);
    });
    if(found && GetMenu(hwnd) == menu)
    {
        RedrawMenuBar(hwnd);
    }
    return found ? TRUE : FALSE;
}

BOOL SetMenuItemBitmaps(HMENU menu, UINT position, UINT flags, HBITMAP unchecked, HBITMAP checked)
{
    return ChangeItem(menu, position, flags,
                      [&](CWindowManager&, SMenu&, SMenuItem& target, int) {
                          target.uncheckedBitmap = unchecked;
                          target.checkedBitmap = checked;
                      })
               ? TRUE
               : FALSE;
}

LONG GetMenuCheckMarkDimensions()
{
    return MAKELONG(static_cast<WORD>(GetSystemMetrics(SM_CXMENUCHECK)),
                    static_cast<WORD>(GetSystemMetrics(SM_CYMENUCHECK)));
}

BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOW info)
{
    if(info == nullptr || info->cbSize != sizeof(MENUITEMINFOW))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return ChangeItem(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND,
                      [&](CWindowManager&, SMenu&, SMenuItem& found, int) {
                          if((info->fMask & (MIIM_FTYPE | MIIM_TYPE)) != 0)
                          {
                              info->fType = found.type;
                          }
                          const bool textual = (found.type & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW)) == 0;
                          if((info->fMask & MIIM_TYPE) != 0 && (found.type & MFT_BITMAP) != 0)
                          {
                              info->dwTypeData = reinterpret_cast<LPWSTR>(found.typeBitmap);
                          }
                          else if((info->fMask & (MIIM_TYPE | MIIM_STRING)) != 0 && textual)
                          {
                              CopyText(found.text, info->dwTypeData, info->cch);
                              info->cch = static_cast<UINT>(found.text.size());
                          }
                          if((info->fMask & MIIM_BITMAP) != 0)
                          {
                              info->hbmpItem = found.bitmap;
                          }
                          if((info->fMask & MIIM_STATE) != 0)
                          {
                              info->fState = found.state;
                          }
                          if((info->fMask & MIIM_ID) != 0)
                          {
                              info->wID = found.id;
                          }
                          if((info->fMask & MIIM_SUBMENU) != 0)
                          {
                              info->hSubMenu = found.subMenu;
                          }
                          if((info->fMask & MIIM_CHECKMARKS) != 0)
                          {
                              info->hbmpChecked = found.checkedBitmap;
                              info->hbmpUnchecked = found.uncheckedBitmap;
                          }
                          if((info->fMask & MIIM_DATA) != 0)
                          {
                              info->dwItemData = found.data;
                          }
                      })
               ? TRUE
               : FALSE;
}

BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info)
{
    if(!ValidItemInfo(info))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    bool valid = true;
    const bool found = ChangeItem(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND,
                                  [&](CWindowManager& manager, SMenu& holder, SMenuItem& target, int) {
                                      if((info->fMask & MIIM_SUBMENU) != 0 && info->hSubMenu != target.subMenu &&
                                         !ValidSubMenuLocked(manager, holder.handle, info->hSubMenu))
                                      {
                                          valid = false;
                                          return;
                                      }
                                      ApplyItemInfo(*info, target);
                                  });
    if(found && !valid)
    {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
    }
    if(found && valid)
    {
        RedrawBarOf(menu);
    }
    return found && valid ? TRUE : FALSE;
}

int GetMenuItemCount(HMENU menu)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SMenu* record = FindMenuLocked(manager, menu);
    if(record == nullptr)
    {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return -1;
    }
    return static_cast<int>(record->items.size());
}

UINT GetMenuItemID(HMENU menu, int position)
{
    UINT id = NoItem;
    ChangeItem(menu, static_cast<UINT>(position), MF_BYPOSITION,
               [&](CWindowManager&, SMenu&, SMenuItem& item, int) { id = item.subMenu != nullptr ? NoItem : item.id; });
    return id;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    HMENU subMenu = nullptr;
    ChangeItem(menu, static_cast<UINT>(position), MF_BYPOSITION,
               [&](CWindowManager&, SMenu&, SMenuItem& item, int) { subMenu = item.subMenu; });
    return subMenu;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    UINT state = NoItem;
    ChangeItem(menu, item, flags, [&](CWindowManager& manager, SMenu&, SMenuItem& found, int) {
        state = FlagsOfItemLocked(manager, found);
    });
    return state;
}

int GetMenuStringW(HMENU menu, UINT item, LPWSTR buffer, int maxCount, UINT flags)
{
    int length = 0;
    ChangeItem(menu, item, flags, [&](CWindowManager&, SMenu&, SMenuItem& found, int) {
        if((found.type & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW)) != 0)
        {
            CopyText(std::wstring(), buffer, static_cast<size_t>(std::max(maxCount, 0)));
            return;
        }
        length = static_cast<int>(found.text.size());
        if(buffer != nullptr && maxCount > 0)
        {
            CopyText(found.text, buffer, static_cast<size_t>(maxCount));
            length = std::min(length, maxCount - 1);
        }
    });
    return length;
}

BOOL GetMenuItemRect(HWND hwnd, HMENU menu, UINT item, RECT* rect)
{
    if(rect == nullptr)
    {
        return FALSE;
    }
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SMenu* record = FindMenuLocked(manager, menu);
    if(record == nullptr || item >= record->items.size() || record->window == nullptr)
    {
        return FALSE;
    }
    SWindow* window = manager.FindUsable(record->window);
    if(window == nullptr || (!record->inPopupWindow && record->window != hwnd))
    {
        return FALSE;
    }
    *rect = record->items[item].rect;
    const POINT origin = record->inPopupWindow ? ClientOriginOnScreen(manager, *window)
                                               : POINT{WindowRectOnScreen(manager, *window).left,
                                                       WindowRectOnScreen(manager, *window).top};
    OffsetRect(rect, origin.x, origin.y);
    return TRUE;
}

int MenuItemFromPoint(HWND hwnd, HMENU menu, POINT screen)
{
    const int count = GetMenuItemCount(menu);
    for(int i = 0; i < count; ++i)
    {
        RECT rect{};
        if(GetMenuItemRect(hwnd, menu, static_cast<UINT>(i), &rect) && PtInRect(&rect, screen))
        {
            return i;
        }
    }
    return -1;
}
