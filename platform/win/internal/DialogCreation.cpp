// Making dialogs from templates, their modal loop and their end.
#include <algorithm>

#include "DialogInternals.h"
#include "DialogTemplateReader.h"
#include "SystemClasses.h"
#include "WinControls.h"

using namespace PixoriaLib::Win;

namespace
{
// The point size that asks for the system's message font.
constexpr WORD MessageFontPointSize = 0x7FFF;
// The template x that asks for a place chosen by the system.
constexpr short DefaultPosition = static_cast<short>(0x8000);

HFONT CreateTemplateFont(const SDialogTemplate& dialogTemplate)
{
    if(dialogTemplate.pointSize == MessageFontPointSize)
    {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof(metrics);
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
        return CreateFontIndirectW(&metrics.lfMessageFont);
    }
    LOGFONTW font{};
    font.lfHeight = -MulDiv(dialogTemplate.pointSize, static_cast<int>(GetDpiForSystem()), 72);
    font.lfWeight = dialogTemplate.weight != 0 ? dialogTemplate.weight : FW_NORMAL;
    font.lfItalic = dialogTemplate.italic ? 1 : 0;
    font.lfCharSet = dialogTemplate.charSet;
    const size_t length = std::min<size_t>(dialogTemplate.face.size(), LF_FACESIZE - 1);
    std::copy_n(dialogTemplate.face.begin(), length, font.lfFaceName);
    return CreateFontIndirectW(&font);
}

RECT UnitsToPixels(const RECT& units, SIZE baseUnits)
{
    return RECT{MulDiv(units.left, baseUnits.cx, 4), MulDiv(units.top, baseUnits.cy, 8),
                MulDiv(units.right, baseUnits.cx, 4), MulDiv(units.bottom, baseUnits.cy, 8)};
}

RECT WorkAreaNear(HWND owner, POINT point)
{
    HMONITOR monitor = owner != nullptr ? MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST)
                                        : MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(monitor, &info);
    return info.rcWork;
}

// The window rectangle of a top-level dialog: its client area at the template's place (relative
// to the owner's client area unless DS_ABSALIGN), or centred, then kept inside the work area.
RECT PlaceTopLevelDialog(const SDialogTemplate& dialogTemplate, DWORD style, DWORD exStyle, HWND owner, SIZE baseUnits)
{
    const RECT units{0, 0, dialogTemplate.size.cx, dialogTemplate.size.cy};
    RECT frame = UnitsToPixels(units, baseUnits);
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    POINT place{MulDiv(dialogTemplate.position.x, baseUnits.cx, 4), MulDiv(dialogTemplate.position.y, baseUnits.cy, 8)};
    if((style & DS_ABSALIGN) == 0 && owner != nullptr)
    {
        ClientToScreen(owner, &place);
    }
    place.x += frame.left;
    place.y += frame.top;
    RECT work = WorkAreaNear(owner, place);
    const bool centred = (style & (DS_CENTER | DS_CENTERMOUSE)) != 0 || dialogTemplate.position.x == DefaultPosition;
    if((style & DS_CENTERMOUSE) != 0)
    {
        POINT cursor{};
        GetCursorPos(&cursor);
        work = WorkAreaNear(nullptr, cursor);
        place = POINT{cursor.x - width / 2, cursor.y - height / 2};
    }
    else if(centred)
    {
        RECT around = work;
        if(owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner))
        {
            GetWindowRect(owner, &around);
        }
        place = POINT{(around.left + around.right - width) / 2, (around.top + around.bottom - height) / 2};
    }
    place.x = std::max(std::min<int>(place.x, work.right - width), work.left);
    place.y = std::max(std::min<int>(place.y, work.bottom - height), work.top);
    return RECT{place.x, place.y, place.x + width, place.y + height};
}

std::wstring NameText(const STemplateName& name)
{
    return name.present && !name.isOrdinal ? name.text : std::wstring();
}

LPCWSTR ItemClassName(const SDialogItemTemplate& item)
{
    if(item.className.isOrdinal)
    {
        return SystemClassNameOfOrdinal(item.className.ordinal);
    }
    return item.className.text.c_str();
}

// Creates the controls in template order, each given the dialog's font; false when one could not
// be made. defaultId: the first default push button.
bool CreateControls(HWND dialog, HINSTANCE instance, const SDialogTemplate& dialogTemplate, HFONT font, SIZE baseUnits,
                    bool mayFail, UINT& defaultId)
{
    for(const SDialogItemTemplate& item : dialogTemplate.items)
    {
        const RECT rect = UnitsToPixels(item.units, baseUnits);
        const std::wstring title = NameText(item.title);
        LPCWSTR className = ItemClassName(item);
        HWND control = className == nullptr ? nullptr
                                            : CreateWindowExW(item.exStyle | WS_EX_NOPARENTNOTIFY, className,
                                                              title.c_str(), item.style | WS_CHILD, rect.left, rect.top,
                                                              rect.right - rect.left, rect.bottom - rect.top, dialog,
                                                              reinterpret_cast<HMENU>(static_cast<UINT_PTR>(item.id)),
                                                              instance, const_cast<void*>(item.creationData));
        if(control == nullptr)
        {
            if(!mayFail)
            {
                return false;
            }
            continue;
        }
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if(defaultId == 0 && SameClassName(L"Button", className) && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
        {
            defaultId = item.id;
        }
    }
    return true;
}

HWND CreateDialogFromTemplate(HINSTANCE instance, LPCDLGTEMPLATEW data, HWND parent, DLGPROC procedure,
                              LPARAM initParam, bool showNow, std::shared_ptr<SDialogInfo>& infoOut)
{
    SDialogTemplate dialogTemplate;
    if(!ReadDialogTemplate(data, dialogTemplate))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto info = std::make_shared<SDialogInfo>();
    if(dialogTemplate.hasFont)
    {
        info->ownedFont = CreateTemplateFont(dialogTemplate);
        info->font = info->ownedFont;
    }
    if(info->font == nullptr)
    {
        info->font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    info->baseUnits = DialogBaseUnitsOfFont(info->font);

    DWORD style = dialogTemplate.style;
    DWORD exStyle = dialogTemplate.exStyle;
    if((style & DS_MODALFRAME) != 0)
    {
        exStyle |= WS_EX_DLGMODALFRAME;
    }
    if((style & DS_CONTROL) != 0)
    {
        style &= ~(WS_CAPTION | WS_SYSMENU);
        exStyle |= WS_EX_CONTROLPARENT;
    }
    RECT rect{};
    HWND owner = nullptr;
    if((style & WS_CHILD) != 0)
    {
        const RECT units{dialogTemplate.position.x, dialogTemplate.position.y,
                         dialogTemplate.position.x + dialogTemplate.size.cx,
                         dialogTemplate.position.y + dialogTemplate.size.cy};
        rect = UnitsToPixels(units, info->baseUnits);
        RECT frame{0, 0, 0, 0};
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
        rect = RECT{rect.left + frame.left, rect.top + frame.top, rect.right + frame.right, rect.bottom + frame.bottom};
    }
    else
    {
        owner = parent != nullptr ? GetAncestor(parent, GA_ROOT) : nullptr;
        rect = PlaceTopLevelDialog(dialogTemplate, style, exStyle, owner, info->baseUnits);
    }
    const std::wstring className = NameText(dialogTemplate.className);
    LPCWSTR windowClass = dialogTemplate.className.isOrdinal ? MAKEINTRESOURCEW(dialogTemplate.className.ordinal)
                                                             : (className.empty() ? WC_DIALOG : className.c_str());
    HWND hwnd =
        CreateWindowExW(exStyle, windowClass, dialogTemplate.title.c_str(), style & ~WS_VISIBLE, rect.left, rect.top,
                        rect.right - rect.left, rect.bottom - rect.top, (style & WS_CHILD) != 0 ? parent : owner,
                        nullptr, instance, reinterpret_cast<LPVOID>(initParam));
    if(hwnd == nullptr)
    {
        if(info->ownedFont != nullptr)
        {
            DeleteObject(info->ownedFont);
        }
        return nullptr;
    }
    {
        CWindowManager& manager = CWindowManager::Get();
        std::lock_guard<std::mutex> lock(manager.mutex);
        if(SWindow* window = manager.FindUsable(hwnd))
        {
            window->dialog = info;
        }
    }
    SetWindowLongPtrW(hwnd, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(procedure));
    if(dialogTemplate.hasFont)
    {
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(info->font), FALSE);
    }
    UINT defaultId = 0;
    if(!CreateControls(hwnd, instance, dialogTemplate, info->font, info->baseUnits, (style & DS_NOFAILCREATE) != 0,
                       defaultId))
    {
        DestroyWindow(hwnd);
        return nullptr;
    }
    {
        CWindowManager& manager = CWindowManager::Get();
        std::lock_guard<std::mutex> lock(manager.mutex);
        info->defaultId = defaultId;
    }
    const HWND firstStop = GetNextDlgTabItem(hwnd, nullptr, FALSE);
    const LRESULT focusAsked = SendMessageW(hwnd, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstStop), initParam);
    if(!IsWindow(hwnd))
    {
        return nullptr;
    }
    if(focusAsked != 0)
    {
        // The first tab stop gets the focus, now when the dialog can have it, else when it is activated.
        HWND target = GetNextDlgTabItem(hwnd, nullptr, FALSE);
        RememberDialogFocus(hwnd, target);
        if(target != nullptr && IsWindowVisible(hwnd) && GetActiveWindow() == GetAncestor(hwnd, GA_ROOT))
        {
            FocusDialogControl(hwnd, target);
        }
    }
    if(showNow && (dialogTemplate.style & WS_VISIBLE) != 0 && !IsWindowVisible(hwnd))
    {
        ShowWindow(hwnd, SW_SHOWNORMAL);
    }
    infoOut = info;
    return hwnd;
}

bool HasEnded(const SDialogInfo& info)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    return info.ended;
}

// The dialog's own message loop; every other thread's windows go on meanwhile, and messages sent
// to this thread are handled while it waits.
void RunModalLoop(HWND dialog, HWND owner, const SDialogInfo& info, bool idleMessages)
{
    bool idleTold = false;
    while(!HasEnded(info) && IsWindow(dialog))
    {
        MSG message;
        if(!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        {
            if(idleMessages && owner != nullptr && !idleTold)
            {
                idleTold = true;
                SendMessageW(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(dialog));
                continue;
            }
            WaitMessage();
            continue;
        }
        idleTold = false;
        if(message.message == WM_QUIT)
        {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if(!IsDialogMessageW(dialog, &message))
        {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}
} // namespace

namespace PixoriaLib
{
namespace Win
{
std::shared_ptr<SDialogInfo> DialogInfoOf(HWND dialog)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(dialog);
    return window != nullptr ? window->dialog : nullptr;
}

SIZE DialogBaseUnitsOfFont(HFONT font)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SIZE alphabet{0, 0};
    static const wchar_t Alphabet[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    GetTextExtentPoint32W(dc, Alphabet, 52, &alphabet);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return SIZE{std::max<LONG>(1, (alphabet.cx / 26 + 1) / 2), std::max<LONG>(1, metrics.tmHeight)};
}
} // namespace Win
} // namespace PixoriaLib

HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND parent, DLGPROC procedure,
                                LPARAM initParam)
{
    std::shared_ptr<SDialogInfo> info;
    return CreateDialogFromTemplate(instance, dialogTemplate, parent, procedure, initParam, true, info);
}

INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND parent, DLGPROC procedure,
                                LPARAM initParam)
{
    if(parent != nullptr && !IsWindow(parent))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    std::shared_ptr<SDialogInfo> info;
    HWND dialog = CreateDialogFromTemplate(instance, dialogTemplate, parent, procedure, initParam, false, info);
    if(dialog == nullptr)
    {
        return -1;
    }
    HWND owner = GetWindow(dialog, GW_OWNER);
    CWindowManager& manager = CWindowManager::Get();
    if(owner != nullptr && IsWindowEnabled(owner) && !HasEnded(*info))
    {
        EnableWindow(owner, FALSE);
        std::lock_guard<std::mutex> lock(manager.mutex);
        info->disabledOwner = owner;
    }
    if(!HasEnded(*info) && IsWindow(dialog))
    {
        ShowWindow(dialog, SW_SHOWNORMAL);
        RunModalLoop(dialog, owner, *info, (GetWindowLongW(dialog, GWL_STYLE) & DS_NOIDLEMSG) == 0);
    }
    HWND stillDisabled = nullptr;
    INT_PTR result = 0;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        stillDisabled = info->disabledOwner;
        info->disabledOwner = nullptr;
        result = info->result;
    }
    if(stillDisabled != nullptr)
    {
        EnableWindow(stillDisabled, TRUE);
    }
    if(IsWindow(dialog))
    {
        DestroyWindow(dialog);
    }
    return result;
}

BOOL EndDialog(HWND dialog, INT_PTR result)
{
    std::shared_ptr<SDialogInfo> info = DialogInfoOf(dialog);
    if(!info)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    HWND owner = nullptr;
    {
        CWindowManager& manager = CWindowManager::Get();
        std::lock_guard<std::mutex> lock(manager.mutex);
        info->ended = true;
        info->result = result;
        owner = info->disabledOwner;
        info->disabledOwner = nullptr;
    }
    // The owner is enabled before the dialog goes, so that it is the one activated next.
    if(owner != nullptr)
    {
        EnableWindow(owner, TRUE);
    }
    SetWindowPos(dialog, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    PostMessageW(dialog, WM_NULL, 0, 0);
    return TRUE;
}

LONG GetDialogBaseUnits()
{
    const SIZE units = DialogBaseUnitsOfFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    return MAKELONG(static_cast<WORD>(units.cx), static_cast<WORD>(units.cy));
}

BOOL MapDialogRect(HWND dialog, RECT* rect)
{
    std::shared_ptr<SDialogInfo> info = DialogInfoOf(dialog);
    if(!info || rect == nullptr)
    {
        SetLastError(info ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    SIZE units{};
    {
        CWindowManager& manager = CWindowManager::Get();
        std::lock_guard<std::mutex> lock(manager.mutex);
        units = info->baseUnits;
    }
    *rect = UnitsToPixels(*rect, units);
    return TRUE;
}
