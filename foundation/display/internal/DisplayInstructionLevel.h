// Which vector instructions the display kernels use: the best the processor has, unless a test
// forces a lower level to compare the paths.
#pragma once

#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Foundation
{
enum class EDisplayInstructionLevel
{
    Plain = 0,
    SSE4 = 1, // SSE4.1 and SSE4.2 (with the SSSE3 byte shuffle)
    AVX2 = 2,
};

EDisplayInstructionLevel DisplayInstructionLevel();

// Caps the level (a level above the processor's counts as the processor's); -1 removes the cap.
PIXORIALIB_API void SetDisplayInstructionLevelForTesting(int level);
// The processor's own level.
PIXORIALIB_API int GetMachineDisplayInstructionLevel();
} // namespace Foundation
} // namespace PixoriaLib
