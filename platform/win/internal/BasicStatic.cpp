// A plain "Static": text (left, centred or right, wrapped), filled or framed rectangles, etched
// lines and owner-drawn statics. Transparent to the mouse unless SS_NOTIFY.
#include "SystemClasses.h"

using namespace PixoriaLib::Win;

namespace
{
UINT TextFormat(DWORD style)
{
    UINT format = DT_EXPANDTABS;
    switch(style & SS_TYPEMASK)
    {
    case SS_CENTER:
        format |= DT_CENTER | DT_WORDBREAK;
        break;
    case SS_RIGHT:
        format |= DT_RIGHT | DT_WORDBREAK;
        break;
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP:
        format |= DT_LEFT | DT_SINGLELINE;
        break;
    default:
        format |= DT_LEFT | DT_WORDBREAK;
        break;
    }
    if((style & SS_NOPREFIX) != 0)
    {
        format |= DT_NOPREFIX;
    }
    if((style & SS_CENTERIMAGE) != 0)
    {
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    }
    if((style & SS_WORDELLIPSIS) == SS_ENDELLIPSIS)
    {
        format |= DT_END_ELLIPSIS;
    }
    return format;
}

// The colour of the rectangle and frame kinds.
int ShapeColor(DWORD type)
{
    switch(type)
    {
    case SS_BLACKRECT:
    case SS_BLACKFRAME:
        return COLOR_WINDOWFRAME;
    case SS_GRAYRECT:
    case SS_GRAYFRAME:
        return COLOR_3DSHADOW;
    default:
        return COLOR_WINDOW;
    }
}

void PaintShape(HDC dc, const RECT& client, DWORD type)
{
    RECT area = client;
    switch(type)
    {
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT:
        FillRect(dc, &area, GetSysColorBrush(ShapeColor(type)));
        break;
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
        FrameRect(dc, &area, GetSysColorBrush(ShapeColor(type)));
        break;
    case SS_ETCHEDHORZ:
        area.bottom = area.top + 2;
        DrawEdge(dc, &area, EDGE_ETCHED, BF_TOP | BF_BOTTOM);
        break;
    case SS_ETCHEDVERT:
        area.right = area.left + 2;
        DrawEdge(dc, &area, EDGE_ETCHED, BF_LEFT | BF_RIGHT);
        break;
    case SS_ETCHEDFRAME:
        DrawEdge(dc, &area, EDGE_ETCHED, BF_RECT);
        break;
    default:
        break;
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
    const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    const DWORD type = style & SS_TYPEMASK;
    if(type == SS_OWNERDRAW)
    {
        DRAWITEMSTRUCT draw{ODT_STATIC,
                            static_cast<UINT>(GetDlgCtrlID(hwnd)),
                            0,
                            ODA_DRAWENTIRE,
                            IsWindowEnabled(hwnd) ? 0u : ODS_DISABLED,
                            hwnd,
                            dc,
                            client,
                            0};
        SendMessageW(GetParent(hwnd), WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
        EndPaint(hwnd, &paint);
        return;
    }
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(hwnd), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)));
    FillRect(dc, &client, brush != nullptr ? brush : GetSysColorBrush(COLOR_3DFACE));
    if((type >= SS_BLACKRECT && type <= SS_WHITEFRAME) || (type >= SS_ETCHEDHORZ && type <= SS_ETCHEDFRAME))
    {
        PaintShape(dc, client, type);
    }
    else if(type <= SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP)
    {
        wchar_t text[2048] = {};
        GetWindowTextW(hwnd, text, 2048);
        HGDIOBJ previousFont = SelectObject(dc, ControlFont(hwnd));
        SetBkMode(dc, TRANSPARENT);
        if(!IsWindowEnabled(hwnd))
        {
            SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        }
        DrawTextW(dc, text, -1, &client, TextFormat(style));
        SelectObject(dc, previousFont);
    }
    EndPaint(hwnd, &paint);
}

void Notify(HWND hwnd, WORD code)
{
    if((GetWindowLongW(hwnd, GWL_STYLE) & SS_NOTIFY) != 0)
    {
        NotifyControlParent(hwnd, code);
    }
}
} // namespace

namespace PixoriaLib
{
namespace Win
{
LRESULT StaticProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT fontResult = 0;
    if(HandleControlFontMessage(hwnd, message, wParam, lParam, fontResult))
    {
        return fontResult;
    }
    switch(message)
    {
    case WM_NCHITTEST:
        if((GetWindowLongW(hwnd, GWL_STYLE) & SS_NOTIFY) == 0)
        {
            return HTTRANSPARENT;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint(hwnd);
        return 0;
    case WM_LBUTTONDOWN:
        Notify(hwnd, STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        Notify(hwnd, STN_DBLCLK);
        return 0;
    case WM_ENABLE:
        Notify(hwnd, wParam != 0 ? STN_ENABLE : STN_DISABLE);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_SETTEXT:
    {
        const LRESULT result = DefWindowProcW(hwnd, message, wParam, lParam);
        InvalidateRect(hwnd, nullptr, FALSE);
        return result;
    }
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}
} // namespace Win
} // namespace PixoriaLib
