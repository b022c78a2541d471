// Every declared array instance exists in the library: each one is created, resized, duplicated
// and destroyed through its exported operations (a missing instance fails the link).
#include <gtest/gtest.h>

#include <memory>

#include "CQVArray.h"

using PixoriaLib::Base::CQVArray;
using PixoriaLib::Base::CQVBase;

namespace
{
template<typename T>
int ExerciseOneLevel()
{
    CQVArray<T> array;
    array.Resize(2);
    array.RemoveAt(0);
    const std::unique_ptr<CQVBase> copy(array.DuplicateObject());
    const std::unique_ptr<CQVBase> fresh(array.CreateNewObject());
    const auto* typed = dynamic_cast<const CQVArray<T>*>(copy.get());
    const bool ok = typed && typed->GetCount() == 1 && fresh && fresh->GetClassType() == array.GetClassType();
    return ok ? 0 : 1;
}

template<typename E>
int ExerciseLevels()
{
    return ExerciseOneLevel<E>() + ExerciseOneLevel<CQVArray<E>>() + ExerciseOneLevel<CQVArray<CQVArray<E>>>();
}

#define PIXORIA_TEST_WITH_POINTER(...) failures += ExerciseLevels<__VA_ARGS__>() + ExerciseLevels<__VA_ARGS__*>();
#define PIXORIA_TEST_ELEMENT(Group, ...) PIXORIA_TEST_ELEMENT_##Group(__VA_ARGS__)
#define PIXORIA_TEST_ELEMENT_Scalar PIXORIA_TEST_WITH_POINTER
#define PIXORIA_TEST_ELEMENT_Pair PIXORIA_TEST_WITH_POINTER
#define PIXORIA_TEST_ELEMENT_Point PIXORIA_TEST_WITH_POINTER
#define PIXORIA_TEST_ELEMENT_Point3 PIXORIA_TEST_WITH_POINTER
#define PIXORIA_TEST_ELEMENT_Point4 PIXORIA_TEST_WITH_POINTER
#define PIXORIA_TEST_ELEMENT_Line PIXORIA_TEST_WITH_POINTER
#define PIXORIA_TEST_ELEMENT_Rect PIXORIA_TEST_WITH_POINTER
#define PIXORIA_TEST_ELEMENT_Quad PIXORIA_TEST_WITH_POINTER
#define PIXORIA_TEST_ELEMENT_Range PIXORIA_TEST_WITH_POINTER
#define PIXORIA_TEST_ELEMENT_Space PIXORIA_TEST_WITH_POINTER
#define PIXORIA_TEST_ELEMENT_Solid PIXORIA_TEST_WITH_POINTER
#define PIXORIA_TEST_ELEMENT_Opaque(...) failures += ExerciseLevels<__VA_ARGS__>();
} // namespace

TEST(QVArrayInstancesTest, EveryDeclaredInstanceWorks)
{
    int failures = 0;
    PIXORIA_ARRAY_ELEMENT_TYPES(PIXORIA_TEST_ELEMENT)
    EXPECT_EQ(failures, 0);
}
