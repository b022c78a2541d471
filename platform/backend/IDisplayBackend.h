// The contract between the window layer and a display backend, in one header: what a backend
// provides (IDisplayBackend: monitors, a native window per top-level window, a place to show the
// composed picture of each, the pointer shape, the clipboard hand-over) and what the layer offers a
// backend in return (input and window events, the process clipboard, the pictures of icons and
// cursors, composed window pictures). A backend includes this header, never the layer's internals.
//
// A backend never calls into the layer while the layer calls it, except through the event
// functions below, which are safe from any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PlatformExport.h"
#include "SPixelBuffer.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Backend
{
struct SMonitor
{
    RECT bounds{0, 0, 0, 0};
    RECT work{0, 0, 0, 0};
    UINT dpi = 96;
    bool primary = false;
    std::wstring name;
};

// The state of a top-level window as the display should show it.
struct SNativeWindowState
{
    HWND hwnd = nullptr;
    HWND owner = nullptr;
    RECT rect{0, 0, 0, 0}; // screen coordinates, frame included
    bool visible = false;
    bool minimized = false;
    bool maximized = false;
    bool topmost = false;
    bool popup = false;
    bool toolWindow = false;
    bool active = false;
    DWORD style = 0;
    DWORD exStyle = 0;
    HICON icon = nullptr;      // the big icon (WM_SETICON or the class icon), null when none
    HICON smallIcon = nullptr; // the small icon, null when none
    std::wstring title;
};

// Fills in the changed parts of a top-level window's picture, in memory a backend provides.
class IPictureComposer
{
public:
    virtual ~IPictureComposer() = default;
    // picture: 32-bit BGRX memory of the window's size, rows top-down. kept: the memory still holds
    // what was composed into it last, so only what changed since is composed; when false all of it
    // is. Returns the rectangles written (window coordinates), which the backend then shows.
    virtual std::vector<RECT> Compose(const Draw::SPixelBuffer& picture, bool kept) = 0;
};

class IDisplayBackend
{
public:
    virtual ~IDisplayBackend() = default;

    virtual const char* GetName() const = 0;
    virtual std::vector<SMonitor> GetMonitors() const = 0;

    virtual void CreateNativeWindow(const SNativeWindowState& state) = 0;
    virtual void UpdateNativeWindow(const SNativeWindowState& state) = 0;
    virtual void DestroyNativeWindow(HWND hwnd) = 0;

    // Shows the picture of a top-level window of width x height pixels as it changed. The backend
    // keeps the memory the picture is composed into (memory the display reads itself, where it
    // can), waits until the display no longer reads it, lets the composer fill in what changed and
    // shows those rectangles. It may not call the composer at all (a window it has no native window
    // for).
    virtual void Present(HWND hwnd, int width, int height, IPictureComposer& composer) = 0;

    virtual void SetCursorShape(HWND topLevel, HCURSOR cursor) = 0;
    // The user pressed the mouse button on the caption (HTCAPTION) or a sizing border (HTLEFT to
    // HTBOTTOMRIGHT) of a top-level window: the display may move or size the window itself, reporting
    // the result through DeliverNativeGeometry. False when it does not.
    virtual bool BeginMoveResize(HWND topLevel, int hitArea, POINT screen)
    {
        (void)topLevel;
        (void)hitArea;
        (void)screen;
        return false;
    }
    // A window took the mouse capture (topLevel: its top-level window) or the capture ended
    // (null): the display should report the pointer to that window wherever it is.
    virtual void CaptureChanged(HWND topLevel) { (void)topLevel; }
    // The clipboard of the process changed (sequence number given).
    virtual void ClipboardChanged(DWORD sequence) = 0;
};

// The backend of the process, chosen on first use: PIXORIA_BACKEND=headless|x11; without the
// variable x11 when DISPLAY is set and that backend exists, else headless.
IDisplayBackend& GetDisplayBackend();
// Chooses the backend before first use; true when the named backend is (now) the one in use.
bool SelectDisplayBackend(const std::string& name);
} // namespace Backend

// What the window layer offers a backend.
namespace Win
{
// Input and window events. Each goes to the queue of the thread that owns the window concerned and
// is turned into window messages there, in order.
// topLevel may be null: the event then goes to the top-level window under the point (or to the
// window that has captured the mouse). button: 0 left, 1 right, 2 middle, 3 and 4 the extra buttons.
void DeliverMouseMove(HWND topLevel, POINT screen, DWORD time);
void DeliverMouseButton(HWND topLevel, POINT screen, int button, bool down, DWORD time);
void DeliverMouseWheel(HWND topLevel, POINT screen, int delta, bool horizontal, DWORD time);
// The pointer left the top-level window (for leave tracking).
void DeliverMouseLeave(HWND topLevel, DWORD time);
// virtualKey may be a left/right variant (VK_LSHIFT, VK_RCONTROL, ...); character is the text the
// key produces (0 when none), which TranslateMessage turns into WM_CHAR.
void DeliverKey(HWND topLevel, int virtualKey, UINT scanCode, bool extended, bool down, wchar_t character, DWORD time);
// The user asked to close the window from the display (its close box).
void DeliverCloseRequest(HWND topLevel);
// The display moved or resized the window itself (applied on the owning thread; the caller does not wait).
void DeliverNativeGeometry(HWND topLevel, const RECT& screenRect);
// The display (its window manager) minimised, maximised or restored the window itself: the window
// gets the matching WM_SYSCOMMAND on its thread where its state differs. The caller does not wait.
void DeliverNativeShowState(HWND topLevel, bool minimized, bool maximized);
// The display gave the keyboard to the window (active true) or to a window of another program
// (active false). Applied on the owning thread; the caller does not wait.
void DeliverActivation(HWND topLevel, bool active);
// The window that would receive files dropped at the point: the deepest visible window there that
// accepts dropped files (WS_EX_ACCEPTFILES), or its nearest ancestor that does; null when none.
HWND FindFileDropTarget(HWND topLevel, POINT screen);
// Files dropped at the point: WM_DROPFILES with an HDROP is posted to the window FindFileDropTarget
// names. False when no window takes them.
bool DeliverFileDrop(HWND topLevel, POINT screen, const std::vector<std::wstring>& paths);
// The display lost the picture of the window and needs it again.
void DeliverExpose(HWND topLevel);

// Waits until the thread waits for messages with nothing left to handle now. False on time-out.
bool WaitForThreadIdle(DWORD threadId, DWORD timeoutMs);

// The scan code a key sends on a standard keyboard (0 when unknown).
UINT DefaultScanCode(int virtualKey);

// The process clipboard, exchanged with the display's own clipboard.
struct SClipboardItem
{
    UINT format = 0;
    std::wstring formatName; // registered formats only
    std::vector<std::uint8_t> bytes;
};

// The memory-block formats now on the clipboard, with their bytes.
std::vector<SClipboardItem> ReadClipboardContents();
// The number of a format registered in this process under the name (RegisterClipboardFormatW), 0 when none.
UINT FindRegisteredClipboardFormat(const std::wstring& name);
// Replaces the clipboard with content that came from the display (another program), as one change.
void ReplaceClipboardContents(const std::vector<SClipboardItem>& items);

// The pictures behind icon and cursor handles.
struct SIconPicture
{
    int width = 0;
    int height = 0;
    POINT hotspot{0, 0};
    bool cursor = false;
    // 0xAARRGGBB with straight (not premultiplied) alpha, rows top-down.
    std::vector<std::uint32_t> pixels;
};

// The picture of an icon or cursor made by CreateIconIndirect or CopyIcon; false for other handles.
bool GetIconPicture(HICON icon, SIconPicture& picture);

// A composed top-level picture (32-bit BGRX, top-down).
struct SComposedPicture
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Draw::SPixelBuffer View();
};

// Composes the picture of a top-level window: the window, then its visible children from the
// bottom of the z-order up, each clipped to its parent's client area. With wait false, surfaces
// another thread is drawing into are left out and the result is false.
bool ComposeTopLevel(HWND topLevel, SComposedPicture& picture, bool wait);
} // namespace Win
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
