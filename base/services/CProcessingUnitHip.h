// The processing unit that runs on an AMD GPU through the HIP runtime (libamdhip64, beside libamd_comgr), and the gateway to that runtime.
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
// entry point missing, EResult_HipFailure a runtime call failed, EResult_OutOfRange device index
// out of range, EResult_CouldNotFindDevice no device.
class PIXORIALIB_API CProcessingUnitHip : public CProcessingUnitBase
{
public:
    CProcessingUnitHip() = default;
    CProcessingUnitHip(const CProcessingUnitHip& other) = default;
    explicit CProcessingUnitHip(const CProcessingUnitHip* other);
    ~CProcessingUnitHip() override;

    PIXORIA_DECLARE_OBJECT()

    using CProcessingUnitBase::Assign;
    virtual CResult Assign(const CProcessingUnitHip* unit);
    virtual CResult Assign(const CProcessingUnitHip& unit);
    CProcessingUnitBase& operator=(const CProcessingUnitBase& unit) override;
    CProcessingUnitHip& operator=(const CProcessingUnitHip& unit) = default;
    const std::type_info& GetTypeInfo() const override;
    bool IsEqual(const CProcessingUnitBase* unit) const override;
    bool IsEqual(const CProcessingUnitBase& unit) const override;

    // EResult_OK when the runtime and the driver are installed, a device is present and the driver
    // is new enough (EResult_CudaVersionMismatched/EResult_HipVersionMismatched otherwise).
    static CResult IsHipAvailable();
    static CResult IsHipImageProcessingAvailable(int device);
    static CResult IsHipDeepLearningAvailable(int device);
    static int GetAvailableHipDeviceCount();
    // The runtime's current device; -1 first.
    static CResult GetDeviceIndex(int& device);
    static CResult SetDeviceIndex(int device);
    // Allocates, clears and frees a small block once per process; EResult_UnknownError while no
    // warm-up ran.
    static CResult WarmUp();
    static CQVArray<unsigned int> GetInvolvedHipDeviceIndices();
    // Replaces the list unless it is locked; EResult_OK either way.
    static CResult SetInvolvedHipDeviceIndices(const CQVArray<unsigned int>& indices);
    static CResult ClearInvolvedHipDeviceIndices();
    static CResult LockToModifyInvolvedHipDeviceIndices();
    // EResult_UnknownError when not locked.
    static CResult UnlockToModifyInvolvedHipDeviceIndices();
    // The involved indices below the device count, ascending, or all devices when none are involved.
    static CQVArray<unsigned int> GetPermittedHipDeviceIndices();
    // Bytes of the current device (64-bit), capped by the vendor's own figure for the same GPU.
    static CResult GetTotalHipMemory(unsigned long long& bytes);
    static CResult GetAvailableHipMemory(unsigned long long& bytes);
    static CResult GetBusID(int& bus);
    static CResult GetHipComputeCapability(int device, int& major, int& minor);
    static CResult GetHipDriverVersion(int& version);
};
} // namespace Base
} // namespace PixoriaLib
