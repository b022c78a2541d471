// What the window layer needs from a display: monitors, a native window per top-level window, a
// place to show the composed picture of each, the pointer shape, and the clipboard hand-over.
// Backends report input through WindowInputEvents.h. A backend never calls into the layer while the
// layer calls it, except through those input functions, which are safe from any thread.
#pragma once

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

class IDisplayBackend
{
public:
    virtual ~IDisplayBackend() = default;

    virtual const char* GetName() const = 0;
    virtual std::vector<SMonitor> GetMonitors() const = 0;

    virtual void CreateNativeWindow(const SNativeWindowState& state) = 0;
    virtual void UpdateNativeWindow(const SNativeWindowState& state) = 0;
    virtual void DestroyNativeWindow(HWND hwnd) = 0;

    // True when the composed pictures should be handed over as they change; a backend that only
    // reads them on demand answers false and is never given any.
    virtual bool WantsPresentation() const = 0;
    virtual void Present(HWND hwnd, const Draw::SPixelBuffer& picture, const RECT& changed) = 0;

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
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
