#include <gtest/gtest.h>

#include <memory>

#include "CProcessingUnitCPU.h"
#include "CProcessingUnitOptimal.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

TEST(ProcessingUnitTest, EqualityByClassAndInstructionLevel)
{
    CProcessingUnitCPU one;
    CProcessingUnitCPU two;
    one.SetInstruction(CProcessingUnitCPU::EInstruction_SSE4);
    two.SetInstruction(CProcessingUnitCPU::EInstruction_AVX2);
    EXPECT_FALSE(one.IsEqual(two));
    two.SetInstruction(CProcessingUnitCPU::EInstruction_SSE4);
    EXPECT_TRUE(one.IsEqual(two));
    EXPECT_FALSE(one.IsEqual(static_cast<const CProcessingUnitBase*>(nullptr)));

    CProcessingUnitCPUMulti multi;
    multi.SetInstruction(CProcessingUnitCPU::EInstruction_SSE4);
    EXPECT_FALSE(one.IsEqual(multi));
    EXPECT_FALSE(multi.IsEqual(one));
    CProcessingUnitCPUMulti otherMulti;
    otherMulti.SetInstruction(CProcessingUnitCPU::EInstruction_SSE4);
    EXPECT_TRUE(multi.IsEqual(otherMulti));

    const CProcessingUnitOptimal optimal;
    const CProcessingUnitOptimal otherOptimal;
    EXPECT_FALSE(optimal.IsEqual(otherOptimal));                                          // by reference: never
    EXPECT_TRUE(optimal.IsEqual(static_cast<const CProcessingUnitBase*>(&otherOptimal))); // by pointer: same class
    EXPECT_FALSE(optimal.IsEqual(static_cast<const CProcessingUnitBase*>(&one)));
}

TEST(ProcessingUnitTest, AssignmentAndCopies)
{
    CProcessingUnitCPU source;
    source.SetInstruction(CProcessingUnitCPU::EInstruction_AVX2);
    CProcessingUnitCPU target;
    EXPECT_EQ(target.GetInstruction(), CProcessingUnitCPU::EInstruction_Auto);
    EXPECT_EQ(target.Assign(source).GetResultCode(), EResult_OK);
    EXPECT_EQ(target.GetInstruction(), CProcessingUnitCPU::EInstruction_AVX2);
    EXPECT_EQ(target.Assign(static_cast<const CProcessingUnitCPU*>(nullptr)).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(target.Assign(static_cast<const CProcessingUnitBase*>(nullptr)).GetResultCode(), EResult_NullPointer);

    CProcessingUnitCPUMulti multi;
    CProcessingUnitBase& asBase = multi;
    asBase = source; // through the table: copies the level from a processor unit
    EXPECT_EQ(multi.GetInstruction(), CProcessingUnitCPU::EInstruction_AVX2);
    CProcessingUnitCPU fromOptimal;
    static_cast<CProcessingUnitBase&>(fromOptimal) = CProcessingUnitOptimal();
    EXPECT_EQ(fromOptimal.GetInstruction(), CProcessingUnitCPU::EInstruction_Auto);

    const CProcessingUnitCPU copy(source);
    EXPECT_EQ(copy.GetInstruction(), CProcessingUnitCPU::EInstruction_AVX2);
    const CProcessingUnitCPU fromNull(static_cast<const CProcessingUnitCPU*>(nullptr));
    EXPECT_EQ(fromNull.GetInstruction(), CProcessingUnitCPU::EInstruction_Auto);

    std::unique_ptr<CQVBase> duplicate(multi.DuplicateObject());
    auto* duplicatedMulti = dynamic_cast<CProcessingUnitCPUMulti*>(duplicate.get());
    ASSERT_NE(duplicatedMulti, nullptr);
    EXPECT_EQ(duplicatedMulti->GetInstruction(), CProcessingUnitCPU::EInstruction_AVX2);
    std::unique_ptr<CQVBase> fresh(multi.CreateNewObject());
    ASSERT_NE(dynamic_cast<CProcessingUnitCPUMulti*>(fresh.get()), nullptr);
    EXPECT_EQ(dynamic_cast<CProcessingUnitCPUMulti*>(fresh.get())->GetInstruction(),
              CProcessingUnitCPU::EInstruction_Auto);
    EXPECT_EQ(&multi.GetTypeInfo(), &typeid(CProcessingUnitCPUMulti));
}

TEST(ProcessingUnitTest, ObjectKeepsAnEqualHeldUnit)
{
    CProcessingUnitCPU object; // any CQVBase object
    CProcessingUnitCPU unit;
    unit.SetInstruction(CProcessingUnitCPU::EInstruction_SSE4);
    EXPECT_EQ(object.SetProcessingUnit(unit).GetResultCode(), EResult_OK);
    const CProcessingUnitBase* held = object.GetProcessingUnit();
    ASSERT_NE(held, nullptr);
    CProcessingUnitCPU same;
    same.SetInstruction(CProcessingUnitCPU::EInstruction_SSE4);
    EXPECT_EQ(object.SetProcessingUnit(same).GetResultCode(), EResult_OK);
    EXPECT_EQ(object.GetProcessingUnit(), held);
    same.SetInstruction(CProcessingUnitCPU::EInstruction_AVX2);
    EXPECT_EQ(object.SetProcessingUnit(same).GetResultCode(), EResult_OK);
    ASSERT_NE(dynamic_cast<const CProcessingUnitCPU*>(object.GetProcessingUnit()), nullptr);
    EXPECT_EQ(dynamic_cast<const CProcessingUnitCPU*>(object.GetProcessingUnit())->GetInstruction(),
              CProcessingUnitCPU::EInstruction_AVX2);
}
