// An area made of whole pixels, kept as horizontal bands of sorted, disjoint spans. Used for update
// regions, clipping and GDI regions.
#pragma once

#include <vector>

#include "PlatformExport.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Draw
{
class CRectRegion
{
public:
    struct SSpan
    {
        int left;
        int right;
    };
    struct SBand
    {
        int top;
        int bottom;
        std::vector<SSpan> spans;
    };

    CRectRegion() = default;
    explicit CRectRegion(const RECT& rect);

    static CRectRegion FromRects(const std::vector<RECT>& rects);
    // Rows of sorted, disjoint spans starting at row top (one entry per row).
    static CRectRegion FromRows(int top, const std::vector<std::vector<SSpan>>& rows);

    bool IsEmpty() const { return m_bands.empty(); }
    void Clear() { m_bands.clear(); }
    // Bounding box; an empty rectangle for an empty region.
    RECT GetBounds() const;
    // The region as disjoint rectangles, band by band from the top.
    std::vector<RECT> GetRects() const;
    int GetRectCount() const;
    const std::vector<SBand>& GetBands() const { return m_bands; }

    bool Contains(int x, int y) const;
    bool Intersects(const RECT& rect) const;
    bool operator==(const CRectRegion& other) const;

    void Offset(int dx, int dy);
    CRectRegion Union(const CRectRegion& other) const;
    CRectRegion Intersect(const CRectRegion& other) const;
    CRectRegion Subtract(const CRectRegion& other) const;
    CRectRegion Xor(const CRectRegion& other) const;

    void UnionWith(const RECT& rect) { *this = Union(CRectRegion(rect)); }
    void IntersectWith(const RECT& rect) { *this = Intersect(CRectRegion(rect)); }
    void SubtractRect(const RECT& rect) { *this = Subtract(CRectRegion(rect)); }

    // The GDI kind of the region: NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int GetKind() const;

private:
    enum class EOperation
    {
        Union,
        Intersect,
        Subtract,
        Xor
    };
    CRectRegion Combine(const CRectRegion& other, EOperation operation) const;

    std::vector<SBand> m_bands;
};
} // namespace Draw
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
