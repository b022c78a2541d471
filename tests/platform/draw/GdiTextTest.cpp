#include <gtest/gtest.h>

#include <string>

#include "DibCanvas.h"
#include "PlatformTestSupport.h"

using namespace PlatformTest;

namespace
{
// A 24-bit canvas, white at first, that draws text with a transparent background.
class CTextCanvas : public CDibCanvas
{
public:
    CTextCanvas(int width, int height) : CDibCanvas(width, height, 24)
    {
        Clear();
        SetBkMode(Dc(), TRANSPARENT);
    }
    ~CTextCanvas()
    {
        if(m_font != nullptr)
        {
            DeleteObject(m_font);
        }
    }
    void UseFont(const wchar_t* face, int height, int weight = FW_NORMAL)
    {
        HFONT font = CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
        SelectObject(Dc(), font);
        if(m_font != nullptr)
        {
            DeleteObject(m_font);
        }
        m_font = font;
    }
    SIZE Extent(const std::wstring& text) const
    {
        SIZE size{};
        GetTextExtentPoint32W(Dc(), text.c_str(), static_cast<int>(text.size()), &size);
        return size;
    }
    // The bounding box of pixels that are not white.
    RECT Ink() const
    {
        RECT box{Width(), Height(), -1, -1};
        for(int y = 0; y < Height(); ++y)
        {
            for(int x = 0; x < Width(); ++x)
            {
                if(GetPixel(Dc(), x, y) != RGB(255, 255, 255))
                {
                    box.left = std::min(box.left, static_cast<LONG>(x));
                    box.top = std::min(box.top, static_cast<LONG>(y));
                    box.right = std::max(box.right, static_cast<LONG>(x + 1));
                    box.bottom = std::max(box.bottom, static_cast<LONG>(y + 1));
                }
            }
        }
        return box;
    }
    void Clear()
    {
        const RECT all{0, 0, Width(), Height()};
        FillRect(Dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }

private:
    HFONT m_font = nullptr;
};

class GdiTextTest : public ::testing::Test
{
protected:
    void SetUp() override { Headless(); }
};
} // namespace

TEST_F(GdiTextTest, FontsResolveToMetricCompatibleFamilies)
{
    CTextCanvas canvas(10, 10);
    const struct
    {
        const wchar_t* requested;
        const wchar_t* resolved;
    } cases[] = {{L"Arial", L"Liberation Sans"}, {L"Courier New", L"Liberation Mono"}};
    for(const auto& entry : cases)
    {
        canvas.UseFont(entry.requested, -16);
        wchar_t face[LF_FACESIZE] = {};
        EXPECT_GT(GetTextFaceW(canvas.Dc(), LF_FACESIZE, face), 0);
        EXPECT_STREQ(face, entry.resolved);
    }
    // A fixed-pitch face gives every character the same advance.
    canvas.UseFont(L"Courier New", -16);
    EXPECT_EQ(canvas.Extent(L"iiii").cx, canvas.Extent(L"WWWW").cx);
}

TEST_F(GdiTextTest, ExtentsGrowWithTheTextAndTheFontSize)
{
    CTextCanvas canvas(10, 10);
    canvas.UseFont(L"Arial", -12);
    const SIZE small = canvas.Extent(L"Pixoria");
    const SIZE longer = canvas.Extent(L"Pixoria viewer");
    canvas.UseFont(L"Arial", -24);
    const SIZE large = canvas.Extent(L"Pixoria");
    EXPECT_GT(small.cx, 0);
    EXPECT_GT(longer.cx, small.cx);
    EXPECT_EQ(longer.cy, small.cy);
    EXPECT_GT(large.cx, small.cx * 3 / 2);
    EXPECT_GT(large.cy, small.cy * 3 / 2);
    EXPECT_EQ(canvas.Extent(L"").cx, 0);
    canvas.UseFont(L"Arial", -24, FW_BOLD);
    EXPECT_GT(canvas.Extent(L"Pixoria").cx, large.cx);

    TEXTMETRICW metrics{};
    canvas.UseFont(L"Arial", -20);
    ASSERT_TRUE(GetTextMetricsW(canvas.Dc(), &metrics));
    EXPECT_EQ(metrics.tmHeight, metrics.tmAscent + metrics.tmDescent);
    EXPECT_GE(metrics.tmHeight, 20);
    EXPECT_EQ(metrics.tmInternalLeading, metrics.tmHeight - 20);
    EXPECT_EQ(canvas.Extent(L"x").cy, metrics.tmHeight);
    // A positive height asks for the cell height instead of the character height.
    canvas.UseFont(L"Arial", metrics.tmHeight);
    TEXTMETRICW cell{};
    GetTextMetricsW(canvas.Dc(), &cell);
    EXPECT_NEAR(cell.tmHeight, metrics.tmHeight, 1);

    INT fit = 0;
    INT positions[7] = {};
    SIZE size{};
    canvas.UseFont(L"Arial", -12);
    ASSERT_TRUE(GetTextExtentExPointW(canvas.Dc(), L"Pixoria", 7, small.cx / 2, &fit, positions, &size));
    EXPECT_GT(fit, 0);
    EXPECT_LT(fit, 7);
    EXPECT_EQ(size.cx, small.cx);
    EXPECT_EQ(positions[6], small.cx);
    EXPECT_LE(positions[fit - 1], small.cx / 2);
}

TEST_F(GdiTextTest, TextOutDrawsInTheTextColourWhereAligned)
{
    CTextCanvas canvas(200, 60);
    canvas.UseFont(L"Arial", -20);
    SetTextColor(canvas.Dc(), RGB(0, 0, 0));
    const SIZE extent = canvas.Extent(L"Hello");
    ASSERT_TRUE(TextOutW(canvas.Dc(), 10, 10, L"Hello", 5));
    const RECT left = canvas.Ink();
    EXPECT_GE(left.left, 10);
    EXPECT_LE(left.right, 10 + extent.cx + 1);
    EXPECT_GE(left.top, 10);
    EXPECT_LE(left.bottom, 10 + extent.cy);
    EXPECT_EQ(GetPixel(canvas.Dc(), 5, 5), RGB(255, 255, 255));

    canvas.Clear();
    SetTextAlign(canvas.Dc(), TA_RIGHT | TA_BOTTOM);
    TextOutW(canvas.Dc(), 190, 50, L"Hello", 5);
    const RECT right = canvas.Ink();
    EXPECT_LE(right.right, 191);
    EXPECT_GE(right.right, 190 - 3);
    EXPECT_LE(right.bottom, 50);
    EXPECT_EQ(right.right - right.left, left.right - left.left);

    // An opaque background fills the text cell.
    canvas.Clear();
    SetTextAlign(canvas.Dc(), TA_LEFT | TA_TOP);
    SetBkMode(canvas.Dc(), OPAQUE);
    SetBkColor(canvas.Dc(), RGB(0, 0, 255));
    TextOutW(canvas.Dc(), 0, 0, L"Hello", 5);
    EXPECT_EQ(GetPixel(canvas.Dc(), 0, extent.cy - 1), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(canvas.Dc(), extent.cx - 1, 0), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(canvas.Dc(), extent.cx, 0), RGB(255, 255, 255));
}

TEST_F(GdiTextTest, ExtTextOutWithNoTextFillsTheRectangleExactly)
{
    CTextCanvas canvas(20, 20);
    SetBkColor(canvas.Dc(), RGB(12, 34, 56));
    const RECT area{3, 4, 9, 11};
    ASSERT_TRUE(ExtTextOutW(canvas.Dc(), 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr));
    const RECT ink = canvas.Ink();
    EXPECT_EQ(ink.left, 3);
    EXPECT_EQ(ink.top, 4);
    EXPECT_EQ(ink.right, 9);
    EXPECT_EQ(ink.bottom, 11);
    EXPECT_EQ(GetPixel(canvas.Dc(), 8, 10), RGB(12, 34, 56));
}

TEST_F(GdiTextTest, DrawTextMeasuresWrapsAlignsAndShortens)
{
    CTextCanvas canvas(300, 200);
    canvas.UseFont(L"Arial", -16);
    TEXTMETRICW metrics{};
    GetTextMetricsW(canvas.Dc(), &metrics);
    const std::wstring text = L"The quick brown fox jumps over the lazy dog";
    const SIZE extent = canvas.Extent(text);

    RECT single{10, 10, 20, 20};
    EXPECT_EQ(DrawTextW(canvas.Dc(), text.c_str(), -1, &single, DT_CALCRECT | DT_SINGLELINE), metrics.tmHeight);
    EXPECT_EQ(single.right - single.left, extent.cx);
    EXPECT_EQ(single.bottom - single.top, metrics.tmHeight);

    RECT wrapped{0, 0, 120, 0};
    const int height = DrawTextW(canvas.Dc(), text.c_str(), -1, &wrapped, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_GE(height, 3 * metrics.tmHeight);
    EXPECT_EQ(height % metrics.tmHeight, 0);
    EXPECT_LE(wrapped.right, 120);
    EXPECT_EQ(wrapped.bottom, height);

    RECT lines{0, 0, 300, 0};
    EXPECT_EQ(DrawTextW(canvas.Dc(), L"one\ntwo\r\nthree", -1, &lines, DT_CALCRECT), 3 * metrics.tmHeight);
    // Prefix characters: "&&" stays one "&", a single "&" is dropped unless asked not to.
    RECT prefix{0, 0, 300, 0};
    DrawTextW(canvas.Dc(), L"&Save && quit", -1, &prefix, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(prefix.right, canvas.Extent(L"Save & quit").cx);
    DrawTextW(canvas.Dc(), L"&Save && quit", -1, &prefix, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(prefix.right, canvas.Extent(L"&Save && quit").cx);

    // Centred in both directions.
    RECT box{50, 50, 250, 150};
    DrawTextW(canvas.Dc(), L"Centre", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const RECT ink = canvas.Ink();
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 150.0, 3.0);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 100.0, metrics.tmHeight / 2.0);

    // An ellipsis keeps the text inside; without it the text is clipped to the rectangle.
    canvas.Clear();
    RECT narrow{0, 0, 100, 30};
    DrawTextW(canvas.Dc(), text.c_str(), -1, &narrow, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
    RECT shortened = canvas.Ink();
    EXPECT_LE(shortened.right, 100);
    EXPECT_GT(shortened.right, 60);
    canvas.Clear();
    DrawTextW(canvas.Dc(), text.c_str(), -1, &narrow, DT_SINGLELINE);
    EXPECT_LE(canvas.Ink().right, 100);
    canvas.Clear();
    DrawTextW(canvas.Dc(), text.c_str(), -1, &narrow, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(canvas.Ink().right, 200);
}
