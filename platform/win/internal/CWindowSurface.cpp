#include "CWindowSurface.h"

#include <algorithm>
#include <cstring>

#include "CWindowManager.h"

namespace PixoriaLib
{
namespace Win
{
bool CWindowSurface::LockPixels(Draw::SPixelBuffer& buffer)
{
    m_mutex.lock();
    if(m_width <= 0 || m_height <= 0)
    {
        m_mutex.unlock();
        return false;
    }
    buffer.top = m_pixels.data();
    buffer.stride = static_cast<std::ptrdiff_t>(m_width) * 4;
    buffer.width = m_width;
    buffer.height = m_height;
    buffer.format = Draw::EPixelFormat::Bgrx32;
    return true;
}

void CWindowSurface::UnlockPixels(const Draw::CRectRegion& changed)
{
    m_mutex.unlock();
    if(!changed.IsEmpty())
    {
        const std::vector<RECT> rects = changed.GetRects();
        CWindowManager& manager = CWindowManager::Get();
        std::lock_guard<std::mutex> lock(manager.mutex);
        RequestPresentLocked(manager, m_hwnd, rects);
    }
}

void CWindowSurface::Resize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    std::lock_guard<std::mutex> lock(m_mutex);
    if(width == m_width && height == m_height)
    {
        return;
    }
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    const int keepWidth = std::min(width, m_width);
    const int keepHeight = std::min(height, m_height);
    for(int y = 0; y < keepHeight; ++y)
    {
        std::memcpy(pixels.data() + static_cast<size_t>(y) * width * 4,
                    m_pixels.data() + static_cast<size_t>(y) * m_width * 4, static_cast<size_t>(keepWidth) * 4);
    }
    m_pixels.swap(pixels);
    m_width = width;
    m_height = height;
}

bool CWindowSurface::CopyTo(const Draw::SPixelBuffer& destination, POINT offset, const std::vector<RECT>& areas,
                            bool wait)
{
    std::unique_lock<std::mutex> lock(m_mutex, std::defer_lock);
    if(wait)
    {
        lock.lock();
    }
    else if(!lock.try_lock())
    {
        return false;
    }
    const RECT source{offset.x, offset.y, offset.x + m_width, offset.y + m_height};
    const RECT target{0, 0, destination.width, destination.height};
    for(const RECT& clip : areas)
    {
        RECT area;
        if(!IntersectRect(&area, &source, &clip) || !IntersectRect(&area, &area, &target))
        {
            continue;
        }
        const size_t rowBytes = static_cast<size_t>(area.right - area.left) * 4;
        for(int y = area.top; y < area.bottom; ++y)
        {
            const std::uint8_t* from =
                m_pixels.data() + (static_cast<size_t>(y - offset.y) * m_width + (area.left - offset.x)) * 4;
            std::memcpy(destination.At(area.left, y), from, rowBytes);
        }
    }
    return true;
}
} // namespace Win
} // namespace PixoriaLib
