#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "DibCanvas.h"
#include "PlatformTestSupport.h"

using namespace PlatformTest;

namespace
{
// An independent picture of what the bytes must be: 24-bit rows, bottom-up, padded to 4 bytes.
class CExpected24
{
public:
    CExpected24(int width, int height, BYTE fill) : m_width(width), m_height(height)
    {
        m_rowBytes = ((width * 24 + 31) / 32) * 4;
        m_bytes.assign(static_cast<size_t>(m_rowBytes) * height, fill);
    }
    void Set(int x, int y, COLORREF color)
    {
        BYTE* pixel = m_bytes.data() + static_cast<size_t>(m_height - 1 - y) * m_rowBytes + static_cast<size_t>(x) * 3;
        pixel[0] = GetBValue(color);
        pixel[1] = GetGValue(color);
        pixel[2] = GetRValue(color);
    }
    void Rect(int left, int top, int right, int bottom, COLORREF color)
    {
        for(int y = top; y < bottom; ++y)
        {
            for(int x = left; x < right; ++x)
            {
                Set(x, y, color);
            }
        }
    }
    const std::vector<BYTE>& Bytes() const { return m_bytes; }

private:
    int m_width;
    int m_height;
    int m_rowBytes;
    std::vector<BYTE> m_bytes;
};

void ExpectBytes(const CDibCanvas& canvas, const CExpected24& expected)
{
    ASSERT_EQ(canvas.Size(), expected.Bytes().size());
    const std::vector<BYTE> actual(canvas.Bits(), canvas.Bits() + canvas.Size());
    for(size_t i = 0; i < actual.size(); ++i)
    {
        if(actual[i] != expected.Bytes()[i])
        {
            ADD_FAILURE() << "first difference at byte " << i << ": " << int(actual[i]) << " instead of "
                          << int(expected.Bytes()[i]);
            return;
        }
    }
}

int CountPixels(const CDibCanvas& canvas, int width, int height, COLORREF color)
{
    int count = 0;
    for(int y = 0; y < height; ++y)
    {
        for(int x = 0; x < width; ++x)
        {
            count += canvas.Pixel(x, y) == color ? 1 : 0;
        }
    }
    return count;
}

class GdiDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override { Headless(); }
};

constexpr COLORREF Paper = RGB(0x11, 0x11, 0x11);
constexpr BYTE PaperByte = 0x11;
} // namespace

TEST_F(GdiDrawingTest, DibSectionsAreLaidOutAsRowsPaddedToFourBytes)
{
    CDibCanvas canvas(7, 5, 24);
    DIBSECTION section{};
    ASSERT_EQ(GetObjectW(canvas.Bitmap(), sizeof(section), &section), static_cast<int>(sizeof(section)));
    EXPECT_EQ(section.dsBm.bmWidth, 7);
    EXPECT_EQ(section.dsBm.bmHeight, 5);
    EXPECT_EQ(section.dsBm.bmWidthBytes, 24);
    EXPECT_EQ(section.dsBm.bmBitsPixel, 24);
    EXPECT_EQ(section.dsBm.bmBits, canvas.Bits());
    EXPECT_EQ(section.dsBmih.biHeight, 5);
    // A fresh DIB section is zero everywhere.
    for(size_t i = 0; i < canvas.Size(); ++i)
    {
        ASSERT_EQ(canvas.Bits()[i], 0);
    }
    // Picture row 0 is the last row in memory.
    SetPixel(canvas.Dc(), 0, 0, RGB(1, 2, 3));
    EXPECT_EQ(canvas.Bits()[4 * 24 + 0], 3);
    EXPECT_EQ(canvas.Bits()[4 * 24 + 1], 2);
    EXPECT_EQ(canvas.Bits()[4 * 24 + 2], 1);
    EXPECT_EQ(GetPixel(canvas.Dc(), 0, 0), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(canvas.Dc(), 7, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(canvas.Dc(), -1, 0, RGB(1, 2, 3)), CLR_INVALID);
}

TEST_F(GdiDrawingTest, RectanglesAreExactToTheByte)
{
    const int width = 13;
    const int height = 9;
    CDibCanvas canvas(width, height, 24);
    canvas.Fill(PaperByte);
    CExpected24 expected(width, height, PaperByte);

    // FillRect covers [left, right) x [top, bottom).
    HBRUSH red = CreateSolidBrush(RGB(200, 10, 20));
    const RECT area{1, 1, 5, 4};
    FillRect(canvas.Dc(), &area, red);
    expected.Rect(1, 1, 5, 4, RGB(200, 10, 20));
    ExpectBytes(canvas, expected);

    // Rectangle: a one-pixel border on the inner edge, the brush inside it.
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
    HGDIOBJ oldPen = SelectObject(canvas.Dc(), pen);
    HGDIOBJ oldBrush = SelectObject(canvas.Dc(), green);
    Rectangle(canvas.Dc(), 6, 2, 12, 8);
    expected.Rect(6, 2, 12, 8, RGB(0, 0, 255));
    expected.Rect(7, 3, 11, 7, RGB(0, 160, 0));
    ExpectBytes(canvas, expected);

    // Without a pen the filled area loses its right column and bottom row.
    SelectObject(canvas.Dc(), GetStockObject(NULL_PEN));
    Rectangle(canvas.Dc(), 0, 5, 4, 9);
    expected.Rect(0, 5, 3, 8, RGB(0, 160, 0));
    ExpectBytes(canvas, expected);

    // FrameRect draws one pixel along the inside of the rectangle with a brush.
    const RECT frame{1, 0, 4, 2};
    FrameRect(canvas.Dc(), &frame, red);
    expected.Rect(1, 0, 4, 1, RGB(200, 10, 20));
    expected.Rect(1, 1, 2, 2, RGB(200, 10, 20));
    expected.Rect(3, 1, 4, 2, RGB(200, 10, 20));
    ExpectBytes(canvas, expected);

    SelectObject(canvas.Dc(), oldPen);
    SelectObject(canvas.Dc(), oldBrush);
    DeleteObject(pen);
    DeleteObject(green);
    DeleteObject(red);
}

TEST_F(GdiDrawingTest, OnePixelLinesLeaveOutTheirEndPoint)
{
    const int width = 16;
    const int height = 12;
    CDibCanvas canvas(width, height, 24);
    canvas.Fill(PaperByte);
    CExpected24 expected(width, height, PaperByte);
    HPEN pen = CreatePen(PS_SOLID, 0, RGB(250, 128, 1));
    SelectObject(canvas.Dc(), pen);
    const COLORREF color = RGB(250, 128, 1);

    MoveToEx(canvas.Dc(), 1, 1, nullptr);
    LineTo(canvas.Dc(), 9, 1); // horizontal: x 1..8
    for(int x = 1; x < 9; ++x)
    {
        expected.Set(x, 1, color);
    }
    LineTo(canvas.Dc(), 9, 7); // vertical from the last end point: y 1..6 at x 9
    for(int y = 1; y < 7; ++y)
    {
        expected.Set(9, y, color);
    }
    MoveToEx(canvas.Dc(), 2, 3, nullptr);
    LineTo(canvas.Dc(), 7, 8); // diagonal: (2,3)..(6,7)
    for(int i = 0; i < 5; ++i)
    {
        expected.Set(2 + i, 3 + i, color);
    }
    MoveToEx(canvas.Dc(), 14, 2, nullptr);
    LineTo(canvas.Dc(), 10, 10); // steep line right to left, every row once: (14,2)..(10,9)
    {
        for(int y = 2; y < 10; ++y)
        {
            int count = 0;
            for(int x = 10; x <= 14; ++x)
            {
                count += canvas.Pixel(x, y) == color ? 1 : 0;
            }
            EXPECT_EQ(count, 1) << "row " << y;
        }
        EXPECT_EQ(canvas.Pixel(10, 10), Paper);
        for(int y = 2; y < 10; ++y)
        {
            for(int x = 10; x <= 14; ++x)
            {
                if(canvas.Pixel(x, y) == color)
                {
                    expected.Set(x, y, color);
                }
            }
        }
    }
    POINT position;
    GetCurrentPositionEx(canvas.Dc(), &position);
    EXPECT_EQ(position.x, 10);
    EXPECT_EQ(position.y, 10);
    ExpectBytes(canvas, expected);

    // XOR drawing twice restores the picture.
    SetROP2(canvas.Dc(), R2_XORPEN);
    MoveToEx(canvas.Dc(), 0, 11, nullptr);
    LineTo(canvas.Dc(), 16, 11);
    EXPECT_EQ(canvas.Pixel(5, 11), RGB(0x11 ^ 250, 0x11 ^ 128, 0x11 ^ 1));
    MoveToEx(canvas.Dc(), 0, 11, nullptr);
    LineTo(canvas.Dc(), 16, 11);
    ExpectBytes(canvas, expected);
    SelectObject(canvas.Dc(), GetStockObject(BLACK_PEN));
    DeleteObject(pen);
}

TEST_F(GdiDrawingTest, StyledPensPaintTheirGapsOnlyWhenOpaque)
{
    CDibCanvas canvas(60, 4, 24);
    canvas.Fill(PaperByte);
    HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    SelectObject(canvas.Dc(), pen);
    SetBkColor(canvas.Dc(), RGB(255, 255, 255));
    SetBkMode(canvas.Dc(), TRANSPARENT);
    MoveToEx(canvas.Dc(), 0, 1, nullptr);
    LineTo(canvas.Dc(), 60, 1);
    const int dots = CountPixels(canvas, 60, 4, RGB(0, 0, 0));
    EXPECT_GT(dots, 10);
    EXPECT_LT(dots, 50);
    EXPECT_EQ(CountPixels(canvas, 60, 4, RGB(255, 255, 255)), 0);
    SetBkMode(canvas.Dc(), OPAQUE);
    MoveToEx(canvas.Dc(), 0, 2, nullptr);
    LineTo(canvas.Dc(), 60, 2);
    EXPECT_EQ(CountPixels(canvas, 60, 4, RGB(0, 0, 0)), 2 * dots);
    EXPECT_EQ(CountPixels(canvas, 60, 4, RGB(255, 255, 255)), 60 - dots);
    SelectObject(canvas.Dc(), GetStockObject(BLACK_PEN));
    DeleteObject(pen);
}

TEST_F(GdiDrawingTest, ClippingLimitsEveryDrawing)
{
    CDibCanvas canvas(20, 20, 32);
    HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
    const RECT all{0, 0, 20, 20};
    EXPECT_EQ(IntersectClipRect(canvas.Dc(), 5, 5, 15, 15), SIMPLEREGION);
    EXPECT_EQ(ExcludeClipRect(canvas.Dc(), 8, 8, 12, 12), COMPLEXREGION);
    RECT box;
    EXPECT_EQ(GetClipBox(canvas.Dc(), &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 5);
    EXPECT_EQ(box.bottom, 15);
    const int saved = SaveDC(canvas.Dc());
    HRGN region = CreateRectRgn(0, 0, 6, 6);
    SelectClipRgn(canvas.Dc(), region);
    FillRect(canvas.Dc(), &all, brush);
    EXPECT_EQ(CountPixels(canvas, 20, 20, RGB(9, 9, 9)), 36);
    EXPECT_TRUE(RestoreDC(canvas.Dc(), saved));
    FillRect(canvas.Dc(), &all, brush);
    EXPECT_EQ(CountPixels(canvas, 20, 20, RGB(9, 9, 9)), 100 - 16 + 36 - 1);
    EXPECT_EQ(canvas.Pixel(10, 10), RGB(0, 0, 0));
    EXPECT_EQ(canvas.Pixel(14, 14), RGB(9, 9, 9));
    EXPECT_FALSE(PtVisible(canvas.Dc(), 10, 10));
    EXPECT_TRUE(PtVisible(canvas.Dc(), 6, 6));
    SelectClipRgn(canvas.Dc(), nullptr);
    EXPECT_EQ(GetClipBox(canvas.Dc(), &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 20);
    DeleteObject(region);
    DeleteObject(brush);
}

TEST_F(GdiDrawingTest, ViewportOriginMovesTheDrawing)
{
    CDibCanvas canvas(10, 10, 24);
    SetViewportOrgEx(canvas.Dc(), 3, 4, nullptr);
    SetPixel(canvas.Dc(), 1, 1, RGB(255, 0, 0));
    EXPECT_EQ(canvas.Pixel(4, 5), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(canvas.Dc(), 1, 1), RGB(255, 0, 0));
    POINT point{1, 1};
    LPtoDP(canvas.Dc(), &point, 1);
    EXPECT_EQ(point.x, 4);
    EXPECT_EQ(point.y, 5);
}

TEST_F(GdiDrawingTest, EllipsesAndPolygonsCoverTheirArea)
{
    CDibCanvas canvas(120, 120, 24);
    canvas.Fill(0);
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    SelectObject(canvas.Dc(), white);
    SelectObject(canvas.Dc(), GetStockObject(WHITE_PEN));
    Ellipse(canvas.Dc(), 10, 10, 110, 110);
    const int covered = CountPixels(canvas, 120, 120, RGB(255, 255, 255));
    const double area = 3.14159265358979 * 50 * 50;
    EXPECT_NEAR(covered, area, 2 * 3.14159265358979 * 50);
    // Inside its bounding box, touching each side.
    EXPECT_EQ(canvas.Pixel(9, 60), RGB(0, 0, 0));
    EXPECT_EQ(canvas.Pixel(10, 60), RGB(255, 255, 255));
    EXPECT_EQ(canvas.Pixel(109, 60), RGB(255, 255, 255));
    EXPECT_EQ(canvas.Pixel(110, 60), RGB(0, 0, 0));
    EXPECT_EQ(canvas.Pixel(60, 10), RGB(255, 255, 255));
    EXPECT_EQ(canvas.Pixel(60, 109), RGB(255, 255, 255));

    // A self-overlapping star: the centre is filled only in winding mode.
    canvas.Fill(0);
    SelectObject(canvas.Dc(), GetStockObject(NULL_PEN));
    POINT star[5];
    for(int i = 0; i < 5; ++i)
    {
        const double angle = -3.14159265358979 / 2 + i * 4 * 3.14159265358979 / 5;
        star[i] = POINT{60 + static_cast<LONG>(std::lround(50 * std::cos(angle))),
                        60 + static_cast<LONG>(std::lround(50 * std::sin(angle)))};
    }
    SetPolyFillMode(canvas.Dc(), ALTERNATE);
    Polygon(canvas.Dc(), star, 5);
    EXPECT_EQ(canvas.Pixel(60, 62), RGB(0, 0, 0));
    EXPECT_EQ(canvas.Pixel(60, 20), RGB(255, 255, 255));
    SetPolyFillMode(canvas.Dc(), WINDING);
    Polygon(canvas.Dc(), star, 5);
    EXPECT_EQ(canvas.Pixel(60, 62), RGB(255, 255, 255));
    SelectObject(canvas.Dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(white);
}

TEST_F(GdiDrawingTest, BlitsConvertBetweenFormatsExactly)
{
    CDibCanvas source(5, 3, 32, false);
    for(int y = 0; y < 3; ++y)
    {
        for(int x = 0; x < 5; ++x)
        {
            SetPixel(source.Dc(), x, y, RGB(x * 40, y * 80, 7));
        }
    }
    CDibCanvas target(11, 7, 24);
    target.Fill(PaperByte);
    EXPECT_TRUE(BitBlt(target.Dc(), 2, 1, 5, 3, source.Dc(), 0, 0, SRCCOPY));
    CExpected24 expected(11, 7, PaperByte);
    for(int y = 0; y < 3; ++y)
    {
        for(int x = 0; x < 5; ++x)
        {
            expected.Set(2 + x, 1 + y, RGB(x * 40, y * 80, 7));
        }
    }
    ExpectBytes(target, expected);
    // Twice the size, nearest neighbour.
    EXPECT_TRUE(StretchBlt(target.Dc(), 0, 0, 10, 6, source.Dc(), 0, 0, 5, 3, SRCCOPY));
    EXPECT_EQ(target.Pixel(3, 5), RGB(40, 160, 7));
    // Inversions.
    EXPECT_TRUE(PatBlt(target.Dc(), 10, 6, 1, 1, DSTINVERT));
    EXPECT_EQ(target.Pixel(10, 6), RGB(0xEE, 0xEE, 0xEE));
    EXPECT_TRUE(BitBlt(target.Dc(), 0, 0, 5, 3, source.Dc(), 0, 0, SRCINVERT));
    EXPECT_EQ(target.Pixel(0, 0), RGB(0, 0, 0));
    // Blitting within the same bitmap reads the picture before it changes.
    CDibCanvas strip(4, 1, 24);
    for(int x = 0; x < 4; ++x)
    {
        SetPixel(strip.Dc(), x, 0, RGB(x, x, x));
    }
    BitBlt(strip.Dc(), 1, 0, 3, 1, strip.Dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(strip.Pixel(1, 0), RGB(0, 0, 0));
    EXPECT_EQ(strip.Pixel(3, 0), RGB(2, 2, 2));
    // The bits read back through GetDIBits are the same bytes.
    std::vector<BYTE> bytes(strip.Size());
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 4;
    info.bmiHeader.biHeight = 1;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    EXPECT_EQ(GetDIBits(strip.Dc(), strip.Bitmap(), 0, 1, bytes.data(), &info, DIB_RGB_COLORS), 1);
    EXPECT_EQ(0, std::memcmp(bytes.data(), strip.Bits(), bytes.size()));
}

TEST_F(GdiDrawingTest, StretchDIBitsReadsBottomUpBits)
{
    // Three rows of two pixels, bottom-up: the first row in memory is the bottom of the picture.
    std::vector<BYTE> bits{0,   0,   255, 0,   0,   255, 0, 0,  // bottom: red
                           0,   255, 0,   0,   255, 0,   0, 0,  // middle: green
                           255, 0,   0,   255, 0,   0,   0, 0}; // top: blue
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 2;
    info.bmiHeader.biHeight = 3;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    CDibCanvas target(4, 6, 24);
    EXPECT_EQ(StretchDIBits(target.Dc(), 0, 0, 4, 6, 0, 0, 2, 3, bits.data(), &info, DIB_RGB_COLORS, SRCCOPY), 3);
    EXPECT_EQ(target.Pixel(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(target.Pixel(3, 2), RGB(0, 255, 0));
    EXPECT_EQ(target.Pixel(1, 5), RGB(255, 0, 0));
}

TEST_F(GdiDrawingTest, AlphaBlendMixesByConstantAndPixelAlpha)
{
    CDibCanvas source(2, 1, 32, false);
    // Premultiplied: a half-transparent white and an opaque blue.
    source.At(0, 0)[0] = 128;
    source.At(0, 0)[1] = 128;
    source.At(0, 0)[2] = 128;
    source.At(0, 0)[3] = 128;
    source.At(1, 0)[0] = 255;
    source.At(1, 0)[3] = 255;
    CDibCanvas target(2, 1, 24);
    target.Fill(0);
    BLENDFUNCTION perPixel{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    EXPECT_TRUE(AlphaBlend(target.Dc(), 0, 0, 2, 1, source.Dc(), 0, 0, 2, 1, perPixel));
    EXPECT_EQ(target.Pixel(0, 0), RGB(128, 128, 128));
    EXPECT_EQ(target.Pixel(1, 0), RGB(0, 0, 255));
    target.Fill(0);
    BLENDFUNCTION constant{AC_SRC_OVER, 0, 51, 0};
    EXPECT_TRUE(AlphaBlend(target.Dc(), 0, 0, 2, 1, source.Dc(), 0, 0, 2, 1, constant));
    EXPECT_EQ(target.Pixel(1, 0), RGB(0, 0, 51));
    // A source rectangle outside the source bitmap is refused.
    EXPECT_FALSE(AlphaBlend(target.Dc(), 0, 0, 2, 1, source.Dc(), 1, 0, 2, 1, constant));
}

TEST_F(GdiDrawingTest, ObjectsAreCountedAndSurviveDeletionWhileSelected)
{
    const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 4);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before + 3);
    EXPECT_EQ(GetObjectType(dc), OBJ_MEMDC);
    EXPECT_EQ(GetObjectType(bitmap), OBJ_BITMAP);
    SelectObject(dc, bitmap);
    SelectObject(dc, brush);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_EQ(GetObjectType(brush), 0u);
    const RECT area{0, 0, 4, 4};
    FillRect(dc, &area, static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH)));
    PatBlt(dc, 0, 0, 4, 4, PATCOPY);
    EXPECT_EQ(GetPixel(dc, 2, 2), RGB(1, 2, 3));
    // A bitmap can be selected into one device context only.
    HDC other = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SelectObject(other, bitmap), nullptr);
    DeleteDC(other);
    DeleteDC(dc);
    DeleteObject(bitmap);
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before);
    EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(static_cast<UINT_PTR>(0x12345670))));
}

TEST_F(GdiDrawingTest, RegionsCombineAndFill)
{
    HRGN a = CreateRectRgn(0, 0, 10, 10);
    HRGN b = CreateRectRgn(5, 5, 15, 15);
    HRGN result = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(result, a, b, RGN_AND), SIMPLEREGION);
    RECT box;
    GetRgnBox(result, &box);
    EXPECT_EQ(box.left, 5);
    EXPECT_EQ(box.right, 10);
    EXPECT_EQ(CombineRgn(result, a, b, RGN_XOR), COMPLEXREGION);
    EXPECT_TRUE(PtInRegion(result, 1, 1));
    EXPECT_FALSE(PtInRegion(result, 7, 7));
    EXPECT_TRUE(PtInRegion(result, 14, 14));
    EXPECT_EQ(CombineRgn(result, a, a, RGN_DIFF), NULLREGION);
    HRGN ellipse = CreateEllipticRgn(0, 0, 20, 20);
    EXPECT_TRUE(PtInRegion(ellipse, 10, 10));
    EXPECT_FALSE(PtInRegion(ellipse, 0, 0));
    CDibCanvas canvas(20, 20, 24);
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    FillRgn(canvas.Dc(), ellipse, brush);
    const int filled = CountPixels(canvas, 20, 20, RGB(255, 0, 0));
    EXPECT_NEAR(filled, 3.14159265358979 * 100, 2 * 3.14159265358979 * 10);
    OffsetRgn(a, 3, 4);
    GetRgnBox(a, &box);
    EXPECT_EQ(box.top, 4);
    for(HGDIOBJ object : {static_cast<HGDIOBJ>(a), static_cast<HGDIOBJ>(b), static_cast<HGDIOBJ>(result),
                          static_cast<HGDIOBJ>(ellipse), static_cast<HGDIOBJ>(brush)})
    {
        DeleteObject(object);
    }
}

TEST_F(GdiDrawingTest, HatchedBrushesFollowTheBackgroundMode)
{
    CDibCanvas canvas(16, 16, 24);
    canvas.Fill(0);
    HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(255, 255, 255));
    SetBkColor(canvas.Dc(), RGB(0, 0, 255));
    SetBkMode(canvas.Dc(), TRANSPARENT);
    const RECT area{0, 0, 16, 16};
    FillRect(canvas.Dc(), &area, hatch);
    const int lines = CountPixels(canvas, 16, 16, RGB(255, 255, 255));
    EXPECT_EQ(lines, 2 * 16 + 2 * 16 - 4);
    EXPECT_EQ(CountPixels(canvas, 16, 16, RGB(0, 0, 255)), 0);
    SetBkMode(canvas.Dc(), OPAQUE);
    FillRect(canvas.Dc(), &area, hatch);
    EXPECT_EQ(CountPixels(canvas, 16, 16, RGB(0, 0, 255)), 256 - lines);
    DeleteObject(hatch);
}
