// Message maps: cracked window messages, commands by id and range, command updates, notifications,
// registered and thread messages, and the lookup through base classes.
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "AfxTestSupport.h"

using namespace AfxTest;

namespace
{
const UINT g_registeredMessage = RegisterWindowMessageW(L"PixoriaAfxTestRegistered");

// A window whose handlers write what they received.
class CRecordingWnd : public CWnd
{
public:
    std::vector<std::string> calls;

    void Record(const char* format, ...)
    {
        char text[256];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof(text), format, args);
        va_end(args);
        calls.emplace_back(text);
    }

    afx_msg void OnSize(UINT type, int cx, int cy) { Record("size %u %d %d", type, cx, cy); }
    afx_msg void OnMove(int x, int y) { Record("move %d %d", x, y); }
    afx_msg void OnLButtonDown(UINT flags, CPoint point)
    {
        Record("ldown %u %d %d", flags, static_cast<int>(point.x), static_cast<int>(point.y));
    }
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point)
    {
        Record("wheel %u %d %d %d", flags, delta, static_cast<int>(point.x), static_cast<int>(point.y));
        return TRUE;
    }
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags) { Record("key %u %u %u", key, repeat, flags); }
    afx_msg void OnTimer(UINT_PTR id) { Record("timer %lu", static_cast<unsigned long>(id)); }
    afx_msg void OnSysCommand(UINT id, LPARAM) { Record("syscommand %x", id); }
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized)
    {
        Record("activate %u %d %d", state, other != nullptr, minimized);
    }
    afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message)
    {
        Record("cursor %d %u %x", window == this, hitTest, message);
        return TRUE;
    }
    afx_msg LRESULT OnNcHitTest(CPoint point)
    {
        Record("hittest %d %d", static_cast<int>(point.x), static_cast<int>(point.y));
        return HTCAPTION;
    }
    afx_msg void OnContextMenu(CWnd*, CPoint point)
    {
        Record("context %d %d", static_cast<int>(point.x), static_cast<int>(point.y));
    }
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info) { Record("minmax %d", static_cast<int>(info->ptMinTrackSize.x)); }
    afx_msg LRESULT OnPrivate(WPARAM wParam, LPARAM lParam)
    {
        Record("private %lu %ld", static_cast<unsigned long>(wParam), static_cast<long>(lParam));
        return 77;
    }
    afx_msg LRESULT OnRegistered(WPARAM wParam, LPARAM)
    {
        Record("registered %lu", static_cast<unsigned long>(wParam));
        return 88;
    }
    afx_msg void OnCommandOne() { Record("command one"); }
    afx_msg void OnCommandRange(UINT id) { Record("range %u", id); }
    afx_msg BOOL OnCommandDeclined(UINT id)
    {
        Record("declined %u", id);
        return FALSE;
    }
    afx_msg void OnUpdateOne(CCmdUI* commandUi)
    {
        Record("update %u", commandUi->m_nID);
        commandUi->Enable(FALSE);
    }
    afx_msg void OnNotifyRange(UINT id, NMHDR* header, LRESULT* result)
    {
        Record("notify %u %u", id, header->code);
        *result = 5;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRecordingWnd, CWnd)
ON_WM_SIZE()
ON_WM_MOVE()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEWHEEL()
ON_WM_KEYDOWN()
ON_WM_TIMER()
ON_WM_SYSCOMMAND()
ON_WM_ACTIVATE()
ON_WM_SETCURSOR()
ON_WM_NCHITTEST()
ON_WM_CONTEXTMENU()
ON_WM_GETMINMAXINFO()
ON_MESSAGE(WM_APP + 5, &CRecordingWnd::OnPrivate)
ON_REGISTERED_MESSAGE(g_registeredMessage, &CRecordingWnd::OnRegistered)
ON_COMMAND(100, &CRecordingWnd::OnCommandOne)
ON_COMMAND_RANGE(200, 209, &CRecordingWnd::OnCommandRange)
ON_COMMAND_EX(300, &CRecordingWnd::OnCommandDeclined)
ON_UPDATE_COMMAND_UI(400, &CRecordingWnd::OnUpdateOne)
ON_NOTIFY_RANGE(77, 500, 510, &CRecordingWnd::OnNotifyRange)
END_MESSAGE_MAP()

// A derived class replaces one handler and adds one; the rest comes from the base's map.
class CDerivedWnd : public CRecordingWnd
{
public:
    afx_msg void OnSize(UINT type, int, int) { Record("derived size %u", type); }
    afx_msg void OnCommandTwo() { Record("command two"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedWnd, CRecordingWnd)
ON_WM_SIZE()
ON_COMMAND(101, &CDerivedWnd::OnCommandTwo)
END_MESSAGE_MAP()

class MessageMapTest : public CAfxTest
{
};

struct SCrackCase
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result;
    const char* call;
};
} // namespace

TEST_F(MessageMapTest, WindowMessagesReachTheirHandlersWithCrackedArguments)
{
    CRecordingWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, L"recording", WS_OVERLAPPEDWINDOW, 10, 10, 200, 150, nullptr, nullptr));
    window.calls.clear();
    MINMAXINFO limits{};
    limits.ptMinTrackSize.x = 33;
    const SCrackCase cases[] = {
        {WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(640, 480), 0, "size 2 640 480"},
        {WM_MOVE, 0, MAKEPOINTLPARAM(-5, 7), 0, "move -5 7"},
        {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKEPOINTLPARAM(-3, 12), 0, "ldown 5 -3 12"},
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, static_cast<WORD>(-120)), MAKEPOINTLPARAM(20, 30), TRUE,
         "wheel 8 -120 20 30"},
        {WM_KEYDOWN, 'A', MAKELPARAM(3, 0x1E), 0, "key 65 3 30"},
        {WM_TIMER, 42, 0, 0, "timer 42"},
        {WM_SYSCOMMAND, SC_MAXIMIZE, 0, 0, "syscommand f030"},
        {WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1), 0, 0, "activate 2 0 1"},
        {WM_NCHITTEST, 0, MAKEPOINTLPARAM(100, -20), HTCAPTION, "hittest 100 -20"},
        {WM_CONTEXTMENU, 0, MAKEPOINTLPARAM(-1, -1), 0, "context -1 -1"},
        {WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits), 0, "minmax 33"},
        {WM_APP + 5, 9, -4, 77, "private 9 -4"},
        {g_registeredMessage, 3, 0, 88, "registered 3"},
    };
    for(const SCrackCase& test : cases)
    {
        window.calls.clear();
        EXPECT_EQ(window.SendMessage(test.message, test.wParam, test.lParam), test.result) << test.call;
        ASSERT_EQ(window.calls.size(), 1u) << test.call;
        EXPECT_EQ(window.calls[0], test.call);
    }
    window.calls.clear();
    window.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(window.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    ASSERT_EQ(window.calls.size(), 1u);
    EXPECT_EQ(window.calls[0], "cursor 1 1 200");
    window.DestroyWindow();
}

TEST_F(MessageMapTest, CommandsAndUpdatesAreFoundByIdAndRange)
{
    CRecordingWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, L"commands", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr));
    window.calls.clear();
    EXPECT_TRUE(window.OnCmdMsg(100, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(window.OnCmdMsg(205, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(window.OnCmdMsg(210, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(window.OnCmdMsg(300, CN_COMMAND, nullptr, nullptr)); // the handler declined
    EXPECT_EQ(window.calls, (std::vector<std::string>{"command one", "range 205", "declined 300"}));

    // Asked only whether a handler exists, nothing runs.
    window.calls.clear();
    AFX_CMDHANDLERINFO info{nullptr, nullptr};
    EXPECT_TRUE(window.OnCmdMsg(207, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &window);
    EXPECT_TRUE(window.calls.empty());

    // A disabled command sent as a menu command is not carried out.
    window.calls.clear();
    EXPECT_EQ(window.SendMessage(WM_COMMAND, MAKEWPARAM(400, 0), 0), 1);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"update 400"}));
    window.calls.clear();
    EXPECT_EQ(window.SendMessage(WM_COMMAND, MAKEWPARAM(100, 0), 0), 1);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"command one"}));

    // WM_NOTIFY by the sender's id, with the handler's result.
    window.calls.clear();
    NMHDR header{nullptr, 505, 77};
    EXPECT_EQ(window.SendMessage(WM_NOTIFY, 505, reinterpret_cast<LPARAM>(&header)), 5);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"notify 505 77"}));
    header.code = 78;
    EXPECT_EQ(window.SendMessage(WM_NOTIFY, 505, reinterpret_cast<LPARAM>(&header)), 0);
    window.DestroyWindow();
}

TEST_F(MessageMapTest, DerivedMapsOverrideAndChainToTheirBase)
{
    CDerivedWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, L"derived", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr));
    window.calls.clear();
    window.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(1, 2));
    window.SendMessage(WM_MOVE, 0, MAKEPOINTLPARAM(3, 4));
    window.SendMessage(WM_COMMAND, 101, 0);
    window.SendMessage(WM_COMMAND, 100, 0);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"derived size 0", "move 3 4", "command two", "command one"}));
    EXPECT_TRUE(window.IsKindOf(RUNTIME_CLASS(CWnd)));
    window.DestroyWindow();
}

namespace
{
// A command target that is not a window: ContinueRouting lets the next target see the update.
class CRoutingTarget : public CCmdTarget
{
public:
    int updates = 0;
    afx_msg void OnUpdate(CCmdUI* commandUi)
    {
        ++updates;
        commandUi->ContinueRouting();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRoutingTarget, CCmdTarget)
ON_UPDATE_COMMAND_UI(900, &CRoutingTarget::OnUpdate)
END_MESSAGE_MAP()

} // namespace

TEST_F(MessageMapTest, UpdateHandlersCanPassTheUpdateOnAndCommandsWithoutHandlersAreDisabled)
{
    CRoutingTarget target;
    CRecordingCmdUI item;
    item.m_nID = 900;
    EXPECT_FALSE(item.DoUpdate(&target, TRUE)); // routed on: nobody finished the update
    EXPECT_EQ(target.updates, 1);
    EXPECT_EQ(item.enabled, 0); // and there is no command handler
    CRecordingCmdUI other;
    other.m_nID = 901;
    EXPECT_FALSE(other.DoUpdate(&target, FALSE));
    EXPECT_EQ(other.enabled, -1);
}

namespace
{
std::atomic<int> g_threadMessages{0};
const UINT g_registeredThreadMessage = RegisterWindowMessageW(L"PixoriaAfxTestThreadMessage");

class CMessageThread : public CWinThread
{
    DECLARE_DYNCREATE(CMessageThread)

public:
    BOOL InitInstance() override { return TRUE; }
    afx_msg void OnCount(WPARAM wParam, LPARAM) { g_threadMessages += static_cast<int>(wParam); }
    afx_msg void OnStop(WPARAM, LPARAM) { PostQuitMessage(7); }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CMessageThread, CWinThread)

BEGIN_MESSAGE_MAP(CMessageThread, CWinThread)
ON_THREAD_MESSAGE(WM_APP + 1, &CMessageThread::OnCount)
ON_REGISTERED_THREAD_MESSAGE(g_registeredThreadMessage, &CMessageThread::OnStop)
END_MESSAGE_MAP()
} // namespace

TEST_F(MessageMapTest, ThreadMessagesGoToTheThreadsHandlers)
{
    g_threadMessages = 0;
    CWinThread* thread = AfxBeginThread(RUNTIME_CLASS(CMessageThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    thread->m_bAutoDelete = FALSE;
    // A suspended thread's queue exists already: messages wait for it.
    EXPECT_TRUE(thread->PostThreadMessage(WM_APP + 1, 2, 0));
    EXPECT_TRUE(thread->PostThreadMessage(WM_APP + 1, 3, 0));
    EXPECT_EQ(g_threadMessages, 0);
    EXPECT_EQ(thread->ResumeThread(), 1u);
    EXPECT_TRUE(thread->PostThreadMessage(g_registeredThreadMessage, 0, 0));
    ASSERT_EQ(WaitForSingleObject(thread->m_hThread, GenerousTimeout), WAIT_OBJECT_0);
    DWORD exitCode = 0;
    EXPECT_TRUE(GetExitCodeThread(thread->m_hThread, &exitCode));
    EXPECT_EQ(exitCode, 7u);
    EXPECT_EQ(g_threadMessages, 5);
    delete thread;
}
