// Copying the findings of the search trees into the caller's arrays.
#pragma once

#include <cstdint>
#include <vector>

#include "CQVArray.h"

namespace PixoriaLib
{
namespace Base
{
namespace Search
{
// indices: the build-array index of every finding (the element position of the k-d trees).
template<typename Index>
void FillIndices(CQVArray<Index>& out, const std::vector<std::int32_t>& found)
{
    out.Reserve(static_cast<long long>(found.size()));
    for(const std::int32_t index : found)
        out.PushBack(static_cast<Index>(static_cast<std::uint32_t>(index)));
}

template<typename Point, typename Elements>
void FillPoints(CQVArray<Point>& out, const std::vector<std::int32_t>& found, const Elements& elements)
{
    out.Reserve(static_cast<long long>(found.size()));
    for(const std::int32_t index : found)
        out.PushBack(elements[static_cast<size_t>(index)].first);
}
} // namespace Search
} // namespace Base
} // namespace PixoriaLib
