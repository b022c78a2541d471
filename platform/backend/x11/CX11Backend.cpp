#include "CX11Backend.h"

#include <cstdlib>

#include "CX11Display.h"

namespace PixoriaLib
{
namespace Backend
{
namespace
{
// Wakes the display thread when a call from the layer returns (see CX11Display::AfterUiCall).
class CAfterUiCall
{
public:
    explicit CAfterUiCall(X11::CX11Display& display) : m_display(display) {}
    ~CAfterUiCall() { m_display.AfterUiCall(); }
    CAfterUiCall(const CAfterUiCall&) = delete;
    CAfterUiCall& operator=(const CAfterUiCall&) = delete;

private:
    X11::CX11Display& m_display;
};
} // namespace

CX11Backend::CX11Backend() : m_display(std::make_unique<X11::CX11Display>())
{
}

CX11Backend::~CX11Backend()
{
    Shutdown();
}

CX11Backend* CX11Backend::Create()
{
    std::unique_ptr<CX11Backend> backend(new CX11Backend());
    if(!backend->m_display->Open())
    {
        return nullptr;
    }
    return backend.release();
}

CX11Backend* CX11Backend::Get()
{
    return dynamic_cast<CX11Backend*>(&GetDisplayBackend());
}

std::vector<SMonitor> CX11Backend::GetMonitors() const
{
    CAfterUiCall wake(*m_display);
    return m_display->GetMonitors();
}

void CX11Backend::CreateNativeWindow(const SNativeWindowState& state)
{
    CAfterUiCall wake(*m_display);
    m_display->CreateNativeWindow(state);
}

void CX11Backend::UpdateNativeWindow(const SNativeWindowState& state)
{
    CAfterUiCall wake(*m_display);
    m_display->UpdateNativeWindow(state);
}

void CX11Backend::DestroyNativeWindow(HWND hwnd)
{
    CAfterUiCall wake(*m_display);
    m_display->DestroyNativeWindow(hwnd);
}

void CX11Backend::Present(HWND hwnd, int width, int height, IPictureComposer& composer)
{
    CAfterUiCall wake(*m_display);
    m_display->Present(hwnd, width, height, composer);
}

void CX11Backend::SetCursorShape(HWND topLevel, HCURSOR cursor)
{
    CAfterUiCall wake(*m_display);
    m_display->SetCursorShape(topLevel, cursor);
}

void CX11Backend::ClipboardChanged(DWORD sequence)
{
    CAfterUiCall wake(*m_display);
    m_display->ClipboardChanged(sequence);
}

void CX11Backend::CaptureChanged(HWND topLevel)
{
    CAfterUiCall wake(*m_display);
    m_display->CaptureChanged(topLevel);
}

bool CX11Backend::BeginMoveResize(HWND topLevel, int hitArea, POINT screen)
{
    CAfterUiCall wake(*m_display);
    return m_display->BeginMoveResize(topLevel, hitArea, screen);
}

std::uint32_t CX11Backend::GetNativeWindow(HWND hwnd) const
{
    return m_display->NativeWindowOf(hwnd);
}

bool CX11Backend::UsesSharedMemory() const
{
    return m_display->UsesSharedMemory();
}

bool CX11Backend::WaitForMapped(HWND hwnd, bool mapped, DWORD timeoutMs)
{
    return m_display->WaitForMapped(hwnd, mapped, timeoutMs);
}

bool CX11Backend::Synchronize(DWORD timeoutMs)
{
    return m_display->Synchronize(timeoutMs);
}

bool CX11Backend::WaitForClipboard(DWORD timeoutMs)
{
    return m_display->WaitForClipboardIdle(timeoutMs);
}

void CX11Backend::Shutdown()
{
    m_display->Close();
}
} // namespace Backend
} // namespace PixoriaLib
