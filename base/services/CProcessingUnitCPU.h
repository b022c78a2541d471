// Processing units that run on the processor: one thread, or several.
#pragma once

#include "CProcessingUnitBase.h"

namespace PixoriaLib
{
namespace Base
{
// One thread on the processor, with a preferred instruction level.
class PIXORIALIB_API CProcessingUnitCPU : public CProcessingUnitBase
{
public:
    // -1 no preference (the best level the processor offers), 0 the baseline kernels, 1 the SSE4
    // kernels, 2 the AVX2 kernels (each falling back to the best lower level the processor has).
    enum EInstruction : int
    {
        EInstruction_Auto = -1,
        EInstruction_None = 0,
        EInstruction_SSE4 = 1,
        EInstruction_AVX2 = 2,
    };

    CProcessingUnitCPU() = default;
    CProcessingUnitCPU(const CProcessingUnitCPU& other);
    explicit CProcessingUnitCPU(const CProcessingUnitCPU* other);
    ~CProcessingUnitCPU() override;

    PIXORIA_DECLARE_OBJECT()

    using CProcessingUnitBase::Assign;
    CResult Assign(const CProcessingUnitBase* unit) override;
    // EResult_NullPointer for null; otherwise copies the instruction level.
    virtual CResult Assign(const CProcessingUnitCPU* unit);
    virtual CResult Assign(const CProcessingUnitCPU& unit);
    // Copies the instruction level when the source is a processor unit.
    CProcessingUnitBase& operator=(const CProcessingUnitBase& unit) override;
    CProcessingUnitCPU& operator=(const CProcessingUnitCPU& unit);
    const std::type_info& GetTypeInfo() const override;
    // Same class and the same instruction level.
    bool IsEqual(const CProcessingUnitBase* unit) const override;
    bool IsEqual(const CProcessingUnitBase& unit) const override;

    virtual void SetInstruction(EInstruction instruction);
    virtual EInstruction GetInstruction() const;

private:
    EInstruction m_instruction = EInstruction_Auto;
};

// Several threads on the processor.
class PIXORIALIB_API CProcessingUnitCPUMulti : public CProcessingUnitCPU
{
public:
    CProcessingUnitCPUMulti() = default;
    CProcessingUnitCPUMulti(const CProcessingUnitCPUMulti& other);
    explicit CProcessingUnitCPUMulti(const CProcessingUnitCPUMulti* other);
    ~CProcessingUnitCPUMulti() override;

    PIXORIA_DECLARE_OBJECT()

    using CProcessingUnitCPU::Assign;
    virtual CResult Assign(const CProcessingUnitCPUMulti* unit);
    virtual CResult Assign(const CProcessingUnitCPUMulti& unit);
    CProcessingUnitBase& operator=(const CProcessingUnitBase& unit) override;
    CProcessingUnitCPUMulti& operator=(const CProcessingUnitCPUMulti& unit);
    const std::type_info& GetTypeInfo() const override;
    bool IsEqual(const CProcessingUnitBase* unit) const override;
    bool IsEqual(const CProcessingUnitBase& unit) const override;
};
} // namespace Base
} // namespace PixoriaLib
