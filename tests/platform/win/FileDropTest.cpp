#include <gtest/gtest.h>

#include "IDisplayBackend.h"
#include "PlatformTestSupport.h"

using namespace PlatformTest;

namespace
{
class FileDropTest : public ::testing::Test
{
protected:
    void SetUp() override { Headless(); }
};

struct SDrop
{
    HWND hwnd = nullptr;
    std::vector<std::wstring> names;
    POINT point{0, 0};
    BOOL inClient = FALSE;
};
} // namespace

TEST_F(FileDropTest, DroppedFilesReachTheWindowThatAcceptsThemUnderThePoint)
{
    CTestWindow topRecord;
    CTestWindow acceptingRecord;
    CTestWindow otherRecord;
    std::mutex mutex;
    std::vector<SDrop> drops;
    auto collect = [&](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if(message != WM_DROPFILES)
        {
            return std::nullopt;
        }
        auto drop = reinterpret_cast<HDROP>(wParam);
        SDrop seen;
        seen.hwnd = hwnd;
        const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
        for(UINT i = 0; i < count; ++i)
        {
            std::wstring name(DragQueryFileW(drop, i, nullptr, 0), L'\0');
            EXPECT_EQ(DragQueryFileW(drop, i, name.data(), static_cast<UINT>(name.size() + 1)), name.size());
            seen.names.push_back(name);
        }
        // A short buffer takes what fits and stays terminated; a bad index gives nothing.
        wchar_t shortBuffer[4] = {L'x', L'x', L'x', L'x'};
        EXPECT_EQ(DragQueryFileW(drop, 0, shortBuffer, 4), 3u);
        EXPECT_EQ(shortBuffer[3], L'\0');
        EXPECT_EQ(DragQueryFileW(drop, count, shortBuffer, 4), 0u);
        seen.inClient = DragQueryPoint(drop, &seen.point);
        DragFinish(drop);
        std::lock_guard<std::mutex> lock(mutex);
        drops.push_back(seen);
        return 0;
    };
    topRecord.handler = collect;
    acceptingRecord.handler = collect;
    otherRecord.handler = collect;
    CUiThread thread;
    HWND top = nullptr;
    HWND accepting = nullptr;
    HWND other = nullptr;
    thread.Run([&]() {
        top = CreateTestWindow(topRecord, WS_POPUP | WS_VISIBLE, RECT{100, 100, 500, 400});
        accepting = CreateTestWindow(acceptingRecord, WS_CHILD | WS_VISIBLE, RECT{10, 10, 110, 110}, top, 1);
        other = CreateTestWindow(otherRecord, WS_CHILD | WS_VISIBLE, RECT{200, 10, 300, 110}, top, 2);
        DragAcceptFiles(accepting, TRUE);
    });
    const std::vector<std::wstring> files = {L"/tmp/Bild 1.png", L"/home/anna/Überblick.qvif"};
    using PixoriaLib::Win::DeliverFileDrop;
    using PixoriaLib::Win::FindFileDropTarget;

    // Over the child that accepts files.
    EXPECT_EQ(FindFileDropTarget(top, POINT{100 + 30, 100 + 40}), accepting);
    EXPECT_TRUE(DeliverFileDrop(top, POINT{100 + 30, 100 + 40}, files));
    // Over a child that does not, with a parent that does not either: refused.
    EXPECT_EQ(FindFileDropTarget(top, POINT{100 + 250, 100 + 50}), nullptr);
    EXPECT_FALSE(DeliverFileDrop(top, POINT{100 + 250, 100 + 50}, files));
    // Once the top-level window accepts files it takes the drops its children do not.
    thread.Run([&]() { DragAcceptFiles(top, TRUE); });
    EXPECT_EQ(FindFileDropTarget(top, POINT{100 + 250, 100 + 50}), top);
    EXPECT_TRUE(DeliverFileDrop(top, POINT{100 + 250, 100 + 50}, {L"/srv/eins.tif"}));
    // Outside the window, or without names: nothing.
    EXPECT_FALSE(DeliverFileDrop(top, POINT{50, 50}, files));
    EXPECT_FALSE(DeliverFileDrop(top, POINT{100 + 30, 100 + 40}, {}));
    // A disabled window that accepts files refuses them.
    thread.Run([&]() { EnableWindow(accepting, FALSE); });
    EXPECT_EQ(FindFileDropTarget(top, POINT{100 + 30, 100 + 40}), nullptr);
    ASSERT_TRUE(thread.WaitIdle());

    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[0].hwnd, accepting);
    EXPECT_EQ(drops[0].names, files);
    EXPECT_EQ(drops[0].point.x, 20);
    EXPECT_EQ(drops[0].point.y, 30);
    EXPECT_TRUE(drops[0].inClient);
    EXPECT_EQ(drops[1].hwnd, top);
    EXPECT_EQ(drops[1].names, std::vector<std::wstring>{L"/srv/eins.tif"});
    EXPECT_EQ(drops[1].point.x, 250);
    EXPECT_EQ(drops[1].point.y, 50);
    EXPECT_EQ(GetWindowLongPtrW(accepting, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, WS_EX_ACCEPTFILES);
    thread.Run([&]() { DestroyWindow(top); });
    (void)other;
}

TEST_F(FileDropTest, BadDropHandlesAreRefused)
{
    EXPECT_EQ(DragQueryFileW(nullptr, 0xFFFFFFFF, nullptr, 0), 0u);
    POINT point{1, 2};
    EXPECT_FALSE(DragQueryPoint(nullptr, &point));
    // A memory block that is not a drop.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 8);
    EXPECT_EQ(DragQueryFileW(reinterpret_cast<HDROP>(block), 0xFFFFFFFF, nullptr, 0), 0u);
    // A header whose names start beyond the block.
    HGLOBAL bad = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + 8);
    auto* header = static_cast<DROPFILES*>(GlobalLock(bad));
    header->pFiles = 4096;
    header->fWide = TRUE;
    GlobalUnlock(bad);
    EXPECT_EQ(DragQueryFileW(reinterpret_cast<HDROP>(bad), 0xFFFFFFFF, nullptr, 0), 0u);
    GlobalFree(block);
    DragFinish(reinterpret_cast<HDROP>(bad));
}
