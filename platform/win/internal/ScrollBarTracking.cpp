// The mouse on a window's scroll bar: a modal loop on the window's thread that holds the mouse
// capture until the button is released, repeating arrow and page requests while the button is
// held over them and following the dragged thumb.
#include "ScrollBarParts.h"

using namespace PixoriaLib::Win;

namespace
{
constexpr ULONGLONG FirstRepeatDelay = 200;
constexpr ULONGLONG RepeatInterval = 50;

struct SBarSnapshot
{
    SScrollBarGeometry geometry;
    SScrollBarState state;
    POINT origin{0, 0}; // the window's top-left corner on the screen
};

bool TakeSnapshot(HWND hwnd, int bar, SBarSnapshot& snapshot)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr)
    {
        return false;
    }
    snapshot.geometry = ScrollBarGeometryLocked(*window, bar);
    snapshot.state = window->scrollBars[bar];
    const RECT rect = WindowRectOnScreen(manager, *window);
    snapshot.origin = POINT{rect.left, rect.top};
    return snapshot.geometry.present;
}

POINT InWindow(const SBarSnapshot& snapshot, POINT screen)
{
    return POINT{screen.x - snapshot.origin.x, screen.y - snapshot.origin.y};
}

int Along(const SBarSnapshot& snapshot, POINT screen)
{
    const POINT point = InWindow(snapshot, screen);
    return snapshot.geometry.vertical ? point.y : point.x;
}

WORD RequestOfPart(EScrollBarPart part)
{
    switch(part)
    {
    case EScrollBarPart::StartArrow:
        return SB_LINEUP;
    case EScrollBarPart::EndArrow:
        return SB_LINEDOWN;
    case EScrollBarPart::StartPage:
        return SB_PAGEUP;
    default:
        return SB_PAGEDOWN;
    }
}

// Sets the dragged thumb's position (tracking on or off); the window's own position stays.
void SetTracking(HWND hwnd, int bar, bool tracking, int trackPos)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    if(SWindow* window = manager.FindUsable(hwnd))
    {
        window->scrollBars[bar].tracking = tracking;
        window->scrollBars[bar].trackPos = trackPos;
    }
}
} // namespace

namespace PixoriaLib
{
namespace Win
{
void TrackWindowScrollBar(HWND hwnd, int bar, POINT screen)
{
    SBarSnapshot snapshot;
    if(!TakeSnapshot(hwnd, bar, snapshot))
    {
        return;
    }
    const EScrollBarPart part = ScrollBarPartAt(snapshot.geometry, InWindow(snapshot, screen));
    const UINT disabled = snapshot.state.disabledArrows;
    if(part == EScrollBarPart::None || (part == EScrollBarPart::StartArrow && (disabled & ESB_DISABLE_LTUP) != 0) ||
       (part == EScrollBarPart::EndArrow && (disabled & ESB_DISABLE_RTDN) != 0))
    {
        return;
    }
    const UINT message = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    const bool thumb = part == EScrollBarPart::Thumb;
    const int grabOffset = Along(snapshot, screen) - snapshot.geometry.thumbStart;
    int trackPos = snapshot.state.pos;
    if(thumb)
    {
        SetTracking(hwnd, bar, true, trackPos);
    }
    SetCapture(hwnd);
    if(!thumb)
    {
        SendMessageW(hwnd, message, MAKEWPARAM(RequestOfPart(part), 0), 0);
    }
    ULONGLONG nextRepeat = GetTickCount64() + FirstRepeatDelay;
    POINT pointer = screen;
    bool ended = false;
    while(!ended)
    {
        MSG msg;
        while(!ended && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            if(msg.message == WM_QUIT)
            {
                PostQuitMessage(static_cast<int>(msg.wParam));
                ended = true;
            }
            else if(IsMouseMessage(msg.message))
            {
                pointer = msg.pt;
                if(msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP)
                {
                    ended = true;
                }
                else if(thumb && (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) &&
                        TakeSnapshot(hwnd, bar, snapshot) && snapshot.geometry.hasThumb)
                {
                    const int position = ScrollPositionForThumb(snapshot.state, snapshot.geometry,
                                                                Along(snapshot, pointer) - grabOffset);
                    if(position != trackPos)
                    {
                        trackPos = position;
                        SetTracking(hwnd, bar, true, trackPos);
                        SendMessageW(hwnd, message, MAKEWPARAM(SB_THUMBTRACK, static_cast<WORD>(trackPos)), 0);
                        RedrawWindowScrollBars(hwnd);
                    }
                }
            }
            else
            {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        }
        if(ended || GetCapture() != hwnd || !IsWindow(hwnd))
        {
            break;
        }
        if(thumb)
        {
            WaitMessage();
            continue;
        }
        const ULONGLONG now = GetTickCount64();
        if(now >= nextRepeat)
        {
            // Held over the same part: the request repeats (a page stops where the thumb reaches the pointer).
            if(TakeSnapshot(hwnd, bar, snapshot) &&
               ScrollBarPartAt(snapshot.geometry, InWindow(snapshot, pointer)) == part)
            {
                SendMessageW(hwnd, message, MAKEWPARAM(RequestOfPart(part), 0), 0);
            }
            nextRepeat = now + RepeatInterval;
            continue;
        }
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(nextRepeat - now), QS_ALLINPUT, 0);
    }
    if(GetCapture() == hwnd)
    {
        ReleaseCapture();
    }
    if(!IsWindow(hwnd))
    {
        return;
    }
    if(thumb)
    {
        SendMessageW(hwnd, message, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(trackPos)), 0);
        SetTracking(hwnd, bar, false, trackPos);
    }
    SendMessageW(hwnd, message, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
    RedrawWindowScrollBars(hwnd);
}
} // namespace Win
} // namespace PixoriaLib
