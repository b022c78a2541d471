#include "CMDIFrameWnd.h"

#include "AfxState.h"
#include "AfxWindowMessages.h"
#include "CCmdUI.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CMDIChildWnd.h"
#include "CMenu.h"
#include "CWinApp.h"
#include "WindowHandleMap.h"

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
ON_COMMAND_EX_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnMDIWindowCmd)
ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnUpdateMDIWindowCmd)
ON_COMMAND(ID_WINDOW_NEW, &CMDIFrameWnd::OnWindowNew)
ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, &CMDIFrameWnd::OnUpdateMDIWindowCmd)
END_MESSAGE_MAP()

CMDIFrameWnd::CMDIFrameWnd() = default;

BOOL CMDIFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if(cs.lpszClass == nullptr)
    {
        cs.lpszClass = PixoriaLib::Afx::FrameworkClassName(PixoriaLib::Afx::EFrameworkClass::MdiFrame);
    }
    return TRUE;
}

BOOL CMDIFrameWnd::LoadFrame(UINT resourceId, DWORD defaultStyle, CWnd* parent, CCreateContext* context)
{
    return CFrameWnd::LoadFrame(resourceId, defaultStyle, parent, context);
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT createStruct, CCreateContext*)
{
    return CreateClient(createStruct, GetWindowMenuPopup(m_hMenuDefault));
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, HMENU windowMenu)
{
    ::RegisterMdiClientClass();
    CLIENTCREATESTRUCT create{windowMenu, AFX_IDM_FIRST_MDICHILD};
    m_hWndMDIClient = ::CreateWindowExW(WS_EX_CLIENTEDGE, MDICLIENT_CLASS, nullptr,
                                        WS_VISIBLE | WS_CHILD | WS_CLIPCHILDREN | MDIS_ALLCHILDSTYLES, 0, 0, 0, 0,
                                        m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_PANE_FIRST)),
                                        AfxGetModuleState()->m_hCurrentInstanceHandle, &create);
    if(m_hWndMDIClient == nullptr)
    {
        return FALSE;
    }
    ::BringWindowToTop(m_hWndMDIClient);
    return TRUE;
}

HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU menuBar)
{
    const int count = menuBar != nullptr ? ::GetMenuItemCount(menuBar) : 0;
    for(int i = count - 1; i >= 0; --i)
    {
        HMENU popup = ::GetSubMenu(menuBar, i);
        const UINT first = popup != nullptr ? ::GetMenuItemID(popup, 0) : 0;
        if(first >= ID_WINDOW_NEW && first <= ID_WINDOW_SPLIT)
        {
            return popup;
        }
    }
    return nullptr;
}

CMenu* CMDIFrameWnd::MDISetMenu(CMenu* frameMenu, CMenu* windowMenu)
{
    const LRESULT previous = ::SendMessageW(
        m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(frameMenu != nullptr ? frameMenu->m_hMenu : nullptr),
        reinterpret_cast<LPARAM>(windowMenu != nullptr ? windowMenu->m_hMenu : nullptr));
    return CMenu::FromHandle(reinterpret_cast<HMENU>(previous));
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU menuAlt)
{
    const HMENU menu = menuAlt != nullptr ? menuAlt : m_hMenuDefault;
    if(menu == nullptr || ::GetMenu(m_hWnd) == menu)
    {
        return;
    }
    ::SendMessageW(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(menu),
                   reinterpret_cast<LPARAM>(GetWindowMenuPopup(menu)));
    ::DrawMenuBar(m_hWnd);
}

CMDIChildWnd* CMDIFrameWnd::CreateNewChild(CRuntimeClass* childClass, UINT resourceId, HMENU menu, HACCEL accelerators)
{
    if(childClass == nullptr || !childClass->IsDerivedFrom(RUNTIME_CLASS(CMDIChildWnd)))
    {
        return nullptr;
    }
    auto* child = static_cast<CMDIChildWnd*>(childClass->CreateObject());
    if(child == nullptr)
    {
        return nullptr;
    }
    child->m_hMenuShared = menu;
    child->m_hAccelTable = accelerators;
    // A child that fails to load deletes itself.
    if(!child->LoadFrame(resourceId, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, this))
    {
        return nullptr;
    }
    child->ShowWindow(SW_SHOW);
    child->UpdateWindow();
    MDIActivate(child);
    return child;
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefFrameProcW(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

void CMDIFrameWnd::MDIActivate(CWnd* child)
{
    ::SendMessageW(m_hWndMDIClient, WM_MDIACTIVATE,
                   reinterpret_cast<WPARAM>(child != nullptr ? child->m_hWnd : nullptr), 0);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* maximized) const
{
    if(m_hWndMDIClient == nullptr)
    {
        if(maximized != nullptr)
        {
            *maximized = FALSE;
        }
        return nullptr;
    }
    auto active = reinterpret_cast<HWND>(
        ::SendMessageW(m_hWndMDIClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(maximized)));
    return DYNAMIC_DOWNCAST(CMDIChildWnd, CWnd::FromHandlePermanent(active));
}

void CMDIFrameWnd::MDIIconArrange()
{
    ::SendMessageW(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0);
}

void CMDIFrameWnd::MDIMaximize(CWnd* child)
{
    if(child != nullptr)
    {
        ::SendMessageW(m_hWndMDIClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(child->m_hWnd), 0);
    }
}

void CMDIFrameWnd::MDINext()
{
    ::SendMessageW(m_hWndMDIClient, WM_MDINEXT, 0, 0);
}

void CMDIFrameWnd::MDIPrev()
{
    ::SendMessageW(m_hWndMDIClient, WM_MDINEXT, 0, 1);
}

void CMDIFrameWnd::MDIRestore(CWnd* child)
{
    if(child != nullptr)
    {
        ::SendMessageW(m_hWndMDIClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(child->m_hWnd), 0);
    }
}

void CMDIFrameWnd::MDICascade()
{
    MDICascade(0);
}

void CMDIFrameWnd::MDICascade(int how)
{
    ::SendMessageW(m_hWndMDIClient, WM_MDICASCADE, static_cast<WPARAM>(how), 0);
}

void CMDIFrameWnd::MDITile()
{
    MDITile(MDITILE_HORIZONTAL);
}

void CMDIFrameWnd::MDITile(int how)
{
    ::SendMessageW(m_hWndMDIClient, WM_MDITILE, static_cast<WPARAM>(how), 0);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* active = MDIGetActive();
    return active != nullptr ? static_cast<CFrameWnd*>(active) : this;
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL addToTitle)
{
    if((GetStyle() & FWS_ADDTOTITLE) == 0)
    {
        return;
    }
    // The active child's document names the frame unless that child is maximised.
    CMDIChildWnd* active = MDIGetActive();
    const bool childShows = active != nullptr && (active->GetStyle() & WS_MAXIMIZE) == 0;
    CDocument* document = GetActiveDocument();
    if(document == nullptr && active != nullptr)
    {
        document = active->GetActiveDocument();
    }
    if(addToTitle && childShows && document != nullptr)
    {
        UpdateFrameTitleForDocument(document->GetTitle());
    }
    else
    {
        UpdateFrameTitleForDocument(childShows && !active->GetTitle().IsEmpty() ? active->GetTitle().GetString()
                                                                                : nullptr);
    }
}

HACCEL CMDIFrameWnd::GetDefaultAccelerator()
{
    if(CMDIChildWnd* active = MDIGetActive())
    {
        if(HACCEL accelerators = active->GetDefaultAccelerator())
        {
            return accelerators;
        }
    }
    return m_hAccelTable;
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* message)
{
    if(message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST)
    {
        if(::TranslateMDISysAccel(m_hWndMDIClient, message))
        {
            return TRUE;
        }
        if(m_hAccelTable != nullptr && ::TranslateAcceleratorW(m_hWnd, m_hAccelTable, message))
        {
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* handlerInfo)
{
    // The active child (its view, document and the child frame itself) first.
    if(CMDIChildWnd* active = MDIGetActive(); active != nullptr && active->OnCmdMsg(nID, nCode, pExtra, handlerInfo))
    {
        return TRUE;
    }
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, handlerInfo);
}

BOOL CMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The active child sees the command first, as if it had received it itself.
    if(CMDIChildWnd* active = MDIGetActive();
       active != nullptr && AfxCallWndProc(active, active->m_hWnd, WM_COMMAND, wParam, lParam) != 0)
    {
        return TRUE;
    }
    if(CFrameWnd::OnCommand(wParam, lParam))
    {
        return TRUE;
    }
    // The window menu's entries for the children are the MDI client's.
    if(lParam == 0 && (LOWORD(wParam) & 0xF000) == 0xF000)
    {
        DefWindowProc(WM_COMMAND, wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT id)
{
    switch(id)
    {
    case ID_WINDOW_ARRANGE:
        MDIIconArrange();
        return TRUE;
    case ID_WINDOW_CASCADE:
        MDICascade();
        return TRUE;
    case ID_WINDOW_TILE_HORZ:
        MDITile(MDITILE_HORIZONTAL);
        return TRUE;
    case ID_WINDOW_TILE_VERT:
        MDITile(MDITILE_VERTICAL);
        return TRUE;
    default:
        return FALSE;
    }
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* commandUi)
{
    commandUi->Enable(MDIGetActive() != nullptr);
}

void CMDIFrameWnd::OnWindowNew()
{
    // Another frame on the active child's document.
    CMDIChildWnd* active = MDIGetActive();
    CDocument* document = active != nullptr ? active->GetActiveDocument() : nullptr;
    CDocTemplate* docTemplate = document != nullptr ? document->GetDocTemplate() : nullptr;
    if(docTemplate == nullptr)
    {
        return;
    }
    if(CFrameWnd* frame = docTemplate->CreateNewFrame(document, active))
    {
        docTemplate->InitialUpdateFrame(frame, document);
    }
}
