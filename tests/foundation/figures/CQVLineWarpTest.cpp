// Warp of the line (the perspective against OpenCV) and the grid size of control point lists.
#include <gtest/gtest.h>

#include <sstream>

#include "CQVFigureArray.h"
#include "CQVLine.h"
#include "CQVPointArray.h"
#include "CQVQuad.h"
#include "LineReference.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using namespace PixoriaLib::Foundation;

namespace
{
using SCorners = std::vector<std::pair<double, double>>;

CQVQuad<double> Quad(const SCorners& corners)
{
    return CQVQuad<double>(
        CQVPoint<double>(corners[0].first, corners[0].second), CQVPoint<double>(corners[1].first, corners[1].second),
        CQVPoint<double>(corners[2].first, corners[2].second), CQVPoint<double>(corners[3].first, corners[3].second));
}

CQVPointArray Points(const SCorners& corners)
{
    CQVPointArray points;
    for(const auto& [x, y] : corners)
        points.PushBack(CQVPoint<double>(x, y));
    return points;
}

// The points of a grid of columns x rows listed row by row, spaced 10 apart.
CQVPointArray Grid(int columns, int rows, bool byColumns = false)
{
    CQVPointArray points;
    for(int outer = 0; outer < (byColumns ? columns : rows); ++outer)
    {
        for(int inner = 0; inner < (byColumns ? rows : columns); ++inner)
            points.PushBack(byColumns ? CQVPoint<double>(outer * 10, inner * 10)
                                      : CQVPoint<double>(inner * 10, outer * 10));
    }
    return points;
}

template<typename T>
const CQVLine<T>& Warped(const CQVFigureArray& result)
{
    return dynamic_cast<const CQVLine<T>&>(*result.GetAt(0));
}
} // namespace

TEST(CQVLineWarp, PerspectiveAgreesWithOpenCV)
{
    const SCorners source = {{10, 20}, {300, 40}, {280, 250}, {30, 230}};
    const SCorners target = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
    const std::vector<std::vector<double>> lines = {{50, 60, 250, 200}, {15, 220, 290, 45}, {100.5, 100.25, 101, 99}};
    std::vector<std::vector<double>> rows = {{}, {}};
    for(const auto& [x, y] : source)
        rows[0].insert(rows[0].end(), {x, y});
    for(const auto& [x, y] : target)
        rows[1].insert(rows[1].end(), {x, y});
    for(const std::vector<double>& ends : lines)
    {
        rows.push_back({ends[0], ends[1]});
        rows.push_back({ends[2], ends[3]});
    }
    const std::vector<std::string> reference = LineReference("perspective", rows);
    ASSERT_EQ(reference.size(), 2 * lines.size());

    const CQVQuad<double> from = Quad(source);
    const CQVQuad<double> to = Quad(target);
    const CQVPointArray fromPoints = Points(source);
    const CQVPointArray toPoints = Points(target);
    for(size_t i = 0; i < lines.size(); ++i)
    {
        SCOPED_TRACE(i);
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        std::istringstream(reference[2 * i]) >> x1 >> y1;
        std::istringstream(reference[2 * i + 1]) >> x2 >> y2;
        const CQVLine<double> line(lines[i][0], lines[i][1], lines[i][2], lines[i][3]);
        line.SetName(L"mapped");
        CQVFigureArray result;
        ASSERT_EQ(line.Warp(&from, &to, &result, EWarpingType_Perspective), EResult_OK);
        ASSERT_EQ(result.GetCount(), 1);
        const CQVLine<double>& mapped = Warped<double>(result);
        EXPECT_NEAR(mapped.start.x, x1, 1e-6);
        EXPECT_NEAR(mapped.start.y, y1, 1e-6);
        EXPECT_NEAR(mapped.end.x, x2, 1e-6);
        EXPECT_NEAR(mapped.end.y, y2, 1e-6);
        EXPECT_STREQ(mapped.GetName(), L"mapped");
        // Four pairs as point lists give the same transform.
        ASSERT_EQ(line.Warp(&fromPoints, &toPoints, &result, EWarpingType_Perspective), EResult_OK);
        EXPECT_NEAR(Warped<double>(result).end.x, x2, 1e-6);
        // An integer line gets the mapped ends truncated, as a line of its own type.
        const CQVLine<int> pixels(line);
        CQVFigureArray exact;
        ASSERT_EQ(CQVLine<double>(pixels).Warp(from, to, exact), EResult_OK);
        ASSERT_EQ(pixels.Warp(from, to, result), EResult_OK);
        EXPECT_EQ(Warped<int>(result).start.x, static_cast<int>(Warped<double>(exact).start.x));
        EXPECT_EQ(Warped<int>(result).end.y, static_cast<int>(Warped<double>(exact).end.y));
    }
}

TEST(CQVLineWarp, QuadrilateralFormsAndCodes)
{
    const CQVQuad<double> square = Quad({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const CQVQuad<double> doubled = Quad({{0, 0}, {20, 0}, {20, 20}, {0, 20}});
    const CQVLine<double> line(1.0, 2.0, 3.0, 4.0);
    CQVFigureArray result;
    EXPECT_EQ(line.Warp(square, square, result), EResult_OK);
    EXPECT_TRUE(Warped<double>(result) == line);
    EXPECT_EQ(line.Warp(square, doubled, result), EResult_OK);
    EXPECT_TRUE(Warped<double>(result) == CQVLine<double>(2.0, 4.0, 6.0, 8.0));

    // The bilinear patch of the unit square onto a square of side 20.
    const CQVQuad<double> unit = Quad({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    const CQVQuad<double> target = Quad({{10, 10}, {30, 10}, {30, 30}, {10, 30}});
    EXPECT_EQ(CQVLine<double>(0.25, 0.75, 1.0, 1.0).Warp(unit, target, result, EWarpingType_Bilinear), EResult_OK);
    EXPECT_TRUE(Warped<double>(result) == CQVLine<double>(15.0, 25.0, 30.0, 30.0));
    const CQVQuad<double> collapsed = Quad({{3, 3}, {3, 3}, {3, 3}, {3, 3}});
    EXPECT_EQ(line.Warp(collapsed, target, result, EWarpingType_Bilinear), EResult_FailedToCalculate);
    EXPECT_EQ(result.GetCount(), 0);
    EXPECT_EQ(line.Warp(collapsed, target, result, EWarpingType_Perspective), EResult_FailedToExecute);

    EXPECT_EQ(line.Warp(nullptr, &square, &result), EResult_LackOfBasicData);
    EXPECT_EQ(line.Warp(&square, &square, nullptr), EResult_NullPointer);
    EXPECT_EQ(line.Warp(square, square, result, static_cast<EWarpingType>(7)), EResult_InvalidParameter);

    // Point lists: equal counts, a type of 0 to 4, and a grid for the spline mappings.
    const CQVPointArray nine = Grid(3, 3);
    const CQVPointArray eight = Points({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}});
    EXPECT_EQ(line.Warp(&nine, &eight, &result), EResult_DifferentSize);
    EXPECT_EQ(line.Warp(&nine, nullptr, &result), EResult_NullPointer);
    EXPECT_EQ(line.Warp(nine, nine, result, static_cast<EWarpingType>(7)), EResult_InvalidParameter);
    const CQVPointArray five = Points({{0, 0}, {10, 0}, {20, 0}, {0, 10}, {10, 10}});
    const CQVPointArray three = Points({{0, 0}, {10, 0}, {0, 10}});
    for(EWarpingType type : {EWarpingType_Bilinear, EWarpingType_Bicubic, EWarpingType_Lanczos})
    {
        EXPECT_EQ(line.Warp(five, five, result, type), EResult_InvalidData);
        EXPECT_EQ(line.Warp(three, three, result, type), EResult_UnknownError);
        EXPECT_EQ(result.GetCount(), 0);
    }
}

TEST(CQVLineWarp, ControlPointGridSize)
{
    struct SCase
    {
        const char* grid;
        CQVPointArray points;
        CResult result;
        int columns;
        int rows;
    };
    CQVPointArray diagonal;
    for(int row = 0; row < 3; ++row)
    {
        for(int column = 0; column < 4; ++column)
            diagonal.PushBack(CQVPoint<double>(column * 10 + row * 10, column * 10));
    }
    CQVPointArray eleven = Grid(4, 3);
    eleven.GetContainer()->pop_back();
    const SCase cases[] = {
        {"3 x 2", Grid(3, 2), EResult_OK, 3, 2},
        {"4 x 3", Grid(4, 3), EResult_OK, 4, 3},
        {"4 x 3 by columns", Grid(4, 3, true), EResult_OK, 3, 4},
        {"11 points", eleven, EResult_InvalidData, -1, -1},
        {"one row", Grid(6, 1), EResult_InvalidData, -1, -1},
        {"three points", Points({{0, 0}, {10, 0}, {0, 10}}), EResult_UnknownError, -1, -1},
        // Rows along (1, 1): the offset lies on the row's own line and the cut has no width.
        {"rows along the diagonal", diagonal, EResult_InvalidData, -1, -1},
    };
    for(const SCase& c : cases)
    {
        SCOPED_TRACE(c.grid);
        CQVPoint<int> size(-1, -1);
        EXPECT_EQ(GetControlPointGridSize(&c.points, &size), c.result);
        EXPECT_EQ(size.x, c.columns);
        EXPECT_EQ(size.y, c.rows);
    }
}
