#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "CExternalFunctionManager.h"
#include "CMultiVar.h"
#include "CQVComplexRegion.h"
#include "CQVFigureArray.h"
#include "CQVFigureText.h"
#include "CQVImage.h"
#include "CQVLine.h"
#include "CQVPointArray.h"
#include "CQVQuad.h"
#include "CQVRect.h"
#include "CQVRegion.h"
#include "CQVScalar.h"
#include "CQVTriangle.h"
#include "FigureModuleFunctions.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using namespace PixoriaLib::Foundation;

namespace
{
constexpr double Infinity = std::numeric_limits<double>::infinity();

// A figure class that implements nothing but its kind: everything else is the root's.
class CBareFigure : public CQVFigure
{
public:
    EFigureDeclType GetDeclType() const override { return EFigureDeclType_Line; }
};

// A figure that records what reaches the masters it overrides.
class CRecordingFigure : public CQVFigure
{
public:
    using CQVFigure::GetBoundaryRect;
    using CQVFigure::GetIntersection;
    using CQVFigure::GetRasterRegion;
    using CQVFigure::Inflate;
    using CQVFigure::IsCollision;
    using CQVFigure::Multiply;
    using CQVFigure::Offset;
    using CQVFigure::Scale;

    EFigureDeclType GetDeclType() const override { return EFigureDeclType_Rect; }
    CResult GetCenter(double& x, double& y) const override
    {
        x = 7.0;
        y = 8.0;
        return EResult_OK;
    }
    CResult GetBoundaryRect(double& left, double& top, double& right, double& bottom) const override
    {
        left = 1.0;
        top = 2.0;
        right = 5.0;
        bottom = 4.0;
        return EResult_OK;
    }
    CResult Offset(double x, double y) const override { return Record({x, y}); }
    CResult Multiply(double x, double y) const override { return Record({x, y}); }
    CResult Inflate(double l, double t, double r, double b) const override { return Record({l, t, r, b}); }
    CResult Scale(double px, double py, double rx, double ry) const override { return Record({px, py, rx, ry}); }
    bool IsCollision(const CQVRect<double>* rect) const override
    {
        Record(rect ? std::vector<double>{rect->left, rect->top, rect->right, rect->bottom, rect->angle}
                    : std::vector<double>{});
        return true;
    }
    CResult GetIntersection(const CQVRect<double>* rect, CQVFigureArray* result) const override
    {
        Record({rect->left, rect->top, rect->right, rect->bottom});
        lastContainer = result;
        return EResult_PartialOK;
    }
    CResult GetRasterRegion(CQVArray<TRect<double>>*, const CQVRect<long long>* clip, bool) const override
    {
        return clip ? Record({double(clip->left), double(clip->top), double(clip->right), double(clip->bottom)})
                    : Record({});
    }

    mutable std::vector<double> last;
    mutable const CQVFigureArray* lastContainer = nullptr;

private:
    CResult Record(std::vector<double> values) const
    {
        last = std::move(values);
        return EResult_OK;
    }
};

// A rectangle that reports a coordinate code that is none of the four.
class CStrangeRect : public CQVRect<double>
{
public:
    EFigureTemplateType GetTemplateType() const override { return static_cast<EFigureTemplateType>(16); }
};

} // namespace

TEST(CQVFigure, DefaultsOfAFigureThatImplementsOnlyItsKind)
{
    const CBareFigure figure;
    CQVFigureArray array;
    CQVPointArray points;
    CQVQuad<double> quad;
    CQVArray<TRect<int>> runs;
    const CQVLine<double> line;
    const CResult defaults[] = {
        figure.Offset(1.0, 2.0),
        figure.Multiply(2),
        figure.Rotate(90.0),
        figure.Flip(EFigureFlipDirection_Both),
        figure.Inflate(3),
        figure.Extend(1.0f, 2.0f),
        figure.Scale(2.0),
        figure.GetRasterRegion(&runs),
        figure.GetMinimumEnclosingRectangle(quad),
        figure.GetIntersection(line, &array),
        figure.GetPointsOfMinimumDistance(&line, &points),
        figure.GetRasterContour(&points),
        figure.GetSamplingPointsOnSegment(1.0, points),
        figure.AddHole(line),
        figure.GetFigure(CQVString<wchar_t>(L"area > 1"), array),
        figure.GetVertexCount(array),
        figure.MakeFigureInvalid(),
    };
    for(const CResult& result : defaults)
        EXPECT_EQ(result, EResult_DidNotImplement);
    EXPECT_EQ(figure.DuplicateObject(), nullptr);
    EXPECT_FALSE(figure.IsValid());
    EXPECT_EQ(figure.GetTemplateType(), EFigureTemplateType_None);
    EXPECT_FALSE(figure.HasHoles());
    EXPECT_EQ(figure.GetHoles(), nullptr);

    // Without a centre the by-value forms give NaN; converting forms store NaN, or the integer types'
    // invalid marker instead of an undefined conversion.
    const CQVPoint<double> center = figure.GetCenter();
    EXPECT_TRUE(std::isnan(center.x) && std::isnan(center.y));
    float fx = 1.0f;
    float fy = 1.0f;
    EXPECT_EQ(figure.GetCenter(fx, fy), EResult_DidNotImplement);
    EXPECT_TRUE(std::isnan(fx) && std::isnan(fy));
    CQVPoint<int> pixel(3, 4);
    EXPECT_EQ(figure.GetCenter(pixel), EResult_DidNotImplement);
    EXPECT_FALSE(pixel.IsValid());
    EXPECT_EQ(figure.GetMinimumDistance(&line), Infinity);
    // The enclosing rectangle's centre is stored only on success; by value it is (0, 0).
    int ix = 5;
    int iy = 6;
    EXPECT_EQ(figure.GetMinimumEnclosingRectangleCenter(ix, iy), EResult_DidNotImplement);
    EXPECT_EQ(ix, 5);
    EXPECT_EQ(figure.GetMinimumEnclosingRectangleCenter().x, 0.0);

    // Null pointers: EResult_NullPointer before anything else runs.
    double y = 0.0;
    double distance = 0.0;
    const CResult nulls[] = {
        figure.GetCenter(static_cast<double*>(nullptr), &y),
        figure.GetBoundaryRect(static_cast<CQVRect<int>*>(nullptr)),
        figure.Inflate(static_cast<const CQVRect<double>*>(nullptr)),
        figure.Extend(static_cast<const TPoint<float>*>(nullptr)),
        figure.Offset(static_cast<const TPoint<int>*>(nullptr)),
        figure.Multiply(static_cast<const CQVPoint<long long>*>(nullptr)),
        figure.GetIntersection(static_cast<const CQVFigure*>(nullptr), &array),
        figure.GetIntersection(static_cast<const CQVFigure&>(line), nullptr),
        figure.GetRegionOfUnion(static_cast<const CQVFigure*>(nullptr), &array),
        figure.GetMinimumDistance(nullptr, &distance),
        figure.GetMinimumEnclosingCircle(static_cast<CQVCircle<int>*>(nullptr)),
        figure.GetOutlinedFigure(2.0, nullptr),
        figure.Dilate(1.0, 1.0, nullptr),
        figure.Swap(nullptr),
        figure.Set(static_cast<const CQVFigure*>(nullptr)),
        figure.Save(nullptr),
        figure.Load(nullptr),
    };
    for(const CResult& result : nulls)
        EXPECT_EQ(result, EResult_NullPointer);
    EXPECT_FALSE(figure.IsCollision(static_cast<const CQVFigure*>(nullptr)));
}

TEST(CQVFigure, TheFormsOfEachFamilyReachItsMaster)
{
    const CRecordingFigure figure;
    using Values = std::vector<double>;
    EXPECT_EQ(figure.Offset(3), EResult_OK);
    EXPECT_EQ(figure.last, (Values{3.0, 3.0}));
    figure.Multiply(0.5f);
    EXPECT_EQ(figure.last, (Values{0.5, 0.5}));
    figure.Offset(TPoint<long long>(7LL, -2LL));
    EXPECT_EQ(figure.last, (Values{7.0, -2.0}));
    figure.Inflate(3);
    EXPECT_EQ(figure.last, (Values{3.0, 3.0, 3.0, 3.0}));
    figure.Inflate(CQVPoint<int>(2, 5));
    EXPECT_EQ(figure.last, (Values{2.0, 5.0, 2.0, 5.0}));
    figure.Inflate(CQVLine<float>(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_EQ(figure.last, (Values{1.0, 2.0, 3.0, 4.0}));
    // A kind that only inflates extends by inflating.
    figure.Extend(TRect<int>(1, 2, 3, 4));
    EXPECT_EQ(figure.last, (Values{1.0, 2.0, 3.0, 4.0}));
    figure.Extend(1.5, 2.5);
    EXPECT_EQ(figure.last, (Values{1.5, 2.5, 1.5, 2.5}));
    // A null pivot scales about the centre.
    figure.Scale(static_cast<const CQVPoint<double>*>(nullptr), 2.0, 3.0);
    EXPECT_EQ(figure.last, (Values{7.0, 8.0, 2.0, 3.0}));
    figure.Scale(CQVPoint<int>(1, 1), 4.0);
    EXPECT_EQ(figure.last, (Values{1.0, 1.0, 4.0, 4.0}));

    CQVArray<TRect<double>> runs;
    const CQVPoint<long long> size(640LL, 480LL);
    figure.GetRasterRegion(runs, &size);
    EXPECT_EQ(figure.last, (Values{0.0, 0.0, 640.0, 480.0}));
    figure.GetRasterRegion(&runs, static_cast<const CQVPoint<long long>*>(nullptr));
    EXPECT_TRUE(figure.last.empty());

    // Bounds and sizes come from the master; converted copies keep their angle.
    EXPECT_EQ(figure.GetWidth(), 4.0);
    EXPECT_EQ(figure.GetHeight(), 2.0);
    CQVRect<int> bounds(0, 0, 0, 0, 30.0);
    EXPECT_EQ(figure.GetBoundaryRect(bounds), EResult_OK);
    EXPECT_EQ(bounds.right, 5);
    EXPECT_EQ(bounds.angle, 30.0);
    EXPECT_EQ(figure.GetBoundaryRect().angle, 0.0);
}

TEST(CQVFigure, CollisionAndIntersectionRouteByKindAndType)
{
    const CRecordingFigure figure;
    using Values = std::vector<double>;
    // Plain and converted rectangles reach the double master with the same edges (angle 0 for plain).
    EXPECT_TRUE(figure.IsCollision(TRect<int>(1, 2, 3, 4)));
    EXPECT_EQ(figure.last, (Values{1.0, 2.0, 3.0, 4.0, 0.0}));
    const CQVRect<int> rect(5, 6, 7, 8, 45.0);
    EXPECT_TRUE(figure.IsCollision(static_cast<const CQVFigure*>(&rect)));
    EXPECT_EQ(figure.last, (Values{5.0, 6.0, 7.0, 8.0, 45.0}));
    EXPECT_TRUE(figure.IsCollision(static_cast<const CQVFigure&>(rect)));
    // Only the double pointer form passes a null on; the others ask about the default figure.
    EXPECT_TRUE(figure.IsCollision(static_cast<const CQVRect<double>*>(nullptr)));
    EXPECT_TRUE(figure.last.empty());
    EXPECT_TRUE(figure.IsCollision(static_cast<const CQVRect<float>*>(nullptr)));
    EXPECT_EQ(figure.last, (Values{0.0, 0.0, 0.0, 0.0, 0.0}));
    // Scalars, 3D kinds and unknown coordinate codes have no route.
    const CQVScalar<int> scalar(3);
    EXPECT_FALSE(figure.IsCollision(static_cast<const CQVFigure*>(&scalar)));
    const CStrangeRect strange;
    EXPECT_FALSE(figure.IsCollision(static_cast<const CQVFigure*>(&strange)));

    CQVFigureArray result;
    EXPECT_EQ(figure.GetIntersection(static_cast<const CQVFigure*>(&rect), &result), EResult_PartialOK);
    EXPECT_EQ(figure.lastContainer, &result);
    EXPECT_EQ(figure.GetIntersection(static_cast<const CQVFigure*>(&strange), &result), EResult_UnknownError);
    CQVComplexRegion complexRegion;
    CQVPointArray pointArray;
    const CQVPoint<double> point(1.0, 1.0);
    struct SCase
    {
        const CQVFigure* argument;
        CQVFigureArray* container;
        EResult expected;
    };
    const SCase cases[] = {
        {&rect, nullptr, EResult_NullPointer},
        {nullptr, &complexRegion, EResult_NullPointer},
        {&rect, &complexRegion, EResult_InvalidParameter},
        {&point, &result, EResult_DidNotImplement},
        {&pointArray, &result, EResult_DidNotImplement},
        {&scalar, &result, EResult_DidNotImplement},
    };
    result.PushBack(point);
    for(const SCase& c : cases)
        EXPECT_EQ(figure.GetIntersection(c.argument, c.container), c.expected);
    EXPECT_EQ(result.GetCount(), 1);
}

TEST(CQVFigure, RegionOperationsCheckTheirOperands)
{
    const CQVPointArray points;
    const CQVRegion region;
    CQVFigureArray result;
    CQVComplexRegion complexRegion;
    EXPECT_EQ(points.GetRegionOfUnion(&region, &result), EResult_InvalidObject);
    EXPECT_EQ(points.GetRegionOfIntersection(CQVRect<int>(0, 0, 1, 1), &result), EResult_InvalidObject);
    EXPECT_EQ(region.GetRegionOfUnion(static_cast<const CQVFigure*>(&points), &result), EResult_DidNotImplement);
    EXPECT_EQ(region.GetRegionOfUnion(static_cast<const CQVFigure*>(&region), &complexRegion),
              EResult_InvalidParameter);
    const CStrangeRect strange;
    EXPECT_EQ(region.GetRegionOfSubtraction(static_cast<const CQVFigure*>(&strange), &result), EResult_UnknownError);
}

TEST(CQVFigure, SpecEqualComparesNamesAttributesAndUserValues)
{
    const auto named = [](const wchar_t* name) {
        CQVPoint<int> point;
        if(name)
            point.SetName(name);
        return point;
    };
    EXPECT_TRUE(named(L"").IsSpecEqual(named(nullptr), EFigureSpecCompareType_Name));
    EXPECT_FALSE(named(L"a").IsSpecEqual(named(L"A"), EFigureSpecCompareType_Name));

    CQVPoint<int> green;
    green.SetLineColor(0x00FF00u);
    const CQVPoint<int> plain;
    EXPECT_TRUE(green.IsSpecEqual(plain, EFigureSpecCompareType_Attribute));
    green.SetLineColor(0x00FF01u);
    EXPECT_FALSE(green.IsSpecEqual(plain, EFigureSpecCompareType_Attribute));
    EXPECT_TRUE(green.IsSpecEqual(plain, EFigureSpecCompareType_Name));

    CQVPoint<int> a;
    CQVPoint<int> b;
    a.SetAttributeValue(CQVString<wchar_t>(L"k"), CQVString<wchar_t>(L"1"));
    b.SetAttributeValue(CQVString<wchar_t>(L"k"), CQVString<wchar_t>(L"2"));
    EXPECT_FALSE(a.IsSpecEqual(b, EFigureSpecCompareType_UserAttribute));
    b.SetAttributeValue(CQVString<wchar_t>(L"k"), CQVString<wchar_t>(L"1"));
    EXPECT_TRUE(a.IsSpecEqual(b, EFigureSpecCompareType_UserAttribute));
    b.SetAttributeValue(CQVString<wchar_t>(L"j"), CQVString<wchar_t>(L"1"));
    EXPECT_FALSE(a.IsSpecEqual(b, EFigureSpecCompareType_UserAttribute));
    EXPECT_TRUE(a.IsSpecEqual(a, EFigureSpecCompareType_All));
    EXPECT_FALSE(a.IsSpecEqual(nullptr, EFigureSpecCompareType_Name));
}

TEST(CQVFigure, ArraysReportTheirElementsCoordinateTypes)
{
    CQVFigureArray array;
    EXPECT_EQ(array.GetTemplateType(), EFigureTemplateType_None);
    array.PushBack(CQVLine<int>(0, 0, 1, 1));
    EXPECT_EQ(array.GetTemplateType(), EFigureTemplateType_Int);
    array.PushBack(CQVLine<double>(0.0, 0.0, 1.0, 1.0));
    EXPECT_EQ(static_cast<int>(array.GetTemplateType()), 9);
    // A non-owning array refers to its elements and cannot hold itself.
    CQVFigureArray view(array, false);
    EXPECT_EQ(view.GetAt(0), array.GetAt(0));
    EXPECT_EQ(view.PushBack(view), EResult_InvalidObject);
    const CQVFigureArray copy(array);
    EXPECT_NE(copy.GetAt(0), array.GetAt(0));
}

TEST(CQVFigure, SetCopiesAttributesAndImagesBecomeRectangles)
{
    CQVPoint<double> named;
    named.SetName(L"kept");
    const CQVPoint<double> plain(1.0, 2.0);
    EXPECT_EQ(named.CQVFigure::Set(&plain), EResult_OK);
    EXPECT_STREQ(named.GetName(), L"kept");
    EXPECT_EQ(named.CQVFigure::Set(&named), EResult_OK);
    plain.SetName(L"other");
    EXPECT_EQ(named.CQVFigure::Set(plain), EResult_OK);
    EXPECT_STREQ(named.GetName(), L"other");

    // A swap moves the attribute object: a name on one side only changes sides.
    CQVPoint<double> unnamed;
    EXPECT_EQ(named.Swap(unnamed), EResult_OK);
    EXPECT_EQ(named.GetName(), nullptr);
    EXPECT_STREQ(unnamed.GetName(), L"other");

    CQVImage image;
    ASSERT_TRUE(image.Create(640, 480, CMultiVar<int>(0), EPixelFormat_C1_U8).IsOK());
    const CQVRect<double> rect;
    EXPECT_EQ(rect.Set(image), EResult_OK);
    EXPECT_EQ(rect.right, 640.0);
    EXPECT_EQ(rect.bottom, 480.0);
    EXPECT_EQ(rect.Set(static_cast<const CQVImage*>(nullptr)), EResult_NullPointer);
}

TEST(CQVFigure, DistancesAndTheIndexOfTheNearestElement)
{
    const CQVPoint<double> origin(0.0, 0.0);
    double distance = 0.0;
    EXPECT_EQ(CQVPoint<double>(1.0, 1.0).GetMinimumDistance(CQVPoint<int>(4, 5), distance), EResult_OK);
    EXPECT_EQ(distance, 5.0);

    CQVFigureArray indices;
    CQVFigureArray sub;
    EXPECT_EQ(origin.GetIndexOfMinimumDistance(&origin, &indices, false, false, nullptr), EResult_OK);
    ASSERT_EQ(indices.GetCount(), 1);
    EXPECT_EQ(dynamic_cast<CQVScalar<long long>*>(indices.GetAt(0))->value, 0);
    EXPECT_EQ(origin.GetIndexOfMinimumDistance(&origin, &indices, false, false, &indices), EResult_FailedToProcess);

    // Distances 2, 1, 1: the last of equal minima and the first maximum win.
    CQVFigureArray others;
    others.PushBack(CQVPoint<double>(2.0, 0.0));
    others.PushBack(CQVPoint<double>(0.0, 1.0));
    others.PushBack(CQVPoint<double>(-1.0, 0.0));
    EXPECT_EQ(origin.GetIndexOfMinimumDistance(&others, &indices, false, false, &sub), EResult_OK);
    EXPECT_EQ(dynamic_cast<CQVScalar<long long>*>(sub.GetAt(0))->value, 2);
    EXPECT_EQ(origin.GetIndexOfMaximumDistance(&others, &indices, false, false, &sub), EResult_OK);
    EXPECT_EQ(dynamic_cast<CQVScalar<long long>*>(sub.GetAt(0))->value, 0);

    // A figure that cannot be measured takes no part in either search.
    others.PushBack(CQVRect<double>(0.0, 0.0, 1.0, 1.0));
    EXPECT_EQ(origin.GetIndexOfMaximumDistance(&others, &indices, false, false, &sub), EResult_OK);
    EXPECT_EQ(dynamic_cast<CQVScalar<long long>*>(sub.GetAt(0))->value, 0);
    EXPECT_EQ(origin.GetIndexOfMinimumDistance(&others, &indices, false, false, &sub), EResult_OK);
    EXPECT_EQ(dynamic_cast<CQVScalar<long long>*>(sub.GetAt(0))->value, 2);
    CQVFigureArray unmeasurable;
    unmeasurable.PushBack(CQVRect<double>(0.0, 0.0, 1.0, 1.0));
    EXPECT_EQ(origin.GetIndexOfMinimumDistance(&unmeasurable, &indices, false, false, &sub), EResult_FailedToCalculate);
    EXPECT_EQ(dynamic_cast<CQVScalar<long long>*>(sub.GetAt(0))->value, -1);

    EXPECT_EQ(origin.GetIndexOfMinimumDistance(CQVScalar<int>(1), indices, false, false, &sub),
              EResult_UnsupportedType);
    const CQVFigureArray empty;
    EXPECT_EQ(origin.GetIndexOfMinimumDistance(&empty, &indices, false, false, &sub), EResult_InvalidElement);
}

TEST(CQVFigure, RegisteredMorphologyAndSkeleton)
{
    const CRecordingFigure figure;
    CQVFigureArray result;
    EXPECT_EQ(figure.Dilate(3.0, 3.0, result, EMorphologyKernelShape_Rectangle), EResult_CouldNotFindFunction);
    EXPECT_EQ(figure.Erode(figure, result), EResult_CouldNotFindFunction);
    EXPECT_EQ(figure.Open(3.0, 3.0, result, EMorphologyKernelShape(3)), EResult_CouldNotFindFunction);
    EXPECT_EQ(figure.Dilate(0.0, 5.0, &result), EResult_InvalidParameter);
    EXPECT_EQ(figure.GetSkeleton(&result), EResult_CouldNotFindFunction);
    EXPECT_EQ(CQVLine<double>(0.0, 0.0, 1.0, 1.0).GetSkeleton(&result), EResult_UnsupportedFigure);
    CQVRegion open;
    open.SetOpenContour(1);
    EXPECT_EQ(open.GetSkeleton(&result), EResult_UnsupportedFigure);

    // A module's function is found by its name and called with the figure and the element's size.
    static double seenWidth = 0.0;
    static const CQVFigure* seenFigure = nullptr;
    const FigureMorphologyShapeFunction rhombus = [](const CQVFigure* f, double width, double, CQVFigureArray*,
                                                     const CProcessingUnitBase*) -> CResult {
        seenFigure = f;
        seenWidth = width;
        return EResult_PartialOK;
    };
    const CQVString<wchar_t> name(PIXORIA_FIGURE_MORPHOLOGY_NAME(L"Close", L"Rhombus"));
    ASSERT_EQ(CExternalFunctionManager::RegisterFunction(name, reinterpret_cast<void*>(rhombus)), EResult_OK);
    EXPECT_EQ(figure.Close(4.5, 2.0, result, EMorphologyKernelShape_Rhombus), EResult_OK);
    EXPECT_EQ(seenFigure, &figure);
    EXPECT_EQ(seenWidth, 4.5);
    EXPECT_EQ(CExternalFunctionManager::UnregisterFunction(name), EResult_OK);
    EXPECT_EQ(figure.Close(4.5, 2.0, result, EMorphologyKernelShape_Rhombus), EResult_CouldNotFindFunction);
    EXPECT_EQ(CExternalFunctionManager::LoadModule(L"/nonexistent/module.so"), EResult_FailedToOpen);
}

TEST(CQVFigure, FigureFilesNeedTheFigureText)
{
    const std::string folder = ::testing::TempDir();
    const std::wstring path = std::wstring(folder.begin(), folder.end()) + L"figure-files-test";
    const CQVPoint<double> point(1.0, 2.0);
    // No figure has a text yet: nothing is written, and a missing or empty file does not load.
    EXPECT_EQ(point.Save((L"  " + path + L"  ").c_str()), EResult_FailedToProcess);
    EXPECT_EQ(point.Load(path.c_str()), EResult_FailedToRead);
    FILE* file = fopen((folder + "figure-files-test.FIG").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    fputc(0x41, file);
    fclose(file);
    EXPECT_EQ(point.Load((path + L".FIG").c_str()), EResult_FailedToProcess);
    EXPECT_EQ(point.x, 1.0);
    remove((folder + "figure-files-test.FIG").c_str());
}
