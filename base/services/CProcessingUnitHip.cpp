#include "CProcessingUnitHip.h"

#include "GpuProcessingUnitBody.h"

namespace PixoriaLib
{
namespace Base
{
PIXORIA_DEFINE_GPU_PROCESSING_UNIT(CProcessingUnitHip, Hip, EGpuRuntime::Hip)
} // namespace Base
} // namespace PixoriaLib
