// Every kernel against an independent model of its formulas (display_model.py, numpy): random pages
// of every pixel type, layout and colour sequence, drawn at zooms below, at and above 1 with fractional
// offsets, into destinations of every layout. The test writes each case (page, request, destination
// before and after, result code) to a file that the model replays byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "DisplayInstructionLevel.h"
#include "DisplayTestPages.h"
#include "ScratchFolder.h"

using namespace DisplayTest;

namespace
{
struct sPageKind
{
    int channels;
    int depth;
    bool isSigned;
    bool floating;
    bool separated;
    int sequence = -2; // -2: no colour block
    int extra = 0;     // 1 CT, 2 ST, 3 FT, 4 RFT, 5 XYZ
    int xyzSequence = 0;
    // Floating samples: 0 around the range, 1 Lab, 2 LCh, 3 Oklab, 4 Oklch, 5 HSI, 6 HSL, 7 coefficients.
    int values = 0;
};

class CCaseWriter
{
public:
    explicit CCaseWriter(std::mt19937& random) : m_random(random) {}

    void Add(const sPageKind& kind)
    {
        const long long width = Between(1, 29), height = Between(1, 21);
        CTestPage page(width, height, kind.channels, kind.depth, kind.isSigned, kind.floating, kind.separated);
        if(kind.floating)
            page.SetUnlimited();
        if(kind.sequence != -2)
            page.SetColorSequence(kind.sequence);
        std::uniform_real_distribution<double> maximum(0.5, 3000.0);
        switch(kind.extra)
        {
        case 1:
            page.extra.hasCT = true;
            page.extra.ctMaxValue = Pick(4) == 0 ? 0.0 : maximum(m_random);
            break;
        case 2:
            page.extra.hasST = true;
            page.extra.stMaxValue = maximum(m_random);
            break;
        case 3:
            page.extra.hasFT = true;
            page.extra.ftMaxValue = maximum(m_random);
            if(Pick(2))
            {
                page.extra.hasRFT = true;
                page.extra.rftMaxValue = maximum(m_random);
            }
            break;
        case 4:
            page.extra.hasRFT = true;
            page.extra.rftMaxValue = maximum(m_random);
            break;
        case 5:
            page.extra.hasXYZ = true;
            page.extra.xyzSequence = kind.xyzSequence;
            break;
        default:
            break;
        }

        // The request.
        static const double zooms[][2] = {{1.0, 1.0}, {0.37, 0.37}, {0.5, 0.25}, {2.3, 2.3}, {3.0, 0.6},
                                          {0.8, 1.7}, {0.21, 0.9},  {1.0, 0.5},  {4.0, 4.0}, {0.125, 0.3}};
        const auto& zoom = zooms[Pick(10)];
        CTestView view(Between(1, 25), Between(1, 19), sBufferFormat(Pick(2), Pick(2), Pick(2)));
        for(unsigned char& b : view.bytes)
            b = static_cast<unsigned char>(Pick(256));
        view.Zoom(zoom[0], zoom[1]);
        if(Pick(5) != 0)
        {
            std::uniform_real_distribution<double> offset(-6.0, 4.0);
            view.Offset(offset(m_random), offset(m_random));
        }
        view.view.reductionInterpolation = Pick(3) != 0;
        view.view.pixelSegmentationMode = kind.channels == 1 && Pick(4) == 0;
        double rangeMin = 0.0, rangeMax = 1.0;
        const int range = kind.floating ? Pick(6) : 0;
        if(range == 1)
            rangeMin = -0.3, rangeMax = 2.5;
        else if(range == 2)
            rangeMin = 100.0, rangeMax = 300.0;
        else if(range == 3)
            rangeMin = rangeMax = 0.5;
        else if(range == 4 && kind.values == 7)
            rangeMin = 0.0, rangeMax = 0.5;
        else if(range == 4)
            rangeMin = 2.0, rangeMax = -1.0;
        else if(range == 5 && kind.values == 7)
            rangeMin = -0.5, rangeMax = 1500.0;
        view.Range(rangeMin, rangeMax);

        FillSamples(page, kind, rangeMin, rangeMax);
        const std::vector<unsigned char> before = view.bytes;
        const int code = Convert(page, view);
        Write(page, view, before, code);
    }

    const std::string& Bytes() const { return m_bytes; }
    int Cases() const { return m_cases; }

private:
    long long Between(long long low, long long high)
    {
        return std::uniform_int_distribution<long long>(low, high)(m_random);
    }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    void FillSamples(CTestPage& page, const sPageKind& kind, double rangeMin, double rangeMax)
    {
        if(kind.depth < 8)
        {
            for(unsigned char& b : page.bytes)
                b = static_cast<unsigned char>(Pick(256));
            return;
        }
        for(long long y = 0; y < page.Page().GetHeight(); ++y)
            for(long long x = 0; x < page.Page().GetWidth(); ++x)
                for(int k = 0; k < kind.channels; ++k)
                {
                    if(kind.floating)
                    {
                        const double v = FloatingSample(kind, k, rangeMin, rangeMax);
                        if(kind.depth == 32)
                            page.Set<float>(x, y, k, static_cast<float>(v));
                        else
                            page.Set<double>(x, y, k, v);
                    }
                    else
                        SetInteger(page, kind, x, y, k);
                }
    }

    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }

    double FloatingSample(const sPageKind& kind, int k, double rangeMin, double rangeMax)
    {
        switch(kind.values)
        {
        case 1: // L*a*b*
            return k == 0 ? Uniform(-5.0, 105.0) : Uniform(-130.0, 130.0);
        case 2: // LCh
            return k == 0 ? Uniform(0.0, 100.0) : (k == 1 ? Uniform(0.0, 150.0) : Uniform(-1.0, 7.0));
        case 3: // Oklab
            return k == 0 ? Uniform(-0.05, 1.05) : Uniform(-0.4, 0.4);
        case 4: // Oklch
            return k == 0 ? Uniform(0.0, 1.0) : (k == 1 ? Uniform(0.0, 0.4) : Uniform(-1.0, 7.0));
        case 5: // HSI
            return k == 0 ? Uniform(-10.0, 370.0) : Uniform(0.0, 1.0);
        case 6: // HSL
            return k == 0 ? (Pick(8) == 0 ? 360.0 : Uniform(-70.0, 430.0)) : Uniform(0.0, 1.0);
        case 7: // transform coefficients, with a few NaN and infinite ones
        {
            const int p = Pick(40);
            if(p == 0)
                return std::nan("");
            if(p == 1)
                return -std::numeric_limits<double>::infinity();
            return Pick(3) == 0 ? Uniform(-3.0, 3.0) : Uniform(-2500.0, 2500.0);
        }
        default:
        {
            const int p = Pick(60);
            if(p == 0 && kind.sequence == -2)
                return std::nan("");
            if(p == 1)
                return rangeMin;
            if(p == 2)
                return rangeMax;
            const double low = rangeMin < rangeMax ? rangeMin : rangeMax;
            const double span = rangeMin < rangeMax ? rangeMax - rangeMin : 1.0;
            return Uniform(low - 0.2 * span, low + 1.2 * span);
        }
        }
    }

    void SetInteger(CTestPage& page, const sPageKind& kind, long long x, long long y, int k)
    {
        // Mostly samples inside the declared depth, some using the whole storage.
        const int bits = kind.depth <= 8 ? 8 : (kind.depth <= 16 ? 16 : kind.depth);
        const int valueBits = Pick(5) == 0 ? bits : kind.depth;
        unsigned long long v = std::uniform_int_distribution<unsigned long long>()(m_random);
        if(valueBits < 64)
            v &= (1ULL << valueBits) - 1;
        if(kind.isSigned && valueBits < 64 && (v >> (valueBits - 1)) & 1)
            v |= ~((1ULL << valueBits) - 1); // sign-extend to the storage
        switch(bits)
        {
        case 8:
            page.Set<unsigned char>(x, y, k, static_cast<unsigned char>(v));
            break;
        case 16:
            page.Set<unsigned short>(x, y, k, static_cast<unsigned short>(v));
            break;
        case 32:
            page.Set<unsigned int>(x, y, k, static_cast<unsigned int>(v));
            break;
        default:
            page.Set<unsigned long long>(x, y, k, v);
            break;
        }
    }

    template<typename T>
    void Put(T value)
    {
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }

    void Write(const CTestPage& test, const CTestView& after, const std::vector<unsigned char>& before, int code)
    {
        const PixoriaLib::Base::CQVImagePage& p = test.Page();
        const PixoriaLib::Foundation::sDisplayExtraData& e = test.extra;
        const sDisplayView& v = after.view;
        const auto* color = dynamic_cast<const PixoriaLib::Base::CQVImageExtraDataColor*>(
            p.GetExtraData(PixoriaLib::Base::EImageExtraDataType_Color, 0));
        Put<int>(0x4C444F4D);
        Put<long long>(p.GetWidth());
        Put<long long>(p.GetHeight());
        Put<long long>(p.GetWidthStepByte());
        Put<int>(p.GetChannels());
        Put<int>(p.GetDepth());
        Put<int>(p.GetPixelSizeByte());
        Put<unsigned char>(p.IsSigned());
        Put<unsigned char>(p.IsFloatingPoint());
        Put<unsigned char>(p.IsChannelSeparated());
        Put<unsigned char>(color != nullptr);
        Put<int>(color ? static_cast<int>(color->GetColorSequence()) : 0);
        Put<unsigned char>(e.hasCT);
        Put<double>(e.ctMaxValue);
        Put<unsigned char>(e.hasST);
        Put<double>(e.stMaxValue);
        Put<unsigned char>(e.hasFT);
        Put<double>(e.ftMaxValue);
        Put<unsigned char>(e.hasRFT);
        Put<double>(e.rftMaxValue);
        Put<unsigned char>(e.hasXYZ);
        Put<int>(e.xyzSequence);
        Put<long long>(v.width);
        Put<long long>(v.height);
        Put<unsigned char>(v.hasOffset);
        Put<double>(v.offsetX);
        Put<double>(v.offsetY);
        Put<double>(v.scaleX);
        Put<double>(v.scaleY);
        Put<double>(v.rangeMin);
        Put<double>(v.rangeMax);
        Put<unsigned char>(v.pixelSegmentationMode);
        Put<unsigned char>(v.reductionInterpolation);
        Put<unsigned char>(v.format.bAlignedRowStride);
        Put<unsigned char>(v.format.bBGROrder);
        Put<unsigned char>(v.format.bBottomUp);
        Put<int>(code);
        Put<long long>(static_cast<long long>(test.bytes.size()));
        Put<long long>(static_cast<long long>(before.size()));
        m_bytes.append(reinterpret_cast<const char*>(test.bytes.data()), test.bytes.size());
        m_bytes.append(reinterpret_cast<const char*>(before.data()), before.size());
        m_bytes.append(reinterpret_cast<const char*>(after.bytes.data()), after.bytes.size());
        ++m_cases;
    }

    std::mt19937& m_random;
    std::string m_bytes;
    int m_cases = 0;
};

// Replays the cases with the model; the model's report on failure.
void ExpectModelAgrees(const CCaseWriter& writer, const std::string& name)
{
    ScratchFolder folder;
    const std::string file = folder.File(name + ".cases");
    ScratchFolder::WriteBytes(file, writer.Bytes());
    const std::string command = std::string(PIXORIA_PYTHON3) + " '" + PIXORIA_DISPLAY_MODEL + "' '" + file + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char chunk[4096];
    while(size_t n = fread(chunk, 1, sizeof(chunk), pipe))
        output.append(chunk, n);
    const int status = pclose(pipe);
    const bool agreed =
        status == 0 && output.find("agree: " + std::to_string(writer.Cases()) + " ") != std::string::npos;
    EXPECT_TRUE(agreed) << output;
    if(agreed)
        std::printf("%s: %s", name.c_str(), output.c_str());
}

const int IntegerDepths[][2] = {{8, 0}, {8, 1}, {12, 0}, {16, 1}, {11, 1}, {16, 0}, {32, 0}, {32, 1}, {64, 0}, {64, 1}};
const int FloatingDepths[] = {32, 64};

// Every integer and floating pixel type, interleaved and separated.
template<typename Add>
void ForEveryPixelType(Add&& add)
{
    for(bool separated : {false, true})
    {
        for(const auto& d : IntegerDepths)
            add(d[0], d[1] != 0, false, separated);
        for(int depth : FloatingDepths)
            add(depth, false, true, separated);
    }
}

struct sAtEveryLevel
{
    // The cases of a family, drawn at the processor's own instruction level and at the plain level.
    template<typename Build>
    static void Run(const std::string& name, Build&& build)
    {
        for(int level : {-1, 0})
        {
            PixoriaLib::Foundation::SetDisplayInstructionLevelForTesting(level);
            std::mt19937 random(static_cast<unsigned int>(name.size()) * 7919u + static_cast<unsigned int>(level + 1));
            CCaseWriter writer(random);
            build(writer);
            ExpectModelAgrees(writer, name);
        }
        PixoriaLib::Foundation::SetDisplayInstructionLevelForTesting(-1);
    }
};
} // namespace

TEST(DisplayModelTest, GrayAndTwoChannelPages)
{
    sAtEveryLevel::Run("gray", [](CCaseWriter& writer) {
        for(int repeat = 0; repeat < 12; ++repeat)
        {
            ForEveryPixelType([&](int depth, bool isSigned, bool floating, bool separated) {
                writer.Add({1, depth, isSigned, floating, separated});
                writer.Add({2, depth, isSigned, floating, separated});
            });
            for(int depth : {1, 4})
            {
                writer.Add({1, depth, false, false, false});
                writer.Add({2, depth, false, false, repeat % 2 == 1});
            }
        }
    });
}

TEST(DisplayModelTest, ThreeChannelColourPages)
{
    sAtEveryLevel::Run("colour3", [](CCaseWriter& writer) {
        const int sequences[] = {-1, 0, 1, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
        for(int repeat = 0; repeat < 3; ++repeat)
            for(int sequence : sequences)
            {
                ForEveryPixelType([&](int depth, bool isSigned, bool floating, bool separated) {
                    int values = 0;
                    if(floating)
                    {
                        if(sequence == 11 || sequence == 12)
                            values = 1;
                        else if(sequence == 17 || sequence == 18)
                            values = 2;
                        else if(sequence == 19 || sequence == 20)
                            values = 3;
                        else if(sequence == 21 || sequence == 22)
                            values = 4;
                        else if(sequence == 13 || sequence == 14)
                            values = 5;
                        else if(sequence == 15 || sequence == 16)
                            values = 6;
                    }
                    writer.Add({3, depth, isSigned, floating, separated, sequence, 0, 0, values});
                });
                for(int depth : {1, 4})
                    writer.Add({3, depth, false, false, repeat == 1, sequence});
            }
    });
}

TEST(DisplayModelTest, FourChannelAndMultiChannelPages)
{
    sAtEveryLevel::Run("colour4", [](CCaseWriter& writer) {
        for(int repeat = 0; repeat < 4; ++repeat)
        {
            for(int sequence : {-1, 2, 3, 4, 5, 9, 10})
            {
                ForEveryPixelType([&](int depth, bool isSigned, bool floating, bool separated) {
                    writer.Add({4, depth, isSigned, floating, separated, sequence});
                });
                for(int depth : {1, 4})
                    writer.Add({4, depth, false, false, repeat % 2 == 1, sequence});
            }
            for(int channels : {3, 4, 5, 7, 10})
            {
                ForEveryPixelType([&](int depth, bool isSigned, bool floating, bool separated) {
                    writer.Add({channels, depth, isSigned, floating, separated, channels == 4 ? 1 : -2});
                });
                for(int depth : {1, 4})
                    writer.Add({channels, depth, false, false, repeat % 2 == 0});
            }
        }
    });
}

TEST(DisplayModelTest, PointAndTransformPages)
{
    sAtEveryLevel::Run("transform", [](CCaseWriter& writer) {
        for(int repeat = 0; repeat < 4; ++repeat)
        {
            for(int sequence : {-1, 0, 1, 2, 3, 4, 5, 9})
                for(int channels : {3, 4})
                    ForEveryPixelType([&](int depth, bool isSigned, bool floating, bool separated) {
                        writer.Add({channels, depth, isSigned, floating, separated, -2, 5, sequence});
                    });
            for(int depth : FloatingDepths)
                for(bool separated : {false, true})
                {
                    for(int extra : {1, 2})
                        for(int channels : {1, 2, 3})
                            for(int more = 0; more < 3; ++more)
                                writer.Add({channels, depth, false, true, separated, -2, extra, 0, 7});
                    for(int extra : {3, 4})
                        for(int more = 0; more < 6; ++more)
                            writer.Add({2, depth, false, true, separated, -2, extra, 0, 7});
                }
        }
    });
}
