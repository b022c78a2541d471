// Update regions, WM_PAINT and window device contexts.
#include <algorithm>

#include "CWindowManager.h"
#include "CWindowSurface.h"
#include "GdiInternal.h"
#include "IDisplayBackend.h"

using namespace PixoriaLib::Win;
using PixoriaLib::Draw::CRectRegion;

namespace
{
RECT ClientBounds(const SWindow& window)
{
    return RECT{0, 0, window.client.right - window.client.left, window.client.bottom - window.client.top};
}

CRectRegion RegionArgument(const SWindow& window, const RECT* rect, HRGN region)
{
    if(region != nullptr)
    {
        CRectRegion area;
        PixoriaLib::Draw::ReadRegion(region, area);
        return area;
    }
    return CRectRegion(rect != nullptr ? *rect : ClientBounds(window));
}

// The screen as a read-only target: the composed top-level windows over a black desktop.
class CScreenTarget : public PixoriaLib::Draw::IPixelTarget
{
public:
    bool LockPixels(PixoriaLib::Draw::SPixelBuffer& buffer) override
    {
        m_mutex.lock();
        const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
        const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
        const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
        const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
        if(width <= 0 || height <= 0)
        {
            m_mutex.unlock();
            return false;
        }
        m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
        buffer.top = m_pixels.data();
        buffer.stride = static_cast<std::ptrdiff_t>(width) * 4;
        buffer.width = width;
        buffer.height = height;
        buffer.format = PixoriaLib::Draw::EPixelFormat::Bgrx32;
        std::vector<std::pair<HWND, RECT>> topLevels;
        {
            CWindowManager& manager = CWindowManager::Get();
            std::lock_guard<std::mutex> lock(manager.mutex);
            const std::vector<HWND>& order = manager.Find(manager.desktop)->children;
            for(auto it = order.rbegin(); it != order.rend(); ++it)
            {
                SWindow* window = manager.Find(*it);
                if(window != nullptr && (window->style & WS_VISIBLE) != 0 && (window->style & WS_MINIMIZE) == 0)
                {
                    topLevels.emplace_back(*it, window->rect);
                }
            }
        }
        for(const auto& entry : topLevels)
        {
            SComposedPicture picture;
            ComposeTopLevel(entry.first, picture, false);
            for(int y = 0; y < picture.height; ++y)
            {
                const int screenY = entry.second.top + y - top;
                if(screenY < 0 || screenY >= height)
                {
                    continue;
                }
                for(int x = 0; x < picture.width; ++x)
                {
                    const int screenX = entry.second.left + x - left;
                    if(screenX >= 0 && screenX < width)
                    {
                        std::copy_n(picture.pixels.data() + (static_cast<size_t>(y) * picture.width + x) * 4, 4,
                                    buffer.At(screenX, screenY));
                    }
                }
            }
        }
        return true;
    }
    void UnlockPixels(const CRectRegion&) override { m_mutex.unlock(); }
    bool IsPrivateMemory() const override { return false; }

private:
    std::mutex m_mutex;
    std::vector<std::uint8_t> m_pixels;
};

HDC WindowDC(HWND hwnd, bool wholeWindow, const CRectRegion* intersect, const CRectRegion* exclude)
{
    if(hwnd == nullptr || hwnd == GetDesktopWindow())
    {
        static const std::shared_ptr<CScreenTarget> screen = std::make_shared<CScreenTarget>();
        const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
        const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
        return PixoriaLib::Draw::CreateTargetDC(screen, POINT{0, 0}, CRectRegion(RECT{0, 0, width, height}), nullptr);
    }
    CWindowManager& manager = CWindowManager::Get();
    std::shared_ptr<CWindowSurface> surface;
    POINT origin{0, 0};
    CRectRegion visible;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        surface = window->surface;
        if(wholeWindow)
        {
            visible =
                CRectRegion(RECT{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top});
        }
        else
        {
            origin = POINT{window->client.left, window->client.top};
            visible = CRectRegion(ClientBounds(*window));
        }
    }
    if(intersect != nullptr)
    {
        visible = visible.Intersect(*intersect);
    }
    if(exclude != nullptr)
    {
        visible = visible.Subtract(*exclude);
    }
    if(!surface)
    {
        // A window that is never shown still gets a device context, on which nothing lands.
        static const std::shared_ptr<CWindowSurface> nowhere = std::make_shared<CWindowSurface>(nullptr);
        surface = nowhere;
        visible.Clear();
    }
    return PixoriaLib::Draw::CreateTargetDC(surface, origin, visible, hwnd);
}

// The window's update region. With erase, a region still marked for erasing is erased now
// (WM_ERASEBKGND on a device context limited to it), so that the next BeginPaint need not.
bool ReadUpdateRegion(HWND hwnd, bool erase, CRectRegion& area)
{
    CWindowManager& manager = CWindowManager::Get();
    bool eraseNow = false;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return false;
        }
        area = window->update;
        eraseNow = erase && window->erase && !area.IsEmpty();
        if(eraseNow)
        {
            window->erase = false;
        }
    }
    if(eraseNow)
    {
        HDC dc = WindowDC(hwnd, false, &area, nullptr);
        if(dc != nullptr)
        {
            SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
            ReleaseDC(hwnd, dc);
        }
    }
    return true;
}
} // namespace

namespace PixoriaLib
{
namespace Win
{
void InvalidateLocked(CWindowManager& manager, SWindow& window, const CRectRegion& region, bool erase)
{
    if(window.state == SWindow::EState::Destroying || window.state == SWindow::EState::Destroyed ||
       manager.IsDesktopOrRoot(window.handle))
    {
        return;
    }
    const CRectRegion area = region.Intersect(CRectRegion(ClientBounds(window)));
    if(area.IsEmpty())
    {
        return;
    }
    window.update = window.update.Union(area);
    window.erase |= erase;
    if(window.queue)
    {
        window.queue->paintWindows.insert(window.handle);
        window.queue->statusChanged |= QS_PAINT;
        WakeQueue(*window.queue);
    }
}

void ValidateLocked(CWindowManager& manager, SWindow& window, const CRectRegion* region)
{
    (void)manager;
    if(region == nullptr)
    {
        window.update.Clear();
    }
    else
    {
        window.update = window.update.Subtract(*region);
    }
    if(window.update.IsEmpty())
    {
        window.erase = false;
        if(!window.internalPaint && !window.frameDirty && window.queue)
        {
            window.queue->paintWindows.erase(window.handle);
        }
    }
}
} // namespace Win
} // namespace PixoriaLib

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    if(hwnd == nullptr)
    {
        for(auto& entry : manager.windows)
        {
            SWindow& window = *entry.second;
            if(window.parent == manager.desktop && window.state == SWindow::EState::Alive)
            {
                InvalidateLocked(manager, window, CRectRegion(ClientBounds(window)), erase != FALSE);
            }
        }
        return TRUE;
    }
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    InvalidateLocked(manager, *window, RegionArgument(*window, rect, nullptr), erase != FALSE);
    return TRUE;
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    InvalidateLocked(manager, *window, RegionArgument(*window, nullptr, region), erase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if(rect == nullptr)
    {
        window->internalPaint = false;
        ValidateLocked(manager, *window, nullptr);
    }
    else
    {
        const CRectRegion area(*rect);
        ValidateLocked(manager, *window, &area);
    }
    return TRUE;
}

BOOL ValidateRgn(HWND hwnd, HRGN region)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if(region == nullptr)
    {
        ValidateLocked(manager, *window, nullptr);
    }
    else
    {
        const CRectRegion area = RegionArgument(*window, nullptr, region);
        ValidateLocked(manager, *window, &area);
    }
    return TRUE;
}

BOOL UpdateWindow(HWND hwnd)
{
    CWindowManager& manager = CWindowManager::Get();
    bool frame = false;
    bool paint = false;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        if(!IsVisibleLocked(manager, *window) || window->redrawOff)
        {
            return TRUE;
        }
        frame = window->frameDirty;
        window->frameDirty = false;
        paint = !window->update.IsEmpty() || window->internalPaint;
    }
    if(frame)
    {
        SendMessageW(hwnd, WM_NCPAINT, 1, 0);
    }
    if(paint)
    {
        SendMessageW(hwnd, WM_PAINT, 0, 0);
    }
    return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags)
{
    CWindowManager& manager = CWindowManager::Get();
    if(hwnd == nullptr)
    {
        hwnd = manager.desktop;
    }
    std::vector<HWND> windows;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.Find(hwnd);
        if(window == nullptr)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        std::vector<std::pair<SWindow*, CRectRegion>> work;
        if(hwnd == manager.desktop)
        {
            for(HWND topLevel : window->children)
            {
                if(SWindow* record = manager.FindUsable(topLevel))
                {
                    work.emplace_back(record, CRectRegion(ClientBounds(*record)));
                }
            }
        }
        else
        {
            work.emplace_back(window, RegionArgument(*window, rect, region));
        }
        for(size_t i = 0; i < work.size(); ++i)
        {
            SWindow& target = *work[i].first;
            const CRectRegion area = work[i].second;
            windows.push_back(target.handle);
            if((flags & RDW_INVALIDATE) != 0)
            {
                InvalidateLocked(manager, target, area, (flags & RDW_ERASE) != 0);
                if((flags & RDW_FRAME) != 0)
                {
                    target.frameDirty = true;
                    if(target.queue)
                    {
                        target.queue->paintWindows.insert(target.handle);
                        WakeQueue(*target.queue);
                    }
                }
            }
            if((flags & RDW_INTERNALPAINT) != 0 && target.queue)
            {
                target.internalPaint = true;
                target.queue->paintWindows.insert(target.handle);
                WakeQueue(*target.queue);
            }
            if((flags & RDW_VALIDATE) != 0)
            {
                ValidateLocked(manager, target, &area);
                if((flags & RDW_NOFRAME) == 0 && (flags & RDW_FRAME) != 0)
                {
                    target.frameDirty = false;
                }
            }
            if((flags & RDW_NOERASE) != 0)
            {
                target.erase = false;
            }
            if((flags & RDW_NOINTERNALPAINT) != 0)
            {
                target.internalPaint = false;
            }
            if((flags & RDW_ALLCHILDREN) != 0 && (flags & RDW_NOCHILDREN) == 0)
            {
                for(HWND child : target.children)
                {
                    SWindow* record = manager.FindUsable(child);
                    if(record == nullptr)
                    {
                        continue;
                    }
                    CRectRegion childArea = area;
                    childArea.Offset(-(record->rect.left + record->client.left),
                                     -(record->rect.top + record->client.top));
                    work.emplace_back(record, childArea);
                }
            }
        }
    }
    if((flags & (RDW_UPDATENOW | RDW_ERASENOW)) != 0)
    {
        for(HWND window : windows)
        {
            UpdateWindow(window);
        }
    }
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase)
{
    CRectRegion area;
    if(!ReadUpdateRegion(hwnd, erase != FALSE, area))
    {
        return FALSE;
    }
    if(rect != nullptr)
    {
        *rect = area.GetBounds();
    }
    return area.IsEmpty() ? FALSE : TRUE;
}

int GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase)
{
    CRectRegion area;
    if(!ReadUpdateRegion(hwnd, erase != FALSE, area) || !PixoriaLib::Draw::WriteRegion(region, area))
    {
        return ERROR;
    }
    return area.GetKind();
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint)
{
    if(paint == nullptr)
    {
        return nullptr;
    }
    CWindowManager& manager = CWindowManager::Get();
    CRectRegion area;
    bool erase = false;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        area = window->update;
        erase = window->erase;
        window->update.Clear();
        window->erase = false;
        window->internalPaint = false;
        if(!window->frameDirty && window->queue)
        {
            window->queue->paintWindows.erase(hwnd);
        }
    }
    HDC dc = WindowDC(hwnd, false, &area, nullptr);
    *paint = PAINTSTRUCT{};
    paint->hdc = dc;
    paint->rcPaint = area.GetBounds();
    paint->fErase = TRUE;
    if(erase && dc != nullptr)
    {
        paint->fErase = SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0 ? TRUE : FALSE;
    }
    else if(!erase)
    {
        paint->fErase = FALSE;
    }
    return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint)
{
    if(paint == nullptr || paint->hdc == nullptr)
    {
        return FALSE;
    }
    ReleaseDC(hwnd, paint->hdc);
    return TRUE;
}

HDC GetDC(HWND hwnd)
{
    return WindowDC(hwnd, false, nullptr, nullptr);
}

HDC GetWindowDC(HWND hwnd)
{
    return WindowDC(hwnd, true, nullptr, nullptr);
}

HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags)
{
    CRectRegion area;
    const bool haveRegion = clip != nullptr && PixoriaLib::Draw::ReadRegion(clip, area);
    const bool wholeWindow = (flags & DCX_WINDOW) != 0;
    if(haveRegion && (flags & DCX_INTERSECTRGN) != 0)
    {
        return WindowDC(hwnd, wholeWindow, &area, nullptr);
    }
    if(haveRegion && (flags & DCX_EXCLUDERGN) != 0)
    {
        return WindowDC(hwnd, wholeWindow, nullptr, &area);
    }
    return WindowDC(hwnd, wholeWindow, nullptr, nullptr);
}

int ReleaseDC(HWND hwnd, HDC dc)
{
    (void)hwnd;
    if(dc == nullptr)
    {
        return 0;
    }
    return DeleteDC(dc) ? 1 : 0;
}

HWND WindowFromDC(HDC dc)
{
    return PixoriaLib::Draw::WindowOfDC(dc);
}
