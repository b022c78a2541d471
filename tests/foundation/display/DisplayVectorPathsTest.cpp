// Every vector path gives the plain path's bytes, for every row width.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "CProcessingUnitManager.h"
#include "DisplayInstructionLevel.h"
#include "DisplayTestPages.h"

using namespace DisplayTest;
using namespace PixoriaLib::Foundation;

namespace
{
// Restores the machine's level when a test ends.
struct CLevelGuard
{
    ~CLevelGuard() { SetDisplayInstructionLevelForTesting(-1); }
};

std::vector<int> AvailableLevels()
{
    std::vector<int> levels;
    for(int level = 0; level <= GetMachineDisplayInstructionLevel(); ++level)
        levels.push_back(level);
    return levels;
}

// Draws page at every level and expects the plain level's bytes; the destination starts with a
// marker so that pixels outside the visible part are checked as well.
void ExpectSameAtEveryLevel(const CTestPage& page, const CTestView& prototype, const std::string& what)
{
    CLevelGuard guard;
    std::vector<unsigned char> plain;
    for(int level : AvailableLevels())
    {
        SetDisplayInstructionLevelForTesting(level);
        CTestView view = prototype;
        view.view.buffer = view.bytes.data();
        ASSERT_EQ(Convert(page, view), EResult_OK) << what;
        if(level == 0)
            plain = view.bytes;
        else
            ASSERT_EQ(view.bytes, plain) << what << " at level " << level;
    }
}

template<typename T>
void FillRandom(CTestPage& page, std::mt19937& random, T low, T high, bool specials)
{
    std::uniform_real_distribution<double> value(static_cast<double>(low), static_cast<double>(high));
    std::uniform_int_distribution<int> pick(0, 15);
    for(long long y = 0; y < page.Page().GetHeight(); ++y)
        for(long long x = 0; x < page.Page().GetWidth(); ++x)
            for(int k = 0; k < page.Page().GetChannels(); ++k)
            {
                T v = static_cast<T>(value(random));
                if(specials)
                {
                    const int p = pick(random);
                    if(p == 0)
                        v = std::numeric_limits<T>::quiet_NaN();
                    else if(p == 1)
                        v = std::numeric_limits<T>::infinity();
                    else if(p == 2)
                        v = T(1);
                }
                page.Set<T>(x, y, k, v);
            }
}
} // namespace

TEST(DisplayVectorPathsTest, EightBitRowsAtZoomOne)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> byte(0, 255);
    for(long long width = 1; width <= 75; ++width)
    {
        for(bool isSigned : {false, true})
        {
            CTestPage gray(width, 2, 1, 8, isSigned);
            for(unsigned char& b : gray.bytes)
                b = static_cast<unsigned char>(byte(random));
            ExpectSameAtEveryLevel(gray, CTestView(width + 2, 2).Offset(1.0, 0.0), "gray " + std::to_string(width));
        }
        for(int sequence : {0, 1})
            for(bool bgr : {true, false})
            {
                CTestPage color(width, 2, 3, 8);
                for(unsigned char& b : color.bytes)
                    b = static_cast<unsigned char>(byte(random));
                color.SetColorSequence(sequence);
                ExpectSameAtEveryLevel(color, CTestView(width + 1, 3, sBufferFormat(true, bgr, false)),
                                       "colour " + std::to_string(width));
            }
    }
}

// One-channel pages of 16 to 64 bits, integer and floating, at zoom 1 (levels spread as they are) and
// zoomed in (levels gathered), nearest and as block means; ranges include the unit range, an empty
// range and one whose step is too small for the table (the plain way for those rows).
TEST(DisplayVectorPathsTest, WideSampleRows)
{
    std::mt19937 random(13);
    struct SKind
    {
        int depth;
        bool isSigned;
        bool floating;
    } kinds[] = {{12, false, false}, {16, false, false}, {16, true, false}, {32, false, false}, {32, true, false},
                 {64, false, false}, {64, true, false},  {32, false, true}, {64, false, true}};
    struct
    {
        double rangeMin, rangeMax;
    } ranges[] = {{0.0, 1.0}, {-3.0, 700.0}, {2.0, 2.0}, {0.0, 1e-300}};
    for(long long width : {1LL, 2LL, 3LL, 7LL, 15LL, 16LL, 17LL, 31LL, 32LL, 33LL, 47LL, 63LL, 64LL, 65LL, 97LL})
        for(const SKind& kind : kinds)
        {
            CTestPage page(width, 3, 1, kind.depth, kind.isSigned, kind.floating);
            if(kind.floating && kind.depth == 32)
                FillRandom<float>(page, random, -5.0f, 1000.0f, true);
            else if(kind.floating)
                FillRandom<double>(page, random, -5.0, 1000.0, true);
            else
                for(unsigned char& b : page.bytes)
                    b = static_cast<unsigned char>(random());
            for(const auto& r : ranges)
            {
                if(!kind.floating && r.rangeMin != 0.0)
                    continue;
                for(double zoom : {1.0, 2.5, 0.5})
                    for(bool means : {false, true})
                    {
                        CTestView view(static_cast<long long>(static_cast<double>(width) * zoom) + 3, 8);
                        view.Zoom(zoom, zoom).Range(r.rangeMin, r.rangeMax).Offset(1.0, 1.0);
                        view.view.reductionInterpolation = means;
                        ExpectSameAtEveryLevel(page, view,
                                               "depth " + std::to_string(kind.depth) + " width " +
                                                   std::to_string(width) + " zoom " + std::to_string(zoom));
                    }
            }
        }
}

// Values on and next to every boundary between table entries, for steps that a reciprocal gives
// exactly and steps that it does not.
TEST(DisplayVectorPathsTest, EveryFloatTableEntryAgainstARange)
{
    for(double rangeMax : {1000.0, 700.0, 1000.0 / 3.0, 1.0})
        for(int depth : {32, 64})
        {
            const double step = rangeMax / 1000.0;
            CTestPage page(3003, 1, 1, depth, false, true);
            for(int i = 0; i <= 1000; ++i)
            {
                const double v = i * step;
                const double values[3] = {std::nextafter(v, -1.0), v, std::nextafter(v, 2000.0)};
                for(int k = 0; k < 3; ++k)
                {
                    if(depth == 32)
                        page.Set<float>(3 * i + k, 0, 0, static_cast<float>(values[k]));
                    else
                        page.Set<double>(3 * i + k, 0, 0, values[k]);
                }
            }
            CTestView view(3003, 1);
            view.Range(0.0, rangeMax);
            ExpectSameAtEveryLevel(page, view, "range " + std::to_string(rangeMax));
        }
}

// A large view is drawn in bands on several threads: the same bytes as on one thread.
TEST(DisplayVectorPathsTest, LargeViewsGiveTheOneThreadBytes)
{
    struct SThreadLimitGuard
    {
        ~SThreadLimitGuard() { PixoriaLib::Base::CProcessingUnitManager::SetMaxThreadLimit(0); }
    } guard;
    std::mt19937 random(17);
    struct SCase
    {
        int channels, depth;
        bool floating;
        double zoom;
        bool means;
    } cases[] = {{1, 8, false, 1.0, false}, {3, 8, false, 1.0, false}, {1, 16, false, 1.0, false},
                 {1, 32, true, 1.0, false}, {1, 16, false, 0.3, true}, {3, 8, false, 0.5, true},
                 {1, 32, true, 0.25, true}, {1, 32, true, 3.0, false}};
    for(const SCase& c : cases)
    {
        CTestPage page(900, 700, c.channels, c.depth, false, c.floating);
        if(c.floating)
            FillRandom<float>(page, random, -5.0f, 1000.0f, true);
        else
            for(unsigned char& b : page.bytes)
                b = static_cast<unsigned char>(random());
        if(c.channels == 3)
            page.SetColorSequence(0);
        std::vector<unsigned char> oneThread;
        for(int threads : {1, 8})
        {
            PixoriaLib::Base::CProcessingUnitManager::SetMaxThreadLimit(threads);
            CTestView view(1000, 800);
            view.Zoom(c.zoom, c.zoom).Range(0.0, 1000.0).Offset(-7.0, 5.0);
            view.view.reductionInterpolation = c.means;
            ASSERT_EQ(Convert(page, view), EResult_OK);
            if(threads == 1)
                oneThread = view.bytes;
            else
                EXPECT_EQ(view.bytes, oneThread) << c.channels << " " << c.depth << " " << c.zoom;
        }
    }
}

TEST(DisplayVectorPathsTest, TransformMagnitudes)
{
    std::mt19937 random(5);
    struct
    {
        double rangeMin, rangeMax, maxValue;
    } ranges[] = {{0.0, 1.0, 1000.0}, {0.0, 1.0, 1.0},  {0.0, 0.5, 0.0}, {-0.5, 0.5, 0.0},
                  {10.0, 0.0, 0.0},   {0.0, 1e20, 0.0}, {2.0, 2.0, 0.0}, {0.0, 1.0, 0.0}};
    for(long long width : {1LL, 15LL, 16LL, 17LL, 31LL, 32LL, 33LL, 47LL, 64LL, 97LL})
        for(int depth : {32, 64})
            for(int kind = 0; kind < 2; ++kind)
                for(const auto& r : ranges)
                    for(bool separated : {false, true})
                    {
                        const int channels = kind == 0 ? 2 : 3;
                        CTestPage page(width, 2, channels, depth, false, true, separated);
                        if(depth == 32)
                            FillRandom<float>(page, random, -1500.0f, 1500.0f, true);
                        else
                            FillRandom<double>(page, random, -1500.0, 1500.0, true);
                        if(kind == 0)
                        {
                            page.extra.hasFT = true;
                            page.extra.ftMaxValue = r.maxValue;
                        }
                        else
                        {
                            page.extra.hasCT = true;
                            page.extra.ctMaxValue = r.maxValue;
                        }
                        for(double zoom : {1.0, 2.5, 0.75})
                        {
                            CTestView view(static_cast<long long>(static_cast<double>(width) * zoom) + 3, 5);
                            view.Zoom(zoom, zoom).Range(r.rangeMin, r.rangeMax).Offset(1.5, 0.0);
                            ExpectSameAtEveryLevel(page, view,
                                                   "transform " + std::to_string(kind) + " width " +
                                                       std::to_string(width) + " depth " + std::to_string(depth));
                        }
                    }
}

TEST(DisplayVectorPathsTest, NotANumberIsBlackOnEveryPath)
{
    CLevelGuard guard;
    CTestPage page(40, 1, 2, 32, false, true);
    for(int x = 0; x < 40; ++x)
        page.SetPixel<float>(x, 0, {std::numeric_limits<float>::quiet_NaN(), 0.0f});
    page.extra.hasFT = true;
    for(double rangeMax : {0.5, 100.0})
        for(int level : AvailableLevels())
        {
            SetDisplayInstructionLevelForTesting(level);
            CTestView view(40, 1);
            view.Range(0.0, rangeMax);
            ASSERT_EQ(Convert(page, view), EResult_OK);
            for(int x = 0; x < 40; ++x)
                EXPECT_EQ(view.Gray(x, 0), 0) << level << " " << x;
        }
}
