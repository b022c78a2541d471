// The message box: a modal dialog of the layer, built from a template in memory, laid out when it
// starts (text wrapped to fit the work area, buttons below it) with an icon drawn by the layer.
#include <algorithm>
#include <string>
#include <vector>

#include "ControlDrawing.h"
#include "DialogInternals.h"
#include "TextConversion.h"

using namespace PixoriaLib::Win;

namespace
{
constexpr WORD TextId = 0xFFFF;

struct SButtonSpec
{
    int id;
    const wchar_t* label;
};

struct SMessageBox
{
    std::wstring text;
    UINT type = 0;
    std::vector<SButtonSpec> buttons;
    RECT iconRect{0, 0, 0, 0};
};

std::vector<SButtonSpec> ButtonsOf(UINT type)
{
    switch(type & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        return {{IDOK, L"OK"}, {IDCANCEL, L"Cancel"}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, L"&Abort"}, {IDRETRY, L"&Retry"}, {IDIGNORE, L"&Ignore"}};
    case MB_YESNOCANCEL:
        return {{IDYES, L"&Yes"}, {IDNO, L"&No"}, {IDCANCEL, L"Cancel"}};
    case MB_YESNO:
        return {{IDYES, L"&Yes"}, {IDNO, L"&No"}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, L"&Retry"}, {IDCANCEL, L"Cancel"}};
    case MB_CANCELTRYCONTINUE:
        return {{IDCANCEL, L"Cancel"}, {IDTRYAGAIN, L"&Try Again"}, {IDCONTINUE, L"&Continue"}};
    default:
        return {{IDOK, L"OK"}};
    }
}

// Writes a dialog template in the platform's layout.
class CTemplateWriter
{
public:
    void Header(DWORD style, DWORD exStyle, WORD count)
    {
        const DLGTEMPLATE header{style, exStyle, count, 0, 0, 0, 0};
        Append(&header, sizeof(header));
    }
    void Item(DWORD style, WORD id, WORD classOrdinal, const std::wstring& title)
    {
        Align(sizeof(DWORD));
        const DLGITEMTEMPLATE item{style, 0, 0, 0, 1, 1, id};
        Append(&item, sizeof(item));
        Word(0xFFFF);
        Word(classOrdinal);
        Text(title);
        Word(0); // no creation data
    }
    void Word(WORD value) { Append(&value, sizeof(value)); }
    void Text(const std::wstring& text)
    {
        const std::u16string units = PixoriaLib::Text::WideToUtf16(text);
        Append(units.data(), units.size() * sizeof(char16_t));
        Word(0);
    }
    // The template, in memory aligned as templates must be.
    std::vector<DWORD> Finish() const
    {
        std::vector<DWORD> words((m_bytes.size() + 3) / 4, 0);
        std::copy(m_bytes.begin(), m_bytes.end(), reinterpret_cast<BYTE*>(words.data()));
        return words;
    }

private:
    void Append(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const BYTE*>(data);
        m_bytes.insert(m_bytes.end(), bytes, bytes + size);
    }
    void Align(size_t alignment)
    {
        while(m_bytes.size() % alignment != 0)
        {
            m_bytes.push_back(0);
        }
    }

    std::vector<BYTE> m_bytes;
};

constexpr WORD ButtonOrdinal = 0x0080;
constexpr WORD StaticOrdinal = 0x0082;

// The icon of the type as simple shapes: a red disc with a cross, a yellow triangle with an
// exclamation mark, a blue disc with an "i" or a question mark.
void DrawMessageIcon(HDC dc, const RECT& rect, UINT icon)
{
    const int size = rect.right - rect.left;
    const int cx = (rect.left + rect.right) / 2;
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(DC_BRUSH));
    const COLORREF white = RGB(255, 255, 255);
    if(icon == MB_ICONEXCLAMATION)
    {
        SetDCBrushColor(dc, RGB(255, 196, 0));
        const POINT triangle[3] = {POINT{cx, rect.top + 1}, POINT{rect.right - 1, rect.bottom - 2},
                                   POINT{rect.left + 1, rect.bottom - 2}};
        Polygon(dc, triangle, 3);
        SetDCBrushColor(dc, RGB(0, 0, 0));
        const int bar = std::max(2, size / 10);
        Rectangle(dc, cx - bar / 2 - 1, rect.top + size * 3 / 10, cx + bar / 2 + 1, rect.top + size * 2 / 3);
        Rectangle(dc, cx - bar / 2 - 1, rect.top + size * 3 / 4, cx + bar / 2 + 1, rect.top + size * 3 / 4 + bar + 1);
    }
    else
    {
        SetDCBrushColor(dc, icon == MB_ICONHAND ? RGB(200, 40, 30) : RGB(0, 100, 180));
        Ellipse(dc, rect.left, rect.top, rect.right, rect.bottom);
        SetDCBrushColor(dc, white);
        const int bar = std::max(2, size / 8);
        if(icon == MB_ICONHAND)
        {
            HPEN cross = CreatePen(PS_SOLID, bar, white);
            SelectObject(dc, cross);
            const int reach = size / 4;
            MoveToEx(dc, cx - reach, rect.top + size / 2 - reach, nullptr);
            LineTo(dc, cx + reach, rect.top + size / 2 + reach);
            MoveToEx(dc, cx + reach, rect.top + size / 2 - reach, nullptr);
            LineTo(dc, cx - reach, rect.top + size / 2 + reach);
            SelectObject(dc, GetStockObject(NULL_PEN));
            DeleteObject(cross);
        }
        else if(icon == MB_ICONASTERISK)
        {
            Rectangle(dc, cx - bar / 2, rect.top + size * 7 / 16, cx + bar / 2 + 1, rect.top + size * 13 / 16);
            Rectangle(dc, cx - bar / 2, rect.top + size * 3 / 16, cx + bar / 2 + 1, rect.top + size * 3 / 16 + bar + 1);
        }
        else
        {
            HFONT font = CreateFontW(-size * 3 / 4, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
            HGDIOBJ oldFont = SelectObject(dc, font);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, white);
            RECT mark = rect;
            DrawTextW(dc, L"?", 1, &mark, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            SelectObject(dc, oldFont);
            DeleteObject(font);
        }
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
}

bool HasIcon(UINT type)
{
    const UINT icon = type & MB_ICONMASK;
    return icon == MB_ICONHAND || icon == MB_ICONQUESTION || icon == MB_ICONEXCLAMATION || icon == MB_ICONASTERISK;
}

int Scaled(int value)
{
    return MulDiv(value, static_cast<int>(GetDpiForSystem()), 96);
}

// Places the text, icon and buttons and sizes the box: the text wraps at three quarters of the
// work area's width and is cut where it would leave the work area's height.
void LayOut(HWND dialog, SMessageBox& box)
{
    const HMONITOR monitor = MonitorFromWindow(GetWindow(dialog, GW_OWNER), MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO monitorInfo{};
    monitorInfo.cbSize = sizeof(monitorInfo);
    GetMonitorInfoW(monitor, &monitorInfo);
    const RECT work = monitorInfo.rcWork;
    const DWORD style = static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE));
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const int frameWidth = frame.right - frame.left;
    const int frameHeight = frame.bottom - frame.top;

    const int margin = Scaled(12);
    const int gap = Scaled(6);
    const bool hasIcon = HasIcon(box.type);
    const int iconSize = hasIcon ? GetSystemMetrics(SM_CXICON) : 0;
    const int iconSpace = hasIcon ? iconSize + margin : 0;
    HDC dc = GetDC(dialog);
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
    const int wrapWidth = std::max(Scaled(100), (work.right - work.left) * 3 / 4 - frameWidth - 2 * margin - iconSpace);
    RECT textRect{0, 0, wrapWidth, 0};
    DrawTextW(dc, box.text.c_str(), -1, &textRect, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    int buttonWidth = Scaled(75);
    for(const SButtonSpec& button : box.buttons)
    {
        RECT label{0, 0, 0, 0};
        DrawTextW(dc, button.label, -1, &label, DT_CALCRECT | DT_SINGLELINE);
        buttonWidth = std::max<int>(buttonWidth, label.right + 2 * margin);
    }
    SelectObject(dc, oldFont);
    ReleaseDC(dialog, dc);

    const int buttonHeight = Scaled(23);
    const int count = static_cast<int>(box.buttons.size());
    const int buttonsWidth = count * buttonWidth + (count - 1) * gap;
    const int maxTextHeight = (work.bottom - work.top) - frameHeight - 3 * margin - buttonHeight;
    const int textWidth = textRect.right - textRect.left;
    const int textHeight = std::min<int>(textRect.bottom - textRect.top, std::max(maxTextHeight, 0));
    const int clientWidth = std::max(iconSpace + textWidth, buttonsWidth) + 2 * margin;
    const int upperHeight = std::max(iconSize, textHeight);
    const int buttonsTop = margin + upperHeight + margin;
    const int clientHeight = buttonsTop + buttonHeight + margin;

    box.iconRect = RECT{margin, margin + (upperHeight - iconSize) / 2, margin + iconSize,
                        margin + (upperHeight - iconSize) / 2 + iconSize};
    MoveWindow(GetDlgItem(dialog, TextId), margin + iconSpace, margin + (upperHeight - textHeight) / 2, textWidth,
               textHeight, FALSE);
    int left = clientWidth - margin - buttonsWidth;
    for(const SButtonSpec& button : box.buttons)
    {
        MoveWindow(GetDlgItem(dialog, button.id), left, buttonsTop, buttonWidth, buttonHeight, FALSE);
        left += buttonWidth + gap;
    }

    const int width = clientWidth + frameWidth;
    const int height = clientHeight + frameHeight;
    RECT around = work;
    HWND owner = GetWindow(dialog, GW_OWNER);
    if(owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner))
    {
        GetWindowRect(owner, &around);
    }
    int x = (around.left + around.right - width) / 2;
    int y = (around.top + around.bottom - height) / 2;
    x = std::max(std::min<int>(x, work.right - width), work.left);
    y = std::max(std::min<int>(y, work.bottom - height), work.top);
    SetWindowPos(dialog, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Has(const SMessageBox& box, int id)
{
    return std::any_of(box.buttons.begin(), box.buttons.end(), [id](const SButtonSpec& b) { return b.id == id; });
}

INT_PTR MessageBoxProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* box = reinterpret_cast<SMessageBox*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch(message)
    {
    case WM_INITDIALOG:
    {
        box = reinterpret_cast<SMessageBox*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        LayOut(dialog, *box);
        const size_t index = std::min<size_t>((box->type & MB_DEFMASK) >> 8, box->buttons.size() - 1);
        const int defaultId = box->buttons[index].id;
        SendMessageW(dialog, DM_SETDEFID, static_cast<WPARAM>(defaultId), 0);
        RememberDialogFocus(dialog, GetDlgItem(dialog, defaultId));
        return FALSE;
    }
    case WM_COMMAND:
    {
        const int id = LOWORD(wParam);
        if(box != nullptr && Has(*box, id))
        {
            EndDialog(dialog, id);
        }
        else if(box != nullptr && id == IDCANCEL && box->buttons.size() == 1 && box->buttons[0].id == IDOK)
        {
            // Escape or the close box on a box with only OK.
            EndDialog(dialog, IDOK);
        }
        return TRUE;
    }
    case WM_PAINT:
    {
        if(box == nullptr || !HasIcon(box->type))
        {
            return FALSE;
        }
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(dialog, &paint);
        DrawMessageIcon(dc, box->iconRect, box->type & MB_ICONMASK);
        EndPaint(dialog, &paint);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// MB_TASKMODAL without an owner: every enabled top-level window of the thread waits too.
std::vector<HWND> DisableThreadWindows()
{
    std::vector<HWND> windows;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM data) {
            if(IsWindowEnabled(hwnd) && (GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) == 0)
            {
                reinterpret_cast<std::vector<HWND>*>(data)->push_back(hwnd);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    for(HWND hwnd : windows)
    {
        EnableWindow(hwnd, FALSE);
    }
    return windows;
}
} // namespace

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type)
{
    SMessageBox box;
    box.text = text != nullptr ? text : L"";
    box.type = type;
    box.buttons = ButtonsOf(type);
    const bool hasClose = Has(box, IDCANCEL) || (box.buttons.size() == 1 && box.buttons[0].id == IDOK);

    CTemplateWriter writer;
    const DWORD style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT | (hasClose ? WS_SYSMENU : 0);
    writer.Header(style, (type & MB_TOPMOST) != 0 ? WS_EX_TOPMOST : 0, static_cast<WORD>(1 + box.buttons.size()));
    writer.Word(0); // no menu
    writer.Word(0); // the dialog class
    writer.Text(caption != nullptr ? caption : L"Error");
    writer.Word(0x7FFF); // the message font
    writer.Text(L"");
    writer.Item(WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX, TextId, StaticOrdinal, box.text);
    for(size_t i = 0; i < box.buttons.size(); ++i)
    {
        writer.Item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == 0 ? WS_GROUP : 0) | BS_PUSHBUTTON,
                    static_cast<WORD>(box.buttons[i].id), ButtonOrdinal, box.buttons[i].label);
    }

    std::vector<HWND> disabled;
    if(owner == nullptr && (type & MB_TASKMODAL) != 0)
    {
        disabled = DisableThreadWindows();
    }
    const std::vector<DWORD> dialogTemplate = writer.Finish();
    const INT_PTR result = DialogBoxIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(dialogTemplate.data()),
                                                   owner, MessageBoxProcedure, reinterpret_cast<LPARAM>(&box));
    for(HWND hwnd : disabled)
    {
        EnableWindow(hwnd, TRUE);
    }
    return result > 0 ? static_cast<int>(result) : 0;
}
