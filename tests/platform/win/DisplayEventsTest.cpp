// What a display reports about its windows (moved, minimised, activated by its window manager) is
// applied on the thread that owns the window, without the display waiting for it.
#include <gtest/gtest.h>

#include "IDisplayBackend.h"
#include "PlatformTestSupport.h"

using namespace PlatformTest;

namespace
{
class DisplayEventsTest : public ::testing::Test
{
protected:
    void SetUp() override { Headless(); }
};

std::vector<SRecordedMessage> Only(const CTestWindow& record, UINT message)
{
    std::vector<SRecordedMessage> result;
    for(const SRecordedMessage& entry : record.Log())
    {
        if(entry.message == message)
        {
            result.push_back(entry);
        }
    }
    return result;
}
} // namespace

TEST_F(DisplayEventsTest, GeometryShowStateAndActivationRunOnTheOwningThread)
{
    CTestWindow firstRecord;
    CTestWindow secondRecord;
    CUiThread thread;
    HWND first = nullptr;
    HWND second = nullptr;
    thread.Run([&]() {
        first = CreateTestWindow(firstRecord, WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 400, 300});
        second = CreateTestWindow(secondRecord, WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{500, 100, 800, 300});
    });
    ASSERT_TRUE(thread.WaitIdle());
    firstRecord.Clear();
    using namespace PixoriaLib::Win;

    // Moved and sized by the display: the window hears of it on its own thread; the same place
    // again changes nothing.
    DeliverNativeGeometry(first, RECT{120, 130, 520, 430});
    ASSERT_TRUE(thread.WaitIdle());
    RECT rect{};
    GetWindowRect(first, &rect);
    EXPECT_EQ(rect.left, 120);
    EXPECT_EQ(rect.bottom, 430);
    const auto changes = Only(firstRecord, WM_WINDOWPOSCHANGED);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].threadId, thread.Id());
    DeliverNativeGeometry(first, RECT{120, 130, 520, 430});
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(Only(firstRecord, WM_WINDOWPOSCHANGED).size(), 1u);

    // Minimised, restored, maximised and restored by the window manager: system commands that
    // the window could refuse; a report of the state the window is in already sends none.
    DeliverNativeShowState(first, true, false);
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_TRUE(IsIconic(first));
    DeliverNativeShowState(first, true, false);
    DeliverNativeShowState(first, false, false);
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_FALSE(IsIconic(first));
    DeliverNativeShowState(first, false, true);
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_TRUE(IsZoomed(first));
    DeliverNativeShowState(first, false, false);
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_FALSE(IsZoomed(first));
    std::vector<WPARAM> commands;
    for(const SRecordedMessage& entry : Only(firstRecord, WM_SYSCOMMAND))
    {
        commands.push_back(entry.wParam & 0xFFF0);
        EXPECT_EQ(entry.threadId, thread.Id());
    }
    const std::vector<WPARAM> expected = {SC_MINIMIZE, SC_RESTORE, SC_MAXIMIZE, SC_RESTORE};
    EXPECT_EQ(commands, expected);

    // The keyboard given to the first window by the display, then to a program of its own.
    thread.Run([&]() { SetForegroundWindow(second); });
    ASSERT_EQ(thread.Run([]() { return GetForegroundWindow(); }), second);
    DeliverActivation(first, true);
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(thread.Run([]() { return GetForegroundWindow(); }), first);
    DeliverActivation(second, false); // not the active one: nothing happens
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(thread.Run([]() { return GetForegroundWindow(); }), first);
    DeliverActivation(first, false);
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(thread.Run([]() { return GetForegroundWindow(); }), nullptr);

    // A window that is gone takes no reports (and nothing breaks).
    thread.Run([&]() { DestroyWindow(first); });
    DeliverNativeGeometry(first, RECT{0, 0, 10, 10});
    DeliverNativeShowState(first, true, false);
    DeliverActivation(first, true);
    ASSERT_TRUE(thread.WaitIdle());
    thread.Run([&]() { DestroyWindow(second); });
}
