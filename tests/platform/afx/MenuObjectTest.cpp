// Menu objects: menus built, changed and loaded from templates of both layouts, the handle map,
// owner-drawn popups measured and drawn by the objects that hold their menus, and a frame's menu bar
// whose popups are updated by the command-update handlers and whose commands reach the active view.
#include <atomic>
#include <cstring>
#include <future>
#include <mutex>
#include <vector>

#include "AfxTestSupport.h"
#include "DialogTestSupport.h"

using namespace AfxTest;

namespace
{
class MenuObjectTest : public CAfxTest
{
};

constexpr UINT MenuResource = 7800;
constexpr UINT FrameResource = 7801;
constexpr UINT NewCommand = 0x8101;
constexpr UINT CloseCommand = 0x8102;
constexpr UINT ZoomInCommand = 0x8111;
constexpr UINT ZoomOutCommand = 0x8112;
constexpr UINT GridCommand = 0x8121;
constexpr UINT RulerCommand = 0x8122;
constexpr UINT LayoutCommand = 0x8123;
constexpr UINT UnhandledCommand = 0x8124;
constexpr UINT RenamedCommand = 0x8125;

// File: New, a separator, Close (grayed); View: Zoom (In, Out), Grid (checked).
CMenuTemplate g_menuTemplate = CMenuTemplate()
                                   .Popup(L"&File")
                                   .Item(NewCommand, L"&New\tCtrl+N")
                                   .Separator()
                                   .Item(CloseCommand, L"&Close", MF_GRAYED)
                                   .End()
                                   .Popup(L"&View")
                                   .Popup(L"&Zoom")
                                   .Item(ZoomInCommand, L"Zoom &In")
                                   .Item(ZoomOutCommand, L"Zoom &Out")
                                   .End()
                                   .Item(GridCommand, L"&Grid", MF_CHECKED)
                                   .End();

// The frame's menu: View with items whose states the view's update handlers set.
CMenuTemplate g_frameMenuTemplate = CMenuTemplate()
                                        .Popup(L"&File")
                                        .Item(NewCommand, L"&New")
                                        .End()
                                        .Popup(L"&View")
                                        .Item(GridCommand, L"&Grid")
                                        .Item(RulerCommand, L"&Ruler")
                                        .Item(LayoutCommand, L"&Layout")
                                        .Item(UnhandledCommand, L"&Unhandled")
                                        .Item(RenamedCommand, L"Old name")
                                        .End();

void RegisterResources()
{
    static const bool registered = []() {
        static const AFX_RESOURCE resources[] = {
            {RT_MENU, MAKEINTRESOURCEW(MenuResource), g_menuTemplate.Get(), g_menuTemplate.GetSize()},
            {RT_MENU, MAKEINTRESOURCEW(FrameResource), g_frameMenuTemplate.Get(), g_frameMenuTemplate.GetSize()}};
        static const AFX_STRING_RESOURCE strings[] = {{FrameResource, L"Menu frame"}};
        AfxRegisterResources(&resources, resources, std::size(resources));
        AfxRegisterStrings(&strings, strings, std::size(strings));
        return true;
    }();
    (void)registered;
}

CString TextOf(CMenu& menu, UINT item, UINT flags = MF_BYPOSITION)
{
    CString text;
    menu.GetMenuString(item, text, flags);
    return text;
}

// The visible popup menu windows.
std::vector<HWND> OpenPopups()
{
    std::vector<HWND> popups;
    for(HWND popup = FindWindowExW(nullptr, nullptr, L"#32768", nullptr); popup != nullptr;
        popup = FindWindowExW(nullptr, popup, L"#32768", nullptr))
    {
        if(IsWindowVisible(popup))
        {
            popups.push_back(popup);
        }
    }
    return popups;
}

bool WaitForPopups(size_t count)
{
    return WaitUntil([count]() { return OpenPopups().size() == count; });
}

POINT CentreOf(const RECT& rect)
{
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}
} // namespace

TEST_F(MenuObjectTest, MenusAreLoadedFromTemplatesOfBothLayoutsAndChangedThroughTheirObjects)
{
    RegisterResources();
    CMenu bar;
    ASSERT_TRUE(bar.LoadMenu(MenuResource));
    ASSERT_EQ(bar.GetMenuItemCount(), 2u);
    EXPECT_EQ(TextOf(bar, 1), CString(L"&View"));
    CMenu* file = bar.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(CMenu::FromHandlePermanent(file->m_hMenu), nullptr); // a temporary object
    EXPECT_EQ(bar.GetSubMenu(0), file);
    ASSERT_EQ(file->GetMenuItemCount(), 3u);
    EXPECT_EQ(file->GetMenuItemID(0), NewCommand);
    EXPECT_EQ(TextOf(*file, 0), CString(L"&New\tCtrl+N"));
    EXPECT_NE(file->GetMenuState(1, MF_BYPOSITION) & MF_SEPARATOR, 0u);
    EXPECT_NE(bar.GetMenuState(CloseCommand, MF_BYCOMMAND) & MF_GRAYED, 0u); // found in the submenu
    CMenu* zoom = bar.GetSubMenu(1)->GetSubMenu(0);
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->GetMenuItemID(1), ZoomOutCommand);
    EXPECT_NE(bar.GetMenuState(GridCommand, MF_BYCOMMAND) & MF_CHECKED, 0u);

    // Items changed through the object.
    EXPECT_EQ(file->CheckMenuItem(NewCommand, MF_BYCOMMAND | MF_CHECKED), static_cast<UINT>(MF_UNCHECKED));
    EXPECT_EQ(file->CheckMenuItem(NewCommand, MF_BYCOMMAND | MF_UNCHECKED), static_cast<UINT>(MF_CHECKED));
    EXPECT_NE(file->EnableMenuItem(CloseCommand, MF_BYCOMMAND | MF_ENABLED) & MF_GRAYED, 0u);
    EXPECT_TRUE(file->InsertMenu(0, MF_BYPOSITION | MF_STRING, RenamedCommand, L"First"));
    EXPECT_TRUE(file->ModifyMenu(RenamedCommand, MF_BYCOMMAND | MF_STRING, RenamedCommand, L"Renamed"));
    EXPECT_EQ(TextOf(*file, 0), CString(L"Renamed"));
    CBitmap picture;
    ASSERT_TRUE(picture.CreateBitmap(12, 12, 1, 32, nullptr));
    EXPECT_TRUE(file->AppendMenu(MF_STRING, LayoutCommand, &picture));
    EXPECT_NE(file->GetMenuState(LayoutCommand, MF_BYCOMMAND) & MF_BITMAP, 0u);
    EXPECT_TRUE(file->SetMenuItemBitmaps(NewCommand, MF_BYCOMMAND, &picture, &picture));
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_CHECKMARKS;
    ASSERT_TRUE(file->GetMenuItemInfo(NewCommand, &info));
    EXPECT_EQ(info.hbmpChecked, static_cast<HBITMAP>(picture.m_hObject));
    EXPECT_TRUE(file->SetDefaultItem(NewCommand));
    EXPECT_EQ(file->GetDefaultItem(0), NewCommand);
    EXPECT_TRUE(file->CheckMenuRadioItem(0, 1, 1, MF_BYPOSITION));
    EXPECT_NE(file->GetMenuState(1, MF_BYPOSITION) & MF_CHECKED, 0u);

    // Removing a submenu keeps it; deleting one destroys it.
    CMenu* view = bar.GetSubMenu(1);
    const HMENU zoomHandle = zoom->m_hMenu;
    EXPECT_TRUE(view->RemoveMenu(0, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(zoomHandle));
    CMenu kept;
    ASSERT_TRUE(kept.Attach(zoomHandle));
    EXPECT_EQ(CMenu::FromHandle(zoomHandle), &kept);
    CMenu other;
    EXPECT_FALSE(other.Attach(zoomHandle)); // another object cannot hold it as well
    const HMENU fileHandle = file->m_hMenu;
    EXPECT_TRUE(bar.DeleteMenu(0, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(fileHandle));
    EXPECT_TRUE(kept.DestroyMenu());
    EXPECT_FALSE(IsMenu(zoomHandle));
    EXPECT_EQ(CMenu::FromHandlePermanent(zoomHandle), nullptr);

    // The extended layout: a checked item and a submenu with one item.
    const std::vector<BYTE> extended = {
        1,    0, 4,   0, 0, 0, 0, 0,             // version 1, items after the 4 bytes of help id
        0,    0, 0,   0, 8, 0, 0, 0, 5, 0, 0, 0, // string, checked, id 5
        0,    0, 'A', 0, 0, 0, 0, 0,             // not last, "A", aligned
        0,    0, 0,   0, 0, 0, 0, 0, 0, 0, 0, 0, // string, no state, id 0
        0x81, 0, 'B', 0, 0, 0, 0, 0, 0, 0, 0, 0, // last, a submenu "B", aligned, its help id
        0,    0, 0,   0, 0, 0, 0, 0, 6, 0, 0, 0, // string, id 6
        0x80, 0, 'C', 0, 0, 0};                  // last, "C"
    std::vector<DWORD> aligned((extended.size() + 3) / 4);
    std::memcpy(aligned.data(), extended.data(), extended.size());
    CMenu loaded;
    ASSERT_TRUE(loaded.LoadMenuIndirect(aligned.data()));
    ASSERT_EQ(loaded.GetMenuItemCount(), 2u);
    EXPECT_EQ(TextOf(loaded, 0), CString(L"A"));
    EXPECT_NE(loaded.GetMenuState(5, MF_BYCOMMAND) & MF_CHECKED, 0u);
    ASSERT_NE(loaded.GetSubMenu(1), nullptr);
    EXPECT_EQ(loaded.GetSubMenu(1)->GetMenuItemID(0), 6u);
    const HMENU loadedHandle = loaded.m_hMenu;
    {
        CMenu owner;
        owner.Attach(loaded.Detach());
    }
    EXPECT_FALSE(IsMenu(loadedHandle)); // the object destroyed the menu it held
}

namespace
{
// An owner-drawn popup: each item's data is the colour it is drawn in.
class COwnerDrawnMenu : public CMenu
{
public:
    std::mutex mutex;
    std::vector<UINT> measured;
    std::vector<UINT> drawn;
    void MeasureItem(LPMEASUREITEMSTRUCT measureItem) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        measured.push_back(measureItem->itemID);
        measureItem->itemWidth = 120;
        measureItem->itemHeight = 24;
    }
    void DrawItem(LPDRAWITEMSTRUCT drawItem) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            drawn.push_back(drawItem->itemID);
        }
        CDC* dc = CDC::FromHandle(drawItem->hDC);
        dc->FillSolidRect(&drawItem->rcItem, static_cast<COLORREF>(drawItem->itemData));
    }
};

constexpr UINT RedItem = 11;
constexpr UINT BlueItem = 21;
} // namespace

TEST_F(MenuObjectTest, AnOwnerDrawnPopupIsMeasuredAndDrawnByTheObjectsThatHoldItsMenus)
{
    CUiThread thread;
    CWnd* owner = thread.Run([]() {
        auto* window = new CWnd;
        window->CreateEx(0, nullptr, L"owner", WS_POPUP | WS_VISIBLE, CRect(300, 300, 700, 600), nullptr, 0);
        return window;
    });
    COwnerDrawnMenu popup;
    COwnerDrawnMenu submenu;
    ASSERT_TRUE(popup.CreatePopupMenu());
    ASSERT_TRUE(submenu.CreatePopupMenu());
    ASSERT_TRUE(popup.AppendMenu(MF_OWNERDRAW, RedItem, reinterpret_cast<LPCWSTR>(RGB(200, 30, 30))));
    ASSERT_TRUE(submenu.AppendMenu(MF_OWNERDRAW, BlueItem, reinterpret_cast<LPCWSTR>(RGB(30, 30, 200))));
    ASSERT_TRUE(popup.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(submenu.m_hMenu), L"&More"));

    auto chosen = thread.Start([&]() { return popup.TrackPopupMenu(TPM_RETURNCMD, 320, 320, owner); });
    ASSERT_TRUE(WaitForPopups(1));
    ASSERT_TRUE(thread.WaitIdle());
    const HWND shown = OpenPopups().front();
    RECT popupRect{};
    GetWindowRect(shown, &popupRect);
    RECT redRect{};
    ASSERT_TRUE(GetMenuItemRect(nullptr, popup.m_hMenu, 0, &redRect));
    EXPECT_EQ(redRect.right - redRect.left >= 120 && redRect.bottom - redRect.top == 24, true);
    PixoriaLib::Backend::SCapturedPicture picture;
    ASSERT_TRUE(Headless().Capture(shown, picture));
    const POINT red = CentreOf(redRect);
    EXPECT_EQ(picture.PixelAt(red.x - popupRect.left, red.y - popupRect.top), RGB(200, 30, 30));

    // Down selects the red item, Down the submenu's item, Right opens the submenu, Enter chooses.
    DialogTest::Type(VK_DOWN);
    DialogTest::Type(VK_DOWN);
    DialogTest::Type(VK_RIGHT);
    ASSERT_TRUE(WaitForPopups(2));
    ASSERT_TRUE(thread.WaitIdle());
    DialogTest::Type(VK_DOWN);
    DialogTest::Type(VK_RETURN);
    ASSERT_TRUE(Finished(chosen));
    EXPECT_EQ(chosen.get(), static_cast<BOOL>(BlueItem));
    EXPECT_TRUE(WaitForPopups(0));
    {
        std::lock_guard<std::mutex> lock(popup.mutex);
        EXPECT_EQ(popup.measured, std::vector<UINT>{RedItem});
        EXPECT_FALSE(popup.drawn.empty());
    }
    {
        std::lock_guard<std::mutex> lock(submenu.mutex);
        EXPECT_EQ(submenu.measured, std::vector<UINT>{BlueItem});
        EXPECT_FALSE(submenu.drawn.empty());
    }
    // The popup owns the submenu now: the submenu's object lets go of it first.
    submenu.Detach();
    thread.Run([&]() {
        owner->DestroyWindow();
        delete owner;
    });
}

namespace
{
// A view whose update handlers set the View popup's items and whose commands are counted.
class CMenuView : public CView
{
    DECLARE_DYNCREATE(CMenuView)

public:
    std::atomic<int> grids{0};
    void OnDraw(CDC*) override {}
    void OnGrid() { ++grids; }
    void OnRuler() {}
    void OnUpdateGrid(CCmdUI* commandUi) { commandUi->SetCheck(1); }
    void OnUpdateRuler(CCmdUI* commandUi) { commandUi->Enable(FALSE); }
    void OnUpdateLayout(CCmdUI* commandUi) { commandUi->SetRadio(TRUE); }
    void OnUpdateRenamed(CCmdUI* commandUi) { commandUi->SetText(L"New name"); }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CMenuView, CView)

BEGIN_MESSAGE_MAP(CMenuView, CView)
ON_COMMAND(GridCommand, &CMenuView::OnGrid)
ON_COMMAND(RulerCommand, &CMenuView::OnRuler)
ON_COMMAND(LayoutCommand, &CMenuView::OnRuler)
ON_COMMAND(RenamedCommand, &CMenuView::OnRuler)
ON_UPDATE_COMMAND_UI(GridCommand, &CMenuView::OnUpdateGrid)
ON_UPDATE_COMMAND_UI(RulerCommand, &CMenuView::OnUpdateRuler)
ON_UPDATE_COMMAND_UI(LayoutCommand, &CMenuView::OnUpdateLayout)
ON_UPDATE_COMMAND_UI(RenamedCommand, &CMenuView::OnUpdateRenamed)
END_MESSAGE_MAP()
} // namespace

TEST_F(MenuObjectTest, AFramesPopupIsUpdatedWhenItOpensAndItsChoiceReachesTheView)
{
    RegisterResources();
    CUiThread thread;
    CFrameWnd* frame = thread.Run([]() {
        auto* created = new CFrameWnd;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CMenuView);
        if(!created->LoadFrame(FrameResource, WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, &context))
        {
            return static_cast<CFrameWnd*>(nullptr);
        }
        created->InitialUpdateFrame(nullptr, TRUE);
        created->SetForegroundWindow();
        return created;
    });
    ASSERT_NE(frame, nullptr);
    const HWND frameHandle = frame->m_hWnd;
    const HMENU bar = GetMenu(frameHandle);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar, frame->m_hMenuDefault);
    auto* view = DYNAMIC_DOWNCAST(CMenuView, frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    const HMENU viewMenu = GetSubMenu(bar, 1);
    // Before the popup opens, nothing has been updated.
    EXPECT_EQ(GetMenuState(viewMenu, GridCommand, MF_BYCOMMAND) & MF_CHECKED, 0u);

    RECT viewRect{};
    ASSERT_TRUE(GetMenuItemRect(frameHandle, bar, 1, &viewRect));
    Headless().Click(0, CentreOf(viewRect));
    ASSERT_TRUE(WaitForPopups(1));
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_NE(GetMenuState(viewMenu, GridCommand, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_NE(GetMenuState(viewMenu, RulerCommand, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_NE(GetMenuState(viewMenu, UnhandledCommand, MF_BYCOMMAND) & MF_GRAYED, 0u); // no handler anywhere
    EXPECT_EQ(GetMenuState(viewMenu, LayoutCommand, MF_BYCOMMAND) & MF_GRAYED, 0u);
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    ASSERT_TRUE(GetMenuItemInfoW(viewMenu, LayoutCommand, FALSE, &info));
    EXPECT_NE(info.fType & MFT_RADIOCHECK, 0u);
    EXPECT_NE(info.fState & MFS_CHECKED, 0u);
    wchar_t text[32] = {};
    GetMenuStringW(viewMenu, RenamedCommand, text, 32, MF_BYCOMMAND);
    EXPECT_STREQ(text, L"New name");
    EXPECT_EQ(GetMenuItemID(viewMenu, 4), RenamedCommand); // the id stays

    // A click on Grid chooses it: the command goes to the active view.
    RECT gridRect{};
    ASSERT_TRUE(GetMenuItemRect(nullptr, viewMenu, 0, &gridRect));
    Headless().MoveMouse(CentreOf(gridRect));
    Headless().Click(0, CentreOf(gridRect));
    ASSERT_TRUE(WaitForPopups(0));
    EXPECT_TRUE(WaitUntil([&]() { return view->grids == 1; }));

    // The frame's menu goes with it.
    thread.Run([&]() { frame->DestroyWindow(); });
    EXPECT_FALSE(IsMenu(bar));
}

TEST_F(MenuObjectTest, AnMdiFrameShowsItsActiveChildsMenuAndItsOwnOnceNoChildIsLeft)
{
    RegisterResources();
    auto* frame = new CMDIFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, L"MDI menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr,
                              MAKEINTRESOURCEW(MenuResource)));
    const HMENU own = frame->m_hMenuDefault;
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(GetMenu(frame->m_hWnd), own);
    CMenu shared;
    ASSERT_TRUE(shared.LoadMenu(FrameResource));
    CMDIChildWnd* children[2] = {};
    for(CMDIChildWnd*& child : children)
    {
        child = frame->CreateNewChild(RUNTIME_CLASS(CMDIChildWnd), FrameResource, shared.m_hMenu);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(GetMenu(frame->m_hWnd), shared.m_hMenu);
    }
    children[1]->MDIDestroy();
    EXPECT_EQ(GetMenu(frame->m_hWnd), shared.m_hMenu); // the other child is active now
    children[0]->MDIDestroy();
    EXPECT_EQ(GetMenu(frame->m_hWnd), own);

    // The frame destroys its own menu with it, never the shared one it showed.
    frame->MDIActivate(frame->CreateNewChild(RUNTIME_CLASS(CMDIChildWnd), FrameResource, shared.m_hMenu));
    EXPECT_EQ(GetMenu(frame->m_hWnd), shared.m_hMenu);
    frame->DestroyWindow();
    EXPECT_FALSE(IsMenu(own));
    EXPECT_TRUE(IsMenu(shared.m_hMenu));
}
