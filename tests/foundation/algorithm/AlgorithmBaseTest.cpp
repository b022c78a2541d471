#include <gtest/gtest.h>

#include <future>
#include <memory>

#include <omp.h>

#include "CAlgorithmBase.h"
#include "CAlgorithmFeatureBase.h"
#include "CBernoulliNaiveBayes.h"
#include "CMultiVar.h"
#include "CProcessingUnitCPU.h"
#include "CProcessingUnitCuda.h"
#include "CProcessingUnitHip.h"
#include "CProcessingUnitManager.h"
#include "CProcessingUnitOptimal.h"
#include "CQVImage.h"
#include "CROIUtilities.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using namespace PixoriaLib::Foundation;

namespace
{
// The level flag the processor's best kernels give, found apart from the library.
unsigned int ProcessorLevel()
{
    __builtin_cpu_init();
    if(__builtin_cpu_supports("avx2"))
        return 0x40000;
    if(__builtin_cpu_supports("sse4.1") && __builtin_cpu_supports("sse4.2"))
        return 0x20000;
    return 0x10000;
}

// Whether another thread can take the object's lock right now.
bool LockableElsewhere(const CQVBase& object)
{
    return std::async(std::launch::async,
                      [&object] {
                          const bool taken = object.TryLock();
                          if(taken)
                              object.Unlock();
                          return taken;
                      })
        .get();
}

class AlgorithmBaseTest : public ::testing::Test
{
protected:
    void SetUp() override { CProcessingUnitManager::ResetProcessingUnit(); }
    void TearDown() override { CProcessingUnitManager::ResetProcessingUnit(); }
};
} // namespace

TEST_F(AlgorithmBaseTest, NewObjectRunsNothing)
{
    CAlgorithmBase algorithm;
    EXPECT_EQ(algorithm.GetExecutionFlags(), 0u);
    EXPECT_EQ(algorithm.GetThreadCount(), 1);
    EXPECT_EQ(algorithm.Execute().GetResultCode(), EResult_DidNotImplement);
    EXPECT_EQ(algorithm.Assign(static_cast<const CAlgorithmBase*>(nullptr)).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(algorithm.GetRequiredMemorySize(), 0u);
    EXPECT_TRUE(algorithm.IsOptimalProcessingUnit());
    EXPECT_EQ(algorithm.GetDefaultExecutionFlags(), 0x2000001u | ProcessorLevel());
}

TEST_F(AlgorithmBaseTest, ModeFollowsTheUnitThatApplies)
{
    const unsigned int best = ProcessorLevel();
    const int threads = omp_get_max_threads();
    CAlgorithmBase algorithm;
    EXPECT_EQ(algorithm.DecideExecutionMode(false).GetResultCode(), EResult_OK);
    EXPECT_EQ(algorithm.GetExecutionFlags(), 0x2000001u | best);
    EXPECT_EQ(algorithm.GetThreadCount(), threads);

    struct Case
    {
        const char* name;
        std::unique_ptr<CProcessingUnitBase> unit;
        unsigned int flags;
        int threads;
    };
    auto cpu = [](CProcessingUnitCPU::EInstruction instruction, bool several) -> std::unique_ptr<CProcessingUnitBase> {
        std::unique_ptr<CProcessingUnitCPU> unit(several ? new CProcessingUnitCPUMulti() : new CProcessingUnitCPU());
        unit->SetInstruction(instruction);
        return unit;
    };
    const unsigned int sse4OrNone = best == 0x10000 ? 0x10000u : 0x20000u;
    Case cases[] = {
        {"single, auto", cpu(CProcessingUnitCPU::EInstruction_Auto, false), 0x1000001u | best, 1},
        {"single, none", cpu(CProcessingUnitCPU::EInstruction_None, false), 0x1010001u, 1},
        {"single, SSE4", cpu(CProcessingUnitCPU::EInstruction_SSE4, false), 0x1000001u | sse4OrNone, 1},
        {"multi, AVX2", cpu(CProcessingUnitCPU::EInstruction_AVX2, true), 0x2000001u | best, threads},
        {"multi, none", cpu(CProcessingUnitCPU::EInstruction_None, true), 0x2010001u, threads},
    };
    for(Case& c : cases)
    {
        // On the object itself, and as the process's unit for an object without one.
        CAlgorithmBase own;
        own.SetProcessingUnit(c.unit.get());
        EXPECT_EQ(own.DecideExecutionMode(true).GetResultCode(), EResult_OK) << c.name;
        EXPECT_EQ(own.GetExecutionFlags(), c.flags) << c.name;
        EXPECT_EQ(own.GetThreadCount(), c.threads) << c.name;
        EXPECT_FALSE(own.IsOptimalProcessingUnit());

        CProcessingUnitManager::SetProcessingUnit(*c.unit);
        CAlgorithmBase plain;
        EXPECT_EQ(plain.DecideExecutionMode(true).GetResultCode(), EResult_OK) << c.name;
        EXPECT_EQ(plain.GetExecutionFlags(), c.flags) << c.name;
        CProcessingUnitManager::ResetProcessingUnit();
    }

    // No GPU runtime on a test machine: a CUDA or HIP unit cannot run.
    ASSERT_FALSE(CProcessingUnitCuda::IsCudaAvailable().IsOK());
    CAlgorithmBase gpu;
    gpu.SetProcessingUnit(CProcessingUnitCuda());
    EXPECT_EQ(gpu.DecideExecutionMode(true).GetResultCode(), EResult_UnsupportedProcessingUnit);
    gpu.SetProcessingUnit(CProcessingUnitHip());
    EXPECT_EQ(gpu.DecideExecutionMode(false).GetResultCode(), EResult_UnsupportedProcessingUnit);

    // Assign takes the flags, the thread count and the unit.
    CAlgorithmBase copy(gpu);
    EXPECT_NE(dynamic_cast<const CProcessingUnitHip*>(copy.GetProcessingUnit()), nullptr);
    EXPECT_EQ(copy.GetExecutionFlags(), gpu.GetExecutionFlags());
    EXPECT_EQ(copy.Clear().GetResultCode(), EResult_OK);
    EXPECT_EQ(copy.GetExecutionFlags(), 0u);
    EXPECT_EQ(copy.GetThreadCount(), 1);
}

TEST_F(AlgorithmBaseTest, OneThreadInsideAParallelRegion)
{
    CAlgorithmBase algorithm;
    int inside = 0;
    omp_set_num_threads(2);
#pragma omp parallel num_threads(2)
    {
#pragma omp single
        inside = algorithm.GetAvailableThreadCount();
    }
    EXPECT_EQ(inside, 1);
}

TEST_F(AlgorithmBaseTest, ARunLocksItsSourceAndTheThreadLimit)
{
    CQVImage source;
    ASSERT_EQ(source.AssignBlank(16, 8, 3, CMultiVar<int>(7), EPixelFormat_C1_U8, 4).GetResultCode(), EResult_OK);
    CAlgorithmFeatureBase feature;
    EXPECT_EQ(feature.GetElapsedMilliseconds(), -1.0);
    EXPECT_EQ(feature.GetRequiredMemorySize(), 0u);
    EXPECT_EQ(feature.SetSourceImage(source).GetResultCode(), EResult_OK);
    EXPECT_EQ(feature.GetSourceImage(), &source);
    EXPECT_EQ(feature.GetRequiredMemorySize(), 3u * 16u * 8u);

    EXPECT_EQ(feature.BeginExecution().GetResultCode(), EResult_OK);
    EXPECT_TRUE(feature.IsSourceLocked());
    EXPECT_FALSE(LockableElsewhere(source));
    EXPECT_EQ(feature.GetWorkingImage().GetPageCount(), 3);
    EXPECT_EQ(CProcessingUnitManager::SetMaxThreadLimit(1).GetResultCode(), EResult_Busy);
    EXPECT_EQ(feature.EndExecution().GetResultCode(), EResult_OK);
    EXPECT_FALSE(feature.IsSourceLocked());
    EXPECT_TRUE(LockableElsewhere(source));
    EXPECT_GE(feature.GetElapsedMilliseconds(), 0.0);
    EXPECT_EQ(CProcessingUnitManager::SetMaxThreadLimit(1).GetResultCode(), EResult_OK);

    // An excluded source, or one with locking off, is not locked.
    feature.GetExclusions().PushBack(&source);
    feature.BeginExecution();
    EXPECT_FALSE(feature.IsSourceLocked());
    feature.EndExecution();
    EXPECT_EQ(feature.GetExclusions().GetCount(), 0);
    feature.SetLockSourceImage(false);
    feature.BeginExecution();
    EXPECT_FALSE(feature.IsSourceLocked());
    feature.EndExecution();

    // Without a living source the working image is cleared.
    feature.SetSourceImage(nullptr);
    feature.BeginExecution();
    EXPECT_LE(feature.GetWorkingImage().GetPageCount(), 1);
    EXPECT_EQ(feature.GetWorkingImage().GetWidth(), 0);
    feature.EndExecution();
}

TEST_F(AlgorithmBaseTest, FeatureSettingsCopyAndClear)
{
    CQVImage source;
    CAlgorithmFeatureBase feature;
    feature.SetSourceImage(&source);
    feature.SetLockSourceImage(false);
    feature.SetFourthSetting(true);
    feature.SetCopyMode(true);
    feature.SetProcessingUnit(CProcessingUnitCPUMulti());

    CAlgorithmFeatureBase copy;
    EXPECT_EQ(copy.Assign(feature).GetResultCode(), EResult_OK);
    EXPECT_EQ(copy.GetSourceImage(), &source);
    EXPECT_FALSE(copy.IsLockSourceImage());
    EXPECT_TRUE(copy.GetFourthSetting());
    EXPECT_TRUE(copy.GetCopyMode());
    EXPECT_NE(dynamic_cast<const CProcessingUnitCPUMulti*>(copy.GetProcessingUnit()), nullptr);
    EXPECT_EQ(copy.Assign(static_cast<const CAlgorithmFeatureBase*>(nullptr)).GetResultCode(), EResult_NullPointer);

    EXPECT_EQ(copy.SetParameters(source).GetResultCode(), EResult_DidNotImplement);
    EXPECT_EQ(copy.SetReference(source).GetResultCode(), EResult_DidNotImplement);
    EXPECT_EQ(copy.GetResult(source).GetResultCode(), EResult_DidNotImplement);

    EXPECT_EQ(copy.Clear().GetResultCode(), EResult_OK);
    EXPECT_EQ(copy.GetSourceImage(), nullptr);
    EXPECT_TRUE(copy.IsLockSourceImage());
    EXPECT_FALSE(copy.GetSecondSetting());
    EXPECT_TRUE(copy.GetThirdSetting());
    EXPECT_FALSE(copy.GetFourthSetting());
    EXPECT_FALSE(copy.GetCopyMode());
}

TEST(AlgorithmShellsTest, NaiveBayesMakesObjectsOfItsClassAndRoiStateResets)
{
    const CBernoulliNaiveBayes model;
    std::unique_ptr<CQVBase> fresh(model.CreateNewObject());
    std::unique_ptr<CQVBase> copy(model.DuplicateObject());
    EXPECT_NE(dynamic_cast<CBernoulliNaiveBayes*>(fresh.get()), nullptr);
    EXPECT_NE(dynamic_cast<CBernoulliNaiveBayes*>(copy.get()), nullptr);
    EXPECT_EQ(fresh->GetClassType(), model.GetClassType());

    CROIUtilities roi;
    const CInternalROIState* before = roi.GetState();
    ASSERT_NE(before, nullptr);
    roi.Reset();
    EXPECT_NE(roi.GetState(), nullptr);
}
