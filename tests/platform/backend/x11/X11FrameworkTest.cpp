// The application framework on a real X server: a frame with its menu bar and view, a menu opened and
// chosen with the server's pointer, and the modal dialog that the chosen command opens, ended by a
// key typed through the server.
#include <gtest/gtest.h>

#include <xkbcommon/xkbcommon-keysyms.h>

#include <atomic>

#include "X11TestSupport.h"
#include "afx/AfxTestSupport.h"

using namespace PlatformTest;
using namespace X11Test;

namespace
{
constexpr COLORREF ViewColour = RGB(30, 140, 60);
constexpr UINT SettingsCommand = 0x8200;
constexpr UINT MenuResource = 7900;

CMenuTemplate g_menu =
    CMenuTemplate().Popup(L"&File").Item(SettingsCommand, L"&Settings...").Item(ID_APP_EXIT, L"E&xit").End();
const AFX_RESOURCE g_resources[] = {{RT_MENU, MAKEINTRESOURCEW(MenuResource), g_menu.Get(), g_menu.GetSize()}};
const AFX_RESOURCE_REGISTRATION g_registerResources(&g_resources, g_resources);

class X11Framework : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(Backend(), nullptr) << "the X11 backend could not use the display named by DISPLAY";
        ASSERT_TRUE(CServer::Get().IsOpen());
    }
};

std::atomic<INT_PTR> g_dialogResult{0};

// A view in one colour whose command runs a modal dialog.
class CSmokeView : public CView
{
    DECLARE_DYNCREATE(CSmokeView)

public:
    void OnDraw(CDC* dc) override
    {
        CRect client;
        GetClientRect(&client);
        dc->FillSolidRect(&client, ViewColour);
    }
    void OnSettings()
    {
        CDialogTemplate dialogTemplate(L"Smoke settings", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                       CRect(0, 0, 160, 60));
        dialogTemplate.AddItem(CDialogTemplate::Button, BS_DEFPUSHBUTTON | WS_TABSTOP, CRect(50, 40, 100, 54), IDOK,
                               L"OK");
        dialogTemplate.AddItem(CDialogTemplate::Button, BS_PUSHBUTTON | WS_TABSTOP, CRect(105, 40, 155, 54), IDCANCEL,
                               L"Cancel");
        CDialog dialog;
        dialog.InitModalIndirect(dialogTemplate.Get(), GetParentFrame());
        g_dialogResult = dialog.DoModal();
    }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CSmokeView, CView)

BEGIN_MESSAGE_MAP(CSmokeView, CView)
ON_COMMAND(SettingsCommand, &CSmokeView::OnSettings)
END_MESSAGE_MAP()

// A click of the server's pointer in the middle of the rectangle (screen coordinates).
void ClickAt(const RECT& rect)
{
    CServer& server = CServer::Get();
    server.MovePointer((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    server.Button(1, true);
    server.Button(1, false);
    server.Sync();
}

// Whether the server shows the colour at the middle of the window's client area (in the picture of
// its top-level window, which is the one the server has).
bool ServerShowsColour(HWND hwnd, COLORREF colour)
{
    const HWND topLevel = GetAncestor(hwnd, GA_ROOT);
    RECT window{};
    RECT client{};
    GetWindowRect(topLevel, &window);
    GetClientRect(hwnd, &client);
    POINT middle{client.right / 2, client.bottom / 2};
    ClientToScreen(hwnd, &middle);
    std::vector<std::uint32_t> pixels;
    return CServer::Get().ReadPixels(Backend()->GetNativeWindow(topLevel), middle.x - window.left,
                                     middle.y - window.top, 1, 1, pixels) &&
           pixels.size() == 1 && pixels[0] == ServerColor(colour);
}
} // namespace

TEST_F(X11Framework, AFramesMenuOpensOnTheServerAndItsChosenCommandsDialogEndsByAKey)
{
    CUiThread thread;
    CFrameWnd* frame = thread.Run([]() {
        CFrameWnd* created = AfxTest::CreateFrameWithView(RUNTIME_CLASS(CSmokeView), L"Smoke",
                                                          CRect(100, 100, 600, 450), MAKEINTRESOURCEW(MenuResource));
        if(created != nullptr)
        {
            created->SetForegroundWindow();
        }
        return created;
    });
    ASSERT_NE(frame, nullptr);
    const HWND frameHandle = frame->m_hWnd;
    ASSERT_TRUE(Backend()->WaitForMapped(frameHandle, true, GenerousTimeout));
    CView* view = frame->GetActiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(WaitUntil([&]() { return ServerShowsColour(view->m_hWnd, ViewColour); }));

    // A click on File in the menu bar opens its popup on the server; a click on Settings chooses it.
    CServer& server = CServer::Get();
    const HMENU bar = GetMenu(frameHandle);
    ASSERT_NE(bar, nullptr);
    RECT fileRect{};
    ASSERT_TRUE(GetMenuItemRect(frameHandle, bar, 0, &fileRect));
    ClickAt(fileRect);
    HWND popup = nullptr;
    ASSERT_TRUE(WaitUntil([&]() {
        popup = FindWindowExW(nullptr, nullptr, L"#32768", nullptr);
        return popup != nullptr && IsWindowVisible(popup);
    }));
    ASSERT_TRUE(Backend()->WaitForMapped(popup, true, GenerousTimeout));
    RECT settingsRect{};
    ASSERT_TRUE(GetMenuItemRect(nullptr, GetSubMenu(bar, 0), 0, &settingsRect));

    // The view's command opens the dialog (its modal loop runs inside the command), shown by the server
    // with the keyboard focus; Escape typed through the server ends it.
    g_dialogResult = 0;
    ClickAt(settingsRect);
    HWND dialog = nullptr;
    ASSERT_TRUE(WaitUntil([&]() {
        dialog = FindWindowExW(nullptr, nullptr, nullptr, L"Smoke settings");
        return dialog != nullptr && IsWindowVisible(dialog);
    }));
    ASSERT_TRUE(Backend()->WaitForMapped(dialog, true, GenerousTimeout));
    const std::uint32_t nativeDialog = Backend()->GetNativeWindow(dialog);
    EXPECT_TRUE(WaitUntil([&]() { return server.FocusWindow() == nativeDialog; }));
    EXPECT_FALSE(IsWindowEnabled(frameHandle));
    ASSERT_TRUE(server.Key(XKB_KEY_Escape, true));
    ASSERT_TRUE(server.Key(XKB_KEY_Escape, false));
    server.Sync();
    EXPECT_TRUE(WaitUntil([&]() { return g_dialogResult == IDCANCEL; }));
    EXPECT_TRUE(Backend()->WaitForMapped(dialog, false, GenerousTimeout) || !IsWindow(dialog));
    EXPECT_TRUE(IsWindowEnabled(frameHandle));

    thread.Run([&]() { frame->DestroyWindow(); });
    EXPECT_FALSE(IsWindow(frameHandle));
}
