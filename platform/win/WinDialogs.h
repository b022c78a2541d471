// Dialogs: windows made from a dialog template in memory, their default procedure, keyboard
// navigation among their controls, modal loops and the message box.
//
// Templates have the platform's layout: a DLGTEMPLATE or DLGTEMPLATEEX header followed by the menu,
// class and title (each a 0x0000 word for none, 0xFFFF and an ordinal, or UTF-16 text ended by a
// zero), the font when DS_SETFONT is set, then each item aligned to four bytes: a DLGITEMTEMPLATE or
// DLGITEMTEMPLATEEX, its class and title, and a word with the size of its creation data followed by
// that data. Item classes may be ordinals (0x0080 "Button", 0x0081 "Edit", 0x0082 "Static",
// 0x0083 "ListBox", 0x0084 "ScrollBar", 0x0085 "ComboBox") or names of registered classes.
// Coordinates are dialog units: a quarter of the dialog font's average character width across,
// an eighth of its height down.
#pragma once

#include "PlatformExport.h"
#include "WinMessages.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

// Command ids of the standard buttons, and the results of MessageBoxW.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDCLOSE = 8;
constexpr int IDHELP = 9;
constexpr int IDTRYAGAIN = 10;
constexpr int IDCONTINUE = 11;

// Dialog styles (in the template's style, next to the window styles).
constexpr DWORD DS_ABSALIGN = 0x0001;
constexpr DWORD DS_SYSMODAL = 0x0002;
constexpr DWORD DS_3DLOOK = 0x0004;
constexpr DWORD DS_FIXEDSYS = 0x0008;
constexpr DWORD DS_NOFAILCREATE = 0x0010;
constexpr DWORD DS_LOCALEDIT = 0x0020;
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_NOIDLEMSG = 0x0100;
constexpr DWORD DS_SETFOREGROUND = 0x0200;
constexpr DWORD DS_CONTROL = 0x0400;
constexpr DWORD DS_CENTER = 0x0800;
constexpr DWORD DS_CENTERMOUSE = 0x1000;
constexpr DWORD DS_CONTEXTHELP = 0x2000;
constexpr DWORD DS_SHELLFONT = DS_SETFONT | DS_FIXEDSYS;

// Dialog messages.
constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
constexpr UINT DM_REPOSITION = WM_USER + 2;
// The high word of DM_GETDEFID's answer when there is a default button.
constexpr WORD DC_HASDEFID = 0x534B;

// WM_GETDLGCODE answers: what a control handles itself and what it is.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// The extra window bytes a dialog class needs for DWLP_MSGRESULT, DWLP_DLGPROC and DWLP_USER.
constexpr int DLGWINDOWEXTRA = 30;

// The class of dialogs made without a class of their own.
inline LPCWSTR const WC_DIALOG = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(0x8002));

#pragma pack(push, 2)
struct DLGTEMPLATE
{
    DWORD style;
    DWORD dwExtendedStyle;
    WORD cdit;
    short x;
    short y;
    short cx;
    short cy;
};

struct DLGITEMTEMPLATE
{
    DWORD style;
    DWORD dwExtendedStyle;
    short x;
    short y;
    short cx;
    short cy;
    WORD id;
};

// The fixed part of the extended layout (dlgVer 1, signature 0xFFFF); the font adds a weight,
// italic flag and character set before the face name.
struct DLGTEMPLATEEX
{
    WORD dlgVer;
    WORD signature;
    DWORD helpID;
    DWORD exStyle;
    DWORD style;
    WORD cDlgItems;
    short x;
    short y;
    short cx;
    short cy;
};

struct DLGITEMTEMPLATEEX
{
    DWORD helpID;
    DWORD exStyle;
    DWORD style;
    short x;
    short y;
    short cx;
    short cy;
    DWORD id;
};
#pragma pack(pop)

using LPCDLGTEMPLATEW = const DLGTEMPLATE*;

// A dialog procedure answers TRUE for a message it handled (putting a result other than the
// answer itself in DWLP_MSGRESULT) and FALSE to leave it to the default handling.
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

// A modeless dialog: created with its controls, WM_SETFONT and WM_INITDIALOG sent, shown when the
// template has WS_VISIBLE. A top-level dialog is owned by parent's top-level window and placed
// relative to its client area (DS_ABSALIGN: the screen; DS_CENTER: centred), inside the work area.
// Null when the template names a class that does not exist or a control cannot be created
// (unless DS_NOFAILCREATE).
HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND parent, DLGPROC procedure,
                                LPARAM initParam);
// A modal dialog: the owner is disabled, the dialog shown and a message loop of its own runs on the
// calling thread (other threads' windows go on as before) until EndDialog; the owner is enabled
// again and the dialog destroyed before the EndDialog value is returned. -1 when the dialog cannot
// be made, 0 for a bad parent. A WM_QUIT ends the loop and is posted again.
INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND parent, DLGPROC procedure,
                                LPARAM initParam);
// Ends a dialog's modal loop with the result: the owner is enabled, the dialog hidden. FALSE for
// a window that is not a dialog.
BOOL EndDialog(HWND dialog, INT_PTR result);
// The default handling of dialog messages; the class procedure of WC_DIALOG, and what the class
// procedure of a dialog class of one's own calls for what it does not handle.
LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Handles the keyboard for a dialog (Tab and Shift+Tab among WS_TABSTOP controls, arrow keys in a
// group, Enter for the default button or IDOK, Escape for IDCANCEL, mnemonics) and dispatches every
// other message for the dialog or its controls. FALSE when the message is not for the dialog.
BOOL IsDialogMessageW(HWND dialog, MSG* message);

// The average width (low word) and height (high word) of the system's dialog font, in pixels.
LONG GetDialogBaseUnits();
// Dialog units of the dialog's font to pixels.
BOOL MapDialogRect(HWND dialog, RECT* rect);

// The next (or previous) visible, enabled control with WS_TABSTOP after control, in creation
// order, looking into child windows with WS_EX_CONTROLPARENT; control itself when there is none.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// The next (or previous) visible, enabled control of control's group (from a WS_GROUP control to the
// next), wrapping around inside the group.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int bufferLength);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// translated: FALSE when the text is not a number (or does not fit).
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// Checks the button check and clears the others with ids first to last.
BOOL CheckRadioButton(HWND dialog, int first, int last, int check);
LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);

// MessageBoxW: the buttons, icon, default button and modality in its type.
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
constexpr UINT MB_CANCELTRYCONTINUE = 0x00000006;
constexpr UINT MB_ICONHAND = 0x00000010;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_USERICON = 0x00000080;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_DEFBUTTON1 = 0x00000000;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_DEFBUTTON3 = 0x00000200;
constexpr UINT MB_DEFBUTTON4 = 0x00000300;
constexpr UINT MB_APPLMODAL = 0x00000000;
constexpr UINT MB_SYSTEMMODAL = 0x00001000;
constexpr UINT MB_TASKMODAL = 0x00002000;
constexpr UINT MB_HELP = 0x00004000;
constexpr UINT MB_NOFOCUS = 0x00008000;
constexpr UINT MB_SETFOREGROUND = 0x00010000;
constexpr UINT MB_DEFAULT_DESKTOP_ONLY = 0x00020000;
constexpr UINT MB_TOPMOST = 0x00040000;
constexpr UINT MB_RIGHT = 0x00080000;
constexpr UINT MB_RTLREADING = 0x00100000;
constexpr UINT MB_TYPEMASK = 0x0000000F;
constexpr UINT MB_ICONMASK = 0x000000F0;
constexpr UINT MB_DEFMASK = 0x00000F00;
constexpr UINT MB_MODEMASK = 0x00003000;
constexpr UINT MB_MISCMASK = 0x0000C000;

// A modal dialog of the layer with the text (wrapped to fit the work area), an icon drawn by the
// layer, and the buttons of the type; returns the id of the button chosen (IDOK, IDCANCEL, IDYES,
// ...), 0 when it cannot be shown. Escape and the close box choose Cancel where there is one (OK for
// MB_OK alone). The owner is disabled meanwhile; MB_TASKMODAL without an owner disables every
// top-level window of the thread.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

inline HWND CreateDialogIndirectW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND parent, DLGPROC procedure)
{
    return CreateDialogIndirectParamW(instance, dialogTemplate, parent, procedure, 0);
}
inline INT_PTR DialogBoxIndirectW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND parent, DLGPROC procedure)
{
    return DialogBoxIndirectParamW(instance, dialogTemplate, parent, procedure, 0);
}

PIXORIA_PLATFORM_END_EXPORTS
