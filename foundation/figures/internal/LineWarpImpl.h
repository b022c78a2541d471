// Warp of the line: both ends mapped by the correspondence of two quadrilaterals or two point lists;
// the result is the straight line between the mapped ends, of the line's own type.
#pragma once

#include "CQVFigureArray.h"
#include "CQVPointArray.h"
#include "CQVQuad.h"
#include "LineSupport.h"
#include "PointWarp.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace LineDetail
{
// Maps both ends with map(x, y, mappedX, mappedY) and appends the mapped line with this line's
// attributes; a failing mapping passes on its code and appends nothing.
template<typename T, typename Map>
CResult WarpEnds(const CQVLine<T>& line, CQVFigureArray& result, Map map)
{
    const SEnds e = EndsOf(line);
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    CResult mapped = map(e.x1, e.y1, x1, y1);
    if(mapped.IsOK())
        mapped = map(e.x2, e.y2, x2, y2);
    if(mapped.IsFail())
        return mapped;
    CQVLine<T> warped;
    warped.SetEnds(x1, y1, x2, y2);
    warped.CQVFigure::Set(&line);
    result.PushBack(warped);
    return EResult_OK;
}

inline bool IsWarpingType(EWarpingType type)
{
    return type >= EWarpingType_Perspective && type <= EWarpingType_ThinPlate;
}
} // namespace LineDetail

template<typename T>
CResult CQVLine<T>::Warp(const CQVQuad<double>* source, const CQVQuad<double>* target, CQVFigureArray* result,
                         EWarpingType type) const
{
    const CResult usable = PrepareWarp(source, target, result);
    if(usable.IsFail())
        return usable;
    if(!LineDetail::IsWarpingType(type))
        return EResult_InvalidParameter;
    return LineDetail::WarpEnds(*this, *result, [&](double x, double y, double& mappedX, double& mappedY) {
        return WarpPointByQuads(*source, *target, type, x, y, mappedX, mappedY);
    });
}

// The spline mappings learn from a grid of control points listed row by row, which the source list
// must form.
template<typename T>
CResult CQVLine<T>::Warp(const CQVPointArray* source, const CQVPointArray* target, CQVFigureArray* result,
                         EWarpingType type, int) const
{
    const CResult usable = PrepareWarp(source, target, result);
    if(usable.IsFail())
        return usable;
    if(!LineDetail::IsWarpingType(type))
        return EResult_InvalidParameter;
    if(type == EWarpingType_Bilinear || type == EWarpingType_Bicubic || type == EWarpingType_Lanczos)
    {
        CQVPoint<int> grid;
        const CResult found = GetControlPointGridSize(source, &grid);
        if(found.IsFail())
            return found;
    }
    return LineDetail::WarpEnds(*this, *result, [&](double x, double y, double& mappedX, double& mappedY) {
        return WarpPointByLists(*source, *target, type, x, y, mappedX, mappedY);
    });
}
} // namespace Foundation
} // namespace PixoriaLib
