#include "CAlgorithmBase.h"

#include <typeinfo>

#include <omp.h>

#include "CAmdGPUInformation.h"
#include "CNvidiaGPUInformation.h"
#include "CProcessingUnitCPU.h"
#include "CProcessingUnitCuda.h"
#include "CProcessingUnitHip.h"
#include "CProcessingUnitManager.h"
#include "CProcessingUnitOptimal.h"
#include "CSystemInformation.h"
#include "NumericConversion.h"

namespace PixoriaLib
{
namespace Foundation
{
using namespace Base;

namespace
{
bool HasAVX2(int instructions)
{
    return (instructions & ECPUInstructionType_AVX2) != 0;
}

bool HasSSE4(int instructions)
{
    return (instructions & ECPUInstructionType_SSE4) != 0;
}

// The level flag of the best kernels the processor can run.
unsigned int BestLevel(int instructions)
{
    if(HasAVX2(instructions))
        return CAlgorithmBase::EExecutionFlag_InstructionAVX2;
    if(HasSSE4(instructions))
        return CAlgorithmBase::EExecutionFlag_InstructionSSE4;
    return CAlgorithmBase::EExecutionFlag_InstructionNone;
}

// The level flag a processor unit asks for, given what the processor has.
unsigned int RequestedLevel(CProcessingUnitCPU::EInstruction instruction, int instructions)
{
    switch(instruction)
    {
    case CProcessingUnitCPU::EInstruction_SSE4:
        return HasSSE4(instructions) || HasAVX2(instructions) ? CAlgorithmBase::EExecutionFlag_InstructionSSE4
                                                              : CAlgorithmBase::EExecutionFlag_InstructionNone;
    case CProcessingUnitCPU::EInstruction_AVX2:
        return BestLevel(instructions);
    default:
        return CAlgorithmBase::EExecutionFlag_InstructionNone;
    }
}

const CProcessingUnitBase* EffectiveUnit(const CQVBase& object)
{
    const CProcessingUnitBase* unit = object.GetProcessingUnit();
    return unit ? unit : CProcessingUnitManager::GetProcessingUnit();
}

constexpr unsigned int ProcessorSeveralThreads =
    CAlgorithmBase::EExecutionFlag_Processor | CAlgorithmBase::EExecutionFlag_MultiThread;
} // namespace

CAlgorithmBase::CAlgorithmBase() = default;

CAlgorithmBase::CAlgorithmBase(const CAlgorithmBase& other) : CQVBase(other)
{
    CAlgorithmBase::Assign(&other);
}

CAlgorithmBase::CAlgorithmBase(const CAlgorithmBase* other)
{
    if(other)
        CAlgorithmBase::Assign(other);
}

CAlgorithmBase::~CAlgorithmBase() = default;

long long CAlgorithmBase::GetClassType() const
{
    return static_cast<long long>(typeid(CAlgorithmBase).hash_code());
}

CResult CAlgorithmBase::Assign(const CAlgorithmBase* other)
{
    if(!other)
        return EResult_NullPointer;
    m_executionFlags = other->m_executionFlags;
    m_threadCount = other->m_threadCount;
    SetProcessingUnit(other->GetProcessingUnit());
    return EResult_OK;
}

CResult CAlgorithmBase::Assign(const CAlgorithmBase& other)
{
    return Assign(&other);
}

CAlgorithmBase& CAlgorithmBase::operator=(const CAlgorithmBase& other)
{
    Assign(other);
    return *this;
}

CResult CAlgorithmBase::Clear()
{
    m_executionFlags = 0;
    m_threadCount = 1;
    return EResult_OK;
}

CResult CAlgorithmBase::Execute()
{
    return EResult_DidNotImplement;
}

unsigned int CAlgorithmBase::GetDefaultExecutionFlags() const
{
    return BestLevel(CSystemInformation::GetCPUInstruction()) | ProcessorSeveralThreads;
}

int CAlgorithmBase::GetAvailableThreadCount() const
{
    if(omp_in_parallel() || (m_executionFlags & EExecutionFlag_SingleThread))
        return 1;
    const int threads = omp_get_max_threads();
    return threads > 1 ? threads : 1;
}

unsigned long long CAlgorithmBase::GetRequiredMemorySize() const
{
    return 0;
}

CResult CAlgorithmBase::DecideExecutionMode(bool allowDevice)
{
    const CProcessingUnitBase* unit = EffectiveUnit(*this);
    m_executionFlags = GetDefaultExecutionFlags();
    m_threadCount = GetAvailableThreadCount();
    const int instructions = CSystemInformation::GetCPUInstruction();
    const unsigned int processorFallback = BestLevel(instructions) | ProcessorSeveralThreads;

    const bool cudaUnit = dynamic_cast<const CProcessingUnitCuda*>(unit) != nullptr;
    const bool hipUnit = dynamic_cast<const CProcessingUnitHip*>(unit) != nullptr;
    const bool optimal = !unit || dynamic_cast<const CProcessingUnitOptimal*>(unit) != nullptr;
    if(!optimal)
    {
        if(cudaUnit)
        {
            if(!CProcessingUnitCuda::IsCudaAvailable().IsOK())
                return EResult_UnsupportedProcessingUnit;
            m_executionFlags = EExecutionFlag_Cuda;
        }
        else if(hipUnit)
        {
            if(!CProcessingUnitHip::IsHipAvailable().IsOK())
                return EResult_UnsupportedProcessingUnit;
            m_executionFlags = EExecutionFlag_Hip;
        }
        else
        {
            if(m_executionFlags == EExecutionFlag_Cuda || m_executionFlags == EExecutionFlag_Hip)
                m_executionFlags = processorFallback;
            const auto* processor = dynamic_cast<const CProcessingUnitCPU*>(unit);
            if(processor && processor->GetInstruction() != CProcessingUnitCPU::EInstruction_Auto)
                m_executionFlags = (m_executionFlags & ~static_cast<unsigned int>(EExecutionFlag_InstructionMask)) |
                                   RequestedLevel(processor->GetInstruction(), instructions);
            const bool several = dynamic_cast<const CProcessingUnitCPUMulti*>(unit) != nullptr;
            m_executionFlags = (m_executionFlags & ~static_cast<unsigned int>(EExecutionFlag_ThreadMask)) |
                               (several ? EExecutionFlag_MultiThread : EExecutionFlag_SingleThread);
            m_threadCount = GetAvailableThreadCount();
        }
    }
    else if(allowDevice)
    {
        const bool cuda = (m_executionFlags & EExecutionFlag_Cuda) && CProcessingUnitCuda::IsCudaAvailable().IsOK();
        const bool hip = (m_executionFlags & EExecutionFlag_Hip) && CProcessingUnitHip::IsHipAvailable().IsOK();
        if(cuda || hip)
        {
            const unsigned long long need =
                ConvertToInteger<unsigned long long>(static_cast<double>(GetRequiredMemorySize()) * 1.05);
            int device = -1;
            unsigned long long available = 0;
            if(cuda)
            {
                CProcessingUnitCuda::GetDeviceIndex(device);
                available = CNvidiaGPUInformation::GetFreeMemory(static_cast<unsigned int>(device));
            }
            else
            {
                CProcessingUnitHip::GetDeviceIndex(device);
                available = CAmdGPUInformation::GetFreeMemory(static_cast<unsigned int>(device));
            }
            if(available < need)
                m_executionFlags = processorFallback;
        }
    }

    if((cudaUnit && !(m_executionFlags & EExecutionFlag_Cuda)) || (hipUnit && !(m_executionFlags & EExecutionFlag_Hip)))
        return EResult_UnsupportedProcessingUnit;
    return EResult_OK;
}

bool CAlgorithmBase::IsOptimalProcessingUnit() const
{
    const CProcessingUnitBase* unit = EffectiveUnit(*this);
    return !unit || dynamic_cast<const CProcessingUnitOptimal*>(unit) != nullptr;
}
} // namespace Foundation
} // namespace PixoriaLib
