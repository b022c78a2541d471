#include "DisplayInstructionLevel.h"

#include <atomic>

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
std::atomic<int> g_levelCap{-1};

int MachineLevel()
{
    static const int level = [] {
        __builtin_cpu_init();
        if(__builtin_cpu_supports("avx2"))
            return static_cast<int>(EDisplayInstructionLevel::AVX2);
        if(__builtin_cpu_supports("sse4.1") && __builtin_cpu_supports("sse4.2") && __builtin_cpu_supports("ssse3"))
            return static_cast<int>(EDisplayInstructionLevel::SSE4);
        return static_cast<int>(EDisplayInstructionLevel::Plain);
    }();
    return level;
}
} // namespace

EDisplayInstructionLevel DisplayInstructionLevel()
{
    const int machine = MachineLevel();
    const int cap = g_levelCap.load(std::memory_order_relaxed);
    return static_cast<EDisplayInstructionLevel>(cap >= 0 && cap < machine ? cap : machine);
}

void SetDisplayInstructionLevelForTesting(int level)
{
    g_levelCap.store(level, std::memory_order_relaxed);
}

int GetMachineDisplayInstructionLevel()
{
    return MachineLevel();
}
} // namespace Foundation
} // namespace PixoriaLib
