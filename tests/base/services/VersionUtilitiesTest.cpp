#include <gtest/gtest.h>

#include <string>

#include "CProcessUtilities.h"
#include "CVersionUtilities.h"
#include "PixoriaLibVersion.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
using WString = CQVString<wchar_t>;

constexpr unsigned long long Number(unsigned long long major, unsigned long long minor, unsigned long long build,
                                    unsigned long long revision)
{
    return major << 48 | minor << 32 | build << 16 | revision;
}

std::wstring Str(const WString& text)
{
    return std::wstring(text.GetString(), static_cast<size_t>(text.GetLength()));
}
} // namespace

TEST(VersionUtilitiesTest, TextsBecomeNumbers)
{
    const struct
    {
        const wchar_t* text;
        unsigned long long number;
    } cases[] = {
        {L"7.11.27.4", Number(7, 11, 27, 4)},
        {L"1.2.3", 0},
        {L"1.2", 0},
        {L"", 0},
        {L"not a version", 0},
        {L"1.2.3.70000", Number(1, 2, 4, 4464)}, // the revision carries into the build
        {L"65537.2.3.4", Number(1, 2, 3, 4)},    // fields keep their low 16 bits
        {L" 3.x.5.6beta", Number(3, 0, 5, 6)},   // a field reads its leading number only
        {L"1.0.0.-1", Number(0, 65535, 65535, 65535)},
        {L"65535.65535.65535.65535", Number(65535, 65535, 65535, 65535)},
        {L"1.2.3.4.5", Number(1, 2, 3, 4)},
    };
    for(const auto& c : cases)
        EXPECT_EQ(CVersionUtilities::ConvertVersionStringToInteger(c.text), c.number) << c.text;

    EXPECT_EQ(CVersionUtilities::CompareVersion(L"7.11.27.4", L"7.11.27.10"), -1);
    EXPECT_EQ(CVersionUtilities::CompareVersion(L"7.11.27.10", L"7.11.27.4"), 1);
    EXPECT_EQ(CVersionUtilities::CompareVersion(L"7.11.27.4", L"7.11.27.4"), 0);
    EXPECT_EQ(CVersionUtilities::CompareVersion(L"0.0.0.1", L""), 1);
    EXPECT_EQ(CVersionUtilities::CompareVersion(L"2.0.0.0", L"10.0.0.0"), -1); // numbers, not texts
}

TEST(VersionUtilitiesTest, ProductVersionOfALibraryFile)
{
    // The library by its path (and by the name the loader knows it under) reports its version note.
    const WString path = CProcessUtilities::GetModuleFileNameWithPath(
        reinterpret_cast<const void*>(&CVersionUtilities::ConvertVersionStringToInteger));
    ASSERT_FALSE(path.IsEmpty());
    EXPECT_EQ(Str(CVersionUtilities::GetProductVersion(path.GetString())), L"" PIXORIALIB_PRODUCT_VERSION_TEXT);
    EXPECT_EQ(CVersionUtilities::GetProductVersionInteger(path.GetString()),
              CVersionUtilities::ConvertVersionStringToInteger(L"" PIXORIALIB_PRODUCT_VERSION_TEXT));

    // A library without a note, one that does not exist, and no name at all give nothing.
    EXPECT_EQ(Str(CVersionUtilities::GetProductVersion(L"libz.so.1")), L"");
    EXPECT_EQ(Str(CVersionUtilities::GetProductVersion(L"libdoes-not-exist.so")), L"");
    EXPECT_EQ(Str(CVersionUtilities::GetProductVersion(nullptr)), L"");
    EXPECT_EQ(CVersionUtilities::GetProductVersionInteger(L"libz.so.1"), 0u);
}
