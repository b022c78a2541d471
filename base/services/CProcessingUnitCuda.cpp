#include "CProcessingUnitCuda.h"

#include "GpuProcessingUnitBody.h"

namespace PixoriaLib
{
namespace Base
{
PIXORIA_DEFINE_GPU_PROCESSING_UNIT(CProcessingUnitCuda, Cuda, EGpuRuntime::Cuda)
} // namespace Base
} // namespace PixoriaLib
