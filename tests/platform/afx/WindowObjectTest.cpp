// Window objects: the handle map, creation, subclassing, self-deleting objects, objects deleted while
// messages for their windows are queued, reflected notifications and pre-translation.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "AfxTestSupport.h"

using namespace AfxTest;

namespace
{
class WindowObjectTest : public CAfxTest
{
};

RECT Rect(int left, int top, int right, int bottom)
{
    return RECT{left, top, right, bottom};
}

// A window that records its life and deletes itself when its window is gone.
class CLifeWnd : public CWnd
{
public:
    static inline std::vector<std::string> events;
    static inline int deleted = 0;
    BOOL failCreate = FALSE;

    ~CLifeWnd() override { ++deleted; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        events.push_back("precreate");
        cs.style |= WS_CLIPCHILDREN;
        cs.lpszName = L"renamed";
        return CWnd::PreCreateWindow(cs);
    }
    void PreSubclassWindow() override { events.push_back("presubclass"); }
    afx_msg BOOL OnNcCreate(LPCREATESTRUCT cs)
    {
        events.push_back("nccreate");
        return CWnd::OnNcCreate(cs);
    }
    afx_msg int OnCreate(LPCREATESTRUCT cs)
    {
        events.push_back("create");
        return failCreate ? -1 : CWnd::OnCreate(cs);
    }
    afx_msg void OnDestroy()
    {
        events.push_back("destroy");
        CWnd::OnDestroy();
    }
    afx_msg void OnNcDestroy()
    {
        events.push_back("ncdestroy");
        CWnd::OnNcDestroy();
    }
    void PostNcDestroy() override
    {
        events.push_back("postncdestroy");
        delete this;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLifeWnd, CWnd)
ON_WM_NCCREATE()
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_NCDESTROY()
END_MESSAGE_MAP()
} // namespace

TEST_F(WindowObjectTest, CreationAndDestructionRunTheOverridablesInOrderAndDeleteOnce)
{
    CLifeWnd::events.clear();
    CLifeWnd::deleted = 0;
    auto* window = new CLifeWnd;
    ASSERT_TRUE(window->CreateEx(0, nullptr, L"life", WS_OVERLAPPEDWINDOW, 0, 0, 100, 80, nullptr, nullptr));
    const HWND hwnd = window->m_hWnd;
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), window);
    CString text;
    window->GetWindowText(text);
    EXPECT_EQ(text, L"renamed");
    EXPECT_NE(window->GetStyle() & WS_CLIPCHILDREN, 0u);
    EXPECT_EQ(CLifeWnd::events, (std::vector<std::string>{"precreate", "presubclass", "nccreate", "create"}));
    CLifeWnd::events.clear();
    EXPECT_TRUE(window->DestroyWindow());
    EXPECT_EQ(CLifeWnd::events, (std::vector<std::string>{"destroy", "ncdestroy", "postncdestroy"}));
    EXPECT_EQ(CLifeWnd::deleted, 1);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
    EXPECT_FALSE(IsWindow(hwnd));

    // A window whose creation fails is destroyed and its object deleted once.
    CLifeWnd::events.clear();
    auto* failing = new CLifeWnd;
    failing->failCreate = TRUE;
    EXPECT_FALSE(failing->CreateEx(0, nullptr, L"fails", WS_OVERLAPPEDWINDOW, 0, 0, 100, 80, nullptr, nullptr));
    EXPECT_EQ(CLifeWnd::deleted, 2);
    EXPECT_EQ(CLifeWnd::events.back(), "postncdestroy");
}

TEST_F(WindowObjectTest, HandleMapGivesTheOwningObjectOrATemporaryOne)
{
    CTestWindow state;
    const HWND hwnd = CreateTestWindow(state, WS_OVERLAPPEDWINDOW, Rect(0, 0, 50, 50));
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
    CWnd* temporary = CWnd::FromHandle(hwnd);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->m_hWnd, hwnd);
    EXPECT_EQ(CWnd::FromHandle(hwnd), temporary);
    // Another thread gets its own temporary object.
    CUiThread other;
    EXPECT_NE(other.Run([hwnd]() { return CWnd::FromHandle(hwnd); }), temporary);
    // Freeing the temporary objects leaves the window alone.
    CWnd::DeleteTempMap();
    EXPECT_TRUE(IsWindow(hwnd));

    CWnd owner;
    ASSERT_TRUE(owner.Attach(hwnd));
    EXPECT_EQ(CWnd::FromHandle(hwnd), &owner);
    CWnd second;
    EXPECT_FALSE(second.Attach(hwnd)); // one owner at a time
    EXPECT_EQ(owner.Detach(), hwnd);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
    EXPECT_TRUE(IsWindow(hwnd));
    DestroyWindow(hwnd);
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
}

namespace
{
// Takes over a window of another procedure: its own handlers first, the rest to that procedure.
class CSubclassWnd : public CWnd
{
public:
    int presubclassed = 0;
    int privateMessages = 0;
    std::vector<int> sizes;

    void PreSubclassWindow() override { ++presubclassed; }
    afx_msg LRESULT OnPrivate(WPARAM, LPARAM)
    {
        ++privateMessages;
        return 21;
    }
    afx_msg void OnSize(UINT type, int cx, int cy)
    {
        sizes.push_back(cx);
        CWnd::OnSize(type, cx, cy); // the window's own procedure sees it too
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSubclassWnd, CWnd)
ON_MESSAGE(WM_APP + 7, &CSubclassWnd::OnPrivate)
ON_WM_SIZE()
END_MESSAGE_MAP()
} // namespace

TEST_F(WindowObjectTest, SubclassingAnExistingWindowAndRestoringIt)
{
    CTestWindow state;
    state.handler = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        return message == WM_APP + 7 ? std::optional<LRESULT>(5) : std::nullopt;
    };
    const HWND hwnd = CreateTestWindow(state, WS_OVERLAPPEDWINDOW, Rect(0, 0, 300, 200));
    const auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC));

    CSubclassWnd subclass;
    ASSERT_TRUE(subclass.SubclassWindow(hwnd));
    EXPECT_EQ(subclass.presubclassed, 1);
    EXPECT_NE(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC)), original);
    state.Clear();
    EXPECT_EQ(SendMessageW(hwnd, WM_APP + 7, 0, 0), 21);
    EXPECT_EQ(subclass.privateMessages, 1);
    EXPECT_EQ(state.Count(WM_APP + 7), 0u);
    MoveWindow(hwnd, 0, 0, 400, 250, TRUE);
    ASSERT_FALSE(subclass.sizes.empty());
    EXPECT_GT(state.Count(WM_SIZE), 0u);
    EXPECT_EQ(SendMessageW(hwnd, WM_APP + 8, 0, 0), 0); // not in the map: the original procedure
    EXPECT_EQ(state.Count(WM_APP + 8), 1u);

    EXPECT_EQ(subclass.UnsubclassWindow(), hwnd);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC)), original);
    EXPECT_EQ(SendMessageW(hwnd, WM_APP + 7, 0, 0), 5);
    EXPECT_EQ(subclass.privateMessages, 1);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);

    // A subclassed window whose object is deleted gets its own procedure back.
    auto* again = new CSubclassWnd;
    ASSERT_TRUE(again->SubclassWindow(hwnd));
    delete again;
    EXPECT_FALSE(IsWindow(hwnd)); // the object's window goes with it
}

namespace
{
std::atomic<int> g_queuedHandled{0};

class CQueuedWnd : public CWnd
{
public:
    afx_msg LRESULT OnQueued(WPARAM, LPARAM)
    {
        ++g_queuedHandled;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CQueuedWnd, CWnd)
ON_MESSAGE(WM_APP + 9, &CQueuedWnd::OnQueued)
END_MESSAGE_MAP()
} // namespace

TEST_F(WindowObjectTest, AnObjectDeletedWhileMessagesAreQueuedIsNotCalled)
{
    g_queuedHandled = 0;
    // Same thread: the window goes with its object, and its queued messages with the window.
    auto* window = new CQueuedWnd;
    ASSERT_TRUE(window->CreateEx(0, nullptr, L"queued", WS_OVERLAPPEDWINDOW, 0, 0, 60, 60, nullptr, nullptr));
    const HWND hwnd = window->m_hWnd;
    ASSERT_TRUE(window->PostMessage(WM_APP + 9));
    delete window;
    PumpPending();
    EXPECT_EQ(g_queuedHandled, 0);
    EXPECT_FALSE(IsWindow(hwnd));

    // Another thread owns the window: the object is unhooked at once, the window closed on its thread
    // without reaching the deleted object.
    CUiThread owner;
    std::mutex mutex;
    std::condition_variable changed;
    bool posted = false;
    bool deletedObject = false;
    CQueuedWnd* foreign = nullptr;
    HWND foreignHandle = nullptr;
    std::thread remote([&]() {
        owner.Run([&]() {
            foreign = new CQueuedWnd;
            foreign->CreateEx(0, nullptr, L"foreign", WS_OVERLAPPEDWINDOW, 0, 0, 60, 60, nullptr, nullptr);
            foreignHandle = foreign->m_hWnd;
            foreign->PostMessage(WM_APP + 9);
            std::unique_lock<std::mutex> lock(mutex);
            posted = true;
            changed.notify_all();
            // The queue keeps the message until the object is gone.
            changed.wait(lock, [&]() { return deletedObject; });
        });
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&]() { return posted; }));
    }
    delete foreign;
    {
        std::lock_guard<std::mutex> lock(mutex);
        deletedObject = true;
    }
    changed.notify_all();
    remote.join();
    EXPECT_TRUE(WaitUntil([&]() { return !IsWindow(foreignHandle); }));
    EXPECT_TRUE(owner.WaitIdle());
    EXPECT_EQ(g_queuedHandled, 0);
}

namespace
{
constexpr UINT ReflectedCode = 40;
constexpr UINT ParentCode = 41;
constexpr UINT ControlId = 1200;

// A control that handles some of its own notifications.
class CSelfHandlingControl : public CWnd
{
public:
    int notifications = 0;
    int commands = 0;
    CBrush brush{RGB(1, 2, 3)};

    afx_msg void OnOwnNotify(NMHDR*, LRESULT* result)
    {
        ++notifications;
        *result = 17;
    }
    afx_msg void OnOwnCommand() { ++commands; }
    afx_msg HBRUSH CtlColor(CDC*, UINT type) { return type == CTLCOLOR_STATIC ? static_cast<HBRUSH>(brush) : nullptr; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfHandlingControl, CWnd)
ON_NOTIFY_REFLECT(ReflectedCode, &CSelfHandlingControl::OnOwnNotify)
ON_CONTROL_REFLECT(ReflectedCode, &CSelfHandlingControl::OnOwnCommand)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class CNotifiedParent : public CWnd
{
public:
    std::vector<UINT> notifications;
    std::vector<UINT> commands;

    afx_msg void OnReflected(NMHDR* header, LRESULT*) { notifications.push_back(header->code); }
    afx_msg void OnOther(NMHDR* header, LRESULT* result)
    {
        notifications.push_back(header->code);
        *result = 3;
    }
    afx_msg void OnReflectedCommand() { commands.push_back(ReflectedCode); }
    afx_msg void OnOtherCommand() { commands.push_back(ParentCode); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNotifiedParent, CWnd)
ON_NOTIFY(ReflectedCode, ControlId, &CNotifiedParent::OnReflected)
ON_NOTIFY(ParentCode, ControlId, &CNotifiedParent::OnOther)
ON_CONTROL(ReflectedCode, ControlId, &CNotifiedParent::OnReflectedCommand)
ON_CONTROL(ParentCode, ControlId, &CNotifiedParent::OnOtherCommand)
END_MESSAGE_MAP()
} // namespace

TEST_F(WindowObjectTest, AReflectedNotificationIsHandledByTheControlItself)
{
    CNotifiedParent parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr));
    CSelfHandlingControl control;
    ASSERT_TRUE(control.Create(nullptr, L"control", WS_VISIBLE, Rect(10, 10, 60, 40), &parent, ControlId));

    NMHDR header{control.m_hWnd, ControlId, ReflectedCode};
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, ControlId, reinterpret_cast<LPARAM>(&header)), 17);
    header.code = ParentCode;
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, ControlId, reinterpret_cast<LPARAM>(&header)), 3);
    EXPECT_EQ(control.notifications, 1);
    EXPECT_EQ(parent.notifications, (std::vector<UINT>{ParentCode}));

    const auto controlHandle = reinterpret_cast<LPARAM>(control.m_hWnd);
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(ControlId, ReflectedCode), controlHandle);
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(ControlId, ParentCode), controlHandle);
    EXPECT_EQ(control.commands, 1);
    EXPECT_EQ(parent.commands, (std::vector<UINT>{ParentCode}));

    // The control gives the parent's colour answer for its own kind of colour message.
    HDC dc = GetDC(control.m_hWnd);
    EXPECT_EQ(
        reinterpret_cast<HBRUSH>(parent.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), controlHandle)),
        static_cast<HBRUSH>(control.brush));
    EXPECT_NE(
        reinterpret_cast<HBRUSH>(parent.SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), controlHandle)),
        static_cast<HBRUSH>(control.brush));
    ReleaseDC(control.m_hWnd, dc);
    parent.DestroyWindow();
    EXPECT_EQ(control.m_hWnd, nullptr); // detached with its window
}

namespace
{
class CFilteringWnd : public CWnd
{
public:
    std::vector<std::string>* order = nullptr;
    std::string name;
    BOOL eat = FALSE;
    BOOL PreTranslateMessage(MSG*) override
    {
        order->push_back(name);
        return eat;
    }
};
} // namespace

TEST_F(WindowObjectTest, PreTranslationWalksFromTheMessagesWindowUpItsParents)
{
    std::vector<std::string> order;
    CFilteringWnd top;
    top.order = &order;
    top.name = "top";
    top.eat = TRUE;
    ASSERT_TRUE(top.CreateEx(0, nullptr, L"top", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr));
    CFilteringWnd middle;
    middle.order = &order;
    middle.name = "middle";
    ASSERT_TRUE(middle.Create(nullptr, nullptr, WS_VISIBLE, Rect(0, 0, 100, 100), &top, 1));
    CFilteringWnd inner;
    inner.order = &order;
    inner.name = "inner";
    ASSERT_TRUE(inner.Create(nullptr, nullptr, WS_VISIBLE, Rect(0, 0, 50, 50), &middle, 2));
    MSG message{inner.m_hWnd, WM_KEYDOWN, 'A', 0, 0, {0, 0}, 0};
    EXPECT_TRUE(AfxPreTranslateMessage(&message));
    EXPECT_EQ(order, (std::vector<std::string>{"inner", "middle", "top"}));
    order.clear();
    EXPECT_FALSE(CWnd::WalkPreTranslateTree(middle.m_hWnd, &message)); // stops at middle
    EXPECT_EQ(order, (std::vector<std::string>{"inner", "middle"}));
    top.DestroyWindow();
}
