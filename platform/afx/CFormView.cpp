#include "CFormView.h"

#include "AfxResources.h"
#include "AfxWindowMessages.h"
#include "CCreateContext.h"
#include "CDialog.h"
#include "CDialogTemplate.h"
#include "DialogWindows.h"

IMPLEMENT_DYNAMIC(CFormView, CView)

BEGIN_MESSAGE_MAP(CFormView, CView)
ON_WM_CREATE()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CFormView::CFormView(LPCWSTR templateName) : m_lpszTemplateName(templateName)
{
}

CFormView::CFormView(UINT templateId) : m_lpszTemplateName(MAKEINTRESOURCEW(templateId))
{
}

BOOL CFormView::Create(LPCWSTR, LPCWSTR, DWORD style, const RECT& rect, CWnd* parent, UINT id, CCreateContext* context)
{
    CDialogTemplate form;
    if(parent == nullptr || !form.Load(m_lpszTemplateName))
    {
        PostNcDestroy();
        return FALSE;
    }
    // The styles the view asks for decide the clipping, border and visibility; the template's its child
    // controls.
    CREATESTRUCT cs{};
    cs.style = static_cast<LONG>(style);
    cs.hwndParent = parent->m_hWnd;
    cs.hMenu = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id));
    cs.lpCreateParams = context;
    if(!PreCreateWindow(cs))
    {
        PostNcDestroy();
        return FALSE;
    }
    form.m_style = (form.m_style &
                    ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE | WS_BORDER | DS_MODALFRAME)) |
                   WS_CHILD | DS_CONTROL | (static_cast<DWORD>(cs.style) & (WS_CLIPSIBLINGS | WS_CLIPCHILDREN));
    form.m_exStyle |= cs.dwExStyle & WS_EX_CLIENTEDGE;
    form.m_units.MoveToXY(0, 0);
    m_pCreateContext = context; // OnCreate takes it from here
    const BOOL created = PixoriaLib::Afx::CreateDialogWindow(
        this, form, parent->m_hWnd, AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG), AfxDlgProc);
    m_pCreateContext = nullptr;
    if(!created)
    {
        return FALSE;
    }
    SetDlgCtrlID(static_cast<int>(id));
    SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if((style & WS_VISIBLE) != 0)
    {
        ShowWindow(SW_NORMAL);
    }
    return TRUE;
}

int CFormView::OnCreate(LPCREATESTRUCT createStruct)
{
    // The dialog's creation carries no context: the one Create was given.
    createStruct->lpCreateParams = m_pCreateContext;
    return CView::OnCreate(createStruct);
}

void CFormView::OnDraw(CDC*)
{
}

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}

BOOL CFormView::PreTranslateMessage(MSG* message)
{
    if(CView::PreTranslateMessage(message))
    {
        return TRUE;
    }
    const bool key = message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST;
    return key && ::IsDialogMessageW(m_hWnd, message) ? TRUE : FALSE;
}

void CFormView::OnActivateView(BOOL activate, CView* activated, CView* deactivated)
{
    if(!activate)
    {
        const HWND focus = ::GetFocus();
        if(focus != nullptr && ::IsChild(m_hWnd, focus))
        {
            m_hWndFocus = focus;
        }
    }
    CView::OnActivateView(activate, activated, deactivated);
}

void CFormView::OnSetFocus(CWnd* oldWindow)
{
    // The focus goes on to the control that had it last, else to the first tab stop.
    HWND target = m_hWndFocus != nullptr && ::IsWindow(m_hWndFocus) && ::IsChild(m_hWnd, m_hWndFocus)
                      ? m_hWndFocus
                      : ::GetNextDlgTabItem(m_hWnd, nullptr, FALSE);
    if(target != nullptr && target != m_hWnd)
    {
        ::SetFocus(target);
        return;
    }
    CView::OnSetFocus(oldWindow);
}
