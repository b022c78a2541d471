// The library's one random engine and its guard.
#pragma once

#include <mutex>
#include <random>

namespace PixoriaLib
{
namespace Base
{
struct CSharedRandomEngine
{
    std::mutex guard;
    std::mt19937 engine;
};

// Made and seeded when the library is loaded; never destroyed, so code running at unload can
// still draw from it.
CSharedRandomEngine& SharedRandomEngine();
} // namespace Base
} // namespace PixoriaLib
