// Moving the pixels of a window or device context, and what the move leaves to be painted.
#include <algorithm>

#include "CWindowManager.h"
#include "GdiInternal.h"

using namespace PixoriaLib::Win;
using PixoriaLib::Draw::CRectRegion;

namespace
{
struct SScrollAreas
{
    RECT moved{0, 0, 0, 0}; // where pixels land (their source lies dx, dy back)
    CRectRegion uncovered;  // inside the limit: what the move did not give valid pixels
};

// Pixels of area move by dx, dy; only what lies inside limit is read or written.
SScrollAreas ComputeScrollAreas(const RECT& area, const RECT& limit, int dx, int dy)
{
    SScrollAreas result;
    RECT visible;
    IntersectRect(&visible, &area, &limit);
    RECT shifted = visible;
    OffsetRect(&shifted, dx, dy);
    IntersectRect(&result.moved, &shifted, &limit);
    RECT target = area;
    OffsetRect(&target, dx, dy);
    CRectRegion touched(visible);
    touched = touched.Union(CRectRegion(target).Intersect(CRectRegion(limit)));
    result.uncovered = touched.Subtract(CRectRegion(result.moved));
    return result;
}

void MovePixels(HDC dc, const RECT& moved, int dx, int dy)
{
    if(!IsRectEmpty(&moved))
    {
        BitBlt(dc, moved.left, moved.top, moved.right - moved.left, moved.bottom - moved.top, dc, moved.left - dx,
               moved.top - dy, SRCCOPY);
    }
}

bool ReportUncovered(const CRectRegion& uncovered, HRGN updateRegion, RECT* updateRect)
{
    if(updateRect != nullptr)
    {
        *updateRect = uncovered.GetBounds();
    }
    return updateRegion == nullptr || PixoriaLib::Draw::WriteRegion(updateRegion, uncovered);
}
} // namespace

BOOL ScrollDC(HDC dc, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN updateRegion, RECT* updateRect)
{
    RECT area{};
    if(scroll != nullptr)
    {
        area = *scroll;
    }
    else if(GetClipBox(dc, &area) == ERROR)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const RECT limit = clip != nullptr ? *clip : area;
    const SScrollAreas areas = ComputeScrollAreas(area, limit, dx, dy);
    MovePixels(dc, areas.moved, dx, dy);
    return ReportUncovered(areas.uncovered, updateRegion, updateRect) ? TRUE : FALSE;
}

int ScrollWindowEx(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN updateRegion, RECT* updateRect,
                   UINT flags)
{
    RECT client{};
    if(!GetClientRect(hwnd, &client))
    {
        return ERROR;
    }
    RECT area = client;
    if(scroll != nullptr)
    {
        IntersectRect(&area, scroll, &client);
    }
    RECT limit = area;
    if(clip != nullptr)
    {
        RECT clipInside;
        IntersectRect(&clipInside, clip, &client);
        IntersectRect(&limit, &clipInside, &area);
    }
    const SScrollAreas areas = ComputeScrollAreas(area, limit, dx, dy);
    if(HDC dc = GetDC(hwnd))
    {
        MovePixels(dc, areas.moved, dx, dy);
        ReleaseDC(hwnd, dc);
    }

    CWindowManager& manager = CWindowManager::Get();
    std::vector<std::pair<HWND, RECT>> children;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return ERROR;
        }
        // What was waiting to be painted inside the scrolled area moves with the pixels.
        RECT visible;
        IntersectRect(&visible, &area, &limit);
        CRectRegion inside = window->update.Intersect(CRectRegion(visible));
        if(!inside.IsEmpty())
        {
            const CRectRegion rest = window->update.Subtract(inside);
            inside.Offset(dx, dy);
            window->update = rest.Union(inside.Intersect(CRectRegion(limit)));
        }
        if((flags & SW_INVALIDATE) != 0)
        {
            InvalidateLocked(manager, *window, areas.uncovered, (flags & SW_ERASE) != 0);
        }
        if((flags & SW_SCROLLCHILDREN) != 0)
        {
            const RECT reach = scroll != nullptr ? *scroll : client;
            for(HWND child : window->children)
            {
                SWindow* record = manager.FindUsable(child);
                RECT overlap;
                if(record != nullptr && (scroll == nullptr || IntersectRect(&overlap, &record->rect, &reach)))
                {
                    children.emplace_back(child, record->rect);
                }
            }
        }
    }
    for(const auto& [child, rect] : children)
    {
        SetWindowPos(child, nullptr, rect.left + dx, rect.top + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }
    if(!ReportUncovered(areas.uncovered, updateRegion, updateRect))
    {
        return ERROR;
    }
    return areas.uncovered.GetKind();
}

BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip)
{
    const UINT flags = SW_INVALIDATE | SW_ERASE | (scroll == nullptr ? SW_SCROLLCHILDREN : 0);
    return ScrollWindowEx(hwnd, dx, dy, scroll, clip, nullptr, nullptr, flags) != ERROR ? TRUE : FALSE;
}
