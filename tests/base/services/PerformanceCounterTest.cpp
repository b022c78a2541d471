#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "CPerformanceCounter.h"
#include "DurationUnits.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

TEST(PerformanceCounterTest, UnitsKeepWholeMillisecondsAndMicroseconds)
{
    const long long duration = 1234567800; // 1.2345678 s
    EXPECT_DOUBLE_EQ(DurationUnits::ToSeconds(duration), 1.234);
    EXPECT_DOUBLE_EQ(DurationUnits::ToMilliseconds(duration), 1234.567);
    EXPECT_DOUBLE_EQ(DurationUnits::ToMicroseconds(duration), 1234567.8);
    EXPECT_DOUBLE_EQ(DurationUnits::ToSeconds(999999), 0.0);
}

TEST(PerformanceCounterTest, CheckPointsMeasureFromStart)
{
    CPerformanceCounter counter;
    counter.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    counter.CheckPoint();
    counter.CheckPoint();
    ASSERT_EQ(counter.GetCheckPointCount(), 2);
    EXPECT_GE(counter.GetCheckPointInMilliSecond(0), 20.0);
    EXPECT_LE(counter.GetCheckPointInMilliSecond(0), counter.GetCheckPointInMilliSecond(1));
    EXPECT_GE(counter.GetCheckPointInMicroSecond(0), 20000.0);
    EXPECT_GE(counter.GetElapsedTimeFromStartInSecond(), 0.02);

    for(long long index : {-1LL, 2LL})
    {
        EXPECT_EQ(counter.GetCheckPointInSecond(index), -1.0);
        EXPECT_EQ(counter.GetCheckPointInMilliSecond(index), -1.0);
        EXPECT_EQ(counter.GetCheckPointInMicroSecond(index), -1.0);
    }

    counter.Clear();
    EXPECT_EQ(counter.GetCheckPointCount(), 0);
    EXPECT_GE(counter.GetElapsedTimeFromStartInMilliSecond(), 20.0); // the start stays
}

TEST(PerformanceCounterTest, CopiesTakeStartAndCheckPoints)
{
    CPerformanceCounter counter;
    counter.Start();
    counter.CheckPoint();

    CPerformanceCounter copy(counter);
    EXPECT_EQ(copy.GetCheckPointCount(), 1);
    EXPECT_EQ(copy.GetCheckPointInMicroSecond(0), counter.GetCheckPointInMicroSecond(0));

    CPerformanceCounter target;
    target.CheckPoint();
    target.CheckPoint();
    target = counter;
    EXPECT_EQ(target.GetCheckPointCount(), 1);

    // A null source empties the check points and keeps the start.
    const double before = target.GetElapsedTimeFromStartInMicroSecond();
    target.Assign(nullptr);
    EXPECT_EQ(target.GetCheckPointCount(), 0);
    EXPECT_GE(target.GetElapsedTimeFromStartInMicroSecond(), before);
    EXPECT_LT(target.GetElapsedTimeFromStartInSecond(), 60.0);

    std::unique_ptr<CQVBase> duplicate(counter.DuplicateObject());
    auto* duplicated = dynamic_cast<CPerformanceCounter*>(duplicate.get());
    ASSERT_NE(duplicated, nullptr);
    EXPECT_EQ(duplicated->GetCheckPointCount(), 1);
    std::unique_ptr<CQVBase> fresh(counter.CreateNewObject());
    ASSERT_NE(dynamic_cast<CPerformanceCounter*>(fresh.get()), nullptr);
    EXPECT_EQ(static_cast<CPerformanceCounter*>(fresh.get())->GetCheckPointCount(), 0);
}
