// Device contexts and drawing objects: memory DCs, paint and client DCs, objects selected and given
// back with their own class, point-sized fonts, regions and rectangles.
#include "AfxTestSupport.h"

using namespace AfxTest;

namespace
{
class DeviceContextTest : public CAfxTest
{
};

// A memory DC with a bitmap of the size selected.
struct SCanvas
{
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;

    SCanvas(int width, int height)
    {
        dc.CreateCompatibleDC(nullptr);
        CClientDC screen(nullptr);
        bitmap.CreateCompatibleBitmap(&screen, width, height);
        old = dc.SelectObject(&bitmap);
    }
    ~SCanvas() { dc.SelectObject(old); }
};
} // namespace

TEST_F(DeviceContextTest, AMemoryDcDrawsIntoTheSelectedBitmap)
{
    SCanvas canvas(20, 20);
    ASSERT_NE(canvas.old, nullptr);
    EXPECT_TRUE(canvas.old->IsKindOf(RUNTIME_CLASS(CBitmap))); // the object given back has its own class
    canvas.dc.FillSolidRect(0, 0, 20, 20, RGB(255, 255, 255));
    canvas.dc.Draw3dRect(2, 2, 10, 8, RGB(255, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(canvas.dc.GetPixel(2, 2), RGB(255, 0, 0));  // top-left corner: first colour
    EXPECT_EQ(canvas.dc.GetPixel(10, 2), RGB(255, 0, 0)); // top edge
    EXPECT_EQ(canvas.dc.GetPixel(11, 2), RGB(0, 0, 255)); // right edge
    EXPECT_EQ(canvas.dc.GetPixel(2, 9), RGB(0, 0, 255));  // bottom edge
    EXPECT_EQ(canvas.dc.GetPixel(5, 5), RGB(255, 255, 255));
    EXPECT_EQ(canvas.dc.GetPixel(12, 5), RGB(255, 255, 255));

    CPen pen(PS_SOLID, 1, RGB(0, 128, 0));
    CBrush brush(RGB(200, 200, 0));
    CPen* oldPen = canvas.dc.SelectObject(&pen);
    CBrush* oldBrush = canvas.dc.SelectObject(&brush);
    EXPECT_TRUE(oldPen->IsKindOf(RUNTIME_CLASS(CPen)));
    EXPECT_TRUE(oldBrush->IsKindOf(RUNTIME_CLASS(CBrush)));
    canvas.dc.Rectangle(12, 12, 18, 18);
    EXPECT_EQ(canvas.dc.GetPixel(12, 12), RGB(0, 128, 0));
    EXPECT_EQ(canvas.dc.GetPixel(15, 15), RGB(200, 200, 0));
    EXPECT_EQ(canvas.dc.GetCurrentPen(), &pen);
    canvas.dc.SelectObject(oldPen);
    canvas.dc.SelectObject(oldBrush);

    // Copied to another memory DC.
    SCanvas copy(20, 20);
    EXPECT_TRUE(copy.dc.BitBlt(0, 0, 20, 20, &canvas.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(copy.dc.GetPixel(15, 15), RGB(200, 200, 0));
}

TEST_F(DeviceContextTest, TemporaryObjectsHaveTheClassOfTheirHandle)
{
    CGdiObject* pen = CGdiObject::FromHandle(GetStockObject(BLACK_PEN));
    CGdiObject* brush = CGdiObject::FromHandle(GetStockObject(WHITE_BRUSH));
    CGdiObject* font = CGdiObject::FromHandle(GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_TRUE(pen->IsKindOf(RUNTIME_CLASS(CPen)));
    EXPECT_TRUE(brush->IsKindOf(RUNTIME_CLASS(CBrush)));
    EXPECT_TRUE(font->IsKindOf(RUNTIME_CLASS(CFont)));
    LOGFONTW logFont{};
    EXPECT_GT(static_cast<CFont*>(font)->GetLogFont(&logFont), 0);
    // An object that holds a handle is the one FromHandle gives, until it lets the handle go.
    CFont owned;
    ASSERT_TRUE(owned.CreatePointFont(120, L"Arial"));
    EXPECT_EQ(CFont::FromHandle(owned), &owned);
    ASSERT_GT(owned.GetLogFont(&logFont), 0);
    EXPECT_EQ(logFont.lfHeight, -MulDiv(12, GetDeviceCaps(CClientDC(nullptr), LOGPIXELSY), 72));
    EXPECT_STREQ(logFont.lfFaceName, L"Arial");
    CGdiObject::DeleteTempMap();
    CDC::DeleteTempMap();
}

namespace
{
class CPaintedWnd : public CWnd
{
public:
    int paints = 0;
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, RGB(0, 90, 180));
        ++paints;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintedWnd, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()
} // namespace

TEST_F(DeviceContextTest, PaintAndClientDcsDrawIntoTheWindow)
{
    CPaintedWnd* window = new CPaintedWnd;
    ASSERT_TRUE(window->CreateEx(0, nullptr, L"paint", WS_POPUP | WS_VISIBLE, 10, 10, 60, 40, nullptr, nullptr));
    window->UpdateWindow();
    EXPECT_EQ(window->paints, 1);
    EXPECT_FALSE(window->GetUpdateRect(nullptr));
    {
        CClientDC dc(window);
        dc.FillSolidRect(0, 0, 10, 10, RGB(250, 0, 0));
        EXPECT_EQ(dc.GetPixel(5, 5), RGB(250, 0, 0));
        EXPECT_EQ(dc.GetPixel(30, 30), RGB(0, 90, 180));
        EXPECT_EQ(dc.GetWindow(), window);
    }
    window->DestroyWindow();
    delete window;
}

TEST_F(DeviceContextTest, RegionsAndRectanglesCombine)
{
    CRgn first;
    CRgn second;
    CRgn combined;
    ASSERT_TRUE(first.CreateRectRgn(0, 0, 10, 10));
    ASSERT_TRUE(second.CreateRectRgn(5, 5, 15, 15));
    ASSERT_TRUE(combined.CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(combined.CombineRgn(&first, &second, RGN_AND), SIMPLEREGION);
    CRect box;
    combined.GetRgnBox(&box);
    EXPECT_EQ(box, CRect(5, 5, 10, 10));
    EXPECT_EQ(combined.CombineRgn(&first, &second, RGN_OR), COMPLEXREGION);
    EXPECT_TRUE(combined.PtInRegion(12, 12));
    EXPECT_FALSE(combined.PtInRegion(12, 2));
    combined.OffsetRgn(CPoint(100, 0));
    EXPECT_TRUE(combined.PtInRegion(112, 12));

    struct SCase
    {
        CRect first;
        CRect second;
        CRect intersection;
        CRect united;
    };
    const SCase cases[] = {
        {CRect(0, 0, 10, 10), CRect(5, 5, 20, 8), CRect(5, 5, 10, 8), CRect(0, 0, 20, 10)},
        {CRect(0, 0, 10, 10), CRect(10, 0, 20, 10), CRect(), CRect(0, 0, 20, 10)},
        {CRect(0, 0, 10, 10), CRect(), CRect(), CRect(0, 0, 10, 10)},
    };
    for(const SCase& test : cases)
    {
        EXPECT_EQ(test.first & test.second, test.intersection);
        EXPECT_EQ(test.first | test.second, test.united);
    }
    CRect inverted(10, 20, 0, 5);
    inverted.NormalizeRect();
    EXPECT_EQ(inverted, CRect(0, 5, 10, 20));
    EXPECT_EQ(inverted.CenterPoint(), CPoint(5, 12));
    inverted.DeflateRect(1, 2);
    EXPECT_EQ(inverted.Size(), CSize(8, 11));
    inverted.MoveToXY(CPoint(-4, -4));
    EXPECT_EQ(inverted.BottomRight(), CPoint(4, 7));
    EXPECT_TRUE(inverted.PtInRect(CPoint(0, 0)));
    EXPECT_FALSE(inverted.PtInRect(CPoint(4, 0))); // right edge excluded
}
