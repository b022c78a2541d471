// Message-map entries of window messages, each with the handler its message is cracked for:
//
//   ON_WM_SIZE()            void OnSize(UINT type, int cx, int cy)
//   ON_WM_LBUTTONDOWN()     void OnLButtonDown(UINT flags, CPoint point)
//   ON_WM_CTLCOLOR()        HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT controlType), for every WM_CTLCOLOR*
//   ON_WM_INITMENUPOPUP()   void OnInitMenuPopup(CMenu* popup, UINT index, BOOL systemMenu)
//
// The handler is the member of the class whose map it is (ThisClass), under the name the message
// gives it (OnSize); CWnd declares each of them with the default handling.
#pragma once

#include <type_traits>

#include "AfxMessageMap.h"
#include "CDC.h"
#include "CMenu.h"
#include "CPoint.h"
#include "CScrollBar.h"
#include "CWnd.h"
#include "WinControls.h"
#include "WinShell.h"

// What a reflected WM_CTLCOLOR* carries to the control.
struct AFX_CTLCOLOR
{
    HWND hWnd;
    HDC hDC;
    UINT nCtlType;
};

namespace AfxDispatch
{
// Calls the handler and keeps what it returns as the message's result (nothing for void handlers).
template<typename Call>
BOOL Invoke(AFX_MSG_ARGS& args, Call&& call)
{
    using Result = decltype(call());
    if constexpr(std::is_void_v<Result>)
    {
        call();
    }
    else if constexpr(std::is_pointer_v<Result>)
    {
        args.result = reinterpret_cast<LRESULT>(call());
    }
    else
    {
        args.result = static_cast<LRESULT>(call());
    }
    return TRUE;
}

inline CWnd* WindowOf(WPARAM value)
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(value));
}
inline CWnd* WindowOf(LPARAM value)
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(value));
}
inline WORD Low(LPARAM value)
{
    return LOWORD(static_cast<DWORD_PTR>(value));
}
inline WORD High(LPARAM value)
{
    return HIWORD(static_cast<DWORD_PTR>(value));
}

template<auto Method>
BOOL NoArguments(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] { return (Target<Method>(target)->*Method)(); });
}
template<auto Method>
BOOL CreateStruct(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args,
                  [&] { return (Target<Method>(target)->*Method)(reinterpret_cast<LPCREATESTRUCT>(args.lParam)); });
}
template<auto Method>
BOOL DeviceContext(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(
        args, [&] { return (Target<Method>(target)->*Method)(CDC::FromHandle(reinterpret_cast<HDC>(args.wParam))); });
}
template<auto Method>
BOOL Size(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] {
        return (Target<Method>(target)->*Method)(static_cast<UINT>(args.wParam), Low(args.lParam), High(args.lParam));
    });
}
template<auto Method>
BOOL Move(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(
        args, [&] { return (Target<Method>(target)->*Method)(GET_X_LPARAM(args.lParam), GET_Y_LPARAM(args.lParam)); });
}
// A value in wParam and a structure in lParam.
template<auto Method, typename T>
BOOL ValueAndStruct(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] {
        return (Target<Method>(target)->*Method)(static_cast<UINT>(args.wParam), reinterpret_cast<T*>(args.lParam));
    });
}
template<auto Method, typename T>
BOOL Struct(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] { return (Target<Method>(target)->*Method)(reinterpret_cast<T*>(args.lParam)); });
}
template<auto Method>
BOOL TwoValues(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] {
        return (Target<Method>(target)->*Method)(static_cast<UINT>(args.wParam), static_cast<UINT>(args.lParam));
    });
}
template<auto Method>
BOOL Flag(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] { return (Target<Method>(target)->*Method)(static_cast<BOOL>(args.wParam)); });
}
template<auto Method>
BOOL WindowInWParam(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] { return (Target<Method>(target)->*Method)(WindowOf(args.wParam)); });
}
template<auto Method>
BOOL WindowInLParam(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] { return (Target<Method>(target)->*Method)(WindowOf(args.lParam)); });
}
template<auto Method>
BOOL Activate(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] {
        return (Target<Method>(target)->*Method)(LOWORD(args.wParam), WindowOf(args.lParam),
                                                 static_cast<BOOL>(HIWORD(args.wParam)));
    });
}
template<auto Method>
BOOL ActivateApp(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] {
        return (Target<Method>(target)->*Method)(static_cast<BOOL>(args.wParam), static_cast<DWORD>(args.lParam));
    });
}
template<auto Method>
BOOL MouseActivate(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] {
        return (Target<Method>(target)->*Method)(WindowOf(args.wParam), Low(args.lParam), High(args.lParam));
    });
}
template<auto Method>
BOOL NcCalcSize(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] {
        return (Target<Method>(target)->*Method)(static_cast<BOOL>(args.wParam),
                                                 reinterpret_cast<NCCALCSIZE_PARAMS*>(args.lParam));
    });
}
template<auto Method>
BOOL HitTest(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] { return (Target<Method>(target)->*Method)(CPoint(args.lParam)); });
}
// Flags (or the hit-test code) in wParam and a point in lParam.
template<auto Method>
BOOL Mouse(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(
        args, [&] { return (Target<Method>(target)->*Method)(static_cast<UINT>(args.wParam), CPoint(args.lParam)); });
}
template<auto Method>
BOOL MouseWheel(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] {
        return (Target<Method>(target)->*Method)(LOWORD(args.wParam), static_cast<short>(HIWORD(args.wParam)),
                                                 CPoint(args.lParam));
    });
}
template<auto Method>
BOOL SetCursor(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] {
        return (Target<Method>(target)->*Method)(
            WindowOf(args.wParam), static_cast<UINT>(static_cast<short>(Low(args.lParam))), High(args.lParam));
    });
}
template<auto Method>
BOOL Key(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] {
        return (Target<Method>(target)->*Method)(static_cast<UINT>(args.wParam), Low(args.lParam), High(args.lParam));
    });
}
template<auto Method>
BOOL Timer(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] { return (Target<Method>(target)->*Method)(static_cast<UINT_PTR>(args.wParam)); });
}
template<auto Method>
BOOL SysCommand(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] { return (Target<Method>(target)->*Method)(static_cast<UINT>(args.wParam), args.lParam); });
}
template<auto Method>
BOOL ContextMenu(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] { return (Target<Method>(target)->*Method)(WindowOf(args.wParam), CPoint(args.lParam)); });
}
template<auto Method>
BOOL Scroll(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] {
        return (Target<Method>(target)->*Method)(LOWORD(args.wParam), HIWORD(args.wParam),
                                                 static_cast<CScrollBar*>(WindowOf(args.lParam)));
    });
}
template<auto Method>
BOOL CtlColor(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] {
        return (Target<Method>(target)->*Method)(CDC::FromHandle(reinterpret_cast<HDC>(args.wParam)),
                                                 WindowOf(args.lParam), args.message - WM_CTLCOLORMSGBOX);
    });
}
template<auto Method>
BOOL ValueAndLParam(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] { return (Target<Method>(target)->*Method)(static_cast<UINT>(args.wParam), args.lParam); });
}
template<auto Method>
BOOL DropFiles(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] { return (Target<Method>(target)->*Method)(reinterpret_cast<HDROP>(args.wParam)); });
}
template<auto Method>
BOOL CopyData(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] {
        return (Target<Method>(target)->*Method)(WindowOf(args.wParam), reinterpret_cast<COPYDATASTRUCT*>(args.lParam));
    });
}
template<auto Method>
BOOL SettingChange(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] {
        return (Target<Method>(target)->*Method)(static_cast<UINT>(args.wParam),
                                                 reinterpret_cast<LPCWSTR>(args.lParam));
    });
}
template<auto Method>
BOOL EnterIdle(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(
        args, [&] { return (Target<Method>(target)->*Method)(static_cast<UINT>(args.wParam), WindowOf(args.lParam)); });
}
template<auto Method>
BOOL StyleChange(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] {
        return (Target<Method>(target)->*Method)(static_cast<int>(args.wParam),
                                                 reinterpret_cast<LPSTYLESTRUCT>(args.lParam));
    });
}
// WM_MDIACTIVATE: whether this child is the one activated, then the activated and deactivated ones.
template<auto Method>
BOOL MdiActivate(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    auto* window = Target<Method>(target);
    const HWND activated = reinterpret_cast<HWND>(args.lParam);
    const BOOL isActivated = static_cast<CWnd*>(window)->m_hWnd == activated ? TRUE : FALSE;
    return Invoke(args, [&] { return (window->*Method)(isActivated, WindowOf(args.lParam), WindowOf(args.wParam)); });
}
// Menus: the menu of wParam as an object (a temporary one unless an object holds it).
inline CMenu* MenuOf(WPARAM value)
{
    return CMenu::FromHandle(reinterpret_cast<HMENU>(value));
}
template<auto Method>
BOOL MenuInWParam(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] { return (Target<Method>(target)->*Method)(MenuOf(args.wParam)); });
}
template<auto Method>
BOOL InitMenuPopup(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] {
        return (Target<Method>(target)->*Method)(MenuOf(args.wParam), Low(args.lParam),
                                                 static_cast<BOOL>(High(args.lParam)));
    });
}
template<auto Method>
BOOL MenuSelect(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] {
        return (Target<Method>(target)->*Method)(LOWORD(args.wParam), HIWORD(args.wParam),
                                                 reinterpret_cast<HMENU>(args.lParam));
    });
}
template<auto Method>
BOOL MenuChar(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] {
        return (Target<Method>(target)->*Method)(LOWORD(args.wParam), HIWORD(args.wParam),
                                                 CMenu::FromHandle(reinterpret_cast<HMENU>(args.lParam)));
    });
}
// WM_MEASUREITEM, WM_DRAWITEM: the control's id (0 for menus) and the item's structure.
template<auto Method, typename T>
BOOL IdAndStruct(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] {
        return (Target<Method>(target)->*Method)(static_cast<int>(args.wParam), reinterpret_cast<T*>(args.lParam));
    });
}
// Reflected messages, handled by the control that sent them. A colour handler that gives no brush
// leaves the message to the parent.
template<auto Method>
BOOL CtlColorReflect(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    auto* colour = reinterpret_cast<AFX_CTLCOLOR*>(args.lParam);
    Invoke(args, [&] { return (Target<Method>(target)->*Method)(CDC::FromHandle(colour->hDC), colour->nCtlType); });
    return args.result != 0 ? TRUE : FALSE;
}
template<auto Method>
BOOL ScrollReflect(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return Invoke(args, [&] { return (Target<Method>(target)->*Method)(LOWORD(args.wParam), HIWORD(args.wParam)); });
}
} // namespace AfxDispatch

#define PIXORIA_AFX_WM(message, dispatch, handler)                                                                     \
    PIXORIA_AFX_ENTRY(message, 0, 0, 0, &AfxDispatch::dispatch<&ThisClass::handler>)
#define PIXORIA_AFX_WM_STRUCT(message, dispatch, handler, type)                                                        \
    PIXORIA_AFX_ENTRY(message, 0, 0, 0, (&AfxDispatch::dispatch<&ThisClass::handler, type>))

#define ON_WM_CREATE() PIXORIA_AFX_WM(WM_CREATE, CreateStruct, OnCreate)
#define ON_WM_NCCREATE() PIXORIA_AFX_WM(WM_NCCREATE, CreateStruct, OnNcCreate)
#define ON_WM_DESTROY() PIXORIA_AFX_WM(WM_DESTROY, NoArguments, OnDestroy)
#define ON_WM_NCDESTROY() PIXORIA_AFX_WM(WM_NCDESTROY, NoArguments, OnNcDestroy)
#define ON_WM_CLOSE() PIXORIA_AFX_WM(WM_CLOSE, NoArguments, OnClose)
#define ON_WM_PAINT() PIXORIA_AFX_WM(WM_PAINT, NoArguments, OnPaint)
#define ON_WM_NCPAINT() PIXORIA_AFX_WM(WM_NCPAINT, NoArguments, OnNcPaint)
#define ON_WM_ERASEBKGND() PIXORIA_AFX_WM(WM_ERASEBKGND, DeviceContext, OnEraseBkgnd)
#define ON_WM_SIZE() PIXORIA_AFX_WM(WM_SIZE, Size, OnSize)
#define ON_WM_SIZING() PIXORIA_AFX_WM_STRUCT(WM_SIZING, ValueAndStruct, OnSizing, RECT)
#define ON_WM_MOVE() PIXORIA_AFX_WM(WM_MOVE, Move, OnMove)
#define ON_WM_MOVING() PIXORIA_AFX_WM_STRUCT(WM_MOVING, ValueAndStruct, OnMoving, RECT)
#define ON_WM_WINDOWPOSCHANGING() PIXORIA_AFX_WM_STRUCT(WM_WINDOWPOSCHANGING, Struct, OnWindowPosChanging, WINDOWPOS)
#define ON_WM_WINDOWPOSCHANGED() PIXORIA_AFX_WM_STRUCT(WM_WINDOWPOSCHANGED, Struct, OnWindowPosChanged, WINDOWPOS)
#define ON_WM_GETMINMAXINFO() PIXORIA_AFX_WM_STRUCT(WM_GETMINMAXINFO, Struct, OnGetMinMaxInfo, MINMAXINFO)
#define ON_WM_SHOWWINDOW() PIXORIA_AFX_WM(WM_SHOWWINDOW, TwoValues, OnShowWindow)
#define ON_WM_ENABLE() PIXORIA_AFX_WM(WM_ENABLE, Flag, OnEnable)
#define ON_WM_SETFOCUS() PIXORIA_AFX_WM(WM_SETFOCUS, WindowInWParam, OnSetFocus)
#define ON_WM_KILLFOCUS() PIXORIA_AFX_WM(WM_KILLFOCUS, WindowInWParam, OnKillFocus)
#define ON_WM_ACTIVATE() PIXORIA_AFX_WM(WM_ACTIVATE, Activate, OnActivate)
#define ON_WM_ACTIVATEAPP() PIXORIA_AFX_WM(WM_ACTIVATEAPP, ActivateApp, OnActivateApp)
#define ON_WM_MOUSEACTIVATE() PIXORIA_AFX_WM(WM_MOUSEACTIVATE, MouseActivate, OnMouseActivate)
#define ON_WM_NCACTIVATE() PIXORIA_AFX_WM(WM_NCACTIVATE, Flag, OnNcActivate)
#define ON_WM_NCCALCSIZE() PIXORIA_AFX_WM(WM_NCCALCSIZE, NcCalcSize, OnNcCalcSize)
#define ON_WM_NCHITTEST() PIXORIA_AFX_WM(WM_NCHITTEST, HitTest, OnNcHitTest)
#define ON_WM_NCMOUSEMOVE() PIXORIA_AFX_WM(WM_NCMOUSEMOVE, Mouse, OnNcMouseMove)
#define ON_WM_NCLBUTTONDOWN() PIXORIA_AFX_WM(WM_NCLBUTTONDOWN, Mouse, OnNcLButtonDown)
#define ON_WM_NCLBUTTONUP() PIXORIA_AFX_WM(WM_NCLBUTTONUP, Mouse, OnNcLButtonUp)
#define ON_WM_NCLBUTTONDBLCLK() PIXORIA_AFX_WM(WM_NCLBUTTONDBLCLK, Mouse, OnNcLButtonDblClk)
#define ON_WM_NCRBUTTONDOWN() PIXORIA_AFX_WM(WM_NCRBUTTONDOWN, Mouse, OnNcRButtonDown)
#define ON_WM_NCRBUTTONUP() PIXORIA_AFX_WM(WM_NCRBUTTONUP, Mouse, OnNcRButtonUp)
#define ON_WM_NCMOUSELEAVE() PIXORIA_AFX_WM(WM_NCMOUSELEAVE, NoArguments, OnNcMouseLeave)
#define ON_WM_MOUSEMOVE() PIXORIA_AFX_WM(WM_MOUSEMOVE, Mouse, OnMouseMove)
#define ON_WM_LBUTTONDOWN() PIXORIA_AFX_WM(WM_LBUTTONDOWN, Mouse, OnLButtonDown)
#define ON_WM_LBUTTONUP() PIXORIA_AFX_WM(WM_LBUTTONUP, Mouse, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() PIXORIA_AFX_WM(WM_LBUTTONDBLCLK, Mouse, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() PIXORIA_AFX_WM(WM_RBUTTONDOWN, Mouse, OnRButtonDown)
#define ON_WM_RBUTTONUP() PIXORIA_AFX_WM(WM_RBUTTONUP, Mouse, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() PIXORIA_AFX_WM(WM_RBUTTONDBLCLK, Mouse, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() PIXORIA_AFX_WM(WM_MBUTTONDOWN, Mouse, OnMButtonDown)
#define ON_WM_MBUTTONUP() PIXORIA_AFX_WM(WM_MBUTTONUP, Mouse, OnMButtonUp)
#define ON_WM_MBUTTONDBLCLK() PIXORIA_AFX_WM(WM_MBUTTONDBLCLK, Mouse, OnMButtonDblClk)
#define ON_WM_MOUSEWHEEL() PIXORIA_AFX_WM(WM_MOUSEWHEEL, MouseWheel, OnMouseWheel)
#define ON_WM_MOUSEHWHEEL() PIXORIA_AFX_WM(WM_MOUSEHWHEEL, MouseWheel, OnMouseHWheel)
#define ON_WM_MOUSEHOVER() PIXORIA_AFX_WM(WM_MOUSEHOVER, Mouse, OnMouseHover)
#define ON_WM_MOUSELEAVE() PIXORIA_AFX_WM(WM_MOUSELEAVE, NoArguments, OnMouseLeave)
#define ON_WM_SETCURSOR() PIXORIA_AFX_WM(WM_SETCURSOR, SetCursor, OnSetCursor)
#define ON_WM_CAPTURECHANGED() PIXORIA_AFX_WM(WM_CAPTURECHANGED, WindowInLParam, OnCaptureChanged)
#define ON_WM_CANCELMODE() PIXORIA_AFX_WM(WM_CANCELMODE, NoArguments, OnCancelMode)
#define ON_WM_KEYDOWN() PIXORIA_AFX_WM(WM_KEYDOWN, Key, OnKeyDown)
#define ON_WM_KEYUP() PIXORIA_AFX_WM(WM_KEYUP, Key, OnKeyUp)
#define ON_WM_CHAR() PIXORIA_AFX_WM(WM_CHAR, Key, OnChar)
#define ON_WM_SYSKEYDOWN() PIXORIA_AFX_WM(WM_SYSKEYDOWN, Key, OnSysKeyDown)
#define ON_WM_SYSKEYUP() PIXORIA_AFX_WM(WM_SYSKEYUP, Key, OnSysKeyUp)
#define ON_WM_SYSCHAR() PIXORIA_AFX_WM(WM_SYSCHAR, Key, OnSysChar)
#define ON_WM_GETDLGCODE() PIXORIA_AFX_WM(WM_GETDLGCODE, ResultNoArguments, OnGetDlgCode)
#define ON_WM_TIMER() PIXORIA_AFX_WM(WM_TIMER, Timer, OnTimer)
#define ON_WM_SYSCOMMAND() PIXORIA_AFX_WM(WM_SYSCOMMAND, SysCommand, OnSysCommand)
#define ON_WM_CONTEXTMENU() PIXORIA_AFX_WM(WM_CONTEXTMENU, ContextMenu, OnContextMenu)
#define ON_WM_HSCROLL() PIXORIA_AFX_WM(WM_HSCROLL, Scroll, OnHScroll)
#define ON_WM_VSCROLL() PIXORIA_AFX_WM(WM_VSCROLL, Scroll, OnVScroll)
#define ON_WM_CTLCOLOR() PIXORIA_AFX_WM(WM_CTLCOLOR, CtlColor, OnCtlColor)
#define ON_WM_PARENTNOTIFY() PIXORIA_AFX_WM(WM_PARENTNOTIFY, ValueAndLParam, OnParentNotify)
#define ON_WM_DROPFILES() PIXORIA_AFX_WM(WM_DROPFILES, DropFiles, OnDropFiles)
#define ON_WM_COPYDATA() PIXORIA_AFX_WM(WM_COPYDATA, CopyData, OnCopyData)
#define ON_WM_POWERBROADCAST() PIXORIA_AFX_WM(WM_POWERBROADCAST, ValueAndLParam, OnPowerBroadcast)
#define ON_WM_DISPLAYCHANGE() PIXORIA_AFX_WM(WM_DISPLAYCHANGE, Message, OnDisplayChange)
#define ON_WM_SETTINGCHANGE() PIXORIA_AFX_WM(WM_SETTINGCHANGE, SettingChange, OnSettingChange)
#define ON_WM_SYSCOLORCHANGE() PIXORIA_AFX_WM(WM_SYSCOLORCHANGE, NoArguments, OnSysColorChange)
#define ON_WM_THEMECHANGED() PIXORIA_AFX_WM(WM_THEMECHANGED, ResultNoArguments, OnThemeChanged)
#define ON_WM_CLIPBOARDUPDATE() PIXORIA_AFX_WM(WM_CLIPBOARDUPDATE, NoArguments, OnClipboardUpdate)
#define ON_WM_ENTERIDLE() PIXORIA_AFX_WM(WM_ENTERIDLE, EnterIdle, OnEnterIdle)
#define ON_WM_STYLECHANGING() PIXORIA_AFX_WM(WM_STYLECHANGING, StyleChange, OnStyleChanging)
#define ON_WM_STYLECHANGED() PIXORIA_AFX_WM(WM_STYLECHANGED, StyleChange, OnStyleChanged)
#define ON_WM_MDIACTIVATE() PIXORIA_AFX_WM(WM_MDIACTIVATE, MdiActivate, OnMDIActivate)
#define ON_WM_INITMENU() PIXORIA_AFX_WM(WM_INITMENU, MenuInWParam, OnInitMenu)
#define ON_WM_INITMENUPOPUP() PIXORIA_AFX_WM(WM_INITMENUPOPUP, InitMenuPopup, OnInitMenuPopup)
#define ON_WM_MENUSELECT() PIXORIA_AFX_WM(WM_MENUSELECT, MenuSelect, OnMenuSelect)
#define ON_WM_MENUCHAR() PIXORIA_AFX_WM(WM_MENUCHAR, MenuChar, OnMenuChar)
#define ON_WM_ENTERMENULOOP() PIXORIA_AFX_WM(WM_ENTERMENULOOP, Flag, OnEnterMenuLoop)
#define ON_WM_EXITMENULOOP() PIXORIA_AFX_WM(WM_EXITMENULOOP, Flag, OnExitMenuLoop)
#define ON_WM_MEASUREITEM() PIXORIA_AFX_WM_STRUCT(WM_MEASUREITEM, IdAndStruct, OnMeasureItem, MEASUREITEMSTRUCT)
#define ON_WM_DRAWITEM() PIXORIA_AFX_WM_STRUCT(WM_DRAWITEM, IdAndStruct, OnDrawItem, DRAWITEMSTRUCT)

// Reflected to the control that sent them: HBRUSH CtlColor(CDC*, UINT), void HScroll(UINT code, UINT
// position), void VScroll(UINT, UINT), void ParentNotify(UINT message, LPARAM).
#define ON_WM_CTLCOLOR_REFLECT() PIXORIA_AFX_WM(WM_REFLECT_BASE + WM_CTLCOLOR, CtlColorReflect, CtlColor)
#define ON_WM_HSCROLL_REFLECT() PIXORIA_AFX_WM(WM_REFLECT_BASE + WM_HSCROLL, ScrollReflect, HScroll)
#define ON_WM_VSCROLL_REFLECT() PIXORIA_AFX_WM(WM_REFLECT_BASE + WM_VSCROLL, ScrollReflect, VScroll)
#define ON_WM_PARENTNOTIFY_REFLECT() PIXORIA_AFX_WM(WM_REFLECT_BASE + WM_PARENTNOTIFY, ValueAndLParam, ParentNotify)
// void MeasureItem(LPMEASUREITEMSTRUCT), void DrawItem(LPDRAWITEMSTRUCT).
#define ON_WM_MEASUREITEM_REFLECT()                                                                                    \
    PIXORIA_AFX_WM_STRUCT(WM_REFLECT_BASE + WM_MEASUREITEM, Struct, MeasureItem, MEASUREITEMSTRUCT)
#define ON_WM_DRAWITEM_REFLECT() PIXORIA_AFX_WM_STRUCT(WM_REFLECT_BASE + WM_DRAWITEM, Struct, DrawItem, DRAWITEMSTRUCT)

// Notifications of controls to their parent (void handlers without arguments, as ON_CONTROL).
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
