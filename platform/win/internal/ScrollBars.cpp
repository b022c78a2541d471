// The scroll bars of a window: their state, where their parts lie and how they are drawn. The
// mouse loop that operates them is in ScrollBarTracking.cpp.
#include <algorithm>

#include "ControlDrawing.h"
#include "ScrollBarParts.h"

using namespace PixoriaLib::Win;

namespace
{
bool IsWindowBar(int bar)
{
    return bar == SB_HORZ || bar == SB_VERT;
}

DWORD StyleOfBar(int bar)
{
    return bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
}

// Keeps the page within the range and the position within what the page leaves.
void ClampLocked(SScrollBarState& state)
{
    const long long range = static_cast<long long>(state.max) - state.min + 1;
    state.page = static_cast<UINT>(std::min<long long>(state.page, range));
    state.pos = std::clamp(state.pos, state.min, std::max(state.min, LastScrollPosition(state)));
}

bool IsScrollable(const SScrollBarState& state)
{
    return state.max > state.min && static_cast<long long>(state.page) <= static_cast<long long>(state.max) - state.min;
}

// Shows or hides a window's bar by its style; true when that changed.
bool SetBarShownLocked(SWindow& window, int bar, bool shown)
{
    const DWORD flag = StyleOfBar(bar);
    if(((window.style & flag) != 0) == shown)
    {
        return false;
    }
    window.style = shown ? (window.style | flag) : (window.style & ~flag);
    return true;
}

// A bar that appeared or went away changes the client area.
void ApplyFrameChange(HWND hwnd)
{
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

// Applies a change to one window bar or both (SB_BOTH); changed tells whether any bar changed.
// False for a bad bar or window.
template<typename Change>
bool ChangeBars(HWND hwnd, int bar, bool& changed, Change change)
{
    if(!IsWindowBar(bar) && bar != SB_BOTH)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    for(int which = SB_HORZ; which <= SB_VERT; ++which)
    {
        if(bar == SB_BOTH || bar == which)
        {
            changed |= change(*window, which);
        }
    }
    return true;
}

bool ValidScrollInfo(const SCROLLINFO* info)
{
    return info != nullptr && info->cbSize == sizeof(SCROLLINFO) &&
           (info->fMask & ~(SIF_ALL | SIF_DISABLENOSCROLL)) == 0;
}

void PaintOneBar(HDC dc, const SScrollBarGeometry& geometry, bool disabled, UINT disabledArrows)
{
    const RECT start = geometry.PartRect(EScrollBarPart::StartArrow);
    const RECT end = geometry.PartRect(EScrollBarPart::EndArrow);
    RECT track = geometry.bar;
    if(geometry.vertical)
    {
        track.top = geometry.TrackStart();
        track.bottom = std::max(track.top, geometry.TrackEnd());
    }
    else
    {
        track.left = geometry.TrackStart();
        track.right = std::max(track.left, geometry.TrackEnd());
    }
    FillRect(dc, &track, GetSysColorBrush(COLOR_SCROLLBAR));
    const auto arrow = [&](const RECT& rect, EArrowDirection direction, bool arrowDisabled) {
        RECT face = rect;
        DrawEdge(dc, &face, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
        DrawArrowGlyph(dc, face, direction, GetSysColor(arrowDisabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    };
    arrow(start, geometry.vertical ? EArrowDirection::Up : EArrowDirection::Left,
          disabled || (disabledArrows & ESB_DISABLE_LTUP) != 0);
    arrow(end, geometry.vertical ? EArrowDirection::Down : EArrowDirection::Right,
          disabled || (disabledArrows & ESB_DISABLE_RTDN) != 0);
    if(geometry.hasThumb)
    {
        RECT thumb = geometry.PartRect(EScrollBarPart::Thumb);
        DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    }
}
} // namespace

namespace PixoriaLib
{
namespace Win
{
RECT SScrollBarGeometry::PartRect(EScrollBarPart part) const
{
    int from = start;
    int to = start;
    switch(part)
    {
    case EScrollBarPart::StartArrow:
        to = start + arrowLength;
        break;
    case EScrollBarPart::EndArrow:
        from = end - arrowLength;
        to = end;
        break;
    case EScrollBarPart::StartPage:
        from = TrackStart();
        to = hasThumb ? thumbStart : TrackStart();
        break;
    case EScrollBarPart::Thumb:
        from = hasThumb ? thumbStart : 0;
        to = hasThumb ? thumbEnd : 0;
        break;
    case EScrollBarPart::EndPage:
        from = hasThumb ? thumbEnd : TrackEnd();
        to = TrackEnd();
        break;
    case EScrollBarPart::None:
    default:
        return RECT{0, 0, 0, 0};
    }
    return vertical ? RECT{bar.left, from, bar.right, to} : RECT{from, bar.top, to, bar.bottom};
}

int LastScrollPosition(const SScrollBarState& state)
{
    const long long last = static_cast<long long>(state.max) - std::max<long long>(state.page, 1) + 1;
    return static_cast<int>(std::max<long long>(last, state.min));
}

SScrollBarGeometry ScrollBarGeometryLocked(const SWindow& window, int bar)
{
    SScrollBarGeometry geometry;
    if(!IsWindowBar(bar) || (window.style & StyleOfBar(bar)) == 0 || (window.style & WS_MINIMIZE) != 0)
    {
        return geometry;
    }
    const RECT& client = window.client;
    const RECT whole{0, 0, window.rect.right - window.rect.left, window.rect.bottom - window.rect.top};
    geometry.vertical = bar == SB_VERT;
    if(geometry.vertical)
    {
        geometry.bar = RECT{client.right, client.top, client.right + GetSystemMetrics(SM_CXVSCROLL), client.bottom};
        geometry.start = client.top;
        geometry.end = client.bottom;
    }
    else
    {
        geometry.bar = RECT{client.left, client.bottom, client.right, client.bottom + GetSystemMetrics(SM_CYHSCROLL)};
        geometry.start = client.left;
        geometry.end = client.right;
    }
    RECT inside;
    if(geometry.end <= geometry.start || !IntersectRect(&inside, &geometry.bar, &whole) ||
       !EqualRect(&inside, &geometry.bar))
    {
        return SScrollBarGeometry();
    }
    geometry.present = true;
    const int arrow = GetSystemMetrics(geometry.vertical ? SM_CYVSCROLL : SM_CXHSCROLL);
    geometry.arrowLength = std::min(arrow, (geometry.end - geometry.start) / 2);

    const SScrollBarState& state = window.scrollBars[bar];
    const bool disabled = (window.style & WS_DISABLED) != 0 || state.disabledArrows == ESB_DISABLE_BOTH;
    const int trackLength = geometry.TrackEnd() - geometry.TrackStart();
    if(disabled || !IsScrollable(state) || trackLength <= 0)
    {
        return geometry;
    }
    const long long range = static_cast<long long>(state.max) - state.min + 1;
    int thumb = state.page > 0 ? static_cast<int>(trackLength * static_cast<long long>(state.page) / range)
                               : GetSystemMetrics(geometry.vertical ? SM_CYVTHUMB : SM_CXHTHUMB);
    thumb = std::max(thumb, arrow / 2);
    if(thumb > trackLength)
    {
        return geometry;
    }
    const int last = LastScrollPosition(state);
    const int pos = std::clamp(state.tracking ? state.trackPos : state.pos, state.min, last);
    const long long free = trackLength - thumb;
    const long long offset =
        last > state.min ? free * (static_cast<long long>(pos) - state.min) / (static_cast<long long>(last) - state.min)
                         : 0;
    geometry.hasThumb = true;
    geometry.thumbStart = geometry.TrackStart() + static_cast<int>(offset);
    geometry.thumbEnd = geometry.thumbStart + thumb;
    return geometry;
}

EScrollBarPart ScrollBarPartAt(const SScrollBarGeometry& geometry, POINT windowPoint)
{
    if(!geometry.present || !PtInRect(&geometry.bar, windowPoint))
    {
        return EScrollBarPart::None;
    }
    const int along = geometry.vertical ? windowPoint.y : windowPoint.x;
    if(along < geometry.start + geometry.arrowLength)
    {
        return EScrollBarPart::StartArrow;
    }
    if(along >= geometry.end - geometry.arrowLength)
    {
        return EScrollBarPart::EndArrow;
    }
    if(!geometry.hasThumb)
    {
        return EScrollBarPart::None;
    }
    if(along < geometry.thumbStart)
    {
        return EScrollBarPart::StartPage;
    }
    return along < geometry.thumbEnd ? EScrollBarPart::Thumb : EScrollBarPart::EndPage;
}

int ScrollPositionForThumb(const SScrollBarState& state, const SScrollBarGeometry& geometry, int thumbStart)
{
    const long long free = (geometry.TrackEnd() - geometry.TrackStart()) - (geometry.thumbEnd - geometry.thumbStart);
    const int last = LastScrollPosition(state);
    if(free <= 0 || last <= state.min)
    {
        return state.min;
    }
    const long long offset = std::clamp<long long>(thumbStart - geometry.TrackStart(), 0, free);
    const long long span = static_cast<long long>(last) - state.min;
    return static_cast<int>(state.min + (offset * span + free / 2) / free);
}

void PaintWindowScrollBars(HWND hwnd, HDC windowDC)
{
    CWindowManager& manager = CWindowManager::Get();
    SScrollBarGeometry bars[2];
    UINT disabledArrows[2] = {};
    bool disabled = false;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            return;
        }
        for(int bar = SB_HORZ; bar <= SB_VERT; ++bar)
        {
            bars[bar] = ScrollBarGeometryLocked(*window, bar);
            disabledArrows[bar] = window->scrollBars[bar].disabledArrows;
        }
        disabled = (window->style & WS_DISABLED) != 0;
    }
    for(int bar = SB_HORZ; bar <= SB_VERT; ++bar)
    {
        if(bars[bar].present)
        {
            PaintOneBar(windowDC, bars[bar], disabled, disabledArrows[bar]);
        }
    }
    if(bars[SB_HORZ].present && bars[SB_VERT].present)
    {
        const RECT corner{bars[SB_VERT].bar.left, bars[SB_HORZ].bar.top, bars[SB_VERT].bar.right,
                          bars[SB_HORZ].bar.bottom};
        FillRect(windowDC, &corner, GetSysColorBrush(COLOR_3DFACE));
    }
}

void RedrawWindowScrollBars(HWND hwnd)
{
    if(!IsWindowVisible(hwnd))
    {
        return;
    }
    HDC dc = GetWindowDC(hwnd);
    if(dc != nullptr)
    {
        PaintWindowScrollBars(hwnd, dc);
        ReleaseDC(hwnd, dc);
    }
}
} // namespace Win
} // namespace PixoriaLib

int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw)
{
    if(!ValidScrollInfo(info) || (!IsWindowBar(bar) && bar != SB_CTL))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if(bar == SB_CTL)
    {
        return static_cast<int>(
            SendMessageW(hwnd, SBM_SETSCROLLINFO, static_cast<WPARAM>(redraw), reinterpret_cast<LPARAM>(info)));
    }
    CWindowManager& manager = CWindowManager::Get();
    bool shownChanged = false;
    int result = 0;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        SScrollBarState& state = window->scrollBars[bar];
        if((info->fMask & SIF_PAGE) != 0)
        {
            state.page = info->nPage;
        }
        if((info->fMask & SIF_RANGE) != 0 && info->nMin <= info->nMax)
        {
            state.min = info->nMin;
            state.max = info->nMax;
        }
        if((info->fMask & SIF_POS) != 0)
        {
            state.pos = info->nPos;
        }
        ClampLocked(state);
        if((info->fMask & (SIF_RANGE | SIF_PAGE)) != 0)
        {
            const bool scrollable = IsScrollable(state);
            if((info->fMask & SIF_DISABLENOSCROLL) != 0)
            {
                state.disabledArrows = scrollable ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH;
                shownChanged = SetBarShownLocked(*window, bar, true);
            }
            else
            {
                shownChanged = SetBarShownLocked(*window, bar, scrollable);
            }
        }
        result = state.pos;
    }
    if(shownChanged)
    {
        ApplyFrameChange(hwnd);
    }
    else if(redraw)
    {
        RedrawWindowScrollBars(hwnd);
    }
    return result;
}

BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info)
{
    if(!ValidScrollInfo(info) || (!IsWindowBar(bar) && bar != SB_CTL))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if(bar == SB_CTL)
    {
        return SendMessageW(hwnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)) != 0 ? TRUE : FALSE;
    }
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const SScrollBarState& state = window->scrollBars[bar];
    if((info->fMask & SIF_RANGE) != 0)
    {
        info->nMin = state.min;
        info->nMax = state.max;
    }
    if((info->fMask & SIF_PAGE) != 0)
    {
        info->nPage = state.page;
    }
    if((info->fMask & SIF_POS) != 0)
    {
        info->nPos = state.pos;
    }
    if((info->fMask & SIF_TRACKPOS) != 0)
    {
        info->nTrackPos = state.tracking ? state.trackPos : state.pos;
    }
    return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw)
{
    if(bar == SB_CTL)
    {
        return static_cast<int>(SendMessageW(hwnd, SBM_SETPOS, static_cast<WPARAM>(pos), redraw));
    }
    const int previous = GetScrollPos(hwnd, bar);
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
    SetScrollInfo(hwnd, bar, &info, redraw);
    return previous;
}

int GetScrollPos(HWND hwnd, int bar)
{
    if(bar == SB_CTL)
    {
        return static_cast<int>(SendMessageW(hwnd, SBM_GETPOS, 0, 0));
    }
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
    return GetScrollInfo(hwnd, bar, &info) ? info.nPos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw)
{
    if(minPos > maxPos || static_cast<long long>(maxPos) - minPos > 0x7FFFFFFF)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if(bar == SB_CTL)
    {
        SendMessageW(hwnd, redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, static_cast<WPARAM>(minPos), maxPos);
        return TRUE;
    }
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, minPos, maxPos, 0, 0, 0};
    SetScrollInfo(hwnd, bar, &info, redraw);
    return IsWindow(hwnd);
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos)
{
    if(minPos == nullptr || maxPos == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if(bar == SB_CTL)
    {
        SendMessageW(hwnd, SBM_GETRANGE, reinterpret_cast<WPARAM>(minPos), reinterpret_cast<LPARAM>(maxPos));
        return TRUE;
    }
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, 0, 0, 0, 0, 0};
    if(!GetScrollInfo(hwnd, bar, &info))
    {
        *minPos = 0;
        *maxPos = 0;
        return FALSE;
    }
    *minPos = info.nMin;
    *maxPos = info.nMax;
    return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show)
{
    if(bar == SB_CTL)
    {
        ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
        return IsWindow(hwnd);
    }
    bool changed = false;
    if(!ChangeBars(hwnd, bar, changed,
                   [&](SWindow& window, int which) { return SetBarShownLocked(window, which, show != FALSE); }))
    {
        return FALSE;
    }
    if(changed)
    {
        ApplyFrameChange(hwnd);
    }
    return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT flags)
{
    if(bar == SB_CTL)
    {
        return SendMessageW(hwnd, SBM_ENABLE_ARROWS, flags, 0) != 0 ? TRUE : FALSE;
    }
    bool changed = false;
    const bool done = ChangeBars(hwnd, static_cast<int>(bar), changed, [&](SWindow& window, int which) {
        UINT& arrows = window.scrollBars[which].disabledArrows;
        const bool different = arrows != (flags & ESB_DISABLE_BOTH);
        arrows = flags & ESB_DISABLE_BOTH;
        return different;
    });
    if(changed)
    {
        RedrawWindowScrollBars(hwnd);
    }
    return done && changed ? TRUE : FALSE;
}
