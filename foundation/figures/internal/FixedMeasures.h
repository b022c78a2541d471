// Measures of the figures whose answer does not depend on their coordinates (a point or a line has a
// fixed number of vertices and no diameter), delivered as every figure delivers them.
#pragma once

#include "CQVFigureArray.h"
#include "CQVScalar.h"

namespace PixoriaLib
{
namespace Foundation
{
// The count as one CQVScalar<long long> in the cleared array.
inline CResult DeliverVertexCount(long long count, CQVFigureArray* result)
{
    if(!result)
        return EResult_NullPointer;
    result->Clear();
    const CResult pushed = result->PushBack(CQVScalar<long long>(count));
    return pushed.IsOK() ? CResult(EResult_OK) : pushed;
}

inline CResult DeliverDiameter(double value, double* diameter)
{
    if(!diameter)
        return EResult_NullPointer;
    *diameter = value;
    return EResult_OK;
}
} // namespace Foundation
} // namespace PixoriaLib
