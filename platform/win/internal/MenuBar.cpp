// A top-level window's menu bar: which menu it shows and where the bar lies.
#include "MenuInternals.h"

using namespace PixoriaLib::Win;

namespace
{
// A bar that came, went or changed its items changes the client area.
void RecalculateFrame(HWND hwnd)
{
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}
} // namespace

namespace PixoriaLib
{
namespace Win
{
bool MenuBarRectLocked(CWindowManager& manager, const SWindow& window, RECT& rect)
{
    SMenu* record = window.menu != nullptr ? FindMenuLocked(manager, window.menu) : nullptr;
    if(record == nullptr || record->window != window.handle || IsRectEmpty(&record->barRect))
    {
        return false;
    }
    rect = record->barRect;
    return true;
}
} // namespace Win
} // namespace PixoriaLib

BOOL SetMenu(HWND hwnd, HMENU menu)
{
    CWindowManager& manager = CWindowManager::Get();
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        if((window->style & WS_CHILD) != 0)
        {
            SetLastError(ERROR_CHILD_WINDOW_MENU);
            return FALSE;
        }
        SMenu* record = menu != nullptr ? FindMenuLocked(manager, menu) : nullptr;
        if(menu != nullptr && record == nullptr)
        {
            SetLastError(ERROR_INVALID_MENU_HANDLE);
            return FALSE;
        }
        if(SMenu* previous = FindMenuLocked(manager, window->menu); previous != nullptr && previous->window == hwnd)
        {
            previous->window = nullptr;
            previous->barRect = RECT{0, 0, 0, 0};
        }
        window->menu = menu;
        if(record != nullptr)
        {
            record->window = hwnd;
        }
    }
    RecalculateFrame(hwnd);
    return TRUE;
}

HMENU GetMenu(HWND hwnd)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    return window != nullptr && (window->style & WS_CHILD) == 0 ? window->menu : nullptr;
}

BOOL DrawMenuBar(HWND hwnd)
{
    if(GetMenu(hwnd) == nullptr)
    {
        SetLastError(IsWindow(hwnd) ? ERROR_INVALID_MENU_HANDLE : ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    RecalculateFrame(hwnd);
    RedrawMenuBar(hwnd);
    return TRUE;
}
