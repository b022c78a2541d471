// The MDI client window ("MDICLIENT") and the default procedures of MDI frames and children: a frame
// holds one client window; the client creates, activates, maximises, restores, cascades and tiles the
// child windows inside it through the WM_MDI* messages. The active child is the one whose caption
// shows as active and that has the focus while the frame is active. A maximised child covers the
// client's whole area with its client area (its borders lie outside), and the children created while
// one is maximised are maximised too.
#pragma once

#include "PlatformExport.h"
#include "WinMessages.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

constexpr UINT WM_MDITILE = 0x0226;
constexpr UINT WM_MDICASCADE = 0x0227;
constexpr UINT WM_MDIICONARRANGE = 0x0228;
constexpr UINT WM_MDISETMENU = 0x0230;
constexpr UINT WM_MDIREFRESHMENU = 0x0234;

// WM_MDITILE and WM_MDICASCADE options.
constexpr UINT MDITILE_VERTICAL = 0x0000;
constexpr UINT MDITILE_HORIZONTAL = 0x0001;
constexpr UINT MDITILE_SKIPDISABLED = 0x0002;
constexpr UINT MDITILE_ZORDER = 0x0004;
// Client style: children may have any style (else they are made overlapped windows).
constexpr DWORD MDIS_ALLCHILDSTYLES = 0x0001;

// The class name of the client window.
inline LPCWSTR const MDICLIENT_CLASS = L"MDICLIENT";

// CREATESTRUCTW::lpCreateParams of a client window.
struct CLIENTCREATESTRUCT
{
    HMENU hWindowMenu;
    UINT idFirstChild;
};

// WM_MDICREATE; the child's CREATESTRUCTW::lpCreateParams points to it.
struct MDICREATESTRUCTW
{
    LPCWSTR szClass;
    LPCWSTR szTitle;
    HINSTANCE hOwner;
    int x;
    int y;
    int cx;
    int cy;
    DWORD style;
    LPARAM lParam;
};

// The client class exists once this has run (the framework calls it before it makes a client).
ATOM RegisterMdiClientClass();
LRESULT DefFrameProcW(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefMDIChildProcW(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
// Ctrl+F4 closes and Ctrl+F6 / Ctrl+Tab (with Shift: backwards) activate the next child.
BOOL TranslateMDISysAccel(HWND client, MSG* message);
HWND CreateMDIWindowW(LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width, int height,
                      HWND client, HINSTANCE instance, LPARAM lParam);

PIXORIA_PLATFORM_END_EXPORTS
