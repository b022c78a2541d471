#include <gtest/gtest.h>

#include <future>

#include "DialogTestSupport.h"

using namespace PlatformTest;
using namespace DialogTest;

namespace
{
class MessageBoxTest : public ::testing::Test
{
protected:
    void SetUp() override { Headless(); }
};

std::wstring TextOf(HWND hwnd)
{
    wchar_t text[256] = {};
    GetWindowTextW(hwnd, text, 256);
    return text;
}

RECT WorkArea()
{
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}
} // namespace

TEST_F(MessageBoxTest, EachTypeHasItsButtonsDefaultAndKeys)
{
    struct SCase
    {
        UINT type;
        std::vector<int> buttons;
        std::vector<std::wstring> labels;
        std::vector<std::pair<int, wchar_t>> keys; // pressed in turn; the last one ends the box
        int result;
    };
    const std::vector<SCase> cases = {
        {MB_OK, {IDOK}, {L"OK"}, {{VK_RETURN, 0}}, IDOK},
        {MB_OK, {IDOK}, {L"OK"}, {{VK_ESCAPE, 0}}, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, {IDOK, IDCANCEL}, {L"OK", L"Cancel"}, {{VK_RETURN, 0}}, IDCANCEL},
        {MB_OKCANCEL, {IDOK, IDCANCEL}, {L"OK", L"Cancel"}, {{VK_ESCAPE, 0}}, IDCANCEL},
        {MB_YESNO, {IDYES, IDNO}, {L"&Yes", L"&No"}, {{VK_ESCAPE, 0}, {'N', L'n'}}, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3,
         {IDYES, IDNO, IDCANCEL},
         {L"&Yes", L"&No", L"Cancel"},
         {{VK_RETURN, 0}},
         IDCANCEL},
        {MB_RETRYCANCEL | MB_ICONWARNING, {IDRETRY, IDCANCEL}, {L"&Retry", L"Cancel"}, {{VK_RETURN, 0}}, IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3,
         {IDABORT, IDRETRY, IDIGNORE},
         {L"&Abort", L"&Retry", L"&Ignore"},
         {{VK_ESCAPE, 0}, {VK_RETURN, 0}},
         IDIGNORE},
        {MB_CANCELTRYCONTINUE,
         {IDCANCEL, IDTRYAGAIN, IDCONTINUE},
         {L"Cancel", L"&Try Again", L"&Continue"},
         {{'C', L'c'}},
         IDCONTINUE},
    };
    CUiThread thread;
    CTestWindow ownerRecord;
    HWND owner = thread.Run([&]() {
        return CreateTestWindow(ownerRecord, WS_POPUP | WS_VISIBLE, RECT{100, 100, 800, 600});
    });
    const int allIds[] = {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO, IDTRYAGAIN, IDCONTINUE};
    for(const SCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.type);
        auto result = thread.Start([&]() { return MessageBoxW(owner, L"Go on?", L"Question", testCase.type); });
        HWND box = WaitForWindow(WC_DIALOG, L"Question");
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(thread.WaitIdle());
        EXPECT_FALSE(IsWindowEnabled(owner));
        EXPECT_EQ(GetWindow(box, GW_OWNER), owner);
        for(int id : allIds)
        {
            const auto at = std::find(testCase.buttons.begin(), testCase.buttons.end(), id);
            HWND button = GetDlgItem(box, id);
            ASSERT_EQ(button != nullptr, at != testCase.buttons.end()) << id;
            if(button != nullptr)
            {
                EXPECT_EQ(TextOf(button), testCase.labels[static_cast<size_t>(at - testCase.buttons.begin())]);
            }
        }
        for(const auto& [key, character] : testCase.keys)
        {
            Type(key, character);
            ASSERT_TRUE(thread.WaitIdle());
        }
        ASSERT_TRUE(Finished(result));
        EXPECT_EQ(result.get(), testCase.result);
        EXPECT_TRUE(IsWindowEnabled(owner));
        EXPECT_FALSE(IsWindow(box));
    }
    thread.Run([&]() { DestroyWindow(owner); });
}

TEST_F(MessageBoxTest, TextWrapsInsideTheWorkAreaBesideTheIcon)
{
    struct SCase
    {
        UINT icon;
        COLORREF color;
    };
    const SCase cases[] = {{MB_ICONERROR, RGB(200, 40, 30)},
                           {MB_ICONWARNING, RGB(255, 196, 0)},
                           {MB_ICONINFORMATION, RGB(0, 100, 180)},
                           {MB_ICONQUESTION, RGB(0, 100, 180)}};
    std::wstring longText;
    for(int i = 0; i < 300; ++i)
    {
        longText += L"word" + std::to_wstring(i) + L" ";
    }
    const RECT work = WorkArea();
    CUiThread thread;
    for(const SCase& testCase : cases)
    {
        auto result = thread.Start([&]() { return MessageBoxW(nullptr, longText.c_str(), L"Long", testCase.icon); });
        HWND box = WaitForWindow(WC_DIALOG, L"Long");
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(thread.WaitIdle());
        RECT boxRect{};
        GetWindowRect(box, &boxRect);
        EXPECT_GE(boxRect.left, work.left);
        EXPECT_LE(boxRect.right, work.right);
        EXPECT_GE(boxRect.top, work.top);
        EXPECT_LE(boxRect.bottom, work.bottom);
        EXPECT_LE(boxRect.right - boxRect.left, (work.right - work.left) * 3 / 4);
        // Several lines of text, to the right of the icon.
        RECT textRect{};
        GetWindowRect(GetDlgItem(box, 0xFFFF), &textRect);
        EXPECT_GT(textRect.bottom - textRect.top, 3 * 13);
        // The icon's colour fills a good part of the icon's place.
        PixoriaLib::Backend::SCapturedPicture picture;
        ASSERT_TRUE(Headless().Capture(box, picture));
        int matching = 0;
        for(int y = 0; y < picture.height; ++y)
        {
            for(int x = 0; x < textRect.left - boxRect.left; ++x)
            {
                matching += picture.PixelAt(x, y) == testCase.color ? 1 : 0;
            }
        }
        EXPECT_GT(matching, 200) << testCase.icon;
        Type(VK_RETURN);
        ASSERT_TRUE(Finished(result));
        EXPECT_EQ(result.get(), IDOK);
    }
    // Text taller than the work area is cut to it.
    std::wstring tallText;
    for(int i = 0; i < 400; ++i)
    {
        tallText += L"line\n";
    }
    auto result = thread.Start([&]() { return MessageBoxW(nullptr, tallText.c_str(), L"Tall", MB_OK); });
    HWND box = WaitForWindow(WC_DIALOG, L"Tall");
    ASSERT_NE(box, nullptr);
    // Shown, then activated: keys go to it once its thread is done with showing it.
    ASSERT_TRUE(thread.WaitIdle());
    RECT boxRect{};
    GetWindowRect(box, &boxRect);
    EXPECT_GE(boxRect.top, work.top);
    EXPECT_LE(boxRect.bottom, work.bottom);
    Type(VK_ESCAPE);
    ASSERT_TRUE(Finished(result));
    EXPECT_EQ(result.get(), IDOK);
}

TEST_F(MessageBoxTest, TaskModalBoxesDisableTheThreadsWindows)
{
    CUiThread thread;
    CTestWindow first;
    CTestWindow second;
    HWND a = thread.Run([&]() { return CreateTestWindow(first, WS_POPUP | WS_VISIBLE, RECT{0, 0, 50, 50}); });
    HWND b = thread.Run([&]() { return CreateTestWindow(second, WS_POPUP, RECT{60, 0, 110, 50}); });
    auto result = thread.Start([&]() { return MessageBoxW(nullptr, L"Wait", L"Task", MB_OK | MB_TASKMODAL); });
    HWND box = WaitForWindow(WC_DIALOG, L"Task");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(IsWindowEnabled(a));
    EXPECT_FALSE(IsWindowEnabled(b));
    EXPECT_TRUE(IsWindowEnabled(box));
    PostMessageW(box, WM_CLOSE, 0, 0);
    ASSERT_TRUE(Finished(result));
    EXPECT_EQ(result.get(), IDOK);
    EXPECT_TRUE(IsWindowEnabled(a));
    EXPECT_TRUE(IsWindowEnabled(b));
    thread.Run([&]() {
        DestroyWindow(a);
        DestroyWindow(b);
    });
}
