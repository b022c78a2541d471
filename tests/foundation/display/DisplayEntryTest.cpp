// The entry's checks, the placement of the page in the destination and the choice of the kernel.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CMultiVar.h"
#include "DisplayTestPages.h"
#include "ScratchFolder.h"

using namespace DisplayTest;

namespace
{
// A one-channel 8-bit page whose pixel (x, y) holds x + 16 y.
CTestPage CountingPage(long long width, long long height)
{
    CTestPage page(width, height, 1, 8);
    for(long long y = 0; y < height; ++y)
        for(long long x = 0; x < width; ++x)
            page.Set<unsigned char>(x, y, 0, static_cast<unsigned char>(x + 16 * y));
    return page;
}

bool Untouched(const CTestView& view, unsigned char marker = 0xCD)
{
    for(unsigned char b : view.bytes)
        if(b != marker)
            return false;
    return true;
}
} // namespace

TEST(DisplayEntryTest, TooSmallScalesAndMissingBuffersDrawNothing)
{
    const CTestPage page = CountingPage(4, 4);
    for(double scale : {0.0, 1e-17, -1e-17})
    {
        CTestView view(8, 8);
        view.Zoom(scale, 1.0);
        EXPECT_EQ(Convert(page, view), EResult_UnknownError);
        view.Zoom(1.0, scale);
        EXPECT_EQ(Convert(page, view), EResult_UnknownError);
        EXPECT_TRUE(Untouched(view));
    }
    // The smallest scale that passes: the whole page lands on one pixel.
    CTestView tiny(8, 8);
    tiny.Zoom(2.220446049250313e-16, 2.220446049250313e-16);
    EXPECT_EQ(Convert(page, tiny), EResult_OK);
    EXPECT_EQ(tiny.Gray(0, 0), 0);
    EXPECT_EQ(tiny.Gray(1, 0), 0xCD);

    CTestView noBuffer(8, 8);
    noBuffer.view.buffer = nullptr;
    EXPECT_EQ(Convert(page, noBuffer), EResult_NullPointer);
}

TEST(DisplayEntryTest, FractionalOffsetsAreFloored)
{
    const CTestPage page = CountingPage(16, 8);
    CTestView view(4, 3);
    view.Offset(-10.5, -3.2);
    ASSERT_EQ(Convert(page, view), EResult_OK);
    EXPECT_EQ(view.Gray(0, 0), 11 + 16 * 4); // source pixel (11, 4)
    EXPECT_EQ(view.Gray(3, 2), 14 + 16 * 6);

    CTestView positive(6, 5);
    positive.Offset(1.7, 2.2);
    ASSERT_EQ(Convert(page, positive), EResult_OK);
    EXPECT_EQ(positive.Gray(0, 0), 0xCD);
    EXPECT_EQ(positive.Gray(1, 2), 0);
    EXPECT_EQ(positive.Gray(5, 4), 4 + 16 * 2);
}

TEST(DisplayEntryTest, ZoomRepeatsSourceColumns)
{
    const CTestPage page = CountingPage(4, 2);
    CTestView view(12, 6);
    view.Zoom(3.0, 3.0);
    ASSERT_EQ(Convert(page, view), EResult_OK);
    for(int x = 0; x < 12; ++x)
    {
        EXPECT_EQ(view.Gray(x, 0), x / 3);
        EXPECT_EQ(view.Gray(x, 5), x / 3 + 16);
    }
}

TEST(DisplayEntryTest, RowsArePlacedByTheBufferFormat)
{
    CTestPage page(5, 1, 1, 8);
    for(int x = 0; x < 5; ++x)
        page.Set<unsigned char>(x, 0, 0, 200);
    struct
    {
        bool bottomUp;
        long long firstByte;
    } cases[] = {{true, 7 * 16}, {false, 2 * 16}};
    for(const auto& c : cases)
    {
        CTestView view(5, 10, sBufferFormat(true, true, c.bottomUp), 0);
        view.Offset(0.0, 2.0);
        ASSERT_EQ(Convert(page, view), EResult_OK);
        for(long long i = 0; i < static_cast<long long>(view.bytes.size()); ++i)
        {
            const bool inRow = i >= c.firstByte && i < c.firstByte + 15;
            EXPECT_EQ(view.bytes[static_cast<size_t>(i)], inRow ? 200 : 0) << i;
        }
    }
    // Rows of 15 bytes without padding.
    CTestView packed(5, 10, sBufferFormat(false, true, false), 0);
    packed.Offset(0.0, 2.0);
    ASSERT_EQ(Convert(page, packed), EResult_OK);
    EXPECT_EQ(packed.bytes[30], 200);
    EXPECT_EQ(packed.bytes[44], 200);
    EXPECT_EQ(packed.bytes[45], 0);
}

TEST(DisplayEntryTest, PagesOutsideTheBufferDrawNothing)
{
    const CTestPage page = CountingPage(4, 4);
    const double outside[][2] = {{8.0, 0.0},
                                 {0.0, 8.0},
                                 {-4.0, 0.0},
                                 {0.0, -4.5},
                                 {1e300, 0.0},
                                 {-1e300, -1e300},
                                 {std::numeric_limits<double>::quiet_NaN(), 0.0}};
    for(const auto& offset : outside)
    {
        CTestView view(8, 8);
        view.Offset(offset[0], offset[1]);
        EXPECT_EQ(Convert(page, view), EResult_UnknownError) << offset[0] << " " << offset[1];
        EXPECT_TRUE(Untouched(view));
    }
    CTestView zeroWidth(0, 8);
    EXPECT_EQ(Convert(page, zeroWidth), EResult_ZeroSize); // the gray kernel's own check
}

TEST(DisplayEntryTest, ExtremeZoomAndOffsetStayExact)
{
    // Limits far beyond the int range are clamped before they become integers.
    const CTestPage page = CountingPage(2, 2);
    CTestView view(6, 4);
    const double zoom = 1099511627776.0; // 2^40
    view.Zoom(zoom, zoom).Offset(-zoom, -zoom - 3.0);
    ASSERT_EQ(Convert(page, view), EResult_OK);
    for(int y = 0; y < 4; ++y)
        for(int x = 0; x < 6; ++x)
            EXPECT_EQ(view.Gray(x, y), 1 + 16) << x << " " << y;

    // A zoom just above the smallest one shows the whole page on one pixel, at any offset inside.
    CTestView tiny(3, 3);
    tiny.Zoom(3e-16, 3e-16).Offset(2.0, 1.0);
    ASSERT_EQ(Convert(page, tiny), EResult_OK);
    EXPECT_EQ(tiny.Gray(2, 1), 0);
}

TEST(DisplayEntryTest, KernelChoiceByDepth)
{
    // Depth 12 goes to the 16-bit kernel (shift 4).
    CTestPage twelve(2, 1, 1, 12);
    twelve.Set<unsigned short>(0, 0, 0, 4095);
    twelve.Set<unsigned short>(1, 0, 0, 16);
    CTestView view(2, 1);
    ASSERT_EQ(Convert(twelve, view), EResult_OK);
    EXPECT_EQ(view.Gray(0, 0), 255);
    EXPECT_EQ(view.Gray(1, 0), 1);

    // Every depth from 9 to 16 keeps its own eight highest bits. (Pages of depths without a kernel,
    // 16-bit floating samples or more than ten channels cannot be made: the image refuses them.)
    for(int depth = 9; depth <= 16; ++depth)
    {
        CTestPage page(1, 1, 1, depth, true);
        page.Set<short>(0, 0, 0, static_cast<short>(-(1 << (depth - 1))));
        CTestView one(1, 1);
        ASSERT_EQ(Convert(page, one), EResult_OK);
        EXPECT_EQ(one.Gray(0, 0), 0) << depth;
    }
}

TEST(DisplayEntryTest, ColourSequencesChooseTheKernel)
{
    // A three-channel page with a four-channel sequence is shown as a gray mean.
    CTestPage three(1, 1, 3, 8);
    three.SetPixel<unsigned char>(0, 0, {30, 60, 90});
    three.SetColorSequence(2);
    CTestView view(1, 1);
    ASSERT_EQ(Convert(three, view), EResult_OK);
    EXPECT_EQ(view.BGR(0, 0), (std::vector<int>{60, 60, 60}));
    // Without any colour block as well.
    three.image->ClearExtraData();
    ASSERT_EQ(Convert(three, view), EResult_OK);
    EXPECT_EQ(view.BGR(0, 0), (std::vector<int>{60, 60, 60}));
    // With sequence -1 it is a colour page.
    three.SetColorSequence(-1);
    ASSERT_EQ(Convert(three, view), EResult_OK);
    EXPECT_EQ(view.BGR(0, 0), (std::vector<int>{30, 60, 90}));

    // A four-channel page with sequence -1 is a colour page; with a three-channel sequence it is gray.
    CTestPage four(1, 1, 4, 8);
    four.SetPixel<unsigned char>(0, 0, {10, 20, 30, 40});
    four.SetColorSequence(-1);
    ASSERT_EQ(Convert(four, view), EResult_OK);
    EXPECT_EQ(view.BGR(0, 0), (std::vector<int>{10, 20, 30}));
    four.SetColorSequence(1);
    ASSERT_EQ(Convert(four, view), EResult_OK);
    EXPECT_EQ(view.BGR(0, 0), (std::vector<int>{25, 25, 25}));
}

TEST(DisplayEntryTest, ExtraDataChoosesTheKernel)
{
    // A two-channel floating page with an RFT block and no FT block is a Fourier page.
    CTestPage fourier(1, 1, 2, 32, false, true);
    fourier.SetPixel<float>(0, 0, {3.0f, 4.0f});
    fourier.extra.hasRFT = true;
    fourier.extra.rftMaxValue = 1000.0;
    CTestView view(1, 1);
    ASSERT_EQ(Convert(fourier, view), EResult_OK);
    EXPECT_EQ(view.Gray(0, 0), 59);

    // Cosine data on a page that is not floating: nothing, even with point data as well.
    CTestPage integer(1, 1, 1, 8);
    integer.extra.hasCT = true;
    integer.extra.hasXYZ = true;
    CTestView untouched(1, 1);
    EXPECT_EQ(Convert(integer, untouched), EResult_UnknownError);
    EXPECT_TRUE(Untouched(untouched));
    // Point data on a 4-bit page: nothing either.
    CTestPage nibbles(1, 1, 3, 4);
    nibbles.extra.hasXYZ = true;
    EXPECT_EQ(Convert(nibbles, untouched), EResult_UnknownError);
}

TEST(DisplayEntryTest, BlocksReadBackFromAFileChooseTheKernel)
{
    // A Fourier page and a point image written to a QVIF file and read back are drawn as before.
    using namespace PixoriaLib::Base;
    using PixoriaLib::Foundation::CQVImageDisplayUtilities;
    CQVImage image;
    ASSERT_EQ(image.Create(2, 1, CMultiVar<double>(), EPixelFormat_C2_F32, 4).GetResultCode(), EResult_OK);
    const float samples[] = {3.0f, 4.0f, 20.0f, 0.0f};
    std::memcpy(const_cast<unsigned char*>(image.GetBuffer()), samples, sizeof(samples));
    CQVImageExtraDataFT fourier;
    fourier.SetMaxValue(1000.0);
    ASSERT_EQ(image.AddExtraData(&fourier).GetResultCode(), EResult_OK);

    ASSERT_EQ(image.CreatePage(), 1);
    image.SelectPage(1);
    ASSERT_EQ(image.Create(1, 1, CMultiVar<int>(10, 20, 200), EPixelFormat_C3_U8, 4).GetResultCode(), EResult_OK);
    CQVImageExtraDataXYZ points;
    points.SetXYZSequence(EXYZSequence_ZYX);
    ASSERT_EQ(image.AddExtraData(&points).GetResultCode(), EResult_OK);

    ScratchFolder folder;
    const std::wstring path = folder.WideFile("blocks.qvif");
    ASSERT_TRUE(image.Save(path.c_str()).IsOK());
    CQVImage loaded;
    ASSERT_TRUE(loaded.Load(path.c_str()).IsOK());
    ASSERT_EQ(loaded.GetPageCount(), 2);

    std::vector<unsigned char> buffer(8, 0xCD);
    loaded.SelectPage(0);
    ASSERT_EQ(CQVImageDisplayUtilities::ConvertQVImageToBuffer(loaded, buffer.data(), 2, 1, nullptr, 1.0, 1.0, 0.0, 1.0,
                                                               false, false)
                  .GetResultCode(),
              EResult_OK);
    EXPECT_EQ(buffer[0], 59);  // |(3, 4)| = 5 on the logarithmic scale of 1000
    EXPECT_EQ(buffer[3], 110); // 20
    loaded.SelectPage(1);
    ASSERT_EQ(CQVImageDisplayUtilities::ConvertQVImageToBuffer(loaded, buffer.data(), 2, 1, nullptr, 1.0, 1.0, 0.0, 1.0,
                                                               false, false)
                  .GetResultCode(),
              EResult_OK);
    EXPECT_EQ(buffer[0], 10); // ZYX: channel 0 holds Z
}
