#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "CQVArray.h"

using namespace PixoriaLib::Base;

namespace
{
template<typename T>
T* CachedData(const CQVArray<T>& array)
{
    return CQVArrayCacheView<T>::GetCachedData(array);
}

template<typename T>
int CachedCount(const CQVArray<T>& array)
{
    return CQVArrayCacheView<T>::GetCachedCount(array);
}

// The cached fields agree with the container.
template<typename T>
::testing::AssertionResult CacheIsFresh(const CQVArray<T>& array)
{
    const long long count = array.GetCount();
    T* expected = count ? array.GetBuffer() : nullptr;
    if(CachedData(array) != expected || CachedCount(array) != count)
        return ::testing::AssertionFailure() << "cached " << CachedCount(array) << " elements, container " << count;
    return ::testing::AssertionSuccess();
}

CQVArray<int> MakeInts(std::initializer_list<int> values)
{
    CQVArray<int> array;
    for(int value : values)
        array.PushBack(value);
    return array;
}

std::vector<int> ToVector(const CQVArray<int>& array)
{
    return std::vector<int>(array.GetBuffer(), array.GetBuffer() + array.GetCount());
}

bool Less(const int& a, const int& b)
{
    return a < b;
}

bool Greater(const int& a, const int& b)
{
    return a > b;
}

// Counts its destructions; the arrays of pointers must never run them.
class CCountedObject : public CQVBase
{
public:
    explicit CCountedObject(int* destroyed) : m_destroyed(destroyed) {}
    ~CCountedObject() override { ++*m_destroyed; }
    long long GetClassType() const override { return 1; }

private:
    int* m_destroyed;
};

// An array whose single-element insertion is replaced: every single-element push must reach it.
class CLoggingArray : public CQVArray<int>
{
public:
    int inserts = 0;
    int* InsertAt(long long index, const int& value) override
    {
        ++inserts;
        return CQVArray<int>::InsertAt(index, value);
    }
    using CQVArray<int>::InsertAt;
};
} // namespace

TEST(QVArrayTest, NewArrayIsEmptyWithoutBuffer)
{
    const CQVArray<int> array;
    EXPECT_EQ(array.GetCount(), 0);
    EXPECT_TRUE(array.IsEmpty());
    EXPECT_EQ(array.GetBuffer(), nullptr);
    EXPECT_EQ(CachedData(array), nullptr);
    EXPECT_EQ(CachedCount(array), 0);
    EXPECT_FALSE(array.IsValid());
}

TEST(QVArrayTest, PushBackReturnsTheNewElementAndRefreshesTheCache)
{
    CQVArray<int> array;
    int* first = array.PushBack(5);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, 5);
    EXPECT_EQ(first, array.GetBuffer());
    EXPECT_EQ(CachedData(array), array.GetBuffer());
    EXPECT_EQ(CachedCount(array), 1);

    for(int i = 1; i < 1000; ++i)
    {
        int* added = array.PushBack(i);
        ASSERT_EQ(added, array.GetBuffer() + i);
        ASSERT_EQ(*added, i);
    }
    EXPECT_TRUE(CacheIsFresh(array));
    EXPECT_EQ(array.Front(), 5);
    EXPECT_EQ(array.Back(), 999);
}

TEST(QVArrayTest, ClearKeepsTheBufferAndShrinkToFitFreesIt)
{
    CQVArray<int> array = MakeInts({1, 2, 3});
    int* buffer = array.GetBuffer();
    array.Clear();
    EXPECT_EQ(array.GetCount(), 0);
    EXPECT_EQ(CachedData(array), nullptr);
    EXPECT_EQ(CachedCount(array), 0);
    EXPECT_EQ(array.GetBuffer(), buffer);
    array.ShrinkToFit();
    EXPECT_EQ(array.GetBuffer(), nullptr);

    array.Reserve(100);
    array.PushBack(7);
    array.ShrinkToFit();
    EXPECT_EQ(array.GetContainer()->capacity(), 1u);
    EXPECT_TRUE(CacheIsFresh(array));
}

TEST(QVArrayTest, IndexTestedAccessThrowsOutOfRangeAndChangesNothing)
{
    CQVArray<int> array = MakeInts({10, 20, 30});
    for(long long index : {-1LL, 3LL, 4LL, LLONG_MIN, LLONG_MAX})
    {
        SCOPED_TRACE(index);
        EXPECT_THROW(array.GetAt(index), std::out_of_range);
        EXPECT_THROW(array[index], std::out_of_range);
        EXPECT_THROW(array.SetAt(index, 99), std::out_of_range);
    }
    EXPECT_THROW(array[-1], std::out_of_range);
    EXPECT_THROW(array[3u], std::out_of_range);
    EXPECT_THROW(array[~0ULL], std::out_of_range);
    EXPECT_EQ(ToVector(array), (std::vector<int>{10, 20, 30}));

    EXPECT_EQ(array[0], 10);
    EXPECT_EQ(array[1u], 20);
    EXPECT_EQ(array[2LL], 30);
    EXPECT_EQ(array[2ULL], 30);
    array.SetAt(1, 21);
    array.GetAt(2) = 31;
    EXPECT_EQ(ToVector(array), (std::vector<int>{10, 21, 31}));
}

TEST(QVArrayTest, FrontAndBackOfAnEmptyArrayThrow)
{
    CQVArray<int> array;
    EXPECT_THROW(array.Front(), std::out_of_range);
    EXPECT_THROW(array.Back(), std::out_of_range);
    array.PushBack(4);
    array.PushBack(6);
    EXPECT_EQ(array.Front(), 4);
    EXPECT_EQ(array.Back(), 6);
}

TEST(QVArrayTest, SingleInsertions)
{
    CQVArray<int> array = MakeInts({1, 2, 3});
    EXPECT_EQ(*array.InsertAt(3, 4), 4); // at the count: appends
    EXPECT_EQ(*array.InsertAt(0, 0), 0);
    int* middle = array.InsertAt(2, 15);
    EXPECT_EQ(middle, array.GetBuffer() + 2);
    EXPECT_EQ(*array.PushFront(-1), -1);
    EXPECT_EQ(*array.Append(5), 5);
    EXPECT_EQ(ToVector(array), (std::vector<int>{-1, 0, 1, 15, 2, 3, 4, 5}));
    EXPECT_TRUE(CacheIsFresh(array));

    // Outside [0, count]: rejected without change.
    EXPECT_EQ(array.InsertAt(-1, 9), nullptr);
    EXPECT_EQ(array.InsertAt(9, 9), nullptr);
    const int values[] = {1, 2};
    EXPECT_EQ(array.InsertAt(9, values, 2), nullptr);
    EXPECT_EQ(array.InsertAt(-3, array), nullptr);
    EXPECT_EQ(array.GetCount(), 8);
}

TEST(QVArrayTest, InsertingAnElementOfTheSameArrayCopiesItFirst)
{
    CQVArray<int> array = MakeInts({1, 2, 3, 4});
    array.ShrinkToFit(); // the next insertion reallocates
    array.InsertAt(0, array[3]);
    array.PushBack(array[0]);
    array.InsertAt(2, array.Back());
    EXPECT_EQ(ToVector(array), (std::vector<int>{4, 1, 4, 2, 3, 4, 4}));
}

TEST(QVArrayTest, EmptyInsertionsReturnNullAndChangeNothing)
{
    CQVArray<int> array = MakeInts({1, 2});
    const int values[] = {7, 8, 9};
    const CQVArray<int> empty;
    EXPECT_EQ(array.PushBack(nullptr, 3), nullptr);
    EXPECT_EQ(array.PushBack(values, 0), nullptr);
    EXPECT_EQ(array.PushBack(values, -2), nullptr);
    EXPECT_EQ(array.PushBack(empty), nullptr);
    EXPECT_EQ(array.Append(empty), nullptr);
    EXPECT_EQ(array.PushFront(nullptr, 1), nullptr);
    EXPECT_EQ(ToVector(array), (std::vector<int>{1, 2}));
    EXPECT_TRUE(CacheIsFresh(array));
}

TEST(QVArrayTest, SeveralElementsAndArrays)
{
    CQVArray<int> array = MakeInts({1, 2});
    const int values[] = {7, 8, 9};
    int* first = array.PushBack(values, 3);
    EXPECT_EQ(first, array.GetBuffer() + 2);
    EXPECT_EQ(*array.PushFront(values + 1, 2), 8);
    const CQVArray<int> other = MakeInts({-1, -2});
    EXPECT_EQ(*array.InsertAt(1, other), -1);
    EXPECT_EQ(*array.PushFront(other), -1);
    EXPECT_EQ(*array.Append(other), -1);
    EXPECT_EQ(ToVector(array), (std::vector<int>{-1, -2, 8, -1, -2, 9, 1, 2, 7, 8, 9, -1, -2}));
    EXPECT_TRUE(CacheIsFresh(array));
}

TEST(QVArrayTest, AnArrayCanBeInsertedIntoItself)
{
    CQVArray<int> back = MakeInts({1, 2, 3});
    back.PushBack(back);
    EXPECT_EQ(ToVector(back), (std::vector<int>{1, 2, 3, 1, 2, 3}));

    CQVArray<int> appended = MakeInts({1, 2});
    appended.Append(appended);
    EXPECT_EQ(ToVector(appended), (std::vector<int>{1, 2, 1, 2}));

    CQVArray<int> middle = MakeInts({1, 2, 3});
    middle.InsertAt(1, middle);
    EXPECT_EQ(ToVector(middle), (std::vector<int>{1, 1, 2, 3, 2, 3}));

    CQVArray<int> front = MakeInts({5, 6});
    front.PushFront(front);
    EXPECT_EQ(ToVector(front), (std::vector<int>{5, 6, 5, 6}));

    CQVArray<int> part = MakeInts({1, 2, 3, 4});
    part.InsertAt(0, part.GetBuffer() + 2, 2);
    EXPECT_EQ(ToVector(part), (std::vector<int>{3, 4, 1, 2, 3, 4}));
}

TEST(QVArrayTest, Removal)
{
    CQVArray<int> array = MakeInts({1, 2, 3, 4, 5});
    array.RemoveAt(1);
    array.PopFront();
    array.PopBack();
    EXPECT_EQ(ToVector(array), (std::vector<int>{3, 4}));
    array.RemoveAt(-1);
    array.RemoveAt(2);
    EXPECT_EQ(ToVector(array), (std::vector<int>{3, 4}));
    array.RemoveAt(1);
    array.RemoveAt(0);
    EXPECT_TRUE(CacheIsFresh(array));
    EXPECT_EQ(CachedData(array), nullptr);
    array.PopBack(); // on an empty array: nothing
    array.PopFront();
    EXPECT_EQ(array.GetCount(), 0);
}

TEST(QVArrayTest, AssignCopiesAndHandlesItself)
{
    const CQVArray<int> source = MakeInts({1, 2, 3});
    CQVArray<int> array = MakeInts({9});
    array.Assign(source);
    EXPECT_EQ(ToVector(array), ToVector(source));
    EXPECT_NE(array.GetBuffer(), source.GetBuffer());

    int* buffer = array.GetBuffer();
    array.Assign(array);
    array = array;
    EXPECT_EQ(array.GetBuffer(), buffer);
    EXPECT_EQ(ToVector(array), (std::vector<int>{1, 2, 3}));

    array.Assign(static_cast<const CQVArray<int>*>(nullptr));
    EXPECT_TRUE(array.IsEmpty());
    EXPECT_TRUE(CacheIsFresh(array));

    const int values[] = {4, 5};
    array.Assign(values, 2);
    EXPECT_EQ(ToVector(array), (std::vector<int>{4, 5}));
    array.Assign(nullptr, 2);
    EXPECT_TRUE(array.IsEmpty());

    // A part of the array itself as the source.
    CQVArray<int> self = MakeInts({1, 2, 3, 4});
    self.Assign(self.GetBuffer() + 1, 2);
    EXPECT_EQ(ToVector(self), (std::vector<int>{2, 3}));

    const CQVArray<int> fromPointer(&source);
    const CQVArray<int> fromNull(static_cast<const CQVArray<int>*>(nullptr));
    EXPECT_EQ(ToVector(fromPointer), ToVector(source));
    EXPECT_TRUE(fromNull.IsEmpty());
}

TEST(QVArrayTest, ReverseRanges)
{
    struct Case
    {
        long long start;
        long long end;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0, -1, {4, 3, 2, 1}}, {1, 3, {1, 3, 2, 4}},  {0, 4, {4, 3, 2, 1}}, {2, 2, {1, 2, 3, 4}},
        {3, 1, {1, 2, 3, 4}},  {-1, 2, {1, 2, 3, 4}}, {0, 5, {1, 2, 3, 4}}, {1, -7, {1, 4, 3, 2}},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.start << ", " << c.end);
        CQVArray<int> array = MakeInts({1, 2, 3, 4});
        array.Reverse(c.start, c.end);
        EXPECT_EQ(ToVector(array), c.expected);
    }
}

TEST(QVArrayTest, SortRanges)
{
    struct Case
    {
        long long start;
        long long end;
        CQVArray<int>::CompareFunction compare;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0, -1, Less, {1, 2, 3, 5, 8, 9}},    {2, 4, Less, {5, 9, 1, 8, 3, 2}}, {0, -1, Greater, {9, 8, 5, 3, 2, 1}},
        {0, -1, nullptr, {1, 2, 3, 5, 8, 9}}, {4, 2, Less, {5, 9, 8, 1, 3, 2}}, {0, 7, Less, {5, 9, 8, 1, 3, 2}},
        {-2, 3, Less, {5, 9, 8, 1, 3, 2}},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.start << ", " << c.end);
        CQVArray<int> array = MakeInts({5, 9, 8, 1, 3, 2});
        array.Sort(c.start, c.end, c.compare);
        EXPECT_EQ(ToVector(array), c.expected);
    }
}

TEST(QVArrayTest, SortAgreesWithTheStandardSortOnLargeInputs)
{
    std::mt19937 engine(7);
    for(int size : {0, 1, 15, 16, 17, 1000, 100000})
    {
        SCOPED_TRACE(size);
        std::vector<int> expected(size);
        for(int& value : expected)
            value = static_cast<int>(engine() % 1000); // many equal keys
        CQVArray<int> array;
        array.PushBack(expected.data(), size);
        array.Sort(0, -1, Greater);
        std::sort(expected.begin(), expected.end(), Greater);
        EXPECT_EQ(ToVector(array), expected);
    }

    // Already sorted, reversed and constant inputs (the worst cases of a plain quicksort).
    for(int pattern = 0; pattern < 3; ++pattern)
    {
        CQVArray<int> array;
        for(int i = 0; i < 200000; ++i)
            array.PushBack(pattern == 0 ? i : pattern == 1 ? -i : 3);
        array.Sort(0, -1, Less);
        EXPECT_TRUE(std::is_sorted(array.GetBuffer(), array.GetBuffer() + array.GetCount()));
    }
}

TEST(QVArrayTest, ResizeInitialisesNewElementsByKind)
{
    CQVArray<int> ints;
    EXPECT_EQ(ints.Resize(0), nullptr);
    int* buffer = ints.Resize(3);
    EXPECT_EQ(buffer, ints.GetBuffer());
    EXPECT_EQ(ToVector(ints), (std::vector<int>{0, 0, 0}));

    CQVArray<int> shrinking = MakeInts({7, 8, 9});
    shrinking.Resize(1);
    EXPECT_EQ(ToVector(shrinking), (std::vector<int>{7}));
    EXPECT_TRUE(CacheIsFresh(shrinking));

    CQVArray<std::pair<float, float>> pairs;
    pairs.Resize(2);
    EXPECT_EQ(pairs[1], std::make_pair(0.0f, 0.0f));
    CQVArray<std::complex<double>> complex;
    complex.Resize(2);
    EXPECT_EQ(complex[0], std::complex<double>(0.0, 0.0));
    CQVArray<void*> pointers;
    pointers.Resize(2);
    EXPECT_EQ(pointers[1], nullptr);

    CQVArray<CQVArray<int>> nested;
    nested.Resize(3);
    ASSERT_EQ(nested.GetCount(), 3);
    for(long long i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(nested[i].IsEmpty());
        EXPECT_EQ(nested[i].GetBuffer(), nullptr);
    }
}

TEST(QVArrayTest, ImpossibleSizesThrowLengthErrorAndKeepTheContents)
{
    CQVArray<int> array = MakeInts({1, 2, 3});
    const int values[] = {1};
    EXPECT_THROW(array.Resize(-1), std::length_error);
    EXPECT_THROW(array.Reserve(-5), std::length_error);
    EXPECT_THROW(array.Resize(LLONG_MAX), std::length_error);
    EXPECT_THROW(array.Reserve(LLONG_MAX), std::length_error);
    EXPECT_THROW(array.InsertAt(1, values, LLONG_MAX), std::length_error);
    EXPECT_THROW(array.PushBack(values, LLONG_MAX / 2), std::length_error);
    EXPECT_THROW(array.Assign(values, LLONG_MAX), std::length_error);
    EXPECT_EQ(ToVector(array), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(CacheIsFresh(array));

    CQVArray<CQVArray<double>> nested;
    nested.Resize(2);
    EXPECT_THROW(nested.Resize(-2), std::length_error);
    EXPECT_EQ(nested.GetCount(), 2);
}

TEST(QVArrayTest, SwapExchangesContentsNotContainers)
{
    CQVArray<int> three = MakeInts({1, 2, 3});
    CQVArray<int> five = MakeInts({4, 5, 6, 7, 8});
    const void* threeContainer = three.GetContainer();
    const void* fiveContainer = five.GetContainer();
    int* fiveBuffer = five.GetBuffer();
    three.Swap(five);
    EXPECT_EQ(ToVector(three), (std::vector<int>{4, 5, 6, 7, 8}));
    EXPECT_EQ(ToVector(five), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(CachedCount(three), 5);
    EXPECT_EQ(CachedCount(five), 3);
    EXPECT_EQ(three.GetBuffer(), fiveBuffer); // no element was copied
    EXPECT_EQ(three.GetContainer(), threeContainer);
    EXPECT_EQ(five.GetContainer(), fiveContainer);
    three.Swap(nullptr);
    EXPECT_EQ(three.GetCount(), 5);
}

TEST(QVArrayTest, DirectContainerWorkNeedsARefresh)
{
    CQVArray<int> array;
    array.GetContainer()->reserve(4);
    array.GetContainer()->push_back(11);
    array.GetContainer()->push_back(12);
    EXPECT_EQ(CachedCount(array), 0);
    EXPECT_EQ(array.GetCount(), 2); // the queries read the container
    array.UpdateContainerInfo();
    EXPECT_TRUE(CacheIsFresh(array));
}

TEST(QVArrayTest, PointerElementsAreNeverFreed)
{
    int destroyed = 0;
    std::vector<std::unique_ptr<CCountedObject>> objects;
    for(int i = 0; i < 4; ++i)
        objects.push_back(std::make_unique<CCountedObject>(&destroyed));
    {
        CQVArray<CQVBase*> array;
        for(const auto& object : objects)
            array.PushBack(object.get());
        array.RemoveAt(1);
        array.PopBack();
        array.PopFront();
        array.Resize(0);
        array.PushBack(objects[0].get());
        array.Clear();
        array.PushBack(objects[3].get());
        EXPECT_EQ(array[0], objects[3].get());
    }
    EXPECT_EQ(destroyed, 0);
    objects.clear();
    EXPECT_EQ(destroyed, 4);
}

TEST(QVArrayTest, NestedArraysCopyInDepth)
{
    CQVArray<CQVArray<int>> original;
    original.PushBack(MakeInts({1, 2}));
    original.PushBack(MakeInts({3}));
    CQVArray<CQVArray<int>> copy(original);
    copy[0][1] = 20;
    copy[1].PushBack(4);
    EXPECT_EQ(ToVector(original[0]), (std::vector<int>{1, 2}));
    EXPECT_EQ(ToVector(original[1]), (std::vector<int>{3}));
    EXPECT_EQ(ToVector(copy[0]), (std::vector<int>{1, 20}));

    CQVArray<CQVArray<CQVArray<int>>> deep;
    deep.PushBack(original);
    deep.PushBack(copy);
    CQVArray<CQVArray<CQVArray<int>>> deepCopy;
    deepCopy = deep;
    deepCopy[1][1].Clear();
    EXPECT_EQ(deep[1][1].GetCount(), 2);
    EXPECT_TRUE(deepCopy[1][1].IsEmpty());
}

TEST(QVArrayTest, NestedArraysShiftThroughTheirOwnOperations)
{
    CQVArray<CQVArray<int>> nested;
    nested.PushBack(MakeInts({1}));
    nested.PushBack(MakeInts({2, 2}));
    nested.PushBack(MakeInts({3, 3, 3}));
    nested.PushBack(MakeInts({4, 4, 4, 4}));
    const void* containers[4];
    for(int i = 0; i < 4; ++i)
        containers[i] = nested[i].GetContainer();

    nested.Reverse(0, -1);
    EXPECT_EQ(nested[0].GetCount(), 4);
    EXPECT_EQ(nested[3].GetCount(), 1);
    for(int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(nested[i].GetContainer(), containers[i]); // elements stay, contents move
        EXPECT_TRUE(CacheIsFresh(nested[i]));
    }

    nested.Sort(0, -1, [](const CQVArray<int>& a, const CQVArray<int>& b) { return a.GetCount() < b.GetCount(); });
    for(long long i = 0; i < 4; ++i)
        EXPECT_EQ(nested[i].GetCount(), i + 1);

    nested.RemoveAt(1);
    nested.PopFront();
    ASSERT_EQ(nested.GetCount(), 2);
    EXPECT_EQ(ToVector(nested[0]), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(ToVector(nested[1]), (std::vector<int>{4, 4, 4, 4}));
    nested.InsertAt(1, nested[0]);
    EXPECT_EQ(ToVector(nested[1]), (std::vector<int>{3, 3, 3}));
    nested.Sort(0, -1); // no ordering of its own: unchanged
    EXPECT_EQ(nested[2].GetCount(), 4);
}

TEST(QVArrayTest, CreationProtocol)
{
    CQVArray<CQVArray<int>> nested;
    nested.PushBack(MakeInts({1, 2, 3}));
    std::unique_ptr<CQVBase> duplicate(nested.DuplicateObject());
    std::unique_ptr<CQVBase> fresh(nested.CreateNewObject());
    auto* copy = dynamic_cast<CQVArray<CQVArray<int>>*>(duplicate.get());
    auto* empty = dynamic_cast<CQVArray<CQVArray<int>>*>(fresh.get());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(ToVector(copy->GetAt(0)), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(empty->IsEmpty());
    EXPECT_EQ(duplicate->GetClassType(), nested.GetClassType());
    EXPECT_NE(CQVArray<int>().GetClassType(), CQVArray<float>().GetClassType());
    EXPECT_NE(CQVArray<int>().GetClassType(), nested.GetClassType());
}

TEST(QVArrayTest, CopiesDoNotShareTheRootState)
{
    CQVArray<int> array = MakeInts({1});
    array.SetHandle(42);
    ASSERT_TRUE(array.TryLock());
    const CQVArray<int> copy(array);
    EXPECT_EQ(copy.GetHandle(), 0u);
    EXPECT_TRUE(copy.TryLock());
    copy.Unlock();
    array.Unlock();
}

TEST(QVArrayTest, SingleElementInsertionsReachAnOverride)
{
    CLoggingArray array;
    array.PushBack(1);
    array.PushFront(0);
    array.Append(2);
    array.InsertAt(1, 5);
    EXPECT_EQ(array.inserts, 4);
    EXPECT_EQ(ToVector(array), (std::vector<int>{0, 5, 1, 2}));
    CQVArray<int>& base = array;
    base.PushBack(3);
    EXPECT_EQ(array.inserts, 5);
    EXPECT_TRUE(CacheIsFresh(array));

    std::unique_ptr<CQVBase> owner(new CQVArray<CQVArray<int>>()); // destroyed through the root
    static_cast<CQVArray<CQVArray<int>>*>(owner.get())->Resize(2);
}

TEST(QVArrayTest, NestedArraysSortLikeTheirKeys)
{
    std::mt19937 engine(99);
    CQVArray<CQVArray<int>> nested;
    std::vector<int> keys;
    for(int i = 0; i < 3000; ++i)
    {
        const int key = static_cast<int>(engine() % 50);
        CQVArray<int> inner;
        inner.PushBack(key);
        inner.PushBack(i); // identifies the element
        nested.PushBack(inner);
        keys.push_back(key);
    }
    nested.Sort(0, -1, [](const CQVArray<int>& a, const CQVArray<int>& b) { return a[0] > b[0]; });
    std::sort(keys.begin(), keys.end(), [](int a, int b) { return a > b; });
    std::vector<bool> seen(3000, false);
    for(long long i = 0; i < nested.GetCount(); ++i)
    {
        ASSERT_EQ(nested[i].GetCount(), 2);
        EXPECT_EQ(nested[i][0], keys[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(seen[static_cast<std::size_t>(nested[i][1])]);
        seen[static_cast<std::size_t>(nested[i][1])] = true;
        EXPECT_TRUE(CacheIsFresh(nested[i]));
    }
}
