// The keyboard in dialogs: tab stops, groups, the default and Cancel buttons, mnemonics.
#include <algorithm>
#include <cwctype>

#include "DialogInternals.h"

using namespace PixoriaLib::Win;

namespace
{
// By the control's own styles: a dialog still hidden has controls that will be visible.
bool CanTakeFocus(HWND control)
{
    const DWORD style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
    return (style & WS_VISIBLE) != 0 && (style & WS_DISABLED) == 0;
}

void CollectControls(HWND parent, std::vector<HWND>& controls)
{
    for(HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    {
        // A child that holds controls of its own (a page, a form) lends them to the dialog's order.
        if((GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0 && CanTakeFocus(child))
        {
            CollectControls(child, controls);
        }
        else
        {
            controls.push_back(child);
        }
    }
}

// The dialog's controls in navigation (creation) order.
std::vector<HWND> DialogControls(HWND dialog)
{
    std::vector<HWND> controls;
    CollectControls(dialog, controls);
    return controls;
}

int IndexOf(const std::vector<HWND>& controls, HWND control)
{
    const auto it = std::find(controls.begin(), controls.end(), control);
    return it == controls.end() ? -1 : static_cast<int>(it - controls.begin());
}

int Wrap(int index, int count)
{
    return ((index % count) + count) % count;
}

std::wstring TextOf(HWND control)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool IsStaticWithoutPrefix(HWND control)
{
    wchar_t className[16] = {};
    GetClassNameW(control, className, 16);
    return SameClassName(L"Static", className) && (GetWindowLongW(control, GWL_STYLE) & SS_NOPREFIX) != 0;
}

void Command(HWND dialog, int id, HWND control)
{
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

// The control whose mnemonic is the character, searched from the one after the focus: a label
// passes the focus on to the control after it, a push button is pressed, a check or radio button is
// focused and pressed, any other control focused.
bool ActivateMnemonic(HWND dialog, wchar_t character)
{
    const wchar_t wanted = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(character)));
    const std::vector<HWND> controls = DialogControls(dialog);
    const int count = static_cast<int>(controls.size());
    const int start = IndexOf(controls, GetFocus());
    for(int step = 1; wanted != 0 && step <= count; ++step)
    {
        const int index = Wrap(start + step, count);
        HWND control = controls[static_cast<size_t>(index)];
        if(!CanTakeFocus(control) || IsStaticWithoutPrefix(control) || MnemonicOf(TextOf(control)) != wanted)
        {
            continue;
        }
        const LRESULT code = DialogCodeOf(control);
        if((code & DLGC_STATIC) != 0)
        {
            for(int next = index + 1; next < count; ++next)
            {
                HWND candidate = controls[static_cast<size_t>(next)];
                if(CanTakeFocus(candidate) && (DialogCodeOf(candidate) & DLGC_STATIC) == 0)
                {
                    FocusDialogControl(dialog, candidate);
                    return true;
                }
            }
            return true;
        }
        if((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) == 0)
        {
            FocusDialogControl(dialog, control);
        }
        if((code & DLGC_BUTTON) != 0)
        {
            SendMessageW(control, BM_CLICK, 0, 0);
        }
        return true;
    }
    return false;
}

// Enter: the focused push button, else the default button unless it is disabled, else IDOK.
void PressDefault(HWND dialog, HWND focus, LRESULT focusCode)
{
    if((focusCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0)
    {
        if(IsWindowEnabled(focus))
        {
            Command(dialog, GetDlgCtrlID(focus), focus);
        }
        return;
    }
    const LRESULT answer = SendMessageW(dialog, DM_GETDEFID, 0, 0);
    if(HIWORD(answer) == DC_HASDEFID)
    {
        HWND button = GetDlgItem(dialog, LOWORD(answer));
        if(button == nullptr || IsWindowEnabled(button))
        {
            Command(dialog, LOWORD(answer), button);
        }
        return;
    }
    Command(dialog, IDOK, GetDlgItem(dialog, IDOK));
}

bool HandleKeyDown(HWND dialog, MSG& message)
{
    const LRESULT code = DialogCodeOf(message.hwnd, message.wParam, &message);
    if((code & DLGC_WANTMESSAGE) != 0)
    {
        return false;
    }
    switch(message.wParam)
    {
    case VK_TAB:
        if((code & DLGC_WANTTAB) != 0)
        {
            return false;
        }
        SendMessageW(dialog, WM_NEXTDLGCTL, (GetKeyState(VK_SHIFT) & 0x8000) != 0 ? 1 : 0, 0);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    {
        if((code & DLGC_WANTARROWS) != 0)
        {
            return false;
        }
        const BOOL previous = message.wParam == VK_LEFT || message.wParam == VK_UP ? TRUE : FALSE;
        HWND next = GetNextDlgGroupItem(dialog, message.hwnd, previous);
        if(next == nullptr || next == message.hwnd)
        {
            return true;
        }
        if((DialogCodeOf(next) & DLGC_RADIOBUTTON) != 0)
        {
            // Moving among automatic radio buttons checks the one reached.
            FocusDialogControl(dialog, next);
            if((GetWindowLongW(next, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
               SendMessageW(next, BM_GETCHECK, 0, 0) != BST_CHECKED)
            {
                SendMessageW(next, BM_CLICK, 0, 0);
            }
        }
        else
        {
            SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
        }
        return true;
    }
    case VK_ESCAPE:
        Command(dialog, IDCANCEL, GetDlgItem(dialog, IDCANCEL));
        return true;
    case VK_RETURN:
        PressDefault(dialog, message.hwnd, code);
        return true;
    default:
        return false;
    }
}
} // namespace

BOOL IsDialogMessageW(HWND dialog, MSG* message)
{
    if(message == nullptr || dialog == nullptr || message->hwnd == nullptr ||
       (message->hwnd != dialog && !IsChild(dialog, message->hwnd)))
    {
        return FALSE;
    }
    switch(message->message)
    {
    case WM_KEYDOWN:
        if(HandleKeyDown(dialog, *message))
        {
            return TRUE;
        }
        break;
    case WM_CHAR:
    {
        const LRESULT code = DialogCodeOf(message->hwnd, message->wParam, message);
        if((code & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) == 0 &&
           ActivateMnemonic(dialog, static_cast<wchar_t>(message->wParam)))
        {
            return TRUE;
        }
        break;
    }
    case WM_SYSCHAR:
        if(ActivateMnemonic(dialog, static_cast<wchar_t>(message->wParam)))
        {
            return TRUE;
        }
        break;
    default:
        break;
    }
    TranslateMessage(message);
    DispatchMessageW(message);
    return TRUE;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    const std::vector<HWND> controls = DialogControls(dialog);
    const int count = static_cast<int>(controls.size());
    const int found = IndexOf(controls, control);
    const int base = found >= 0 ? found : (previous ? count : -1);
    for(int step = 1; step <= count; ++step)
    {
        HWND candidate = controls[static_cast<size_t>(Wrap(base + (previous ? -step : step), count))];
        if((GetWindowLongW(candidate, GWL_STYLE) & WS_TABSTOP) != 0 && CanTakeFocus(candidate))
        {
            return candidate;
        }
    }
    return control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    const std::vector<HWND> controls = DialogControls(dialog);
    const int count = static_cast<int>(controls.size());
    if(count == 0)
    {
        return nullptr;
    }
    const int index = std::max(IndexOf(controls, control), 0);
    const auto startsGroup = [&](int at) {
        return (GetWindowLongW(controls[static_cast<size_t>(at)], GWL_STYLE) & WS_GROUP) != 0;
    };
    int first = index;
    while(first > 0 && !startsGroup(first))
    {
        --first;
    }
    int end = index + 1;
    while(end < count && !startsGroup(end))
    {
        ++end;
    }
    const int size = end - first;
    for(int step = 1; step <= size; ++step)
    {
        HWND candidate = controls[static_cast<size_t>(first + Wrap(index - first + (previous ? -step : step), size))];
        if(CanTakeFocus(candidate))
        {
            return candidate;
        }
    }
    return control;
}
