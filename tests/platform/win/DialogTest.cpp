#include <gtest/gtest.h>

#include <future>

#include "DialogTestSupport.h"

using namespace PlatformTest;
using namespace DialogTest;

namespace
{
class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override { Headless(); }
};

constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// What a custom control saw of its creation data.
std::vector<BYTE> g_creationData;

LRESULT DataControlProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if(message == WM_CREATE)
    {
        const auto* data = static_cast<const BYTE*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        g_creationData.clear();
        if(data != nullptr)
        {
            WORD size = 0;
            std::memcpy(&size, data, sizeof(size));
            g_creationData.assign(data + 2, data + 2 + 3);
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

const wchar_t* DataControlClass()
{
    static const bool registered = []() {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = DataControlProcedure;
        windowClass.lpszClassName = L"PixoriaTestDataControl";
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
    return L"PixoriaTestDataControl";
}

// Label, two push buttons (the first the default), a check box and a control of a class of the
// test's own with three bytes of creation data.
CTemplateBuilder SampleTemplate(bool extended)
{
    CTemplateBuilder builder(DialogStyle, RECT{10, 20, 210, 120}, L"Sample", extended);
    builder.Label(RECT{5, 5, 60, 15}, 50, L"&Name:")
        .Button(BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, RECT{100, 80, 150, 94}, IDOK, L"OK")
        .Button(BS_PUSHBUTTON | WS_TABSTOP, RECT{155, 80, 195, 94}, IDCANCEL, L"Cancel")
        .Button(BS_AUTOCHECKBOX | WS_TABSTOP, RECT{5, 30, 90, 40}, 100, L"&Check")
        .Add(0, DataControlClass(), WS_CHILD | WS_VISIBLE, RECT{5, 50, 50, 60}, 200, L"", {7, 8, 9});
    return builder;
}
} // namespace

TEST_F(DialogTest, TemplatesOfBothLayoutsMakeTheDialogItsControlsAndItsFont)
{
    CUiThread thread;
    CTestWindow ownerRecord;
    HWND owner = thread.Run([&]() {
        return CreateTestWindow(ownerRecord, WS_POPUP | WS_VISIBLE, RECT{300, 200, 900, 700});
    });
    for(const bool extended : {false, true})
    {
        SDialogRecord record;
        CTemplateBuilder builder = SampleTemplate(extended);
        HWND dialog = thread.Run([&]() {
            return CreateDialogIndirectParamW(nullptr, builder.Build(), owner, RecordingDialogProcedure,
                                              reinterpret_cast<LPARAM>(&record));
        });
        ASSERT_NE(dialog, nullptr);
        wchar_t className[32] = {};
        GetClassNameW(dialog, className, 32);
        EXPECT_STREQ(className, L"#32770");
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), owner);
        wchar_t text[32] = {};
        GetDlgItemTextW(dialog, IDCANCEL, text, 32);
        EXPECT_STREQ(text, L"Cancel");
        EXPECT_EQ(g_creationData, (std::vector<BYTE>{7, 8, 9}));

        // WM_INITDIALOG gets the first tab stop and the initial parameter.
        const std::vector<SRecordedMessage> log = record.messages.Log();
        const auto initEntry = std::find_if(
            log.begin(), log.end(), [](const SRecordedMessage& entry) { return entry.message == WM_INITDIALOG; });
        ASSERT_NE(initEntry, log.end());
        EXPECT_EQ(reinterpret_cast<HWND>(initEntry->wParam), GetDlgItem(dialog, IDOK));
        EXPECT_EQ(initEntry->lParam, reinterpret_cast<LPARAM>(&record));
        EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));

        // Dialog units follow the dialog's font: a quarter of its average character width, an
        // eighth of its height, measured here on the font the dialog reports.
        HFONT font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
        ASSERT_NE(font, nullptr);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ previous = SelectObject(dc, font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SIZE alphabet{};
        GetTextExtentPoint32W(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &alphabet);
        SelectObject(dc, previous);
        DeleteDC(dc);
        const int baseX = (alphabet.cx / 26 + 1) / 2;
        const int baseY = metrics.tmHeight;
        RECT mapped{100, 80, 150, 94};
        ASSERT_TRUE(MapDialogRect(dialog, &mapped));
        EXPECT_EQ(mapped.left, 100 * baseX / 4);
        EXPECT_EQ(mapped.bottom, (94 * baseY + 4) / 8);
        RECT button{};
        GetWindowRect(GetDlgItem(dialog, IDOK), &button);
        POINT origin{0, 0};
        ClientToScreen(dialog, &origin);
        EXPECT_EQ(button.left - origin.x, mapped.left);
        EXPECT_EQ(button.right - button.left, mapped.right - mapped.left);
        // The client area lies at the template's place in the owner's client area.
        RECT place{10, 20, 210, 120};
        MapDialogRect(dialog, &place);
        EXPECT_EQ(origin.x, 300 + place.left);
        EXPECT_EQ(origin.y, 200 + place.top);
        RECT client{};
        GetClientRect(dialog, &client);
        EXPECT_EQ(client.right, place.right - place.left);
        thread.Run([&]() { DestroyWindow(dialog); });
    }
    // A class that does not exist fails the dialog, unless it may go without that control.
    for(const DWORD mayFail : {DWORD{0}, DS_NOFAILCREATE})
    {
        CTemplateBuilder builder(DialogStyle | mayFail, RECT{0, 0, 100, 50}, L"Missing");
        builder.Add(0, L"NoSuchClass", WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, 1, L"");
        HWND dialog = thread.Run(
            [&]() { return CreateDialogIndirectParamW(nullptr, builder.Build(), owner, RecordingDialogProcedure, 0); });
        EXPECT_EQ(dialog != nullptr, mayFail != 0);
        if(dialog != nullptr)
        {
            thread.Run([&]() { DestroyWindow(dialog); });
        }
    }
    thread.Run([&]() { DestroyWindow(owner); });
}

TEST_F(DialogTest, EndDialogValuesComeBackAndTheOwnerIsDisabledMeanwhile)
{
    CUiThread thread;
    CTestWindow ownerRecord;
    HWND owner = thread.Run([&]() {
        return CreateTestWindow(ownerRecord, WS_POPUP | WS_VISIBLE, RECT{100, 100, 700, 500});
    });
    CTemplateBuilder builder(DialogStyle, RECT{0, 0, 120, 60}, L"Ends");
    builder.Button(BS_DEFPUSHBUTTON | WS_TABSTOP, RECT{10, 10, 60, 24}, IDOK, L"OK");
    const LPCDLGTEMPLATEW dialogTemplate = builder.Build();
    for(const INT_PTR value : {INT_PTR{0}, INT_PTR{1}, INT_PTR{-7}, INT_PTR{123456789012}})
    {
        SDialogRecord record;
        auto result = thread.Start([&]() {
            return DialogBoxIndirectParamW(nullptr, dialogTemplate, owner, RecordingDialogProcedure,
                                           reinterpret_cast<LPARAM>(&record));
        });
        HWND dialog = WaitForWindow(WC_DIALOG, L"Ends");
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(IsWindowEnabled(owner));
        // Ended from another thread.
        EXPECT_TRUE(EndDialog(dialog, value));
        ASSERT_TRUE(Finished(result));
        EXPECT_EQ(result.get(), value);
        EXPECT_FALSE(IsWindow(dialog));
        EXPECT_TRUE(IsWindowEnabled(owner));
    }
    // Ended before it shows: the owner is enabled all along.
    SDialogRecord early;
    early.handler = [](HWND dialog, UINT message, WPARAM, LPARAM) -> std::optional<INT_PTR> {
        if(message == WM_INITDIALOG)
        {
            EndDialog(dialog, 42);
            return TRUE;
        }
        return std::nullopt;
    };
    EXPECT_EQ(thread.Run([&]() {
        return DialogBoxIndirectParamW(nullptr, dialogTemplate, owner, RecordingDialogProcedure,
                                       reinterpret_cast<LPARAM>(&early));
    }),
              42);
    EXPECT_EQ(ownerRecord.Count(WM_ENABLE), 8u);
    // A bad owner and a template that cannot be made.
    EXPECT_EQ(DialogBoxIndirectParamW(nullptr, dialogTemplate, reinterpret_cast<HWND>(0x7FFF0000), nullptr, 0), 0);
    CTemplateBuilder broken(DialogStyle, RECT{0, 0, 50, 50}, L"Broken");
    broken.Add(0, L"NoSuchClass", WS_CHILD, RECT{0, 0, 5, 5}, 1, L"");
    EXPECT_EQ(thread.Run([&]() { return DialogBoxIndirectParamW(nullptr, broken.Build(), owner, nullptr, 0); }), -1);
    EXPECT_TRUE(IsWindowEnabled(owner));
    thread.Run([&]() { DestroyWindow(owner); });
}

TEST_F(DialogTest, NestedModalDialogsEndInnerFirst)
{
    constexpr WORD OpenInner = 300;
    constexpr WORD EndBoth = 301;
    CUiThread thread;
    CTestWindow ownerRecord;
    HWND owner = thread.Run([&]() {
        return CreateTestWindow(ownerRecord, WS_POPUP | WS_VISIBLE, RECT{100, 100, 700, 500});
    });
    CTemplateBuilder outerTemplate(DialogStyle, RECT{0, 0, 150, 80}, L"Outer");
    outerTemplate.Button(BS_DEFPUSHBUTTON | WS_TABSTOP, RECT{10, 10, 60, 24}, IDOK, L"OK");
    CTemplateBuilder innerTemplate(DialogStyle, RECT{20, 20, 120, 70}, L"Inner");
    innerTemplate.Button(BS_DEFPUSHBUTTON | WS_TABSTOP, RECT{10, 10, 60, 24}, IDOK, L"OK");
    const LPCDLGTEMPLATEW inner = innerTemplate.Build();

    for(const bool outerEndedFirst : {false, true})
    {
        std::vector<std::string> order;
        SDialogRecord innerRecord;
        SDialogRecord outerRecord;
        outerRecord.commandsEnd = false;
        outerRecord.handler = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::optional<INT_PTR> {
            if(message == WM_COMMAND && LOWORD(wParam) == OpenInner)
            {
                const INT_PTR innerResult = DialogBoxIndirectParamW(nullptr, inner, dialog, RecordingDialogProcedure,
                                                                    reinterpret_cast<LPARAM>(&innerRecord));
                order.push_back("inner returned " + std::to_string(innerResult));
                if(!outerEndedFirst)
                {
                    EndDialog(dialog, innerResult + 100);
                }
                return TRUE;
            }
            return std::nullopt;
        };
        innerRecord.commandsEnd = !outerEndedFirst;
        innerRecord.handler = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::optional<INT_PTR> {
            if(outerEndedFirst && message == WM_COMMAND && LOWORD(wParam) == EndBoth)
            {
                // The outer dialog is told to end first; its loop still waits for the inner one.
                EndDialog(GetWindow(dialog, GW_OWNER), 5);
                EndDialog(dialog, 3);
                return TRUE;
            }
            return std::nullopt;
        };
        auto result = thread.Start([&]() {
            const INT_PTR value =
                DialogBoxIndirectParamW(nullptr, outerTemplate.Build(), owner, RecordingDialogProcedure,
                                        reinterpret_cast<LPARAM>(&outerRecord));
            order.push_back("outer returned " + std::to_string(value));
            return value;
        });
        HWND outer = WaitForWindow(WC_DIALOG, L"Outer");
        ASSERT_NE(outer, nullptr);
        PostMessageW(outer, WM_COMMAND, OpenInner, 0);
        HWND innerDialog = WaitForWindow(WC_DIALOG, L"Inner");
        ASSERT_NE(innerDialog, nullptr);
        ASSERT_TRUE(thread.WaitIdle());
        EXPECT_FALSE(IsWindowEnabled(outer));
        EXPECT_FALSE(IsWindowEnabled(owner));
        EXPECT_EQ(GetForegroundWindow(), innerDialog);
        if(outerEndedFirst)
        {
            PostMessageW(innerDialog, WM_COMMAND, EndBoth, 0);
        }
        else
        {
            // Enter presses the inner dialog's default button.
            Type(VK_RETURN);
        }
        ASSERT_TRUE(Finished(result));
        if(outerEndedFirst)
        {
            EXPECT_EQ(result.get(), 5);
            EXPECT_EQ(order, (std::vector<std::string>{"inner returned 3", "outer returned 5"}));
        }
        else
        {
            EXPECT_EQ(result.get(), 100 + IDOK);
            EXPECT_EQ(order, (std::vector<std::string>{"inner returned 1", "outer returned 101"}));
        }
        EXPECT_TRUE(IsWindowEnabled(owner));
        EXPECT_EQ(GetForegroundWindow(), owner);
    }
    thread.Run([&]() { DestroyWindow(owner); });
}

TEST_F(DialogTest, TabEnterEscapeArrowsAndMnemonicsMoveAndPress)
{
    // A: tab stop; a label; B: tab stop; C: disabled; D: hidden; a radio group R1..R3; E: tab stop.
    CTemplateBuilder builder(DialogStyle, RECT{0, 0, 220, 120}, L"Keys");
    builder.Button(BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, RECT{5, 5, 55, 19}, 11, L"&Apply")
        .Label(RECT{60, 5, 100, 15}, 50, L"&Label")
        .Button(BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, RECT{105, 5, 155, 19}, 12, L"B")
        .Button(BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, RECT{5, 25, 55, 39}, 13, L"C")
        .Add(0x0080, L"", WS_CHILD | BS_PUSHBUTTON | WS_TABSTOP, RECT{60, 25, 110, 39}, 14, L"D")
        .Button(BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, RECT{5, 45, 80, 55}, 21, L"One")
        .Button(BS_AUTORADIOBUTTON, RECT{5, 57, 80, 67}, 22, L"Two")
        .Button(BS_AUTORADIOBUTTON, RECT{5, 69, 80, 79}, 23, L"Three")
        .Button(BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, RECT{105, 95, 155, 109}, IDOK, L"OK")
        .Button(BS_PUSHBUTTON | WS_TABSTOP, RECT{160, 95, 210, 109}, IDCANCEL, L"Cancel");
    const LPCDLGTEMPLATEW dialogTemplate = builder.Build();

    CUiThread thread;
    SDialogRecord record;
    record.commandsEnd = false;
    std::vector<WORD> commands;
    record.handler = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::optional<INT_PTR> {
        if(message == WM_COMMAND)
        {
            commands.push_back(LOWORD(wParam));
            if(LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
            {
                EndDialog(dialog, LOWORD(wParam));
            }
            return TRUE;
        }
        return std::nullopt;
    };
    auto result = thread.Start([&]() {
        return DialogBoxIndirectParamW(nullptr, dialogTemplate, nullptr, RecordingDialogProcedure,
                                       reinterpret_cast<LPARAM>(&record));
    });
    HWND dialog = WaitForWindow(WC_DIALOG, L"Keys");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(thread.WaitIdle());
    const auto item = [&](int id) { return GetDlgItem(dialog, id); };
    EXPECT_EQ(FocusOf(dialog), item(11));

    // Tab skips the label, the disabled and the hidden control, and wraps; Shift+Tab goes back.
    std::vector<HWND> visited;
    for(int i = 0; i < 5; ++i)
    {
        Type(VK_TAB);
        ASSERT_TRUE(thread.WaitIdle());
        visited.push_back(FocusOf(dialog));
    }
    EXPECT_EQ(visited, (std::vector<HWND>{item(12), item(21), item(IDOK), item(IDCANCEL), item(11)}));
    Headless().PressKey(VK_SHIFT);
    Type(VK_TAB);
    Headless().ReleaseKey(VK_SHIFT);
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(FocusOf(dialog), item(IDCANCEL));

    // Arrows move inside the radio group (wrapping) and click the button reached.
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item(21)), TRUE);
    Type(VK_DOWN);
    Type(VK_DOWN);
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(FocusOf(dialog), item(23));
    EXPECT_EQ(IsDlgButtonChecked(dialog, 23), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 22), BST_UNCHECKED);
    Type(VK_DOWN);
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(FocusOf(dialog), item(21));
    EXPECT_EQ(commands, (std::vector<WORD>{22, 23, 21}));
    commands.clear();

    // A mnemonic presses its button; a label's mnemonic moves on to the control after it; Alt works too.
    Type('A', L'a');
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(commands, (std::vector<WORD>{11}));
    Headless().PressKey(VK_MENU);
    Type('L', L'l');
    Headless().ReleaseKey(VK_MENU);
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(FocusOf(dialog), item(12));

    // Enter on a focused push button presses it; elsewhere it presses the default button.
    Type(VK_RETURN);
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(commands, (std::vector<WORD>{11, 12}));
    EXPECT_EQ(GetWindowLongW(item(12), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(GetWindowLongW(item(IDOK), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item(22)), TRUE);
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(GetWindowLongW(item(IDOK), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    Type(VK_ESCAPE);
    ASSERT_TRUE(Finished(result));
    EXPECT_EQ(result.get(), IDCANCEL);

    // The same dialog ended by Enter, with the default moved by DM_SETDEFID.
    commands.clear();
    auto second = thread.Start([&]() {
        return DialogBoxIndirectParamW(nullptr, dialogTemplate, nullptr, RecordingDialogProcedure,
                                       reinterpret_cast<LPARAM>(&record));
    });
    dialog = WaitForWindow(WC_DIALOG, L"Keys");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(thread.WaitIdle());
    SendMessageW(dialog, DM_SETDEFID, IDCANCEL, 0);
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item(21)), TRUE);
    Type(VK_RETURN);
    ASSERT_TRUE(Finished(second));
    EXPECT_EQ(second.get(), IDCANCEL);
}

TEST_F(DialogTest, AModalDialogLeavesOtherThreadsRunning)
{
    CUiThread dialogThread;
    CUiThread otherThread;
    CTestWindow otherRecord;
    std::atomic<int> paints{0};
    const CTestWindow::Handler counter = PaintCounter(paints);
    otherRecord.handler = [&](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        return message == WM_APP ? std::optional<LRESULT>(77) : counter(hwnd, message, wParam, lParam);
    };
    HWND other = otherThread.Run([&]() {
        return CreateTestWindow(otherRecord, WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100});
    });
    CTemplateBuilder builder(DialogStyle, RECT{0, 0, 100, 50}, L"Blocking");
    SDialogRecord record;
    record.handler = [&](HWND dialog, UINT message, WPARAM, LPARAM) -> std::optional<INT_PTR> {
        if(message == WM_APP + 1)
        {
            // The dialog's thread sends to the other thread while its modal loop runs.
            SetWindowLongPtrW(dialog, DWLP_MSGRESULT, SendMessageW(other, WM_APP, 0, 0) + 1);
            return TRUE;
        }
        return std::nullopt;
    };
    auto result = dialogThread.Start([&]() {
        return DialogBoxIndirectParamW(nullptr, builder.Build(), nullptr, RecordingDialogProcedure,
                                       reinterpret_cast<LPARAM>(&record));
    });
    HWND dialog = WaitForWindow(WC_DIALOG, L"Blocking");
    ASSERT_NE(dialog, nullptr);
    const int before = paints;
    InvalidateRect(other, nullptr, TRUE);
    EXPECT_TRUE(WaitUntil([&]() { return paints > before; }));
    EXPECT_EQ(SendMessageW(other, WM_APP, 0, 0), 77);
    // Sends to the dialog's own thread are answered inside its modal loop.
    EXPECT_EQ(SendMessageW(dialog, WM_APP + 1, 0, 0), 78);
    EXPECT_EQ(record.messages.Count(WM_APP + 1), 1u);
    EndDialog(dialog, IDOK);
    ASSERT_TRUE(Finished(result));
    EXPECT_EQ(result.get(), IDOK);
    otherThread.Run([&]() { DestroyWindow(other); });
}

TEST_F(DialogTest, ControlsAreReadAndSetById)
{
    CTemplateBuilder builder(DialogStyle, RECT{0, 0, 150, 100}, L"Items");
    builder.Label(RECT{5, 5, 100, 15}, 10, L"")
        .Button(BS_AUTOCHECKBOX | WS_TABSTOP, RECT{5, 20, 100, 30}, 20, L"Check")
        .Button(BS_AUTORADIOBUTTON | WS_GROUP, RECT{5, 35, 100, 45}, 31, L"One")
        .Button(BS_AUTORADIOBUTTON, RECT{5, 47, 100, 57}, 32, L"Two")
        .Button(BS_AUTORADIOBUTTON, RECT{5, 59, 100, 69}, 33, L"Three");
    CUiThread thread;
    SDialogRecord record;
    HWND dialog = thread.Run([&]() {
        return CreateDialogIndirectParamW(nullptr, builder.Build(), nullptr, RecordingDialogProcedure,
                                          reinterpret_cast<LPARAM>(&record));
    });
    ASSERT_NE(dialog, nullptr);
    struct SCase
    {
        const wchar_t* text;
        BOOL isSigned;
        UINT value;
        BOOL translated;
    };
    const SCase cases[] = {
        {L"42", TRUE, 42, TRUE},         {L" -7 ", TRUE, static_cast<UINT>(-7), TRUE},
        {L"-7", FALSE, 0, FALSE},        {L"12x", TRUE, 0, FALSE},
        {L"", TRUE, 0, FALSE},           {L"4294967295", FALSE, 4294967295u, TRUE},
        {L"2147483648", TRUE, 0, FALSE},
    };
    for(const SCase& testCase : cases)
    {
        ASSERT_TRUE(SetDlgItemTextW(dialog, 10, testCase.text));
        BOOL translated = -1;
        EXPECT_EQ(GetDlgItemInt(dialog, 10, &translated, testCase.isSigned), testCase.value) << testCase.text;
        EXPECT_EQ(translated, testCase.translated) << testCase.text;
    }
    EXPECT_TRUE(SetDlgItemInt(dialog, 10, static_cast<UINT>(-15), TRUE));
    wchar_t text[16] = {};
    EXPECT_EQ(GetDlgItemTextW(dialog, 10, text, 16), 3u);
    EXPECT_STREQ(text, L"-15");
    EXPECT_EQ(GetDlgItemTextW(dialog, 999, text, 16), 0u);

    EXPECT_TRUE(CheckDlgButton(dialog, 20, BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(dialog, 20), BST_CHECKED);
    EXPECT_EQ(SendDlgItemMessageW(dialog, 20, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(CheckRadioButton(dialog, 31, 33, 32));
    EXPECT_EQ(IsDlgButtonChecked(dialog, 31), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 32), BST_CHECKED);
    // The checked radio button is the group's tab stop.
    EXPECT_NE(GetWindowLongW(GetDlgItem(dialog, 32), GWL_STYLE) & WS_TABSTOP, 0);
    EXPECT_EQ(GetNextDlgGroupItem(dialog, GetDlgItem(dialog, 31), TRUE), GetDlgItem(dialog, 33));
    EXPECT_EQ(GetNextDlgGroupItem(dialog, GetDlgItem(dialog, 33), FALSE), GetDlgItem(dialog, 31));
    EXPECT_NE(LOWORD(GetDialogBaseUnits()), 0);
    EXPECT_NE(HIWORD(GetDialogBaseUnits()), 0);

    // Closing the dialog is its Cancel command.
    record.commandsEnd = false;
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    ASSERT_TRUE(thread.WaitIdle());
    bool cancelled = false;
    for(const SRecordedMessage& entry : record.messages.Log())
    {
        cancelled |= entry.message == WM_COMMAND && LOWORD(entry.wParam) == IDCANCEL;
    }
    EXPECT_TRUE(cancelled);
    thread.Run([&]() { DestroyWindow(dialog); });
}
