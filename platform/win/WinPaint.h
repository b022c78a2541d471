// Painting: update regions, WM_PAINT, window device contexts. Invalidation is allowed from any
// thread; the owning thread receives one WM_PAINT for everything invalidated since its last paint,
// after its posted and input messages. Each window paints into a memory surface of its own that the
// layer composes into the top-level window's picture.
#pragma once

#include "PlatformExport.h"
#include "WinMessages.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
// A device context on the window's client area (GetDC) or whole window (GetWindowDC); null window:
// the screen, read-only.
HDC GetDC(HWND hwnd);
HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags);
HDC GetWindowDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);
HWND WindowFromDC(HDC dc);

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL ValidateRgn(HWND hwnd, HRGN region);
BOOL UpdateWindow(HWND hwnd);
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
int GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase);

PIXORIA_PLATFORM_END_EXPORTS
