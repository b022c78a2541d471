// The base of the library's algorithm objects: where and how an algorithm runs.
#pragma once

#include "CQVBase.h"
#include "CResult.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Foundation
{
// The execution flags say where an algorithm runs (processor, a CUDA or a HIP device), with which
// instruction level on the processor and on how many threads. DecideExecutionMode sets them from
// the processing unit of the object, or of the process when the object has none.
class PIXORIALIB_API CAlgorithmBase : public Base::CQVBase
{
public:
    enum EExecutionFlag : unsigned int
    {
        EExecutionFlag_Processor = 0x1,
        // Runs on a CUDA (HIP) device; in the defaults of a derived class: CUDA (HIP) is supported.
        EExecutionFlag_Cuda = 0x2,
        EExecutionFlag_Hip = 0x4,
        EExecutionFlag_InstructionNone = 0x10000,
        EExecutionFlag_InstructionSSE4 = 0x20000,
        EExecutionFlag_InstructionAVX2 = 0x40000,
        EExecutionFlag_InstructionMask = 0xF0000,
        EExecutionFlag_SingleThread = 0x1000000,
        EExecutionFlag_MultiThread = 0x2000000,
        EExecutionFlag_ThreadMask = 0xF000000,
    };

    CAlgorithmBase();
    // As Assign; a null algorithm leaves the defaults.
    CAlgorithmBase(const CAlgorithmBase& other);
    explicit CAlgorithmBase(const CAlgorithmBase* other);
    ~CAlgorithmBase() override;
    long long GetClassType() const override;

    // Copies the flags, the thread count and the processing unit; EResult_NullPointer for null.
    virtual CResult Assign(const CAlgorithmBase* other);
    virtual CResult Assign(const CAlgorithmBase& other);
    virtual CAlgorithmBase& operator=(const CAlgorithmBase& other);
    // Flags 0, thread count 1.
    virtual CResult Clear();
    // EResult_DidNotImplement: this class runs nothing.
    virtual CResult Execute();
    // Processor, several threads and the best instruction level of the processor.
    virtual unsigned int GetDefaultExecutionFlags() const;
    // 1 inside a parallel region or with the one-thread flag; else the parallel loops' thread limit.
    virtual int GetAvailableThreadCount() const;
    // Bytes the algorithm needs on a device; 0 here.
    virtual unsigned long long GetRequiredMemorySize() const;
    // Sets the flags and the thread count for the next run. EResult_UnsupportedProcessingUnit when
    // the unit asks for a CUDA or HIP device that cannot be used; otherwise EResult_OK. With
    // allowDevice, an optimal unit (or none) moves the work to a supported GPU when it has the free
    // memory the algorithm needs.
    virtual CResult DecideExecutionMode(bool allowDevice);
    // True when the unit that applies (the object's, else the process's) is optimal, or there is none.
    virtual bool IsOptimalProcessingUnit() const;

    unsigned int GetExecutionFlags() const { return m_executionFlags; }
    int GetThreadCount() const { return m_threadCount; }

protected:
    unsigned int m_executionFlags = 0;
    int m_threadCount = 1;
};
} // namespace Foundation
} // namespace PixoriaLib
