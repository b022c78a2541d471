// The region figure: a polygon (a point list) with holes; with the open-contour switch on, a
// polyline without closing edge.
//
// For now the class holds its outline, its holes and the open-contour value; the rest of the figure
// interface answers the root's defaults until the region's own operations join it.
#pragma once

#include "CQVFigureArray.h"
#include "CQVPointArray.h"

namespace PixoriaLib
{
namespace Foundation
{
class PIXORIALIB_API CQVRegion : public CQVPointArray
{
public:
    CQVRegion();
    PIXORIA_DECLARE_FIGURE_KIND(CQVRegion)

    // 1 makes the region an open contour; stored in the attribute text as RT.
    void SetOpenContour(int value) const;
    int GetOpenContour() const;
    bool IsOpenContour() const;

    using CQVFigure::AddHole;
    using CQVFigure::SetHoles;
    // The holes are regions; a hole of another kind is kept as a region made from it.
    CQVFigureArray* GetHoles() const override;
    CResult SetHoles(const CQVFigure* holes) const override;
    CResult AddHole(const CQVFigure* hole) const override;
    CResult RemoveHole(long long index) const override;
    void ClearHoles() const override;
    bool HasHoles() const override;

protected:
    Base::CQVString<wchar_t> GetKindAttributeElements() const override;
    void TakeKindAttributeValues() const override;

private:
    mutable int m_openContour = 0;
    mutable CQVFigureArray m_holes;
};
} // namespace Foundation
} // namespace PixoriaLib
