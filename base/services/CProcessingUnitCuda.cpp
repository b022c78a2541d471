#include "CProcessingUnitCuda.h"

#include "internal/GpuRuntime.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
CGpuRuntime& Runtime()
{
    return CGpuRuntime::Get(EGpuRuntime::Cuda);
}

CQVArray<unsigned int> ToArray(const std::vector<unsigned int>& values)
{
    CQVArray<unsigned int> array;
    array.Reserve(static_cast<long long>(values.size()));
    for(const unsigned int value : values)
        array.PushBack(value);
    return array;
}
} // namespace

PIXORIA_DEFINE_OBJECT(CProcessingUnitCuda)

CProcessingUnitCuda::CProcessingUnitCuda(const CProcessingUnitCuda*)
{
}

CProcessingUnitCuda::~CProcessingUnitCuda() = default;

CResult CProcessingUnitCuda::Assign(const CProcessingUnitCuda* unit)
{
    return unit ? CProcessingUnitBase::Assign(static_cast<const CProcessingUnitBase*>(unit))
                : CResult(EResult_NullPointer);
}

CResult CProcessingUnitCuda::Assign(const CProcessingUnitCuda& unit)
{
    return Assign(&unit);
}

CProcessingUnitBase& CProcessingUnitCuda::operator=(const CProcessingUnitBase&)
{
    return *this;
}

const std::type_info& CProcessingUnitCuda::GetTypeInfo() const
{
    return typeid(CProcessingUnitCuda);
}

bool CProcessingUnitCuda::IsEqual(const CProcessingUnitBase* unit) const
{
    return CProcessingUnitBase::IsEqual(unit);
}

bool CProcessingUnitCuda::IsEqual(const CProcessingUnitBase& unit) const
{
    return IsEqual(&unit);
}

CResult CProcessingUnitCuda::IsCudaAvailable()
{
    return Runtime().IsAvailable();
}

CResult CProcessingUnitCuda::IsCudaImageProcessingAvailable(int device)
{
    return Runtime().IsImageProcessingAvailable(device);
}

CResult CProcessingUnitCuda::IsCudaDeepLearningAvailable(int device)
{
    return Runtime().IsDeepLearningAvailable(device);
}

int CProcessingUnitCuda::GetAvailableCudaDeviceCount()
{
    return Runtime().GetAvailableDeviceCount();
}

CResult CProcessingUnitCuda::GetDeviceIndex(int& device)
{
    return Runtime().GetDeviceIndex(device);
}

CResult CProcessingUnitCuda::SetDeviceIndex(int device)
{
    return Runtime().SetDeviceIndex(device);
}

CResult CProcessingUnitCuda::WarmUp()
{
    return Runtime().WarmUp();
}

CQVArray<unsigned int> CProcessingUnitCuda::GetInvolvedCudaDeviceIndices()
{
    return ToArray(Runtime().GetInvolvedDeviceIndices());
}

CResult CProcessingUnitCuda::SetInvolvedCudaDeviceIndices(const CQVArray<unsigned int>& indices)
{
    const unsigned int* values = indices.GetBuffer();
    return Runtime().SetInvolvedDeviceIndices(values ? std::vector<unsigned int>(values, values + indices.GetCount())
                                                     : std::vector<unsigned int>());
}

CResult CProcessingUnitCuda::ClearInvolvedCudaDeviceIndices()
{
    return Runtime().ClearInvolvedDeviceIndices();
}

CResult CProcessingUnitCuda::LockToModifyInvolvedCudaDeviceIndices()
{
    return Runtime().LockInvolvedDeviceIndices();
}

CResult CProcessingUnitCuda::UnlockToModifyInvolvedCudaDeviceIndices()
{
    return Runtime().UnlockInvolvedDeviceIndices();
}

CQVArray<unsigned int> CProcessingUnitCuda::GetPermittedCudaDeviceIndices()
{
    return ToArray(Runtime().GetPermittedDeviceIndices());
}

CResult CProcessingUnitCuda::GetTotalCudaMemory(unsigned long long& bytes)
{
    return Runtime().GetTotalMemory(bytes);
}

CResult CProcessingUnitCuda::GetAvailableCudaMemory(unsigned long long& bytes)
{
    return Runtime().GetAvailableMemory(bytes);
}

CResult CProcessingUnitCuda::GetBusID(int& bus)
{
    return Runtime().GetBusID(bus);
}

CResult CProcessingUnitCuda::GetCudaComputeCapability(int device, int& major, int& minor)
{
    return Runtime().GetComputeCapability(device, major, minor);
}

CResult CProcessingUnitCuda::GetCudaDriverVersion(int& version)
{
    return Runtime().GetDriverVersion(version);
}
} // namespace Base
} // namespace PixoriaLib
