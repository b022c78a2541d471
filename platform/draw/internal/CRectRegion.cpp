#include "CRectRegion.h"

#include <algorithm>

namespace PixoriaLib
{
namespace Draw
{
namespace
{
using SSpan = CRectRegion::SSpan;

// The spans of the band list that covers row y (empty when none does).
const std::vector<SSpan>* SpansAt(const std::vector<CRectRegion::SBand>& bands, int y)
{
    auto it = std::upper_bound(bands.begin(), bands.end(), y,
                               [](int value, const CRectRegion::SBand& band) { return value < band.bottom; });
    if(it != bands.end() && it->top <= y)
    {
        return &it->spans;
    }
    return nullptr;
}

// Whether one of the spans (none for a null list) holds column x.
bool SpansCover(const std::vector<SSpan>* spans, int x)
{
    if(spans == nullptr)
    {
        return false;
    }
    for(const SSpan& span : *spans)
    {
        if(x >= span.left && x < span.right)
        {
            return true;
        }
    }
    return false;
}

template<typename Predicate>
std::vector<SSpan> CombineSpans(const std::vector<SSpan>* first, const std::vector<SSpan>* second, Predicate inside)
{
    std::vector<int> edges;
    if(first != nullptr)
    {
        for(const SSpan& span : *first)
        {
            edges.push_back(span.left);
            edges.push_back(span.right);
        }
    }
    if(second != nullptr)
    {
        for(const SSpan& span : *second)
        {
            edges.push_back(span.left);
            edges.push_back(span.right);
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<SSpan> result;
    for(size_t i = 0; i + 1 < edges.size(); ++i)
    {
        const int x = edges[i];
        if(inside(SpansCover(first, x), SpansCover(second, x)))
        {
            if(!result.empty() && result.back().right == x)
            {
                result.back().right = edges[i + 1];
            }
            else
            {
                result.push_back(SSpan{x, edges[i + 1]});
            }
        }
    }
    return result;
}

bool SameSpans(const std::vector<SSpan>& first, const std::vector<SSpan>& second)
{
    if(first.size() != second.size())
    {
        return false;
    }
    for(size_t i = 0; i < first.size(); ++i)
    {
        if(first[i].left != second[i].left || first[i].right != second[i].right)
        {
            return false;
        }
    }
    return true;
}
} // namespace

CRectRegion::CRectRegion(const RECT& rect)
{
    if(rect.right > rect.left && rect.bottom > rect.top)
    {
        m_bands.push_back(SBand{rect.top, rect.bottom, {SSpan{rect.left, rect.right}}});
    }
}

CRectRegion CRectRegion::FromRects(const std::vector<RECT>& rects)
{
    CRectRegion region;
    for(const RECT& rect : rects)
    {
        region = region.Union(CRectRegion(rect));
    }
    return region;
}

CRectRegion CRectRegion::FromRows(int top, const std::vector<std::vector<SSpan>>& rows)
{
    CRectRegion region;
    for(size_t i = 0; i < rows.size(); ++i)
    {
        const int y = top + static_cast<int>(i);
        if(rows[i].empty())
        {
            continue;
        }
        if(!region.m_bands.empty() && region.m_bands.back().bottom == y &&
           SameSpans(region.m_bands.back().spans, rows[i]))
        {
            region.m_bands.back().bottom = y + 1;
        }
        else
        {
            region.m_bands.push_back(SBand{y, y + 1, rows[i]});
        }
    }
    return region;
}

RECT CRectRegion::GetBounds() const
{
    if(m_bands.empty())
    {
        return RECT{0, 0, 0, 0};
    }
    RECT bounds{m_bands.front().spans.front().left, m_bands.front().top, m_bands.front().spans.back().right,
                m_bands.back().bottom};
    for(const SBand& band : m_bands)
    {
        bounds.left = std::min(bounds.left, static_cast<LONG>(band.spans.front().left));
        bounds.right = std::max(bounds.right, static_cast<LONG>(band.spans.back().right));
    }
    return bounds;
}

std::vector<RECT> CRectRegion::GetRects() const
{
    std::vector<RECT> rects;
    for(const SBand& band : m_bands)
    {
        for(const SSpan& span : band.spans)
        {
            rects.push_back(RECT{span.left, band.top, span.right, band.bottom});
        }
    }
    return rects;
}

int CRectRegion::GetRectCount() const
{
    int count = 0;
    for(const SBand& band : m_bands)
    {
        count += static_cast<int>(band.spans.size());
    }
    return count;
}

bool CRectRegion::Contains(int x, int y) const
{
    return SpansCover(SpansAt(m_bands, y), x);
}

bool CRectRegion::Intersects(const RECT& rect) const
{
    return !Intersect(CRectRegion(rect)).IsEmpty();
}

bool CRectRegion::operator==(const CRectRegion& other) const
{
    if(m_bands.size() != other.m_bands.size())
    {
        return false;
    }
    for(size_t i = 0; i < m_bands.size(); ++i)
    {
        if(m_bands[i].top != other.m_bands[i].top || m_bands[i].bottom != other.m_bands[i].bottom ||
           !SameSpans(m_bands[i].spans, other.m_bands[i].spans))
        {
            return false;
        }
    }
    return true;
}

void CRectRegion::Offset(int dx, int dy)
{
    for(SBand& band : m_bands)
    {
        band.top += dy;
        band.bottom += dy;
        for(SSpan& span : band.spans)
        {
            span.left += dx;
            span.right += dx;
        }
    }
}

CRectRegion CRectRegion::Union(const CRectRegion& other) const
{
    if(other.IsEmpty())
    {
        return *this;
    }
    if(IsEmpty())
    {
        return other;
    }
    return Combine(other, EOperation::Union);
}

CRectRegion CRectRegion::Intersect(const CRectRegion& other) const
{
    if(IsEmpty() || other.IsEmpty())
    {
        return CRectRegion();
    }
    return Combine(other, EOperation::Intersect);
}

CRectRegion CRectRegion::Subtract(const CRectRegion& other) const
{
    if(IsEmpty() || other.IsEmpty())
    {
        return *this;
    }
    return Combine(other, EOperation::Subtract);
}

CRectRegion CRectRegion::Xor(const CRectRegion& other) const
{
    return Combine(other, EOperation::Xor);
}

int CRectRegion::GetKind() const
{
    if(m_bands.empty())
    {
        return 1; // NULLREGION
    }
    return GetRectCount() == 1 ? 2 : 3; // SIMPLEREGION : COMPLEXREGION
}

CRectRegion CRectRegion::Combine(const CRectRegion& other, EOperation operation) const
{
    std::vector<int> rows;
    for(const SBand& band : m_bands)
    {
        rows.push_back(band.top);
        rows.push_back(band.bottom);
    }
    for(const SBand& band : other.m_bands)
    {
        rows.push_back(band.top);
        rows.push_back(band.bottom);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    CRectRegion result;
    for(size_t i = 0; i + 1 < rows.size(); ++i)
    {
        const int top = rows[i];
        const int bottom = rows[i + 1];
        const std::vector<SSpan>* first = SpansAt(m_bands, top);
        const std::vector<SSpan>* second = SpansAt(other.m_bands, top);
        std::vector<SSpan> spans;
        switch(operation)
        {
        case EOperation::Union:
            spans = CombineSpans(first, second, [](bool a, bool b) { return a || b; });
            break;
        case EOperation::Intersect:
            spans = CombineSpans(first, second, [](bool a, bool b) { return a && b; });
            break;
        case EOperation::Subtract:
            spans = CombineSpans(first, second, [](bool a, bool b) { return a && !b; });
            break;
        case EOperation::Xor:
            spans = CombineSpans(first, second, [](bool a, bool b) { return a != b; });
            break;
        }
        if(spans.empty())
        {
            continue;
        }
        if(!result.m_bands.empty() && result.m_bands.back().bottom == top &&
           SameSpans(result.m_bands.back().spans, spans))
        {
            result.m_bands.back().bottom = bottom;
        }
        else
        {
            result.m_bands.push_back(SBand{top, bottom, std::move(spans)});
        }
    }
    return result;
}
} // namespace Draw
} // namespace PixoriaLib
