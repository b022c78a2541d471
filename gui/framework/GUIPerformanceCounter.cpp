#include "GUIPerformanceCounter.h"

namespace PixoriaLib
{
namespace GUI
{
Base::CPerformanceCounter g_performanceCounter;
} // namespace GUI
} // namespace PixoriaLib
