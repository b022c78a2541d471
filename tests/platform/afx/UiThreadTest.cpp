// User-interface threads: views on threads of their own started by a host that never pumps, modal
// loops that leave other threads' windows working, nested modal loops, idle processing and the
// thread's pre-translation.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "AfxTestSupport.h"

using namespace AfxTest;

namespace
{
class UiThreadTest : public CAfxTest
{
};

std::atomic<int> g_threadsDeleted{0};

// A view without a document that paints itself in one colour and counts its paints.
class CColourView : public CView
{
    DECLARE_DYNCREATE(CColourView)

public:
    COLORREF color = RGB(0, 0, 0);
    std::atomic<int> paints{0};
    void OnDraw(CDC* dc) override
    {
        CRect client;
        GetClientRect(&client);
        dc->FillSolidRect(&client, color);
        ++paints;
    }
    afx_msg LRESULT OnQuestion(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam * 2); }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CColourView, CView)

BEGIN_MESSAGE_MAP(CColourView, CView)
ON_MESSAGE(WM_APP + 20, &CColourView::OnQuestion)
END_MESSAGE_MAP()

// The thread that hosts one view: the view is its main window, so the thread ends with the view.
class CViewThread : public CWinThread
{
    DECLARE_DYNCREATE(CViewThread)

public:
    CRect rect;
    COLORREF color = 0;
    CColourView* view = nullptr;
    std::atomic<bool> ready{false};

    ~CViewThread() override { ++g_threadsDeleted; }
    BOOL InitInstance() override
    {
        view = new CColourView;
        view->color = color;
        const BOOL created = view->CreateEx(0, nullptr, L"view", WS_OVERLAPPEDWINDOW | WS_VISIBLE, rect, nullptr, 0);
        if(created)
        {
            m_pMainWnd = view;
        }
        ready = true;
        return created;
    }
};

IMPLEMENT_DYNCREATE(CViewThread, CWinThread)

COLORREF PixelOfWindow(HWND hwnd)
{
    PixoriaLib::Backend::SCapturedPicture picture;
    if(!Headless().Capture(hwnd, picture))
    {
        return CLR_INVALID;
    }
    RECT window{};
    RECT client{};
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    POINT center{client.right / 2, client.bottom / 2};
    ClientToScreen(hwnd, &center);
    return picture.PixelAt(center.x - window.left, center.y - window.top);
}
} // namespace

TEST_F(UiThreadTest, TwoViewsOnTwoUiThreadsFromAHostThatNeverPumps)
{
    g_threadsDeleted = 0;
    const COLORREF colors[] = {RGB(220, 30, 30), RGB(30, 30, 220)};
    CViewThread* threads[2] = {};
    for(int i = 0; i < 2; ++i)
    {
        threads[i] = static_cast<CViewThread*>(
            AfxBeginThread(RUNTIME_CLASS(CViewThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED));
        ASSERT_NE(threads[i], nullptr);
        threads[i]->rect = CRect(100 + 300 * i, 100, 380 + 300 * i, 300);
        threads[i]->color = colors[i];
        EXPECT_EQ(threads[i]->ResumeThread(), 1u);
    }
    // The host only waits: it never takes a message from its queue.
    for(CViewThread* thread : threads)
    {
        ASSERT_TRUE(WaitUntil([thread]() { return thread->ready.load(); }));
    }
    const DWORD host = GetCurrentThreadId();
    HWND views[2] = {threads[0]->view->m_hWnd, threads[1]->view->m_hWnd};
    DWORD owners[2] = {threads[0]->m_nThreadID, threads[1]->m_nThreadID};
    for(int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(GetWindowThreadProcessId(views[i], nullptr), owners[i]);
        EXPECT_NE(owners[i], host);
        // Each view paints on its own thread and answers a send from the host.
        CColourView* view = threads[i]->view;
        EXPECT_TRUE(WaitUntil([view]() { return view->paints > 0; }));
        EXPECT_EQ(SendMessageW(views[i], WM_APP + 20, 21, 0), 42);
        EXPECT_TRUE(WaitUntil([&]() { return PixelOfWindow(views[i]) == colors[i]; }));
    }
    EXPECT_NE(owners[0], owners[1]);

    // Closing one view ends its thread (which deletes itself); the other view lives on.
    PostMessageW(views[0], WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&]() { return g_threadsDeleted == 1; }));
    EXPECT_FALSE(IsWindow(views[0]));
    EXPECT_TRUE(IsWindow(views[1]));
    EXPECT_EQ(SendMessageW(views[1], WM_APP + 20, 5, 0), 10);
    PostMessageW(views[1], WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&]() { return g_threadsDeleted == 2; }));
}

namespace
{
// A popup that runs a modal loop, its owner disabled meanwhile as a modal dialog does it; a message
// ends the loop with the value in wParam.
class CModalWnd : public CWnd
{
public:
    std::atomic<HWND>* published = nullptr;
    std::vector<LPARAM> idleCounts;
    LPARAM idleLimit = 0;
    BOOL endAfterIdle = FALSE;
    std::function<void()> onStart;

    int DoModal(CWnd* parent)
    {
        HWND top = nullptr;
        CWnd* owner = CWnd::GetSafeOwner(parent, &top);
        if(!CreateEx(0, nullptr, L"modal", WS_POPUP | WS_VISIBLE, 0, 0, 80, 60, owner ? owner->m_hWnd : nullptr,
                     nullptr))
        {
            return -1;
        }
        if(top != nullptr)
        {
            ::EnableWindow(top, FALSE);
        }
        const int result = RunModalLoop();
        if(top != nullptr)
        {
            ::EnableWindow(top, TRUE);
        }
        DestroyWindow();
        return result;
    }
    afx_msg int OnCreate(LPCREATESTRUCT cs)
    {
        if(published != nullptr)
        {
            *published = m_hWnd;
        }
        if(onStart)
        {
            PostMessage(WM_APP + 31); // runs once the loop takes messages
        }
        return CWnd::OnCreate(cs);
    }
    afx_msg LRESULT OnEnd(WPARAM wParam, LPARAM)
    {
        EndModalLoop(static_cast<int>(wParam));
        return 0;
    }
    afx_msg LRESULT OnStart(WPARAM, LPARAM)
    {
        onStart();
        return 0;
    }
    afx_msg LRESULT OnKickIdle(WPARAM, LPARAM count)
    {
        idleCounts.push_back(count);
        // A message in the queue ends the idle phase: the loop ends after the last idle call.
        if(endAfterIdle && count >= idleLimit)
        {
            endAfterIdle = FALSE;
            PostMessage(WM_APP + 30, 2);
        }
        return count < idleLimit ? TRUE : FALSE;
    }
    afx_msg LRESULT OnQuestion(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam + 1); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CModalWnd, CWnd)
ON_WM_CREATE()
ON_MESSAGE(WM_APP + 30, &CModalWnd::OnEnd)
ON_MESSAGE(WM_APP + 31, &CModalWnd::OnStart)
ON_MESSAGE(WM_APP + 32, &CModalWnd::OnQuestion)
ON_MESSAGE(WM_KICKIDLE, &CModalWnd::OnKickIdle)
END_MESSAGE_MAP()
} // namespace

TEST_F(UiThreadTest, AModalLoopOnOneThreadLeavesTheOtherThreadsWindowsWorking)
{
    CUiThread other;
    CColourView* view = other.Run([]() {
        auto* created = new CColourView;
        created->color = RGB(10, 200, 10);
        created->CreateEx(0, nullptr, L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 100, 700, 300, nullptr, nullptr);
        return created;
    });
    const HWND otherWindow = view->m_hWnd;
    ASSERT_TRUE(IsWindow(otherWindow));

    // The modal window is owned by the other thread's window, which a modal loop must not disable.
    CUiThread modalThread;
    std::atomic<HWND> modalWindow{nullptr};
    std::atomic<HWND> disabledTop{reinterpret_cast<HWND>(1)};
    std::atomic<int> result{0};
    std::atomic<bool> done{false};
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CColourView)));
    auto* task = new std::function<void()>([&]() {
        HWND top = nullptr;
        CWnd::GetSafeOwner(CWnd::FromHandle(otherWindow), &top);
        disabledTop = top;
        CModalWnd modal;
        modal.published = &modalWindow;
        result = modal.DoModal(CWnd::FromHandle(otherWindow));
        done = true;
    });
    PostThreadMessageW(modalThread.Id(), RunTask, reinterpret_cast<WPARAM>(task), 0);
    ASSERT_TRUE(WaitUntil([&]() { return modalWindow.load() != nullptr; }));
    EXPECT_EQ(disabledTop.load(), nullptr);

    // While the loop runs, the other thread's window stays enabled, paints and answers sends, and the
    // modal thread answers sends too.
    EXPECT_TRUE(IsWindowEnabled(otherWindow));
    const int paintsBefore = view->paints;
    InvalidateRect(otherWindow, nullptr, TRUE);
    EXPECT_TRUE(WaitUntil([&]() { return view->paints > paintsBefore; }));
    EXPECT_EQ(SendMessageW(otherWindow, WM_APP + 20, 4, 0), 8);
    EXPECT_EQ(SendMessageW(modalWindow, WM_APP + 32, 4, 0), 5);
    EXPECT_FALSE(done);

    PostMessageW(modalWindow, WM_APP + 30, 5, 0);
    EXPECT_TRUE(WaitUntil([&]() { return done.load(); }));
    EXPECT_EQ(result, 5);
    other.Run([view]() { view->DestroyWindow(); });
}

TEST_F(UiThreadTest, NestedModalLoopsEndInnermostFirstAndIdleWhileAsked)
{
    CUiThread thread;
    std::vector<LPARAM> innerIdleCounts;
    const std::vector<std::string> order = thread.Run([&]() {
        std::vector<std::string> events;
        CModalWnd outer;
        CModalWnd inner;
        inner.endAfterIdle = TRUE;
        inner.idleLimit = 2;
        outer.onStart = [&]() {
            // The outer loop is asked to end first; it cannot return before the inner one does.
            outer.PostMessage(WM_APP + 30, 1);
            events.push_back("inner " + std::to_string(inner.DoModal(&outer)));
        };
        events.push_back("outer " + std::to_string(outer.DoModal(nullptr)));
        innerIdleCounts = inner.idleCounts;
        return events;
    });
    EXPECT_EQ(order, (std::vector<std::string>{"inner 2", "outer 1"}));
    // Idle processing goes on while the window asks for more (counts 0, 1, 2).
    EXPECT_EQ(innerIdleCounts, (std::vector<LPARAM>{0, 1, 2}));
}
