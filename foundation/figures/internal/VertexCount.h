// The vertex count of a figure delivered as one CQVScalar<long long> in a cleared figure array, as the
// figures with a fixed number of vertices give it.
#pragma once

#include "CQVFigureArray.h"
#include "CQVScalar.h"

namespace PixoriaLib
{
namespace Foundation
{
inline CResult DeliverVertexCount(long long count, CQVFigureArray* result)
{
    if(!result)
        return EResult_NullPointer;
    result->Clear();
    const CResult pushed = result->PushBack(CQVScalar<long long>(count));
    return pushed.IsOK() ? CResult(EResult_OK) : pushed;
}
} // namespace Foundation
} // namespace PixoriaLib
