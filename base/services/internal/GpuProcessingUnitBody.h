// The body of a GPU processing unit class: every operation answers through the compute runtime that
// the class stands for (GpuRuntime.h, where the runtime's libraries and entry points are named). The
// CUDA and HIP units differ only in that runtime and in the runtime's name inside their static
// operations (IsCudaAvailable, IsHipAvailable, ...), so one definition serves both:
//
//     PIXORIA_DEFINE_GPU_PROCESSING_UNIT(CProcessingUnitCuda, Cuda, EGpuRuntime::Cuda)
//
// at namespace PixoriaLib::Base scope in the class's source file.
#pragma once

#include <typeinfo>
#include <vector>

#include "CQVArray.h"
#include "GpuRuntime.h"

namespace PixoriaLib
{
namespace Base
{
inline CQVArray<unsigned int> GpuDeviceIndexArray(const std::vector<unsigned int>& values)
{
    CQVArray<unsigned int> array;
    array.Reserve(static_cast<long long>(values.size()));
    for(const unsigned int value : values)
        array.PushBack(value);
    return array;
}

inline std::vector<unsigned int> GpuDeviceIndexVector(const CQVArray<unsigned int>& indices)
{
    const unsigned int* values = indices.GetBuffer();
    return values ? std::vector<unsigned int>(values, values + indices.GetCount()) : std::vector<unsigned int>();
}
} // namespace Base
} // namespace PixoriaLib

// Class: the unit's class; Name: the runtime's name in its static operations; Runtime: its EGpuRuntime.
#define PIXORIA_DEFINE_GPU_PROCESSING_UNIT(Class, Name, Runtime)                                                       \
    PIXORIA_DEFINE_OBJECT(Class)                                                                                       \
                                                                                                                       \
    Class::Class(const Class*)                                                                                         \
    {                                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
    Class::~Class() = default;                                                                                         \
                                                                                                                       \
    CResult Class::Assign(const Class* unit)                                                                           \
    {                                                                                                                  \
        return unit ? CProcessingUnitBase::Assign(static_cast<const CProcessingUnitBase*>(unit))                       \
                    : CResult(EResult_NullPointer);                                                                    \
    }                                                                                                                  \
                                                                                                                       \
    CResult Class::Assign(const Class& unit)                                                                           \
    {                                                                                                                  \
        return Assign(&unit);                                                                                          \
    }                                                                                                                  \
                                                                                                                       \
    CProcessingUnitBase& Class::operator=(const CProcessingUnitBase&)                                                  \
    {                                                                                                                  \
        return *this;                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
    const std::type_info& Class::GetTypeInfo() const                                                                   \
    {                                                                                                                  \
        return typeid(Class);                                                                                          \
    }                                                                                                                  \
                                                                                                                       \
    bool Class::IsEqual(const CProcessingUnitBase* unit) const                                                         \
    {                                                                                                                  \
        return CProcessingUnitBase::IsEqual(unit);                                                                     \
    }                                                                                                                  \
                                                                                                                       \
    bool Class::IsEqual(const CProcessingUnitBase& unit) const                                                         \
    {                                                                                                                  \
        return IsEqual(&unit);                                                                                         \
    }                                                                                                                  \
                                                                                                                       \
    CResult Class::Is##Name##Available()                                                                               \
    {                                                                                                                  \
        return CGpuRuntime::Get(Runtime).IsAvailable();                                                                \
    }                                                                                                                  \
                                                                                                                       \
    CResult Class::Is##Name##ImageProcessingAvailable(int device)                                                      \
    {                                                                                                                  \
        return CGpuRuntime::Get(Runtime).IsImageProcessingAvailable(device);                                           \
    }                                                                                                                  \
                                                                                                                       \
    CResult Class::Is##Name##DeepLearningAvailable(int device)                                                         \
    {                                                                                                                  \
        return CGpuRuntime::Get(Runtime).IsDeepLearningAvailable(device);                                              \
    }                                                                                                                  \
                                                                                                                       \
    int Class::GetAvailable##Name##DeviceCount()                                                                       \
    {                                                                                                                  \
        return CGpuRuntime::Get(Runtime).GetAvailableDeviceCount();                                                    \
    }                                                                                                                  \
                                                                                                                       \
    CResult Class::GetDeviceIndex(int& device)                                                                         \
    {                                                                                                                  \
        return CGpuRuntime::Get(Runtime).GetDeviceIndex(device);                                                       \
    }                                                                                                                  \
                                                                                                                       \
    CResult Class::SetDeviceIndex(int device)                                                                          \
    {                                                                                                                  \
        return CGpuRuntime::Get(Runtime).SetDeviceIndex(device);                                                       \
    }                                                                                                                  \
                                                                                                                       \
    CResult Class::WarmUp()                                                                                            \
    {                                                                                                                  \
        return CGpuRuntime::Get(Runtime).WarmUp();                                                                     \
    }                                                                                                                  \
                                                                                                                       \
    CQVArray<unsigned int> Class::GetInvolved##Name##DeviceIndices()                                                   \
    {                                                                                                                  \
        return GpuDeviceIndexArray(CGpuRuntime::Get(Runtime).GetInvolvedDeviceIndices());                              \
    }                                                                                                                  \
                                                                                                                       \
    CResult Class::SetInvolved##Name##DeviceIndices(const CQVArray<unsigned int>& indices)                             \
    {                                                                                                                  \
        return CGpuRuntime::Get(Runtime).SetInvolvedDeviceIndices(GpuDeviceIndexVector(indices));                      \
    }                                                                                                                  \
                                                                                                                       \
    CResult Class::ClearInvolved##Name##DeviceIndices()                                                                \
    {                                                                                                                  \
        return CGpuRuntime::Get(Runtime).ClearInvolvedDeviceIndices();                                                 \
    }                                                                                                                  \
                                                                                                                       \
    CResult Class::LockToModifyInvolved##Name##DeviceIndices()                                                         \
    {                                                                                                                  \
        return CGpuRuntime::Get(Runtime).LockInvolvedDeviceIndices();                                                  \
    }                                                                                                                  \
                                                                                                                       \
    CResult Class::UnlockToModifyInvolved##Name##DeviceIndices()                                                       \
    {                                                                                                                  \
        return CGpuRuntime::Get(Runtime).UnlockInvolvedDeviceIndices();                                                \
    }                                                                                                                  \
                                                                                                                       \
    CQVArray<unsigned int> Class::GetPermitted##Name##DeviceIndices()                                                  \
    {                                                                                                                  \
        return GpuDeviceIndexArray(CGpuRuntime::Get(Runtime).GetPermittedDeviceIndices());                             \
    }                                                                                                                  \
                                                                                                                       \
    CResult Class::GetTotal##Name##Memory(unsigned long long& bytes)                                                   \
    {                                                                                                                  \
        return CGpuRuntime::Get(Runtime).GetTotalMemory(bytes);                                                        \
    }                                                                                                                  \
                                                                                                                       \
    CResult Class::GetAvailable##Name##Memory(unsigned long long& bytes)                                               \
    {                                                                                                                  \
        return CGpuRuntime::Get(Runtime).GetAvailableMemory(bytes);                                                    \
    }                                                                                                                  \
                                                                                                                       \
    CResult Class::GetBusID(int& bus)                                                                                  \
    {                                                                                                                  \
        return CGpuRuntime::Get(Runtime).GetBusID(bus);                                                                \
    }                                                                                                                  \
                                                                                                                       \
    CResult Class::Get##Name##ComputeCapability(int device, int& major, int& minor)                                    \
    {                                                                                                                  \
        return CGpuRuntime::Get(Runtime).GetComputeCapability(device, major, minor);                                   \
    }                                                                                                                  \
                                                                                                                       \
    CResult Class::Get##Name##DriverVersion(int& version)                                                              \
    {                                                                                                                  \
        return CGpuRuntime::Get(Runtime).GetDriverVersion(version);                                                    \
    }
