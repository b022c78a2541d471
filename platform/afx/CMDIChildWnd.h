// A child frame of an MDI frame, made inside its MDI client (WM_MDICREATE). It is created hidden and
// shown (and made the active child) by ActivateFrame, usually from the template's initial update.
#pragma once

#include "CFrameWnd.h"
#include "MdiWindows.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CMDIFrameWnd;

class CMDIChildWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIChildWnd)

public:
    CMDIChildWnd();

    virtual BOOL Create(LPCWSTR className, LPCWSTR windowName,
                        DWORD style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                        CMDIFrameWnd* parent = nullptr, CCreateContext* context = nullptr);
    // The parent is the MDI frame (the application's main window when null).
    BOOL LoadFrame(UINT resourceId, DWORD defaultStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* parent = nullptr, CCreateContext* context = nullptr) override;
    BOOL DestroyWindow() override;
    CMDIFrameWnd* GetMDIFrame() const;

    void MDIDestroy();
    void MDIActivate();
    void MDIMaximize();
    void MDIRestore();

    void ActivateFrame(int showCommand = -1) override;
    void OnUpdateFrameTitle(BOOL addToTitle) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* message) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    HACCEL GetDefaultAccelerator() override;

    afx_msg int OnCreate(LPCREATESTRUCT createStruct);
    afx_msg void OnMDIActivate(BOOL activate, CWnd* activated, CWnd* deactivated);
    afx_msg int OnMouseActivate(CWnd* desktopWindow, UINT hitTest, UINT message);
    afx_msg void OnSize(UINT type, int cx, int cy);
    // The MDI frame shows this child's menu (menuAlt, else the shared one of its template) while the
    // child is active, and its own default menu once no child is.
    virtual void OnUpdateFrameMenu(BOOL activate, CWnd* activated, HMENU menuAlt);

    HMENU m_hMenuShared = nullptr; // the menu of the child's kind (its template's), not owned

    DECLARE_MESSAGE_MAP()
};

PIXORIA_PLATFORM_END_EXPORTS
