// The frame of an MDI application: its client area holds the MDI client window (the pane, id
// AFX_IDW_PANE_FIRST), in which the child frames live. Commands go to the active child frame first
// (and so to its active view and document), then to this frame and the application.
#pragma once

#include "CFrameWnd.h"
#include "MdiWindows.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIFrameWnd)

public:
    CMDIFrameWnd();

    HWND m_hWndMDIClient = nullptr;

    // Creates the MDI client (called from OnCreateClient).
    virtual BOOL CreateClient(LPCREATESTRUCT createStruct, HMENU windowMenu);
    // The popup of the menu bar that lists the children (the "Window" menu): the one whose first item
    // is a command of the window menu (ID_WINDOW_NEW to ID_WINDOW_SPLIT); null when there is none.
    virtual HMENU GetWindowMenuPopup(HMENU menuBar);
    // Shows the frame menu (and makes windowMenu the client's window menu); the menu shown before.
    CMenu* MDISetMenu(CMenu* frameMenu, CMenu* windowMenu);
    // The menu bar shows menuAlt, else the default menu, with its window menu given to the client.
    void OnUpdateFrameMenu(HMENU menuAlt) override;
    // A new child frame of the class with the resource's title (for programs without templates).
    CMDIChildWnd* CreateNewChild(CRuntimeClass* childClass, UINT resourceId, HMENU menu = nullptr,
                                 HACCEL accelerators = nullptr);

    void MDIActivate(CWnd* child);
    CMDIChildWnd* MDIGetActive(BOOL* maximized = nullptr) const;
    void MDIIconArrange();
    void MDIMaximize(CWnd* child);
    void MDINext();
    void MDIPrev();
    void MDIRestore(CWnd* child);
    void MDICascade();
    void MDICascade(int how);
    void MDITile();
    void MDITile(int how);

    BOOL LoadFrame(UINT resourceId, DWORD defaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                   CCreateContext* context = nullptr) override;
    BOOL OnCreateClient(LPCREATESTRUCT createStruct, CCreateContext* context) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* handlerInfo) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    CFrameWnd* GetActiveFrame() override;
    void OnUpdateFrameTitle(BOOL addToTitle) override;
    HACCEL GetDefaultAccelerator() override;

    afx_msg BOOL OnMDIWindowCmd(UINT id);
    afx_msg void OnWindowNew();
    afx_msg void OnUpdateMDIWindowCmd(CCmdUI* commandUi);

    DECLARE_MESSAGE_MAP()
};

PIXORIA_PLATFORM_END_EXPORTS
