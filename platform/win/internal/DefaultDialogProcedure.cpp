// The default handling of dialog messages: the dialog procedure first, then the background, the
// focus kept on a control across activation, the default button and closing as Cancel.
#include "DialogInternals.h"

using namespace PixoriaLib::Win;

namespace
{
// Messages whose answer is the dialog procedure's own return value rather than DWLP_MSGRESULT.
bool AnswersDirectly(UINT message)
{
    switch(message)
    {
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_INITDIALOG:
    case WM_QUERYDRAGICON:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return true;
    default:
        return false;
    }
}

bool IsPushButton(HWND control)
{
    return (DialogCodeOf(control) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// The default button as DM_GETDEFID tells it: the one set, else a control that shows as default.
LRESULT DefaultIdAnswer(HWND dialog)
{
    std::shared_ptr<SDialogInfo> info = DialogInfoOf(dialog);
    UINT id = 0;
    if(info)
    {
        CWindowManager& manager = CWindowManager::Get();
        std::lock_guard<std::mutex> lock(manager.mutex);
        id = info->defaultId;
    }
    if(id != 0)
    {
        return MAKELRESULT(static_cast<WORD>(id), DC_HASDEFID);
    }
    for(HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    {
        if((DialogCodeOf(child) & DLGC_DEFPUSHBUTTON) != 0)
        {
            return MAKELRESULT(static_cast<WORD>(GetDlgCtrlID(child)), DC_HASDEFID);
        }
    }
    return 0;
}

// A push button with the focus shows as the default; otherwise the dialog's default button does.
void ShowDefaultButton(HWND dialog, HWND focus)
{
    HWND shown = nullptr;
    if(focus != nullptr && IsPushButton(focus))
    {
        shown = focus;
    }
    else
    {
        const LRESULT answer = DefaultIdAnswer(dialog);
        shown = HIWORD(answer) == DC_HASDEFID ? GetDlgItem(dialog, LOWORD(answer)) : nullptr;
    }
    for(HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    {
        if(child != shown && (DialogCodeOf(child) & DLGC_DEFPUSHBUTTON) != 0)
        {
            SendMessageW(child, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        }
    }
    if(shown != nullptr && (DialogCodeOf(shown) & DLGC_UNDEFPUSHBUTTON) != 0)
    {
        SendMessageW(shown, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    }
}

void SetDefaultId(HWND dialog, UINT id)
{
    if(std::shared_ptr<SDialogInfo> info = DialogInfoOf(dialog))
    {
        CWindowManager& manager = CWindowManager::Get();
        std::lock_guard<std::mutex> lock(manager.mutex);
        info->defaultId = id;
    }
    ShowDefaultButton(dialog, GetFocus());
}

HFONT SetDialogFont(HWND dialog, HFONT font, bool read)
{
    std::shared_ptr<SDialogInfo> info = DialogInfoOf(dialog);
    if(!info)
    {
        return nullptr;
    }
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    if(!read)
    {
        info->font = font;
    }
    return info->font;
}

void ReleaseDialogFont(HWND dialog)
{
    std::shared_ptr<SDialogInfo> info = DialogInfoOf(dialog);
    HFONT owned = nullptr;
    if(info)
    {
        CWindowManager& manager = CWindowManager::Get();
        std::lock_guard<std::mutex> lock(manager.mutex);
        owned = info->ownedFont;
        info->ownedFont = nullptr;
    }
    if(owned != nullptr)
    {
        DeleteObject(owned);
    }
}

LRESULT DefaultDialogHandling(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch(message)
    {
    case WM_ERASEBKGND:
    {
        auto brush =
            reinterpret_cast<HBRUSH>(SendMessageW(dialog, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(dialog)));
        RECT client{};
        GetClientRect(dialog, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, brush != nullptr ? brush : GetSysColorBrush(COLOR_3DFACE));
        return 1;
    }
    case WM_SHOWWINDOW:
        if(wParam == FALSE)
        {
            SaveDialogFocus(dialog);
        }
        return DefWindowProcW(dialog, message, wParam, lParam);
    case WM_ACTIVATE:
        if(LOWORD(wParam) != WA_INACTIVE)
        {
            RestoreDialogFocus(dialog);
        }
        else
        {
            SaveDialogFocus(dialog);
        }
        return 0;
    case WM_SETFOCUS:
        RestoreDialogFocus(dialog);
        return 0;
    case DM_SETDEFID:
        SetDefaultId(dialog, static_cast<UINT>(wParam));
        return TRUE;
    case DM_GETDEFID:
        return DefaultIdAnswer(dialog);
    case WM_NEXTDLGCTL:
    {
        HWND target = LOWORD(lParam) != 0 ? reinterpret_cast<HWND>(wParam)
                                          : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0 ? TRUE : FALSE);
        if(target != nullptr)
        {
            FocusDialogControl(dialog, target);
        }
        return 0;
    }
    case WM_CLOSE:
    {
        // Closing is the Cancel button, unless that button is there and disabled.
        HWND cancel = GetDlgItem(dialog, IDCANCEL);
        if(cancel == nullptr || IsWindowEnabled(cancel))
        {
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
        }
        return 0;
    }
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(SetDialogFont(dialog, nullptr, true));
    case WM_SETFONT:
        SetDialogFont(dialog, reinterpret_cast<HFONT>(wParam), false);
        return 0;
    case WM_NCDESTROY:
        ReleaseDialogFont(dialog);
        return DefWindowProcW(dialog, message, wParam, lParam);
    default:
        return DefWindowProcW(dialog, message, wParam, lParam);
    }
}
} // namespace

namespace PixoriaLib
{
namespace Win
{
LRESULT DialogCodeOf(HWND control, WPARAM key, MSG* message)
{
    return control != nullptr ? SendMessageW(control, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(message)) : 0;
}

void FocusDialogControl(HWND dialog, HWND control)
{
    if((DialogCodeOf(control) & DLGC_HASSETSEL) != 0)
    {
        SendMessageW(control, EM_SETSEL, 0, -1);
    }
    SetFocus(control);
    RememberDialogFocus(dialog, control);
    ShowDefaultButton(dialog, control);
}

void RememberDialogFocus(HWND dialog, HWND control)
{
    if(std::shared_ptr<SDialogInfo> info = DialogInfoOf(dialog))
    {
        CWindowManager& manager = CWindowManager::Get();
        std::lock_guard<std::mutex> lock(manager.mutex);
        info->savedFocus = control;
    }
}

void SaveDialogFocus(HWND dialog)
{
    HWND focus = GetFocus();
    if(focus != nullptr && IsChild(dialog, focus))
    {
        RememberDialogFocus(dialog, focus);
    }
}

void RestoreDialogFocus(HWND dialog)
{
    std::shared_ptr<SDialogInfo> info = DialogInfoOf(dialog);
    if(!info)
    {
        return;
    }
    HWND target = nullptr;
    {
        CWindowManager& manager = CWindowManager::Get();
        std::lock_guard<std::mutex> lock(manager.mutex);
        target = info->savedFocus;
    }
    if(target == nullptr || !IsChild(dialog, target) || !IsWindowEnabled(target) || !IsWindowVisible(target))
    {
        target = GetNextDlgTabItem(dialog, nullptr, FALSE);
    }
    if(target != nullptr)
    {
        FocusDialogControl(dialog, target);
    }
    else if(HWND focus = GetFocus(); focus != dialog && !IsChild(dialog, focus))
    {
        // Without a control to take it, the keyboard goes to the dialog itself.
        SetFocus(dialog);
    }
}
} // namespace Win
} // namespace PixoriaLib

LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(dialog, DWLP_DLGPROC));
    if(procedure != nullptr)
    {
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 0);
        const INT_PTR handled = procedure(dialog, message, wParam, lParam);
        if(handled != 0)
        {
            if(AnswersDirectly(message))
            {
                return handled;
            }
            return IsWindow(dialog) ? GetWindowLongPtrW(dialog, DWLP_MSGRESULT) : 0;
        }
        if(!IsWindow(dialog))
        {
            return 0;
        }
    }
    return DefaultDialogHandling(dialog, message, wParam, lParam);
}
