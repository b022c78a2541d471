// The display of an X server (DISPLAY): each top-level window of the layer is an X window showing
// its composed picture; X input, focus, the CLIPBOARD selection and dropped files reach the layer
// as its own messages.
#pragma once

#include <cstdint>
#include <memory>

#include "IDisplayBackend.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Backend
{
namespace X11
{
class CX11Display;
}

class CX11Backend : public IDisplayBackend
{
public:
    // Connects to the X server; null when DISPLAY names none that can be reached or used.
    static CX11Backend* Create();
    ~CX11Backend() override;

    // The X11 backend of the process, selected on first use; null when another backend is in use.
    static CX11Backend* Get();

    const char* GetName() const override { return "x11"; }
    std::vector<SMonitor> GetMonitors() const override;
    void CreateNativeWindow(const SNativeWindowState& state) override;
    void UpdateNativeWindow(const SNativeWindowState& state) override;
    void DestroyNativeWindow(HWND hwnd) override;
    void Present(HWND hwnd, int width, int height, IPictureComposer& composer) override;
    void SetCursorShape(HWND topLevel, HCURSOR cursor) override;
    void ClipboardChanged(DWORD sequence) override;
    void CaptureChanged(HWND topLevel) override;
    bool BeginMoveResize(HWND topLevel, int hitArea, POINT screen) override;

    // The X window showing a top-level window (0 when it has none).
    std::uint32_t GetNativeWindow(HWND hwnd) const;
    // True when pictures travel through shared memory (MIT-SHM), false when they are sent whole.
    bool UsesSharedMemory() const;
    // Waits until the X server reports the window mapped (or unmapped). False on time-out.
    bool WaitForMapped(HWND hwnd, bool mapped, DWORD timeoutMs);
    // Waits until every event the server has sent by now has been handled. False on time-out.
    bool Synchronize(DWORD timeoutMs);
    // Waits until a clipboard that another program put on the display has been taken over. False on time-out.
    bool WaitForClipboard(DWORD timeoutMs);
    // Stops the display thread and closes the connection (the process is going away).
    void Shutdown();

private:
    CX11Backend();
    std::unique_ptr<X11::CX11Display> m_display;
};
} // namespace Backend
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
