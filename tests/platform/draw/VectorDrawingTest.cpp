#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "CGraphics.h"
#include "CPathGeometry.h"
#include "CRenderTarget.h"
#include "CSvgDocument.h"
#include "DibCanvas.h"
#include "PlatformTestSupport.h"

using namespace PlatformTest;
using namespace PixoriaLib::Draw;

namespace
{
constexpr double Pi = 3.14159265358979323846;

// A 24-bit bottom-up DIB section in a memory device context, white at first.
class CBackBuffer : public CDibCanvas
{
public:
    CBackBuffer(int width, int height) : CDibCanvas(width, height, 24) { Fill(0xFF); }
    const BYTE* Bytes() const { return Bits(); }
    // How much of the picture is covered by black ink drawn on white.
    double Ink() const
    {
        double total = 0.0;
        for(int y = 0; y < Height(); ++y)
        {
            for(int x = 0; x < Width(); ++x)
            {
                total += (255.0 - At(x, y)[1]) / 255.0;
            }
        }
        return total;
    }
    int Count(COLORREF color) const
    {
        int count = 0;
        for(int y = 0; y < Height(); ++y)
        {
            for(int x = 0; x < Width(); ++x)
            {
                count += Pixel(x, y) == color ? 1 : 0;
            }
        }
        return count;
    }
};

std::shared_ptr<CPathGeometry> Rectangle(float left, float top, float right, float bottom)
{
    auto geometry = CPathGeometry::Create();
    auto sink = geometry->Open();
    sink->BeginFigure(SPointF{left, top}, EFigureBegin::Filled);
    sink->AddLine(SPointF{right, top});
    sink->AddLine(SPointF{right, bottom});
    sink->AddLine(SPointF{left, bottom});
    sink->EndFigure(EFigureEnd::Closed);
    EXPECT_TRUE(sink->Close());
    return geometry;
}

std::shared_ptr<CPathGeometry> Combine(const CGeometry& first, const CGeometry& second, ECombineMode mode)
{
    auto result = CPathGeometry::Create();
    auto sink = result->Open();
    sink->SetFillMode(EFillMode::Winding);
    EXPECT_TRUE(first.CombineWithGeometry(second, mode, nullptr, 0.0f, *sink));
    EXPECT_TRUE(sink->Close());
    return result;
}

float Area(const CGeometry& geometry, float tolerance = 0.01f)
{
    float area = 0.0f;
    EXPECT_TRUE(geometry.ComputeArea(nullptr, tolerance, area));
    return area;
}

bool Contains(const CGeometry& geometry, float x, float y)
{
    bool inside = false;
    EXPECT_TRUE(geometry.FillContainsPoint(SPointF{x, y}, nullptr, 0.0f, inside));
    return inside;
}

class VectorDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override { Headless(); }
};

const SColorF Black{0.0f, 0.0f, 0.0f, 1.0f};
} // namespace

TEST_F(VectorDrawingTest, FilledGeometryCoversItsAnalyticArea)
{
    CBackBuffer buffer(200, 160);
    const std::vector<BYTE> before(buffer.Bytes(), buffer.Bytes() + buffer.Size());
    CRenderTarget target;
    ASSERT_TRUE(target.BindDC(buffer.Dc(), RECT{0, 0, 200, 160}));
    CSolidColorBrush black(Black);

    // A ring: a circle with a square hole, filled by the alternate rule.
    auto ring = CPathGeometry::Create();
    {
        auto sink = ring->Open();
        sink->SetFillMode(EFillMode::Alternate);
        sink->BeginFigure(SPointF{160.0f, 80.0f}, EFigureBegin::Filled);
        sink->AddArc(SArcSegment{SPointF{40.0f, 80.0f}, SSizeF{60.0f, 60.0f}, 0.0f, ESweepDirection::Clockwise,
                                 EArcSize::Small});
        sink->AddArc(SArcSegment{SPointF{160.0f, 80.0f}, SSizeF{60.0f, 60.0f}, 0.0f, ESweepDirection::Clockwise,
                                 EArcSize::Small});
        sink->EndFigure(EFigureEnd::Closed);
        sink->BeginFigure(SPointF{80.0f, 60.0f}, EFigureBegin::Filled);
        sink->AddLine(SPointF{120.0f, 60.0f});
        sink->AddLine(SPointF{120.0f, 100.0f});
        sink->AddLine(SPointF{80.0f, 100.0f});
        sink->EndFigure(EFigureEnd::Closed);
        ASSERT_TRUE(sink->Close());
    }
    const double analytic = Pi * 60.0 * 60.0 - 40.0 * 40.0;
    const double perimeter = 2 * Pi * 60.0 + 4 * 40.0;
    EXPECT_NEAR(Area(*ring), analytic, 1.0);

    target.BeginDraw();
    target.FillGeometry(*ring, black);
    ASSERT_TRUE(target.EndDraw());
    // On average the edge lies within a hundredth of a pixel of the true outline.
    EXPECT_NEAR(buffer.Ink(), analytic, 0.01 * perimeter);
    EXPECT_EQ(buffer.Pixel(100, 80), RGB(255, 255, 255)); // in the hole
    EXPECT_EQ(buffer.Pixel(60, 80), RGB(0, 0, 0));
    // Outside the figure every byte is as it was, row padding included.
    for(size_t i = 0; i < buffer.Size(); ++i)
    {
        const int row = static_cast<int>(i / static_cast<size_t>(buffer.RowBytes()));
        const int y = 159 - row;
        if(y < 15 || y > 145)
        {
            ASSERT_EQ(buffer.Bytes()[i], before[i]) << "byte " << i;
        }
    }
    // Aliased filling covers the pixels whose centres are inside: exact for whole-pixel rectangles.
    CBackBuffer aliased(50, 50);
    CRenderTarget aliasedTarget;
    aliasedTarget.BindDC(aliased.Dc(), RECT{0, 0, 50, 50});
    aliasedTarget.BeginDraw();
    aliasedTarget.SetAntialiasMode(EAntialiasMode::Aliased);
    aliasedTarget.FillRectangle(SRectF{10.0f, 10.0f, 30.0f, 25.0f}, black);
    aliasedTarget.EndDraw();
    EXPECT_EQ(aliased.Count(RGB(0, 0, 0)), 300);
    EXPECT_EQ(aliased.Count(RGB(255, 255, 255)), 2500 - 300);
}

TEST_F(VectorDrawingTest, XorAndExcludeCombineByArea)
{
    auto a = Rectangle(0, 0, 100, 100);
    auto b = Rectangle(50, 50, 150, 150);
    const struct
    {
        ECombineMode mode;
        float area;
        bool inBoth;
        bool inFirstOnly;
        bool inSecondOnly;
    } cases[] = {{ECombineMode::Union, 17500, true, true, true},
                 {ECombineMode::Intersect, 2500, true, false, false},
                 {ECombineMode::Xor, 15000, false, true, true},
                 {ECombineMode::Exclude, 7500, false, true, false}};
    for(const auto& entry : cases)
    {
        auto combined = Combine(*a, *b, entry.mode);
        EXPECT_NEAR(Area(*combined), entry.area, 0.5f) << static_cast<int>(entry.mode);
        EXPECT_EQ(Contains(*combined, 75, 75), entry.inBoth);
        EXPECT_EQ(Contains(*combined, 25, 25), entry.inFirstOnly);
        EXPECT_EQ(Contains(*combined, 125, 125), entry.inSecondOnly);
    }
    // Drawn aliased, the XOR covers exactly its pixels.
    CBackBuffer buffer(160, 160);
    CRenderTarget target;
    target.BindDC(buffer.Dc(), RECT{0, 0, 160, 160});
    target.BeginDraw();
    target.SetAntialiasMode(EAntialiasMode::Aliased);
    CSolidColorBrush black(Black);
    target.FillGeometry(*Combine(*a, *b, ECombineMode::Xor), black);
    target.EndDraw();
    EXPECT_EQ(buffer.Count(RGB(0, 0, 0)), 15000);
    EXPECT_EQ(buffer.Pixel(75, 75), RGB(255, 255, 255));

    // A disc excluded from a larger one leaves a ring; the input can be moved by a transform.
    CEllipseGeometry outer(SEllipseF{SPointF{0, 0}, 50, 50});
    CEllipseGeometry inner(SEllipseF{SPointF{0, 0}, 20, 20});
    auto ringResult = CPathGeometry::Create();
    {
        auto sink = ringResult->Open();
        sink->SetFillMode(EFillMode::Winding);
        ASSERT_TRUE(outer.CombineWithGeometry(inner, ECombineMode::Exclude, nullptr, 0.01f, *sink));
        sink->Close();
    }
    EXPECT_NEAR(Area(*ringResult), Pi * (2500 - 400), 2.0);
    const SMatrix3x2F away = SMatrix3x2F::Translation(500, 0);
    auto untouched = CPathGeometry::Create();
    {
        auto sink = untouched->Open();
        ASSERT_TRUE(outer.CombineWithGeometry(inner, ECombineMode::Exclude, &away, 0.01f, *sink));
        sink->Close();
    }
    EXPECT_NEAR(Area(*untouched), Pi * 2500, 2.0);
    {
        EGeometryRelation relation = EGeometryRelation::Unknown;
        ASSERT_TRUE(outer.CompareWithGeometry(inner, nullptr, 0.0f, relation));
        EXPECT_EQ(relation, EGeometryRelation::Contains);
        ASSERT_TRUE(inner.CompareWithGeometry(outer, nullptr, 0.0f, relation));
        EXPECT_EQ(relation, EGeometryRelation::IsContained);
        ASSERT_TRUE(outer.CompareWithGeometry(inner, &away, 0.0f, relation));
        EXPECT_EQ(relation, EGeometryRelation::Disjoint);
        ASSERT_TRUE(a->CompareWithGeometry(*b, nullptr, 0.0f, relation));
        EXPECT_EQ(relation, EGeometryRelation::Overlap);
    }
}

TEST_F(VectorDrawingTest, DashesScaleWithTheStrokeWidth)
{
    CBackBuffer buffer(80, 40);
    CRenderTarget target;
    target.BindDC(buffer.Dc(), RECT{0, 0, 80, 40});
    CSolidColorBrush black(Black);
    SStrokeStyleProperties dashed;
    dashed.dashStyle = EDashStyle::Dash; // 2 widths on, 2 widths off
    const CStrokeStyle dash(dashed);
    SStrokeStyleProperties custom;
    custom.dashStyle = EDashStyle::Custom;
    const CStrokeStyle threeOne(custom, {3.0f, 1.0f});
    target.BeginDraw();
    target.SetAntialiasMode(EAntialiasMode::Aliased);
    target.DrawLine(SPointF{0, 10}, SPointF{64, 10}, black, 4.0f, &dash);
    target.DrawLine(SPointF{0, 30}, SPointF{64, 30}, black, 2.0f, &threeOne);
    target.EndDraw();
    for(int x = 0; x < 64; ++x)
    {
        const bool on = (x % 16) < 8;
        EXPECT_EQ(buffer.Pixel(x, 9) == RGB(0, 0, 0), on) << x;
        EXPECT_EQ(buffer.Pixel(x, 8) == RGB(0, 0, 0), on) << x;
        EXPECT_EQ(buffer.Pixel(x, 12), RGB(255, 255, 255));
        const bool customOn = (x % 8) < 6;
        EXPECT_EQ(buffer.Pixel(x, 29) == RGB(0, 0, 0), customOn) << x;
    }
    // Widening with the same dashes gives the dashes' area.
    auto line = CPathGeometry::Create();
    {
        auto sink = line->Open();
        sink->BeginFigure(SPointF{0, 0}, EFigureBegin::Hollow);
        sink->AddLine(SPointF{64, 0});
        sink->EndFigure(EFigureEnd::Open);
        sink->Close();
    }
    auto widened = CPathGeometry::Create();
    {
        auto sink = widened->Open();
        sink->SetFillMode(EFillMode::Winding);
        ASSERT_TRUE(line->Widen(4.0f, &dash, nullptr, 0.0f, *sink));
        sink->Close();
    }
    EXPECT_NEAR(Area(*widened), 4 * 8 * 4, 0.5f);
    float length = 0.0f;
    ASSERT_TRUE(line->ComputeLength(nullptr, 0.0f, length));
    EXPECT_NEAR(length, 64.0f, 1e-3f);
}

TEST_F(VectorDrawingTest, AZeroLengthStrokeDrawsItsCap)
{
    CBackBuffer buffer(60, 30);
    CRenderTarget target;
    target.BindDC(buffer.Dc(), RECT{0, 0, 60, 30});
    CSolidColorBrush black(Black);
    SStrokeStyleProperties square;
    square.startCap = square.endCap = square.dashCap = ECapStyle::Square;
    SStrokeStyleProperties round;
    round.startCap = round.endCap = round.dashCap = ECapStyle::Round;
    const CStrokeStyle squareCaps(square);
    const CStrokeStyle roundCaps(round);
    target.BeginDraw();
    target.SetAntialiasMode(EAntialiasMode::Aliased);
    target.DrawLine(SPointF{10, 15}, SPointF{10, 15}, black, 10.0f, &squareCaps);
    target.EndDraw();
    EXPECT_EQ(buffer.Count(RGB(0, 0, 0)), 100);
    EXPECT_EQ(buffer.Pixel(5, 10), RGB(0, 0, 0));
    EXPECT_EQ(buffer.Pixel(14, 19), RGB(0, 0, 0));
    EXPECT_EQ(buffer.Pixel(15, 15), RGB(255, 255, 255));

    target.BeginDraw();
    target.SetAntialiasMode(EAntialiasMode::Aliased);
    target.DrawLine(SPointF{30, 15}, SPointF{30, 15}, black, 10.0f, &roundCaps);
    target.DrawLine(SPointF{50, 15}, SPointF{50, 15}, black, 10.0f, nullptr); // flat caps: nothing
    target.EndDraw();
    EXPECT_NEAR(buffer.Count(RGB(0, 0, 0)) - 100, Pi * 25, 8.0);
    EXPECT_EQ(buffer.Pixel(50, 15), RGB(255, 255, 255));

    // Widened, a point with square caps is the same square.
    auto point = CPathGeometry::Create();
    {
        auto sink = point->Open();
        sink->BeginFigure(SPointF{0, 0}, EFigureBegin::Hollow);
        sink->AddLine(SPointF{0, 0});
        sink->EndFigure(EFigureEnd::Open);
        sink->Close();
    }
    auto widened = CPathGeometry::Create();
    {
        auto sink = widened->Open();
        ASSERT_TRUE(point->Widen(10.0f, &squareCaps, nullptr, 0.0f, *sink));
        sink->Close();
    }
    EXPECT_NEAR(Area(*widened), 100.0f, 0.5f);
}

TEST_F(VectorDrawingTest, TransformsClipsAndBrushesApply)
{
    CBackBuffer buffer(100, 100);
    CRenderTarget target;
    target.BindDC(buffer.Dc(), RECT{10, 10, 90, 90});
    EXPECT_FLOAT_EQ(target.GetSize().width, 80.0f);
    CSolidColorBrush red(SColorF{1.0f, 0.0f, 0.0f, 1.0f});
    target.BeginDraw();
    target.SetAntialiasMode(EAntialiasMode::Aliased);
    target.Clear(SColorF{0.0f, 0.0f, 1.0f, 1.0f});
    target.SetTransform(SMatrix3x2F::Translation(5, 5));
    target.PushAxisAlignedClip(SRectF{0, 0, 20, 20}, EAntialiasMode::Aliased);
    target.FillRectangle(SRectF{0, 0, 100, 100}, red);
    target.PopAxisAlignedClip();
    target.EndDraw();
    // The target starts at (10, 10); the clip covers (15, 15)..(35, 35) in the buffer.
    EXPECT_EQ(buffer.Pixel(9, 9), RGB(255, 255, 255));
    EXPECT_EQ(buffer.Pixel(10, 10), RGB(0, 0, 255));
    EXPECT_EQ(buffer.Pixel(15, 15), RGB(255, 0, 0));
    EXPECT_EQ(buffer.Pixel(34, 34), RGB(255, 0, 0));
    EXPECT_EQ(buffer.Pixel(35, 35), RGB(0, 0, 255));
    EXPECT_EQ(buffer.Pixel(90, 90), RGB(255, 255, 255));

    // Half-transparent paint mixes; a gradient runs between its colours.
    CBackBuffer mix(40, 10);
    CRenderTarget mixTarget;
    mixTarget.BindDC(mix.Dc(), RECT{0, 0, 40, 10});
    CSolidColorBrush half(SColorF{0.0f, 0.0f, 0.0f, 0.5f});
    CLinearGradientBrush gradient(
        SPointF{20, 0}, SPointF{40, 0},
        {SGradientStopF{0.0f, SColorF{0, 0, 0, 1}}, SGradientStopF{1.0f, SColorF{1, 1, 1, 1}}});
    mixTarget.BeginDraw();
    mixTarget.FillRectangle(SRectF{0, 0, 20, 10}, half);
    mixTarget.FillRectangle(SRectF{20, 0, 40, 10}, gradient);
    mixTarget.EndDraw();
    EXPECT_NEAR(GetRValue(mix.Pixel(5, 5)), 128, 1);
    EXPECT_LT(GetRValue(mix.Pixel(21, 5)), 30);
    EXPECT_NEAR(GetRValue(mix.Pixel(30, 5)), 128, 10);
    EXPECT_GT(GetRValue(mix.Pixel(39, 5)), 225);

    // A bitmap is drawn where asked.
    CArgbBitmap bitmap(2, 2);
    bitmap.SetPixel(0, 0, 0xFF00FF00);
    bitmap.SetPixel(1, 1, 0xFF00FF00);
    CBackBuffer pictures(20, 20);
    CRenderTarget pictureTarget;
    pictureTarget.BindDC(pictures.Dc(), RECT{0, 0, 20, 20});
    pictureTarget.BeginDraw();
    const SRectF destination{4, 4, 12, 12};
    pictureTarget.DrawBitmap(bitmap, &destination, 1.0f, EBitmapInterpolation::NearestNeighbor);
    pictureTarget.EndDraw();
    EXPECT_EQ(pictures.Pixel(5, 5), RGB(0, 255, 0));
    EXPECT_EQ(pictures.Pixel(10, 5), RGB(255, 255, 255));
    EXPECT_EQ(pictures.Pixel(10, 10), RGB(0, 255, 0));
}

TEST_F(VectorDrawingTest, DrawingNothingLeavesTheBufferUntouched)
{
    CBackBuffer buffer(33, 17);
    for(size_t i = 0; i < buffer.Size(); ++i)
    {
        const_cast<BYTE*>(buffer.Bytes())[i] = static_cast<BYTE>(i * 7);
    }
    const std::vector<BYTE> before(buffer.Bytes(), buffer.Bytes() + buffer.Size());
    CRenderTarget target;
    target.BindDC(buffer.Dc(), RECT{0, 0, 33, 17});
    target.BeginDraw();
    CSolidColorBrush black(Black);
    target.FillRectangle(SRectF{-50, -50, -40, -40}, black);
    EXPECT_TRUE(target.EndDraw());
    EXPECT_EQ(0, std::memcmp(before.data(), buffer.Bytes(), buffer.Size()));
    // Not begun: nothing to end.
    EXPECT_FALSE(target.EndDraw());
}

TEST_F(VectorDrawingTest, GeometryBoundsAndHitTests)
{
    auto path = CPathGeometry::Create();
    {
        auto sink = path->Open();
        ASSERT_NE(sink, nullptr);
        sink->BeginFigure(SPointF{10, 10}, EFigureBegin::Filled);
        sink->AddBezier(SBezierSegment{SPointF{10, 50}, SPointF{50, 50}, SPointF{50, 10}});
        sink->AddQuadraticBezier(SQuadraticBezierSegment{SPointF{30, -10}, SPointF{10, 10}});
        sink->EndFigure(EFigureEnd::Closed);
        ASSERT_TRUE(sink->Close());
    }
    EXPECT_EQ(path->Open(), nullptr);
    EXPECT_EQ(path->GetFigureCount(), 1u);
    EXPECT_EQ(path->GetSegmentCount(), 2u);
    SRectF bounds;
    ASSERT_TRUE(path->GetBounds(nullptr, bounds));
    EXPECT_NEAR(bounds.left, 10.0f, 0.01f);
    EXPECT_NEAR(bounds.right, 50.0f, 0.01f);
    EXPECT_NEAR(bounds.bottom, 40.0f, 0.05f); // the cubic's lowest point: 10 + 0.75 * 40
    EXPECT_NEAR(bounds.top, 0.0f, 0.05f);     // the quadratic's highest point
    const SMatrix3x2F scale = SMatrix3x2F::Scale(2, 2);
    ASSERT_TRUE(path->GetBounds(&scale, bounds));
    EXPECT_NEAR(bounds.right, 100.0f, 0.02f);
    EXPECT_TRUE(Contains(*path, 30, 30));
    EXPECT_FALSE(Contains(*path, 5, 30));
    bool onStroke = false;
    ASSERT_TRUE(path->StrokeContainsPoint(SPointF{10, 20}, 4.0f, nullptr, nullptr, 0.0f, onStroke));
    EXPECT_TRUE(onStroke);
    ASSERT_TRUE(path->StrokeContainsPoint(SPointF{30, 30}, 4.0f, nullptr, nullptr, 0.0f, onStroke));
    EXPECT_FALSE(onStroke);
    // A figure left open makes the sink fail.
    auto broken = CPathGeometry::Create();
    auto sink = broken->Open();
    sink->BeginFigure(SPointF{0, 0}, EFigureBegin::Filled);
    sink->AddLine(SPointF{1, 1});
    EXPECT_FALSE(sink->Close());
    // A group fills its members together.
    auto group = std::make_shared<CGeometryGroup>(
        EFillMode::Alternate,
        std::vector<std::shared_ptr<const CGeometry>>{Rectangle(0, 0, 10, 10), Rectangle(2, 2, 8, 8)});
    EXPECT_NEAR(Area(*group), 64.0f, 0.01f);
    EXPECT_FALSE(Contains(*group, 5, 5));
}

TEST_F(VectorDrawingTest, TextLayoutsMeasureWrapAndTrim)
{
    CTextFormat format(L"Arial", 400, EFontStyle::Normal, 16.0f);
    format.SetWordWrapping(EWordWrapping::NoWrap);
    const CTextLayout shortText(L"Pixoria", format, 1000, 100);
    const CTextLayout longText(L"Pixoria image viewer", format, 1000, 100);
    CTextFormat large(L"Arial", 400, EFontStyle::Normal, 32.0f);
    large.SetWordWrapping(EWordWrapping::NoWrap);
    const CTextLayout largeText(L"Pixoria", large, 1000, 100);
    const STextMetrics small = shortText.GetMetrics();
    EXPECT_GT(small.width, 0.0f);
    EXPECT_GT(longText.GetMetrics().width, small.width);
    EXPECT_NEAR(largeText.GetMetrics().width, 2 * small.width, small.width * 0.1f);
    EXPECT_NEAR(largeText.GetMetrics().height, 2 * small.height, small.height * 0.1f);
    EXPECT_EQ(small.lineCount, 1u);
    // Trailing spaces count only in the wider width.
    const CTextLayout spaced(L"Pixoria   ", format, 1000, 100);
    EXPECT_NEAR(spaced.GetMetrics().width, small.width, 0.01f);
    EXPECT_GT(spaced.GetMetrics().widthIncludingTrailingWhitespace, small.width);

    CTextFormat wrapping(L"Arial", 400, EFontStyle::Normal, 16.0f);
    const CTextLayout wrapped(L"The quick brown fox jumps over the lazy dog", wrapping, 100, 500);
    const STextMetrics wrappedMetrics = wrapped.GetMetrics();
    EXPECT_GE(wrappedMetrics.lineCount, 3u);
    EXPECT_LE(wrappedMetrics.width, 100.0f);
    EXPECT_EQ(wrapped.GetLineMetrics().size(), wrappedMetrics.lineCount);

    CTextFormat centred(L"Arial", 400, EFontStyle::Normal, 16.0f);
    centred.SetWordWrapping(EWordWrapping::NoWrap);
    centred.SetTextAlignment(ETextAlign::Center);
    centred.SetParagraphAlignment(EParagraphAlign::Center);
    const CTextLayout middle(L"Pixoria", centred, 300, 100);
    EXPECT_NEAR(middle.GetMetrics().left, (300 - small.widthIncludingTrailingWhitespace) / 2, 1.0f);
    EXPECT_NEAR(middle.GetMetrics().top, (100 - small.height) / 2, 1.0f);

    CTextFormat trimmed(L"Arial", 400, EFontStyle::Normal, 16.0f);
    trimmed.SetWordWrapping(EWordWrapping::NoWrap);
    trimmed.SetTrimming(ETrimmingGranularity::Character, true);
    const CTextLayout cut(L"The quick brown fox jumps over the lazy dog", trimmed, 80, 30);
    EXPECT_EQ(cut.GetMetrics().lineCount, 1u);
    EXPECT_LE(cut.GetMetrics().width, 80.5f);

    // Drawn, the text stays near its box.
    CBackBuffer buffer(200, 60);
    CRenderTarget target;
    target.BindDC(buffer.Dc(), RECT{0, 0, 200, 60});
    target.BeginDraw();
    CSolidColorBrush black(Black);
    target.DrawTextLayout(SPointF{20, 10}, shortText, black);
    target.EndDraw();
    EXPECT_GT(buffer.Ink(), 20.0);
    int leftmost = 200;
    int rightmost = -1;
    for(int y = 0; y < 60; ++y)
    {
        for(int x = 0; x < 200; ++x)
        {
            if(buffer.Pixel(x, y) != RGB(255, 255, 255))
            {
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
                EXPECT_GE(y, 10);
                EXPECT_LT(y, 10 + static_cast<int>(small.height) + 2);
            }
        }
    }
    EXPECT_GE(leftmost, 19);
    EXPECT_LE(rightmost, 20 + static_cast<int>(small.width) + 2);
}

TEST_F(VectorDrawingTest, SvgRendersWithTransparentCorners)
{
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16' viewBox='0 0 16 16'>"
                            "<circle cx='8' cy='8' r='6' fill='#ff0000'/></svg>";
    std::unique_ptr<CSvgDocument> document = CSvgDocument::Load(svg.data(), svg.size());
    ASSERT_NE(document, nullptr);
    double width = 0;
    double height = 0;
    ASSERT_TRUE(document->GetIntrinsicSize(width, height));
    EXPECT_EQ(width, 16.0);
    const CArgbBitmap icon = document->RenderSquare(32, 16.0f);
    ASSERT_FALSE(icon.IsEmpty());
    EXPECT_EQ(icon.GetWidth(), 32);
    for(const auto& corner : {std::pair<int, int>{0, 0}, {31, 0}, {0, 31}, {31, 31}})
    {
        EXPECT_EQ(icon.GetPixel(corner.first, corner.second) >> 24, 0u);
    }
    EXPECT_EQ(icon.GetPixel(16, 16), 0xFFFF0000u);
    EXPECT_EQ(icon.GetPixel(6, 16), 0xFFFF0000u); // the circle reaches 12 pixels out
    EXPECT_EQ(icon.GetPixel(2, 16) >> 24, 0u);

    const std::string text = "not an svg document";
    EXPECT_EQ(CSvgDocument::Load(text.data(), text.size()), nullptr);
    EXPECT_EQ(CSvgDocument::Load(nullptr, 0), nullptr);
    EXPECT_TRUE(document->RenderSquare(0, 16.0f).IsEmpty());
}

TEST_F(VectorDrawingTest, GraphicsDrawsSmoothShapesAndStrings)
{
    CBackBuffer buffer(200, 100);
    {
        CGraphics graphics(buffer.Dc());
        ASSERT_TRUE(graphics.IsValid());
        graphics.FillEllipse(CGraphicsSolidBrush(MakeArgb(255, 0, 0, 0)), SRectF{10, 10, 70, 70});
        CGraphicsPen pen(MakeArgb(255, 0, 0, 0), 2.0f);
        pen.SetDashStyle(EDashStyle::Dash); // 3 widths on, 1 off
        graphics.DrawLine(pen, 100, 20, 180, 20);
    }
    EXPECT_NEAR(buffer.Ink(), Pi * 30 * 30 + 60 * 2 * 6.0 / 8.0 * 8.0 / 8.0 * 1.0 + 0.0,
                40.0 + Pi * 30 * 30 * 0.01 + 20.0);
    EXPECT_EQ(buffer.Pixel(40, 40), RGB(0, 0, 0));
    EXPECT_EQ(buffer.Pixel(102, 20), RGB(0, 0, 0));
    EXPECT_EQ(buffer.Pixel(107, 20), RGB(255, 255, 255));

    CGraphicsFont font(L"Arial", 14.0f);
    CStringFormat format;
    format.noWrap = true;
    format.trimming = EStringTrimming::EllipsisCharacter;
    CArgbBitmap bitmap(120, 30);
    CGraphics graphics(bitmap);
    const SRectF box{0, 0, 120, 30};
    const SRectF measured = graphics.MeasureString(L"Pixoria", font, box, format);
    const SRectF longer = graphics.MeasureString(L"Pixoria Pixoria", font, box, format);
    EXPECT_GT(measured.right - measured.left, 10.0f);
    EXPECT_GT(longer.right - longer.left, measured.right - measured.left);
    graphics.DrawString(L"A long string that cannot fit in the box", font, box, format,
                        CGraphicsSolidBrush(MakeArgb(255, 0, 0, 255)));
    int ink = 0;
    for(int y = 0; y < 30; ++y)
    {
        for(int x = 0; x < 120; ++x)
        {
            ink += (bitmap.GetPixel(x, y) >> 24) != 0 ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 50);
}
