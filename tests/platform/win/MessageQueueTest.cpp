#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "PlatformTestSupport.h"

using namespace PlatformTest;

namespace
{
constexpr UINT First = WM_APP + 1;
constexpr UINT Second = WM_APP + 2;
constexpr UINT Third = WM_APP + 3;
constexpr RECT Rect{10, 10, 210, 160};

class MessageQueueTest : public ::testing::Test
{
protected:
    void SetUp() override { Headless(); }
};

std::vector<UINT> DrainMessages(HWND filter = nullptr)
{
    std::vector<UINT> received;
    MSG message;
    while(PeekMessageW(&message, filter, 0, 0, PM_REMOVE))
    {
        received.push_back(message.message);
        DispatchMessageW(&message);
    }
    return received;
}
} // namespace

TEST_F(MessageQueueTest, PostedMessagesKeepTheirOrderWithThreadMessagesAmongThem)
{
    CTestWindow record;
    CUiThread thread;
    const std::vector<UINT> received = thread.Run([&]() {
        HWND hwnd = CreateTestWindow(record, WS_OVERLAPPEDWINDOW, Rect);
        PostMessageW(hwnd, First, 1, 2);
        PostThreadMessageW(GetCurrentThreadId(), Second, 3, 4);
        PostMessageW(hwnd, Third, 5, 6);
        std::vector<UINT> order;
        MSG message;
        while(PeekMessageW(&message, nullptr, WM_APP, WM_APP + 10, PM_REMOVE))
        {
            order.push_back(message.message);
            EXPECT_EQ(message.hwnd, message.message == Second ? nullptr : hwnd);
        }
        DestroyWindow(hwnd);
        return order;
    });
    EXPECT_EQ(received, (std::vector<UINT>{First, Second, Third}));
}

TEST_F(MessageQueueTest, FiltersLeaveOtherMessagesWaiting)
{
    CTestWindow first;
    CTestWindow second;
    CUiThread thread;
    thread.Run([&]() {
        HWND a = CreateTestWindow(first, WS_POPUP, Rect);
        HWND b = CreateTestWindow(second, WS_POPUP, Rect);
        PostMessageW(a, First, 0, 0);
        PostMessageW(b, Second, 0, 0);
        PostMessageW(a, Third, 0, 0);
        MSG message;
        ASSERT_TRUE(PeekMessageW(&message, b, 0, 0, PM_REMOVE));
        EXPECT_EQ(message.message, Second);
        ASSERT_TRUE(PeekMessageW(&message, nullptr, Third, Third, PM_NOREMOVE));
        EXPECT_EQ(message.message, Third);
        EXPECT_EQ(DrainMessages(), (std::vector<UINT>{First, Third}));
        EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
        DestroyWindow(a);
        DestroyWindow(b);
    });
}

TEST_F(MessageQueueTest, SendsFromOtherThreadsAreHandledBeforePostedMessages)
{
    CTestWindow record;
    CUiThread thread;
    HWND hwnd = thread.Run([&]() { return CreateTestWindow(record, WS_POPUP, Rect); });
    const std::vector<UINT> order = thread.Run([&]() {
        PostMessageW(hwnd, First, 0, 0);
        std::thread sender([hwnd]() { SendMessageW(hwnd, Second, 0, 0); });
        // The send is queued before this thread looks at its queue again.
        EXPECT_TRUE(WaitUntil([]() { return (GetQueueStatus(QS_SENDMESSAGE) & QS_SENDMESSAGE) != 0; }));
        record.Clear();
        MSG message;
        EXPECT_TRUE(GetMessageW(&message, nullptr, 0, 0));
        DispatchMessageW(&message);
        sender.join();
        return record.Messages({First, Second});
    });
    EXPECT_EQ(order, (std::vector<UINT>{Second, First}));
    thread.Run([&]() { DestroyWindow(hwnd); });
}

TEST_F(MessageQueueTest, SendOnTheOwningThreadCallsTheProcedureAtOnce)
{
    CTestWindow record;
    CUiThread thread;
    thread.Run([&]() {
        record.handler = [](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            if(message == First)
            {
                EXPECT_FALSE(InSendMessage());
                return static_cast<LRESULT>(wParam * 2);
            }
            return std::nullopt;
        };
        HWND hwnd = CreateTestWindow(record, WS_POPUP, Rect);
        EXPECT_EQ(SendMessageW(hwnd, First, 21, 0), 42);
        MSG message;
        EXPECT_FALSE(PeekMessageW(&message, nullptr, First, First, PM_REMOVE));
        DestroyWindow(hwnd);
    });
}

TEST_F(MessageQueueTest, NestedSendsAcrossThreadsDoNotDeadlock)
{
    CTestWindow windowA;
    CTestWindow windowB;
    CUiThread threadA;
    CUiThread threadB;
    HWND a = threadA.Run([&]() { return CreateTestWindow(windowA, WS_POPUP, Rect); });
    HWND b = threadB.Run([&]() { return CreateTestWindow(windowB, WS_POPUP, Rect); });
    const DWORD idA = threadA.Id();
    const DWORD idB = threadB.Id();
    // A -> B -> A -> B: each handler asks the other thread's window and adds one.
    windowA.handler = [&](HWND, UINT message, WPARAM depth, LPARAM) -> std::optional<LRESULT> {
        if(message != First)
        {
            return std::nullopt;
        }
        EXPECT_EQ(GetCurrentThreadId(), idA);
        EXPECT_TRUE(InSendMessage());
        return depth >= 3 ? 100 : SendMessageW(b, First, depth + 1, 0) + 1;
    };
    windowB.handler = [&](HWND, UINT message, WPARAM depth, LPARAM) -> std::optional<LRESULT> {
        if(message != First)
        {
            return std::nullopt;
        }
        EXPECT_EQ(GetCurrentThreadId(), idB);
        return depth >= 3 ? 100 : SendMessageW(a, First, depth + 1, 0) + 10;
    };
    // Started on A itself: A's handler sends to B while A waits for nothing else.
    const LRESULT fromA = threadA.Run([&]() { return SendMessageW(b, First, 0, 0); });
    // The exact chain: B(0) -> A(1) -> B(2) -> A(3) = 100; B(2) = 110; A(1) = 111; B(0) = 121.
    EXPECT_EQ(fromA, 121);
    // And from an outside thread.
    EXPECT_EQ(SendMessageW(a, First, 0, 0), 1 + 10 + 1 + 100);
    threadA.Run([&]() { DestroyWindow(a); });
    threadB.Run([&]() { DestroyWindow(b); });
}

TEST_F(MessageQueueTest, SendTimeoutGivesUpAndTheMessageIsNotDeliveredLate)
{
    CTestWindow record;
    CUiThread thread;
    std::atomic<bool> release{false};
    std::atomic<bool> blocked{false};
    record.handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if(message == First)
        {
            blocked = true;
            WaitUntil([&]() { return release.load(); });
            return 1;
        }
        return std::nullopt;
    };
    HWND hwnd = thread.Run([&]() { return CreateTestWindow(record, WS_POPUP, Rect); });
    PostMessageW(hwnd, First, 0, 0);
    ASSERT_TRUE(WaitUntil([&]() { return blocked.load(); }));
    DWORD_PTR result = 99;
    SetLastError(0);
    EXPECT_EQ(SendMessageTimeoutW(hwnd, Second, 0, 0, SMTO_NORMAL, 20, &result), 0);
    EXPECT_EQ(GetLastError(), ERROR_TIMEOUT);
    release = true;
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(record.Count(Second), 0u);
    // Without a block the same call succeeds.
    EXPECT_NE(SendMessageTimeoutW(hwnd, Third, 0, 0, SMTO_NORMAL, GenerousTimeout, &result), 0);
    EXPECT_EQ(record.Count(Third), 1u);
    thread.Run([&]() { DestroyWindow(hwnd); });
}

TEST_F(MessageQueueTest, TimersFireByIdAndStopWhenKilled)
{
    CTestWindow record;
    CUiThread thread;
    static std::atomic<int> procedureCalls{0};
    procedureCalls = 0;
    HWND hwnd = thread.Run([&]() {
        HWND window = CreateTestWindow(record, WS_POPUP, Rect);
        EXPECT_EQ(SetTimer(window, 804, 10, nullptr), 804u);
        EXPECT_EQ(SetTimer(window, 805, 10, nullptr), 805u);
        EXPECT_EQ(SetTimer(window, 806, 10,
                           [](HWND, UINT, UINT_PTR id, DWORD) {
                               if(id == 806)
                               {
                                   ++procedureCalls;
                               }
                           }),
                  806u);
        return window;
    });
    ASSERT_TRUE(WaitUntil([&]() {
        size_t first = 0;
        size_t second = 0;
        for(const SRecordedMessage& entry : record.Log())
        {
            first += entry.message == WM_TIMER && entry.wParam == 804 ? 1 : 0;
            second += entry.message == WM_TIMER && entry.wParam == 805 ? 1 : 0;
        }
        return first >= 2 && second >= 2 && procedureCalls >= 1;
    }));
    // A timer procedure is called instead of the window procedure.
    for(const SRecordedMessage& entry : record.Log())
    {
        EXPECT_FALSE(entry.message == WM_TIMER && entry.wParam == 806);
    }
    thread.Run([&]() {
        EXPECT_TRUE(KillTimer(hwnd, 804));
        EXPECT_FALSE(KillTimer(hwnd, 804));
        EXPECT_FALSE(KillTimer(hwnd, 999));
        // Setting an existing id replaces the timer instead of adding one.
        EXPECT_EQ(SetTimer(hwnd, 805, 15, nullptr), 805u);
        EXPECT_TRUE(KillTimer(hwnd, 806));
    });
    record.Clear();
    ASSERT_TRUE(WaitUntil([&]() { return record.Count(WM_TIMER) >= 3; }));
    for(const SRecordedMessage& entry : record.Log())
    {
        if(entry.message == WM_TIMER)
        {
            EXPECT_EQ(entry.wParam, 805u);
        }
    }
    // Timers cannot be set for a window of another thread.
    SetLastError(0);
    EXPECT_EQ(SetTimer(hwnd, 1, 10, nullptr), 0u);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    thread.Run([&]() { DestroyWindow(hwnd); });
}

TEST_F(MessageQueueTest, PaintIsCoalescedAndComesAfterPostedMessages)
{
    CTestWindow record;
    CUiThread thread;
    std::vector<RECT> paintedAreas;
    record.handler = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if(message == WM_PAINT)
        {
            PAINTSTRUCT paint;
            BeginPaint(hwnd, &paint);
            paintedAreas.push_back(paint.rcPaint);
            EndPaint(hwnd, &paint);
            return 0;
        }
        return std::nullopt;
    };
    thread.Run([&]() {
        HWND hwnd = CreateTestWindow(record, WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100});
        UpdateWindow(hwnd);
        DrainMessages();
        paintedAreas.clear();
        record.Clear();

        const RECT first{10, 10, 20, 20};
        const RECT second{50, 60, 70, 80};
        InvalidateRect(hwnd, &first, FALSE);
        PostMessageW(hwnd, First, 0, 0);
        InvalidateRect(hwnd, &second, FALSE);
        SetTimer(hwnd, 7, 10, nullptr);
        Sleep(30); // the timer is due now; it still comes after the paint
        PostMessageW(hwnd, Second, 0, 0);
        std::vector<UINT> order;
        MSG message;
        while(order.size() < 4 && GetMessageW(&message, nullptr, 0, 0))
        {
            order.push_back(message.message);
            DispatchMessageW(&message);
        }
        KillTimer(hwnd, 7);
        EXPECT_EQ(order, (std::vector<UINT>{First, Second, WM_PAINT, WM_TIMER}));
        ASSERT_EQ(paintedAreas.size(), 1u);
        EXPECT_EQ(paintedAreas[0].left, 10);
        EXPECT_EQ(paintedAreas[0].top, 10);
        EXPECT_EQ(paintedAreas[0].right, 70);
        EXPECT_EQ(paintedAreas[0].bottom, 80);
        // Validated by BeginPaint: nothing more to paint.
        EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
        DestroyWindow(hwnd);
    });
}

TEST_F(MessageQueueTest, InvalidationFromAnotherThreadWakesTheOwner)
{
    CTestWindow record;
    CUiThread thread;
    std::atomic<int> paints{0};
    record.handler = PaintCounter(paints);
    HWND hwnd = thread.Run([&]() { return CreateTestWindow(record, WS_POPUP | WS_VISIBLE, RECT{0, 0, 50, 50}); });
    ASSERT_TRUE(thread.WaitIdle());
    const int before = paints;
    // While the owner is busy, other threads invalidate many times; it then paints once.
    std::atomic<bool> release{false};
    std::atomic<bool> busy{false};
    std::thread blocker([&]() {
        thread.Run([&]() {
            busy = true;
            WaitUntil([&]() { return release.load(); });
        });
    });
    ASSERT_TRUE(WaitUntil([&]() { return busy.load(); }));
    for(int i = 0; i < 20; ++i)
    {
        const RECT area{i, i, i + 2, i + 2};
        EXPECT_TRUE(InvalidateRect(hwnd, &area, FALSE));
    }
    release = true;
    blocker.join();
    ASSERT_TRUE(WaitUntil([&]() { return paints > before; }));
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(paints - before, 1);
    thread.Run([&]() { DestroyWindow(hwnd); });
}

TEST_F(MessageQueueTest, QuitEndsOnlyTheLoopOfItsThread)
{
    CTestWindow windowB;
    auto threadA = std::make_unique<CUiThread>();
    CUiThread threadB;
    HWND b = threadB.Run([&]() { return CreateTestWindow(windowB, WS_POPUP, Rect); });
    threadA->Run([]() { PostQuitMessage(17); });
    ASSERT_TRUE(WaitUntil([&]() { return threadA->Finished(); }));
    EXPECT_EQ(threadA->ExitCode(), 17);
    EXPECT_FALSE(threadB.Finished());
    windowB.handler = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        return message == First ? std::optional<LRESULT>(5) : std::nullopt;
    };
    EXPECT_EQ(SendMessageW(b, First, 0, 0), 5);
    threadA.reset();
    threadB.Run([&]() { DestroyWindow(b); });
}

TEST_F(MessageQueueTest, QuitStaysInTheQueueForPeekWithoutRemoving)
{
    CUiThread thread;
    thread.Run([]() {
        PostQuitMessage(3);
        MSG message;
        ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE));
        EXPECT_EQ(message.message, WM_QUIT);
        ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE));
        EXPECT_EQ(message.message, WM_QUIT);
        EXPECT_EQ(GetMessageW(&message, nullptr, 0, 0), FALSE);
        EXPECT_EQ(message.wParam, 3u);
        EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE));
    });
}

TEST_F(MessageQueueTest, DestructionFromAnotherThreadIsRefused)
{
    CTestWindow record;
    CUiThread thread;
    HWND hwnd = thread.Run([&]() { return CreateTestWindow(record, WS_OVERLAPPEDWINDOW | WS_VISIBLE, Rect); });
    SetLastError(0);
    EXPECT_FALSE(DestroyWindow(hwnd));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_EQ(record.Count(WM_DESTROY), 0u);
    // Posting WM_CLOSE lets the owner destroy it.
    PostMessageW(hwnd, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&]() { return !IsWindow(hwnd); }));
    EXPECT_EQ(record.Count(WM_DESTROY), 1u);
    EXPECT_EQ(record.Count(WM_NCDESTROY), 1u);
    SetLastError(0);
    EXPECT_FALSE(PostMessageW(hwnd, First, 0, 0));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(MessageQueueTest, WindowsOfAnEndingThreadAreDestroyed)
{
    CTestWindow record;
    HWND hwnd = nullptr;
    {
        CUiThread thread;
        hwnd = thread.Run([&]() { return CreateTestWindow(record, WS_POPUP, Rect); });
        EXPECT_TRUE(IsWindow(hwnd));
    }
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(record.Count(WM_NCDESTROY), 1u);
    EXPECT_EQ(SendMessageW(hwnd, First, 0, 0), 0);
}

TEST_F(MessageQueueTest, TwoTopLevelWindowsRunOnTwoThreadsAtOnce)
{
    CTestWindow windowA;
    CTestWindow windowB;
    CUiThread threadA;
    CUiThread threadB;
    std::atomic<bool> aInside{false};
    std::atomic<bool> bInside{false};
    auto painter = [](COLORREF color, std::atomic<bool>& self, std::atomic<bool>& other) {
        return [color, &self, &other](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if(message == First)
            {
                // Both handlers must be running at the same time for either to finish.
                self = true;
                return WaitUntil([&]() { return other.load(); }) ? 1 : 0;
            }
            if(message == WM_PAINT)
            {
                PAINTSTRUCT paint;
                HDC dc = BeginPaint(hwnd, &paint);
                HBRUSH brush = CreateSolidBrush(color);
                RECT client;
                GetClientRect(hwnd, &client);
                FillRect(dc, &client, brush);
                DeleteObject(brush);
                EndPaint(hwnd, &paint);
                return 0;
            }
            return std::nullopt;
        };
    };
    windowA.handler = painter(RGB(255, 0, 0), aInside, bInside);
    windowB.handler = painter(RGB(0, 0, 255), bInside, aInside);
    HWND a = threadA.Run([&]() { return CreateTestWindow(windowA, WS_POPUP | WS_VISIBLE, RECT{0, 0, 64, 48}); });
    HWND b = threadB.Run([&]() { return CreateTestWindow(windowB, WS_POPUP | WS_VISIBLE, RECT{100, 0, 164, 48}); });
    EXPECT_NE(GetWindowThreadProcessId(a, nullptr), GetWindowThreadProcessId(b, nullptr));

    std::thread senderA([&]() { EXPECT_EQ(SendMessageW(a, First, 0, 0), 1); });
    std::thread senderB([&]() { EXPECT_EQ(SendMessageW(b, First, 0, 0), 1); });
    senderA.join();
    senderB.join();

    ASSERT_TRUE(threadA.WaitIdle());
    ASSERT_TRUE(threadB.WaitIdle());
    PixoriaLib::Backend::SCapturedPicture pictureA;
    PixoriaLib::Backend::SCapturedPicture pictureB;
    ASSERT_TRUE(Headless().Capture(a, pictureA));
    ASSERT_TRUE(Headless().Capture(b, pictureB));
    EXPECT_EQ(pictureA.PixelAt(32, 24), RGB(255, 0, 0));
    EXPECT_EQ(pictureB.PixelAt(32, 24), RGB(0, 0, 255));
    threadA.Run([&]() { DestroyWindow(a); });
    threadB.Run([&]() { DestroyWindow(b); });
}

TEST_F(MessageQueueTest, RegisteredMessagesShareOneNumberPerName)
{
    const UINT first = RegisterWindowMessageW(L"Pixoria.Test.Message");
    EXPECT_GE(first, 0xC000u);
    EXPECT_LE(first, 0xFFFFu);
    EXPECT_EQ(RegisterWindowMessageW(L"PIXORIA.test.MESSAGE"), first);
    EXPECT_NE(RegisterWindowMessageW(L"Pixoria.Test.Other"), first);
    EXPECT_EQ(RegisterWindowMessageW(L""), 0u);
}

TEST_F(MessageQueueTest, PostingToMissingTargetsFails)
{
    SetLastError(0);
    EXPECT_FALSE(PostMessageW(reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x7FFF0000)), First, 0, 0));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    SetLastError(0);
    EXPECT_FALSE(PostThreadMessageW(0x7FFFFFF0, First, 0, 0));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_THREAD_ID);
    EXPECT_EQ(SendMessageW(reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x7FFF0000)), First, 0, 0), 0);
}

TEST_F(MessageQueueTest, MessagesForADestroyedWindowAreDropped)
{
    CTestWindow record;
    CUiThread thread;
    CUiThread other;
    HWND hwnd = thread.Run([&]() { return CreateTestWindow(record, WS_POPUP, RECT{0, 0, 40, 40}); });
    // A message posted while the window hears of its end, messages already queued, a character
    // made from a key message taken before the end, and a notification sent from another thread.
    record.handler = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if(message == WM_DESTROY)
        {
            EXPECT_TRUE(PostMessageW(window, Third, 0, 0));
        }
        return std::nullopt;
    };
    const bool droppedAll = thread.Run([&]() {
        PostMessageW(hwnd, First, 0, 0);
        MSG key{hwnd, WM_KEYDOWN, 'A', 0, 0, POINT{0, 0}, L'a'};
        other.Run([&]() { SendNotifyMessageW(hwnd, Second, 0, 0); });
        DestroyWindow(hwnd);
        TranslateMessage(&key);
        MSG message;
        return !PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
    });
    EXPECT_TRUE(droppedAll);
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(record.Count(First) + record.Count(Second) + record.Count(Third) + record.Count(WM_CHAR), 0u);
}

TEST_F(MessageQueueTest, BroadcastSendsReachEveryTopLevelWindow)
{
    const UINT broadcast = RegisterWindowMessageW(L"Pixoria.Test.Broadcast");
    CTestWindow first;
    CTestWindow second;
    CTestWindow child;
    CUiThread firstThread;
    CUiThread secondThread;
    HWND a = firstThread.Run([&]() { return CreateTestWindow(first, WS_POPUP, RECT{0, 0, 40, 40}); });
    HWND b = secondThread.Run([&]() { return CreateTestWindow(second, WS_POPUP | WS_VISIBLE, RECT{0, 0, 40, 40}); });
    firstThread.Run([&]() { CreateTestWindow(child, WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, a); });
    // The sends are done when the call returns, on each window's own thread.
    SendMessageW(HWND_BROADCAST, broadcast, 7, 8);
    EXPECT_EQ(first.Count(broadcast), 1u);
    EXPECT_EQ(second.Count(broadcast), 1u);
    EXPECT_EQ(child.Count(broadcast), 0u);
    for(const SRecordedMessage& entry : second.Log())
    {
        if(entry.message == broadcast)
        {
            EXPECT_EQ(entry.threadId, secondThread.Id());
            EXPECT_EQ(entry.wParam, 7u);
        }
    }
    firstThread.Run([&]() { DestroyWindow(a); });
    secondThread.Run([&]() { DestroyWindow(b); });
}
