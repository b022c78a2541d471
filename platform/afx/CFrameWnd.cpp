#include "CFrameWnd.h"

#include "CMenu.h"
#include "MenuTemplates.h"

#include "AfxResources.h"
#include "AfxWindowMessages.h"
#include "CCmdUI.h"
#include "CDocument.h"
#include "CView.h"
#include "CWinApp.h"
#include "IconResources.h"
#include "WindowHandleMap.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_CLOSE()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_SETFOCUS()
ON_WM_ACTIVATE()
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI)
ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    if(m_bOwnsAccelerators && m_hAccelTable != nullptr)
    {
        ::DestroyAcceleratorTable(m_hAccelTable);
    }
}

BOOL CFrameWnd::IsFrameWnd() const
{
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if(cs.lpszClass == nullptr)
    {
        cs.lpszClass = PixoriaLib::Afx::FrameworkClassName(PixoriaLib::Afx::EFrameworkClass::FrameOrView);
    }
    if((cs.style & FWS_ADDTOTITLE) != 0)
    {
        cs.style |= FWS_PREFIXTITLE;
    }
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return TRUE;
}

BOOL CFrameWnd::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                       LPCWSTR menuName, DWORD exStyle, CCreateContext* context)
{
    m_strTitle = windowName;
    HMENU menu = nullptr;
    if(menuName != nullptr && (style & WS_CHILD) == 0)
    {
        menu = ::LoadMenuW(AfxFindResourceHandle(menuName, RT_MENU), menuName);
        if(menu == nullptr)
        {
            return FALSE;
        }
    }
    m_hMenuDefault = menu;
    if(!CreateEx(exStyle, className, windowName, style, rect.left, rect.top, PixoriaLib::Afx::CreationWidth(rect),
                 PixoriaLib::Afx::CreationHeight(rect), parent != nullptr ? parent->m_hWnd : nullptr, menu, context))
    {
        // The object may be gone (a frame deletes itself when its creation fails); the menu is not.
        if(menu != nullptr && ::IsMenu(menu))
        {
            ::DestroyMenu(menu);
        }
        return FALSE;
    }
    if(menu != nullptr && ::GetMenu(m_hWnd) == nullptr)
    {
        ::SetMenu(m_hWnd, menu);
    }
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD defaultStyle, CWnd* parent, CCreateContext* context)
{
    m_nIDHelp = resourceId;
    LoadTitle(resourceId);
    // The menu of the resource id, when there is one.
    const LPCWSTR menuName =
        (defaultStyle & WS_CHILD) == 0 && AfxFindResourceHandle(MAKEINTRESOURCEW(resourceId), RT_MENU) != nullptr
            ? MAKEINTRESOURCEW(resourceId)
            : nullptr;
    if(!Create(GetIconWndClass(defaultStyle, resourceId), m_strTitle, defaultStyle, rectDefault, parent, menuName, 0,
               context))
    {
        return FALSE;
    }
    if(m_hAccelTable == nullptr)
    {
        if(HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEW(resourceId), RT_ACCELERATOR))
        {
            m_hAccelTable = ::LoadAcceleratorsW(module, MAKEINTRESOURCEW(resourceId));
            m_bOwnsAccelerators = m_hAccelTable != nullptr;
        }
    }
    if(context == nullptr)
    {
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    }
    return TRUE;
}

void CFrameWnd::LoadTitle(UINT resourceId)
{
    // The title is the first part of the resource's string ("title\ndocument\n...").
    CString title;
    title.LoadString(resourceId);
    const int end = title.Find(L'\n');
    m_strTitle = end >= 0 ? title.Left(end) : title;
}

LPCWSTR CFrameWnd::GetIconWndClass(DWORD, UINT resourceId)
{
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEW(resourceId), RT_GROUP_ICON);
    if(module == nullptr)
    {
        return nullptr;
    }
    HICON icon = PixoriaLib::Afx::LoadIconResource(module, MAKEINTRESOURCEW(resourceId), false, 0, 0);
    return AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(nullptr, IDC_ARROW),
                               reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1)), icon);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT createStruct)
{
    return OnCreateHelper(createStruct, static_cast<CCreateContext*>(createStruct->lpCreateParams));
}

int CFrameWnd::OnCreateHelper(LPCREATESTRUCT createStruct, CCreateContext* context)
{
    if(CWnd::OnCreate(createStruct) == -1)
    {
        return -1;
    }
    if(!OnCreateClient(createStruct, context))
    {
        return -1;
    }
    RecalcLayout();
    DelayUpdateFrameTitle();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context)
{
    if(context != nullptr && context->m_pNewViewClass != nullptr)
    {
        return CreateView(context, AFX_IDW_PANE_FIRST) != nullptr ? TRUE : FALSE;
    }
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id)
{
    if(context == nullptr || context->m_pNewViewClass == nullptr ||
       !context->m_pNewViewClass->IsDerivedFrom(RUNTIME_CLASS(CWnd)))
    {
        return nullptr;
    }
    auto* view = static_cast<CWnd*>(context->m_pNewViewClass->CreateObject());
    if(view == nullptr)
    {
        return nullptr;
    }
    // A view that fails to be created deletes itself (PostNcDestroy).
    if(!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this, id, context))
    {
        return nullptr;
    }
    if((view->GetExStyle() & WS_EX_CLIENTEDGE) != 0)
    {
        ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    }
    return view;
}

CView* CFrameWnd::GetActiveView() const
{
    return m_pViewActive;
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify)
{
    CView* previous = m_pViewActive;
    if(view == previous)
    {
        return;
    }
    m_pViewActive = nullptr; // no view is active while the old one learns that it is not
    if(notify && previous != nullptr)
    {
        previous->OnActivateView(FALSE, view, previous);
    }
    if(m_pViewActive != nullptr)
    {
        return; // the old view made another one active
    }
    m_pViewActive = view;
    if(notify && view != nullptr && IsWindow(view->m_hWnd))
    {
        view->OnActivateView(TRUE, view, previous);
    }
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* view = GetActiveView();
    return view != nullptr ? view->GetDocument() : nullptr;
}

CFrameWnd* CFrameWnd::GetActiveFrame()
{
    return this;
}

void CFrameWnd::RecalcLayout(BOOL)
{
    if(m_bInRecalcLayout || m_hWnd == nullptr)
    {
        return;
    }
    m_bInRecalcLayout = TRUE;
    m_nIdleFlags &= ~idleLayout;
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra);
    m_bInRecalcLayout = FALSE;
}

void CFrameWnd::DelayRecalcLayout(BOOL)
{
    m_nIdleFlags |= idleLayout;
}

void CFrameWnd::RepositionBars(UINT first, UINT last, UINT leftOver, UINT flags, LPRECT rectParam, LPCRECT rectClient,
                               BOOL stretch)
{
    AFX_SIZEPARENTPARAMS layout{};
    layout.bStretch = stretch;
    if(rectClient != nullptr)
    {
        layout.rect = *rectClient;
    }
    else
    {
        ::GetClientRect(m_hWnd, &layout.rect);
    }
    const bool query = (flags & reposQuery) != 0;
    layout.hDWP = query ? nullptr : ::BeginDeferWindowPos(8);
    HWND leftOverWindow = nullptr;
    for(HWND child = ::GetTopWindow(m_hWnd); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        const UINT id = static_cast<UINT>(::GetDlgCtrlID(child));
        if(id == leftOver)
        {
            leftOverWindow = child;
        }
        else if(id >= first && id <= last)
        {
            ::SendMessageW(child, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
        }
    }
    if(query)
    {
        if(rectParam != nullptr)
        {
            *rectParam = layout.rect;
        }
        return;
    }
    if(leftOverWindow != nullptr && (flags & reposNoPosLeftOver) == 0)
    {
        CRect rect(layout.rect);
        if((flags & reposExtra) != 0 && rectParam != nullptr)
        {
            rect.DeflateRect(rectParam);
        }
        layout.hDWP = ::DeferWindowPos(layout.hDWP, leftOverWindow, nullptr, rect.left, rect.top, rect.Width(),
                                       rect.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
    }
    if(layout.hDWP != nullptr)
    {
        ::EndDeferWindowPos(layout.hDWP);
    }
}

void CFrameWnd::ActivateFrame(int showCommand)
{
    if(showCommand == -1)
    {
        if(!IsWindowVisible())
        {
            showCommand = SW_SHOWNORMAL;
        }
        else if(IsIconic())
        {
            showCommand = SW_RESTORE;
        }
    }
    if(::GetParent(m_hWnd) == nullptr && showCommand != SW_HIDE && showCommand != SW_MINIMIZE &&
       showCommand != SW_SHOWMINNOACTIVE && showCommand != SW_SHOWNA && showCommand != SW_SHOWNOACTIVATE)
    {
        ::BringWindowToTop(m_hWnd);
    }
    if(showCommand != -1)
    {
        ShowWindow(showCommand);
    }
}

void CFrameWnd::InitialUpdateFrame(CDocument* document, BOOL makeVisible)
{
    CView* view = nullptr;
    if(GetActiveView() == nullptr)
    {
        CWnd* pane = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
        if(pane != nullptr && pane->IsKindOf(RUNTIME_CLASS(CView)))
        {
            view = static_cast<CView*>(pane);
            SetActiveView(view, FALSE);
        }
    }
    if(makeVisible)
    {
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
        if(view != nullptr)
        {
            view->OnActivateFrame(WA_INACTIVE, this);
        }
        // The application's pending show command applies to its main window once.
        int showCommand = -1;
        CWinApp* app = AfxGetApp();
        if(app != nullptr && app->m_pMainWnd == this)
        {
            showCommand = app->m_nCmdShow;
            app->m_nCmdShow = -1;
        }
        ActivateFrame(showCommand);
        if(view != nullptr)
        {
            view->OnActivateView(TRUE, view, view);
        }
    }
    if(document != nullptr)
    {
        document->UpdateFrameCounts();
    }
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle)
{
    if((GetStyle() & FWS_ADDTOTITLE) == 0)
    {
        return;
    }
    CDocument* document = GetActiveDocument();
    UpdateFrameTitleForDocument(addToTitle && document != nullptr ? document->GetTitle().GetString() : nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCWSTR documentName)
{
    CString text;
    if(documentName == nullptr || *documentName == 0)
    {
        text = m_strTitle;
    }
    else
    {
        CString document(documentName);
        if(m_nWindow > 0)
        {
            document.AppendFormat(L":%d", m_nWindow);
        }
        if((GetStyle() & FWS_PREFIXTITLE) != 0)
        {
            text = m_strTitle.IsEmpty() ? document : document + L" - " + m_strTitle;
        }
        else
        {
            text = m_strTitle.IsEmpty() ? document : m_strTitle + L" - " + document;
        }
    }
    CString current;
    GetWindowText(current);
    if(current != text)
    {
        SetWindowText(text);
    }
}

HACCEL CFrameWnd::GetDefaultAccelerator()
{
    return m_hAccelTable;
}

void CFrameWnd::GetMessageString(UINT id, CString& message) const
{
    CString text;
    if(text.LoadString(id))
    {
        const int end = text.Find(L'\n');
        message = end >= 0 ? text.Left(end) : text;
    }
    else
    {
        message.Empty();
    }
}

BOOL CFrameWnd::PreTranslateMessage(MSG* message)
{
    if(message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST)
    {
        HACCEL accelerators = GetDefaultAccelerator();
        return accelerators != nullptr && ::TranslateAcceleratorW(m_hWnd, accelerators, message) ? TRUE : FALSE;
    }
    return FALSE;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* handlerInfo)
{
    // The active view first (and through it its document), then the frame, then the application.
    if(CView* view = GetActiveView(); view != nullptr && view->OnCmdMsg(nID, nCode, pExtra, handlerInfo))
    {
        return TRUE;
    }
    if(CWnd::OnCmdMsg(nID, nCode, pExtra, handlerInfo))
    {
        return TRUE;
    }
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(nID, nCode, pExtra, handlerInfo) ? TRUE : FALSE;
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    return CWnd::OnCommand(wParam, lParam);
}

void CFrameWnd::PostNcDestroy()
{
    delete this;
}

void CFrameWnd::OnDestroy()
{
    if(m_pViewActive != nullptr)
    {
        SetActiveView(nullptr, FALSE);
    }
    // The window destroys the menu it shows: its own default one, not a menu it borrowed.
    if(m_hMenuDefault != nullptr && ::GetMenu(m_hWnd) != m_hMenuDefault)
    {
        ::SetMenu(m_hWnd, m_hMenuDefault);
    }
    CWnd::OnDestroy();
}

void CFrameWnd::OnUpdateFrameMenu(HMENU menuAlt)
{
    const HMENU menu = menuAlt != nullptr ? menuAlt : m_hMenuDefault;
    if(menu != nullptr && ::GetMenu(m_hWnd) != menu)
    {
        ::SetMenu(m_hWnd, menu);
    }
}

void CFrameWnd::OnInitMenuPopup(CMenu* popup, UINT, BOOL systemMenu)
{
    if(systemMenu || popup == nullptr)
    {
        return;
    }
    CCmdUI state;
    state.m_pMenu = popup;
    state.m_nIndexMax = popup->GetMenuItemCount();
    for(state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex)
    {
        state.m_nID = popup->GetMenuItemID(static_cast<int>(state.m_nIndex));
        if(state.m_nID == 0)
        {
            continue; // a separator
        }
        if(state.m_nID == static_cast<UINT>(-1))
        {
            // A submenu's item is updated by the command of the submenu's first item, but not changed.
            state.m_pSubMenu = popup->GetSubMenu(static_cast<int>(state.m_nIndex));
            if(state.m_pSubMenu == nullptr || (state.m_nID = state.m_pSubMenu->GetMenuItemID(0)) == 0 ||
               state.m_nID == static_cast<UINT>(-1))
            {
                continue;
            }
            state.DoUpdate(this, TRUE);
        }
        else
        {
            state.m_pSubMenu = nullptr;
            state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
        }
        // An update handler may have removed or added items: carry on after the item just updated.
        const UINT count = popup->GetMenuItemCount();
        if(count < state.m_nIndexMax)
        {
            state.m_nIndex -= state.m_nIndexMax - count;
            while(state.m_nIndex < count && popup->GetMenuItemID(static_cast<int>(state.m_nIndex)) == state.m_nID)
            {
                ++state.m_nIndex;
            }
        }
        state.m_nIndexMax = count;
    }
}

void CFrameWnd::OnClose()
{
    CDocument* document = GetActiveDocument();
    if(document != nullptr && !document->CanCloseFrame(this))
    {
        return;
    }
    CWinApp* app = AfxGetApp();
    if(app != nullptr && app->m_pMainWnd == this)
    {
        if(document == nullptr && !app->SaveAllModified())
        {
            return;
        }
        // The application's documents close with its main window; their frames go first.
        app->CloseAllDocuments(FALSE);
        if(app->m_pMainWnd == nullptr)
        {
            return;
        }
    }
    if(document != nullptr && document->m_bAutoDelete)
    {
        // The last frame of a document closes the document (which destroys the frame).
        bool otherFrame = false;
        POSITION position = document->GetFirstViewPosition();
        while(position != nullptr && !otherFrame)
        {
            CView* view = document->GetNextView(position);
            otherFrame = view != nullptr && view->GetParentFrame() != this;
        }
        if(!otherFrame)
        {
            document->OnCloseDocument();
            return;
        }
        document->PreCloseFrame(this);
    }
    DestroyWindow();
}

void CFrameWnd::OnSize(UINT type, int, int)
{
    if(type != SIZE_MINIMIZED)
    {
        RecalcLayout();
    }
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* dc)
{
    // The view covers the client area and paints it.
    if(m_pViewActive != nullptr)
    {
        return TRUE;
    }
    return CWnd::OnEraseBkgnd(dc);
}

void CFrameWnd::OnSetFocus(CWnd* oldWindow)
{
    if(m_pViewActive != nullptr && m_pViewActive->m_hWnd != nullptr)
    {
        m_pViewActive->SetFocus();
    }
    else
    {
        CWnd::OnSetFocus(oldWindow);
    }
}

void CFrameWnd::OnActivate(UINT state, CWnd* other, BOOL minimized)
{
    CWnd::OnActivate(state, other, minimized);
    CView* view = GetActiveView();
    if(view == nullptr)
    {
        CFrameWnd* active = GetActiveFrame();
        view = active != nullptr ? active->GetActiveView() : nullptr;
    }
    if(view != nullptr)
    {
        // The view of a frame that becomes active becomes the active view again (and takes the focus).
        if(state != WA_INACTIVE && !minimized)
        {
            view->OnActivateView(TRUE, view, view);
        }
        view->OnActivateFrame(state, this);
    }
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    if((m_nIdleFlags & idleLayout) != 0)
    {
        RecalcLayout(m_nIdleFlags & idleNotify);
    }
    if((m_nIdleFlags & idleTitle) != 0)
    {
        m_nIdleFlags &= ~idleTitle;
        OnUpdateFrameTitle(TRUE);
    }
    m_nIdleFlags = 0;
    return 0;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* commandUi)
{
    CWnd* bar = GetDescendantWindow(static_cast<int>(commandUi->m_nID), TRUE);
    if(bar == nullptr)
    {
        commandUi->ContinueRouting();
        return;
    }
    commandUi->SetCheck(bar->IsWindowVisible() ? 1 : 0);
}
