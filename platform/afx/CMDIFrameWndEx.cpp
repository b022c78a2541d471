#include "CMDIFrameWndEx.h"

#include "AfxWindowMessages.h"

IMPLEMENT_DYNAMIC(CMDIClientAreaWnd, CWnd)

BEGIN_MESSAGE_MAP(CMDIClientAreaWnd, CWnd)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CMDIClientAreaWnd::OnEraseBkgnd(CDC* dc)
{
    auto* frame = DYNAMIC_DOWNCAST(CMDIFrameWndEx, GetParent());
    if(frame != nullptr && frame->OnEraseMDIClientBackground(dc))
    {
        return TRUE;
    }
    return CWnd::OnEraseBkgnd(dc);
}

IMPLEMENT_DYNCREATE(CMDIFrameWndEx, CMDIFrameWnd)

BOOL CMDIFrameWndEx::OnEraseMDIClientBackground(CDC*)
{
    return FALSE;
}

BOOL CMDIFrameWndEx::CreateClient(LPCREATESTRUCT createStruct, HMENU windowMenu)
{
    if(!CMDIFrameWnd::CreateClient(createStruct, windowMenu))
    {
        return FALSE;
    }
    return m_wndClientArea.SubclassWindow(m_hWndMDIClient);
}
