// The connection to an X server behind the X11 backend: atoms, the native windows, presenting,
// input translation, cursors, monitors, the clipboard selection and file drops. One display
// thread reads every event and hands input to the window layer; the other members may be called
// from any UI thread. This header names no X11 or xcb type: the event handlers take the raw event,
// which only the .cpp files of this folder look into.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "IDisplayBackend.h"

struct xcb_connection_t;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;
struct xkb_compose_table;
struct xkb_compose_state;

namespace PixoriaLib
{
namespace Backend
{
namespace X11
{
using XId = std::uint32_t;

struct SAtoms
{
    XId wmProtocols = 0;
    XId wmDeleteWindow = 0;
    XId wmState = 0;
    XId wmChangeState = 0;
    XId wmName = 0;
    XId wmClass = 0;
    XId wmTransientFor = 0;
    XId netWmName = 0;
    XId netWmIcon = 0;
    XId netWmPid = 0;
    XId netWmPing = 0;
    XId netWmState = 0;
    XId netWmStateMaximizedVert = 0;
    XId netWmStateMaximizedHorz = 0;
    XId netWmStateAbove = 0;
    XId netWmStateHidden = 0;
    XId netWmStateSkipTaskbar = 0;
    XId netWmWindowType = 0;
    XId netWmWindowTypeNormal = 0;
    XId netWmWindowTypeDialog = 0;
    XId netWmWindowTypeUtility = 0;
    XId netWmWindowTypePopupMenu = 0;
    XId netWmWindowTypeTooltip = 0;
    XId netActiveWindow = 0;
    XId netWmMoveResize = 0;
    XId netWorkArea = 0;
    XId netCurrentDesktop = 0;
    XId netSupportingWmCheck = 0;
    XId motifWmHints = 0;
    XId utf8String = 0;
    XId string = 0;
    XId text = 0;
    XId textPlain = 0;
    XId textPlainUtf8 = 0;
    XId targets = 0;
    XId timestamp = 0;
    XId multiple = 0;
    XId incr = 0;
    XId atomPair = 0;
    XId clipboard = 0;
    XId imagePng = 0;
    XId imageBmp = 0;
    XId registeredFormats = 0; // offered by a clipboard owner of ours: its other targets are registered formats
    XId clipboardTargetsProperty = 0;
    XId clipboardDataProperty = 0;
    XId wakeUp = 0;
    XId resourceManager = 0;
    XId xdndAware = 0;
    XId xdndEnter = 0;
    XId xdndPosition = 0;
    XId xdndStatus = 0;
    XId xdndLeave = 0;
    XId xdndDrop = 0;
    XId xdndFinished = 0;
    XId xdndSelection = 0;
    XId xdndTypeList = 0;
    XId xdndActionCopy = 0;
    XId xdndDataProperty = 0;
    XId textUriList = 0;
};

// The memory a top-level window's picture is composed into and shown from: a shared memory segment
// that the server reads (MIT-SHM) or, without one, memory of ours sent in PutImage requests. Rows
// are top-down, width * 4 bytes each.
struct SPresentImage
{
    int width = 0;
    int height = 0;
    std::uint8_t* address = nullptr; // the shared memory, null when the plain memory is used
    size_t size = 0;
    XId segment = 0;
    std::vector<std::uint8_t> plain;
};

// The puts from one shared memory segment, by request sequence number: the server may still read
// the segment until the completion event of the last put has come.
struct SSharedPuts
{
    bool pending = false;
    std::uint32_t lastPut = 0;
    std::uint32_t lastCompleted = 0;
};

struct SWindowRecord
{
    HWND hwnd = nullptr;
    XId id = 0;
    bool overrideRedirect = false;
    SNativeWindowState applied;
    bool mapRequested = false;
    bool mappedOnServer = false;
    bool focusRequested = false;
    std::uint32_t configureSequence = 0; // of our last move or resize of the window
    bool stateRequestKnown = false;
    std::uint32_t stateRequestSequence = 0; // of our last request to minimise, maximise, show or hide it
    XId cursor = 0;
    HICON appliedIcon = nullptr;

    std::mutex presentMutex; // the members below
    SPresentImage image;
    XId gc = 0;
};

// A conversion of the CLIPBOARD selection that another program owns, one target after the other.
struct SClipboardFetch
{
    bool active = false;
    std::uint32_t generation = 0;
    std::uint32_t selectionTime = 0;
    std::vector<XId> pending; // targets still to convert, the first one requested
    bool incremental = false;
    std::vector<std::uint8_t> incoming;
    std::vector<Win::SClipboardItem> items;
    std::uint64_t deadline = 0;
};

// A transfer in pieces (INCR) of a large selection value to a requestor.
struct SOutgoingTransfer
{
    XId requestor = 0;
    XId property = 0;
    XId type = 0;
    std::shared_ptr<const std::vector<std::uint8_t>> data;
    size_t offset = 0;
    std::uint64_t deadline = 0;
};

struct SDragState
{
    XId source = 0;
    XId target = 0; // our window under the pointer
    HWND topLevel = nullptr;
    bool offersFiles = false;
    bool accepted = false;
    POINT point{0, 0};
    bool dropPending = false;
    std::uint64_t deadline = 0;
};

class CX11Display
{
public:
    CX11Display() = default;
    ~CX11Display();
    CX11Display(const CX11Display&) = delete;
    CX11Display& operator=(const CX11Display&) = delete;

    // Connects to the display named by DISPLAY and starts the display thread; false when that fails.
    bool Open();
    void Close();

    // Windows (X11Windows.cpp).
    void CreateNativeWindow(const SNativeWindowState& state);
    void UpdateNativeWindow(const SNativeWindowState& state);
    void DestroyNativeWindow(HWND hwnd);
    bool BeginMoveResize(HWND hwnd, int hitArea, POINT screen);
    // Grabs the pointer for the window that has the mouse capture (null: lets it go).
    void CaptureChanged(HWND topLevel);
    XId NativeWindowOf(HWND hwnd) const;
    HWND WindowOfNative(XId id) const;
    bool WaitForMapped(HWND hwnd, bool mapped, std::uint32_t timeoutMs);

    // Presenting (X11Presenter.cpp).
    void Present(HWND hwnd, int width, int height, IPictureComposer& composer);
    bool UsesSharedMemory() const { return m_sharedMemory; }

    // Cursors (X11Cursors.cpp).
    void SetCursorShape(HWND topLevel, HCURSOR cursor);

    // Monitors (X11Monitors.cpp).
    std::vector<SMonitor> GetMonitors();

    // Clipboard (X11Clipboard.cpp).
    void ClipboardChanged(DWORD sequence);
    bool WaitForClipboardIdle(std::uint32_t timeoutMs);

    // Called after each request from a UI thread. Waiting for a reply, that thread may have read
    // events from the connection into xcb's queue, where the display thread (which sleeps on the
    // connection's socket) would not see them: it is woken to look.
    void AfterUiCall() { WakeDisplayThread(); }

    // Waits until the display thread has handled every event the server had sent by now.
    bool Synchronize(std::uint32_t timeoutMs);

private:
    // X11Connection.cpp
    bool InternAtoms();
    bool CheckVisual();
    void CreateUtilityWindow();
    XId Atom(const std::string& name);
    std::string AtomName(XId atom);
    bool HasWindowManager();
    std::uint32_t LastServerTime() const { return m_lastServerTime.load(); }
    void NoteServerTime(std::uint32_t time);
    void Flush();

    // X11EventLoop.cpp
    void Run();
    void HandleEvent(const void* event);
    void WakeDisplayThread();
    void HandleTimeouts(std::uint64_t now);
    std::uint64_t NextTimeout() const;

    // X11Windows.cpp
    void ApplyState(SWindowRecord& record, const SNativeWindowState& state, bool initial);
    void SetNetWmState(SWindowRecord& record, XId property1, XId property2, bool on, bool initial);
    void SetIcon(SWindowRecord& record, HICON icon);
    void RequestFocus(SWindowRecord& record);
    void HandleConfigureNotify(const void* event);
    void HandleMapState(XId window, bool mapped);
    void HandleExpose(const void* event);
    void HandleClientMessage(const void* event);
    // WM_STATE or _NET_WM_STATE of one of our windows changed (a window manager minimised,
    // maximised or restored it); false when the window is not ours.
    bool HandleWindowState(const void* event);
    void NoteStateRequest(SWindowRecord& record, std::uint32_t sequence);
    std::shared_ptr<SWindowRecord> FindRecord(HWND hwnd) const;
    std::shared_ptr<SWindowRecord> FindRecordByNative(XId id) const;

    // X11Presenter.cpp (the window's presentMutex held)
    // The memory to compose the picture into, free of reads by the server; kept: it holds the
    // picture presented last.
    bool PrepareImage(SWindowRecord& record, int width, int height, Draw::SPixelBuffer& picture, bool& kept);
    bool EnsureSharedImage(SWindowRecord& record, size_t bytes);
    void ReleaseSharedImage(SWindowRecord& record);
    void WaitForSharedImage(XId segment);
    void PutSharedRectangles(SWindowRecord& record, const std::vector<RECT>& rectangles);
    void PutPlainRectangles(SWindowRecord& record, const std::vector<RECT>& rectangles);
    // Display thread: the server has handled a put from shared memory.
    void HandleShmCompletion(const void* event);

    // X11Input.cpp
    bool SetUpKeyboard();
    void ReloadKeymap();
    void HandleXkbEvent(const void* event);
    void HandleButton(const void* event, bool press);
    void HandleMotion(const void* event);
    void HandleCrossing(const void* event, bool enter);
    void HandleKey(const void* event, bool press);
    // The character a key press gives, through the compose sequences of the locale (a dead key
    // gives none, the key after it the composed one).
    wchar_t ComposedCharacter(std::uint32_t keycode);
    void HandleFocus(const void* event, bool in);
    // Our last request that moves the keyboard focus (by the request's sequence number).
    void NoteFocusRequest(std::uint32_t sequence);
    void FlushFocusChanges();
    DWORD LayerTime(std::uint32_t serverTime);

    // X11Cursors.cpp
    XId StockCursor(UINT id);
    XId ImageCursor(HCURSOR cursor);
    XId BlankCursor();

    // X11Monitors.cpp
    void RefreshMonitors();

    // X11Clipboard.cpp
    void HandleSelectionRequest(const void* event);
    void HandleSelectionNotify(const void* event);
    void HandleSelectionClear(const void* event);
    void HandleSelectionOwnerChange(const void* event);
    void HandlePropertyNotify(const void* event);
    void StartClipboardFetch(std::uint32_t selectionTime);
    void RequestNextClipboardTarget();
    void FinishClipboardFetch(bool complete);
    void TakeClipboardValue(XId target, std::vector<std::uint8_t> value);
    bool ReadProperty(XId window, XId property, bool remove, XId& type, int& format, std::vector<std::uint8_t>& value);
    void ContinueOutgoing(XId requestor, XId property);
    void HandleRequestorGone(XId window);
    std::shared_ptr<const std::vector<std::uint8_t>> ClipboardValue(XId target, XId& type);

    // X11DragDrop.cpp
    void HandleDragMessage(const void* event);
    void HandleDropData(const void* event);
    void SendDragStatus(bool accept);
    void FinishDrop(bool accepted);

public:
    xcb_connection_t* m_connection = nullptr;
    XId m_root = 0;
    XId m_visual = 0;
    std::uint8_t m_depth = 0;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    int m_screenWidthMm = 0;
    XId m_utility = 0;
    SAtoms m_atoms;

private:
    std::atomic<bool> m_sharedMemory{false};
    std::uint8_t m_randrEvent = 0;
    bool m_randr = false;
    std::uint8_t m_xfixesEvent = 0;
    bool m_xfixes = false;
    std::uint8_t m_xkbEvent = 0;
    std::uint8_t m_shmEvent = 0;
    bool m_render = false;
    XId m_argbFormat = 0;
    std::uint32_t m_maxRequestBytes = 0;
    std::atomic<std::uint32_t> m_lastServerTime{0};

    std::thread m_thread;
    int m_wakeFd = -1;
    std::atomic<bool> m_stopping{false};

    mutable std::mutex m_mutex; // windows, cursors, monitors, focus requests, synchronisation counters, shared puts
    std::condition_variable m_changed;
    std::map<HWND, std::shared_ptr<SWindowRecord>> m_windows;
    std::map<XId, HWND> m_nativeWindows;
    std::map<UINT, XId> m_stockCursors;
    std::map<HCURSOR, XId> m_imageCursors;
    XId m_blankCursor = 0;
    void* m_cursorContext = nullptr;
    HWND m_pointerWindow = nullptr;
    std::vector<SMonitor> m_monitors;
    bool m_monitorsValid = false;
    bool m_focusRequestKnown = false;
    std::uint32_t m_focusRequestSequence = 0;
    std::uint64_t m_syncRequested = 0;
    std::uint64_t m_syncHandled = 0;
    std::map<XId, SSharedPuts> m_sharedPuts; // by segment, while it is attached

    // Display thread only.
    xkb_context* m_xkbContext = nullptr;
    xkb_keymap* m_keymap = nullptr;
    xkb_state* m_keyState = nullptr;
    xkb_compose_table* m_composeTable = nullptr; // dead keys and compose sequences of the locale
    xkb_compose_state* m_composeState = nullptr;
    std::int32_t m_keyboardDevice = -1;
    bool m_timeOffsetValid = false;
    std::int64_t m_timeOffset = 0;
    HWND m_focusGained = nullptr;
    HWND m_focusLost = nullptr;
    SDragState m_drag;

    // Clipboard.
    std::mutex m_clipboardMutex; // the members below
    std::condition_variable m_clipboardChanged;
    std::vector<Win::SClipboardItem> m_clipboardItems; // what we offer, while we own the selection
    std::map<XId, std::pair<XId, std::shared_ptr<const std::vector<std::uint8_t>>>> m_clipboardCache;
    bool m_ownsClipboard = false;
    std::uint32_t m_clipboardGeneration = 0;
    SClipboardFetch m_fetch;
    std::vector<SOutgoingTransfer> m_outgoing;
};

// The virtual-key code of an X key symbol (0 when none) and whether the key is an extended one.
int VirtualKeyOfKeySym(std::uint32_t keySym);
int VirtualKeyOfEvdevCode(std::uint32_t code);
bool IsExtendedEvdevCode(std::uint32_t code);
UINT ScanCodeOfEvdevCode(std::uint32_t code, int virtualKey);

// Image conversions for the clipboard (ClipboardImages.cpp): a packed DIB (BITMAPINFOHEADER, colours,
// pixels) to and from PNG and BMP files. Empty results when the input cannot be converted.
bool IsReadableDib(const std::vector<std::uint8_t>& dib);
std::vector<std::uint8_t> DibToPng(const std::vector<std::uint8_t>& dib);
std::vector<std::uint8_t> PngToDib(const std::vector<std::uint8_t>& png);
std::vector<std::uint8_t> DibToBmp(const std::vector<std::uint8_t>& dib);
std::vector<std::uint8_t> BmpToDib(const std::vector<std::uint8_t>& bmp);

// Milliseconds of a monotonic clock.
std::uint64_t MonotonicMilliseconds();
} // namespace X11
} // namespace Backend
} // namespace PixoriaLib
