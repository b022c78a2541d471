#include "MdiWindows.h"

#include <algorithm>
#include <cwchar>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "WinApi.h"

namespace
{
// What a client window knows of its children.
struct SMdiClient
{
    HMENU windowMenu = nullptr;
    UINT firstChildId = 0;
    HWND active = nullptr;
    std::vector<HWND> children; // in creation order
    int cascadeIndex = 0;
};

struct SMdiClients
{
    std::mutex mutex;
    std::map<HWND, SMdiClient> clients;
};

SMdiClients& Clients()
{
    static SMdiClients clients;
    return clients;
}

template<typename Work>
auto WithClient(HWND client, Work work) -> decltype(work(std::declval<SMdiClient&>()))
{
    SMdiClients& clients = Clients();
    std::lock_guard<std::mutex> lock(clients.mutex);
    auto found = clients.clients.find(client);
    if(found == clients.clients.end())
    {
        SMdiClient none;
        return work(none);
    }
    return work(found->second);
}

HWND ActiveChild(HWND client)
{
    return WithClient(client, [](SMdiClient& state) { return state.active; });
}

bool IsChildOf(HWND client, HWND child)
{
    return child != nullptr && GetParent(child) == client;
}

// The window rectangle that gives a maximised child the client's whole area as its client area.
RECT MaximizedRect(HWND client, HWND child)
{
    RECT area{};
    GetClientRect(client, &area);
    AdjustWindowRectEx(&area, static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE)) & ~WS_MAXIMIZE, FALSE,
                       static_cast<DWORD>(GetWindowLongW(child, GWL_EXSTYLE)));
    return area;
}

bool FrameHasFocus(HWND client)
{
    HWND frame = GetParent(client);
    return frame != nullptr && GetActiveWindow() == GetAncestor(frame, GA_ROOT);
}

void Activate(HWND client, HWND child)
{
    if(child != nullptr && !IsChildOf(client, child))
    {
        return;
    }
    HWND previous = ActiveChild(client);
    if(previous == child)
    {
        if(child != nullptr && FrameHasFocus(client) && !IsChild(child, GetFocus()) && GetFocus() != child)
        {
            SetFocus(child);
        }
        return;
    }
    const bool previousMaximized = previous != nullptr && IsZoomed(previous);
    WithClient(client, [child](SMdiClient& state) {
        state.active = child;
        return 0;
    });
    if(previous != nullptr && IsWindow(previous))
    {
        SendMessageW(previous, WM_NCACTIVATE, FALSE, 0);
        SendMessageW(previous, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(previous), reinterpret_cast<LPARAM>(child));
    }
    if(child == nullptr)
    {
        return;
    }
    // The maximised state passes to the child that becomes active.
    if(previousMaximized && IsWindow(previous))
    {
        ShowWindow(child, SW_SHOWMAXIMIZED);
        ShowWindow(previous, SW_SHOWNOACTIVATE);
    }
    SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageW(child, WM_NCACTIVATE, TRUE, 0);
    SendMessageW(child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(previous), reinterpret_cast<LPARAM>(child));
    if(FrameHasFocus(client))
    {
        SetFocus(child);
    }
}

// The visible children from the top of the z-order down.
std::vector<HWND> VisibleChildren(HWND client, bool skipDisabled)
{
    std::vector<HWND> children;
    for(HWND child = GetTopWindow(client); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    {
        if(IsWindowVisible(child) && (!skipDisabled || IsWindowEnabled(child)))
        {
            children.push_back(child);
        }
    }
    return children;
}

void ActivateNext(HWND client, HWND current, bool previous)
{
    std::vector<HWND> children = VisibleChildren(client, false);
    if(children.size() < 2)
    {
        return;
    }
    auto found = std::find(children.begin(), children.end(), current != nullptr ? current : children.front());
    if(found == children.end())
    {
        return;
    }
    if(previous)
    {
        Activate(client, children.back());
    }
    else
    {
        // The current one goes to the bottom, the next one below it becomes active.
        Activate(client, children[1]);
        SetWindowPos(current, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void Cascade(HWND client, UINT how)
{
    std::vector<HWND> children = VisibleChildren(client, (how & MDITILE_SKIPDISABLED) != 0);
    RECT area{};
    GetClientRect(client, &area);
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    const int width = (area.right - area.left) * 3 / 4;
    const int height = (area.bottom - area.top) * 3 / 4;
    // The bottom of the z-order first, so that the active child ends on top, furthest down.
    int index = 0;
    for(auto child = children.rbegin(); child != children.rend(); ++child, ++index)
    {
        if(IsZoomed(*child) || IsIconic(*child))
        {
            ShowWindow(*child, SW_SHOWNOACTIVATE);
        }
        SetWindowPos(*child, HWND_TOP, step * index, step * index, width, height, SWP_NOACTIVATE);
    }
}

void Tile(HWND client, UINT how)
{
    std::vector<HWND> children = VisibleChildren(client, (how & MDITILE_SKIPDISABLED) != 0);
    if(children.empty())
    {
        return;
    }
    RECT area{};
    GetClientRect(client, &area);
    const int count = static_cast<int>(children.size());
    // As many rows as the square root of the count, the columns that fill them; tiled horizontally
    // the two change places. The last column takes the children that are left.
    int rows = 1;
    while((rows + 1) * (rows + 1) <= count)
    {
        ++rows;
    }
    int columns = count / rows;
    if((how & MDITILE_HORIZONTAL) != 0)
    {
        std::swap(rows, columns);
    }
    const int width = (area.right - area.left) / columns;
    int index = 0;
    for(int column = 0; column < columns && index < count; ++column)
    {
        const int inColumn = column == columns - 1 ? count - index : std::min(rows, count - index);
        const int height = (area.bottom - area.top) / inColumn;
        for(int row = 0; row < inColumn; ++row, ++index)
        {
            HWND child = children[static_cast<size_t>(index)];
            if(IsZoomed(child) || IsIconic(child))
            {
                ShowWindow(child, SW_SHOWNOACTIVATE);
            }
            SetWindowPos(child, nullptr, area.left + column * width, area.top + row * height, width, height,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

HWND CreateChild(HWND client, const MDICREATESTRUCTW* create)
{
    if(create == nullptr)
    {
        return nullptr;
    }
    RECT area{};
    GetClientRect(client, &area);
    const bool allStyles = (GetWindowLongW(client, GWL_STYLE) & MDIS_ALLCHILDSTYLES) != 0;
    DWORD style = create->style | WS_CHILD | WS_CLIPSIBLINGS;
    if(!allStyles)
    {
        style |= WS_OVERLAPPEDWINDOW;
    }
    HWND previous = ActiveChild(client);
    const bool maximize = (style & WS_MAXIMIZE) != 0 || (previous != nullptr && IsZoomed(previous));
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    int x = create->x;
    int y = create->y;
    int width = create->cx;
    int height = create->cy;
    UINT id = 0;
    WithClient(client, [&](SMdiClient& state) {
        if(x == CW_USEDEFAULT)
        {
            const int position = (state.cascadeIndex++ % 8) * step;
            x = position;
            y = position;
        }
        id = state.firstChildId + static_cast<UINT>(state.children.size());
        return 0;
    });
    if(width == CW_USEDEFAULT)
    {
        width = (area.right - area.left) * 3 / 4;
        height = (area.bottom - area.top) * 3 / 4;
    }
    HWND child = CreateWindowExW(WS_EX_MDICHILD, create->szClass, create->szTitle, style & ~(WS_VISIBLE | WS_MAXIMIZE),
                                 x, y, width, height, client, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                                 create->hOwner, const_cast<MDICREATESTRUCTW*>(create));
    if(child == nullptr)
    {
        return nullptr;
    }
    WithClient(client, [child](SMdiClient& state) {
        state.children.push_back(child);
        return 0;
    });
    if(maximize)
    {
        ShowWindow(child, SW_SHOWMAXIMIZED);
    }
    if((style & WS_VISIBLE) != 0)
    {
        ShowWindow(child, SW_SHOW);
        Activate(client, child);
    }
    return child;
}

void ForgetChild(HWND client, HWND child)
{
    WithClient(client, [child](SMdiClient& state) {
        state.children.erase(std::remove(state.children.begin(), state.children.end(), child), state.children.end());
        if(state.active == child)
        {
            state.active = nullptr;
        }
        return 0;
    });
}

void DestroyChild(HWND client, HWND child)
{
    if(!IsChildOf(client, child))
    {
        return;
    }
    if(ActiveChild(client) == child)
    {
        // The next visible child becomes active, maximised when this one was.
        HWND next = nullptr;
        for(HWND candidate : VisibleChildren(client, false))
        {
            if(candidate != child)
            {
                next = candidate;
                break;
            }
        }
        if(next != nullptr)
        {
            Activate(client, next);
        }
        else
        {
            SendMessageW(child, WM_NCACTIVATE, FALSE, 0);
            SendMessageW(child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
        }
    }
    ForgetChild(client, child);
    DestroyWindow(child);
}

LRESULT MdiClientProcedure(HWND client, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch(message)
    {
    case WM_CREATE:
    {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        const auto* clientCreate = static_cast<const CLIENTCREATESTRUCT*>(create->lpCreateParams);
        SMdiClients& clients = Clients();
        std::lock_guard<std::mutex> lock(clients.mutex);
        SMdiClient& state = clients.clients[client];
        if(clientCreate != nullptr)
        {
            state.windowMenu = clientCreate->hWindowMenu;
            state.firstChildId = clientCreate->idFirstChild;
        }
        return 0;
    }
    case WM_NCDESTROY:
    {
        SMdiClients& clients = Clients();
        std::lock_guard<std::mutex> lock(clients.mutex);
        clients.clients.erase(client);
        break;
    }
    case WM_MDICREATE:
        return reinterpret_cast<LRESULT>(CreateChild(client, reinterpret_cast<const MDICREATESTRUCTW*>(lParam)));
    case WM_MDIDESTROY:
        DestroyChild(client, reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_MDIACTIVATE:
        Activate(client, reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_MDIGETACTIVE:
    {
        HWND active = ActiveChild(client);
        if(lParam != 0)
        {
            *reinterpret_cast<BOOL*>(lParam) = active != nullptr && IsZoomed(active) ? TRUE : FALSE;
        }
        return reinterpret_cast<LRESULT>(active);
    }
    case WM_MDINEXT:
        ActivateNext(client, wParam != 0 ? reinterpret_cast<HWND>(wParam) : ActiveChild(client), lParam != 0);
        return 0;
    case WM_MDIMAXIMIZE:
        if(IsChildOf(client, reinterpret_cast<HWND>(wParam)))
        {
            ShowWindow(reinterpret_cast<HWND>(wParam), SW_SHOWMAXIMIZED);
        }
        return 0;
    case WM_MDIRESTORE:
        if(IsChildOf(client, reinterpret_cast<HWND>(wParam)))
        {
            ShowWindow(reinterpret_cast<HWND>(wParam), SW_RESTORE);
        }
        return 0;
    case WM_MDICASCADE:
        Cascade(client, static_cast<UINT>(wParam));
        return TRUE;
    case WM_MDITILE:
        Tile(client, static_cast<UINT>(wParam));
        return TRUE;
    case WM_MDIICONARRANGE:
        return 0;
    case WM_MDISETMENU:
    {
        // The frame shows the frame menu given (none: it keeps its menu); the client keeps the window
        // menu given. The answer is the frame's menu before.
        const auto frameMenu = reinterpret_cast<HMENU>(wParam);
        const auto windowMenu = reinterpret_cast<HMENU>(lParam);
        WithClient(client, [windowMenu](SMdiClient& state) {
            if(windowMenu != nullptr)
            {
                state.windowMenu = windowMenu;
            }
            return 0;
        });
        const HWND frame = GetParent(client);
        const HMENU previous = GetMenu(frame);
        if(frameMenu != nullptr && frameMenu != previous)
        {
            SetMenu(frame, frameMenu);
        }
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_MDIREFRESHMENU:
        return 0;
    case WM_SETFOCUS:
        if(HWND active = ActiveChild(client); active != nullptr && IsWindowVisible(active))
        {
            SetFocus(active);
        }
        return 0;
    case WM_SIZE:
        // A maximised child follows the client's size.
        if(HWND active = ActiveChild(client); active != nullptr && IsZoomed(active))
        {
            const RECT rect = MaximizedRect(client, active);
            SetWindowPos(active, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(client, message, wParam, lParam);
}

HWND ClientOf(HWND child)
{
    HWND parent = GetParent(child);
    wchar_t className[16] = {};
    return parent != nullptr && GetClassNameW(parent, className, 16) > 0 && std::wcscmp(className, MDICLIENT_CLASS) == 0
               ? parent
               : nullptr;
}
} // namespace

ATOM RegisterMdiClientClass()
{
    static const ATOM atom = []() {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = MdiClientProcedure;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_APPWORKSPACE + 1));
        windowClass.lpszClassName = MDICLIENT_CLASS;
        return RegisterClassExW(&windowClass);
    }();
    return atom;
}

LRESULT DefFrameProcW(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam)
{
    if(client != nullptr)
    {
        switch(message)
        {
        case WM_SIZE:
            // Without a framework managing the layout, the client fills the frame's client area.
            MoveWindow(client, 0, 0, LOWORD(static_cast<DWORD_PTR>(lParam)), HIWORD(static_cast<DWORD_PTR>(lParam)),
                       TRUE);
            return 0;
        case WM_SETFOCUS:
            SetFocus(client);
            return 0;
        case WM_COMMAND:
        {
            // The window menu's entries name children by id.
            const UINT id = LOWORD(wParam);
            const UINT first = WithClient(client, [](SMdiClient& state) { return state.firstChildId; });
            for(HWND child = GetTopWindow(client); first != 0 && child != nullptr;
                child = GetWindow(child, GW_HWNDNEXT))
            {
                if(static_cast<UINT>(GetDlgCtrlID(child)) == id && id >= first)
                {
                    Activate(client, child);
                    return 0;
                }
            }
            break;
        }
        default:
            break;
        }
    }
    return DefWindowProcW(frame, message, wParam, lParam);
}

LRESULT DefMDIChildProcW(HWND child, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND client = ClientOf(child);
    if(client == nullptr)
    {
        return DefWindowProcW(child, message, wParam, lParam);
    }
    switch(message)
    {
    case WM_CHILDACTIVATE:
    case WM_SETFOCUS:
        if(ActiveChild(client) != child)
        {
            Activate(client, child);
        }
        break;
    case WM_MOUSEACTIVATE:
    case WM_NCLBUTTONDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        if(ActiveChild(client) != child)
        {
            Activate(client, child);
        }
        break;
    case WM_PARENTNOTIFY:
        // A button pressed anywhere in the child activates it.
        if(LOWORD(wParam) == WM_LBUTTONDOWN || LOWORD(wParam) == WM_RBUTTONDOWN || LOWORD(wParam) == WM_MBUTTONDOWN)
        {
            if(ActiveChild(client) != child)
            {
                Activate(client, child);
            }
        }
        break;
    case WM_SHOWWINDOW:
        if(wParam != 0 && lParam == 0 && ActiveChild(client) == nullptr)
        {
            // The first child shown becomes the active one.
            Activate(client, child);
        }
        else if(wParam == 0 && ActiveChild(client) == child)
        {
            ActivateNext(client, child, false);
        }
        break;
    case WM_WINDOWPOSCHANGING:
    {
        auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
        if((GetWindowLongW(child, GWL_STYLE) & WS_MAXIMIZE) != 0 && (position->flags & SWP_NOSIZE) == 0)
        {
            const RECT rect = MaximizedRect(client, child);
            position->x = rect.left;
            position->y = rect.top;
            position->cx = rect.right - rect.left;
            position->cy = rect.bottom - rect.top;
            position->flags &= ~SWP_NOMOVE;
        }
        return 0;
    }
    case WM_SYSCOMMAND:
        switch(wParam & 0xFFF0)
        {
        case SC_CLOSE:
            SendMessageW(child, WM_CLOSE, 0, 0);
            return 0;
        case SC_NEXTWINDOW:
            ActivateNext(client, child, false);
            return 0;
        case SC_PREVWINDOW:
            ActivateNext(client, child, true);
            return 0;
        default:
            break;
        }
        break;
    case WM_CLOSE:
        SendMessageW(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
        return 0;
    case WM_NCDESTROY:
        ForgetChild(client, child);
        break;
    default:
        break;
    }
    return DefWindowProcW(child, message, wParam, lParam);
}

BOOL TranslateMDISysAccel(HWND client, MSG* message)
{
    if(message == nullptr || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN))
    {
        return FALSE;
    }
    HWND active = ActiveChild(client);
    if(active == nullptr || !IsWindowEnabled(active) || (GetKeyState(VK_CONTROL) & 0x8000) == 0)
    {
        return FALSE;
    }
    switch(message->wParam)
    {
    case VK_F4:
        SendMessageW(active, WM_SYSCOMMAND, SC_CLOSE, 0);
        return TRUE;
    case VK_F6:
    case VK_TAB:
        SendMessageW(active, WM_SYSCOMMAND, (GetKeyState(VK_SHIFT) & 0x8000) != 0 ? SC_PREVWINDOW : SC_NEXTWINDOW, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

HWND CreateMDIWindowW(LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width, int height,
                      HWND client, HINSTANCE instance, LPARAM lParam)
{
    MDICREATESTRUCTW create{className, windowName, instance, x, y, width, height, style, lParam};
    return reinterpret_cast<HWND>(SendMessageW(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
}
