// Image lists: images cut from bitmaps with masks or a mask colour, icons, drawing styles, copies and
// the drag image.
#include <vector>

#include "AfxTestSupport.h"

using namespace AfxTest;

namespace
{
class ImageListTest : public CAfxTest
{
};

// A bitmap of the width and height whose pixels the function gives.
template<typename Colour>
HBITMAP MakeBitmap(int width, int height, Colour colour)
{
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, bitmap);
    for(int y = 0; y < height; ++y)
    {
        for(int x = 0; x < width; ++x)
        {
            SetPixel(memory, x, y, colour(x, y));
        }
    }
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

const COLORREF g_colours[3] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};

// Draws an image on white and gives the pixels of its first row.
std::vector<COLORREF> DrawnRow(CImageList& list, int index, UINT style)
{
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap canvas;
    CClientDC screen(nullptr);
    canvas.CreateCompatibleBitmap(&screen, 4, 4);
    CBitmap* old = memory.SelectObject(&canvas);
    memory.FillSolidRect(0, 0, 4, 4, RGB(255, 255, 255));
    list.Draw(&memory, index, CPoint(0, 0), style);
    std::vector<COLORREF> row;
    for(int x = 0; x < 4; ++x)
    {
        row.push_back(memory.GetPixel(x, 0));
    }
    memory.SelectObject(old);
    return row;
}
} // namespace

TEST_F(ImageListTest, ImagesAreCutFromABitmapWithTheirMask)
{
    CImageList list;
    ASSERT_TRUE(list.Create(4, 4, ILC_COLOR24 | ILC_MASK, 0, 4));
    // Three images side by side; the mask makes each image's first column transparent.
    CBitmap strip;
    strip.Attach(MakeBitmap(12, 4, [](int x, int) { return g_colours[x / 4]; }));
    CBitmap mask;
    mask.Attach(MakeBitmap(12, 4, [](int x, int) { return x % 4 == 0 ? RGB(255, 255, 255) : RGB(0, 0, 0); }));
    EXPECT_EQ(list.Add(&strip, &mask), 0);
    EXPECT_EQ(list.GetImageCount(), 3);
    const COLORREF white = RGB(255, 255, 255);
    EXPECT_EQ(DrawnRow(list, 1, ILD_NORMAL), (std::vector<COLORREF>{white, g_colours[1], g_colours[1], g_colours[1]}));

    // A mask colour works the same way.
    CBitmap keyed;
    keyed.Attach(MakeBitmap(4, 4, [](int x, int) { return x < 2 ? RGB(255, 0, 255) : RGB(10, 20, 30); }));
    EXPECT_EQ(list.Add(&keyed, RGB(255, 0, 255)), 3);
    EXPECT_EQ(DrawnRow(list, 3, ILD_TRANSPARENT),
              (std::vector<COLORREF>{white, white, RGB(10, 20, 30), RGB(10, 20, 30)}));

    // A background colour fills what the image leaves, unless drawn transparent.
    list.SetBkColor(RGB(0, 0, 0));
    EXPECT_EQ(DrawnRow(list, 3, ILD_NORMAL)[0], RGB(0, 0, 0));
    EXPECT_EQ(DrawnRow(list, 3, ILD_TRANSPARENT)[0], white);
    list.SetBkColor(CLR_NONE);
    // Selected images are tinted with the highlight colour; masks are black where the image is.
    EXPECT_NE(DrawnRow(list, 0, ILD_SELECTED)[1], g_colours[0]);
    EXPECT_EQ(DrawnRow(list, 0, ILD_MASK), (std::vector<COLORREF>{white, 0, 0, 0}));

    // Swap, remove, and a duplicate that does not follow the original.
    EXPECT_TRUE(list.Copy(0, 2, ILCF_SWAP));
    EXPECT_EQ(DrawnRow(list, 0, ILD_NORMAL)[1], g_colours[2]);
    CImageList copy;
    ASSERT_TRUE(copy.Create(&list));
    EXPECT_TRUE(list.Remove(0));
    EXPECT_EQ(list.GetImageCount(), 3);
    EXPECT_EQ(copy.GetImageCount(), 4);
    EXPECT_EQ(DrawnRow(list, 0, ILD_NORMAL)[1], g_colours[1]);
    EXPECT_FALSE(list.Remove(7));
    EXPECT_TRUE(list.Remove(-1));
    EXPECT_EQ(list.GetImageCount(), 0);
}

TEST_F(ImageListTest, IconsAreAddedScaledAndGivenBack)
{
    CImageList list;
    ASSERT_TRUE(list.Create(4, 4, ILC_COLOR32, 0, 1));
    ICONINFO info{};
    info.fIcon = TRUE;
    HBITMAP colour = MakeBitmap(8, 8, [](int, int) { return RGB(0, 128, 255); });
    info.hbmColor = colour;
    info.hbmMask = MakeBitmap(8, 8, [](int, int) { return RGB(0, 0, 0); });
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(list.Add(icon), 0);
    EXPECT_EQ(DrawnRow(list, 0, ILD_NORMAL)[2], RGB(0, 128, 255));
    HICON extracted = list.ExtractIcon(0);
    ASSERT_NE(extracted, nullptr);
    ICONINFO back{};
    ASSERT_TRUE(GetIconInfo(extracted, &back));
    BITMAP size{};
    GetObjectW(back.hbmColor, sizeof(size), &size);
    EXPECT_EQ(size.bmWidth, 4);
    DeleteObject(back.hbmColor);
    DeleteObject(back.hbmMask);
    DestroyIcon(extracted);
    DestroyIcon(icon);
    EXPECT_EQ(CImageList::FromHandle(list), &list);
}

TEST_F(ImageListTest, TheDragImageFollowsThePointer)
{
    CImageList list;
    ASSERT_TRUE(list.Create(4, 4, ILC_COLOR24, 0, 1));
    CBitmap strip;
    strip.Attach(MakeBitmap(4, 4, [](int, int) { return g_colours[0]; }));
    list.Add(&strip, static_cast<CBitmap*>(nullptr));
    ASSERT_TRUE(list.BeginDrag(0, CPoint(1, 2)));
    ASSERT_TRUE(CImageList::DragEnter(nullptr, CPoint(100, 50)));
    HWND dragWindow = FindWindowExW(nullptr, nullptr, L"PixoriaDragImage", nullptr);
    ASSERT_NE(dragWindow, nullptr);
    EXPECT_TRUE(IsWindowVisible(dragWindow));
    CRect place;
    GetWindowRect(dragWindow, &place);
    EXPECT_EQ(place, CRect(99, 48, 103, 52));
    EXPECT_TRUE(CImageList::DragMove(CPoint(200, 150)));
    GetWindowRect(dragWindow, &place);
    EXPECT_EQ(place.TopLeft(), CPoint(199, 148));
    POINT position{};
    POINT hotSpot{};
    EXPECT_NE(ImageList_GetDragImage(&position, &hotSpot), nullptr);
    EXPECT_EQ(CPoint(hotSpot), CPoint(1, 2));
    EXPECT_TRUE(CImageList::DragShowNolock(FALSE));
    EXPECT_FALSE(IsWindowVisible(dragWindow));
    CImageList::EndDrag();
    EXPECT_FALSE(IsWindow(dragWindow));
    EXPECT_EQ(ImageList_GetDragImage(nullptr, nullptr), nullptr);
}
