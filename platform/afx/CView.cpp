#include "CView.h"

#include "AfxWindowMessages.h"
#include "CCreateContext.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CPaintDC.h"
#include "WindowHandleMap.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_MOUSEACTIVATE()
ON_MESSAGE(WM_INITIALUPDATE, &CView::OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::~CView()
{
    if(m_pDocument != nullptr)
    {
        m_pDocument->RemoveView(this);
    }
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    if(cs.lpszClass == nullptr)
    {
        cs.lpszClass = PixoriaLib::Afx::FrameworkClassName(PixoriaLib::Afx::EFrameworkClass::FrameOrView);
    }
    // A border becomes the sunken edge of views.
    if((cs.style & WS_BORDER) != 0)
    {
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
        cs.style &= ~static_cast<LONG>(WS_BORDER);
    }
    return TRUE;
}

int CView::OnCreate(LPCREATESTRUCT createStruct)
{
    if(CWnd::OnCreate(createStruct) == -1)
    {
        return -1;
    }
    auto* context = static_cast<CCreateContext*>(createStruct->lpCreateParams);
    if(context != nullptr && context->m_pCurrentDoc != nullptr)
    {
        context->m_pCurrentDoc->AddView(this);
    }
    return 0;
}

void CView::OnDestroy()
{
    if(CFrameWnd* frame = GetParentFrame(); frame != nullptr && frame->GetActiveView() == this)
    {
        frame->SetActiveView(nullptr);
    }
    CWnd::OnDestroy();
}

void CView::PostNcDestroy()
{
    delete this;
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::OnPrepareDC(CDC*, void*)
{
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

void CView::OnActivateView(BOOL activate, CView*, CView*)
{
    if(activate && IsTopParentActive())
    {
        SetFocus();
    }
}

void CView::OnActivateFrame(UINT, CFrameWnd*)
{
}

int CView::OnMouseActivate(CWnd* desktopWindow, UINT hitTest, UINT message)
{
    const int result = CWnd::OnMouseActivate(desktopWindow, hitTest, message);
    if(result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT)
    {
        return result;
    }
    if(CFrameWnd* frame = GetParentFrame())
    {
        // The clicked view becomes (or stays) the frame's active view.
        CView* active = frame->GetActiveView();
        const HWND focus = ::GetFocus();
        if(active == this && m_hWnd != focus && !::IsChild(m_hWnd, focus))
        {
            OnActivateView(TRUE, this, this);
        }
        else
        {
            frame->SetActiveView(this);
        }
    }
    return result;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if(CWnd::OnCmdMsg(nID, nCode, pExtra, handlerInfo))
    {
        return TRUE;
    }
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pExtra, handlerInfo) ? TRUE : FALSE;
}
