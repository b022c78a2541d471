#include <gtest/gtest.h>

#include <cwchar>

#include "CResult.h"

using namespace PixoriaLib;

TEST(ResultTest, DefaultIsUnknownErrorAndFails)
{
    const CResult result;
    EXPECT_FALSE(result.IsOK());
    EXPECT_FALSE(result.IsStrictOK());
    EXPECT_TRUE(result.IsFail());
    EXPECT_TRUE(result.IsStrictFail());
    EXPECT_EQ(result.GetResultCode(), -1);
    EXPECT_STREQ(result.GetString(), L"[UnknownError]");
    EXPECT_FALSE(static_cast<bool>(result));
    EXPECT_EQ(static_cast<unsigned long long>(result), 18446744073709551615ULL);
    EXPECT_EQ(static_cast<unsigned int>(result), 4294967295U);
    EXPECT_EQ(static_cast<long long>(result), -1LL);
}

TEST(ResultTest, SuccessTestsByCode)
{
    struct Case
    {
        EResult code;
        bool ok, strictOk, fail, strictFail;
    };
    const Case cases[] = {
        {EResult_OK, true, true, false, false},
        {EResult_PartialOK, true, false, false, true},
        {EResult_InvalidParameter, false, false, true, true},
        {EResult_ValidFaceRequired, false, false, true, true},
    };
    for(const Case& c : cases)
    {
        const CResult result(c.code);
        EXPECT_EQ(result.IsOK(), c.ok) << c.code;
        EXPECT_EQ(result.IsStrictOK(), c.strictOk) << c.code;
        EXPECT_EQ(result.IsFail(), c.fail) << c.code;
        EXPECT_EQ(result.IsStrictFail(), c.strictFail) << c.code;
        EXPECT_EQ(static_cast<bool>(result), c.ok) << c.code;
    }
}

TEST(ResultTest, TextsOfCodes)
{
    struct Case
    {
        int code;
        const wchar_t* text;
    };
    const Case cases[] = {
        {0, L"[OK]"},
        {1, L"[PartialOK]"},
        {12, L"[InvalidParameter]"},
        {13, L"[NullPointer]"},
        {14, L"[NotEnoughMemory]"},
        {27, L"[FailedToOpen]"},
        {49, L"[ClassTypeDoesNotMatch]"},
        {51, L"[DifferentType]"},
        {99, L"[UnsupportedProcessingUnit]"},
        {101, L"[CudaVersionMismatched]"},
        {112, L"[Abort]"},
        {175, L"[ValidFaceRequired]"},
        // Unassigned codes and codes outside the table have no text.
        {50, nullptr},
        {100, nullptr},
        {-2, nullptr},
        {176, nullptr},
        {100000, nullptr},
    };
    for(const Case& c : cases)
    {
        const wchar_t* text = CResult(static_cast<EResult>(c.code)).GetString();
        if(c.text)
            EXPECT_STREQ(text, c.text) << c.code;
        else
            EXPECT_EQ(text, nullptr) << c.code;
    }
}

TEST(ResultTest, EveryAssignedCodeHasItsBracketedText)
{
    int withText = 0;
    for(int code = -1; code <= 175; ++code)
    {
        const wchar_t* text = CResult::GetCodeString(code);
        if(!text)
            continue;
        ++withText;
        const size_t length = std::wcslen(text);
        ASSERT_GE(length, 3u);
        EXPECT_EQ(text[0], L'[');
        EXPECT_EQ(text[length - 1], L']');
    }
    EXPECT_EQ(withText, 175);
}

TEST(ResultTest, ComparisonAndAssignment)
{
    const CResult ok(EResult_OK);
    EXPECT_TRUE(ok == EResult_OK);
    EXPECT_FALSE(ok != EResult_OK);
    EXPECT_TRUE(CResult(EResult_InvalidParameter) != CResult(EResult_NullPointer));
    EXPECT_TRUE(ok.Equal(CResult(EResult_OK)));

    CResult result;
    EXPECT_TRUE(result.Assign(EResult_NoData));
    EXPECT_EQ(result.GetResult(), EResult_NoData);
    EXPECT_TRUE(result.Assign(CResult()));
    EXPECT_EQ(result.GetResultCode(), -1);
    result = EResult_Abort;
    EXPECT_EQ(static_cast<int>(result), 112);
}

namespace
{
class AlwaysOk : public CResult
{
public:
    using CResult::CResult;
    bool IsOK() const override { return true; }
};
} // namespace

TEST(ResultTest, BoolConversionDispatchesThroughIsOK)
{
    const AlwaysOk result(EResult_NoData);
    const CResult& asBase = result;
    EXPECT_TRUE(static_cast<bool>(asBase));
}
