// The MDI client: activation (by call and by a press), maximised children, cascading, tiling,
// keyboard switching and closing.
#include <vector>

#include "AfxTestSupport.h"

using namespace AfxTest;

namespace
{
constexpr UINT ChildResource = 7500;
const AFX_STRING_RESOURCE g_strings[] = {{ChildResource, L"Child"}};
const AFX_RESOURCE_REGISTRATION g_registerStrings(&g_strings, g_strings);

class MdiClientTest : public CAfxTest
{
protected:
    void SetUp() override
    {
        CAfxTest::SetUp();
        m_frame = new CMDIFrameWnd;
        ASSERT_TRUE(m_frame->Create(nullptr, L"MDI", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 700)));
        m_frame->SetForegroundWindow();
        for(CMDIChildWnd*& child : m_children)
        {
            child = m_frame->CreateNewChild(RUNTIME_CLASS(CMDIChildWnd), ChildResource);
            ASSERT_NE(child, nullptr);
        }
    }
    void TearDown() override
    {
        if(IsWindow(m_frame->m_hWnd))
        {
            m_frame->DestroyWindow();
        }
    }

    CRect ClientArea() const
    {
        CRect area;
        ::GetClientRect(m_frame->m_hWndMDIClient, &area);
        return area;
    }
    // The rectangle of a child in the client's coordinates.
    CRect PlaceOf(CWnd* child, bool clientArea) const
    {
        CRect rect;
        if(clientArea)
        {
            child->GetClientRect(&rect);
            child->ClientToScreen(&rect);
        }
        else
        {
            child->GetWindowRect(&rect);
        }
        ::MapWindowPoints(nullptr, m_frame->m_hWndMDIClient, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }

    CMDIFrameWnd* m_frame = nullptr;
    CMDIChildWnd* m_children[3] = {};
};
} // namespace

TEST_F(MdiClientTest, TheLastChildMadeIsActiveAndActivationMovesIt)
{
    EXPECT_EQ(m_frame->MDIGetActive(), m_children[2]);
    EXPECT_EQ(::GetTopWindow(m_frame->m_hWndMDIClient), m_children[2]->m_hWnd);
    m_frame->MDIActivate(m_children[0]);
    EXPECT_EQ(m_frame->MDIGetActive(), m_children[0]);
    EXPECT_EQ(::GetTopWindow(m_frame->m_hWndMDIClient), m_children[0]->m_hWnd);
    // Next: the active child goes to the bottom and the one below it becomes active.
    m_frame->MDINext();
    EXPECT_NE(m_frame->MDIGetActive(), m_children[0]);
    m_frame->MDIPrev();
    EXPECT_EQ(m_frame->MDIGetActive(), m_children[0]);
}

TEST_F(MdiClientTest, AMaximisedChildCoversTheClientAndPassesItsStateOn)
{
    m_frame->MDIMaximize(m_children[1]);
    BOOL maximized = FALSE;
    EXPECT_EQ(m_frame->MDIGetActive(&maximized), m_children[2]);
    EXPECT_FALSE(maximized);
    m_frame->MDIActivate(m_children[1]);
    EXPECT_EQ(m_frame->MDIGetActive(&maximized), m_children[1]);
    EXPECT_TRUE(maximized);
    // Its client area is the MDI client's whole area; its borders lie outside.
    EXPECT_EQ(PlaceOf(m_children[1], true), ClientArea());
    const CRect outer = PlaceOf(m_children[1], false);
    EXPECT_LT(outer.left, 0);
    EXPECT_LT(outer.top, 0);

    // Activating another child maximises it and restores the one before.
    m_frame->MDIActivate(m_children[0]);
    EXPECT_TRUE(m_children[0]->IsZoomed());
    EXPECT_FALSE(m_children[1]->IsZoomed());
    // A new child made while one is maximised is maximised too.
    CMDIChildWnd* fourth = m_frame->CreateNewChild(RUNTIME_CLASS(CMDIChildWnd), ChildResource);
    ASSERT_NE(fourth, nullptr);
    EXPECT_TRUE(fourth->IsZoomed());
    EXPECT_EQ(PlaceOf(fourth, true), ClientArea());
    // The client's size is followed.
    m_frame->MoveWindow(0, 0, 700, 500);
    EXPECT_EQ(PlaceOf(fourth, true), ClientArea());
    m_frame->MDIRestore(fourth);
    EXPECT_FALSE(fourth->IsZoomed());
}

TEST_F(MdiClientTest, CascadeAndTilePlaceTheChildrenInTheClientAndAPressActivatesOne)
{
    m_frame->MDIActivate(m_children[1]);
    m_frame->MDICascade();
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    // From the bottom of the z-order up: the active child ends on top, furthest down.
    std::vector<CRect> places;
    for(HWND child = ::GetWindow(::GetTopWindow(m_frame->m_hWndMDIClient), GW_HWNDLAST); child != nullptr;
        child = ::GetWindow(child, GW_HWNDPREV))
    {
        places.push_back(PlaceOf(CWnd::FromHandle(child), false));
    }
    ASSERT_EQ(places.size(), 3u);
    for(size_t i = 0; i < places.size(); ++i)
    {
        EXPECT_EQ(places[i].TopLeft(), CPoint(step * static_cast<int>(i), step * static_cast<int>(i)));
        EXPECT_EQ(places[i].Width(), ClientArea().Width() * 3 / 4);
    }
    EXPECT_EQ(::GetTopWindow(m_frame->m_hWndMDIClient), m_children[1]->m_hWnd);

    // Tiled vertically, three children stand side by side and fill the client.
    m_frame->MDITile(MDITILE_VERTICAL);
    CRect covered;
    int totalWidth = 0;
    for(CMDIChildWnd* child : m_children)
    {
        const CRect place = PlaceOf(child, false);
        EXPECT_EQ(place.top, 0);
        EXPECT_EQ(place.Height(), ClientArea().Height());
        totalWidth += place.Width();
        covered |= place;
    }
    EXPECT_EQ(covered.left, 0);
    EXPECT_LE(ClientArea().Width() - totalWidth, 2);

    // A press on a window inside a child (as on a view) activates that child.
    for(CMDIChildWnd* child : {m_children[0], m_children[2]})
    {
        CWnd inner;
        ASSERT_TRUE(inner.Create(nullptr, L"inner", WS_VISIBLE, CRect(0, 0, 40, 40), child, 1));
        CRect innerRect;
        inner.GetWindowRect(&innerRect);
        Headless().Click(0, innerRect.CenterPoint());
        PumpPending();
        EXPECT_EQ(m_frame->MDIGetActive(), child);
        EXPECT_EQ(::GetTopWindow(m_frame->m_hWndMDIClient), child->m_hWnd);
    }
}

TEST_F(MdiClientTest, ClosingTheActiveChildActivatesTheNextAndCtrlF4ClosesTheActiveOne)
{
    m_frame->MDIActivate(m_children[1]);
    m_children[1]->DestroyWindow();
    CMDIChildWnd* active = m_frame->MDIGetActive();
    ASSERT_NE(active, nullptr);
    EXPECT_TRUE(active == m_children[0] || active == m_children[2]);

    // Ctrl+F4 through the frame's pre-translation closes the active child.
    const HWND closing = active->m_hWnd;
    Headless().PressKey(VK_CONTROL, 0, m_frame->m_hWnd);
    Headless().PressKey(VK_F4, 0, m_frame->m_hWnd);
    Headless().ReleaseKey(VK_F4, m_frame->m_hWnd);
    Headless().ReleaseKey(VK_CONTROL, m_frame->m_hWnd);
    EXPECT_TRUE(PumpUntil([&]() {
        MSG message;
        while(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE))
        {
            AfxPumpMessage();
        }
        return !IsWindow(closing);
    }));
    EXPECT_NE(m_frame->MDIGetActive(), nullptr);
}
