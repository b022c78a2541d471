// The display without a display: windows live in memory, a configurable fake monitor stands in for
// the screen, input is injected by the caller, and the picture of a top-level window can be read
// back, composed on demand or as it was last presented. Every GUI test runs on it
// (PIXORIA_BACKEND=headless).
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "IDisplayBackend.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Backend
{
// A composed top-level picture: 32-bit BGRX pixels, rows top-down, no padding.
struct SCapturedPicture
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // The pixel as a COLORREF (0x00BBGGRR).
    COLORREF PixelAt(int x, int y) const;
};

class CHeadlessBackend : public IDisplayBackend
{
public:
    CHeadlessBackend();

    // The headless backend of the process, selected on first use; null when another backend is in use.
    static CHeadlessBackend* Get();

    const char* GetName() const override { return "headless"; }
    std::vector<SMonitor> GetMonitors() const override;
    void CreateNativeWindow(const SNativeWindowState& state) override;
    void UpdateNativeWindow(const SNativeWindowState& state) override;
    void DestroyNativeWindow(HWND hwnd) override;
    void Present(HWND hwnd, int width, int height, IPictureComposer& composer) override;
    void SetCursorShape(HWND topLevel, HCURSOR cursor) override;
    void ClipboardChanged(DWORD sequence) override;

    // Monitors: one 1920 x 1080 monitor at 96 DPI with a 40-pixel task bar at the bottom unless set.
    void SetMonitors(const std::vector<SMonitor>& monitors);
    static SMonitor MakeMonitor(const RECT& bounds, UINT dpi, bool primary, int taskBarHeight = 40);

    // What the display knows of its windows.
    bool GetNativeState(HWND hwnd, SNativeWindowState& state) const;
    std::vector<HWND> GetNativeWindows() const;
    HCURSOR GetCursorShape() const;
    DWORD GetLastClipboardSequence() const;

    // Input, in screen coordinates; topLevel null lets the layer find the window under the point.
    // time 0 means now. button: 0 left, 1 right, 2 middle, 3 and 4 the extra buttons.
    void MoveMouse(POINT screen, HWND topLevel = nullptr, DWORD time = 0);
    void PressButton(int button, POINT screen, HWND topLevel = nullptr, DWORD time = 0);
    void ReleaseButton(int button, POINT screen, HWND topLevel = nullptr, DWORD time = 0);
    void Click(int button, POINT screen, HWND topLevel = nullptr, DWORD time = 0);
    void Wheel(int delta, POINT screen, HWND topLevel = nullptr, bool horizontal = false);
    void LeaveWindow(HWND topLevel);
    // Key events go to the given top-level window or the foreground window.
    void PressKey(int virtualKey, wchar_t character = 0, HWND topLevel = nullptr);
    void ReleaseKey(int virtualKey, HWND topLevel = nullptr);
    void RequestClose(HWND topLevel);

    // The composed picture of a top-level window, waiting for surfaces that are being drawn.
    bool Capture(HWND topLevel, SCapturedPicture& picture) const;
    // The picture of a top-level window as it was last presented, and the rectangles that
    // presentation changed; false when none was presented.
    bool GetPresented(HWND topLevel, SCapturedPicture& picture, std::vector<RECT>* lastChanged = nullptr) const;
    // Waits until the thread waits for messages with nothing left to handle (time-outs and hover
    // requests still pending do not count). False when timeoutMs passed first.
    static bool WaitForIdle(DWORD threadId, DWORD timeoutMs);

private:
    struct SPresented
    {
        Win::SComposedPicture picture;
        std::vector<RECT> lastChanged;
    };

    mutable std::mutex m_mutex;
    std::vector<SMonitor> m_monitors;
    std::map<HWND, SNativeWindowState> m_windows;
    HCURSOR m_cursor = nullptr;
    DWORD m_clipboardSequence = 0;
    // Apart from m_mutex: composing takes the window layer's locks, which may be held while the
    // layer asks for the other members.
    mutable std::mutex m_presentMutex;
    std::map<HWND, SPresented> m_presented;
};
} // namespace Backend
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
