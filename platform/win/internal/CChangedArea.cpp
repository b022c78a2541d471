#include "CChangedArea.h"

#include <limits>

#include "WinRects.h"

namespace PixoriaLib
{
namespace Win
{
namespace
{
long long Area(const RECT& rect)
{
    return static_cast<long long>(rect.right - rect.left) * (rect.bottom - rect.top);
}

bool Contains(const RECT& outer, const RECT& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// The pixels the bounding box of two rectangles adds to what they cover (overlap counted once).
long long MergeCost(const RECT& first, const RECT& second)
{
    RECT box;
    UnionRect(&box, &first, &second);
    RECT overlap;
    const long long shared = IntersectRect(&overlap, &first, &second) ? Area(overlap) : 0;
    return Area(box) - (Area(first) + Area(second) - shared);
}
} // namespace

void CChangedArea::Add(const RECT& rect)
{
    if(IsRectEmpty(&rect))
    {
        return;
    }
    RECT added = rect;
    // Rectangles the new one covers, or that together with it cost nothing extra, go into it.
    for(size_t i = 0; i < m_rects.size();)
    {
        if(Contains(m_rects[i], added))
        {
            return;
        }
        if(Contains(added, m_rects[i]) || MergeCost(added, m_rects[i]) <= 0)
        {
            UnionRect(&added, &added, &m_rects[i]);
            m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
            continue;
        }
        ++i;
    }
    m_rects.push_back(added);
    while(m_rects.size() > MaxRectangles)
    {
        size_t bestFirst = 0;
        size_t bestSecond = 1;
        long long bestCost = std::numeric_limits<long long>::max();
        for(size_t i = 0; i < m_rects.size(); ++i)
        {
            for(size_t j = i + 1; j < m_rects.size(); ++j)
            {
                const long long cost = MergeCost(m_rects[i], m_rects[j]);
                if(cost < bestCost)
                {
                    bestCost = cost;
                    bestFirst = i;
                    bestSecond = j;
                }
            }
        }
        RECT merged;
        UnionRect(&merged, &m_rects[bestFirst], &m_rects[bestSecond]);
        m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(bestSecond));
        m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(bestFirst));
        // The merged rectangle may now cover others: add it the usual way.
        Add(merged);
    }
}

void CChangedArea::Add(const CChangedArea& other)
{
    for(const RECT& rect : other.m_rects)
    {
        Add(rect);
    }
}

void CChangedArea::Clip(const RECT& bounds)
{
    std::vector<RECT> rects;
    rects.swap(m_rects);
    for(const RECT& rect : rects)
    {
        RECT inside;
        if(IntersectRect(&inside, &rect, &bounds))
        {
            m_rects.push_back(inside);
        }
    }
}
} // namespace Win
} // namespace PixoriaLib
