// Composing top-level pictures and presenting them. Drawing into a window's surface, and changes
// of the window tree, add rectangles (top-level window coordinates) to the changed area of the
// top-level window, kept by the queue of the thread that owns it. When that thread has nothing
// else to do it hands each changed top-level window to the display backend, which gives the
// memory the picture lives in; only the changed rectangles are composed into it and shown.
#include <algorithm>

#include "CChangedArea.h"
#include "CWindowManager.h"
#include "CWindowSurface.h"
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

// Composes the areas (window coordinates) of a top-level window into the picture: the window,
// then its visible children from the bottom of the z-order up, each clipped to its parent's client
// area. With wait false, surfaces another thread is drawing into are left out and the result is
// false; it is false too when the window is gone.
bool ComposeAreas(HWND topLevel, const Draw::SPixelBuffer& picture, const std::vector<RECT>& areas, bool wait)
{
    CWindowManager& manager = CWindowManager::Get();
    std::vector<SComposeItem> items;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(topLevel);
        if(window == nullptr)
        {
            return false;
        }
        // The top-level window itself is drawn whether or not it is shown.
        const DWORD style = window->style;
        window->style |= WS_VISIBLE;
        CollectItems(manager, *window, POINT{0, 0}, RECT{0, 0, picture.width, picture.height}, items);
        window->style = style;
    }
    if(!picture.IsValid())
    {
        return true;
    }
    bool complete = true;
    std::vector<RECT> clipped;
    for(const SComposeItem& item : items)
    {
        clipped.clear();
        for(const RECT& area : areas)
        {
            RECT inside;
            if(IntersectRect(&inside, &area, &item.clip))
            {
                clipped.push_back(inside);
            }
        }
        if(!clipped.empty())
        {
            complete &= item.surface->CopyTo(picture, item.offset, clipped, wait);
        }
    }
    return complete;
}

// Fills in the changed part of a top-level picture in the memory the backend provides.
class CChangeComposer : public Backend::IPictureComposer
{
public:
    CChangeComposer(HWND topLevel, CChangedArea& changed) : m_topLevel(topLevel), m_changed(changed) {}

    std::vector<RECT> Compose(const Draw::SPixelBuffer& picture, bool kept) override
    {
        const RECT whole{0, 0, picture.width, picture.height};
        if(!kept)
        {
            m_changed.Clear();
            m_changed.Add(whole);
        }
        m_changed.Clip(whole);
        m_composed = true;
        m_complete = ComposeAreas(m_topLevel, picture, m_changed.GetRects(), false);
        return m_changed.GetRects();
    }

    // A surface was busy: what it holds is still to be composed.
    bool NeedsAnotherPass() const { return m_composed && !m_complete; }

private:
    HWND m_topLevel;
    CChangedArea& m_changed;
    bool m_composed = false;
    bool m_complete = false;
};

// The top-level window of a window and where the window's rectangle lies in it; null when the
// window is not inside a top-level window.
SWindow* TopLevelAndOffsetLocked(CWindowManager& manager, HWND hwnd, POINT& offset)
{
    offset = POINT{0, 0};
    SWindow* window = manager.Find(hwnd);
    while(window != nullptr && window->parent != nullptr && !manager.IsDesktopOrRoot(window->parent))
    {
        SWindow* parent = manager.Find(window->parent);
        if(parent == nullptr)
        {
            return nullptr;
        }
        offset.x += window->rect.left + parent->client.left;
        offset.y += window->rect.top + parent->client.top;
        window = parent;
    }
    return window;
}
} // namespace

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
    }
    return ComposeAreas(topLevel, picture.View(), {RECT{0, 0, picture.width, picture.height}}, wait);
}

void RequestPresentLocked(CWindowManager& manager, HWND hwnd)
{
    const SWindow* topLevel = manager.Find(TopLevelOf(manager, hwnd));
    if(topLevel != nullptr)
    {
        RequestPresentLocked(
            manager, topLevel->handle,
            {RECT{0, 0, topLevel->rect.right - topLevel->rect.left, topLevel->rect.bottom - topLevel->rect.top}});
    }
}

void RequestPresentLocked(CWindowManager& manager, HWND hwnd, const std::vector<RECT>& areas)
{
    POINT offset;
    SWindow* topLevel = TopLevelAndOffsetLocked(manager, hwnd, offset);
    if(topLevel == nullptr || topLevel->parent != manager.desktop || !topLevel->queue)
    {
        return;
    }
    const RECT bounds{0, 0, topLevel->rect.right - topLevel->rect.left, topLevel->rect.bottom - topLevel->rect.top};
    CChangedArea* pending = nullptr;
    for(const RECT& area : areas)
    {
        RECT changed = area;
        OffsetRect(&changed, offset.x, offset.y);
        if(IntersectRect(&changed, &changed, &bounds))
        {
            if(pending == nullptr)
            {
                pending = &topLevel->queue->presentWindows[topLevel->handle];
            }
            pending->Add(changed);
        }
    }
    if(pending == nullptr)
    {
        return;
    }
    if(topLevel->threadId != GetCurrentThreadId())
    {
        WakeQueue(*topLevel->queue);
    }
}

void PresentPendingWindows(const std::shared_ptr<CThreadQueue>& queue)
{
    CWindowManager& manager = CWindowManager::Get();
    std::map<HWND, CChangedArea> pending;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        if(queue->presentWindows.empty())
        {
            return;
        }
        pending.swap(queue->presentWindows);
    }
    Backend::IDisplayBackend& backend = Backend::GetDisplayBackend();
    for(auto& [hwnd, changed] : pending)
    {
        int width = 0;
        int height = 0;
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            const SWindow* window = manager.FindUsable(hwnd);
            if(window == nullptr)
            {
                continue;
            }
            width = window->rect.right - window->rect.left;
            height = window->rect.bottom - window->rect.top;
        }
        if(width <= 0 || height <= 0)
        {
            continue;
        }
        CChangeComposer composer(hwnd, changed);
        backend.Present(hwnd, width, height, composer);
        if(composer.NeedsAnotherPass())
        {
            // What is shown now has the old pixels of the busy surface: try again at the next pass.
            std::lock_guard<std::mutex> lock(manager.mutex);
            queue->presentWindows[hwnd].Add(changed);
        }
    }
}
} // namespace Win
} // namespace PixoriaLib
