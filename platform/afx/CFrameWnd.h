// A frame window: it holds a view (or an MDI client) in the middle of its client area, control bars
// around it (RecalcLayout places them through WM_SIZEPARENT, then gives the rest to the pane with the
// id AFX_IDW_PANE_FIRST), the active view that commands go to, and the accelerators it translates.
//
// Commands reach the frame first (from its menu, accelerators and bars) and are routed: the active
// view (and through it its document and the document's template), then the frame, then the
// application. A frame deletes itself when its window is destroyed.
#pragma once

#include "AcceleratorTables.h"
#include "CCreateContext.h"
#include "CString.h"
#include "CWnd.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CDocument;
class CView;

// WM_SIZEPARENT: a control bar takes its place from rect (moving itself with hDWP) and shrinks rect.
struct AFX_SIZEPARENTPARAMS
{
    HDWP hDWP;
    RECT rect;
    SIZE sizeTotal;
    BOOL bStretch;
};

class CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)

public:
    CFrameWnd();
    ~CFrameWnd() override;

    static const CRect rectDefault;

    // Idle work flags (m_nIdleFlags).
    enum
    {
        idleMenu = 1,
        idleTitle = 2,
        idleNotify = 4,
        idleLayout = 8
    };
    // RepositionBars modes.
    enum RepositionFlags
    {
        reposDefault = 0,
        reposQuery = 1,
        reposExtra = 2,
        reposNoPosLeftOver = 0x8000
    };

    // menuName: the RT_MENU resource of the frame's menu bar (its default menu).
    virtual BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* parent = nullptr, LPCWSTR menuName = nullptr,
                        DWORD exStyle = 0, CCreateContext* context = nullptr);
    // Creates the frame with the title, icon, menu and accelerators of the resource id.
    virtual BOOL LoadFrame(UINT resourceId, DWORD defaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* parent = nullptr, CCreateContext* context = nullptr);
    BOOL IsFrameWnd() const override;

    CView* GetActiveView() const;
    void SetActiveView(CView* view, BOOL notify = TRUE);
    virtual CDocument* GetActiveDocument();
    // The frame whose view is active: for an MDI frame its active child, else this frame.
    virtual CFrameWnd* GetActiveFrame();
    virtual void RecalcLayout(BOOL notify = TRUE);
    // Places the children with ids from first to last through WM_SIZEPARENT, and the child with the
    // id leftOver into what remains (with reposQuery only the remaining rectangle is computed).
    void RepositionBars(UINT first, UINT last, UINT leftOver, UINT flags = reposDefault, LPRECT rectParam = nullptr,
                        LPCRECT rectClient = nullptr, BOOL stretch = TRUE);
    virtual void ActivateFrame(int showCommand = -1);
    // Sends WM_INITIALUPDATE to the views, activates the frame and its first view, sets the title.
    void InitialUpdateFrame(CDocument* document, BOOL makeVisible);
    virtual void OnUpdateFrameTitle(BOOL addToTitle);
    void UpdateFrameTitleForDocument(LPCWSTR documentName);
    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(LPCWSTR title) { m_strTitle = title; }
    virtual HACCEL GetDefaultAccelerator();
    // The status text of a command: its string resource up to the first line break.
    virtual void GetMessageString(UINT id, CString& message) const;
    void DelayUpdateFrameTitle() { m_nIdleFlags |= idleTitle; }
    void DelayRecalcLayout(BOOL notify = TRUE);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* handlerInfo) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    virtual BOOL OnCreateClient(LPCREATESTRUCT createStruct, CCreateContext* context);
    // Creates the view of the context's view class as the child with the id.
    CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);

    afx_msg int OnCreate(LPCREATESTRUCT createStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnSetFocus(CWnd* oldWindow);
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* commandUi);
    // A popup of the frame's menu opens: the update handlers along the command routing set its items
    // (an item whose command has no handler is disabled while m_bAutoMenuEnable is set).
    afx_msg void OnInitMenuPopup(CMenu* popup, UINT index, BOOL systemMenu);
    // The menu the frame shows: menuAlt, else the default one (MDI frames show their active child's).
    virtual void OnUpdateFrameMenu(HMENU menuAlt);

    CString m_strTitle;
    HMENU m_hMenuDefault = nullptr; // the frame's own menu bar (destroyed with the frame)
    HACCEL m_hAccelTable = nullptr;
    BOOL m_bAutoMenuEnable = TRUE;
    UINT m_nIdleFlags = 0;
    UINT m_nIDHelp = 0;
    int m_nWindow = -1; // the frame's number among its document's frames, -1 alone

    DECLARE_MESSAGE_MAP()

protected:
    int OnCreateHelper(LPCREATESTRUCT createStruct, CCreateContext* context);
    // The title of the resource id's string (its first part) into m_strTitle.
    void LoadTitle(UINT resourceId);
    // A window class with the resource id's icon when there is one, else null (the default class).
    LPCWSTR GetIconWndClass(DWORD style, UINT resourceId);

    CView* m_pViewActive = nullptr;
    BOOL m_bInRecalcLayout = FALSE;
    BOOL m_bOwnsAccelerators = FALSE;
};

PIXORIA_PLATFORM_END_EXPORTS
