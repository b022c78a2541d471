// The processing unit that runs on an NVIDIA GPU through the CUDA runtime (libcudart, beside the driver library libcuda), and the gateway to that runtime.
#pragma once

#include "CProcessingUnitBase.h"
#include "CQVArray.h"

namespace PixoriaLib
{
namespace Base
{
// The static operations answer questions about the GPUs and keep the list of devices processing may
// use. The runtime is loaded by name at first use and never unloaded; its facts are computed once.
// Common codes: EResult_CouldNotFindModules runtime not installed, EResult_CouldNotFindFunction
// entry point missing, EResult_CudaFailure a runtime call failed, EResult_OutOfRange device index
// out of range, EResult_CouldNotFindDevice no device.
class PIXORIALIB_API CProcessingUnitCuda : public CProcessingUnitBase
{
public:
    CProcessingUnitCuda() = default;
    CProcessingUnitCuda(const CProcessingUnitCuda& other) = default;
    explicit CProcessingUnitCuda(const CProcessingUnitCuda* other);
    ~CProcessingUnitCuda() override;

    PIXORIA_DECLARE_OBJECT()

    using CProcessingUnitBase::Assign;
    virtual CResult Assign(const CProcessingUnitCuda* unit);
    virtual CResult Assign(const CProcessingUnitCuda& unit);
    CProcessingUnitBase& operator=(const CProcessingUnitBase& unit) override;
    CProcessingUnitCuda& operator=(const CProcessingUnitCuda& unit) = default;
    const std::type_info& GetTypeInfo() const override;
    bool IsEqual(const CProcessingUnitBase* unit) const override;
    bool IsEqual(const CProcessingUnitBase& unit) const override;

    // EResult_OK when the runtime and the driver are installed, a device is present and the driver
    // is new enough (EResult_CudaVersionMismatched/EResult_HipVersionMismatched otherwise).
    static CResult IsCudaAvailable();
    static CResult IsCudaImageProcessingAvailable(int device);
    static CResult IsCudaDeepLearningAvailable(int device);
    static int GetAvailableCudaDeviceCount();
    // The runtime's current device; -1 first.
    static CResult GetDeviceIndex(int& device);
    static CResult SetDeviceIndex(int device);
    // Allocates, clears and frees a small block once per process; EResult_UnknownError while no
    // warm-up ran.
    static CResult WarmUp();
    static CQVArray<unsigned int> GetInvolvedCudaDeviceIndices();
    // Replaces the list unless it is locked; EResult_OK either way.
    static CResult SetInvolvedCudaDeviceIndices(const CQVArray<unsigned int>& indices);
    static CResult ClearInvolvedCudaDeviceIndices();
    static CResult LockToModifyInvolvedCudaDeviceIndices();
    // EResult_UnknownError when not locked.
    static CResult UnlockToModifyInvolvedCudaDeviceIndices();
    // The involved indices below the device count, ascending, or all devices when none are involved.
    static CQVArray<unsigned int> GetPermittedCudaDeviceIndices();
    // Bytes of the current device (64-bit), capped by the vendor's own figure for the same GPU.
    static CResult GetTotalCudaMemory(unsigned long long& bytes);
    static CResult GetAvailableCudaMemory(unsigned long long& bytes);
    static CResult GetBusID(int& bus);
    static CResult GetCudaComputeCapability(int device, int& major, int& minor);
    static CResult GetCudaDriverVersion(int& version);
};
} // namespace Base
} // namespace PixoriaLib
