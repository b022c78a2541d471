// A view: the window that shows a document inside a frame. It draws in OnDraw (for the screen from
// its WM_PAINT), is told of its first showing (OnInitialUpdate, from WM_INITIALUPDATE), of document
// changes (OnUpdate) and of becoming the frame's active view (OnActivateView). Commands it does not
// handle go to its document. A view deletes itself when its window is destroyed.
#pragma once

#include "CWnd.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CDocument;
class CFrameWnd;

class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)

public:
    CDocument* GetDocument() const { return m_pDocument; }

    virtual void OnDraw(CDC* dc) = 0;
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    virtual void OnActivateView(BOOL activate, CView* activated, CView* deactivated);
    virtual void OnActivateFrame(UINT state, CFrameWnd* frame);
    virtual void OnPrepareDC(CDC* dc, void* printInfo = nullptr);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* handlerInfo) override;
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT createStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* desktopWindow, UINT hitTest, UINT message);
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);

    CDocument* m_pDocument = nullptr;

    DECLARE_MESSAGE_MAP()

    ~CView() override;

protected:
    CView() = default;
};

PIXORIA_PLATFORM_END_EXPORTS
