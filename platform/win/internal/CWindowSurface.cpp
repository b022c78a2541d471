#include "CWindowSurface.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "CWindowManager.h"
#include "IDisplayBackend.h"

namespace PixoriaLib
{
namespace Win
{
namespace
{
struct SComposeItem
{
    std::shared_ptr<CWindowSurface> surface;
    POINT offset;
    RECT clip;
};

void CollectItems(CWindowManager& manager, const SWindow& window, POINT offset, const RECT& clip,
                  std::vector<SComposeItem>& items)
{
    if((window.style & WS_VISIBLE) == 0)
    {
        return;
    }
    RECT windowRect{offset.x, offset.y, offset.x + (window.rect.right - window.rect.left),
                    offset.y + (window.rect.bottom - window.rect.top)};
    RECT visible;
    if(!IntersectRect(&visible, &windowRect, &clip))
    {
        return;
    }
    if(window.surface)
    {
        items.push_back(SComposeItem{window.surface, offset, visible});
    }
    RECT clientRect = window.client;
    OffsetRect(&clientRect, offset.x, offset.y);
    RECT childClip;
    if(!IntersectRect(&childClip, &clientRect, &visible))
    {
        return;
    }
    for(auto it = window.children.rbegin(); it != window.children.rend(); ++it)
    {
        const SWindow* child = manager.Find(*it);
        if(child == nullptr || child->state == SWindow::EState::Destroyed)
        {
            continue;
        }
        POINT childOffset{clientRect.left + child->rect.left, clientRect.top + child->rect.top};
        CollectItems(manager, *child, childOffset, childClip, items);
    }
}

std::mutex g_presentMutex;
std::map<HWND, SComposedPicture> g_presentPictures;
} // namespace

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

void CWindowSurface::UnlockPixels(bool changed)
{
    m_mutex.unlock();
    if(changed)
    {
        CWindowManager& manager = CWindowManager::Get();
        std::lock_guard<std::mutex> lock(manager.mutex);
        RequestPresentLocked(manager, m_hwnd);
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

bool CWindowSurface::CopyTo(const Draw::SPixelBuffer& destination, POINT offset, const RECT& clip, bool wait)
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
    RECT source{offset.x, offset.y, offset.x + m_width, offset.y + m_height};
    RECT target{0, 0, destination.width, destination.height};
    RECT area;
    if(!IntersectRect(&area, &source, &clip) || !IntersectRect(&area, &area, &target))
    {
        return true;
    }
    const size_t rowBytes = static_cast<size_t>(area.right - area.left) * 4;
    for(int y = area.top; y < area.bottom; ++y)
    {
        const std::uint8_t* from =
            m_pixels.data() + (static_cast<size_t>(y - offset.y) * m_width + (area.left - offset.x)) * 4;
        std::memcpy(destination.At(area.left, y), from, rowBytes);
    }
    return true;
}

Draw::SPixelBuffer SComposedPicture::View()
{
    Draw::SPixelBuffer view;
    view.top = pixels.empty() ? nullptr : pixels.data();
    view.stride = static_cast<std::ptrdiff_t>(width) * 4;
    view.width = width;
    view.height = height;
    view.format = Draw::EPixelFormat::Bgrx32;
    return view;
}

bool ComposeTopLevel(HWND topLevel, SComposedPicture& picture, bool wait)
{
    CWindowManager& manager = CWindowManager::Get();
    std::vector<SComposeItem> items;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(topLevel);
        if(window == nullptr)
        {
            picture = SComposedPicture();
            return false;
        }
        const int width = std::max(0, static_cast<int>(window->rect.right - window->rect.left));
        const int height = std::max(0, static_cast<int>(window->rect.bottom - window->rect.top));
        if(picture.width != width || picture.height != height)
        {
            picture.width = width;
            picture.height = height;
            picture.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
        }
        // The top-level window itself is drawn whether or not it is shown.
        const DWORD style = window->style;
        window->style |= WS_VISIBLE;
        CollectItems(manager, *window, POINT{0, 0}, RECT{0, 0, width, height}, items);
        window->style = style;
    }
    const Draw::SPixelBuffer view = picture.View();
    if(!view.IsValid())
    {
        return true;
    }
    bool complete = true;
    for(const SComposeItem& item : items)
    {
        complete &= item.surface->CopyTo(view, item.offset, item.clip, wait);
    }
    return complete;
}

void RequestPresentLocked(CWindowManager& manager, HWND hwnd)
{
    static const bool presentation = Backend::GetDisplayBackend().WantsPresentation();
    if(!presentation)
    {
        return;
    }
    const HWND topLevel = TopLevelOf(manager, hwnd);
    SWindow* window = manager.Find(topLevel);
    if(window == nullptr || window->parent != manager.desktop || !window->queue)
    {
        return;
    }
    window->queue->presentWindows.insert(topLevel);
    if(window->threadId != GetCurrentThreadId())
    {
        WakeQueue(*window->queue);
    }
}

void PresentPendingWindows(const std::shared_ptr<CThreadQueue>& queue)
{
    CWindowManager& manager = CWindowManager::Get();
    std::set<HWND> pending;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        if(queue->presentWindows.empty())
        {
            return;
        }
        pending.swap(queue->presentWindows);
    }
    Backend::IDisplayBackend& backend = Backend::GetDisplayBackend();
    for(HWND hwnd : pending)
    {
        std::lock_guard<std::mutex> presentLock(g_presentMutex);
        SComposedPicture& picture = g_presentPictures[hwnd];
        if(!ComposeTopLevel(hwnd, picture, false))
        {
            if(picture.width == 0 && picture.height == 0)
            {
                g_presentPictures.erase(hwnd);
                continue;
            }
            // A surface was busy: show what there is and try again at the next pass.
            std::lock_guard<std::mutex> lock(manager.mutex);
            queue->presentWindows.insert(hwnd);
        }
        backend.Present(hwnd, picture.View(), RECT{0, 0, picture.width, picture.height});
    }
}

void ForgetPresentedPicture(HWND hwnd)
{
    std::lock_guard<std::mutex> presentLock(g_presentMutex);
    g_presentPictures.erase(hwnd);
}
} // namespace Win
} // namespace PixoriaLib
