// A plain "Button": push buttons, check boxes, radio buttons and group boxes, drawn simply, pressed
// by the mouse, the space bar or BM_CLICK, and telling the parent with BN_CLICKED.
#include <algorithm>

#include "ControlDrawing.h"
#include "SystemClasses.h"

using namespace PixoriaLib::Win;

namespace
{
// State bits kept with the window: BST_ check state, BST_PUSHED, BST_FOCUS, and whether the mouse
// button went down on it.
constexpr LONG_PTR MouseDownState = 0x0100;

DWORD TypeOf(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)) & BS_TYPEMASK;
}

bool IsPush(DWORD type)
{
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW || type == BS_USERBUTTON;
}

bool IsRadio(DWORD type)
{
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

bool IsCheck(DWORD type)
{
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

LONG_PTR StateOf(HWND hwnd)
{
    return GetWindowLongPtrW(hwnd, ControlStateIndex);
}

void ChangeState(HWND hwnd, LONG_PTR set, LONG_PTR clear)
{
    const LONG_PTR before = StateOf(hwnd);
    const LONG_PTR after = (before & ~clear) | set;
    if(after != before)
    {
        SetWindowLongPtrW(hwnd, ControlStateIndex, after);
        InvalidateRect(hwnd, nullptr, FALSE);
    }
}

void SetCheck(HWND hwnd, UINT check)
{
    const DWORD type = TypeOf(hwnd);
    if(!IsCheck(type) && !IsRadio(type))
    {
        return;
    }
    const UINT limit = type == BS_3STATE || type == BS_AUTO3STATE ? BST_INDETERMINATE : BST_CHECKED;
    ChangeState(hwnd, std::min(check, limit), BST_CHECKED | BST_INDETERMINATE);
    if(IsRadio(type))
    {
        // The checked radio button of a group is the one Tab stops at.
        const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
        SetWindowLongW(hwnd, GWL_STYLE, check == BST_CHECKED ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP));
    }
}

// Clicked: automatic buttons change their check, then the parent hears of it.
void Click(HWND hwnd)
{
    const DWORD type = TypeOf(hwnd);
    const UINT check = static_cast<UINT>(StateOf(hwnd) & (BST_CHECKED | BST_INDETERMINATE));
    if(type == BS_AUTOCHECKBOX)
    {
        SetCheck(hwnd, check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    }
    else if(type == BS_AUTO3STATE)
    {
        SetCheck(hwnd, (check + 1) % 3);
    }
    else if(type == BS_AUTORADIOBUTTON)
    {
        // The group runs from the nearest sibling with WS_GROUP (this one included) to the next one.
        HWND first = hwnd;
        while((GetWindowLongW(first, GWL_STYLE) & WS_GROUP) == 0 && GetWindow(first, GW_HWNDPREV) != nullptr)
        {
            first = GetWindow(first, GW_HWNDPREV);
        }
        for(HWND other = first; other != nullptr; other = GetWindow(other, GW_HWNDNEXT))
        {
            if(other != first && (GetWindowLongW(other, GWL_STYLE) & WS_GROUP) != 0)
            {
                break;
            }
            if(other != hwnd && TypeOf(other) == BS_AUTORADIOBUTTON &&
               (SendMessageW(other, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0)
            {
                SendMessageW(other, BM_SETCHECK, BST_UNCHECKED, 0);
            }
        }
        SetCheck(hwnd, BST_CHECKED);
    }
    NotifyControlParent(hwnd, BN_CLICKED);
}

void DrawLabel(HDC dc, HWND hwnd, RECT rect, UINT format)
{
    wchar_t text[512] = {};
    GetWindowTextW(hwnd, text, 512);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawTextW(dc, text, -1, &rect, format);
}

void PaintPush(HWND hwnd, HDC dc, const RECT& client, LONG_PTR state, DWORD type)
{
    RECT face = client;
    if(type == BS_DEFPUSHBUTTON)
    {
        FrameRect(dc, &face, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&face, -1, -1);
    }
    const bool pushed = (state & BST_PUSHED) != 0;
    DrawEdge(dc, &face, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST | (pushed ? BF_FLAT : 0));
    if(pushed)
    {
        OffsetRect(&face, 1, 1);
    }
    DrawLabel(dc, hwnd, face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if((state & BST_FOCUS) != 0)
    {
        RECT focus = client;
        InflateRect(&focus, -4, -4);
        DrawFocusRect(dc, &focus);
    }
}

void PaintCheckOrRadio(HWND hwnd, HDC dc, const RECT& client, LONG_PTR state, DWORD type)
{
    const int box = GetSystemMetrics(SM_CXMENUCHECK) - 2;
    const int top = (client.top + client.bottom - box) / 2;
    RECT mark{client.left, top, client.left + box, top + box};
    const COLORREF glyph = GetSysColor(IsWindowEnabled(hwnd) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    if(IsRadio(type))
    {
        HGDIOBJ oldBrush = SelectObject(dc, GetSysColorBrush(COLOR_WINDOW));
        HGDIOBJ oldPen = SelectObject(dc, GetStockObject(DC_PEN));
        SetDCPenColor(dc, GetSysColor(COLOR_3DSHADOW));
        Ellipse(dc, mark.left, mark.top, mark.right, mark.bottom);
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        if((state & BST_CHECKED) != 0)
        {
            DrawBulletGlyph(dc, mark, glyph);
        }
    }
    else
    {
        RECT inside = mark;
        DrawEdge(dc, &inside, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        FillRect(dc, &inside, GetSysColorBrush((state & BST_INDETERMINATE) != 0 ? COLOR_3DFACE : COLOR_WINDOW));
        if((state & (BST_CHECKED | BST_INDETERMINATE)) != 0)
        {
            DrawCheckGlyph(dc, inside, glyph);
        }
    }
    RECT label{mark.right + 4, client.top, client.right, client.bottom};
    DrawLabel(dc, hwnd, label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if((state & BST_FOCUS) != 0)
    {
        DrawFocusRect(dc, &label);
    }
}

void PaintGroupBox(HWND hwnd, HDC dc, const RECT& client)
{
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    RECT frame = client;
    frame.top += metrics.tmHeight / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    wchar_t text[256] = {};
    if(GetWindowTextW(hwnd, text, 256) > 0)
    {
        RECT label{client.left + 8, client.top, client.right - 8, client.top + metrics.tmHeight};
        DrawTextW(dc, text, -1, &label, DT_SINGLELINE | DT_CALCRECT);
        InflateRect(&label, 2, 0);
        FillRect(dc, &label, GetSysColorBrush(COLOR_3DFACE));
        InflateRect(&label, -2, 0);
        DrawLabel(dc, hwnd, label, DT_LEFT | DT_SINGLELINE);
    }
}

void Paint(HWND hwnd)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    if(dc == nullptr)
    {
        return;
    }
    RECT client{};
    GetClientRect(hwnd, &client);
    const DWORD type = TypeOf(hwnd);
    const LONG_PTR state = StateOf(hwnd);
    if(type == BS_OWNERDRAW)
    {
        const UINT itemState = ((state & BST_PUSHED) != 0 ? ODS_SELECTED : 0) |
                               ((state & BST_FOCUS) != 0 ? ODS_FOCUS : 0) | (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
        DRAWITEMSTRUCT draw{
            ODT_BUTTON, static_cast<UINT>(GetDlgCtrlID(hwnd)), 0, ODA_DRAWENTIRE, itemState, hwnd, dc, client, 0};
        SendMessageW(GetParent(hwnd), WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
        EndPaint(hwnd, &paint);
        return;
    }
    auto brush =
        reinterpret_cast<HBRUSH>(SendMessageW(GetParent(hwnd), IsPush(type) ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC,
                                              reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)));
    FillRect(dc, &client, brush != nullptr ? brush : GetSysColorBrush(COLOR_3DFACE));
    HGDIOBJ previousFont = SelectObject(dc, ControlFont(hwnd));
    if(type == BS_GROUPBOX)
    {
        PaintGroupBox(hwnd, dc, client);
    }
    else if(IsPush(type))
    {
        PaintPush(hwnd, dc, client, state, type);
    }
    else
    {
        PaintCheckOrRadio(hwnd, dc, client, state, type);
    }
    SelectObject(dc, previousFont);
    EndPaint(hwnd, &paint);
}

LRESULT DialogCode(DWORD type)
{
    if(type == BS_GROUPBOX)
    {
        return DLGC_STATIC;
    }
    if(IsRadio(type))
    {
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    }
    if(type == BS_DEFPUSHBUTTON)
    {
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    }
    return IsPush(type) ? DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON : DLGC_BUTTON;
}

bool PointInside(HWND hwnd, LPARAM lParam)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    return PtInRect(&client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) != FALSE;
}
} // namespace

namespace PixoriaLib
{
namespace Win
{
LRESULT ButtonProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT fontResult = 0;
    if(HandleControlFontMessage(hwnd, message, wParam, lParam, fontResult))
    {
        return fontResult;
    }
    switch(message)
    {
    case WM_GETDLGCODE:
        return DialogCode(TypeOf(hwnd));
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint(hwnd);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if(TypeOf(hwnd) == BS_GROUPBOX)
        {
            return 0;
        }
        SetCapture(hwnd);
        SetFocus(hwnd);
        ChangeState(hwnd, BST_PUSHED | MouseDownState, 0);
        return 0;
    case WM_MOUSEMOVE:
        if((StateOf(hwnd) & MouseDownState) != 0)
        {
            ChangeState(hwnd, PointInside(hwnd, lParam) ? BST_PUSHED : 0, PointInside(hwnd, lParam) ? 0 : BST_PUSHED);
        }
        return 0;
    case WM_LBUTTONUP:
    {
        const bool clicked = (StateOf(hwnd) & MouseDownState) != 0 && PointInside(hwnd, lParam);
        ChangeState(hwnd, 0, BST_PUSHED | MouseDownState);
        if(GetCapture() == hwnd)
        {
            ReleaseCapture();
        }
        if(clicked)
        {
            Click(hwnd);
        }
        return 0;
    }
    case WM_CAPTURECHANGED:
        ChangeState(hwnd, 0, BST_PUSHED | MouseDownState);
        return 0;
    case WM_KEYDOWN:
        if(wParam == VK_SPACE && TypeOf(hwnd) != BS_GROUPBOX)
        {
            ChangeState(hwnd, BST_PUSHED, 0);
            return 0;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_KEYUP:
        if(wParam == VK_SPACE && (StateOf(hwnd) & BST_PUSHED) != 0)
        {
            ChangeState(hwnd, 0, BST_PUSHED);
            Click(hwnd);
            return 0;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_SETFOCUS:
        ChangeState(hwnd, BST_FOCUS, 0);
        return 0;
    case WM_KILLFOCUS:
        ChangeState(hwnd, 0, BST_FOCUS | BST_PUSHED);
        return 0;
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_SETTEXT:
    {
        const LRESULT result = DefWindowProcW(hwnd, message, wParam, lParam);
        InvalidateRect(hwnd, nullptr, FALSE);
        return result;
    }
    case BM_GETCHECK:
        return StateOf(hwnd) & (BST_CHECKED | BST_INDETERMINATE);
    case BM_SETCHECK:
        SetCheck(hwnd, static_cast<UINT>(wParam));
        return 0;
    case BM_GETSTATE:
        return StateOf(hwnd) & (BST_CHECKED | BST_INDETERMINATE | BST_PUSHED | BST_FOCUS);
    case BM_SETSTATE:
        ChangeState(hwnd, wParam != 0 ? BST_PUSHED : 0, wParam != 0 ? 0 : BST_PUSHED);
        return 0;
    case BM_SETSTYLE:
    {
        const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
        SetWindowLongW(hwnd, GWL_STYLE, static_cast<LONG>((style & ~BS_TYPEMASK) | (wParam & BS_TYPEMASK)));
        if(lParam != 0)
        {
            InvalidateRect(hwnd, nullptr, FALSE);
        }
        return 0;
    }
    case BM_CLICK:
        // As the mouse would: down, then up inside.
        if(IsWindowEnabled(hwnd))
        {
            SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
            SendMessageW(hwnd, WM_LBUTTONUP, 0, 0);
        }
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}
} // namespace Win
} // namespace PixoriaLib
