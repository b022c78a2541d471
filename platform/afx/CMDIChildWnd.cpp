#include "CMDIChildWnd.h"

#include "AfxResources.h"
#include "AfxState.h"
#include "AfxWindowMessages.h"
#include "CDocument.h"
#include "CMDIFrameWnd.h"
#include "CMultiDocTemplate.h"
#include "CView.h"
#include "CWinApp.h"
#include "WindowHandleMap.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
ON_WM_CREATE()
ON_WM_MDIACTIVATE()
ON_WM_MOUSEACTIVATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd() = default;

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CHILD;
    return CFrameWnd::PreCreateWindow(cs);
}

BOOL CMDIChildWnd::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CMDIFrameWnd* parent,
                          CCreateContext* context)
{
    if(parent == nullptr)
    {
        CWinThread* thread = AfxGetThread();
        parent = thread != nullptr ? DYNAMIC_DOWNCAST(CMDIFrameWnd, thread->m_pMainWnd) : nullptr;
    }
    if(parent == nullptr || parent->m_hWndMDIClient == nullptr)
    {
        PostNcDestroy();
        return FALSE;
    }
    parent->RecalcLayout();
    CREATESTRUCT cs{};
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.style = static_cast<LONG>(style);
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = PixoriaLib::Afx::CreationWidth(rect);
    cs.cy = PixoriaLib::Afx::CreationHeight(rect);
    cs.hwndParent = parent->m_hWnd;
    cs.hInstance = AfxGetModuleState()->m_hCurrentInstanceHandle;
    cs.lpCreateParams = context;
    if(!PreCreateWindow(cs))
    {
        PostNcDestroy();
        return FALSE;
    }
    m_strTitle = windowName;
    // The child is made through the client, hidden; it binds to this object at its first message.
    MDICREATESTRUCTW create{cs.lpszClass,
                            cs.lpszName,
                            cs.hInstance,
                            cs.x,
                            cs.y,
                            cs.cx,
                            cs.cy,
                            static_cast<DWORD>(cs.style) & ~(WS_MAXIMIZE | WS_VISIBLE),
                            reinterpret_cast<LPARAM>(context)};
    AFX_THREAD_STATE* state = AfxGetThreadState();
    CWnd* previousInit = state->m_pWndInit;
    state->m_pWndInit = this;
    const HWND client = parent->m_hWndMDIClient;
    auto hwnd = reinterpret_cast<HWND>(::SendMessageW(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
    const bool neverAttached = state->m_pWndInit == this;
    state->m_pWndInit = previousInit;
    if(hwnd == nullptr)
    {
        if(neverAttached)
        {
            PostNcDestroy();
        }
        return FALSE;
    }
    if((cs.style & WS_VISIBLE) != 0)
    {
        ::BringWindowToTop(hwnd);
        ShowWindow((cs.style & WS_MINIMIZE) != 0   ? SW_SHOWMINIMIZED
                   : (cs.style & WS_MAXIMIZE) != 0 ? SW_SHOWMAXIMIZED
                                                   : SW_SHOWNORMAL);
        parent->MDIActivate(this);
        ::SendMessageW(client, WM_MDIREFRESHMENU, 0, 0);
    }
    return TRUE;
}

BOOL CMDIChildWnd::LoadFrame(UINT resourceId, DWORD defaultStyle, CWnd* parent, CCreateContext* context)
{
    m_nIDHelp = resourceId;
    LoadTitle(resourceId);
    const CString windowTitle = m_strTitle;
    if(context != nullptr && m_hMenuShared == nullptr)
    {
        if(auto* docTemplate = DYNAMIC_DOWNCAST(CMultiDocTemplate, context->m_pNewDocTemplate))
        {
            m_hMenuShared = docTemplate->m_hMenuShared;
        }
    }
    return Create(GetIconWndClass(defaultStyle, resourceId), windowTitle, defaultStyle, rectDefault,
                  DYNAMIC_DOWNCAST(CMDIFrameWnd, parent), context);
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCT createStruct)
{
    const auto* create = static_cast<const MDICREATESTRUCTW*>(createStruct->lpCreateParams);
    return OnCreateHelper(createStruct,
                          create != nullptr ? reinterpret_cast<CCreateContext*>(create->lParam) : nullptr);
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefMDIChildProcW(m_hWnd, message, wParam, lParam);
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    HWND client = ::GetParent(m_hWnd);
    return client != nullptr ? DYNAMIC_DOWNCAST(CMDIFrameWnd, CWnd::FromHandlePermanent(::GetParent(client))) : nullptr;
}

BOOL CMDIChildWnd::DestroyWindow()
{
    if(m_hWnd == nullptr)
    {
        return FALSE;
    }
    // The client destroys its children, activating the next one; the frame's title is set once, after.
    CMDIFrameWnd* frame = GetMDIFrame();
    const HWND frameHandle = frame != nullptr ? frame->m_hWnd : nullptr;
    DWORD frameStyle = 0;
    if(frameHandle != nullptr)
    {
        frameStyle = static_cast<DWORD>(::GetWindowLongW(frameHandle, GWL_STYLE));
        ::SetWindowLongW(frameHandle, GWL_STYLE, static_cast<LONG>(frameStyle & ~FWS_ADDTOTITLE));
    }
    MDIDestroy(); // this object may be gone from here on
    if(frameHandle != nullptr && ::IsWindow(frameHandle))
    {
        ::SetWindowLongW(frameHandle, GWL_STYLE, static_cast<LONG>(frameStyle));
        frame->OnUpdateFrameTitle(TRUE);
    }
    return TRUE;
}

void CMDIChildWnd::MDIDestroy()
{
    ::SendMessageW(::GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIActivate()
{
    ::SendMessageW(::GetParent(m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIMaximize()
{
    ::SendMessageW(::GetParent(m_hWnd), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIRestore()
{
    ::SendMessageW(::GetParent(m_hWnd), WM_MDIRESTORE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::ActivateFrame(int showCommand)
{
    const bool visibleBefore = (GetStyle() & WS_VISIBLE) != 0;
    CMDIFrameWnd* frame = GetMDIFrame();
    if(showCommand == -1 && frame != nullptr)
    {
        // A child shown while another one is maximised is maximised as well.
        BOOL maximized = FALSE;
        frame->MDIGetActive(&maximized);
        const DWORD style = GetStyle();
        if(maximized || (style & WS_MAXIMIZE) != 0)
        {
            showCommand = SW_SHOWMAXIMIZED;
        }
        else if((style & WS_MINIMIZE) != 0)
        {
            showCommand = SW_SHOWMINIMIZED;
        }
    }
    CFrameWnd::ActivateFrame(showCommand);
    const bool visibleNow = (GetStyle() & WS_VISIBLE) != 0;
    if(frame != nullptr && visibleNow && !visibleBefore)
    {
        frame->MDIActivate(this);
    }
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL addToTitle)
{
    if(CMDIFrameWnd* frame = GetMDIFrame())
    {
        frame->OnUpdateFrameTitle(addToTitle);
    }
    if((GetStyle() & FWS_ADDTOTITLE) == 0 || !addToTitle)
    {
        return;
    }
    CDocument* document = GetActiveDocument();
    CString text = document != nullptr ? document->GetTitle() : m_strTitle;
    if(m_nWindow > 0)
    {
        text.AppendFormat(L":%d", m_nWindow);
    }
    CString current;
    GetWindowText(current);
    if(current != text)
    {
        SetWindowText(text);
    }
}

HACCEL CMDIChildWnd::GetDefaultAccelerator()
{
    // The accelerators of the document's template before the frame's own.
    if(CDocument* document = GetActiveDocument())
    {
        if(auto* docTemplate = DYNAMIC_DOWNCAST(CMultiDocTemplate, document->GetDocTemplate());
           docTemplate != nullptr && docTemplate->m_hAccelTable != nullptr)
        {
            return docTemplate->m_hAccelTable;
        }
    }
    return m_hAccelTable;
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* message)
{
    // Accelerators of a child are the MDI frame's commands: they are translated to the frame.
    if(message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST)
    {
        HACCEL accelerators = GetDefaultAccelerator();
        CMDIFrameWnd* frame = GetMDIFrame();
        return accelerators != nullptr && frame != nullptr &&
                       ::TranslateAcceleratorW(frame->m_hWnd, accelerators, message)
                   ? TRUE
                   : FALSE;
    }
    return FALSE;
}

void CMDIChildWnd::OnMDIActivate(BOOL activate, CWnd* activated, CWnd*)
{
    CView* view = GetActiveView();
    if(!activate && view != nullptr)
    {
        view->OnActivateView(FALSE, view, view);
    }
    OnUpdateFrameTitle(activate || activated != nullptr);
    OnUpdateFrameMenu(activate, activated, nullptr);
    CMDIFrameWnd* frame = GetMDIFrame();
    if(activate && view != nullptr && frame != nullptr && ::GetActiveWindow() == frame->m_hWnd)
    {
        view->OnActivateView(TRUE, view, view);
    }
}

void CMDIChildWnd::OnUpdateFrameMenu(BOOL activate, CWnd* activated, HMENU menuAlt)
{
    CMDIFrameWnd* frame = GetMDIFrame();
    if(frame == nullptr)
    {
        return;
    }
    if(activate)
    {
        frame->OnUpdateFrameMenu(menuAlt != nullptr ? menuAlt : m_hMenuShared);
    }
    else if(activated == nullptr)
    {
        frame->OnUpdateFrameMenu(nullptr);
    }
}

int CMDIChildWnd::OnMouseActivate(CWnd* desktopWindow, UINT hitTest, UINT message)
{
    const int result = CFrameWnd::OnMouseActivate(desktopWindow, hitTest, message);
    if(result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT)
    {
        return result;
    }
    if(CMDIFrameWnd* frame = GetMDIFrame(); frame != nullptr && frame->MDIGetActive() != this)
    {
        MDIActivate();
    }
    return result;
}

void CMDIChildWnd::OnSize(UINT type, int cx, int cy)
{
    CFrameWnd::OnSize(type, cx, cy);
    // A maximised child changes what the MDI frame's title shows.
    if(CMDIFrameWnd* frame = GetMDIFrame())
    {
        frame->OnUpdateFrameTitle(TRUE);
    }
}
