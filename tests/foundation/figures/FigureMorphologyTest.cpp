// Morphology and outline bands of figures, against shapely's buffer of the same outlines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "CQVFigureArray.h"
#include "CQVRegion.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using namespace PixoriaLib::Foundation;

namespace
{
using SOutline = std::vector<std::pair<double, double>>;

struct SMeasure
{
    bool empty = true;
    double area = 0.0;
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();
};

CQVRegion Region(const SOutline& outline)
{
    CQVRegion region;
    for(const auto& [x, y] : outline)
        region.PushBack(CQVPoint<double>(x, y));
    return region;
}

double Area(const CQVPointArray& points)
{
    double twice = 0.0;
    const auto& list = *points.GetContainer();
    for(size_t i = 0; i < list.size(); ++i)
        twice += list[i].x * list[(i + 1) % list.size()].y - list[(i + 1) % list.size()].x * list[i].y;
    return std::fabs(twice) / 2.0;
}

// Area (outlines less their holes) and bounds of the regions in result.
SMeasure Measure(const CQVFigureArray& result)
{
    SMeasure measure;
    for(long long i = 0; i < result.GetCount(); ++i)
    {
        const auto& region = dynamic_cast<const CQVRegion&>(*result.GetAt(i));
        measure.empty = false;
        measure.area += Area(region);
        for(long long h = 0; h < region.GetHoles()->GetCount(); ++h)
            measure.area -= Area(dynamic_cast<const CQVRegion&>(*region.GetHoles()->GetAt(h)));
        for(const CQVPoint<double>& point : *region.GetContainer())
        {
            measure.left = std::min(measure.left, point.x);
            measure.top = std::min(measure.top, point.y);
            measure.right = std::max(measure.right, point.x);
            measure.bottom = std::max(measure.bottom, point.y);
        }
    }
    return measure;
}

SMeasure Reference(const std::string& operation, double width, double height, const std::vector<SOutline>& outlines)
{
    std::ostringstream command;
    command.precision(17);
    command << PIXORIA_PYTHON3 << " " << PIXORIA_OFFSET_REFERENCE << " " << operation << " " << width << " " << height;
    for(const SOutline& outline : outlines)
    {
        command << " \"";
        for(size_t i = 0; i < outline.size(); ++i)
            command << (i ? ";" : "") << outline[i].first << "," << outline[i].second;
        command << "\"";
    }
    SMeasure measure;
    FILE* pipe = popen(command.str().c_str(), "r");
    if(!pipe)
        return measure;
    char line[512] = {};
    const bool read = fgets(line, sizeof(line), pipe) != nullptr;
    pclose(pipe);
    if(read && std::string(line).rfind("empty", 0) != 0)
    {
        measure.empty = false;
        std::istringstream(line) >> measure.area >> measure.left >> measure.top >> measure.right >> measure.bottom;
    }
    return measure;
}

const SOutline Square20 = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
const SOutline Square10 = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const SOutline LShape = {{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}};
const SOutline Shifted = {{15, 5}, {40, 5}, {40, 25}, {15, 25}};
} // namespace

TEST(FigureMorphology, DilatingASquareByACircleAddsQuarterDiscsAtItsCorners)
{
    CQVFigureArray result;
    ASSERT_EQ(Region(Square20).Dilate(10.0, 10.0, result), EResult_OK);
    ASSERT_EQ(result.GetCount(), 1);
    const SMeasure measure = Measure(result);
    // 20 x 20, four 20 x 5 sides and a disc of radius 5 in the corners.
    EXPECT_NEAR(measure.area, 800.0 + 25.0 * M_PI, 878.54 * 1e-3);
    EXPECT_NEAR(measure.area, Reference("dilate", 10.0, 10.0, {Square20}).area, 878.54 * 1e-3);
    EXPECT_NEAR(measure.left, -5.0, 1e-6);
    EXPECT_NEAR(measure.bottom, 25.0, 1e-6);
}

TEST(FigureMorphology, AgreesWithShapely)
{
    struct SCase
    {
        const char* operation;
        double width;
        double height;
        std::vector<SOutline> outlines;
    };
    const SCase cases[] = {
        {"dilate", 4.0, 2.0, {LShape}},    {"erode", 2.0, 2.0, {LShape}},   {"open", 4.0, 4.0, {LShape}},
        {"close", 6.0, 6.0, {LShape}},     {"close", 6.0, 3.0, {LShape}},   {"dilate", 3.0, 3.0, {Square20, Shifted}},
        {"outline", 2.0, 2.0, {Square10}}, {"outline", 3.0, 3.0, {LShape}},
    };
    for(const SCase& c : cases)
    {
        CQVFigureArray figure;
        for(const SOutline& outline : c.outlines)
            figure.PushBack(Region(outline));
        const CQVFigure& source = c.outlines.size() == 1 ? *figure.GetAt(0) : figure;
        CQVFigureArray result;
        const std::string operation = c.operation;
        CResult code = EResult_UnknownError;
        if(operation == "dilate")
            code = source.Dilate(c.width, c.height, result);
        else if(operation == "erode")
            code = source.Erode(c.width, c.height, result);
        else if(operation == "open")
            code = source.Open(c.width, c.height, result);
        else if(operation == "close")
            code = source.Close(c.width, c.height, result);
        else
            code = source.GetOutlinedFigure(c.width, result);
        ASSERT_EQ(code, EResult_OK) << c.operation;
        const SMeasure measure = Measure(result);
        const SMeasure reference = Reference(operation, c.width, c.height, c.outlines);
        ASSERT_FALSE(reference.empty) << c.operation;
        EXPECT_NEAR(measure.area, reference.area, reference.area * 1e-3) << c.operation << " " << c.width;
        EXPECT_NEAR(measure.left, reference.left, 1e-3) << c.operation;
        EXPECT_NEAR(measure.top, reference.top, 1e-3) << c.operation;
        EXPECT_NEAR(measure.right, reference.right, 1e-3) << c.operation;
        EXPECT_NEAR(measure.bottom, reference.bottom, 1e-3) << c.operation;
    }
}

TEST(FigureMorphology, OutlineBandOfASquareIsARingWithOneHole)
{
    CQVFigureArray result;
    ASSERT_EQ(Region(Square10).GetOutlinedFigure(2.0, result), EResult_OK);
    ASSERT_EQ(result.GetCount(), 1);
    const auto& band = dynamic_cast<const CQVRegion&>(*result.GetAt(0));
    ASSERT_EQ(band.GetHoles()->GetCount(), 1);
    const SMeasure hole = Measure(*band.GetHoles());
    EXPECT_NEAR(hole.left, 1.0, 1e-6);
    EXPECT_NEAR(hole.right, 9.0, 1e-6);
    EXPECT_NEAR(Measure(result).right, 11.0, 1e-6);

    EXPECT_EQ(Region(Square10).GetOutlinedFigure(0.0, result), EResult_InvalidParameter);
    EXPECT_EQ(CQVRegion().GetOutlinedFigure(2.0, result), EResult_EmptyElement);
}

TEST(FigureMorphology, NothingLeftEmptiesTheResult)
{
    CQVFigureArray result;
    result.PushBack(Region(Square10));
    EXPECT_EQ(Region(Square20).Erode(30.0, 30.0, result), EResult_OK);
    EXPECT_EQ(result.GetCount(), 0);
    // An opening that erodes everything leaves nothing either, not the array's earlier content.
    result.PushBack(Region(Square10));
    EXPECT_EQ(Region(Square20).Open(30.0, 30.0, result), EResult_OK);
    EXPECT_EQ(result.GetCount(), 0);

    // An elliptic element grows a small square by half its axes.
    const SOutline tiny = {{0, 0}, {0.001, 0}, {0.001, 0.001}, {0, 0.001}};
    ASSERT_EQ(Region(tiny).Dilate(10.0, 4.0, result), EResult_OK);
    const SMeasure grown = Measure(result);
    EXPECT_NEAR(grown.left, -5.0, 1e-3);
    EXPECT_NEAR(grown.right, 5.001, 1e-3);
    EXPECT_NEAR(grown.top, -2.0, 1e-3);
    EXPECT_NEAR(grown.bottom, 2.001, 1e-3);
}
