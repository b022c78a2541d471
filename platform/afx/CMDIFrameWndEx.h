// The MDI frame of the extended framework: its MDI client is subclassed (m_wndClientArea) so that the
// frame paints the client's background (OnEraseMDIClientBackground).
#pragma once

#include "CMDIFrameWnd.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CMDIFrameWndEx;

// The MDI client as a window object of the frame.
class CMDIClientAreaWnd : public CWnd
{
    DECLARE_DYNAMIC(CMDIClientAreaWnd)

public:
    CMDIClientAreaWnd() = default;

    afx_msg BOOL OnEraseBkgnd(CDC* dc);

    DECLARE_MESSAGE_MAP()
};

class CMDIFrameWndEx : public CMDIFrameWnd
{
    DECLARE_DYNCREATE(CMDIFrameWndEx)

public:
    CMDIFrameWndEx() = default;

    // Paints the MDI client's background; FALSE leaves it to the client's default.
    virtual BOOL OnEraseMDIClientBackground(CDC* dc);
    BOOL CreateClient(LPCREATESTRUCT createStruct, HMENU windowMenu) override;

    CMDIClientAreaWnd m_wndClientArea;
};

PIXORIA_PLATFORM_END_EXPORTS
