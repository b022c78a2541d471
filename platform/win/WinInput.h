// Keyboard and mouse state: focus, activation, capture, cursor, hover and leave tracking, key state.
// Focus, activation and capture belong to the calling thread, as each thread has its own input state.
#pragma once

#include "PlatformExport.h"
#include "WinMessages.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);

HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track);
inline BOOL _TrackMouseEvent(TRACKMOUSEEVENT* track)
{
    return TrackMouseEvent(track);
}

// Bit 15: the key is down; bit 0: the toggle state (GetKeyState) or "pressed since the last call"
// (GetAsyncKeyState). GetKeyState reflects the messages the calling thread has taken from its queue,
// GetAsyncKeyState the physical state now. Left and right variants (VK_LSHIFT, VK_RCONTROL, ...)
// are tracked apart; the generic keys are down while either side is.
SHORT GetKeyState(int virtualKey);
SHORT GetAsyncKeyState(int virtualKey);
BOOL GetKeyboardState(BYTE* keyState);
UINT GetDoubleClickTime();

BOOL GetCursorPos(POINT* point);
BOOL SetCursorPos(int x, int y);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
int ShowCursor(BOOL show);

// Stock cursors.
inline LPCWSTR const IDC_ARROW = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(32512));
inline LPCWSTR const IDC_IBEAM = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(32513));
inline LPCWSTR const IDC_WAIT = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(32514));
inline LPCWSTR const IDC_CROSS = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(32515));
inline LPCWSTR const IDC_UPARROW = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(32516));
inline LPCWSTR const IDC_SIZENWSE = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(32642));
inline LPCWSTR const IDC_SIZENESW = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(32643));
inline LPCWSTR const IDC_SIZEWE = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(32644));
inline LPCWSTR const IDC_SIZENS = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(32645));
inline LPCWSTR const IDC_SIZEALL = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(32646));
inline LPCWSTR const IDC_NO = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(32648));
inline LPCWSTR const IDC_HAND = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(32649));
inline LPCWSTR const IDC_APPSTARTING = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(32650));
inline LPCWSTR const IDC_HELP = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(32651));
// Loads a stock cursor (instance null and an IDC_ value); null for anything else.
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name);
// The stock cursor id (IDC_ value as a number) behind a stock cursor handle, 0 for others.
UINT GetStockCursorId(HCURSOR cursor);

PIXORIA_PLATFORM_END_EXPORTS
