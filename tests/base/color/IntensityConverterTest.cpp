#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "CFloatingPointIntensityConverter.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using Converter = CFloatingPointIntensityConverter;

TEST(IntensityConverterTest, SingleValues)
{
    EXPECT_EQ(Converter::ConvertNonLinearToLinear(4.0), 2.0);
    EXPECT_EQ(Converter::ConvertNonLinearToLinear(9.0f), 3.0f);
    EXPECT_EQ(Converter::ConvertLinearToNonLinear(3.0), 9.0);
    EXPECT_EQ(Converter::ConvertLinearToNonLinear(-1.5f), 2.25f);
    EXPECT_TRUE(std::isnan(Converter::ConvertNonLinearToLinear(-1.0)));
}

TEST(IntensityConverterTest, BufferArgumentsAreChecked)
{
    float values[2] = {1.0f, 4.0f};
    EXPECT_EQ(Converter::ConvertNonLinearToLinear(values, -1, values).GetResultCode(), EResult_InvalidSize);
    EXPECT_EQ(Converter::ConvertNonLinearToLinear(values, 2, static_cast<float*>(nullptr)).GetResultCode(),
              EResult_NullPointer);
    EXPECT_EQ(Converter::ConvertLinearToNonLinear_AVX2(static_cast<const double*>(nullptr), 2, nullptr).GetResultCode(),
              EResult_NullPointer);
    EXPECT_EQ(Converter::ConvertLinearToNonLinear_SSE4(values, 0, values).GetResultCode(), EResult_OK);
    EXPECT_EQ(values[1], 4.0f);
}

namespace
{
template<typename T>
using Form = CResult (*)(const T*, long long, T*);

// Every form gives the plain form's bits, in place and out of place, for every length up to 37.
template<typename T>
void CheckForms(Form<T> plain, Form<T> sse4, Form<T> avx2)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<T> value(T(-2), T(1000));
    for(long long count = 0; count <= 37; ++count)
    {
        std::vector<T> source(static_cast<size_t>(count) + 1);
        for(T& v : source)
            v = value(random);
        if(count > 3)
            source[3] = std::numeric_limits<T>::infinity();
        std::vector<T> expected(source.size()), got(source.size());
        ASSERT_EQ(plain(source.data(), count, expected.data()).GetResultCode(), EResult_OK);
        for(Form<T> form : {sse4, avx2})
        {
            if(form == avx2 && !__builtin_cpu_supports("avx2"))
                continue;
            std::fill(got.begin(), got.end(), T(0));
            ASSERT_EQ(form(source.data(), count, got.data()).GetResultCode(), EResult_OK);
            EXPECT_EQ(std::memcmp(got.data(), expected.data(), sizeof(T) * static_cast<size_t>(count)), 0);
            std::vector<T> inPlace = source;
            ASSERT_EQ(form(inPlace.data(), count, inPlace.data()).GetResultCode(), EResult_OK);
            EXPECT_EQ(std::memcmp(inPlace.data(), expected.data(), sizeof(T) * static_cast<size_t>(count)), 0);
            EXPECT_EQ(got[static_cast<size_t>(count)], T(0)); // nothing written past the end
        }
    }
}
} // namespace

TEST(IntensityConverterTest, VectorFormsGiveThePlainValues)
{
    CheckForms<float>(Converter::ConvertNonLinearToLinear, Converter::ConvertNonLinearToLinear_SSE4,
                      Converter::ConvertNonLinearToLinear_AVX2);
    CheckForms<double>(Converter::ConvertNonLinearToLinear, Converter::ConvertNonLinearToLinear_SSE4,
                       Converter::ConvertNonLinearToLinear_AVX2);
    CheckForms<float>(Converter::ConvertLinearToNonLinear, Converter::ConvertLinearToNonLinear_SSE4,
                      Converter::ConvertLinearToNonLinear_AVX2);
    CheckForms<double>(Converter::ConvertLinearToNonLinear, Converter::ConvertLinearToNonLinear_SSE4,
                       Converter::ConvertLinearToNonLinear_AVX2);
}
