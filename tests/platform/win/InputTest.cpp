#include <gtest/gtest.h>

#include <atomic>

#include "PlatformTestSupport.h"

using namespace PlatformTest;

namespace
{
class InputTest : public ::testing::Test
{
protected:
    void SetUp() override { Headless(); }
    PixoriaLib::Backend::CHeadlessBackend& Display() { return Headless(); }
};

// A top-level window at (100, 100) of 300 x 200 without frame, and two children side by side.
struct SScene
{
    CTestWindow topRecord;
    CTestWindow leftRecord;
    CTestWindow rightRecord;
    HWND top = nullptr;
    HWND left = nullptr;
    HWND right = nullptr;

    void Create(CUiThread& thread)
    {
        thread.Run([this]() {
            top = CreateTestWindow(topRecord, WS_POPUP | WS_VISIBLE, RECT{100, 100, 400, 300});
            left = CreateTestWindow(leftRecord, WS_CHILD | WS_VISIBLE, RECT{0, 0, 100, 100}, top, 1);
            right = CreateTestWindow(rightRecord, WS_CHILD | WS_VISIBLE, RECT{150, 50, 250, 150}, top, 2);
        });
        ASSERT_TRUE(thread.WaitIdle());
        topRecord.Clear();
        leftRecord.Clear();
        rightRecord.Clear();
    }
    void Destroy(CUiThread& thread)
    {
        thread.Run([this]() { DestroyWindow(top); });
    }
};

std::vector<SRecordedMessage> Only(const CTestWindow& record, std::initializer_list<UINT> messages)
{
    std::vector<SRecordedMessage> result;
    for(const SRecordedMessage& entry : record.Log())
    {
        for(UINT message : messages)
        {
            if(entry.message == message)
            {
                result.push_back(entry);
            }
        }
    }
    return result;
}
} // namespace

TEST_F(InputTest, ClicksReachTheChildUnderThePoint)
{
    CUiThread thread;
    SScene scene;
    scene.Create(thread);
    Display().Click(0, POINT{100 + 170, 100 + 60});
    ASSERT_TRUE(thread.WaitIdle());
    const auto buttons = Only(scene.rightRecord, {WM_LBUTTONDOWN, WM_LBUTTONUP});
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].message, WM_LBUTTONDOWN);
    EXPECT_EQ(GET_X_LPARAM(buttons[0].lParam), 20);
    EXPECT_EQ(GET_Y_LPARAM(buttons[0].lParam), 10);
    EXPECT_EQ(buttons[0].wParam & MK_LBUTTON, MK_LBUTTON);
    EXPECT_EQ(buttons[1].message, WM_LBUTTONUP);
    EXPECT_EQ(buttons[1].wParam & MK_LBUTTON, 0u);
    EXPECT_GE(scene.rightRecord.Count(WM_NCHITTEST), 1u);
    EXPECT_GE(scene.rightRecord.Count(WM_SETCURSOR), 1u);
    EXPECT_TRUE(Only(scene.leftRecord, {WM_LBUTTONDOWN, WM_LBUTTONUP}).empty());
    EXPECT_TRUE(Only(scene.topRecord, {WM_LBUTTONDOWN, WM_LBUTTONUP}).empty());
    // A click between the children lands on the parent.
    Display().Click(1, POINT{100 + 120, 100 + 180});
    ASSERT_TRUE(thread.WaitIdle());
    const auto parentButtons = Only(scene.topRecord, {WM_RBUTTONDOWN, WM_RBUTTONUP});
    ASSERT_EQ(parentButtons.size(), 2u);
    EXPECT_EQ(GET_X_LPARAM(parentButtons[0].lParam), 120);
    // The default handling of a right button release asks for a context menu, in screen coordinates.
    const auto menus = Only(scene.topRecord, {WM_CONTEXTMENU});
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(GET_X_LPARAM(menus[0].lParam), 220);
    EXPECT_EQ(GET_Y_LPARAM(menus[0].lParam), 280);
    scene.Destroy(thread);
}

TEST_F(InputTest, TransparentAndDisabledWindowsAreNotClicked)
{
    CUiThread thread;
    SScene scene;
    scene.Create(thread);
    scene.rightRecord.handler = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        return message == WM_NCHITTEST ? std::optional<LRESULT>(HTTRANSPARENT) : std::nullopt;
    };
    Display().Click(0, POINT{100 + 170, 100 + 60});
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_TRUE(Only(scene.rightRecord, {WM_LBUTTONDOWN}).empty());
    ASSERT_EQ(Only(scene.topRecord, {WM_LBUTTONDOWN}).size(), 1u);

    EnableWindow(scene.left, FALSE);
    Display().Click(0, POINT{100 + 50, 100 + 50});
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_TRUE(Only(scene.leftRecord, {WM_LBUTTONDOWN, WM_LBUTTONUP}).empty());
    EXPECT_EQ(Only(scene.topRecord, {WM_LBUTTONDOWN}).size(), 1u);
    scene.Destroy(thread);
}

TEST_F(InputTest, DoubleClicksNeedTheClassStyleAndTheTime)
{
    CUiThread thread;
    SScene scene;
    scene.Create(thread);
    const POINT point{100 + 30, 100 + 30};
    Display().MoveMouse(point);
    Display().PressButton(0, point, nullptr, 5000);
    Display().ReleaseButton(0, point, nullptr, 5010);
    Display().PressButton(0, point, nullptr, 5200);
    Display().ReleaseButton(0, point, nullptr, 5210);
    // Too late for a double click.
    Display().PressButton(0, point, nullptr, 6000);
    Display().ReleaseButton(0, point, nullptr, 6010);
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(scene.leftRecord.Messages({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK}),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP, WM_LBUTTONDOWN,
                                 WM_LBUTTONUP}));
    scene.Destroy(thread);
}

TEST_F(InputTest, CaptureRedirectsMouseInputUntilReleased)
{
    CUiThread thread;
    SScene scene;
    scene.Create(thread);
    scene.leftRecord.handler = [](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if(message == WM_LBUTTONDOWN)
        {
            SetCapture(hwnd);
            return 0;
        }
        if(message == WM_LBUTTONUP)
        {
            ReleaseCapture();
            return 0;
        }
        return std::nullopt;
    };
    Display().MoveMouse(POINT{150, 150});
    Display().PressButton(0, POINT{150, 150});
    // Over the right child, but the left one holds the capture.
    Display().MoveMouse(POINT{100 + 200, 100 + 100});
    Display().ReleaseButton(0, POINT{100 + 200, 100 + 100});
    ASSERT_TRUE(thread.WaitIdle());
    const auto moves = Only(scene.leftRecord, {WM_MOUSEMOVE});
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(GET_X_LPARAM(moves.back().lParam), 200);
    EXPECT_EQ(GET_Y_LPARAM(moves.back().lParam), 100);
    EXPECT_EQ(Only(scene.leftRecord, {WM_LBUTTONUP}).size(), 1u);
    EXPECT_EQ(Only(scene.leftRecord, {WM_CAPTURECHANGED}).size(), 1u);
    EXPECT_TRUE(Only(scene.rightRecord, {WM_MOUSEMOVE, WM_LBUTTONUP}).empty());
    // Released: the next move reaches the window under the pointer again.
    Display().MoveMouse(POINT{100 + 201, 100 + 101});
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(Only(scene.rightRecord, {WM_MOUSEMOVE}).size(), 1u);
    EXPECT_EQ(thread.Run([]() { return GetCapture(); }), nullptr);
    scene.Destroy(thread);
}

TEST_F(InputTest, HoverAndLeaveArrive)
{
    CUiThread thread;
    SScene scene;
    scene.Create(thread);
    scene.leftRecord.handler = [](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if(message == WM_MOUSEMOVE)
        {
            TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, hwnd, 10};
            EXPECT_TRUE(TrackMouseEvent(&track));
            return 0;
        }
        return std::nullopt;
    };
    Display().MoveMouse(POINT{100 + 40, 100 + 40});
    ASSERT_TRUE(WaitUntil([&]() { return scene.leftRecord.Count(WM_MOUSEHOVER) == 1; }));
    const auto hovers = Only(scene.leftRecord, {WM_MOUSEHOVER});
    EXPECT_EQ(GET_X_LPARAM(hovers[0].lParam), 40);
    EXPECT_EQ(GET_Y_LPARAM(hovers[0].lParam), 40);
    EXPECT_EQ(scene.leftRecord.Count(WM_MOUSELEAVE), 0u);
    // Onto the other child: the left one hears that the pointer left.
    Display().MoveMouse(POINT{100 + 170, 100 + 60});
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(scene.leftRecord.Count(WM_MOUSELEAVE), 1u);
    // Back in, then out of the top-level window altogether.
    Display().MoveMouse(POINT{100 + 41, 100 + 41});
    ASSERT_TRUE(thread.WaitIdle());
    Display().LeaveWindow(scene.top);
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(scene.leftRecord.Count(WM_MOUSELEAVE), 2u);
    scene.Destroy(thread);
}

TEST_F(InputTest, KeyStateTracksLeftAndRightModifiers)
{
    CUiThread thread;
    SScene scene;
    scene.Create(thread);
    struct SSeen
    {
        WPARAM key;
        LPARAM flags;
        bool shift, leftShift, rightShift, control, leftControl, rightControl;
    };
    std::vector<SSeen> seen;
    scene.leftRecord.handler = [&](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if(message == WM_KEYDOWN || message == WM_KEYUP)
        {
            auto down = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
            seen.push_back(SSeen{wParam, lParam, down(VK_SHIFT), down(VK_LSHIFT), down(VK_RSHIFT), down(VK_CONTROL),
                                 down(VK_LCONTROL), down(VK_RCONTROL)});
            return 0;
        }
        return std::nullopt;
    };
    thread.Run([&]() { SetFocus(scene.left); });
    Display().PressKey(VK_LSHIFT, 0, scene.top);
    Display().PressKey(VK_RCONTROL, 0, scene.top);
    // The physical state is known at once, before the thread reads its messages.
    EXPECT_NE(GetAsyncKeyState(VK_RCONTROL) & 0x8000, 0);
    EXPECT_NE(GetAsyncKeyState(VK_CONTROL) & 0x8000, 0);
    EXPECT_EQ(GetAsyncKeyState(VK_LCONTROL) & 0x8000, 0);
    Display().PressKey('A', L'A', scene.top);
    Display().ReleaseKey(VK_LSHIFT, scene.top);
    Display().ReleaseKey('A', scene.top);
    Display().ReleaseKey(VK_RCONTROL, scene.top);
    ASSERT_TRUE(thread.WaitIdle());
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].key, static_cast<WPARAM>(VK_SHIFT));
    EXPECT_TRUE(seen[0].shift && seen[0].leftShift && !seen[0].rightShift);
    EXPECT_EQ(seen[1].key, static_cast<WPARAM>(VK_CONTROL));
    EXPECT_NE(seen[1].flags & (1 << 24), 0) << "right control is an extended key";
    EXPECT_TRUE(seen[1].control && seen[1].rightControl && !seen[1].leftControl);
    EXPECT_EQ(seen[2].key, static_cast<WPARAM>('A'));
    EXPECT_TRUE(seen[2].shift && seen[2].control);
    EXPECT_EQ((seen[2].flags >> 16) & 0xFF, 0x1Eu);
    EXPECT_FALSE(seen[3].shift);
    EXPECT_NE(static_cast<DWORD>(seen[3].flags) & 0xC0000000u, 0u) << "releases carry the previous and transition bits";
    EXPECT_FALSE(seen[5].control || seen[5].rightControl);
    // The character travels with the key to WM_CHAR.
    const auto characters = Only(scene.leftRecord, {WM_CHAR});
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0].wParam, static_cast<WPARAM>(L'A'));
    scene.Destroy(thread);
}

TEST_F(InputTest, RepeatsAndAltKeysAreMarked)
{
    CUiThread thread;
    SScene scene;
    scene.Create(thread);
    thread.Run([&]() { SetFocus(scene.right); });
    Display().PressKey('B', L'b', scene.top);
    Display().PressKey('B', L'b', scene.top);
    Display().ReleaseKey('B', scene.top);
    Display().PressKey(VK_LMENU, 0, scene.top);
    Display().PressKey(VK_F4, 0, scene.top);
    Display().ReleaseKey(VK_F4, scene.top);
    Display().ReleaseKey(VK_LMENU, scene.top);
    ASSERT_TRUE(thread.WaitIdle());
    const auto keys = Only(scene.rightRecord, {WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP});
    ASSERT_EQ(keys.size(), 7u);
    EXPECT_EQ(keys[0].lParam & (1 << 30), 0);
    EXPECT_NE(keys[1].lParam & (1 << 30), 0);
    EXPECT_EQ(keys[3].message, WM_SYSKEYDOWN);
    EXPECT_EQ(keys[4].message, WM_SYSKEYDOWN);
    EXPECT_EQ(keys[4].wParam, static_cast<WPARAM>(VK_F4));
    EXPECT_NE(keys[4].lParam & (1 << 29), 0);
    EXPECT_EQ(Only(scene.rightRecord, {WM_CHAR}).size(), 2u);
    // Alt+F4 on a child does not close anything.
    EXPECT_TRUE(IsWindow(scene.top));
    scene.Destroy(thread);
}

TEST_F(InputTest, FocusMovesWithKillAndSetMessages)
{
    CUiThread thread;
    SScene scene;
    scene.Create(thread);
    thread.Run([&]() {
        SetFocus(scene.left);
        scene.leftRecord.Clear();
        EXPECT_EQ(SetFocus(scene.right), scene.left);
        EXPECT_EQ(GetFocus(), scene.right);
    });
    const auto kill = Only(scene.leftRecord, {WM_KILLFOCUS});
    ASSERT_EQ(kill.size(), 1u);
    EXPECT_EQ(reinterpret_cast<HWND>(kill[0].wParam), scene.right);
    const auto set = Only(scene.rightRecord, {WM_SETFOCUS});
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(reinterpret_cast<HWND>(set[0].wParam), scene.left);
    // Focus belongs to the thread: another thread sees none.
    EXPECT_EQ(GetFocus(), nullptr);
    SetLastError(0);
    EXPECT_EQ(SetFocus(scene.left), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    // Destroying the focused window leaves no focus behind.
    thread.Run([&]() {
        DestroyWindow(scene.right);
        EXPECT_EQ(GetFocus(), nullptr);
    });
    scene.Destroy(thread);
}

TEST_F(InputTest, WheelGoesToTheWindowUnderThePointerAndBubbles)
{
    CUiThread thread;
    SScene scene;
    scene.Create(thread);
    Display().Wheel(-WHEEL_DELTA, POINT{100 + 20, 100 + 20});
    ASSERT_TRUE(thread.WaitIdle());
    const auto wheel = Only(scene.leftRecord, {WM_MOUSEWHEEL});
    ASSERT_EQ(wheel.size(), 1u);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheel[0].wParam), -WHEEL_DELTA);
    EXPECT_EQ(GET_X_LPARAM(wheel[0].lParam), 120);
    // The child did not handle it, so its parent received it too.
    EXPECT_EQ(Only(scene.topRecord, {WM_MOUSEWHEEL}).size(), 1u);
    scene.Destroy(thread);
}

TEST_F(InputTest, ClickingAnInactiveWindowActivatesIt)
{
    CUiThread thread;
    SScene scene;
    scene.Create(thread);
    CTestWindow otherRecord;
    HWND other = thread.Run([&]() {
        return CreateTestWindow(otherRecord, WS_POPUP | WS_VISIBLE, RECT{600, 100, 700, 200});
    });
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(GetForegroundWindow(), other);
    Display().Click(0, POINT{100 + 20, 100 + 20});
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(Only(scene.leftRecord, {WM_MOUSEACTIVATE}).size(), 1u);
    EXPECT_EQ(GetForegroundWindow(), scene.top);
    const auto activations = Only(scene.topRecord, {WM_ACTIVATE});
    ASSERT_FALSE(activations.empty());
    EXPECT_EQ(LOWORD(activations.back().wParam), WA_CLICKACTIVE);
    const auto deactivations = Only(otherRecord, {WM_ACTIVATE});
    ASSERT_FALSE(deactivations.empty());
    EXPECT_EQ(LOWORD(deactivations.back().wParam), WA_INACTIVE);
    // Activation brings the window to the top.
    EXPECT_EQ(GetTopWindow(nullptr), scene.top);
    thread.Run([&]() { DestroyWindow(other); });
    scene.Destroy(thread);
}

TEST_F(InputTest, TheClassCursorIsShownOverTheClientArea)
{
    CUiThread thread;
    SScene scene;
    scene.Create(thread);
    Display().MoveMouse(POINT{100 + 30, 100 + 30});
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(Display().GetCursorShape(), LoadCursorW(nullptr, IDC_ARROW));
    EXPECT_EQ(GetStockCursorId(Display().GetCursorShape()), 32512u);
    scene.leftRecord.handler = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if(message == WM_SETCURSOR)
        {
            SetCursor(LoadCursorW(nullptr, IDC_CROSS));
            return TRUE;
        }
        return std::nullopt;
    };
    Display().MoveMouse(POINT{100 + 31, 100 + 31});
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(Display().GetCursorShape(), LoadCursorW(nullptr, IDC_CROSS));
    POINT position;
    GetCursorPos(&position);
    EXPECT_EQ(position.x, 131);
    scene.Destroy(thread);
}

TEST_F(InputTest, PressesOnAChildAreToldUpTheChainOfParents)
{
    struct SCase
    {
        DWORD innerExStyle;
        DWORD middleExStyle;
        bool middleNotified;
        bool topNotified;
    };
    const SCase cases[] = {
        {0, 0, true, true},
        {WS_EX_NOPARENTNOTIFY, 0, false, false},
        {0, WS_EX_NOPARENTNOTIFY, true, false},
    };
    for(const SCase& testCase : cases)
    {
        CUiThread thread;
        CTestWindow top;
        CTestWindow middle;
        CTestWindow inner;
        HWND topWindow = thread.Run([&]() {
            HWND window = CreateTestWindow(top, WS_POPUP | WS_VISIBLE, RECT{100, 100, 400, 300});
            HWND middleWindow = CreateTestWindow(middle, WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{20, 30, 220, 180},
                                                 window, 1, testCase.middleExStyle);
            CreateTestWindow(inner, WS_CHILD | WS_VISIBLE, RECT{10, 10, 110, 110}, middleWindow, 2,
                             testCase.innerExStyle);
            return window;
        });
        ASSERT_TRUE(thread.WaitIdle());
        top.Clear();
        middle.Clear();
        // Right button on the inner child: (50, 40) in its client area.
        const POINT press{100 + 20 + 1 + 10 + 50, 100 + 30 + 1 + 10 + 40};
        Display().Click(1, press);
        ASSERT_TRUE(thread.WaitIdle());
        const auto middleNotes = Only(middle, {WM_PARENTNOTIFY});
        const auto topNotes = Only(top, {WM_PARENTNOTIFY});
        ASSERT_EQ(middleNotes.size(), testCase.middleNotified ? 1u : 0u);
        ASSERT_EQ(topNotes.size(), testCase.topNotified ? 1u : 0u);
        if(testCase.middleNotified)
        {
            EXPECT_EQ(LOWORD(middleNotes[0].wParam), WM_RBUTTONDOWN);
            EXPECT_EQ(GET_X_LPARAM(middleNotes[0].lParam), 60);
            EXPECT_EQ(GET_Y_LPARAM(middleNotes[0].lParam), 50);
        }
        if(testCase.topNotified)
        {
            EXPECT_EQ(LOWORD(topNotes[0].wParam), WM_RBUTTONDOWN);
            EXPECT_EQ(GET_X_LPARAM(topNotes[0].lParam), 81);
            EXPECT_EQ(GET_Y_LPARAM(topNotes[0].lParam), 81);
        }
        EXPECT_EQ(Only(inner, {WM_RBUTTONDOWN}).size(), 1u);
        thread.Run([&]() { DestroyWindow(topWindow); });
    }
}
