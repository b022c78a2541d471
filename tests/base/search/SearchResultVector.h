// The indices a search tree query gave, as a vector to compare with.
#pragma once

#include <vector>

template<typename Array>
std::vector<unsigned long long> ToVector(const Array& array)
{
    std::vector<unsigned long long> out;
    for(long long i = 0; i < array.GetCount(); ++i)
        out.push_back(static_cast<unsigned long long>(array[i]));
    return out;
}
