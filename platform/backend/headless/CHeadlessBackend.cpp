#include "CHeadlessBackend.h"

#include "IDisplayBackend.h"
#include "WinGdi.h"

namespace PixoriaLib
{
namespace Backend
{
COLORREF SCapturedPicture::PixelAt(int x, int y) const
{
    if(x < 0 || y < 0 || x >= width || y >= height)
    {
        return CLR_INVALID;
    }
    const std::uint8_t* pixel = pixels.data() + (static_cast<size_t>(y) * width + x) * 4;
    return RGB(pixel[2], pixel[1], pixel[0]);
}

CHeadlessBackend::CHeadlessBackend()
{
    m_monitors.push_back(MakeMonitor(RECT{0, 0, 1920, 1080}, 96, true));
    m_monitors.back().name = L"\\\\.\\DISPLAY1";
}

CHeadlessBackend* CHeadlessBackend::Get()
{
    return dynamic_cast<CHeadlessBackend*>(&GetDisplayBackend());
}

SMonitor CHeadlessBackend::MakeMonitor(const RECT& bounds, UINT dpi, bool primary, int taskBarHeight)
{
    SMonitor monitor;
    monitor.bounds = bounds;
    monitor.work = bounds;
    monitor.work.bottom -= taskBarHeight;
    monitor.dpi = dpi;
    monitor.primary = primary;
    monitor.name = L"\\\\.\\DISPLAY";
    return monitor;
}

std::vector<SMonitor> CHeadlessBackend::GetMonitors() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_monitors;
}

void CHeadlessBackend::SetMonitors(const std::vector<SMonitor>& monitors)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_monitors = monitors;
    for(size_t i = 0; i < m_monitors.size(); ++i)
    {
        m_monitors[i].name = L"\\\\.\\DISPLAY" + std::to_wstring(i + 1);
    }
}

void CHeadlessBackend::CreateNativeWindow(const SNativeWindowState& state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_windows[state.hwnd] = state;
}

void CHeadlessBackend::UpdateNativeWindow(const SNativeWindowState& state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_windows[state.hwnd] = state;
}

void CHeadlessBackend::DestroyNativeWindow(HWND hwnd)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_windows.erase(hwnd);
    }
    std::lock_guard<std::mutex> lock(m_presentMutex);
    m_presented.erase(hwnd);
}

void CHeadlessBackend::Present(HWND hwnd, int width, int height, IPictureComposer& composer)
{
    std::lock_guard<std::mutex> presentLock(m_presentMutex);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if(m_windows.count(hwnd) == 0)
        {
            return;
        }
    }
    SPresented& presented = m_presented[hwnd];
    Win::SComposedPicture& picture = presented.picture;
    const bool kept = picture.width == width && picture.height == height;
    if(!kept)
    {
        picture.width = width;
        picture.height = height;
        picture.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    }
    presented.lastChanged = composer.Compose(picture.View(), kept);
}

void CHeadlessBackend::SetCursorShape(HWND topLevel, HCURSOR cursor)
{
    (void)topLevel;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cursor = cursor;
}

void CHeadlessBackend::ClipboardChanged(DWORD sequence)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clipboardSequence = sequence;
}

bool CHeadlessBackend::GetNativeState(HWND hwnd, SNativeWindowState& state) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_windows.find(hwnd);
    if(it == m_windows.end())
    {
        return false;
    }
    state = it->second;
    return true;
}

std::vector<HWND> CHeadlessBackend::GetNativeWindows() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<HWND> windows;
    for(const auto& entry : m_windows)
    {
        windows.push_back(entry.first);
    }
    return windows;
}

HCURSOR CHeadlessBackend::GetCursorShape() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cursor;
}

DWORD CHeadlessBackend::GetLastClipboardSequence() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_clipboardSequence;
}

void CHeadlessBackend::MoveMouse(POINT screen, HWND topLevel, DWORD time)
{
    Win::DeliverMouseMove(topLevel, screen, time);
}

void CHeadlessBackend::PressButton(int button, POINT screen, HWND topLevel, DWORD time)
{
    Win::DeliverMouseButton(topLevel, screen, button, true, time);
}

void CHeadlessBackend::ReleaseButton(int button, POINT screen, HWND topLevel, DWORD time)
{
    Win::DeliverMouseButton(topLevel, screen, button, false, time);
}

void CHeadlessBackend::Click(int button, POINT screen, HWND topLevel, DWORD time)
{
    Win::DeliverMouseMove(topLevel, screen, time);
    Win::DeliverMouseButton(topLevel, screen, button, true, time);
    Win::DeliverMouseButton(topLevel, screen, button, false, time);
}

void CHeadlessBackend::Wheel(int delta, POINT screen, HWND topLevel, bool horizontal)
{
    Win::DeliverMouseWheel(topLevel, screen, delta, horizontal, 0);
}

void CHeadlessBackend::LeaveWindow(HWND topLevel)
{
    Win::DeliverMouseLeave(topLevel, 0);
}

void CHeadlessBackend::PressKey(int virtualKey, wchar_t character, HWND topLevel)
{
    Win::DeliverKey(topLevel, virtualKey, 0, false, true, character, 0);
}

void CHeadlessBackend::ReleaseKey(int virtualKey, HWND topLevel)
{
    Win::DeliverKey(topLevel, virtualKey, 0, false, false, 0, 0);
}

void CHeadlessBackend::RequestClose(HWND topLevel)
{
    Win::DeliverCloseRequest(topLevel);
}

bool CHeadlessBackend::Capture(HWND topLevel, SCapturedPicture& picture) const
{
    Win::SComposedPicture composed;
    if(!Win::ComposeTopLevel(topLevel, composed, true))
    {
        return false;
    }
    picture.width = composed.width;
    picture.height = composed.height;
    picture.pixels = std::move(composed.pixels);
    return true;
}

bool CHeadlessBackend::GetPresented(HWND topLevel, SCapturedPicture& picture, std::vector<RECT>* lastChanged) const
{
    std::lock_guard<std::mutex> lock(m_presentMutex);
    auto it = m_presented.find(topLevel);
    if(it == m_presented.end())
    {
        return false;
    }
    picture.width = it->second.picture.width;
    picture.height = it->second.picture.height;
    picture.pixels = it->second.picture.pixels;
    if(lastChanged != nullptr)
    {
        *lastChanged = it->second.lastChanged;
    }
    return true;
}

bool CHeadlessBackend::WaitForIdle(DWORD threadId, DWORD timeoutMs)
{
    return Win::WaitForThreadIdle(threadId, timeoutMs);
}
} // namespace Backend
} // namespace PixoriaLib
