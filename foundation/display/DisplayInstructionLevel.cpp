#include "DisplayInstructionLevel.h"

#include <atomic>

#include "CSystemInformation.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
std::atomic<int> g_levelCap{-1};

// The processor's flags are read once: the kernels ask for the level on every row, and reading the
// processor identification costs more than converting a short row. AVX2 also needs the system's
// support for the wide registers, which the compiler's own check includes.
int MachineLevel()
{
    static const int level = [] {
        const int flags = Base::CSystemInformation::GetCPUInstruction();
        __builtin_cpu_init();
        if((flags & Base::ECPUInstructionType_AVX2) && __builtin_cpu_supports("avx2"))
            return static_cast<int>(EDisplayInstructionLevel::AVX2);
        if(flags & Base::ECPUInstructionType_SSE4)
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
