// Positions (POSITION) of walks over a vector: the index plus one, so that the end is null.
#pragma once

#include <vector>

#include "CWinApp.h"

namespace PixoriaLib
{
namespace Afx
{
template<typename T>
POSITION FirstPosition(const std::vector<T*>& items)
{
    return items.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<size_t>(1));
}

// The item at the position (null at the end), the position moved to the next one.
template<typename T>
T* NextAtPosition(const std::vector<T*>& items, POSITION& position)
{
    const auto index = reinterpret_cast<size_t>(position) - 1;
    if(position == nullptr || index >= items.size())
    {
        position = nullptr;
        return nullptr;
    }
    position = index + 1 < items.size() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
    return items[index];
}
} // namespace Afx
} // namespace PixoriaLib
