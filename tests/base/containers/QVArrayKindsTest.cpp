// Every kind of element through the same random sequence of operations, checked against a
// std::vector that receives the same operations.
#include <gtest/gtest.h>

#include <complex>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "CQVArray.h"

using namespace PixoriaLib::Base;

namespace
{
int g_targets[16];

template<typename T>
struct Element;

template<>
struct Element<int>
{
    static int Make(int k) { return k; }
};
template<>
struct Element<double>
{
    static double Make(int k) { return k * 0.5; }
};
template<>
struct Element<std::pair<short, short>>
{
    static std::pair<short, short> Make(int k) { return {static_cast<short>(k), static_cast<short>(-k)}; }
};
template<>
struct Element<std::complex<float>>
{
    static std::complex<float> Make(int k) { return {static_cast<float>(k), 2.0f * static_cast<float>(k)}; }
};
template<>
struct Element<TPoint<int>>
{
    static TPoint<int> Make(int k) { return TPoint<int>(k, -k); }
};
template<>
struct Element<TRect<double>>
{
    static TRect<double> Make(int k) { return TRect<double>(k, k + 1, k + 2, k + 3); }
};
template<>
struct Element<TQuadrilateralSolid3<float>>
{
    static TQuadrilateralSolid3<float> Make(int k)
    {
        const float f = static_cast<float>(k);
        const TPoint3<float> a(f, f, f);
        const TPoint3<float> b(-f, f, 0.5f);
        return TQuadrilateralSolid3<float>(a, b, a, b, b, a, b, a);
    }
};
template<>
struct Element<int*>
{
    static int* Make(int k) { return &g_targets[(k % 16 + 16) % 16]; }
};
template<>
struct Element<CQVArray<int>>
{
    static CQVArray<int> Make(int k)
    {
        CQVArray<int> array;
        for(int i = 0; i < (k % 4 + 4) % 4; ++i)
            array.PushBack(k + i);
        return array;
    }
};
template<>
struct Element<CQVArray<CQVArray<unsigned char>>>
{
    static CQVArray<CQVArray<unsigned char>> Make(int k)
    {
        CQVArray<CQVArray<unsigned char>> array;
        array.Resize((k % 3 + 3) % 3);
        if(array.GetCount() > 0)
            array[0].PushBack(static_cast<unsigned char>(k));
        return array;
    }
};

template<typename T>
bool Same(const T& a, const T& b)
{
    if constexpr(requires { a.GetCount(); })
    {
        if(a.GetCount() != b.GetCount())
            return false;
        for(long long i = 0; i < a.GetCount(); ++i)
            if(!Same(a[i], b[i]))
                return false;
        return true;
    }
    else if constexpr(requires { a == b; })
        return a == b;
    else
        return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof(T)) == 0;
}

template<typename T>
::testing::AssertionResult Matches(const CQVArray<T>& array, const std::vector<T>& model)
{
    if(array.GetCount() != static_cast<long long>(model.size()))
        return ::testing::AssertionFailure() << array.GetCount() << " elements, expected " << model.size();
    for(std::size_t i = 0; i < model.size(); ++i)
        if(!Same(array[static_cast<long long>(i)], model[i]))
            return ::testing::AssertionFailure() << "element " << i << " differs";
    const T* cached = CQVArrayCacheView<T>::GetCachedData(array);
    if(CQVArrayCacheView<T>::GetCachedCount(array) != array.GetCount() ||
       cached != (model.empty() ? nullptr : array.GetBuffer()))
        return ::testing::AssertionFailure() << "stale cached fields";
    return ::testing::AssertionSuccess();
}

template<typename T>
class QVArrayKindsTest : public ::testing::Test
{
};

using ElementKinds =
    ::testing::Types<int, double, std::pair<short, short>, std::complex<float>, TPoint<int>, TRect<double>,
                     TQuadrilateralSolid3<float>, int*, CQVArray<int>, CQVArray<CQVArray<unsigned char>>>;
TYPED_TEST_SUITE(QVArrayKindsTest, ElementKinds);

TYPED_TEST(QVArrayKindsTest, RandomOperationsMatchAStandardVector)
{
    using T = TypeParam;
    std::mt19937 engine(12345);
    CQVArray<T> array;
    std::vector<T> model;
    auto pick = [&](int bound) { return static_cast<int>(engine() % static_cast<unsigned>(bound)); };

    for(int step = 0; step < 1500; ++step)
    {
        const long long count = static_cast<long long>(model.size());
        const int k = pick(1000) - 500;
        const T value = Element<T>::Make(k);
        const int operation = pick(14);
        switch(operation)
        {
        case 0:
        case 1:
            ASSERT_TRUE(Same(*array.PushBack(value), value));
            model.push_back(value);
            break;
        case 2:
            array.PushFront(value);
            model.insert(model.begin(), value);
            break;
        case 3:
        {
            const long long index = pick(static_cast<int>(count) + 3) - 1; // sometimes outside
            T* result = array.InsertAt(index, value);
            if(index < 0 || index > count)
                ASSERT_EQ(result, nullptr);
            else
                model.insert(model.begin() + index, value);
            break;
        }
        case 4:
        {
            const long long index = pick(static_cast<int>(count) + 2) - 1;
            array.RemoveAt(index);
            if(index >= 0 && index < count)
                model.erase(model.begin() + index);
            break;
        }
        case 5:
            array.PopBack();
            if(!model.empty())
                model.pop_back();
            break;
        case 6:
            array.PopFront();
            if(!model.empty())
                model.erase(model.begin());
            break;
        case 7:
        {
            const long long start = pick(static_cast<int>(count) + 1);
            const long long end = start + pick(static_cast<int>(count - start) + 1);
            array.Reverse(start, end);
            std::reverse(model.begin() + start, model.begin() + end);
            break;
        }
        case 8:
        {
            // A part of the array inserted into itself.
            if(count == 0)
                break;
            const long long from = pick(static_cast<int>(count));
            const long long n = 1 + pick(static_cast<int>(count - from));
            const long long at = pick(static_cast<int>(count) + 1);
            const std::vector<T> part(model.begin() + from, model.begin() + from + n);
            array.InsertAt(at, array.GetBuffer() + from, n);
            model.insert(model.begin() + at, part.begin(), part.end());
            break;
        }
        case 9:
            if(count > 0)
            {
                const long long index = pick(static_cast<int>(count));
                array.SetAt(index, value);
                model[index] = value;
            }
            break;
        case 10:
        {
            const CQVArray<T> copy(array);
            ASSERT_TRUE(Matches(copy, model));
            array.Clear();
            array.Append(copy);
            break;
        }
        case 11:
        {
            CQVArray<T> other;
            other.Swap(array);
            ASSERT_TRUE(array.IsEmpty());
            array.Swap(&other);
            array.ShrinkToFit();
            break;
        }
        case 12:
            if(count > 0)
            {
                const long long size = pick(static_cast<int>(count) + 1);
                array.Resize(size);
                model.resize(static_cast<std::size_t>(size));
            }
            break;
        default:
            if(count > 200) // keep the sizes moderate
            {
                array.Assign(array.GetBuffer() + count / 2, count - count / 2);
                model.erase(model.begin(), model.begin() + count / 2);
            }
            break;
        }
        ASSERT_TRUE(Matches(array, model)) << "after operation " << operation << " of step " << step;
    }
}
} // namespace
