// An element class of its own, declared and instantiated the way the library's element classes
// (strings, multi-channel values, images) add their arrays.
#include <gtest/gtest.h>

#include "CQVArray.h"
#include "CQVArrayImpl.h"

namespace PixoriaTestElements
{
// Counts the living objects and remembers how each one was made.
class CTrackedValue : public PixoriaLib::Base::CQVBase
{
public:
    static inline int living = 0;

    CTrackedValue() : value(-1) { ++living; }
    explicit CTrackedValue(int v) : value(v) { ++living; }
    CTrackedValue(const CTrackedValue& other) : CQVBase(), value(other.value) { ++living; }
    CTrackedValue& operator=(const CTrackedValue& other)
    {
        value = other.value;
        return *this;
    }
    ~CTrackedValue() override { --living; }
    long long GetClassType() const override { return 7; }

    int value;
};
} // namespace PixoriaTestElements

PIXORIA_DECLARE_ARRAY_INSTANCES(PixoriaTestElements::CTrackedValue)
PIXORIA_INSTANTIATE_ARRAY_INSTANCES(PixoriaTestElements::CTrackedValue)

using PixoriaLib::Base::CQVArray;
using PixoriaTestElements::CTrackedValue;

namespace
{
std::vector<int> Values(const CQVArray<CTrackedValue>& array)
{
    std::vector<int> values;
    for(long long i = 0; i < array.GetCount(); ++i)
        values.push_back(array[i].value);
    return values;
}
} // namespace

TEST(QVArrayElementClassTest, ObjectsAreBuiltCopiedAndDestroyedByTheArray)
{
    CTrackedValue::living = 0;
    {
        CQVArray<CTrackedValue> array;
        for(int i = 0; i < 5; ++i)
            array.PushBack(CTrackedValue(i));
        EXPECT_EQ(CTrackedValue::living, 5);

        array.Resize(7); // new elements are default-constructed
        EXPECT_EQ(Values(array), (std::vector<int>{0, 1, 2, 3, 4, -1, -1}));
        array.RemoveAt(1);
        array.PopFront();
        array.PopBack();
        EXPECT_EQ(Values(array), (std::vector<int>{2, 3, 4, -1}));
        EXPECT_EQ(CTrackedValue::living, 4);

        array.Reverse(0, -1);
        array.Sort(0, -1, [](const CTrackedValue& a, const CTrackedValue& b) { return a.value < b.value; });
        EXPECT_EQ(Values(array), (std::vector<int>{-1, 2, 3, 4}));

        CQVArray<CTrackedValue> copy(array);
        copy[0].value = 100;
        EXPECT_EQ(array[0].value, -1);
        EXPECT_EQ(CTrackedValue::living, 8);
        copy.Clear();
        EXPECT_EQ(CTrackedValue::living, 4);

        CQVArray<CQVArray<CQVArray<CTrackedValue>>> deep;
        deep.Resize(2);
        deep[1].PushBack(array);
        EXPECT_EQ(CTrackedValue::living, 8);

        CQVArray<CTrackedValue*> pointers;
        pointers.PushBack(&array[0]);
        pointers.Clear();
        EXPECT_EQ(CTrackedValue::living, 8);
    }
    EXPECT_EQ(CTrackedValue::living, 0);
}
