// The stopwatch that the GUI's processing functions time a user operation with.
#pragma once

#include "CPerformanceCounter.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace GUI
{
extern PIXORIALIB_API Base::CPerformanceCounter g_performanceCounter;
} // namespace GUI
} // namespace PixoriaLib
