// An MDI application made through a document template: frames, documents and views in the
// framework's order, commands routed from the frame to the active view and its document, command
// updates, and closing the application with every self-deleting object deleted once.
#include <algorithm>
#include <string>
#include <vector>

#include "AfxTestSupport.h"

using namespace AfxTest;

namespace
{
constexpr UINT MainFrameResource = 7300;
constexpr UINT DocumentResource = 7301;
constexpr UINT ViewCommand = 33001;
constexpr UINT DocumentCommand = 33002;
constexpr UINT ApplicationCommand = 33003;
constexpr UINT DisabledCommand = 33004;
constexpr UINT CheckedCommand = 33005;
constexpr UINT UnhandledCommand = 33006;

const AFX_STRING_RESOURCE g_strings[] = {
    {MainFrameResource, L"Test Application"},
    {DocumentResource, L"\nDrawing\nDrawing"},
};
const AFX_RESOURCE_REGISTRATION g_registerStrings(&g_strings, g_strings);

std::vector<std::string> g_events;
int g_documentsDeleted = 0;
int g_viewsDeleted = 0;
int g_framesDeleted = 0;

void Event(const std::string& text)
{
    g_events.push_back(text);
}

class CDrawingDoc : public CDocument
{
    DECLARE_DYNCREATE(CDrawingDoc)

public:
    std::vector<UINT> commands;
    BOOL newDocument = FALSE;
    ~CDrawingDoc() override
    {
        ++g_documentsDeleted;
        const CString& title = GetTitle();
        Event("document " + std::string(title.GetString(), title.GetString() + title.GetLength()));
    }
    BOOL OnNewDocument() override
    {
        newDocument = TRUE;
        return CDocument::OnNewDocument();
    }
    afx_msg void OnDocumentCommand() { commands.push_back(DocumentCommand); }
    afx_msg void OnUpdateChecked(CCmdUI* commandUi) { commandUi->SetCheck(1); }

    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CDrawingDoc, CDocument)

BEGIN_MESSAGE_MAP(CDrawingDoc, CDocument)
ON_COMMAND(DocumentCommand, &CDrawingDoc::OnDocumentCommand)
ON_UPDATE_COMMAND_UI(CheckedCommand, &CDrawingDoc::OnUpdateChecked)
END_MESSAGE_MAP()

class CDrawingView : public CView
{
    DECLARE_DYNCREATE(CDrawingView)

public:
    int initialUpdates = 0;
    std::vector<UINT> commands;
    COLORREF color = RGB(200, 40, 40);

    ~CDrawingView() override { ++g_viewsDeleted; }
    void OnDraw(CDC* dc) override
    {
        CRect client;
        GetClientRect(&client);
        dc->FillSolidRect(&client, color);
    }
    void OnInitialUpdate() override
    {
        ++initialUpdates;
        CView::OnInitialUpdate();
    }
    afx_msg void OnViewCommand() { commands.push_back(ViewCommand); }
    afx_msg void OnUpdateDisabled(CCmdUI* commandUi) { commandUi->Enable(FALSE); }
    afx_msg void OnNcDestroy()
    {
        Event("view window");
        CView::OnNcDestroy();
    }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CDrawingView, CView)

BEGIN_MESSAGE_MAP(CDrawingView, CView)
ON_COMMAND(ViewCommand, &CDrawingView::OnViewCommand)
ON_UPDATE_COMMAND_UI(DisabledCommand, &CDrawingView::OnUpdateDisabled)
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

class CDrawingChildFrame : public CMDIChildWndEx
{
    DECLARE_DYNCREATE(CDrawingChildFrame)

public:
    ~CDrawingChildFrame() override { ++g_framesDeleted; }
    afx_msg void OnNcDestroy()
    {
        Event("child frame window");
        CMDIChildWndEx::OnNcDestroy();
    }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CDrawingChildFrame, CMDIChildWndEx)

BEGIN_MESSAGE_MAP(CDrawingChildFrame, CMDIChildWndEx)
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

class CDrawingMainFrame : public CMDIFrameWndEx
{
    DECLARE_DYNCREATE(CDrawingMainFrame)

public:
    ~CDrawingMainFrame() override { ++g_framesDeleted; }
    afx_msg void OnNcDestroy()
    {
        Event("main frame window");
        CMDIFrameWndEx::OnNcDestroy();
    }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CDrawingMainFrame, CMDIFrameWndEx)

BEGIN_MESSAGE_MAP(CDrawingMainFrame, CMDIFrameWndEx)
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

class CDrawingApp : public CWinAppEx
{
public:
    std::vector<UINT> commands;
    afx_msg void OnApplicationCommand() { commands.push_back(ApplicationCommand); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDrawingApp, CWinAppEx)
ON_COMMAND(ApplicationCommand, &CDrawingApp::OnApplicationCommand)
END_MESSAGE_MAP()

class DocumentViewTest : public CAfxTest
{
};

CDrawingView* FirstView(CDocument* document)
{
    POSITION position = document->GetFirstViewPosition();
    return static_cast<CDrawingView*>(document->GetNextView(position));
}
} // namespace

TEST_F(DocumentViewTest, AnMdiApplicationThroughADocumentTemplateShowsTwoViewsAndRoutesCommands)
{
    g_events.clear();
    g_documentsDeleted = g_viewsDeleted = g_framesDeleted = 0;
    CDrawingApp app;
    ASSERT_TRUE(AfxWinInit(GetModuleHandleW(nullptr), nullptr, nullptr, SW_SHOW));
    EXPECT_EQ(AfxGetApp(), &app);

    auto* mainFrame = static_cast<CDrawingMainFrame*>(RUNTIME_CLASS(CDrawingMainFrame)->CreateObject());
    ASSERT_TRUE(mainFrame->LoadFrame(MainFrameResource));
    app.m_pMainWnd = mainFrame;
    mainFrame->MoveWindow(0, 0, 800, 600);
    mainFrame->ShowWindow(SW_SHOW);
    mainFrame->UpdateWindow();
    ASSERT_NE(mainFrame->m_hWndMDIClient, nullptr);

    app.AddDocTemplate(new CMultiDocTemplate(DocumentResource, RUNTIME_CLASS(CDrawingDoc),
                                             RUNTIME_CLASS(CDrawingChildFrame), RUNTIME_CLASS(CDrawingView)));
    auto* first = static_cast<CDrawingDoc*>(app.OpenDocumentFile(nullptr));
    auto* second = static_cast<CDrawingDoc*>(app.OpenDocumentFile(nullptr));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(app.GetOpenDocumentCount(), 2);

    // Document, frame and view were made together; the views had one initial update each.
    CDrawingView* firstView = FirstView(first);
    CDrawingView* secondView = FirstView(second);
    ASSERT_NE(firstView, nullptr);
    ASSERT_NE(secondView, nullptr);
    EXPECT_TRUE(first->newDocument);
    EXPECT_EQ(firstView->initialUpdates, 1);
    EXPECT_EQ(secondView->initialUpdates, 1);
    EXPECT_EQ(first->GetTitle(), L"Drawing1");
    EXPECT_EQ(second->GetTitle(), L"Drawing2");
    CFrameWnd* firstFrame = firstView->GetParentFrame();
    CFrameWnd* secondFrame = secondView->GetParentFrame();
    EXPECT_TRUE(firstFrame->IsKindOf(RUNTIME_CLASS(CDrawingChildFrame)));
    EXPECT_EQ(::GetParent(firstFrame->m_hWnd), mainFrame->m_hWndMDIClient);
    EXPECT_EQ(firstFrame->GetActiveView(), firstView);
    EXPECT_EQ(mainFrame->MDIGetActive(), secondFrame);
    EXPECT_EQ(mainFrame->GetActiveDocument(), nullptr); // the MDI frame itself shows no view
    CString title;
    mainFrame->GetWindowText(title);
    EXPECT_EQ(title, L"Drawing2 - Test Application");
    secondFrame->GetWindowText(title);
    EXPECT_EQ(title, L"Drawing2");

    // Both views are on screen, side by side once the children are tiled.
    secondView->color = RGB(40, 40, 200);
    mainFrame->MDITile(MDITILE_VERTICAL);
    ASSERT_TRUE(PumpUntil([&]() { return GetUpdateRect(secondView->m_hWnd, nullptr, FALSE) == FALSE; }));
    PumpPending();
    const auto colorAt = [&](CWnd* view) {
        CRect rect;
        view->GetClientRect(&rect);
        CPoint center = rect.CenterPoint();
        view->MapWindowPoints(mainFrame, &center, 1);
        PixoriaLib::Backend::SCapturedPicture picture;
        EXPECT_TRUE(Headless().Capture(mainFrame->m_hWnd, picture));
        CRect frameRect;
        mainFrame->GetWindowRect(&frameRect);
        CRect clientOnScreen;
        mainFrame->GetClientRect(&clientOnScreen);
        mainFrame->ClientToScreen(&clientOnScreen);
        return picture.PixelAt(center.x + clientOnScreen.left - frameRect.left,
                               center.y + clientOnScreen.top - frameRect.top);
    };
    EXPECT_EQ(colorAt(firstView), RGB(200, 40, 40));
    EXPECT_EQ(colorAt(secondView), RGB(40, 40, 200));

    // A menu command goes to the active view, then to its document, then to the application.
    mainFrame->SendMessage(WM_COMMAND, MAKEWPARAM(ViewCommand, 0), 0);
    mainFrame->SendMessage(WM_COMMAND, MAKEWPARAM(DocumentCommand, 0), 0);
    mainFrame->SendMessage(WM_COMMAND, MAKEWPARAM(ApplicationCommand, 0), 0);
    EXPECT_EQ(secondView->commands, (std::vector<UINT>{ViewCommand}));
    EXPECT_EQ(second->commands, (std::vector<UINT>{DocumentCommand}));
    EXPECT_EQ(app.commands, (std::vector<UINT>{ApplicationCommand}));
    EXPECT_TRUE(firstView->commands.empty());
    mainFrame->MDIActivate(firstFrame);
    EXPECT_EQ(mainFrame->MDIGetActive(), firstFrame);
    mainFrame->SendMessage(WM_COMMAND, MAKEWPARAM(ViewCommand, 0), 0);
    mainFrame->SendMessage(WM_COMMAND, MAKEWPARAM(DocumentCommand, 0), 0);
    EXPECT_EQ(firstView->commands, (std::vector<UINT>{ViewCommand}));
    EXPECT_EQ(first->commands, (std::vector<UINT>{DocumentCommand}));

    // Command updates along the same road: disabled by the view, checked by the document,
    // disabled for want of any handler, enabled for a command that has one.
    const UINT ids[] = {DisabledCommand, CheckedCommand, UnhandledCommand, ViewCommand};
    const int enabled[] = {0, -1, 0, 1};
    const int checked[] = {-1, 1, -1, -1};
    for(size_t i = 0; i < std::size(ids); ++i)
    {
        CRecordingCmdUI item;
        item.m_nID = ids[i];
        item.DoUpdate(mainFrame, TRUE);
        EXPECT_EQ(item.enabled, enabled[i]) << ids[i];
        EXPECT_EQ(item.checked, checked[i]) << ids[i];
    }
    // A disabled command sent as a menu command does nothing.
    mainFrame->SendMessage(WM_COMMAND, MAKEWPARAM(DisabledCommand, 0), 0);

    // Closing the main frame closes the documents; every frame's children go before the frame,
    // and each self-deleting object is deleted exactly once.
    const HWND mainHandle = mainFrame->m_hWnd;
    mainFrame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(IsWindow(mainHandle));
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(g_documentsDeleted, 2);
    EXPECT_EQ(g_viewsDeleted, 2);
    EXPECT_EQ(g_framesDeleted, 3);
    const std::vector<std::string> order(g_events.begin(), g_events.end());
    ASSERT_EQ(order.size(), 7u);
    EXPECT_EQ(order[0], "view window");
    EXPECT_EQ(order[1], "child frame window");
    EXPECT_EQ(order[2], "document Drawing1");
    EXPECT_EQ(order[3], "view window");
    EXPECT_EQ(order[4], "child frame window");
    EXPECT_EQ(order[5], "document Drawing2");
    EXPECT_EQ(order[6], "main frame window");
    // The main window's end ends the thread's loop.
    MSG message;
    EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

namespace
{
// A bar that takes a strip at the top of its frame's client area.
class CTopBar : public CWnd
{
public:
    afx_msg LRESULT OnSizeParent(WPARAM, LPARAM lParam)
    {
        auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
        const CRect strip(layout->rect.left, layout->rect.top, layout->rect.right, layout->rect.top + 24);
        layout->hDWP = DeferWindowPos(layout->hDWP, m_hWnd, nullptr, strip.left, strip.top, strip.Width(),
                                      strip.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        layout->rect.top += 24;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTopBar, CWnd)
ON_MESSAGE(WM_SIZEPARENT, &CTopBar::OnSizeParent)
END_MESSAGE_MAP()
} // namespace

TEST_F(DocumentViewTest, RecalcLayoutPlacesTheBarsAndGivesTheRestToTheView)
{
    auto* frame = new CFrameWnd;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CDrawingView);
    ASSERT_TRUE(frame->Create(nullptr, L"layout", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr,
                              nullptr, 0, &context));
    CTopBar bar;
    ASSERT_TRUE(bar.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 10, 10), frame, AFX_IDW_TOOLBAR));
    CWnd* view = frame->GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CDrawingView)));
    for(const CSize size : {CSize(400, 300), CSize(520, 260)})
    {
        frame->MoveWindow(0, 0, size.cx, size.cy);
        frame->RecalcLayout();
        CRect client;
        frame->GetClientRect(&client);
        CRect barRect;
        bar.GetWindowRect(&barRect);
        frame->ScreenToClient(&barRect);
        CRect viewRect;
        view->GetWindowRect(&viewRect);
        frame->ScreenToClient(&viewRect);
        EXPECT_EQ(barRect, CRect(0, 0, client.right, 24));
        EXPECT_EQ(viewRect, CRect(0, 24, client.right, client.bottom));
    }
    frame->DestroyWindow();
}
