// What the dialog functions share: the data of a dialog window and the handling of its focus and
// default button.
#pragma once

#include <memory>

#include "CWindowManager.h"

namespace PixoriaLib
{
namespace Win
{
// Kept with the window record and read or changed with the lock held.
struct SDialogInfo
{
    HFONT font = nullptr;      // the dialog's font (WM_GETFONT)
    HFONT ownedFont = nullptr; // the font made from the template, deleted with the dialog
    SIZE baseUnits{0, 0};      // pixels per 4 horizontal and 8 vertical dialog units
    UINT defaultId = 0;        // DM_SETDEFID, or the template's first default push button
    HWND savedFocus = nullptr; // the control that gets the focus back when the dialog does
    bool ended = false;        // EndDialog was called
    INT_PTR result = 0;
    HWND disabledOwner = nullptr; // the owner the modal loop disabled, enabled again by EndDialog
};

// The dialog data of a window; null for other windows.
std::shared_ptr<SDialogInfo> DialogInfoOf(HWND dialog);
// The average character width and the height of a font, as dialog units count them.
SIZE DialogBaseUnitsOfFont(HFONT font);

// WM_GETDLGCODE of a control (0 for none).
LRESULT DialogCodeOf(HWND control, WPARAM key = 0, MSG* message = nullptr);
// Gives the control the focus as a dialog does (selecting an edit control's text) and shows the
// default button that goes with it.
void FocusDialogControl(HWND dialog, HWND control);
void SaveDialogFocus(HWND dialog);
// The control that gets the focus when the dialog is activated.
void RememberDialogFocus(HWND dialog, HWND control);
// The saved control, or else the first tab stop.
void RestoreDialogFocus(HWND dialog);
} // namespace Win
} // namespace PixoriaLib
