// Popup menus and dialogs on a real X server: popups are override-redirect windows placed where the
// layer put them (flipped at the screen's corner), the pointer is grabbed while a menu is open so
// that a click anywhere else cancels it, and a dialog answers keys sent to the server.
#include <gtest/gtest.h>

#include <future>
#include <xcb/xproto.h>

#include "DialogTestSupport.h"
#include "X11TestSupport.h"

using namespace PlatformTest;
using namespace X11Test;

namespace
{
constexpr std::uint32_t KeySymDown = 0xff54;   // XK_Down
constexpr std::uint32_t KeySymReturn = 0xff0d; // XK_Return

class X11Menu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if(Backend() == nullptr || !CServer::Get().IsOpen())
        {
            GTEST_SKIP() << "no X display";
        }
        m_owner = m_thread.Run([this]() {
            HWND hwnd = CreateTestWindow(m_record, WS_POPUP | WS_VISIBLE, RECT{100, 100, 400, 300});
            SetForegroundWindow(hwnd);
            return hwnd;
        });
        ASSERT_TRUE(Backend()->WaitForMapped(m_owner, true, GenerousTimeout));
        const std::uint32_t native = Backend()->GetNativeWindow(m_owner);
        ASSERT_TRUE(WaitUntil([native]() { return CServer::Get().FocusWindow() == native; }));
        m_menu = CreatePopupMenu();
        AppendMenuW(m_menu, MF_STRING, 11, L"&First");
        AppendMenuW(m_menu, MF_STRING, 12, L"&Second");
        AppendMenuW(m_menu, MF_STRING, 13, L"&Third");
    }
    void TearDown() override
    {
        if(m_owner != nullptr)
        {
            m_thread.Run([this]() { DestroyWindow(m_owner); });
        }
        DestroyMenu(m_menu);
    }

    std::future<BOOL> Track(POINT at)
    {
        return m_thread.Start(
            [this, at]() { return TrackPopupMenuEx(m_menu, TPM_RETURNCMD, at.x, at.y, m_owner, nullptr); });
    }

    // The popup menu window once the server shows it.
    HWND WaitForPopup()
    {
        HWND popup = nullptr;
        WaitUntil([&]() {
            popup = FindWindowExW(nullptr, nullptr, L"#32768", nullptr);
            return popup != nullptr && Backend()->WaitForMapped(popup, true, 0);
        });
        if(popup == nullptr || !Backend()->WaitForMapped(popup, true, GenerousTimeout))
        {
            return nullptr;
        }
        Backend()->Synchronize(GenerousTimeout);
        m_thread.WaitIdle();
        return popup;
    }

    CUiThread m_thread;
    CTestWindow m_record;
    HWND m_owner = nullptr;
    HMENU m_menu = nullptr;
};
} // namespace

TEST_F(X11Menu, APopupAtTheScreensCornerIsFlippedAndPlacedExactly)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const POINT corner{monitor.rcWork.right - 4, monitor.rcWork.bottom - 4};
    auto result = Track(corner);
    HWND popup = WaitForPopup();
    ASSERT_NE(popup, nullptr);
    const std::uint32_t native = Backend()->GetNativeWindow(popup);
    EXPECT_TRUE(CServer::Get().IsOverrideRedirect(native));
    RECT placed{};
    GetWindowRect(popup, &placed);
    EXPECT_EQ(placed.right, corner.x);
    EXPECT_EQ(placed.bottom, corner.y);
    RECT onServer{};
    ASSERT_TRUE(CServer::Get().Geometry(native, onServer));
    EXPECT_TRUE(SameRect(onServer, placed));
    // The keyboard stays with the owner, and the menu takes it: Down, Down, Return.
    for(const std::uint32_t key : {KeySymDown, KeySymDown, KeySymReturn})
    {
        CServer::Get().Key(key, true);
        CServer::Get().Key(key, false);
    }
    ASSERT_TRUE(Finished(result));
    EXPECT_EQ(result.get(), 12);
}

TEST_F(X11Menu, TheOpenMenuHoldsThePointerSoThatAClickElsewhereCancelsIt)
{
    auto result = Track(POINT{150, 150});
    HWND popup = WaitForPopup();
    ASSERT_NE(popup, nullptr);
    // Far from every window of ours.
    CServer::Get().MovePointer(1000, 800);
    CServer::Get().Button(1, true);
    CServer::Get().Button(1, false);
    ASSERT_TRUE(Finished(result));
    EXPECT_EQ(result.get(), 0);
    ASSERT_TRUE(Backend()->WaitForMapped(popup, false, GenerousTimeout) || !IsWindow(popup));
    EXPECT_EQ(m_record.Count(WM_LBUTTONDOWN), 0u);

    // A click on an item chooses it.
    result = Track(POINT{150, 150});
    popup = WaitForPopup();
    ASSERT_NE(popup, nullptr);
    RECT item{};
    ASSERT_TRUE(GetMenuItemRect(nullptr, m_menu, 2, &item));
    CServer::Get().MovePointer((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    CServer::Get().Button(1, true);
    CServer::Get().Button(1, false);
    ASSERT_TRUE(Finished(result));
    EXPECT_EQ(result.get(), 13);
}

TEST_F(X11Menu, AModalDialogTakesTheKeyboard)
{
    DialogTest::CTemplateBuilder builder(WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT, RECT{10, 10, 130, 70},
                                         L"X11");
    builder.Button(BS_DEFPUSHBUTTON | WS_TABSTOP, RECT{10, 10, 60, 24}, IDOK, L"OK");
    const LPCDLGTEMPLATEW dialogTemplate = builder.Build();
    auto result = m_thread.Start([&]() {
        return DialogBoxIndirectParamW(
            nullptr, dialogTemplate, m_owner,
            [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
                if(message == WM_COMMAND)
                {
                    EndDialog(dialog, LOWORD(wParam) + 40);
                    return TRUE;
                }
                return message == WM_INITDIALOG ? TRUE : FALSE;
            },
            0);
    });
    HWND dialog = nullptr;
    ASSERT_TRUE(WaitUntil([&]() {
        dialog = FindWindowExW(nullptr, nullptr, WC_DIALOG, L"X11");
        return dialog != nullptr && Backend()->WaitForMapped(dialog, true, 0);
    }));
    const std::uint32_t native = Backend()->GetNativeWindow(dialog);
    ASSERT_TRUE(WaitUntil([native]() { return CServer::Get().FocusWindow() == native; }));
    ASSERT_TRUE(Backend()->Synchronize(GenerousTimeout));
    ASSERT_TRUE(m_thread.WaitIdle());
    EXPECT_FALSE(IsWindowEnabled(m_owner));
    CServer::Get().Key(KeySymReturn, true);
    CServer::Get().Key(KeySymReturn, false);
    ASSERT_TRUE(Finished(result));
    EXPECT_EQ(result.get(), IDOK + 40);
    EXPECT_TRUE(IsWindowEnabled(m_owner));
}
