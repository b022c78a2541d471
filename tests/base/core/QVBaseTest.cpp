#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>
#include <thread>
#include <vector>

#include <zlib.h>

#include "CLog.h"
#include "CProcessingUnitBase.h"
#include "CQVBase.h"
#include "ScratchFolder.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
class CTestObject : public CQVBase
{
public:
    PIXORIA_DECLARE_OBJECT()
    int value = 0;
};
PIXORIA_DEFINE_OBJECT(CTestObject)

class COtherUnit : public CProcessingUnitBase
{
public:
    PIXORIA_DECLARE_OBJECT()
};
PIXORIA_DEFINE_OBJECT(COtherUnit)

// A unit whose copy is not a processing unit.
class CBrokenUnit : public CProcessingUnitBase
{
public:
    CQVBase* DuplicateObject() const override { return new CTestObject(); }
};
} // namespace

TEST(QVBaseTest, NewObjectHasNothingAndMakesNothing)
{
    const CTestObject object;
    EXPECT_EQ(object.GetProcessingUnit(), nullptr);
    EXPECT_EQ(object.GetHandle(), 0u);
    EXPECT_EQ(object.GetHandleType(), 0u);
    EXPECT_FALSE(object.IsSharedSynchronizationObject());
    EXPECT_FALSE(object.IsValid());
}

TEST(QVBaseTest, TryLockIsNotRecursive)
{
    CTestObject object;
    EXPECT_TRUE(object.TryLock());
    EXPECT_FALSE(object.TryLock());
    object.Unlock();
    EXPECT_TRUE(object.TryLock());
    object.Unlock();
}

TEST(QVBaseTest, RelockByHolderReportsBusyInsteadOfDeadlocking)
{
    CTestObject object;
    object.Lock();
    try
    {
        object.Lock();
        FAIL() << "a second Lock by the holder must throw";
    }
    catch(const std::system_error& e)
    {
        EXPECT_EQ(e.code(), std::errc::device_or_resource_busy);
    }
    object.Unlock();
}

TEST(QVBaseTest, UnlockWithoutMutexDoesNothing)
{
    CTestObject object;
    object.Unlock();
    EXPECT_TRUE(object.TryLock());
    object.Unlock();
}

TEST(QVBaseTest, LockWaitsForOtherThread)
{
    CTestObject object;
    object.Lock();
    bool gotIt = true;
    std::thread other([&] { gotIt = object.TryLock(); });
    other.join();
    EXPECT_FALSE(gotIt);
    object.Unlock();
    std::thread again([&] {
        object.Lock();
        object.Unlock();
    });
    again.join();
}

TEST(QVBaseTest, FirstUseFromManyThreadsMakesOneMutex)
{
    for(int round = 0; round < 20; ++round)
    {
        CTestObject object;
        int counter = 0;
        std::vector<std::thread> threads;
        for(int t = 0; t < 8; ++t)
            threads.emplace_back([&] {
                for(int i = 0; i < 100; ++i)
                {
                    object.Lock();
                    ++counter;
                    object.Unlock();
                }
            });
        for(auto& thread : threads)
            thread.join();
        EXPECT_EQ(counter, 800);
    }
}

TEST(QVBaseTest, SharedMutexLocksBothObjects)
{
    CTestObject a, b;
    EXPECT_EQ(b.ShareSynchronizationObject(&a).GetResultCode(), EResult_OK);
    EXPECT_TRUE(b.IsSharedSynchronizationObject());
    a.Lock();
    EXPECT_FALSE(b.TryLock());
    a.Unlock();
    EXPECT_TRUE(b.TryLock());
    EXPECT_FALSE(a.TryLock());
    b.Unlock();

    EXPECT_EQ(b.ShareSynchronizationObject(nullptr).GetResultCode(), EResult_OK);
    EXPECT_FALSE(b.IsSharedSynchronizationObject());
    a.Lock();
    EXPECT_TRUE(b.TryLock());
    b.Unlock();
    a.Unlock();
}

TEST(QVBaseTest, SharingWhileLenderIsLockedKeepsItLocked)
{
    CTestObject a, b;
    a.Lock();
    b.ShareSynchronizationObject(&a);
    EXPECT_FALSE(b.TryLock());
    a.Unlock();
    EXPECT_TRUE(b.TryLock());
    b.Unlock();
}

TEST(QVBaseTest, ShareWithNullOnFreshObjectChangesNothing)
{
    CTestObject object;
    EXPECT_EQ(object.ShareSynchronizationObject(nullptr).GetResultCode(), EResult_OK);
    EXPECT_FALSE(object.IsSharedSynchronizationObject());
}

TEST(QVBaseTest, CopyGetsNoLockUnitOrHandle)
{
    CTestObject original;
    original.value = 7;
    original.SetHandle(5);
    original.SetHandleType(6);
    original.SetProcessingUnit(CProcessingUnitBase());
    original.Lock();

    CTestObject copy(original);
    EXPECT_EQ(copy.value, 7);
    EXPECT_EQ(copy.GetHandle(), 0u);
    EXPECT_EQ(copy.GetHandleType(), 0u);
    EXPECT_EQ(copy.GetProcessingUnit(), nullptr);
    EXPECT_TRUE(copy.TryLock());
    copy.Unlock();

    CTestObject target;
    target.SetHandle(9);
    target = original;
    EXPECT_EQ(target.GetHandle(), 9u);
    original.Unlock();
}

TEST(QVBaseTest, CreationProtocol)
{
    CTestObject object;
    object.value = 3;
    CQVBase* copy = object.DuplicateObject();
    CQVBase* fresh = object.CreateNewObject();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(static_cast<CTestObject*>(copy)->value, 3);
    EXPECT_EQ(static_cast<CTestObject*>(fresh)->value, 0);
    EXPECT_EQ(copy->GetClassType(), object.GetClassType());
    EXPECT_NE(CProcessingUnitBase().GetClassType(), object.GetClassType());
    delete copy;
    delete fresh;
}

TEST(QVBaseTest, ClassNames)
{
    const CProcessingUnitBase unit;
    EXPECT_STREQ(unit.GetClassNameWithNamespace(), "PixoriaLib::Base::CProcessingUnitBase");
    EXPECT_STREQ(unit.GetClassNameWithoutNamespace(), "CProcessingUnitBase");
    const char* name = "PixoriaLib::Base::CProcessingUnitBase";
    EXPECT_EQ(unit.GetClassHash(), static_cast<unsigned int>(crc32(0, reinterpret_cast<const Bytef*>(name), 37)));
}

TEST(QVBaseTest, ProcessingUnitBinding)
{
    CTestObject object;
    EXPECT_EQ(object.SetProcessingUnit(nullptr).GetResultCode(), EResult_OK);
    EXPECT_EQ(object.GetProcessingUnit(), nullptr);

    const CProcessingUnitBase unit;
    EXPECT_EQ(object.SetProcessingUnit(unit).GetResultCode(), EResult_OK);
    const CProcessingUnitBase* held = object.GetProcessingUnit();
    ASSERT_NE(held, nullptr);
    EXPECT_NE(held, &unit);

    // The same kind again keeps the held copy.
    EXPECT_EQ(object.SetProcessingUnit(CProcessingUnitBase()).GetResultCode(), EResult_OK);
    EXPECT_EQ(object.GetProcessingUnit(), held);

    // Another kind replaces it.
    EXPECT_EQ(object.SetProcessingUnit(COtherUnit()).GetResultCode(), EResult_OK);
    EXPECT_NE(dynamic_cast<const COtherUnit*>(object.GetProcessingUnit()), nullptr);

    // A copy that is not a unit: EResult_FailedToCreateObject and no unit left.
    EXPECT_EQ(object.SetProcessingUnit(CBrokenUnit()).GetResultCode(), EResult_FailedToCreateObject);
    EXPECT_EQ(object.GetProcessingUnit(), nullptr);

    object.SetProcessingUnit(unit);
    EXPECT_EQ(object.SetProcessingUnit(nullptr).GetResultCode(), EResult_OK);
    EXPECT_EQ(object.GetProcessingUnit(), nullptr);
}

TEST(QVBaseTest, ThrowWritesLogLineAndThrows)
{
    ScratchFolder folder;
    CLog::SetLogPath(folder.Wide().c_str());
    const CProcessingUnitBase unit;
    try
    {
        unit.Throw(CResult(EResult_NullPointer));
        FAIL();
    }
    catch(const CResult& thrown)
    {
        EXPECT_EQ(thrown.GetResultCode(), EResult_NullPointer);
    }
    try
    {
        unit.Throw(std::out_of_range("index"), L"extra");
        FAIL();
    }
    catch(const std::exception& thrown)
    {
        EXPECT_STREQ(thrown.what(), "index");
    }
    CLog::Terminate();

    std::string text;
    for(const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        text += ScratchFolder::ReadBytes(entry.path().string());
    EXPECT_NE(text.find("] Exception occurs. Code : 13, Message : [NullPointer], Class : "
                        "PixoriaLib::Base::CProcessingUnitBase\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("] Exception occurs. Message : index, Class : PixoriaLib::Base::CProcessingUnitBase, "
                        "Extra Message : extra\r\n"),
              std::string::npos);
}

template<typename T>
class MarkerTest : public testing::Test
{
};
using MarkerTypes = testing::Types<int, unsigned int, long long, unsigned long long, float, double>;
TYPED_TEST_SUITE(MarkerTest, MarkerTypes);

TYPED_TEST(MarkerTest, InvalidMarkerIsTheOnlyInvalidValue)
{
    TypeParam value{};
    EXPECT_TRUE(CQVBase::IsValid(value));
    CQVBase::GenerateInvalid(value);
    EXPECT_FALSE(CQVBase::IsValid(value));
    EXPECT_FALSE(CQVBase::IsValid(&value));
    EXPECT_FALSE(CQVBase::IsValid(static_cast<const TypeParam*>(nullptr)));
    CQVBase::GenerateInvalid(static_cast<TypeParam*>(nullptr)); // does nothing
    CQVBase::GenerateMax(value);
    EXPECT_EQ(value, std::numeric_limits<TypeParam>::max());
    CQVBase::GenerateMin(&value);
    EXPECT_EQ(value, std::numeric_limits<TypeParam>::lowest());
}

TEST(QVBaseMarkers, TableValues)
{
    int i;
    CQVBase::GenerateInvalid(i);
    EXPECT_EQ(i, -1431655766);
    unsigned int u;
    CQVBase::GenerateInvalid(u);
    EXPECT_EQ(u, 2863311530u);
    CQVBase::GenerateMinInt32(u);
    EXPECT_EQ(u, 2147483648u);
    CQVBase::GenerateMinInt31(u);
    EXPECT_EQ(u, 3221225472u);
    unsigned long long ull;
    CQVBase::GenerateMinInt32(ull);
    EXPECT_EQ(ull, 18446744071562067968ULL);
    CQVBase::GenerateMinInt31(ull);
    EXPECT_EQ(ull, 18446744072635809792ULL);
    float f;
    CQVBase::GenerateMaxInt32(f);
    EXPECT_EQ(f, 2147483648.0f);
    CQVBase::GenerateMaxInt31(f);
    EXPECT_EQ(f, 1073741824.0f);
    double d;
    CQVBase::GenerateMaxInt32(d);
    EXPECT_EQ(d, 2147483647.0);
    CQVBase::GenerateInvalid(d);
    EXPECT_TRUE(std::isinf(d) && d > 0);
    d = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(CQVBase::IsValid(d));
}
