// The window classes the layer provides to every thread: the dialog class, the class of popup
// menus and the standard controls. They are found by name (or atom) when the program has no class
// of its own by that name; a new standard control is one line in the table of SystemClasses.cpp.
#pragma once

#include "CWindowManager.h"

namespace PixoriaLib
{
namespace Win
{
// With the lock held; the class record is made on first use.
std::shared_ptr<SWindowClass> FindSystemClassLocked(CWindowManager& manager, LPCWSTR name);
// The class name a dialog template means by an ordinal (0x0080 "Button" ... 0x0085 "ComboBox"),
// null for an unknown ordinal.
LPCWSTR SystemClassNameOfOrdinal(WORD ordinal);

// The standard controls keep their state (ControlStateIndex) and font (ControlFontIndex) in their
// extra window bytes.
constexpr int ControlStateIndex = 0;
constexpr int ControlFontIndex = static_cast<int>(sizeof(LONG_PTR));
constexpr int ControlExtraBytes = static_cast<int>(2 * sizeof(LONG_PTR));

// The font a standard control was given with WM_SETFONT, or the GUI font.
HFONT ControlFont(HWND control);
// WM_SETFONT and WM_GETFONT of a standard control; false for other messages.
bool HandleControlFontMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// Tells a control's parent of its use: WM_COMMAND with the control's id and the notification code.
void NotifyControlParent(HWND control, WORD code);

// Window procedures of the layer's own classes.
LRESULT ButtonProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace Win
} // namespace PixoriaLib
