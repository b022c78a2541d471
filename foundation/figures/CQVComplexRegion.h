// The complex region figure: a figure array whose elements together form one region; with the
// open-contour switch on, its outlines are polylines.
//
// For now the class holds its elements and the open-contour value; the rest of the figure interface
// answers the figure array's and the root's defaults until the complex region's own operations join
// it.
#pragma once

#include "CQVFigureArray.h"

namespace PixoriaLib
{
namespace Foundation
{
class PIXORIALIB_API CQVComplexRegion : public CQVFigureArray
{
public:
    CQVComplexRegion();
    PIXORIA_DECLARE_FIGURE_KIND(CQVComplexRegion)

    // 1 makes the outlines open contours; stored in the attribute text as RT.
    void SetOpenContour(int value) const;
    int GetOpenContour() const;
    bool IsOpenContour() const;

protected:
    Base::CQVString<wchar_t> GetKindAttributeElements() const override;
    void TakeKindAttributeValues() const override;

private:
    mutable int m_openContour = 0;
};
} // namespace Foundation
} // namespace PixoriaLib
