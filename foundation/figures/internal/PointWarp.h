// The mapping of one position by a warp between two quadrilaterals or two point lists.
#pragma once

#include "CQVFigureArray.h"
#include "CQVPointArray.h"
#include "CQVQuad.h"

namespace PixoriaLib
{
namespace Foundation
{
// The checks every warp makes before it maps: a result array (EResult_NullPointer), which it empties,
// then both quadrilaterals (EResult_LackOfBasicData), or both point lists (EResult_NullPointer) of
// one count (EResult_DifferentSize).
CResult PrepareWarp(const CQVQuad<double>* source, const CQVQuad<double>* target, CQVFigureArray* result);
CResult PrepareWarp(const CQVPointArray* source, const CQVPointArray* target, CQVFigureArray* result);
// The perspective transform that carries the source corners onto the target corners, and the bilinear
// patch between them. The spline mappings answer EResult_DidNotImplement until the image mappings
// exist; an unknown type is EResult_InvalidParameter.
CResult WarpPointByQuads(const CQVQuad<double>& source, const CQVQuad<double>& target, EWarpingType type, double x,
                         double y, double& mappedX, double& mappedY);
// The perspective transform fitted to the pairs by least squares (exactly for four pairs).
CResult WarpPointByLists(const CQVPointArray& source, const CQVPointArray& target, EWarpingType type, double x,
                         double y, double& mappedX, double& mappedY);
} // namespace Foundation
} // namespace PixoriaLib
