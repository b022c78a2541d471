// The line's pixels: the contour walk and the row runs of its raster region, the partial-pixel runs
// against a brute-force test of the pixel squares the segment crosses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "CQVFigureArray.h"
#include "CQVLine.h"
#include "CQVPointArray.h"
#include "CQVRect.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using namespace PixoriaLib::Foundation;

namespace
{
using SPixels = std::vector<std::pair<int, int>>;
// A run as (first column, row, one past the last column).
using SRuns = std::vector<std::tuple<int, int, int>>;

template<typename T>
SPixels Contour(const CQVLine<T>& line, bool reduce)
{
    CQVArray<TPoint<int>> contour;
    EXPECT_EQ(line.GetRasterContour(&contour, reduce), EResult_OK);
    SPixels pixels;
    for(const TPoint<int>& pixel : *contour.GetContainer())
        pixels.emplace_back(pixel.x, pixel.y);
    return pixels;
}

template<typename T>
SRuns Runs(const CQVLine<T>& line, bool partialPixels, const CQVRect<long long>* clip = nullptr,
           CResult expected = EResult_OK)
{
    CQVArray<TPoint3<int>> runs;
    EXPECT_EQ(line.GetRasterRegion(&runs, clip, partialPixels), expected);
    SRuns result;
    for(const TPoint3<int>& run : *runs.GetContainer())
        result.emplace_back(run.x, run.y, run.z);
    return result;
}

// Whether the segment passes through the inside of the pixel square: the part of it inside the
// closed square (cut by the four sides) has a length and its middle lies strictly inside.
bool CrossesInside(double x1, double y1, double x2, double y2, int px, int py)
{
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x1 - px, px + 1 - x1, y1 - py, py + 1 - y1};
    for(int i = 0; i < 4; ++i)
    {
        if(p[i] == 0.0)
        {
            if(q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if(p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if(!(t1 > t0))
        return false;
    const double mx = x1 + dx * (t0 + t1) / 2;
    const double my = y1 + dy * (t0 + t1) / 2;
    return mx > px && mx < px + 1 && my > py && my < py + 1;
}
} // namespace

TEST(CQVLineRaster, ContourWalk)
{
    struct SCase
    {
        std::vector<double> ends;
        SPixels pixels;
        SPixels corners;
    };
    const SCase cases[] = {
        {{0, 0, 5, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, {{0, 0}, {5, 0}}},
        {{0, 0, 3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {{0.5, 0.5, 2.5, 1.5}, {{0, 0}, {1, 1}, {2, 1}}, {{0, 0}, {1, 1}, {2, 1}}},
        {{0.2, 0.2, 0.7, 0.9}, {{0, 0}}, {{0, 0}}},
        {{4, 4, 4, 4}, {{4, 4}}, {{4, 4}}},
        {{2, 0, 0, 0}, {{2, 0}, {1, 0}, {0, 0}}, {{2, 0}, {0, 0}}},
        {{0, 0, 3, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}, {{0, 0}, {2, 0}, {3, 1}}},
        {{0, 0, 7, 2},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 1}, {7, 2}},
         {{0, 0}, {3, 0}, {4, 1}, {6, 1}, {7, 2}}},
        {{0, 0, 0, 5}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}, {{0, 0}, {0, 5}}},
    };
    for(const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.ends[2] << " " << c.ends[3]);
        const CQVLine<double> line(c.ends[0], c.ends[1], c.ends[2], c.ends[3]);
        EXPECT_EQ(Contour(line, false), c.pixels);
        EXPECT_EQ(Contour(line, true), c.corners);
    }

    // The point-list and figure-array forms hold the same pixels.
    const CQVLine<int> line(0, 0, 7, 2);
    CQVPointArray points;
    EXPECT_EQ(line.GetRasterContour(&points, true), EResult_OK);
    CQVFigureArray figures;
    EXPECT_EQ(line.GetRasterContour(&figures, true), EResult_OK);
    const SPixels corners = Contour(line, true);
    ASSERT_EQ(points.GetCount(), static_cast<long long>(corners.size()));
    ASSERT_EQ(figures.GetCount(), static_cast<long long>(corners.size()));
    for(size_t i = 0; i < corners.size(); ++i)
    {
        EXPECT_EQ(points.GetAt(i)->x, corners[i].first);
        const auto& pixel = dynamic_cast<const CQVPoint<int>&>(*figures.GetAt(i));
        EXPECT_EQ(pixel.x, corners[i].first);
        EXPECT_EQ(pixel.y, corners[i].second);
    }

    // A line without finite pixels has no contour; one as long as an infinite line is refused.
    CQVArray<TPoint<int>> contour;
    EXPECT_EQ(CQVLine<double>(0.0, 0.0, std::nan(""), 1.0).GetRasterContour(&contour), EResult_InvalidObject);
    EXPECT_EQ(CQVLine<double>(0.0, 0.0, 1e12, 0.0).GetRasterContour(&contour), EResult_InvalidObject);
    EXPECT_EQ(line.GetInfiniteLine().GetRasterContour(&contour), EResult_NotEnoughMemory);
    EXPECT_EQ(contour.GetCount(), 0);
    EXPECT_EQ(line.GetRasterContour(static_cast<CQVArray<TPoint<int>>*>(nullptr)), EResult_NullPointer);
    EXPECT_EQ(line.GetRasterContour(static_cast<CQVFigureArray*>(nullptr)), EResult_NullPointer);
}

TEST(CQVLineRaster, RowRunsOfBothRoutes)
{
    struct SCase
    {
        std::vector<double> ends;
        SRuns grid;
        SRuns partial;
    };
    const SCase cases[] = {
        {{0, 0, 3, 2}, {{0, 0, 2}, {2, 1, 3}, {3, 2, 4}}, {{0, 0, 2}, {1, 1, 3}}},
        {{3, 2, 0, 0}, {{0, 0, 2}, {2, 1, 3}, {3, 2, 4}}, {{0, 0, 2}, {1, 1, 3}}},
        {{0, 0, 5, 0}, {{0, 0, 6}}, {{0, 0, 5}}},
        {{2, 1, 2, 4}, {{2, 1, 3}, {2, 2, 3}, {2, 3, 3}, {2, 4, 3}}, {{2, 1, 3}, {2, 2, 3}, {2, 3, 3}}},
        {{0.5, 0.5, 3.5, 2.5}, {{0, 0, 1}, {1, 1, 3}, {3, 2, 4}}, {{0, 0, 2}, {1, 1, 3}, {2, 2, 4}}},
        {{0, 3, 4, 0}, {{3, 0, 5}, {2, 1, 3}, {1, 2, 2}, {0, 3, 1}}, {{2, 0, 4}, {1, 1, 3}, {0, 2, 2}}},
        {{1, 1, 1, 1}, {{1, 1, 2}}, {}},
        {{0.25, 0.5, 0.75, 0.5}, {{0, 0, 1}}, {{0, 0, 1}}},
    };
    for(const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.ends[0] << " " << c.ends[1] << " " << c.ends[2] << " " << c.ends[3]);
        const CQVLine<double> line(c.ends[0], c.ends[1], c.ends[2], c.ends[3]);
        EXPECT_EQ(Runs(line, false), c.grid);
        EXPECT_EQ(Runs(line, true), c.partial);
    }

    // Clipped: a run cut to the window, or nothing (no result on the grid route only).
    const CQVLine<int> line(0, 0, 10, 0);
    const CQVRect<long long> window(2LL, -5LL, 5LL, 5LL, 0.0);
    EXPECT_EQ(Runs(line, false, &window), (SRuns{{2, 0, 5}}));
    EXPECT_EQ(Runs(line, true, &window), (SRuns{{2, 0, 5}}));
    const CQVRect<long long> below(2LL, 1LL, 5LL, 5LL, 0.0);
    EXPECT_EQ(Runs(line, false, &below, EResult_NoResult), SRuns{});
    EXPECT_EQ(Runs(line, true, &below), SRuns{});

    // Every container holds the same runs.
    const CQVLine<int> slanted(0, 0, 3, 2);
    CQVArray<TRect<int>> rects;
    EXPECT_EQ(slanted.GetRasterRegion(&rects), EResult_OK);
    ASSERT_EQ(rects.GetCount(), 3);
    EXPECT_EQ(rects.GetAt(1).left, 2);
    EXPECT_EQ(rects.GetAt(1).top, 1);
    EXPECT_EQ(rects.GetAt(1).right, 3);
    EXPECT_EQ(rects.GetAt(1).bottom, 2);
    CQVArray<TRect<double>> doubles;
    EXPECT_EQ(slanted.GetRasterRegion(&doubles, static_cast<const CQVRect<long long>*>(nullptr), true), EResult_OK);
    ASSERT_EQ(doubles.GetCount(), 2);
    EXPECT_EQ(doubles.GetAt(1).right, 3.0);
    CQVFigureArray figures;
    EXPECT_EQ(slanted.GetRasterRegion(&figures), EResult_OK);
    ASSERT_EQ(figures.GetCount(), 3);
    EXPECT_EQ(dynamic_cast<const CQVRect<double>&>(*figures.GetAt(2)).left, 3.0);
    EXPECT_EQ(slanted.GetRasterRegion(static_cast<CQVArray<TRect<float>>*>(nullptr)), EResult_NullPointer);

    // A line as long as an infinite one: its rows within a window, refused without one.
    const CQVLine<double> endless = CQVLine<double>(0.0, 0.0, 1.0, 2.0).GetInfiniteLine();
    const CQVRect<long long> view(-10LL, -10LL, 10LL, 10LL, 0.0);
    EXPECT_EQ(Runs(endless, true, &view).size(), 20u);
    EXPECT_EQ(Runs(endless, true, nullptr, EResult_NotEnoughMemory), SRuns{});
    EXPECT_EQ(Runs(endless, false, &view, EResult_NotEnoughMemory), SRuns{});
    EXPECT_EQ(Runs(CQVLine<float>(0.0f, 0.0f, std::numeric_limits<float>::infinity(), 1.0f), true, nullptr,
                   EResult_InvalidObject),
              SRuns{});
}

// Random segments: the partial-pixel runs are exactly the pixels whose inside the segment crosses,
// and the grid runs exactly the pixels of the contour walk.
TEST(CQVLineRaster, RunsAgreeWithPixelTests)
{
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> coordinate(-20.0, 20.0);
    for(int i = 0; i < 400; ++i)
    {
        const double x1 = coordinate(random), y1 = coordinate(random);
        const double x2 = coordinate(random), y2 = coordinate(random);
        SCOPED_TRACE(testing::Message() << x1 << " " << y1 << " " << x2 << " " << y2);
        const CQVLine<double> line(x1, y1, x2, y2);

        std::set<std::pair<int, int>> crossed;
        for(int py = static_cast<int>(std::floor(std::min(y1, y2))); py <= std::floor(std::max(y1, y2)); ++py)
        {
            for(int px = static_cast<int>(std::floor(std::min(x1, x2))); px <= std::floor(std::max(x1, x2)); ++px)
            {
                if(CrossesInside(x1, y1, x2, y2, px, py))
                    crossed.emplace(px, py);
            }
        }
        std::set<std::pair<int, int>> partial;
        int previousRow = std::numeric_limits<int>::min();
        for(const auto& [first, row, end] : Runs(line, true))
        {
            EXPECT_GT(row, previousRow);
            previousRow = row;
            for(int x = first; x < end; ++x)
                partial.emplace(x, row);
        }
        EXPECT_EQ(partial, crossed);

        const SPixels walk = Contour(line, false);
        const std::set<std::pair<int, int>> walked(walk.begin(), walk.end());
        std::set<std::pair<int, int>> grid;
        for(const auto& [first, row, end] : Runs(line, false))
        {
            for(int x = first; x < end; ++x)
                grid.emplace(x, row);
        }
        EXPECT_EQ(grid, walked);
    }
}
