// A window object bound to a window handle. Windows made by Create/CreateEx, and windows taken over
// with Attach or SubclassWindow, are in a process-wide handle map: their messages go through the
// framework's window procedure to WindowProc, OnWndMsg and the message map. FromHandle gives the
// object of a handle, or a temporary object for a window no object owns (freed by the thread's idle
// processing or when the thread ends; do not keep it).
//
// A window of a class whose procedure is not the framework's (a control class) is subclassed once
// CreateWindowExW has returned, so its object sees the messages from then on; its creation messages
// go to the class's own procedure only. Deleting an object whose window still exists unhooks the
// object first (messages still queued for the window then go to the default procedure, never to the
// deleted object), then destroys the window, or, for a window of another thread, closes it there.
#pragma once

#include "AfxConstants.h"
#include "AfxMessageMap.h"
#include "CCmdTarget.h"
#include "CPoint.h"
#include "CRect.h"
#include "CSize.h"
#include "PlatformExport.h"
#include "WinApi.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CDataExchange;
class CDC;
class CFont;
class CMenu;
class CWnd;
class CFrameWnd;
class CMenu;
class CRgn;
class CScrollBar;
class CString;
struct CCreateContext;

using CREATESTRUCT = CREATESTRUCTW;
using LPCREATESTRUCT = CREATESTRUCTW*;
using LPSTYLESTRUCT = STYLESTRUCT*;

// The framework's window procedure, shared by every window class it registers.
LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Calls the object's WindowProc with the message recorded as the one being handled (for Default).
LRESULT AfxCallWndProc(CWnd* window, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

class CWnd : public CCmdTarget
{
    DECLARE_DYNCREATE(CWnd)

public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd = nullptr;
    UINT m_nFlags = 0; // WF_ flags
    int m_nModalResult = 0;

    // Insert-after values for SetWindowPos.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    operator HWND() const { return m_hWnd; }
    // The handle (null when the object has no window). Unlike on the reference platform the object
    // must exist: calling through a null pointer is undefined here and stops the sanitizer build.
    HWND GetSafeHwnd() const { return m_hWnd; }
    bool operator==(const CWnd& other) const { return m_hWnd == other.m_hWnd; }
    bool operator!=(const CWnd& other) const { return m_hWnd != other.m_hWnd; }

    // Handle maps.
    static CWnd* FromHandle(HWND hwnd);
    static CWnd* FromHandlePermanent(HWND hwnd);
    // Frees the calling thread's temporary window objects.
    static void DeleteTempMap();
    BOOL Attach(HWND hwnd);
    HWND Detach();
    // Takes over an existing window: its messages reach this object, and from it the procedure the
    // window had (DefWindowProc); UnsubclassWindow gives the window its procedure back.
    BOOL SubclassWindow(HWND hwnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();

    // Creation. Create makes a child window (WS_CHILD is added); CreateEx any window. A null class
    // name stands for the framework's plain window class.
    virtual BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                        CCreateContext* context = nullptr);
    virtual BOOL CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                          int height, HWND parent, HMENU idOrMenu, LPVOID parameter = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id, LPVOID parameter = nullptr);
    virtual BOOL DestroyWindow();

    // Overridables around the window's life.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void PreSubclassWindow();
    virtual void PostNcDestroy();
    virtual void CalcWindowRect(LPRECT clientRect, UINT adjustType = 0);
    virtual BOOL PreTranslateMessage(MSG* message);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A notification of this control that its parent reflects back to it (ON_*_REFLECT entries).
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual WNDPROC* GetSuperWndProcAddr();
    // Frames answer TRUE (GetParentFrame looks for them).
    virtual BOOL IsFrameWnd() const;
    // Whether the window's top-level frame (or window) is the active window.
    BOOL IsTopParentActive() const;
    // The message being handled, to the default procedure.
    LRESULT Default();
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Offers the message being handled to the child that sent it; TRUE when the child took it.
    static BOOL ReflectLastMsg(HWND child, LRESULT* result = nullptr);
    BOOL SendChildNotifyLastMsg(LRESULT* result = nullptr);
    // Pre-translation from the message's window up its parents to (and including) stop.
    static BOOL WalkPreTranslateTree(HWND stop, MSG* message);

    // Styles and relations.
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    // Removes then adds style bits; with SWP_ flags, also updates the frame. FALSE when nothing changed.
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    static BOOL ModifyStyle(HWND hwnd, DWORD remove, DWORD add, UINT flags);
    static BOOL ModifyStyleEx(HWND hwnd, DWORD remove, DWORD add, UINT flags);
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* newParent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* owner);
    // The first frame among the ancestors.
    CFrameWnd* GetParentFrame() const;
    CFrameWnd* GetTopLevelFrame() const;
    CWnd* GetParentOwner() const;
    CWnd* GetTopLevelParent() const;
    CWnd* GetTopLevelOwner() const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    CWnd* GetDlgItem(int id) const;
    void GetDlgItem(int id, HWND* hwnd) const;
    // A descendant by id (breadth first), with bOnlyPerm only among windows that have objects.
    CWnd* GetDescendantWindow(int id, BOOL onlyPermanent = FALSE) const;
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE,
                                  BOOL onlyPermanent = FALSE);
    CWnd* GetWindow(UINT command) const;
    CWnd* GetNextWindow(UINT command = GW_HWNDNEXT) const;
    CWnd* GetTopWindow() const;
    BOOL IsChild(const CWnd* window) const;
    BOOL IsWindowVisible() const;
    BOOL IsWindowEnabled() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    BOOL ShowWindow(int command);

    // Placement.
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    void BringWindowToTop();
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const;
    void MapWindowPoints(CWnd* to, LPRECT rect) const;
    // Centres the window over its owner (or the given window), inside the work area.
    void CenterWindow(CWnd* alternateOwner = nullptr);
    BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement);
    CWnd* ChildWindowFromPoint(POINT point) const;
    CWnd* ChildWindowFromPoint(POINT point, UINT flags) const;

    // Text, font and icons.
    void SetWindowText(LPCWSTR text);
    int GetWindowText(LPWSTR buffer, int bufferLength) const;
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;
    HICON SetIcon(HICON icon, BOOL bigIcon);
    HICON GetIcon(BOOL bigIcon) const;

    // Painting.
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void InvalidateRgn(CRgn* region, BOOL erase = TRUE);
    void ValidateRect(LPCRECT rect);
    void ValidateRgn(CRgn* region);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT rect = nullptr, CRgn* region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    BOOL GetUpdateRect(LPRECT rect, BOOL erase = FALSE);
    CDC* GetDC();
    CDC* GetWindowDC();
    CDC* GetDCEx(CRgn* clip, DWORD flags);
    int ReleaseDC(CDC* dc);
    CDC* BeginPaint(LPPAINTSTRUCT paint);
    void EndPaint(LPPAINTSTRUCT paint);
    void SetRedraw(BOOL redraw = TRUE);
    // Stops painting of the window until UnlockWindowUpdate, which repaints it.
    BOOL LockWindowUpdate();
    void UnlockWindowUpdate();

    // Input, timers and messages.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC timerProc = nullptr);
    BOOL KillTimer(UINT_PTR id);
    CWnd* SetCapture();
    CWnd* SetFocus();
    CWnd* SetActiveWindow();
    BOOL SetForegroundWindow();
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL SendNotifyMessage(UINT message, WPARAM wParam, LPARAM lParam) const;
    void DragAcceptFiles(BOOL accept = TRUE);
    BOOL OpenClipboard();

    static CWnd* GetFocus();
    static CWnd* GetActiveWindow();
    static CWnd* GetForegroundWindow();
    static CWnd* GetCapture();
    static CWnd* GetDesktopWindow();
    static CWnd* WindowFromPoint(POINT point);
    static CWnd* FindWindow(LPCWSTR className, LPCWSTR windowName);
    static CWnd* FindWindowEx(HWND parent, HWND childAfter, LPCWSTR className, LPCWSTR windowName);
    // The window a modal window should be owned by: the parent given or the calling thread's main
    // window. topLevel receives that window's top-level window when it is a window of the calling
    // thread that is enabled (the caller disables it for the modal loop), else null.
    static CWnd* GetSafeOwner(CWnd* parent = nullptr, HWND* topLevel = nullptr);

    // The menu bar of a top-level window (SetMenu does not destroy the one it replaces).
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* menu);
    void DrawMenuBar();

    // Dialog items and data exchange.
    virtual void DoDataExchange(CDataExchange* exchange);
    // Values from the controls (save) or to them; FALSE when the exchange failed.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int first, int last, int check);
    int GetCheckedRadioButton(int first, int last) const;
    void SetDlgItemText(int id, LPCWSTR text);
    int GetDlgItemText(int id, LPWSTR buffer, int bufferLength) const;
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* control, BOOL previous = FALSE) const;
    BOOL IsDialogMessage(LPMSG message);
    // A message box of the layer owned by this window (the application's name as caption when none).
    int MessageBox(LPCWSTR text, LPCWSTR caption = nullptr, UINT type = MB_OK);

    // Accessibility queries, answered from the window tree (the platform has no accessibility
    // service of its own): the parts of a window are its child windows, numbered from 1 in z-order,
    // CHILDID_SELF (0) the window itself. Names are window texts without mnemonic marks; places and
    // points are in screen coordinates. E_INVALIDARG for a part that does not exist.
    virtual HRESULT GetAccessibleChildCount(long* count);
    virtual HRESULT GetAccessibleChild(long child, CWnd** window);
    virtual HRESULT GetAccessibleName(long child, CString* name);
    virtual HRESULT GetAccessibilityLocation(long child, long* left, long* top, long* width, long* height);
    // The part at the point (child: CHILDID_SELF or its number); S_FALSE, child -1, outside the window.
    virtual HRESULT GetAccessibilityHitTest(long left, long top, long* child);

    // Modal loops: RunModalLoop pumps the calling thread's messages until EndModalLoop.
    virtual int RunModalLoop(DWORD flags = 0);
    virtual BOOL ContinueModal();
    virtual void EndModalLoop(int result);

    // Handlers of window messages (the ON_WM_ entries of AfxWindowMessages.h); the defaults pass
    // the message being handled to DefWindowProc (or reflect it to the control that sent it).
    afx_msg int OnCreate(LPCREATESTRUCT createStruct);
    afx_msg BOOL OnNcCreate(LPCREATESTRUCT createStruct);
    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();
    afx_msg void OnClose();
    afx_msg void OnPaint();
    afx_msg void OnNcPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnSizing(UINT side, LPRECT rect);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnMoving(UINT side, LPRECT rect);
    afx_msg void OnWindowPosChanging(WINDOWPOS* windowPos);
    afx_msg void OnWindowPosChanged(WINDOWPOS* windowPos);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnShowWindow(BOOL show, UINT status);
    afx_msg void OnEnable(BOOL enable);
    afx_msg void OnSetFocus(CWnd* oldWindow);
    afx_msg void OnKillFocus(CWnd* newWindow);
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    afx_msg void OnActivateApp(BOOL active, DWORD threadId);
    afx_msg int OnMouseActivate(CWnd* desktopWindow, UINT hitTest, UINT message);
    afx_msg BOOL OnNcActivate(BOOL active);
    afx_msg void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcMouseMove(UINT hitTest, CPoint point);
    afx_msg void OnNcLButtonDown(UINT hitTest, CPoint point);
    afx_msg void OnNcLButtonUp(UINT hitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT hitTest, CPoint point);
    afx_msg void OnNcRButtonDown(UINT hitTest, CPoint point);
    afx_msg void OnNcRButtonUp(UINT hitTest, CPoint point);
    afx_msg void OnNcMouseLeave();
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnMButtonDown(UINT flags, CPoint point);
    afx_msg void OnMButtonUp(UINT flags, CPoint point);
    afx_msg void OnMButtonDblClk(UINT flags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnMouseHWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnMouseHover(UINT flags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    afx_msg void OnCaptureChanged(CWnd* window);
    afx_msg void OnCancelMode();
    afx_msg void OnKeyDown(UINT character, UINT repeatCount, UINT flags);
    afx_msg void OnKeyUp(UINT character, UINT repeatCount, UINT flags);
    afx_msg void OnChar(UINT character, UINT repeatCount, UINT flags);
    afx_msg void OnSysKeyDown(UINT character, UINT repeatCount, UINT flags);
    afx_msg void OnSysKeyUp(UINT character, UINT repeatCount, UINT flags);
    afx_msg void OnSysChar(UINT character, UINT repeatCount, UINT flags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnSysCommand(UINT id, LPARAM lParam);
    afx_msg void OnContextMenu(CWnd* window, CPoint point);
    afx_msg void OnHScroll(UINT code, UINT position, CScrollBar* scrollBar);
    afx_msg void OnVScroll(UINT code, UINT position, CScrollBar* scrollBar);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT controlType);
    afx_msg void OnParentNotify(UINT message, LPARAM lParam);
    afx_msg void OnDropFiles(HDROP drop);
    afx_msg BOOL OnCopyData(CWnd* window, COPYDATASTRUCT* copyData);
    afx_msg UINT OnPowerBroadcast(UINT event, LPARAM data);
    afx_msg LRESULT OnDisplayChange(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSettingChange(UINT flags, LPCWSTR section);
    afx_msg void OnSysColorChange();
    afx_msg LRESULT OnThemeChanged();
    afx_msg void OnClipboardUpdate();
    afx_msg void OnEnterIdle(UINT why, CWnd* who);
    afx_msg void OnStyleChanging(int styleType, LPSTYLESTRUCT styleStruct);
    afx_msg void OnStyleChanged(int styleType, LPSTYLESTRUCT styleStruct);
    afx_msg void OnMDIActivate(BOOL activate, CWnd* activated, CWnd* deactivated);
    afx_msg void OnInitMenu(CMenu* menu);
    afx_msg void OnInitMenuPopup(CMenu* popup, UINT index, BOOL systemMenu);
    afx_msg void OnMenuSelect(UINT item, UINT flags, HMENU menu);
    afx_msg LRESULT OnMenuChar(UINT character, UINT flags, CMenu* menu);
    afx_msg void OnEnterMenuLoop(BOOL trackPopupMenu);
    afx_msg void OnExitMenuLoop(BOOL trackPopupMenu);
    // Owner-drawn items: those of menus go to the CMenu object that holds their menu (MeasureItem,
    // DrawItem); those of controls to the control itself (reflected).
    afx_msg void OnMeasureItem(int id, LPMEASUREITEMSTRUCT measureItem);
    afx_msg void OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem);

    DECLARE_MESSAGE_MAP()

protected:
    WNDPROC m_pfnSuper = nullptr; // the procedure a subclassed window had
    // The framework's plain window class, registered on first use.
    static LPCWSTR PlainWindowClass();

private:
    friend class CHandleMapAccess;
    friend LRESULT AfxWndProc(HWND, UINT, WPARAM, LPARAM);
    // Binds the window being created to this object (the first message of the window).
    void AttachCreatingWindow(HWND hwnd);
};

// Registers (once) a window class of the framework's procedure with these values and gives its name.
LPCWSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                            HICON icon = nullptr);
// The calling thread's main window (the application's on the main thread).
CWnd* AfxGetMainWnd();

PIXORIA_PLATFORM_END_EXPORTS
