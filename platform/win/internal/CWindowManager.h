// The state behind the window functions: window records, classes, one queue per thread and the
// global input state, all guarded by one lock (never held while a window procedure runs).
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "CChangedArea.h"
#include "CRectRegion.h"
#include "WinApi.h"

namespace PixoriaLib
{
namespace Win
{
class CWindowSurface;
class CThreadQueue;
struct SDialogInfo;
struct SMenu;

struct SWindowClass
{
    ATOM atom = 0;
    std::wstring name;
    UINT style = 0;
    WNDPROC procedure = nullptr;
    int classExtraBytes = 0;
    int windowExtraBytes = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    std::wstring menuName;
    std::vector<BYTE> classExtra;
    int windowCount = 0;
};

struct SSubclass
{
    SUBCLASSPROC procedure;
    UINT_PTR id;
    DWORD_PTR refData;
};

struct STimer
{
    HWND hwnd;
    UINT_PTR id;
    UINT elapse;
    TIMERPROC procedure;
    ULONGLONG due;
};

// A message sent to a window of another thread, or a task that must run on that thread.
struct SSendRecord
{
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    std::function<LRESULT()> task;
    LRESULT result = 0;
    bool started = false;
    bool done = false;
    bool failed = false;
    bool abandoned = false;
    bool replied = false;
    bool notifyOnly = false;
    // Work handed over by the display: it runs only while the thread waits for no reply of its own,
    // so that display reports cannot nest inside the sends they cause.
    bool deferWhileSending = false;
    std::weak_ptr<CThreadQueue> sender;
};

// Input as the display reports it, before it is turned into window messages.
struct SRawInput
{
    enum class EKind
    {
        MouseMove,
        MouseButton,
        MouseWheel,
        MouseHWheel,
        MouseLeave,
        Key
    };
    EKind kind = EKind::MouseMove;
    HWND topLevel = nullptr;
    POINT screen{0, 0};
    int button = 0; // 0 left, 1 right, 2 middle, 3 first and 4 second extra button
    bool down = false;
    int wheelDelta = 0;
    int virtualKey = 0; // left/right variant for modifiers
    UINT scanCode = 0;
    bool extended = false;
    bool wasDown = false;
    bool altDown = false;
    wchar_t character = 0;
    WPARAM mouseKeys = 0; // MK_ flags after the event
    DWORD time = 0;
};

// A window message made from input, with the key state change it brings.
struct SCookedInput
{
    MSG message{};
    int stateKey = 0; // VK whose state changes when the message is taken from the queue
    bool stateDown = false;
};

class CThreadQueue
{
public:
    explicit CThreadQueue(DWORD id) : threadId(id) {}

    const DWORD threadId;
    bool alive = true;
    std::condition_variable wake;
    std::deque<MSG> posted;
    std::deque<SRawInput> rawInput;
    std::deque<SCookedInput> cookedInput;
    std::deque<std::shared_ptr<SSendRecord>> sends;
    bool quit = false;
    int quitCode = 0;
    std::vector<STimer> timers;
    std::set<HWND> paintWindows;
    std::map<HWND, CChangedArea> presentWindows; // top-level windows whose picture changed, with what changed
    BYTE keyState[256] = {};
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
    UINT lastClickMessage = 0;
    HWND lastClickWindow = nullptr;
    DWORD lastClickTime = 0;
    POINT lastClickPoint{0, 0};
    DWORD messageTime = 0;
    POINT messagePos{0, 0};
    UINT statusChanged = 0;
    bool waiting = false;
    int sendDepth = 0;
};

// The state of one of a window's own scroll bars (SB_HORZ, SB_VERT).
struct SScrollBarState
{
    int min = 0;
    int max = 100;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
    bool tracking = false;   // the thumb is being dragged: it is drawn at trackPos
    UINT disabledArrows = 0; // ESB_ flags
};

struct SWindow
{
    enum class EState
    {
        Creating,
        Alive,
        Destroying,
        Destroyed
    };

    HWND handle = nullptr;
    DWORD threadId = 0;
    std::shared_ptr<CThreadQueue> queue;
    std::shared_ptr<SWindowClass> windowClass;
    HWND parent = nullptr;
    HWND owner = nullptr;
    std::vector<HWND> children; // top of the z-order first
    DWORD style = 0;
    DWORD exStyle = 0;
    LONG_PTR id = 0;
    LONG_PTR userData = 0;
    HINSTANCE instance = nullptr;
    WNDPROC procedure = nullptr;
    std::vector<SSubclass> subclasses;
    std::wstring text;
    RECT rect{0, 0, 0, 0};   // in the parent's client coordinates (screen for top-level windows)
    RECT client{0, 0, 0, 0}; // relative to the window rectangle's top-left corner
    RECT normalRect{0, 0, 0, 0};
    POINT maxPosition{-1, -1};
    POINT minPosition{-1, -1};
    bool restoreToMaximized = false;
    Draw::CRectRegion update; // client coordinates
    bool erase = false;
    bool internalPaint = false;
    bool frameDirty = false;
    bool redrawOff = false; // WM_SETREDRAW FALSE: invalidation is kept but nothing is painted
    std::vector<std::pair<std::wstring, HANDLE>> properties;
    std::vector<BYTE> extra;
    std::shared_ptr<CWindowSurface> surface;
    EState state = EState::Creating;
    bool native = false;
    HWND lastFocus = nullptr;
    HICON smallIcon = nullptr;
    HICON bigIcon = nullptr;
    SScrollBarState scrollBars[2];       // SB_HORZ, SB_VERT
    std::shared_ptr<SDialogInfo> dialog; // made by the dialog functions (DialogInternals.h)
    HMENU menu = nullptr;                // a top-level window's menu bar
};

// Mouse tracking of TrackMouseEvent: one pointer, so one tracked window.
struct SMouseTracking
{
    HWND hwnd = nullptr;
    DWORD flags = 0;
    DWORD hoverTime = 0;
    bool hoverPending = false;
    POINT hoverOrigin{0, 0};
    ULONGLONG hoverStart = 0;
};

class CWindowManager
{
public:
    static CWindowManager& Get();

    std::mutex mutex;
    // Signalled whenever a thread starts waiting for messages (for tests that wait for idle threads).
    std::condition_variable idleChanged;

    // With the lock held.
    SWindow* Find(HWND hwnd);       // alive, creating or being destroyed
    SWindow* FindUsable(HWND hwnd); // not yet destroyed and not the desktop or message root
    bool IsDesktopOrRoot(HWND hwnd) const { return hwnd == desktop || hwnd == messageRoot; }
    std::shared_ptr<CThreadQueue> FindQueue(DWORD threadId);
    HWND NewHandle();

    // Creates the calling thread's queue on first use (takes the lock itself).
    std::shared_ptr<CThreadQueue> CurrentQueue();
    // The calling thread's queue if it has one (lock held).
    std::shared_ptr<CThreadQueue> CurrentQueueIfAny();

    std::unordered_map<HWND, std::unique_ptr<SWindow>> windows;
    std::map<DWORD, std::shared_ptr<CThreadQueue>> queues;
    std::vector<std::shared_ptr<SWindowClass>> classes;
    std::vector<std::shared_ptr<SWindowClass>> systemClasses; // made on first use (SystemClasses.cpp)
    std::unordered_map<HMENU, std::shared_ptr<SMenu>> menus;  // MenuInternals.h
    HWND desktop = nullptr;
    HWND messageRoot = nullptr;

    // Global input state.
    BYTE asyncKeyState[256] = {};
    BYTE asyncPressedSinceQuery[256] = {};
    POINT cursorPosition{0, 0};
    HWND captureWindow = nullptr;
    HWND foreground = nullptr;
    HCURSOR cursor = nullptr;
    int cursorShowCount = 0;
    SMouseTracking tracking;
    HWND lastMouseWindow = nullptr;

private:
    CWindowManager();
    UINT_PTR m_nextHandle = 0x10010;
};

// The character after a single '&' of a control's or menu item's text, in upper case; 0 when there is
// none ("&&" stands for a plain '&').
wchar_t MnemonicOf(const std::wstring& text);

// Class names compare without regard to case.
bool SameClassName(const std::wstring& first, LPCWSTR second);

// Geometry with the lock held.
POINT ClientOriginOnScreen(CWindowManager& manager, const SWindow& window);
RECT WindowRectOnScreen(CWindowManager& manager, const SWindow& window);
// The window's top-left corner relative to its top-level window's top-left corner.
POINT OffsetInTopLevel(CWindowManager& manager, const SWindow& window);
HWND TopLevelOf(CWindowManager& manager, HWND hwnd);
bool IsVisibleLocked(CWindowManager& manager, const SWindow& window);
bool IsEnabledLocked(CWindowManager& manager, const SWindow& window);
bool IsDescendantLocked(CWindowManager& manager, HWND ancestor, HWND hwnd);

// Mouse messages of the client and the non-client area.
bool IsMouseMessage(UINT message);

// Messages. CallWindowProcedure runs the subclass chain and the window procedure on the calling thread.
LRESULT CallWindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// A send from any thread; ok is false when the window or its thread is gone or the wait timed out.
LRESULT SendMessageInternal(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT flags, DWORD timeout, bool* ok);
// Runs work on the thread that owns hwnd and waits for it (at once on that thread). False when the
// window or its thread is gone.
bool RunOnWindowThread(HWND hwnd, const std::function<void()>& work);
// Hands work to the thread that owns hwnd without waiting for it (it runs there with the messages
// sent to that thread). False when the window or its thread is gone.
bool PostToWindowThread(HWND hwnd, std::function<void()> work);
// Handles the messages other threads have sent to the calling thread.
void ProcessIncomingSends(const std::shared_ptr<CThreadQueue>& queue);
void WakeQueue(CThreadQueue& queue);
void PostToQueueLocked(CThreadQueue& queue, const MSG& message);

// Painting, with the lock held.
void InvalidateLocked(CWindowManager& manager, SWindow& window, const Draw::CRectRegion& region, bool erase);
void ValidateLocked(CWindowManager& manager, SWindow& window, const Draw::CRectRegion* region);
// The picture of the top-level window of hwnd changed: all of it, or the areas (hwnd's window
// coordinates). It is presented when the owning thread next runs out of messages.
void RequestPresentLocked(CWindowManager& manager, HWND hwnd);
void RequestPresentLocked(CWindowManager& manager, HWND hwnd, const std::vector<RECT>& areas);
// Composes and presents the changed parts of the top-level windows of the calling thread.
void PresentPendingWindows(const std::shared_ptr<CThreadQueue>& queue);

// The limits the system proposes before asking the window with WM_GETMINMAXINFO.
void FillMinMaxInfo(HWND hwnd, MINMAXINFO& info);
// Non-client layout from the styles; the client rectangle inside a window rectangle. layOutMenuBar,
// when given, places a menu bar in the area below the caption (same coordinates as windowRect) and
// returns its height.
RECT ComputeClientRect(const RECT& windowRect, DWORD style, DWORD exStyle, bool minimized,
                       const std::function<int(const RECT& area)>& layOutMenuBar = nullptr);

// Hit testing by geometry: the top-most visible top-level window at a screen point (takes the
// lock), and the deepest visible window of a top-level window at a point (lock held).
HWND TopLevelWindowAt(POINT screen);
HWND DeepestWindowAtLocked(CWindowManager& manager, HWND topLevel, POINT screen);

// Input (see InputCooking.cpp).
void CookRawInput(const std::shared_ptr<CThreadQueue>& queue, const SRawInput& input);
void ApplyKeyStateLocked(CThreadQueue& queue, int virtualKey, bool down);
void ApplyAsyncKeyStateLocked(CWindowManager& manager, int virtualKey, bool down);
// The left variant of a generic modifier key; other keys unchanged.
int SidedKey(int virtualKey);
WPARAM MouseKeysLocked(CWindowManager& manager);
// Moves the pointer to a screen point as if the mouse had moved there.
void DeliverMouseMoveFromCursor(POINT screen);
void CheckHoverLocked(CWindowManager& manager, CThreadQueue& queue, ULONGLONG now);
HWND SetActiveWindowInternal(HWND hwnd, WPARAM how);

// Destruction of everything a thread still owns, when the thread ends.
void DestroyThreadWindows(DWORD threadId);

// The native state of a top-level window, handed to the display backend outside the lock.
void SyncNativeWindow(HWND hwnd);
} // namespace Win
} // namespace PixoriaLib
