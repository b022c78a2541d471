#include "CProcessingUnitHip.h"

#include "internal/GpuRuntime.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
CGpuRuntime& Runtime()
{
    return CGpuRuntime::Get(EGpuRuntime::Hip);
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

PIXORIA_DEFINE_OBJECT(CProcessingUnitHip)

CProcessingUnitHip::CProcessingUnitHip(const CProcessingUnitHip*)
{
}

CProcessingUnitHip::~CProcessingUnitHip() = default;

CResult CProcessingUnitHip::Assign(const CProcessingUnitHip* unit)
{
    return unit ? CProcessingUnitBase::Assign(static_cast<const CProcessingUnitBase*>(unit))
                : CResult(EResult_NullPointer);
}

CResult CProcessingUnitHip::Assign(const CProcessingUnitHip& unit)
{
    return Assign(&unit);
}

CProcessingUnitBase& CProcessingUnitHip::operator=(const CProcessingUnitBase&)
{
    return *this;
}

const std::type_info& CProcessingUnitHip::GetTypeInfo() const
{
    return typeid(CProcessingUnitHip);
}

bool CProcessingUnitHip::IsEqual(const CProcessingUnitBase* unit) const
{
    return CProcessingUnitBase::IsEqual(unit);
}

bool CProcessingUnitHip::IsEqual(const CProcessingUnitBase& unit) const
{
    return IsEqual(&unit);
}

CResult CProcessingUnitHip::IsHipAvailable()
{
    return Runtime().IsAvailable();
}

CResult CProcessingUnitHip::IsHipImageProcessingAvailable(int device)
{
    return Runtime().IsImageProcessingAvailable(device);
}

CResult CProcessingUnitHip::IsHipDeepLearningAvailable(int device)
{
    return Runtime().IsDeepLearningAvailable(device);
}

int CProcessingUnitHip::GetAvailableHipDeviceCount()
{
    return Runtime().GetAvailableDeviceCount();
}

CResult CProcessingUnitHip::GetDeviceIndex(int& device)
{
    return Runtime().GetDeviceIndex(device);
}

CResult CProcessingUnitHip::SetDeviceIndex(int device)
{
    return Runtime().SetDeviceIndex(device);
}

CResult CProcessingUnitHip::WarmUp()
{
    return Runtime().WarmUp();
}

CQVArray<unsigned int> CProcessingUnitHip::GetInvolvedHipDeviceIndices()
{
    return ToArray(Runtime().GetInvolvedDeviceIndices());
}

CResult CProcessingUnitHip::SetInvolvedHipDeviceIndices(const CQVArray<unsigned int>& indices)
{
    const unsigned int* values = indices.GetBuffer();
    return Runtime().SetInvolvedDeviceIndices(values ? std::vector<unsigned int>(values, values + indices.GetCount())
                                                     : std::vector<unsigned int>());
}

CResult CProcessingUnitHip::ClearInvolvedHipDeviceIndices()
{
    return Runtime().ClearInvolvedDeviceIndices();
}

CResult CProcessingUnitHip::LockToModifyInvolvedHipDeviceIndices()
{
    return Runtime().LockInvolvedDeviceIndices();
}

CResult CProcessingUnitHip::UnlockToModifyInvolvedHipDeviceIndices()
{
    return Runtime().UnlockInvolvedDeviceIndices();
}

CQVArray<unsigned int> CProcessingUnitHip::GetPermittedHipDeviceIndices()
{
    return ToArray(Runtime().GetPermittedDeviceIndices());
}

CResult CProcessingUnitHip::GetTotalHipMemory(unsigned long long& bytes)
{
    return Runtime().GetTotalMemory(bytes);
}

CResult CProcessingUnitHip::GetAvailableHipMemory(unsigned long long& bytes)
{
    return Runtime().GetAvailableMemory(bytes);
}

CResult CProcessingUnitHip::GetBusID(int& bus)
{
    return Runtime().GetBusID(bus);
}

CResult CProcessingUnitHip::GetHipComputeCapability(int device, int& major, int& minor)
{
    return Runtime().GetComputeCapability(device, major, minor);
}

CResult CProcessingUnitHip::GetHipDriverVersion(int& version)
{
    return Runtime().GetDriverVersion(version);
}
} // namespace Base
} // namespace PixoriaLib
