#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CFloatingPointUtilities.h"

using namespace PixoriaLib::Base;
using Utilities = CFloatingPointUtilities;

TEST(FloatingPointUtilitiesTest, DecimalPlaces)
{
    EXPECT_EQ(Utilities::GetDecimalPlaces(0.5f), 1);
    EXPECT_EQ(Utilities::GetDecimalPlaces(1.25f), 2);
    EXPECT_EQ(Utilities::GetDecimalPlaces(3.0f), 0);
    EXPECT_EQ(Utilities::GetDecimalPlaces(0.1f), 1);
    EXPECT_EQ(Utilities::GetDecimalPlaces(0.123456789f), 6);
    EXPECT_EQ(Utilities::GetDecimalPlaces(-2.75f), 2);
    EXPECT_EQ(Utilities::GetDecimalPlaces(std::numeric_limits<float>::infinity()), 0);
    EXPECT_EQ(Utilities::GetDecimalPlaces(0.1), 1);
    EXPECT_EQ(Utilities::GetDecimalPlaces(1e-20), 0);
    EXPECT_EQ(Utilities::GetDecimalPlaces(std::nan("")), 0);
    EXPECT_EQ(Utilities::GetDecimalPlaces(2.5), 1);
    EXPECT_EQ(Utilities::GetDecimalPlaces(0.125), 3);
    EXPECT_EQ(Utilities::GetDecimalPlaces(1.0 / 3.0), 15);
    EXPECT_EQ(Utilities::GetDecimalPlaces(0.9999999999999999), 0);
}

TEST(FloatingPointUtilitiesTest, TextWithItsDecimalPlaces)
{
    EXPECT_STREQ(Utilities::GetStringWithDecimalPlacesRecognition(2.5).GetString(), L"2.5");
    EXPECT_STREQ(Utilities::GetStringWithDecimalPlacesRecognition(3.0).GetString(), L"3");
    EXPECT_STREQ(Utilities::GetStringWithDecimalPlacesRecognition(-0.125).GetString(), L"-0.125");
    EXPECT_STREQ(Utilities::GetStringWithDecimalPlacesRecognition(1.25f).GetString(), L"1.25");
    EXPECT_STREQ(Utilities::GetStringWithDecimalPlacesRecognition(7.0f).GetString(), L"7");
}
