// The modal loop of an open menu, on the thread that opened it: popup windows for the menu and its
// open submenus, the selection moved by the mouse and the keyboard, and the owner's messages.
#include <algorithm>
#include <cwctype>

#include "MenuInternals.h"

using namespace PixoriaLib::Win;

namespace
{
constexpr int NoIndex = -1;
constexpr int MenuIndex = 0;
constexpr int OwnerIndex = static_cast<int>(sizeof(LONG_PTR));
// How far a submenu overlaps the popup it opens from.
constexpr int SubmenuOverlap = 3;

RECT WorkAreaAt(POINT point)
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcWork;
}

// Keeps a start inside [low, high - length], preferring the flipped start where the first does not fit.
int FitAlong(int start, int length, int flipped, int low, int high)
{
    if(start + length > high || start < low)
    {
        if(flipped >= low && flipped + length <= high)
        {
            return flipped;
        }
    }
    return std::max(low, std::min(start, high - length));
}

// Where TrackPopupMenuEx shows a popup of this size: aligned to the point as the flags say, out of
// the excluded rectangle, and flipped to the other side of the point (or moved) to stay inside the
// work area.
RECT PlaceTrackedPopup(SIZE size, POINT point, UINT flags, const RECT* exclude)
{
    const RECT work = WorkAreaAt(point);
    int x = point.x - ((flags & TPM_RIGHTALIGN) != 0 ? size.cx : ((flags & TPM_CENTERALIGN) != 0 ? size.cx / 2 : 0));
    int y = point.y - ((flags & TPM_BOTTOMALIGN) != 0 ? size.cy : ((flags & TPM_VCENTERALIGN) != 0 ? size.cy / 2 : 0));
    int flippedX = (flags & TPM_RIGHTALIGN) != 0 ? point.x : point.x - size.cx;
    int flippedY = (flags & TPM_BOTTOMALIGN) != 0 ? point.y : point.y - size.cy;
    RECT proposed{x, y, x + size.cx, y + size.cy};
    RECT overlap;
    if(exclude != nullptr && IntersectRect(&overlap, &proposed, exclude))
    {
        if((flags & TPM_VERTICAL) != 0)
        {
            y = exclude->bottom;
            flippedY = exclude->top - size.cy;
        }
        else
        {
            x = exclude->right;
            flippedX = exclude->left - size.cx;
        }
    }
    x = FitAlong(x, size.cx, flippedX, work.left, work.right);
    y = FitAlong(y, size.cy, flippedY, work.top, work.bottom);
    return RECT{x, y, x + size.cx, y + size.cy};
}

// A submenu opens beside its item, on the left of its parent popup when there is no room on the right.
RECT PlaceSubmenu(SIZE size, const RECT& item, const RECT& parent)
{
    const RECT work = WorkAreaAt(POINT{item.left, item.top});
    const int x =
        FitAlong(parent.right - SubmenuOverlap, size.cx, parent.left - size.cx + SubmenuOverlap, work.left, work.right);
    const int y = FitAlong(item.top - 1, size.cy, item.bottom - size.cy + 1, work.top, work.bottom);
    return RECT{x, y, x + size.cx, y + size.cy};
}

// A menu bar's popup opens below its item, above it when there is no room below.
RECT PlaceBarPopup(SIZE size, const RECT& item)
{
    const RECT work = WorkAreaAt(POINT{item.left, item.bottom});
    const int x = FitAlong(item.left, size.cx, item.right - size.cx, work.left, work.right);
    const int y = FitAlong(item.bottom, size.cy, item.top - size.cy, work.top, work.bottom);
    return RECT{x, y, x + size.cx, y + size.cy};
}

bool IsButtonDown(UINT message)
{
    switch(message)
    {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

bool IsSelectable(const SMenuItem& item)
{
    return (item.type & MFT_SEPARATOR) == 0;
}

bool IsUsable(const SMenuItem& item)
{
    return IsSelectable(item) && (item.state & (MF_GRAYED | MF_DISABLED)) == 0;
}

class CMenuTracker;
thread_local CMenuTracker* t_tracker = nullptr;

class CMenuTracker
{
public:
    CMenuTracker(HWND owner, UINT flags, HMENU bar) : m_owner(owner), m_flags(flags), m_bar(bar), m_outer(t_tracker)
    {
        t_tracker = this;
    }
    ~CMenuTracker() { t_tracker = m_outer; }
    CMenuTracker(const CMenuTracker&) = delete;
    CMenuTracker& operator=(const CMenuTracker&) = delete;

    // A popup menu at a point; the chosen command or 0.
    UINT TrackPopup(HMENU menu, POINT point, const RECT* exclude)
    {
        Begin(menu);
        if(Notify())
        {
            SendMessageW(m_owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, FALSE));
        }
        const SIZE size = WindowSize(LayOutPopupMenu(menu, m_owner));
        HWND window = ShowPopup(menu, PlaceTrackedPopup(size, point, m_flags, exclude));
        if(window == nullptr)
        {
            m_ended = true;
            return Finish();
        }
        m_captureWindow = window;
        SetCapture(window);
        Loop();
        return Finish();
    }

    // The menu bar from one of its items, its popup opened or not.
    UINT TrackBar(int item, bool open, bool selectFirst, bool byMouse)
    {
        Begin(m_bar);
        m_captureWindow = m_owner;
        SetCapture(m_owner);
        SelectBar(item, byMouse);
        if(open)
        {
            OpenBarPopup(item, selectFirst);
        }
        Loop();
        return Finish();
    }

    void Cancel() { m_ended = true; }

private:
    struct SLevel
    {
        HMENU menu;
        HWND window;
        int selected;
    };

    bool Notify() const { return (m_flags & TPM_NONOTIFY) == 0; }

    static SIZE WindowSize(SIZE client)
    {
        const int border = GetSystemMetrics(SM_CXBORDER);
        return SIZE{client.cx + 2 * border, client.cy + 2 * border};
    }

    void Begin(HMENU menu)
    {
        if(Notify())
        {
            SendMessageW(m_owner, WM_ENTERMENULOOP, m_bar == nullptr ? TRUE : FALSE, 0);
            SendMessageW(m_owner, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
        }
    }

    static std::vector<SMenuItem> Items(HMENU menu)
    {
        CWindowManager& manager = CWindowManager::Get();
        std::lock_guard<std::mutex> lock(manager.mutex);
        SMenu* record = FindMenuLocked(manager, menu);
        return record != nullptr ? record->items : std::vector<SMenuItem>();
    }

    static void SetHilite(HMENU menu, int index, bool on)
    {
        if(index == NoIndex)
        {
            return;
        }
        CWindowManager& manager = CWindowManager::Get();
        std::lock_guard<std::mutex> lock(manager.mutex);
        SMenu* record = FindMenuLocked(manager, menu);
        if(record != nullptr && static_cast<size_t>(index) < record->items.size())
        {
            UINT& state = record->items[static_cast<size_t>(index)].state;
            state = on ? (state | MFS_HILITE) : (state & ~MFS_HILITE);
        }
    }

    void SendMenuSelect(HMENU menu, int index, bool byMouse)
    {
        if(!Notify())
        {
            return;
        }
        const std::vector<SMenuItem> items = Items(menu);
        if(index == NoIndex || static_cast<size_t>(index) >= items.size())
        {
            return;
        }
        const SMenuItem& item = items[static_cast<size_t>(index)];
        UINT flags = (item.type & (MFT_BITMAP | MFT_OWNERDRAW | MFT_SEPARATOR)) |
                     (item.state & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT)) | MF_HILITE;
        flags |= item.subMenu != nullptr ? MF_POPUP : 0;
        flags |= byMouse ? MF_MOUSESELECT : 0;
        const UINT which = item.subMenu != nullptr ? static_cast<UINT>(index) : item.id;
        SendMessageW(m_owner, WM_MENUSELECT, MAKEWPARAM(static_cast<WORD>(which), static_cast<WORD>(flags)),
                     reinterpret_cast<LPARAM>(menu));
    }

    HWND ShowPopup(HMENU menu, const RECT& rect)
    {
        HWND window = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, L"#32768", L"",
                                      WS_POPUP | WS_BORDER, rect.left, rect.top, rect.right - rect.left,
                                      rect.bottom - rect.top, m_owner, nullptr, nullptr, nullptr);
        if(window == nullptr)
        {
            return nullptr;
        }
        SetWindowLongPtrW(window, MenuIndex, reinterpret_cast<LONG_PTR>(menu));
        SetWindowLongPtrW(window, OwnerIndex, reinterpret_cast<LONG_PTR>(m_owner));
        {
            CWindowManager& manager = CWindowManager::Get();
            std::lock_guard<std::mutex> lock(manager.mutex);
            if(SMenu* record = FindMenuLocked(manager, menu))
            {
                record->window = window;
                record->inPopupWindow = true;
            }
        }
        ShowWindow(window, SW_SHOWNA);
        UpdateWindow(window);
        m_levels.push_back(SLevel{menu, window, NoIndex});
        return window;
    }

    void Repaint(const SLevel& level)
    {
        InvalidateRect(level.window, nullptr, FALSE);
        UpdateWindow(level.window);
    }

    void Select(size_t level, int index, bool byMouse)
    {
        SLevel& target = m_levels[level];
        if(target.selected == index)
        {
            return;
        }
        SetHilite(target.menu, target.selected, false);
        SetHilite(target.menu, index, true);
        target.selected = index;
        Repaint(target);
        SendMenuSelect(target.menu, index, byMouse);
    }

    void SelectBar(int index, bool byMouse)
    {
        if(m_barSelected == index)
        {
            return;
        }
        SetHilite(m_bar, m_barSelected, false);
        SetHilite(m_bar, index, true);
        m_barSelected = index;
        RedrawMenuBar(m_owner);
        SendMenuSelect(m_bar, index, byMouse);
    }

    void CloseTop()
    {
        const SLevel level = m_levels.back();
        m_levels.pop_back();
        SetHilite(level.menu, level.selected, false);
        {
            CWindowManager& manager = CWindowManager::Get();
            std::lock_guard<std::mutex> lock(manager.mutex);
            if(SMenu* record = FindMenuLocked(manager, level.menu); record != nullptr && record->window == level.window)
            {
                record->window = nullptr;
                record->inPopupWindow = false;
            }
        }
        DestroyWindow(level.window);
        if(Notify())
        {
            SendMessageW(m_owner, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(level.menu), 0);
        }
    }

    // Keeps the levels up to level (NoIndex: closes them all).
    void CloseAbove(int level)
    {
        while(static_cast<int>(m_levels.size()) > level + 1)
        {
            CloseTop();
        }
    }

    // The selected item's submenu of a level, opened beside it.
    void OpenSubmenu(size_t level, bool selectFirst)
    {
        const SLevel parent = m_levels[level];
        const std::vector<SMenuItem> items = Items(parent.menu);
        if(parent.selected == NoIndex || static_cast<size_t>(parent.selected) >= items.size())
        {
            return;
        }
        const SMenuItem& item = items[static_cast<size_t>(parent.selected)];
        if(item.subMenu == nullptr || !IsUsable(item))
        {
            return;
        }
        if(level + 1 < m_levels.size() && m_levels[level + 1].menu == item.subMenu)
        {
            if(selectFirst)
            {
                MoveSelection(level + 1, 1);
            }
            return;
        }
        CloseAbove(static_cast<int>(level));
        if(Notify())
        {
            SendMessageW(m_owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(item.subMenu),
                         MAKELPARAM(static_cast<WORD>(parent.selected), FALSE));
        }
        const SIZE size = WindowSize(LayOutPopupMenu(item.subMenu, m_owner));
        RECT itemRect = item.rect;
        MapWindowPoints(parent.window, nullptr, reinterpret_cast<POINT*>(&itemRect), 2);
        RECT parentRect{};
        GetWindowRect(parent.window, &parentRect);
        if(ShowPopup(item.subMenu, PlaceSubmenu(size, itemRect, parentRect)) != nullptr && selectFirst)
        {
            MoveSelection(m_levels.size() - 1, 1);
        }
    }

    void OpenBarPopup(int index, bool selectFirst)
    {
        const std::vector<SMenuItem> items = Items(m_bar);
        if(index == NoIndex || static_cast<size_t>(index) >= items.size())
        {
            return;
        }
        const SMenuItem& item = items[static_cast<size_t>(index)];
        if(item.subMenu == nullptr || !IsUsable(item))
        {
            return;
        }
        CloseAbove(NoIndex);
        if(Notify())
        {
            SendMessageW(m_owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(item.subMenu),
                         MAKELPARAM(static_cast<WORD>(index), FALSE));
        }
        const SIZE size = WindowSize(LayOutPopupMenu(item.subMenu, m_owner));
        RECT windowRect{};
        GetWindowRect(m_owner, &windowRect);
        RECT itemRect = item.rect;
        OffsetRect(&itemRect, windowRect.left, windowRect.top);
        if(ShowPopup(item.subMenu, PlaceBarPopup(size, itemRect)) != nullptr && selectFirst)
        {
            MoveSelection(0, 1);
        }
    }

    // Moves a level's selection by one selectable item, wrapping around.
    void MoveSelection(size_t level, int step)
    {
        const std::vector<SMenuItem> items = Items(m_levels[level].menu);
        const int count = static_cast<int>(items.size());
        const int current = m_levels[level].selected;
        const int start = current != NoIndex ? current : (step > 0 ? -1 : count);
        for(int k = 1; k <= count; ++k)
        {
            const int index = ((start + step * k) % count + count) % count;
            if(IsSelectable(items[static_cast<size_t>(index)]))
            {
                Select(level, index, false);
                return;
            }
        }
    }

    void MoveBar(int step)
    {
        const std::vector<SMenuItem> items = Items(m_bar);
        const int count = static_cast<int>(items.size());
        if(count == 0)
        {
            return;
        }
        const bool wasOpen = !m_levels.empty();
        for(int k = 1; k <= count; ++k)
        {
            const int index = ((m_barSelected + step * k) % count + count) % count;
            if(IsSelectable(items[static_cast<size_t>(index)]))
            {
                CloseAbove(NoIndex);
                SelectBar(index, false);
                if(wasOpen)
                {
                    OpenBarPopup(index, true);
                }
                return;
            }
        }
    }

    // An item chosen: a submenu opens, a usable command ends the menu with its id.
    void Execute(size_t level, int index)
    {
        const std::vector<SMenuItem> items = Items(m_levels[level].menu);
        if(index == NoIndex || static_cast<size_t>(index) >= items.size())
        {
            return;
        }
        const SMenuItem& item = items[static_cast<size_t>(index)];
        if(item.subMenu != nullptr)
        {
            OpenSubmenu(level, true);
        }
        else if(IsUsable(item))
        {
            Choose(item.id);
        }
    }

    void ExecuteBar(int index)
    {
        const std::vector<SMenuItem> items = Items(m_bar);
        if(index == NoIndex || static_cast<size_t>(index) >= items.size())
        {
            return;
        }
        const SMenuItem& item = items[static_cast<size_t>(index)];
        if(item.subMenu != nullptr)
        {
            OpenBarPopup(index, true);
        }
        else if(IsUsable(item))
        {
            Choose(item.id);
        }
    }

    void Choose(UINT command)
    {
        m_chosen = true;
        m_command = command;
        m_ended = true;
    }

    int LevelAt(POINT screen) const
    {
        for(int level = static_cast<int>(m_levels.size()) - 1; level >= 0; --level)
        {
            RECT rect{};
            GetWindowRect(m_levels[static_cast<size_t>(level)].window, &rect);
            if(PtInRect(&rect, screen))
            {
                return level;
            }
        }
        return NoIndex;
    }

    int ItemAt(size_t level, POINT screen) const
    {
        POINT point = screen;
        ScreenToClient(m_levels[level].window, &point);
        const std::vector<SMenuItem> items = Items(m_levels[level].menu);
        for(size_t i = 0; i < items.size(); ++i)
        {
            if(IsSelectable(items[i]) && PtInRect(&items[i].rect, point))
            {
                return static_cast<int>(i);
            }
        }
        return NoIndex;
    }

    int BarItemAt(POINT screen) const
    {
        if(m_bar == nullptr)
        {
            return NoIndex;
        }
        RECT windowRect{};
        GetWindowRect(m_owner, &windowRect);
        const POINT point{screen.x - windowRect.left, screen.y - windowRect.top};
        const std::vector<SMenuItem> items = Items(m_bar);
        for(size_t i = 0; i < items.size(); ++i)
        {
            if(IsSelectable(items[i]) && PtInRect(&items[i].rect, point))
            {
                return static_cast<int>(i);
            }
        }
        return NoIndex;
    }

    bool HasUsableSubmenu(HMENU menu, int index) const
    {
        const std::vector<SMenuItem> items = Items(menu);
        return index != NoIndex && static_cast<size_t>(index) < items.size() &&
               items[static_cast<size_t>(index)].subMenu != nullptr && IsUsable(items[static_cast<size_t>(index)]);
    }

    void HandleMouse(const MSG& message)
    {
        const POINT point = message.pt;
        const int level = LevelAt(point);
        const int barItem = BarItemAt(point);
        const bool move = message.message == WM_MOUSEMOVE || message.message == WM_NCMOUSEMOVE;
        if(move || IsButtonDown(message.message))
        {
            if(level != NoIndex)
            {
                const auto at = static_cast<size_t>(level);
                const int item = ItemAt(at, point);
                if(item != NoIndex && m_levels[at].selected != item)
                {
                    CloseAbove(level);
                    Select(at, item, true);
                    OpenSubmenu(at, false);
                }
                else if(item == NoIndex && at + 1 == m_levels.size())
                {
                    Select(at, NoIndex, true);
                }
                return;
            }
            if(barItem != NoIndex)
            {
                if(!move && barItem == m_barSelected && !m_levels.empty())
                {
                    // A second press on the open item closes the menu.
                    m_ended = true;
                }
                else if(barItem != m_barSelected && (!move || !m_levels.empty()))
                {
                    CloseAbove(NoIndex);
                    SelectBar(barItem, true);
                    OpenBarPopup(barItem, false);
                }
                return;
            }
            if(!move)
            {
                // A press outside the menu cancels it; the press goes no further.
                m_ended = true;
            }
            return;
        }
        const bool chooses = message.message == WM_LBUTTONUP || message.message == WM_NCLBUTTONUP ||
                             ((m_flags & TPM_RIGHTBUTTON) != 0 &&
                              (message.message == WM_RBUTTONUP || message.message == WM_NCRBUTTONUP));
        if(!chooses)
        {
            return;
        }
        if(level != NoIndex)
        {
            const int item = ItemAt(static_cast<size_t>(level), point);
            if(item != NoIndex && !HasUsableSubmenu(m_levels[static_cast<size_t>(level)].menu, item))
            {
                Execute(static_cast<size_t>(level), item);
            }
        }
        else if(barItem != NoIndex && barItem == m_barSelected && m_levels.empty())
        {
            ExecuteBar(barItem);
        }
    }

    bool HandleKey(WPARAM key)
    {
        const bool inBar = m_levels.empty();
        switch(key)
        {
        case VK_ESCAPE:
            if(m_levels.size() > 1 || (m_bar != nullptr && m_levels.size() == 1))
            {
                CloseTop();
            }
            else
            {
                m_ended = true;
            }
            return true;
        case VK_MENU:
        case VK_F10:
            m_ended = true;
            return true;
        case VK_UP:
        case VK_DOWN:
            if(inBar)
            {
                OpenBarPopup(m_barSelected, true);
            }
            else
            {
                MoveSelection(m_levels.size() - 1, key == VK_DOWN ? 1 : -1);
            }
            return true;
        case VK_RIGHT:
            if(!inBar && HasUsableSubmenu(m_levels.back().menu, m_levels.back().selected))
            {
                OpenSubmenu(m_levels.size() - 1, true);
            }
            else if(m_bar != nullptr)
            {
                MoveBar(1);
            }
            return true;
        case VK_LEFT:
            if(m_levels.size() > 1)
            {
                CloseTop();
            }
            else if(m_bar != nullptr)
            {
                MoveBar(-1);
            }
            return true;
        case VK_RETURN:
            if(inBar)
            {
                ExecuteBar(m_barSelected);
            }
            else
            {
                Execute(m_levels.size() - 1, m_levels.back().selected);
            }
            return true;
        default:
            return false;
        }
    }

    // A character: the item with that mnemonic in the innermost open menu (the bar when no popup is
    // open); several such items take turns; none asks the owner.
    void HandleCharacter(wchar_t character)
    {
        const bool inBar = m_levels.empty();
        const HMENU menu = inBar ? m_bar : m_levels.back().menu;
        if(menu == nullptr)
        {
            return;
        }
        const std::vector<SMenuItem> items = Items(menu);
        const auto wanted = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(character)));
        std::vector<int> matches;
        for(size_t i = 0; i < items.size(); ++i)
        {
            if(IsSelectable(items[i]) && MnemonicOf(items[i].text) == wanted)
            {
                matches.push_back(static_cast<int>(i));
            }
        }
        const int current = inBar ? m_barSelected : m_levels.back().selected;
        if(matches.size() == 1)
        {
            Activate(inBar, matches.front(), true);
            return;
        }
        if(matches.size() > 1)
        {
            const auto next = std::upper_bound(matches.begin(), matches.end(), current);
            Activate(inBar, next != matches.end() ? *next : matches.front(), false);
            return;
        }
        if(!Notify())
        {
            return;
        }
        const LRESULT answer = SendMessageW(
            m_owner, WM_MENUCHAR, MAKEWPARAM(static_cast<WORD>(character), static_cast<WORD>(inBar ? 0 : MF_POPUP)),
            reinterpret_cast<LPARAM>(menu));
        switch(HIWORD(static_cast<DWORD_PTR>(answer)))
        {
        case MNC_EXECUTE:
            Activate(inBar, LOWORD(static_cast<DWORD_PTR>(answer)), true);
            break;
        case MNC_SELECT:
            Activate(inBar, LOWORD(static_cast<DWORD_PTR>(answer)), false);
            break;
        case MNC_CLOSE:
            m_ended = true;
            break;
        default:
            break;
        }
    }

    void Activate(bool inBar, int index, bool execute)
    {
        if(inBar)
        {
            CloseAbove(NoIndex);
            SelectBar(index, false);
            if(execute)
            {
                ExecuteBar(index);
            }
            return;
        }
        const size_t level = m_levels.size() - 1;
        Select(level, index, false);
        if(execute)
        {
            Execute(level, index);
        }
    }

    void Loop()
    {
        bool idleTold = false;
        while(!m_ended)
        {
            if(GetCapture() != m_captureWindow || !IsWindow(m_owner))
            {
                // Something else took the mouse (or the owner went): the menu gives up.
                break;
            }
            MSG message;
            if(!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            {
                if(!idleTold && Notify())
                {
                    idleTold = true;
                    HWND shown = m_levels.empty() ? m_owner : m_levels.back().window;
                    SendMessageW(m_owner, WM_ENTERIDLE, MSGF_MENU, reinterpret_cast<LPARAM>(shown));
                    continue;
                }
                WaitMessage();
                continue;
            }
            idleTold = false;
            switch(message.message)
            {
            case WM_QUIT:
                PostQuitMessage(static_cast<int>(message.wParam));
                m_ended = true;
                break;
            case WM_KEYDOWN:
            case WM_SYSKEYDOWN:
                if(!HandleKey(message.wParam))
                {
                    TranslateMessage(&message);
                }
                break;
            case WM_CHAR:
            case WM_SYSCHAR:
                HandleCharacter(static_cast<wchar_t>(message.wParam));
                break;
            case WM_KEYUP:
            case WM_SYSKEYUP:
                break;
            default:
                if(IsMouseMessage(message.message))
                {
                    HandleMouse(message);
                }
                else
                {
                    TranslateMessage(&message);
                    DispatchMessageW(&message);
                }
                break;
            }
        }
    }

    UINT Finish()
    {
        CloseAbove(NoIndex);
        if(m_bar != nullptr)
        {
            SetHilite(m_bar, m_barSelected, false);
            m_barSelected = NoIndex;
            RedrawMenuBar(m_owner);
        }
        if(m_captureWindow != nullptr && GetCapture() == m_captureWindow)
        {
            ReleaseCapture();
        }
        if(m_outer != nullptr && IsWindow(m_outer->m_captureWindow))
        {
            // A menu opened from inside another gives the mouse back to it.
            SetCapture(m_outer->m_captureWindow);
        }
        if(Notify())
        {
            SendMessageW(m_owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
            SendMessageW(m_owner, WM_EXITMENULOOP, m_bar == nullptr ? TRUE : FALSE, 0);
        }
        if(m_chosen && (m_flags & (TPM_RETURNCMD | TPM_NONOTIFY)) == 0)
        {
            PostMessageW(m_owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(m_command), 0), 0);
        }
        return m_chosen ? m_command : 0;
    }

    HWND m_owner;
    UINT m_flags;
    HMENU m_bar;
    CMenuTracker* m_outer;
    std::vector<SLevel> m_levels;
    int m_barSelected = NoIndex;
    HWND m_captureWindow = nullptr;
    bool m_ended = false;
    bool m_chosen = false;
    UINT m_command = 0;
};

// The window whose menu bar the keyboard opens: the window itself or the nearest ancestor with one.
HWND WindowWithMenuBar(HWND hwnd)
{
    for(HWND current = hwnd; current != nullptr; current = GetAncestor(current, GA_PARENT))
    {
        if(current == GetDesktopWindow())
        {
            break;
        }
        if(GetMenu(current) != nullptr)
        {
            return current;
        }
    }
    return nullptr;
}

int FirstSelectable(HMENU menu)
{
    const int count = GetMenuItemCount(menu);
    for(int i = 0; i < count; ++i)
    {
        if((GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) == 0)
        {
            return i;
        }
    }
    return NoIndex;
}
} // namespace

namespace PixoriaLib
{
namespace Win
{
void TrackMenuBarWithMouse(HWND hwnd, POINT screen)
{
    HMENU bar = GetMenu(hwnd);
    if(bar == nullptr || t_tracker != nullptr)
    {
        return;
    }
    const int item = MenuItemFromPoint(hwnd, bar, screen);
    if(item == NoIndex)
    {
        return;
    }
    CMenuTracker tracker(hwnd, 0, bar);
    tracker.TrackBar(item, true, false, true);
}

void TrackMenuBarWithKey(HWND hwnd, wchar_t character)
{
    HWND window = WindowWithMenuBar(hwnd);
    if(window == nullptr || t_tracker != nullptr || !IsWindowEnabled(window))
    {
        return;
    }
    HMENU bar = GetMenu(window);
    int item = FirstSelectable(bar);
    bool open = false;
    if(character != 0)
    {
        const int count = GetMenuItemCount(bar);
        const auto wanted = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(character)));
        item = NoIndex;
        for(int i = 0; i < count && item == NoIndex; ++i)
        {
            wchar_t text[256] = {};
            GetMenuStringW(bar, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
            if(MnemonicOf(text) == wanted)
            {
                item = i;
            }
        }
        if(item == NoIndex)
        {
            const LRESULT answer = SendMessageW(window, WM_MENUCHAR, MAKEWPARAM(static_cast<WORD>(character), 0),
                                                reinterpret_cast<LPARAM>(bar));
            if(HIWORD(static_cast<DWORD_PTR>(answer)) != MNC_EXECUTE &&
               HIWORD(static_cast<DWORD_PTR>(answer)) != MNC_SELECT)
            {
                return;
            }
            item = LOWORD(static_cast<DWORD_PTR>(answer));
        }
        open = true;
    }
    if(item == NoIndex)
    {
        return;
    }
    CMenuTracker tracker(window, 0, bar);
    tracker.TrackBar(item, open, open, false);
}

LRESULT MenuPopupProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch(message)
    {
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
    {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        if(dc != nullptr)
        {
            PaintPopupMenu(dc, reinterpret_cast<HMENU>(GetWindowLongPtrW(hwnd, MenuIndex)),
                           reinterpret_cast<HWND>(GetWindowLongPtrW(hwnd, OwnerIndex)));
        }
        EndPaint(hwnd, &paint);
        return 0;
    }
    case MN_GETHMENU:
        return GetWindowLongPtrW(hwnd, MenuIndex);
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}
} // namespace Win
} // namespace PixoriaLib

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, LPTPMPARAMS params)
{
    if(!IsMenu(menu))
    {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    if(!IsWindow(owner))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if(t_tracker != nullptr && (flags & TPM_RECURSE) == 0)
    {
        SetLastError(ERROR_POPUP_ALREADY_ACTIVE);
        return FALSE;
    }
    if(GetMenuItemCount(menu) <= 0)
    {
        return FALSE;
    }
    CMenuTracker tracker(owner, flags, nullptr);
    const UINT command = tracker.TrackPopup(
        menu, POINT{x, y}, params != nullptr && params->cbSize == sizeof(TPMPARAMS) ? &params->rcExclude : nullptr);
    return (flags & TPM_RETURNCMD) != 0 ? static_cast<BOOL>(command) : TRUE;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* ignored)
{
    (void)reserved;
    (void)ignored;
    return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}

BOOL EndMenu()
{
    if(t_tracker == nullptr)
    {
        return FALSE;
    }
    t_tracker->Cancel();
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
    return TRUE;
}
