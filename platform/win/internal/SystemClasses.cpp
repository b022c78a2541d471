#include "SystemClasses.h"

#include "MenuInternals.h"

#include "WinControls.h"
#include "WinDialogs.h"

namespace PixoriaLib
{
namespace Win
{
namespace
{
struct SSystemClass
{
    const wchar_t* name;
    ATOM atom;
    UINT style;
    WNDPROC procedure;
    int windowExtraBytes;
};

// Popup menu windows keep their menu and owner in their extra bytes, dialogs their data (DWLP_),
// the controls their state and font.
const SSystemClass SystemClassTable[] = {
    {L"#32768", 0x8000, CS_DBLCLKS | CS_SAVEBITS | CS_DROPSHADOW, MenuPopupProcedure,
     static_cast<int>(2 * sizeof(LONG_PTR))},
    {L"#32770", 0x8002, CS_DBLCLKS | CS_SAVEBITS, DefDlgProcW, DLGWINDOWEXTRA},
    {L"Button", 0x8100, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, ButtonProcedure, ControlExtraBytes},
    {L"Static", 0x8101, CS_DBLCLKS | CS_PARENTDC, StaticProcedure, ControlExtraBytes},
};

const wchar_t* const TemplateOrdinalClasses[] = {L"Button", L"Edit", L"Static", L"ListBox", L"ScrollBar", L"ComboBox"};
constexpr WORD FirstTemplateOrdinal = 0x0080;

bool Matches(const SSystemClass& entry, LPCWSTR name)
{
    if(IS_INTRESOURCE(name))
    {
        return entry.atom == static_cast<ATOM>(reinterpret_cast<UINT_PTR>(name));
    }
    return SameClassName(entry.name, name);
}
} // namespace

std::shared_ptr<SWindowClass> FindSystemClassLocked(CWindowManager& manager, LPCWSTR name)
{
    if(name == nullptr)
    {
        return nullptr;
    }
    for(const std::shared_ptr<SWindowClass>& made : manager.systemClasses)
    {
        if(IS_INTRESOURCE(name) ? made->atom == static_cast<ATOM>(reinterpret_cast<UINT_PTR>(name))
                                : SameClassName(made->name, name))
        {
            return made;
        }
    }
    for(const SSystemClass& entry : SystemClassTable)
    {
        if(Matches(entry, name))
        {
            auto record = std::make_shared<SWindowClass>();
            record->atom = entry.atom;
            record->name = entry.name;
            record->style = entry.style | CS_GLOBALCLASS;
            record->procedure = entry.procedure;
            record->windowExtraBytes = entry.windowExtraBytes;
            record->cursor = LoadCursorW(nullptr, IDC_ARROW);
            manager.systemClasses.push_back(record);
            return record;
        }
    }
    return nullptr;
}

HFONT ControlFont(HWND control)
{
    auto font = reinterpret_cast<HFONT>(GetWindowLongPtrW(control, ControlFontIndex));
    return font != nullptr ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

bool HandleControlFontMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if(message == WM_SETFONT)
    {
        SetWindowLongPtrW(control, ControlFontIndex, static_cast<LONG_PTR>(wParam));
        if(LOWORD(lParam) != 0)
        {
            InvalidateRect(control, nullptr, TRUE);
        }
        result = 0;
        return true;
    }
    if(message == WM_GETFONT)
    {
        result = GetWindowLongPtrW(control, ControlFontIndex);
        return true;
    }
    return false;
}

void NotifyControlParent(HWND control, WORD code)
{
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(control)), code),
                 reinterpret_cast<LPARAM>(control));
}

LPCWSTR SystemClassNameOfOrdinal(WORD ordinal)
{
    const size_t index = static_cast<size_t>(ordinal) - FirstTemplateOrdinal;
    return ordinal >= FirstTemplateOrdinal && index < std::size(TemplateOrdinalClasses) ? TemplateOrdinalClasses[index]
                                                                                        : nullptr;
}
} // namespace Win
} // namespace PixoriaLib
