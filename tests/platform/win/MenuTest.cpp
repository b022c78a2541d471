#include <gtest/gtest.h>

#include <future>

#include "DialogTestSupport.h"

using namespace PlatformTest;
using DialogTest::Type;

namespace
{
class MenuTest : public ::testing::Test
{
protected:
    void SetUp() override { Headless(); }
    PixoriaLib::Backend::CHeadlessBackend& Display() { return Headless(); }
};

constexpr UINT OpenCommand = 101;
constexpr UINT SaveCommand = 102;
constexpr UINT CheckCommand = 103;
constexpr UINT InnerCommand = 201;
constexpr UINT OtherCommand = 202;

std::wstring ClassOf(HWND hwnd)
{
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

// The visible popup menu windows, from the top of the z-order down.
std::vector<HWND> OpenPopups()
{
    std::vector<HWND> popups;
    EnumWindows(
        [](HWND hwnd, LPARAM data) {
            if(IsWindowVisible(hwnd) && ClassOf(hwnd) == L"#32768")
            {
                reinterpret_cast<std::vector<HWND>*>(data)->push_back(hwnd);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&popups));
    return popups;
}

bool WaitForPopups(size_t count)
{
    return WaitUntil([count]() { return OpenPopups().size() == count; });
}

// "&Open", a separator, "&Save", "&More" with two items, "Check".
HMENU SampleMenu()
{
    HMENU inner = CreatePopupMenu();
    AppendMenuW(inner, MF_STRING, InnerCommand, L"&Inner");
    AppendMenuW(inner, MF_STRING, OtherCommand, L"&Other");
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, OpenCommand, L"&Open\tCtrl+O");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, SaveCommand, L"&Save");
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(inner), L"&More");
    AppendMenuW(menu, MF_STRING | MF_CHECKED, CheckCommand, L"Check");
    return menu;
}

// An owner window on a UI thread, and a popup menu tracked from it.
struct SOwner
{
    CUiThread thread;
    CTestWindow record;
    HWND hwnd = nullptr;

    SOwner()
    {
        hwnd = thread.Run([this]() {
            return CreateTestWindow(record, WS_POPUP | WS_VISIBLE, RECT{300, 300, 700, 600});
        });
    }
    ~SOwner()
    {
        thread.Run([this]() { DestroyWindow(hwnd); });
    }
    std::future<BOOL> Track(HMENU menu, UINT flags, POINT at)
    {
        return thread.Start(
            [this, menu, flags, at]() { return TrackPopupMenuEx(menu, flags, at.x, at.y, hwnd, nullptr); });
    }
};

RECT ItemRectOnScreen(HWND popup, int position)
{
    HMENU menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
    RECT rect{};
    GetMenuItemRect(nullptr, menu, static_cast<UINT>(position), &rect);
    return rect;
}

POINT CentreOf(const RECT& rect)
{
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}
} // namespace

TEST_F(MenuTest, ItemsAreMadeChangedReadAndDestroyed)
{
    HMENU menu = SampleMenu();
    HMENU inner = GetSubMenu(menu, 3);
    ASSERT_TRUE(IsMenu(inner));
    EXPECT_EQ(GetMenuItemCount(menu), 5);
    EXPECT_EQ(GetMenuItemID(menu, 0), OpenCommand);
    EXPECT_EQ(GetMenuItemID(menu, 3), static_cast<UINT>(-1));
    // By command, items of submenus are found too.
    EXPECT_EQ(GetMenuState(menu, InnerCommand, MF_BYCOMMAND), MF_STRING);
    EXPECT_EQ(GetMenuState(menu, 3, MF_BYPOSITION), MF_POPUP | (2u << 8));
    EXPECT_EQ(GetMenuState(menu, 1, MF_BYPOSITION), MF_SEPARATOR);
    EXPECT_EQ(GetMenuState(menu, 999, MF_BYCOMMAND), static_cast<UINT>(-1));
    wchar_t text[32] = {};
    EXPECT_EQ(GetMenuStringW(menu, OpenCommand, text, 32, MF_BYCOMMAND), 12);
    EXPECT_STREQ(text, L"&Open\tCtrl+O");

    // Check, enable and radio marks report what was there before.
    EXPECT_EQ(CheckMenuItem(menu, CheckCommand, MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(menu, CheckCommand, MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(CheckMenuItem(menu, 999, MF_CHECKED), static_cast<DWORD>(-1));
    EXPECT_EQ(EnableMenuItem(menu, SaveCommand, MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(EnableMenuItem(menu, SaveCommand, MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(menu, 999, MF_GRAYED), -1);
    EXPECT_TRUE(CheckMenuRadioItem(menu, InnerCommand, OtherCommand, OtherCommand, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuState(inner, OtherCommand, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    ASSERT_TRUE(GetMenuItemInfoW(inner, OtherCommand, FALSE, &info));
    EXPECT_EQ(info.fType & MFT_RADIOCHECK, MFT_RADIOCHECK);
    EXPECT_TRUE(CheckMenuRadioItem(menu, InnerCommand, OtherCommand, InnerCommand, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuState(inner, OtherCommand, MF_BYCOMMAND) & MF_CHECKED, 0u);

    // Default items, only in the menu itself.
    EXPECT_EQ(GetMenuDefaultItem(menu, FALSE, 0), static_cast<UINT>(-1));
    EXPECT_TRUE(SetMenuDefaultItem(menu, SaveCommand, FALSE));
    EXPECT_FALSE(SetMenuDefaultItem(menu, InnerCommand, FALSE));
    EXPECT_EQ(GetMenuDefaultItem(menu, FALSE, 0), SaveCommand);
    EXPECT_EQ(GetMenuDefaultItem(menu, TRUE, 0), 2u);
    EnableMenuItem(menu, SaveCommand, MF_GRAYED);
    EXPECT_EQ(GetMenuDefaultItem(menu, FALSE, 0), static_cast<UINT>(-1));
    EXPECT_EQ(GetMenuDefaultItem(menu, FALSE, GMDI_USEDISABLED), SaveCommand);
    EnableMenuItem(menu, SaveCommand, MF_ENABLED);

    // Inserting by command goes before that item, wherever it is; by position, at that place.
    EXPECT_TRUE(InsertMenuW(menu, OtherCommand, MF_BYCOMMAND | MF_STRING, 300, L"Before other"));
    EXPECT_EQ(GetMenuItemID(inner, 1), 300u);
    EXPECT_TRUE(InsertMenuW(menu, 0, MF_BYPOSITION | MF_STRING, 301, L"First"));
    EXPECT_EQ(GetMenuItemID(menu, 0), 301u);
    EXPECT_FALSE(InsertMenuW(menu, 999, MF_BYCOMMAND | MF_STRING, 302, L"Nowhere"));
    info = MENUITEMINFOW{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING | MIIM_ID | MIIM_DATA | MIIM_STATE;
    info.wID = 303;
    info.dwItemData = 0xABCD;
    info.fState = MFS_CHECKED;
    wchar_t label[] = L"Inserted";
    info.dwTypeData = label;
    EXPECT_TRUE(InsertMenuItemW(menu, 1, TRUE, &info));
    // Reading the text: first its length, then the text cut to the buffer.
    MENUITEMINFOW read{};
    read.cbSize = sizeof(read);
    read.fMask = MIIM_STRING | MIIM_DATA | MIIM_STATE | MIIM_ID;
    ASSERT_TRUE(GetMenuItemInfoW(menu, 1, TRUE, &read));
    EXPECT_EQ(read.cch, 8u);
    EXPECT_EQ(read.dwItemData, 0xABCDu);
    EXPECT_EQ(read.fState, MFS_CHECKED);
    EXPECT_EQ(read.wID, 303u);
    wchar_t buffer[5] = {};
    read.dwTypeData = buffer;
    read.cch = 5;
    ASSERT_TRUE(GetMenuItemInfoW(menu, 303, FALSE, &read));
    EXPECT_STREQ(buffer, L"Inse");
    EXPECT_EQ(read.cch, 8u);

    // Changing an item's members one by one; a submenu must be a menu that does not hold the item's menu.
    MENUITEMINFOW change{};
    change.cbSize = sizeof(change);
    change.fMask = MIIM_STRING | MIIM_STATE;
    wchar_t renamed[] = L"Renamed";
    change.dwTypeData = renamed;
    change.fState = MFS_GRAYED | MFS_DEFAULT;
    EXPECT_TRUE(SetMenuItemInfoW(menu, 303, FALSE, &change));
    EXPECT_EQ(GetMenuStringW(menu, 303, text, 32, MF_BYCOMMAND), 7);
    EXPECT_EQ(GetMenuState(menu, 303, MF_BYCOMMAND), MF_GRAYED | MF_DISABLED | MF_DEFAULT);
    change.fMask = MIIM_SUBMENU;
    change.hSubMenu = menu;
    EXPECT_FALSE(SetMenuItemInfoW(menu, 303, FALSE, &change));
    change.hSubMenu = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(0x7FFF0000));
    EXPECT_FALSE(SetMenuItemInfoW(menu, 303, FALSE, &change));
    change.cbSize = 12;
    EXPECT_FALSE(SetMenuItemInfoW(menu, 303, FALSE, &change));

    // Changing an item; a menu cannot hold itself.
    EXPECT_TRUE(ModifyMenuW(menu, SaveCommand, MF_BYCOMMAND | MF_STRING, 304, L"Save &As"));
    EXPECT_EQ(GetMenuState(menu, 304, MF_BYCOMMAND), MF_STRING);
    EXPECT_FALSE(AppendMenuW(inner, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), L"Loop"));
    EXPECT_FALSE(AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), L"Self"));

    // Removing keeps a submenu, deleting destroys it, destroying a menu takes its submenus along.
    // First, Inserted, Open, the separator, Save As, More, Check.
    const int moreAt = 5;
    ASSERT_EQ(GetSubMenu(menu, moreAt), inner);
    EXPECT_TRUE(RemoveMenu(menu, moreAt, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(inner));
    EXPECT_TRUE(AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(inner), L"&More"));
    EXPECT_TRUE(DeleteMenu(menu, GetMenuItemCount(menu) - 1, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(inner));
    HMENU nested = CreatePopupMenu();
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(nested), L"Nested");
    EXPECT_TRUE(DestroyMenu(menu));
    EXPECT_FALSE(IsMenu(menu));
    EXPECT_FALSE(IsMenu(nested));
    EXPECT_FALSE(DestroyMenu(menu));
    EXPECT_EQ(GetMenuItemCount(menu), -1);
}

TEST_F(MenuTest, PopupsStayInsideTheWorkAreaFlippingAtItsEdges)
{
    const RECT work{0, 0, 1920, 1040}; // the headless monitor above its task bar
    struct SCase
    {
        POINT at;
        UINT flags;
        bool expectLeftOfPoint;
        bool expectAbovePoint;
    };
    const SCase cases[] = {
        {POINT{1915, 1035}, TPM_LEFTALIGN | TPM_TOPALIGN, true, true},   // bottom-right corner: flipped both ways
        {POINT{40, 50}, TPM_LEFTALIGN | TPM_TOPALIGN, false, false},     // room to the right and below
        {POINT{5, 1035}, TPM_RIGHTALIGN | TPM_TOPALIGN, false, true},    // no room on the left: flipped right
        {POINT{900, 10}, TPM_LEFTALIGN | TPM_BOTTOMALIGN, false, false}, // no room above: flipped down
    };
    SOwner owner;
    HMENU menu = SampleMenu();
    for(const SCase& testCase : cases)
    {
        auto result = owner.Track(menu, testCase.flags | TPM_RETURNCMD, testCase.at);
        ASSERT_TRUE(WaitForPopups(1));
        RECT rect{};
        GetWindowRect(OpenPopups().front(), &rect);
        EXPECT_GE(rect.left, work.left);
        EXPECT_LE(rect.right, work.right);
        EXPECT_GE(rect.top, work.top);
        EXPECT_LE(rect.bottom, work.bottom);
        EXPECT_EQ(testCase.expectLeftOfPoint ? rect.right : rect.left, testCase.at.x);
        EXPECT_EQ(testCase.expectAbovePoint ? rect.bottom : rect.top, testCase.at.y);
        // At the right edge, the submenu opens on the left of its parent.
        if(testCase.expectLeftOfPoint)
        {
            ASSERT_TRUE(owner.thread.WaitIdle());
            Type('M', L'm');
            ASSERT_TRUE(WaitForPopups(2));
            RECT sub{};
            GetWindowRect(OpenPopups().front(), &sub);
            EXPECT_LT(sub.left, rect.left);
            EXPECT_LE(sub.bottom, work.bottom);
            Type(VK_ESCAPE);
            ASSERT_TRUE(WaitForPopups(1));
        }
        Type(VK_ESCAPE);
        ASSERT_TRUE(Finished(result));
        EXPECT_EQ(result.get(), 0);
        EXPECT_TRUE(OpenPopups().empty());
        ASSERT_TRUE(owner.thread.WaitIdle());
    }
    DestroyMenu(menu);
}

TEST_F(MenuTest, KeyboardChoosesAndTheOwnerHearsOfIt)
{
    struct SCase
    {
        std::vector<std::pair<int, wchar_t>> keys;
        UINT expected;
    };
    const SCase cases[] = {
        {{{VK_DOWN, 0}, {VK_DOWN, 0}, {VK_RETURN, 0}}, SaveCommand}, // the separator is skipped
        {{{VK_UP, 0}, {VK_RETURN, 0}}, CheckCommand},                // wrapping to the last item
        {{{'M', L'm'}, {VK_DOWN, 0}, {VK_RETURN, 0}}, OtherCommand}, // a mnemonic opens the submenu
        {{{'M', L'm'}, {VK_LEFT, 0}, {'S', L's'}}, SaveCommand},     // Left closes the submenu
        {{{VK_DOWN, 0}, {VK_ESCAPE, 0}}, 0},                         // Escape cancels
        {{{'M', L'm'}, {VK_ESCAPE, 0}, {VK_ESCAPE, 0}}, 0},          // one Escape per open level
    };
    SOwner owner;
    HMENU menu = SampleMenu();
    for(const SCase& testCase : cases)
    {
        auto result = owner.Track(menu, TPM_RETURNCMD, POINT{400, 400});
        ASSERT_TRUE(WaitForPopups(1));
        for(const auto& [key, character] : testCase.keys)
        {
            ASSERT_TRUE(owner.thread.WaitIdle());
            Type(key, character);
        }
        ASSERT_TRUE(Finished(result));
        EXPECT_EQ(static_cast<UINT>(result.get()), testCase.expected);
        ASSERT_TRUE(owner.thread.WaitIdle());
    }

    // Without TPM_RETURNCMD the command is posted; the owner is told of the whole course.
    owner.record.Clear();
    auto result = owner.Track(menu, 0, POINT{400, 400});
    ASSERT_TRUE(WaitForPopups(1));
    ASSERT_TRUE(owner.thread.WaitIdle());
    Type('S', L's');
    ASSERT_TRUE(Finished(result));
    EXPECT_EQ(result.get(), TRUE);
    ASSERT_TRUE(owner.thread.WaitIdle());
    const std::vector<UINT> course = owner.record.Messages(
        {WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_UNINITMENUPOPUP, WM_EXITMENULOOP, WM_COMMAND});
    EXPECT_EQ(course, (std::vector<UINT>{WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_UNINITMENUPOPUP,
                                         WM_EXITMENULOOP, WM_COMMAND}));
    bool selected = false;
    bool closed = false;
    for(const SRecordedMessage& entry : owner.record.Log())
    {
        if(entry.message == WM_MENUSELECT && LOWORD(entry.wParam) == SaveCommand)
        {
            selected = (HIWORD(entry.wParam) & MF_HILITE) != 0 && entry.lParam == reinterpret_cast<LPARAM>(menu);
        }
        closed |= entry.message == WM_MENUSELECT && HIWORD(entry.wParam) == 0xFFFF && entry.lParam == 0;
        if(entry.message == WM_COMMAND)
        {
            EXPECT_EQ(entry.wParam, SaveCommand);
        }
    }
    EXPECT_TRUE(selected);
    EXPECT_TRUE(closed);

    // TPM_NONOTIFY: the owner hears nothing.
    owner.record.Clear();
    result = owner.Track(menu, TPM_NONOTIFY | TPM_RETURNCMD, POINT{400, 400});
    ASSERT_TRUE(WaitForPopups(1));
    ASSERT_TRUE(owner.thread.WaitIdle());
    Type(VK_ESCAPE);
    ASSERT_TRUE(Finished(result));
    EXPECT_TRUE(owner.record.Messages({WM_ENTERMENULOOP, WM_INITMENUPOPUP, WM_MENUSELECT, WM_EXITMENULOOP}).empty());
    DestroyMenu(menu);
}

TEST_F(MenuTest, TheMouseChoosesAndAClickOutsideCancels)
{
    SOwner owner;
    CUiThread otherThread;
    CTestWindow otherRecord;
    HWND other = otherThread.Run([&]() {
        return CreateTestWindow(otherRecord, WS_POPUP | WS_VISIBLE, RECT{1000, 100, 1200, 300}, nullptr, 0,
                                WS_EX_NOACTIVATE);
    });
    HMENU menu = SampleMenu();
    struct SCase
    {
        UINT flags;
        int button;
        int item; // -1: outside the menu, on the other window
        UINT expected;
    };
    const SCase cases[] = {
        {TPM_RETURNCMD, 0, 2, SaveCommand},
        {TPM_RETURNCMD, 1, 2, SaveCommand}, // the right button does not choose (the left one then does)...
        {TPM_RETURNCMD | TPM_RIGHTBUTTON, 1, 0, OpenCommand}, // ...unless asked
        {TPM_RETURNCMD, 0, -1, 0},                            // outside: cancelled
    };
    for(const SCase& testCase : cases)
    {
        otherRecord.Clear();
        auto result = owner.Track(menu, testCase.flags, POINT{400, 400});
        ASSERT_TRUE(WaitForPopups(1));
        ASSERT_TRUE(owner.thread.WaitIdle());
        HWND popup = OpenPopups().front();
        const POINT point = testCase.item >= 0 ? CentreOf(ItemRectOnScreen(popup, testCase.item)) : POINT{1100, 200};
        Display().MoveMouse(point);
        Display().Click(testCase.button, point);
        if(testCase.button == 1 && (testCase.flags & TPM_RIGHTBUTTON) == 0)
        {
            // Still open: the left button then chooses.
            ASSERT_TRUE(owner.thread.WaitIdle());
            EXPECT_EQ(result.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
            Display().Click(0, point);
        }
        ASSERT_TRUE(Finished(result));
        EXPECT_EQ(static_cast<UINT>(result.get()), testCase.expected);
        ASSERT_TRUE(otherThread.WaitIdle());
        // The press that cancels the menu is not passed on.
        EXPECT_EQ(otherRecord.Count(WM_LBUTTONDOWN), 0u);
    }
    // Hovering over the submenu's item opens it; a click chooses inside it.
    auto result = owner.Track(menu, TPM_RETURNCMD, POINT{400, 400});
    ASSERT_TRUE(WaitForPopups(1));
    ASSERT_TRUE(owner.thread.WaitIdle());
    Display().MoveMouse(CentreOf(ItemRectOnScreen(OpenPopups().front(), 3)));
    ASSERT_TRUE(WaitForPopups(2));
    ASSERT_TRUE(owner.thread.WaitIdle());
    const POINT inner = CentreOf(ItemRectOnScreen(OpenPopups().front(), 1));
    Display().MoveMouse(inner);
    Display().Click(0, inner);
    ASSERT_TRUE(Finished(result));
    EXPECT_EQ(static_cast<UINT>(result.get()), OtherCommand);
    DestroyMenu(menu);
    otherThread.Run([&]() { DestroyWindow(other); });
}

TEST_F(MenuTest, OwnerDrawnItemsAreMeasuredAndDrawnWithTheirData)
{
    SOwner owner;
    std::vector<ULONG_PTR> measured;
    std::vector<std::pair<ULONG_PTR, UINT>> drawn;
    owner.record.handler = [&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if(message == WM_MEASUREITEM)
        {
            auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            EXPECT_EQ(measure->CtlType, ODT_MENU);
            measured.push_back(measure->itemData);
            measure->itemWidth = 150;
            measure->itemHeight = static_cast<UINT>(measure->itemData);
            return TRUE;
        }
        if(message == WM_DRAWITEM)
        {
            auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            EXPECT_EQ(draw->CtlType, ODT_MENU);
            drawn.emplace_back(draw->itemData, draw->itemState);
            EXPECT_EQ(draw->rcItem.bottom - draw->rcItem.top, static_cast<LONG>(draw->itemData));
            HBRUSH brush = CreateSolidBrush((draw->itemState & ODS_SELECTED) != 0 ? RGB(250, 0, 0) : RGB(0, 0, 250));
            FillRect(draw->hDC, &draw->rcItem, brush);
            DeleteObject(brush);
            return TRUE;
        }
        return std::nullopt;
    };
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_OWNERDRAW, 1, reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(30)));
    AppendMenuW(menu, MF_OWNERDRAW | MF_CHECKED, 2, reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(40)));
    auto result = owner.Track(menu, TPM_RETURNCMD, POINT{100, 100});
    ASSERT_TRUE(WaitForPopups(1));
    ASSERT_TRUE(owner.thread.WaitIdle());
    EXPECT_EQ(measured, (std::vector<ULONG_PTR>{30, 40}));
    HWND popup = OpenPopups().front();
    RECT client{};
    GetClientRect(popup, &client);
    EXPECT_GE(client.bottom, 70);
    EXPECT_GE(client.right, 150);
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].first, 40u);
    EXPECT_NE(drawn[1].second & ODS_CHECKED, 0u);
    // Selected by the keyboard: drawn again as selected.
    drawn.clear();
    Type(VK_DOWN);
    ASSERT_TRUE(owner.thread.WaitIdle());
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                            [](const auto& entry) { return entry.first == 30 && (entry.second & ODS_SELECTED) != 0; }));
    PixoriaLib::Backend::SCapturedPicture picture;
    ASSERT_TRUE(Display().Capture(popup, picture));
    const POINT inFirst = CentreOf(ItemRectOnScreen(popup, 0));
    RECT window{};
    GetWindowRect(popup, &window);
    EXPECT_EQ(picture.PixelAt(inFirst.x - window.left, inFirst.y - window.top), RGB(250, 0, 0));
    Type(VK_RETURN);
    ASSERT_TRUE(Finished(result));
    EXPECT_EQ(result.get(), 1);
    owner.record.handler = nullptr;
    DestroyMenu(menu);
}

TEST_F(MenuTest, AWindowsMenuBarOpensByClickF10AndAlt)
{
    CUiThread thread;
    CTestWindow record;
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuW(file, MF_STRING, OpenCommand, L"&Open");
    AppendMenuW(file, MF_STRING, SaveCommand, L"&Save");
    HMENU edit = CreatePopupMenu();
    AppendMenuW(edit, MF_STRING, CheckCommand, L"&Check");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), L"&Edit");
    HWND hwnd = thread.Run([&]() {
        HWND window = CreateTestWindow(record, WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 600, 400});
        RECT before{};
        GetClientRect(window, &before);
        EXPECT_TRUE(SetMenu(window, bar));
        RECT after{};
        GetClientRect(window, &after);
        EXPECT_EQ(before.bottom - after.bottom, GetSystemMetrics(SM_CYMENU));
        return window;
    });
    EXPECT_EQ(GetMenu(hwnd), bar);
    ASSERT_TRUE(thread.WaitIdle());
    RECT fileRect{};
    ASSERT_TRUE(GetMenuItemRect(hwnd, bar, 0, &fileRect));
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, MAKEPOINTLPARAM(fileRect.left + 2, fileRect.top + 2)), HTMENU);
    // The caption lies above the bar.
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, MAKEPOINTLPARAM(fileRect.left + 30, fileRect.top - 5)), HTCAPTION);

    const auto commands = [&]() {
        std::vector<WPARAM> result;
        for(const SRecordedMessage& entry : record.Log())
        {
            if(entry.message == WM_COMMAND)
            {
                result.push_back(entry.wParam);
            }
        }
        return result;
    };
    // A click opens the item's popup (the owner told with the popup's handle); a click chooses.
    record.Clear();
    Display().Click(0, CentreOf(fileRect));
    ASSERT_TRUE(WaitForPopups(1));
    ASSERT_TRUE(thread.WaitIdle());
    bool fileOpened = false;
    for(const SRecordedMessage& entry : record.Log())
    {
        fileOpened |= entry.message == WM_INITMENUPOPUP && entry.wParam == reinterpret_cast<WPARAM>(file);
    }
    EXPECT_TRUE(fileOpened);
    const POINT save = CentreOf(ItemRectOnScreen(OpenPopups().front(), 1));
    Display().MoveMouse(save);
    Display().Click(0, save);
    ASSERT_TRUE(WaitForPopups(0));
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(commands(), (std::vector<WPARAM>{SaveCommand}));

    // F10 selects the first item; Right moves on, Down opens, Enter chooses.
    record.Clear();
    Type(VK_F10);
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_NE(GetMenuState(bar, 0, MF_BYPOSITION) & MF_HILITE, 0u);
    EXPECT_TRUE(OpenPopups().empty());
    Type(VK_RIGHT);
    Type(VK_DOWN);
    ASSERT_TRUE(WaitForPopups(1));
    ASSERT_TRUE(thread.WaitIdle());
    Type(VK_RETURN);
    ASSERT_TRUE(WaitForPopups(0));
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(commands(), (std::vector<WPARAM>{CheckCommand}));
    EXPECT_EQ(GetMenuState(bar, 1, MF_BYPOSITION) & MF_HILITE, 0u);

    // Alt and a mnemonic open that popup; Alt alone then Escape leaves it all closed.
    record.Clear();
    Display().PressKey(VK_MENU);
    Type('F', L'f');
    Display().ReleaseKey(VK_MENU);
    ASSERT_TRUE(WaitForPopups(1));
    ASSERT_TRUE(thread.WaitIdle());
    Type('O', L'o');
    ASSERT_TRUE(WaitForPopups(0));
    Type(VK_MENU);
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_NE(GetMenuState(bar, 0, MF_BYPOSITION) & MF_HILITE, 0u);
    Type(VK_ESCAPE);
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION) & MF_HILITE, 0u);
    EXPECT_EQ(commands(), (std::vector<WPARAM>{OpenCommand}));

    // The window's menu goes with it.
    thread.Run([&]() { DestroyWindow(hwnd); });
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(file));
}

TEST_F(MenuTest, BitmapItemsShowTheirPictures)
{
    // A 40 x 16 red picture standing for an item, and a 12 x 12 green one beside a text.
    const auto solidBitmap = [](int width, int height, COLORREF color) {
        HDC screen = GetDC(nullptr);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ previous = SelectObject(dc, bitmap);
        HBRUSH brush = CreateSolidBrush(color);
        const RECT all{0, 0, width, height};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        SelectObject(dc, previous);
        DeleteDC(dc);
        return bitmap;
    };
    HBITMAP red = solidBitmap(40, 16, RGB(255, 0, 0));
    HBITMAP green = solidBitmap(12, 12, RGB(0, 255, 0));
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_BITMAP, OpenCommand, reinterpret_cast<LPCWSTR>(red));
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING | MIIM_ID | MIIM_BITMAP;
    wchar_t text[] = L"With picture";
    info.dwTypeData = text;
    info.wID = SaveCommand;
    info.hbmpItem = green;
    ASSERT_TRUE(InsertMenuItemW(menu, 1, TRUE, &info));
    EXPECT_EQ(GetMenuState(menu, OpenCommand, MF_BYCOMMAND) & MF_BITMAP, MF_BITMAP);

    SOwner owner;
    auto result = owner.Track(menu, TPM_RETURNCMD, POINT{200, 200});
    ASSERT_TRUE(WaitForPopups(1));
    ASSERT_TRUE(owner.thread.WaitIdle());
    HWND popup = OpenPopups().front();
    PixoriaLib::Backend::SCapturedPicture picture;
    ASSERT_TRUE(Display().Capture(popup, picture));
    int reds = 0;
    int greens = 0;
    for(int y = 0; y < picture.height; ++y)
    {
        for(int x = 0; x < picture.width; ++x)
        {
            reds += picture.PixelAt(x, y) == RGB(255, 0, 0) ? 1 : 0;
            greens += picture.PixelAt(x, y) == RGB(0, 255, 0) ? 1 : 0;
        }
    }
    EXPECT_EQ(reds, 40 * 16);
    EXPECT_EQ(greens, 12 * 12);
    Type(VK_ESCAPE);
    ASSERT_TRUE(Finished(result));
    DestroyMenu(menu);
    DeleteObject(red);
    DeleteObject(green);
}
