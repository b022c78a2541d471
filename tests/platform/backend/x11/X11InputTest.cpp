// Input injected into the X server (XTEST) arriving as the layer's messages: buttons with their
// client coordinates and modifiers, double clicks, both wheels, leaving, keys with virtual-key
// codes, characters and sides, and the keyboard focus as activation.
#include <gtest/gtest.h>

#include <xkbcommon/xkbcommon-keysyms.h>

#include "X11TestSupport.h"

using namespace PlatformTest;
using namespace X11Test;

namespace
{
constexpr RECT WindowRect{200, 200, 500, 400};

struct SKeyStates
{
    bool leftShift = false;
    bool rightShift = false;
    bool leftControl = false;
    bool rightControl = false;
};

class X11Input : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(Backend(), nullptr) << "the X11 backend could not use the display named by DISPLAY";
        ASSERT_TRUE(CServer::Get().IsOpen());
        m_record.handler = [this](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if(message == WM_LBUTTONDOWN || message == WM_KEYDOWN)
            {
                // What the thread's key state says while the message is handled.
                SKeyStates states;
                states.leftShift = GetKeyState(VK_LSHIFT) < 0;
                states.rightShift = GetKeyState(VK_RSHIFT) < 0;
                states.leftControl = GetKeyState(VK_LCONTROL) < 0;
                states.rightControl = GetKeyState(VK_RCONTROL) < 0;
                std::lock_guard<std::mutex> lock(m_mutex);
                m_states.push_back(states);
            }
            return std::nullopt;
        };
        m_hwnd = m_thread.Run([this]() {
            HWND hwnd = CreateTestWindow(m_record, WS_POPUP | WS_VISIBLE, WindowRect);
            SetForegroundWindow(hwnd);
            return hwnd;
        });
        ASSERT_TRUE(Backend()->WaitForMapped(m_hwnd, true, GenerousTimeout));
        // Keys go to the window that has the server's keyboard focus.
        const std::uint32_t native = Backend()->GetNativeWindow(m_hwnd);
        ASSERT_TRUE(WaitUntil([native]() { return CServer::Get().FocusWindow() == native; }));
        ASSERT_TRUE(Backend()->Synchronize(GenerousTimeout));
        ASSERT_TRUE(m_thread.WaitIdle());
        m_record.Clear();
    }
    void TearDown() override
    {
        if(m_hwnd != nullptr)
        {
            m_thread.Run([this]() { DestroyWindow(m_hwnd); });
        }
    }

    // Waits until the input sent so far has been handled by the window's thread.
    void Settle()
    {
        ASSERT_TRUE(Backend()->Synchronize(GenerousTimeout));
        ASSERT_TRUE(m_thread.WaitIdle());
    }
    std::vector<SRecordedMessage> Only(std::initializer_list<UINT> messages) const
    {
        std::vector<SRecordedMessage> result;
        for(const SRecordedMessage& entry : m_record.Log())
        {
            if(std::find(messages.begin(), messages.end(), entry.message) != messages.end())
            {
                result.push_back(entry);
            }
        }
        return result;
    }
    std::vector<SKeyStates> States()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_states;
    }

    CTestWindow m_record;
    CUiThread m_thread;
    HWND m_hwnd = nullptr;
    std::mutex m_mutex;
    std::vector<SKeyStates> m_states;
};
} // namespace

TEST_F(X11Input, ButtonsArriveWithClientCoordinatesAndModifiers)
{
    CServer& server = CServer::Get();
    server.MovePointer(WindowRect.left + 37, WindowRect.top + 52);
    ASSERT_TRUE(server.Key(XKB_KEY_Shift_L, true));
    server.Button(1, true);
    server.Button(1, false);
    ASSERT_TRUE(server.Key(XKB_KEY_Shift_L, false));
    server.Button(3, true);
    server.Button(3, false);
    server.Button(2, true);
    server.Button(2, false);
    Settle();

    const auto moves = Only({WM_MOUSEMOVE});
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(GET_X_LPARAM(moves.back().lParam), 37);
    EXPECT_EQ(GET_Y_LPARAM(moves.back().lParam), 52);
    const auto buttons =
        Only({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MBUTTONDOWN, WM_MBUTTONUP});
    ASSERT_EQ(buttons.size(), 6u);
    const UINT order[] = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MBUTTONDOWN, WM_MBUTTONUP};
    for(size_t i = 0; i < 6; ++i)
    {
        EXPECT_EQ(buttons[i].message, order[i]) << i;
        EXPECT_EQ(GET_X_LPARAM(buttons[i].lParam), 37) << i;
        EXPECT_EQ(GET_Y_LPARAM(buttons[i].lParam), 52) << i;
    }
    EXPECT_EQ(buttons[0].wParam, static_cast<WPARAM>(MK_LBUTTON | MK_SHIFT));
    EXPECT_EQ(buttons[1].wParam, static_cast<WPARAM>(MK_SHIFT));
    EXPECT_EQ(buttons[2].wParam, static_cast<WPARAM>(MK_RBUTTON));
    EXPECT_EQ(buttons[4].wParam, static_cast<WPARAM>(MK_MBUTTON));
    const std::vector<SKeyStates> states = States();
    ASSERT_FALSE(states.empty());
    EXPECT_TRUE(states.back().leftShift);
    EXPECT_FALSE(states.back().rightShift);
    // Clicking a window of the layer does not let another window's menu come up: a context menu
    // request follows the right button.
    EXPECT_EQ(Only({WM_CONTEXTMENU}).size(), 1u);
}

TEST_F(X11Input, QuickSecondClickIsADoubleClick)
{
    CServer& server = CServer::Get();
    server.MovePointer(WindowRect.left + 100, WindowRect.top + 100);
    for(int i = 0; i < 2; ++i)
    {
        server.Button(1, true);
        server.Button(1, false);
    }
    Settle();
    const auto clicks = Only({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK});
    ASSERT_EQ(clicks.size(), 4u);
    EXPECT_EQ(clicks[0].message, WM_LBUTTONDOWN);
    EXPECT_EQ(clicks[1].message, WM_LBUTTONUP);
    EXPECT_EQ(clicks[2].message, WM_LBUTTONDBLCLK);
    EXPECT_EQ(clicks[3].message, WM_LBUTTONUP);

    // After the double-click time the next click is a single one again.
    m_record.Clear();
    Sleep(GetDoubleClickTime() + 50);
    server.Button(1, true);
    server.Button(1, false);
    Settle();
    EXPECT_EQ(Only({WM_LBUTTONDBLCLK}).size(), 0u);
    EXPECT_EQ(Only({WM_LBUTTONDOWN}).size(), 1u);
}

TEST_F(X11Input, WheelNotchesAre120BothWays)
{
    CServer& server = CServer::Get();
    server.MovePointer(WindowRect.left + 10, WindowRect.top + 20);
    ASSERT_TRUE(server.Key(XKB_KEY_Control_L, true));
    for(int button : {4, 5, 6, 7})
    {
        server.Button(button, true);
        server.Button(button, false);
    }
    ASSERT_TRUE(server.Key(XKB_KEY_Control_L, false));
    Settle();
    const auto wheels = Only({WM_MOUSEWHEEL, WM_MOUSEHWHEEL});
    ASSERT_EQ(wheels.size(), 4u);
    const UINT messages[] = {WM_MOUSEWHEEL, WM_MOUSEWHEEL, WM_MOUSEHWHEEL, WM_MOUSEHWHEEL};
    const int deltas[] = {120, -120, -120, 120};
    for(size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(wheels[i].message, messages[i]) << i;
        EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheels[i].wParam), deltas[i]) << i;
        EXPECT_EQ(GET_KEYSTATE_WPARAM(wheels[i].wParam), MK_CONTROL) << i;
        // Wheel positions are screen coordinates.
        EXPECT_EQ(GET_X_LPARAM(wheels[i].lParam), WindowRect.left + 10) << i;
        EXPECT_EQ(GET_Y_LPARAM(wheels[i].lParam), WindowRect.top + 20) << i;
    }
    // The wheel buttons are no mouse buttons.
    EXPECT_TRUE(Only({WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN, WM_XBUTTONDOWN}).empty());
}

TEST_F(X11Input, LeavingTheWindowIsReported)
{
    CServer& server = CServer::Get();
    server.MovePointer(WindowRect.left + 5, WindowRect.top + 5);
    Settle();
    m_thread.Run([this]() {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hwnd, 0};
        EXPECT_TRUE(TrackMouseEvent(&track));
    });
    server.MovePointer(WindowRect.right + 40, WindowRect.bottom + 40);
    Settle();
    EXPECT_TRUE(WaitUntil([this]() { return m_record.Count(WM_MOUSELEAVE) == 1; }));
}

TEST_F(X11Input, KeysBecomeVirtualKeysAndCharacters)
{
    CServer& server = CServer::Get();
    ASSERT_TRUE(server.Key(XKB_KEY_a, true));
    ASSERT_TRUE(server.Key(XKB_KEY_a, false));
    ASSERT_TRUE(server.Key(XKB_KEY_Shift_R, true));
    ASSERT_TRUE(server.Key(XKB_KEY_a, true));
    ASSERT_TRUE(server.Key(XKB_KEY_a, false));
    ASSERT_TRUE(server.Key(XKB_KEY_4, true));
    ASSERT_TRUE(server.Key(XKB_KEY_4, false));
    ASSERT_TRUE(server.Key(XKB_KEY_Shift_R, false));
    ASSERT_TRUE(server.Key(XKB_KEY_Left, true));
    ASSERT_TRUE(server.Key(XKB_KEY_Left, false));
    ASSERT_TRUE(server.Key(XKB_KEY_F5, true));
    ASSERT_TRUE(server.Key(XKB_KEY_F5, false));
    ASSERT_TRUE(server.Key(XKB_KEY_Return, true));
    ASSERT_TRUE(server.Key(XKB_KEY_Return, false));
    Settle();

    std::vector<std::pair<UINT, WPARAM>> keys;
    std::wstring characters;
    for(const SRecordedMessage& entry : Only({WM_KEYDOWN, WM_KEYUP, WM_CHAR}))
    {
        if(entry.message == WM_CHAR)
        {
            characters.push_back(static_cast<wchar_t>(entry.wParam));
        }
        else
        {
            keys.emplace_back(entry.message, entry.wParam);
        }
    }
    const std::vector<std::pair<UINT, WPARAM>> expected = {
        {WM_KEYDOWN, 'A'},   {WM_KEYUP, 'A'},   {WM_KEYDOWN, VK_SHIFT},  {WM_KEYDOWN, 'A'},     {WM_KEYUP, 'A'},
        {WM_KEYDOWN, '4'},   {WM_KEYUP, '4'},   {WM_KEYUP, VK_SHIFT},    {WM_KEYDOWN, VK_LEFT}, {WM_KEYUP, VK_LEFT},
        {WM_KEYDOWN, VK_F5}, {WM_KEYUP, VK_F5}, {WM_KEYDOWN, VK_RETURN}, {WM_KEYUP, VK_RETURN}};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(characters, L"aA$\r");
    // The right Shift key was the one held; the arrow key is an extended key, 'A' is not.
    const std::vector<SKeyStates> states = States();
    ASSERT_EQ(states.size(), 7u);
    EXPECT_TRUE(states[3].rightShift);
    EXPECT_FALSE(states[3].leftShift);
    for(const SRecordedMessage& entry : Only({WM_KEYDOWN}))
    {
        const bool extended = (entry.lParam & (1 << 24)) != 0;
        EXPECT_EQ(extended, entry.wParam == VK_LEFT) << entry.wParam;
        if(entry.wParam == 'A')
        {
            EXPECT_EQ((entry.lParam >> 16) & 0xFF, 0x1E); // the scan code of A
        }
    }
}

TEST_F(X11Input, RightControlIsAnExtendedControlKey)
{
    CServer& server = CServer::Get();
    ASSERT_TRUE(server.Key(XKB_KEY_Control_R, true));
    ASSERT_TRUE(server.Key(XKB_KEY_c, true));
    ASSERT_TRUE(server.Key(XKB_KEY_c, false));
    ASSERT_TRUE(server.Key(XKB_KEY_Control_R, false));
    Settle();
    const auto downs = Only({WM_KEYDOWN});
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>(VK_CONTROL));
    EXPECT_NE(downs[0].lParam & (1 << 24), 0);
    EXPECT_EQ(downs[1].wParam, static_cast<WPARAM>('C'));
    const std::vector<SKeyStates> states = States();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(states[1].rightControl);
    EXPECT_FALSE(states[1].leftControl);
    // Ctrl+C gives the control character, as on Windows.
    const auto characters = Only({WM_CHAR});
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0].wParam, 3u);
}

TEST_F(X11Input, KeyboardFocusIsActivation)
{
    CTestWindow otherRecord;
    HWND other = m_thread.Run([&]() {
        return CreateTestWindow(otherRecord, WS_POPUP | WS_VISIBLE, RECT{700, 200, 900, 400});
    });
    ASSERT_TRUE(Backend()->WaitForMapped(other, true, GenerousTimeout));
    // The layer activates the other window: the server's focus follows.
    m_thread.Run([&]() { SetForegroundWindow(other); });
    const std::uint32_t otherNative = Backend()->GetNativeWindow(other);
    const std::uint32_t native = Backend()->GetNativeWindow(m_hwnd);
    EXPECT_TRUE(WaitUntil([&]() { return CServer::Get().FocusWindow() == otherNative; }));
    Settle();
    // Another program moves the focus back: the layer activates the first window.
    m_record.Clear();
    CServer::Get().SetFocus(native);
    Settle();
    EXPECT_TRUE(WaitUntil([&]() { return m_thread.Run([]() { return GetForegroundWindow(); }) == m_hwnd; }));
    const auto activations = Only({WM_ACTIVATE});
    ASSERT_FALSE(activations.empty());
    EXPECT_EQ(LOWORD(activations.back().wParam), WA_ACTIVE);
    EXPECT_GE(m_record.Count(WM_SETFOCUS), 1u);
    // The focus going to a window of another program deactivates ours.
    m_record.Clear();
    CServer::Get().SetFocus(0); // no window at all
    Settle();
    EXPECT_TRUE(WaitUntil([&]() { return m_thread.Run([]() { return GetForegroundWindow(); }) == nullptr; }));
    EXPECT_GE(m_record.Count(WM_KILLFOCUS), 1u);
    m_thread.Run([&]() { DestroyWindow(other); });
}

TEST_F(X11Input, TheCaptureWindowGetsThePointerOutsideOurWindows)
{
    CServer& server = CServer::Get();
    m_thread.Run([this]() { SetCapture(m_hwnd); });
    // The grab is in place once the backend's requests so far have reached the server.
    ASSERT_TRUE(Backend()->Synchronize(GenerousTimeout));
    // Far from every window of ours: still reported to the capture, in its client coordinates.
    server.MovePointer(1100, 900);
    server.Button(1, true);
    server.Button(1, false);
    Settle();
    const auto buttons = Only({WM_LBUTTONDOWN, WM_LBUTTONUP});
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(GET_X_LPARAM(buttons[0].lParam), 1100 - WindowRect.left);
    EXPECT_EQ(GET_Y_LPARAM(buttons[0].lParam), 900 - WindowRect.top);
    const auto moves = Only({WM_MOUSEMOVE});
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(GET_X_LPARAM(moves.back().lParam), 1100 - WindowRect.left);

    // Released: clicks out there belong to other programs again.
    m_thread.Run([]() { ReleaseCapture(); });
    ASSERT_TRUE(Backend()->Synchronize(GenerousTimeout));
    m_record.Clear();
    server.MovePointer(1110, 910);
    server.Button(1, true);
    server.Button(1, false);
    Settle();
    EXPECT_TRUE(Only({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE}).empty());
}

TEST_F(X11Input, DestroyingTheCaptureWindowLetsThePointerGo)
{
    CServer& server = CServer::Get();
    CTestWindow childRecord;
    const HWND child = m_thread.Run([&]() {
        const HWND hwnd = CreateTestWindow(childRecord, WS_CHILD | WS_VISIBLE, RECT{10, 10, 60, 60}, m_hwnd);
        SetCapture(hwnd);
        return hwnd;
    });
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(Backend()->Synchronize(GenerousTimeout));
    ASSERT_TRUE(server.PointerGrabbedElsewhere());
    m_thread.Run([child]() { DestroyWindow(child); });
    ASSERT_TRUE(Backend()->Synchronize(GenerousTimeout));
    EXPECT_EQ(m_thread.Run([]() { return GetCapture(); }), nullptr);
    // The grab the capture took is gone with it.
    EXPECT_FALSE(server.PointerGrabbedElsewhere());
}

TEST_F(X11Input, DeadKeysComposeWithTheNextKey)
{
    // A layout with dead keys: the apostrophe key is a dead acute accent.
    std::string output;
    if(RunProgram({"setxkbmap", "-layout", "us", "-variant", "intl"}, output) != 0)
    {
        GTEST_SKIP() << "setxkbmap is missing (scripts/install-deps.sh installs it)";
    }
    Settle();
    CServer& server = CServer::Get();
    const bool typed = server.Key(XKB_KEY_dead_acute, true) && server.Key(XKB_KEY_dead_acute, false) &&
                       server.Key(XKB_KEY_e, true) && server.Key(XKB_KEY_e, false) && server.Key(XKB_KEY_x, true) &&
                       server.Key(XKB_KEY_x, false);
    Settle();
    RunProgram({"setxkbmap", "-layout", "us"}, output);
    ASSERT_TRUE(typed);
    std::wstring characters;
    for(const SRecordedMessage& entry : Only({WM_CHAR}))
    {
        characters.push_back(static_cast<wchar_t>(entry.wParam));
    }
    EXPECT_EQ(characters, L"éx");
    // The dead key still is a key with its own virtual-key code.
    EXPECT_EQ(Only({WM_KEYDOWN}).size(), 3u);
}
