// Scrolling: the scroll bars of a window (WS_HSCROLL, WS_VSCROLL), drawn by this layer in the
// window's non-client area and operated with the mouse, and moving the pixels of a window or a
// device context (ScrollWindowEx, ScrollDC).
//
// A window's scroll bars report mouse use to the window as WM_HSCROLL and WM_VSCROLL (lParam 0);
// the window decides where to scroll and sets the new position itself. A scroll bar control
// (SB_CTL) is asked through its SBM_ messages.
#pragma once

#include "PlatformExport.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

// Which scroll bar.
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;

// WM_HSCROLL and WM_VSCROLL requests (the low word of wParam; the high word carries the position
// for SB_THUMBTRACK and SB_THUMBPOSITION).
constexpr WORD SB_LINEUP = 0;
constexpr WORD SB_LINELEFT = 0;
constexpr WORD SB_LINEDOWN = 1;
constexpr WORD SB_LINERIGHT = 1;
constexpr WORD SB_PAGEUP = 2;
constexpr WORD SB_PAGELEFT = 2;
constexpr WORD SB_PAGEDOWN = 3;
constexpr WORD SB_PAGERIGHT = 3;
constexpr WORD SB_THUMBPOSITION = 4;
constexpr WORD SB_THUMBTRACK = 5;
constexpr WORD SB_TOP = 6;
constexpr WORD SB_LEFT = 6;
constexpr WORD SB_BOTTOM = 7;
constexpr WORD SB_RIGHT = 7;
constexpr WORD SB_ENDSCROLL = 8;

// SCROLLINFO members to read or set.
constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

// EnableScrollBar: which arrows to enable or disable.
constexpr UINT ESB_ENABLE_BOTH = 0x0000;
constexpr UINT ESB_DISABLE_BOTH = 0x0003;
constexpr UINT ESB_DISABLE_LEFT = 0x0001;
constexpr UINT ESB_DISABLE_RIGHT = 0x0002;
constexpr UINT ESB_DISABLE_UP = 0x0001;
constexpr UINT ESB_DISABLE_DOWN = 0x0002;
constexpr UINT ESB_DISABLE_LTUP = ESB_DISABLE_LEFT;
constexpr UINT ESB_DISABLE_RTDN = ESB_DISABLE_RIGHT;

// Messages of scroll bar controls; SetScrollInfo and friends send them for SB_CTL.
constexpr UINT SBM_SETPOS = 0x00E0;
constexpr UINT SBM_GETPOS = 0x00E1;
constexpr UINT SBM_SETRANGE = 0x00E2;
constexpr UINT SBM_SETRANGEREDRAW = 0x00E6;
constexpr UINT SBM_GETRANGE = 0x00E3;
constexpr UINT SBM_ENABLE_ARROWS = 0x00E4;
constexpr UINT SBM_SETSCROLLINFO = 0x00E9;
constexpr UINT SBM_GETSCROLLINFO = 0x00EA;

// ScrollWindowEx flags.
constexpr UINT SW_SCROLLCHILDREN = 0x0001;
constexpr UINT SW_INVALIDATE = 0x0002;
constexpr UINT SW_ERASE = 0x0004;
constexpr UINT SW_SMOOTHSCROLL = 0x0010;

struct SCROLLINFO
{
    UINT cbSize;
    UINT fMask;
    int nMin;
    int nMax;
    UINT nPage;
    int nPos;
    int nTrackPos;
};
using LPSCROLLINFO = SCROLLINFO*;
using LPCSCROLLINFO = const SCROLLINFO*;

// A window's scroll bar has the range 0 to 100 until set. The page is kept within the range and the
// position within min .. max - page + 1. Setting a range or page that leaves nothing to scroll hides
// the bar (removing WS_HSCROLL or WS_VSCROLL, which resizes the client area), or with
// SIF_DISABLENOSCROLL disables it; a range or page with something to scroll shows it again.
// Returns the position now in effect.
int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw);
// SIF_TRACKPOS gives the position the thumb is being dragged to (the position when not dragged).
BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info);
// The previous position.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos);
// bar: SB_HORZ, SB_VERT, SB_BOTH or SB_CTL (the control itself is shown or hidden).
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);
// flags: ESB_ values. FALSE when nothing changed.
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT flags);

// Moves the pixels of the client area inside scroll (all of it when null) by dx, dy, keeping to clip
// (the client area when null); the part left uncovered is returned in updateRegion and updateRect
// (either may be null) and, with SW_INVALIDATE, invalidated (erased with SW_ERASE). The window's
// pending update region moves along inside the scrolled area. SW_SCROLLCHILDREN moves the child
// windows that intersect scroll (every child when scroll is null). Returns the kind of the
// uncovered region (NULLREGION, SIMPLEREGION, COMPLEXREGION) or ERROR.
int ScrollWindowEx(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN updateRegion, RECT* updateRect,
                   UINT flags);
// ScrollWindowEx with SW_INVALIDATE | SW_ERASE, moving every child window when scroll is null.
BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip);
// Moves the pixels of a device context inside scroll (the clip box when null) by dx, dy, drawing
// only inside clip (everywhere when null); the uncovered part is returned in updateRegion and
// updateRect (either may be null). Coordinates are those of the device context.
BOOL ScrollDC(HDC dc, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN updateRegion, RECT* updateRect);

PIXORIA_PLATFORM_END_EXPORTS
