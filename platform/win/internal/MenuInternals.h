// What the menu functions share: the menu records, their layout and drawing, the menu bar of a
// window and the modal loop of an open menu.
#pragma once

#include <string>
#include <vector>

#include "CWindowManager.h"

namespace PixoriaLib
{
namespace Win
{
struct SMenuItem
{
    UINT type = MFT_STRING; // MFT_ flags
    UINT state = 0;         // MFS_ flags; MFS_HILITE marks the selected item of an open menu
    UINT id = 0;
    HMENU subMenu = nullptr;
    HBITMAP checkedBitmap = nullptr;
    HBITMAP uncheckedBitmap = nullptr;
    ULONG_PTR data = 0;
    std::wstring text;
    HBITMAP typeBitmap = nullptr; // the picture that stands for an MFT_BITMAP item
    HBITMAP bitmap = nullptr;     // the picture shown beside the text (hbmpItem)
    RECT rect{0, 0, 0, 0};        // popups: the popup window's client coordinates; bars: window coordinates
};

struct SMenu
{
    HMENU handle = nullptr;
    bool popup = false;
    std::vector<SMenuItem> items;
    HWND window = nullptr;      // the window whose bar shows the menu, or the popup window now showing it
    bool inPopupWindow = false; // window is a popup menu window (item rectangles in its client coordinates)
    SIZE size{0, 0};            // popups: the laid-out client size
    RECT barRect{0, 0, 0, 0};   // bars: where the bar lies, window coordinates
};

// With the lock held. Null for a handle that is not a menu.
SMenu* FindMenuLocked(CWindowManager& manager, HMENU menu);
// The item at a position (MF_BYPOSITION) or with a command id, searching submenus depth first;
// menu becomes the menu that holds it. Null when there is none.
SMenuItem* FindMenuItemLocked(CWindowManager& manager, HMENU& menu, UINT item, UINT flags, int* index = nullptr);
// Destroys a menu and its submenus (lock held).
void DestroyMenuLocked(CWindowManager& manager, HMENU menu);

// Lays out a popup menu for its owner (owner-drawn items are measured with WM_MEASUREITEM) and
// returns its client size.
SIZE LayOutPopupMenu(HMENU menu, HWND owner);
// Draws a laid-out popup menu on a device context of its window's client area.
void PaintPopupMenu(HDC dc, HMENU menu, HWND owner);
// Lays out a window's menu bar inside area (the window's own coordinates below the caption) and
// returns the bar's height; 0 when the window has no menu bar.
int LayOutMenuBar(HWND hwnd, const RECT& area);
// Draws the window's menu bar on a device context of the whole window.
void PaintMenuBar(HWND hwnd, HDC windowDC);
// Draws it now on the window's picture.
void RedrawMenuBar(HWND hwnd);
// The bar's rectangle in window coordinates (lock held); false when the window has no menu bar.
bool MenuBarRectLocked(CWindowManager& manager, const SWindow& window, RECT& rect);

// The modal loop of a window's menu bar: from a press on its item at the screen point
// (SC_MOUSEMENU), or from the keyboard (SC_KEYMENU: character 0 for F10 or Alt alone, else a
// mnemonic).
void TrackMenuBarWithMouse(HWND hwnd, POINT screen);
void TrackMenuBarWithKey(HWND hwnd, wchar_t character);
// The class procedure of popup menu windows ("#32768").
LRESULT MenuPopupProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace Win
} // namespace PixoriaLib
