#include <gtest/gtest.h>

#include "CQVFigureTextAttribute.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using namespace PixoriaLib::Foundation;

namespace
{
std::wstring Text(const CQVFigureTextAttribute& attribute)
{
    CQVString<wchar_t> text(L"stale");
    EXPECT_EQ(attribute.GetAttributeString(text), EResult_OK);
    return text.GetString();
}

bool AnySet(const CQVFigureTextAttribute& attribute)
{
    for(int i = 0; i < CQVFigureTextAttribute::SettingCount; ++i)
    {
        if(attribute.IsAttributeSet(EFigureTextAttributeParameters(i)))
            return true;
    }
    return false;
}
} // namespace

TEST(CQVFigureTextAttribute, DefaultsAndIsSetFlags)
{
    CQVFigureTextAttribute attribute;
    EXPECT_EQ(attribute.GetFontSize(), 12.0f);
    EXPECT_FALSE(attribute.IsRealSize());
    EXPECT_EQ(attribute.GetAngle(), 0.0);
    EXPECT_EQ(attribute.GetAlignment(), 0);
    EXPECT_TRUE(attribute.GetFontName().IsEmpty());
    EXPECT_EQ(attribute.GetFontWeight(), 700);
    EXPECT_FALSE(attribute.IsItalic());
    float size = 3.0f;
    EXPECT_EQ(attribute.GetFontSize(size), EResult_NoData);
    EXPECT_EQ(size, 3.0f);
    EXPECT_FALSE(AnySet(attribute));
    EXPECT_FALSE(attribute.IsAttributeSet(EFigureTextAttributeParameters(7)));
    EXPECT_FALSE(attribute.IsAttributeSet(EFigureTextAttributeParameters(-1)));

    // Set to its default: marked, but not written.
    EXPECT_EQ(attribute.SetFontSize(12.0f), EResult_OK);
    EXPECT_TRUE(attribute.IsAttributeSet(EFigureTextAttributeParameters_FontSize));
    EXPECT_EQ(Text(attribute), L"");

    EXPECT_EQ(attribute.SetAngle(30.1), EResult_OK);
    EXPECT_EQ(attribute.GetAngle(), 30.100000381469727);
    EXPECT_EQ(attribute.SetItalic(true), EResult_OK);
    bool italic = false;
    EXPECT_EQ(attribute.GetItalic(italic), EResult_OK);
    EXPECT_TRUE(italic);
    EXPECT_EQ(attribute.Assign(attribute), EResult_OK);
    EXPECT_EQ(attribute.Assign(nullptr), EResult_NullPointer);
    EXPECT_TRUE(attribute.IsItalic());
}

TEST(CQVFigureTextAttribute, WritesTheSettingsThatDifferFromTheDefaults)
{
    CQVFigureTextAttribute attribute;
    attribute.SetFontSize(20.0f);
    attribute.SetItalic(true);
    EXPECT_EQ(Text(attribute), L"INFO[FXFS(20.000000),FXIT(1)]");

    attribute.SetRealSize(true);
    attribute.SetAngle(-45.0);
    attribute.SetAlignment(34);
    attribute.SetFontName(CQVString<wchar_t>(L"Sans (Bold)"));
    attribute.SetFontWeight(400);
    const std::wstring text = Text(attribute);
    EXPECT_EQ(text, L"INFO[FXFS(20.000000),FXRS(1),FXAG(-45.000000),FXAL(34),FXFN(Sans \\#(Bold\\#)),FXFW(400),"
                    L"FXIT(1)]");

    // A bracket in the font name is escaped, so the text reads back whole.
    CQVFigureTextAttribute copy;
    ASSERT_EQ(copy.SetAttributeString(CQVString<wchar_t>(text.c_str())), EResult_OK);
    EXPECT_STREQ(copy.GetFontName().GetString(), L"Sans (Bold)");
    EXPECT_EQ(copy.GetFontWeight(), 400);
    EXPECT_EQ(copy.GetAlignment(), 34);
    EXPECT_EQ(copy.GetAngle(), -45.0);
    EXPECT_TRUE(copy.IsRealSize());
    EXPECT_EQ(Text(copy), text);
}

TEST(CQVFigureTextAttribute, ReadsTheAttributeText)
{
    CQVFigureTextAttribute attribute;
    ASSERT_EQ(attribute.SetAttributeString(CQVString<wchar_t>(L"INFO[FXFW(400),FXFN(Arial)]")), EResult_OK);
    EXPECT_EQ(attribute.GetFontWeight(), 400);
    EXPECT_STREQ(attribute.GetFontName().GetString(), L"Arial");
    EXPECT_TRUE(attribute.IsAttributeSet(EFigureTextAttributeParameters_FontWeight));
    EXPECT_TRUE(attribute.IsAttributeSet(EFigureTextAttributeParameters_FontName));
    EXPECT_FALSE(attribute.IsAttributeSet(EFigureTextAttributeParameters_FontSize));

    EXPECT_EQ(attribute.SetAttributeString(CQVString<wchar_t>(L"FXFS(10)")), EResult_SyntaxError);
    EXPECT_EQ(attribute.GetFontWeight(), 400);

    EXPECT_EQ(attribute.SetAttributeString(CQVString<wchar_t>(L"INFO[XX(1)]")), EResult_OK);
    EXPECT_FALSE(AnySet(attribute));
    attribute.SetItalic(true);
    EXPECT_EQ(attribute.SetAttributeString(CQVString<wchar_t>(L"INFO[]")), EResult_OK);
    EXPECT_FALSE(AnySet(attribute));
    EXPECT_EQ(attribute.SetAttributeString(CQVString<wchar_t>(L"INFO[FXIT(1),(1)]")), EResult_InvalidVariable);
    EXPECT_TRUE(attribute.IsItalic());
}
