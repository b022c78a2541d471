// Dialog objects: modal dialogs and their endings, nested dialogs, a modal dialog that leaves another
// thread working, modeless dialogs whose keys go through the thread's pre-translation, form views in a
// frame, templates of both layouts, the extended dialog's background and the application's message
// boxes.
#include <atomic>
#include <future>
#include <string>
#include <vector>

#include "AfxTestSupport.h"
#include "DialogTestSupport.h"

using namespace AfxTest;

namespace
{
class DialogObjectTest : public CAfxTest
{
};

constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr UINT QueryFocus = WM_APP + 0x101;
constexpr UINT AskOther = WM_APP + 21;
constexpr int SharpenCheck = 100;
constexpr int ApplyButton = 101;
constexpr UINT ModelessTemplate = 7700;
constexpr UINT FormTemplate = 7701;
constexpr UINT DiscardPrompt = 7702;
constexpr UINT SharpenCommand = 0x8100;

// A check box, a push button with a mnemonic, OK (the default) and Cancel.
CDialogTemplate SettingsTemplate(LPCWSTR title, DWORD style = DialogStyle)
{
    CDialogTemplate dialog(title, style, CRect(0, 0, 200, 100));
    dialog.AddItem(CDialogTemplate::Button, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, CRect(5, 5, 90, 15), SharpenCheck,
                   L"&Sharpen");
    dialog.AddItem(CDialogTemplate::Button, BS_PUSHBUTTON | WS_TABSTOP, CRect(5, 25, 60, 39), ApplyButton, L"&Apply");
    dialog.AddItem(CDialogTemplate::Button, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, CRect(90, 80, 140, 94), IDOK,
                   L"OK");
    dialog.AddItem(CDialogTemplate::Button, BS_PUSHBUTTON | WS_TABSTOP, CRect(145, 80, 195, 94), IDCANCEL, L"Cancel");
    return dialog;
}

// The templates and the prompt this test registers as resources of the test program.
CDialogTemplate g_modelessTemplate = SettingsTemplate(L"Modeless");
CDialogTemplate g_formTemplate = SettingsTemplate(L"", WS_CHILD);
void RegisterResources()
{
    static const bool registered = []() {
        g_modelessTemplate.Get();
        g_formTemplate.Get();
        static const AFX_RESOURCE resources[] = {
            {RT_DIALOG, MAKEINTRESOURCEW(ModelessTemplate), g_modelessTemplate.Get(), g_modelessTemplate.GetSize()},
            {RT_DIALOG, MAKEINTRESOURCEW(FormTemplate), g_formTemplate.Get(), g_formTemplate.GetSize()}};
        static const AFX_STRING_RESOURCE strings[] = {{DiscardPrompt, L"Discard the changes?"}};
        AfxRegisterResources(&resources, resources, std::size(resources));
        AfxRegisterStrings(&strings, strings, std::size(strings));
        return true;
    }();
    (void)registered;
}

// The settings of a dialog or form: the check box's value, exchanged with the control; a refusal
// makes the exchange from the controls fail.
struct SSettings
{
    bool sharpen = false;
    bool refuse = false;
    int applies = 0;

    void Exchange(CWnd* window, CDataExchange* exchange)
    {
        if(!exchange->m_bSaveAndValidate)
        {
            window->CheckDlgButton(SharpenCheck, sharpen ? BST_CHECKED : BST_UNCHECKED);
            return;
        }
        if(refuse)
        {
            exchange->PrepareCtrl(SharpenCheck);
            exchange->Fail();
        }
        sharpen = window->IsDlgButtonChecked(SharpenCheck) == BST_CHECKED;
    }
};

class CSettingsDialog : public CDialog
{
public:
    SSettings settings;
    std::vector<std::string> events;
    int endInInit = 0;
    CWnd* innerOwner = nullptr; // Apply runs a nested dialog owned by it
    INT_PTR innerResult = 0;

    int OnCreate(LPCREATESTRUCT createStruct)
    {
        events.push_back(m_hWnd != nullptr ? "create" : "create without handle");
        return CDialog::OnCreate(createStruct);
    }
    BOOL OnInitDialog() override
    {
        const BOOL result = CDialog::OnInitDialog();
        events.push_back(GetDlgItem(IDOK) != nullptr ? "init" : "init without controls");
        if(endInInit != 0)
        {
            EndDialog(endInInit);
        }
        return result;
    }
    void DoDataExchange(CDataExchange* exchange) override { settings.Exchange(this, exchange); }
    void OnOK() override
    {
        events.push_back("ok");
        CDialog::OnOK();
    }
    void OnApply()
    {
        ++settings.applies;
        if(innerOwner != nullptr)
        {
            CSettingsDialog inner;
            CDialogTemplate dialog = SettingsTemplate(L"Inner");
            inner.InitModalIndirect(dialog.Get(), innerOwner);
            innerResult = inner.DoModal();
            events.push_back("inner ended");
        }
    }
    LRESULT OnQueryFocus(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(::GetFocus()); }
    LRESULT OnAskOther(WPARAM wParam, LPARAM)
    {
        return ::SendMessageW(reinterpret_cast<HWND>(wParam), WM_APP + 20, 5, 0) + 1;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSettingsDialog, CDialog)
ON_WM_CREATE()
ON_BN_CLICKED(ApplyButton, &CSettingsDialog::OnApply)
ON_MESSAGE(QueryFocus, &CSettingsDialog::OnQueryFocus)
ON_MESSAGE(AskOther, &CSettingsDialog::OnAskOther)
END_MESSAGE_MAP()

HWND FocusOf(HWND dialog)
{
    return reinterpret_cast<HWND>(SendMessageW(dialog, QueryFocus, 0, 0));
}

// What a modal dialog left behind.
struct SOutcome
{
    INT_PTR result = 0;
    SSettings settings;
    std::vector<std::string> events;
    bool handleCleared = false;
};

// A window of its own thread that counts its paints and answers WM_APP + 20 with twice its wParam.
class CPaintingWnd : public CWnd
{
public:
    std::atomic<int> paints{0};
    void OnPaint()
    {
        CPaintDC dc(this);
        ++paints;
    }
    LRESULT OnQuestion(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam * 2); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintingWnd, CWnd)
ON_WM_PAINT()
ON_MESSAGE(WM_APP + 20, &CPaintingWnd::OnQuestion)
END_MESSAGE_MAP()

CPaintingWnd* CreatePaintingWindow(CUiThread& thread, const RECT& rect)
{
    return thread.Run([&]() {
        auto* window = new CPaintingWnd;
        window->CreateEx(0, nullptr, L"painting", WS_POPUP | WS_VISIBLE, rect, nullptr, 0);
        return window;
    });
}

void DestroyPaintingWindow(CUiThread& thread, CPaintingWnd* window)
{
    thread.Run([&]() {
        window->DestroyWindow();
        delete window;
    });
}
} // namespace

TEST_F(DialogObjectTest, ModalDialogsEndWithTheirResultWhileTheirOwnerIsDisabled)
{
    struct SCase
    {
        const char* name;
        int endInInit;
        bool refuse;
        std::vector<std::pair<int, wchar_t>> keys; // typed in turn while the dialog runs
        INT_PTR result;
        bool sharpen;
        int applies;
    };
    const std::vector<SCase> cases = {
        {"space checks, Enter saves", 0, false, {{VK_SPACE, L' '}, {VK_RETURN, 0}}, IDOK, true, 0},
        {"Escape keeps the settings", 0, false, {{VK_SPACE, L' '}, {VK_ESCAPE, 0}}, IDCANCEL, false, 0},
        {"mnemonic presses Apply", 0, false, {{'A', L'a'}, {VK_ESCAPE, 0}}, IDCANCEL, false, 1},
        {"refused exchange keeps it open", 0, true, {{VK_RETURN, 0}, {VK_ESCAPE, 0}}, IDCANCEL, false, 0},
        {"ended while initialising", 42, false, {}, 42, false, 0},
    };
    CUiThread thread;
    CPaintingWnd* owner = CreatePaintingWindow(thread, RECT{100, 100, 700, 500});
    for(const SCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        CDialogTemplate dialogTemplate = SettingsTemplate(L"Settings");
        auto outcome = thread.Start([&]() {
            CSettingsDialog dialog;
            dialog.settings.refuse = testCase.refuse;
            dialog.endInInit = testCase.endInInit;
            dialog.InitModalIndirect(dialogTemplate.Get(), owner);
            SOutcome result;
            result.result = dialog.DoModal();
            result.settings = dialog.settings;
            result.events = dialog.events;
            result.handleCleared = dialog.m_hWnd == nullptr;
            return result;
        });
        if(testCase.endInInit == 0)
        {
            HWND dialog = DialogTest::WaitForWindow(nullptr, L"Settings");
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(thread.WaitIdle());
            EXPECT_FALSE(IsWindowEnabled(owner->m_hWnd));
            EXPECT_EQ(GetWindow(dialog, GW_OWNER), owner->m_hWnd);
            EXPECT_EQ(FocusOf(dialog), GetDlgItem(dialog, SharpenCheck));
            for(const auto& [key, character] : testCase.keys)
            {
                DialogTest::Type(key, character);
                if(IsWindow(dialog))
                {
                    ASSERT_TRUE(thread.WaitIdle());
                }
            }
        }
        ASSERT_TRUE(Finished(outcome));
        const SOutcome result = outcome.get();
        EXPECT_EQ(result.result, testCase.result);
        EXPECT_EQ(result.settings.sharpen, testCase.sharpen);
        EXPECT_EQ(result.settings.applies, testCase.applies);
        EXPECT_TRUE(result.handleCleared);
        ASSERT_GE(result.events.size(), 2u);
        EXPECT_EQ(result.events[0], "create");
        EXPECT_EQ(result.events[1], "init");
        EXPECT_TRUE(IsWindowEnabled(owner->m_hWnd));
        EXPECT_EQ(FindWindowExW(nullptr, nullptr, nullptr, L"Settings"), nullptr);
    }
    DestroyPaintingWindow(thread, owner);
}

TEST_F(DialogObjectTest, ANestedDialogEndsFirstAndGivesItsOwnerBack)
{
    CUiThread thread;
    CPaintingWnd* owner = CreatePaintingWindow(thread, RECT{100, 100, 700, 500});
    CDialogTemplate dialogTemplate = SettingsTemplate(L"Outer");
    std::atomic<HWND> outerHandle{nullptr};
    auto outcome = thread.Start([&]() {
        CSettingsDialog outer;
        outer.innerOwner = &outer;
        outer.InitModalIndirect(dialogTemplate.Get(), owner);
        SOutcome result;
        result.result = outer.DoModal();
        result.events = outer.events;
        result.settings.applies = static_cast<int>(outer.innerResult);
        return result;
    });
    HWND outer = DialogTest::WaitForWindow(nullptr, L"Outer");
    ASSERT_NE(outer, nullptr);
    PostMessageW(outer, WM_COMMAND, MAKEWPARAM(ApplyButton, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(outer, ApplyButton)));
    HWND inner = DialogTest::WaitForWindow(nullptr, L"Inner");
    ASSERT_NE(inner, nullptr);
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(GetWindow(inner, GW_OWNER), outer);
    EXPECT_FALSE(IsWindowEnabled(outer));
    EXPECT_FALSE(IsWindowEnabled(owner->m_hWnd));

    DialogTest::Type(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil([&]() { return !IsWindow(inner); }));
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_TRUE(IsWindowEnabled(outer));
    EXPECT_FALSE(IsWindowEnabled(owner->m_hWnd));
    EXPECT_EQ(FocusOf(outer), GetDlgItem(outer, SharpenCheck)); // where it was before

    DialogTest::Type('A', L'a'); // Apply's mnemonic: a second inner dialog
    inner = DialogTest::WaitForWindow(nullptr, L"Inner");
    ASSERT_NE(inner, nullptr);
    PostMessageW(inner, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&]() { return !IsWindow(inner); }));
    PostMessageW(outer, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(Finished(outcome));
    const SOutcome result = outcome.get();
    EXPECT_EQ(result.result, IDCANCEL);
    EXPECT_EQ(result.settings.applies, IDOK); // what the last inner dialog ended with
    EXPECT_EQ(result.events, (std::vector<std::string>{"create", "init", "inner ended", "inner ended"}));
    EXPECT_TRUE(IsWindowEnabled(owner->m_hWnd));
    DestroyPaintingWindow(thread, owner);
}

TEST_F(DialogObjectTest, AModalDialogOnOneThreadLeavesAnotherThreadPaintingAndAnswering)
{
    CUiThread dialogThread;
    CUiThread otherThread;
    // The dialog's owner is the other thread's window: it stays enabled and keeps working.
    CPaintingWnd* other = CreatePaintingWindow(otherThread, RECT{0, 0, 200, 200});
    CDialogTemplate dialogTemplate = SettingsTemplate(L"Blocking");
    auto outcome = dialogThread.Start([&]() {
        CSettingsDialog dialog;
        dialog.InitModalIndirect(dialogTemplate.Get(), other);
        return dialog.DoModal();
    });
    HWND dialog = DialogTest::WaitForWindow(nullptr, L"Blocking");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialogThread.WaitIdle());
    EXPECT_TRUE(IsWindowEnabled(other->m_hWnd));
    const int before = other->paints;
    other->Invalidate();
    EXPECT_TRUE(WaitUntil([&]() { return other->paints > before; }));
    EXPECT_EQ(other->SendMessage(WM_APP + 20, 21), 42);
    // The dialog's thread sends to the other thread from inside its modal loop.
    EXPECT_EQ(SendMessageW(dialog, AskOther, reinterpret_cast<WPARAM>(other->m_hWnd), 0), 11);
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(Finished(outcome));
    EXPECT_EQ(outcome.get(), IDOK);
    DestroyPaintingWindow(otherThread, other);
}

namespace
{
std::atomic<int> g_preTranslatedTabs{0};
std::atomic<int> g_modelessDeleted{0};

// A modeless dialog that ends by destroying itself, and counts the Tab keys its pre-translation saw.
class CModelessDialog : public CDialog
{
public:
    BOOL PreTranslateMessage(MSG* message) override
    {
        if(message->message == WM_KEYDOWN && message->wParam == VK_TAB)
        {
            ++g_preTranslatedTabs;
        }
        return CDialog::PreTranslateMessage(message);
    }
    void OnCancel() override { DestroyWindow(); }
    void PostNcDestroy() override
    {
        ++g_modelessDeleted;
        delete this;
    }
    LRESULT OnQueryFocus(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(::GetFocus()); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CModelessDialog, CDialog)
ON_MESSAGE(QueryFocus, &CModelessDialog::OnQueryFocus)
END_MESSAGE_MAP()

// A thread whose main window is a modeless dialog of a template resource.
class CModelessThread : public CWinThread
{
    DECLARE_DYNCREATE(CModelessThread)

public:
    BOOL InitInstance() override
    {
        auto* dialog = new CModelessDialog;
        if(!dialog->Create(ModelessTemplate))
        {
            delete dialog;
            return FALSE;
        }
        m_pMainWnd = dialog;
        dialog->ShowWindow(SW_SHOW);
        return TRUE;
    }
};

IMPLEMENT_DYNCREATE(CModelessThread, CWinThread)
} // namespace

TEST_F(DialogObjectTest, AModelessDialogsKeysGoThroughItsThreadsPreTranslation)
{
    RegisterResources();
    g_preTranslatedTabs = 0;
    g_modelessDeleted = 0;
    auto* thread = static_cast<CWinThread*>(
        AfxBeginThread(RUNTIME_CLASS(CModelessThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED));
    ASSERT_NE(thread, nullptr);
    thread->m_bAutoDelete = FALSE;
    thread->ResumeThread();
    HWND dialog = DialogTest::WaitForWindow(nullptr, L"Modeless");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WaitUntil([&]() { return FocusOf(dialog) == GetDlgItem(dialog, SharpenCheck); }));
    const int tabs[] = {ApplyButton, IDOK, IDCANCEL, SharpenCheck};
    for(int expected : tabs)
    {
        DialogTest::Type(VK_TAB);
        EXPECT_TRUE(WaitUntil([&]() { return FocusOf(dialog) == GetDlgItem(dialog, expected); })) << expected;
    }
    EXPECT_EQ(g_preTranslatedTabs, 4);
    // Escape cancels: the dialog destroys and deletes itself, and its thread ends with its main window.
    DialogTest::Type(VK_ESCAPE);
    EXPECT_EQ(WaitForSingleObject(thread->m_hThread, GenerousTimeout), WAIT_OBJECT_0);
    EXPECT_EQ(g_modelessDeleted, 1);
    EXPECT_FALSE(IsWindow(dialog));
    delete thread;
}

namespace
{
// A form of the template resource: the settings exchanged at the initial update, Apply counted, and
// a command of the frame that reaches it as the active view.
class CSettingsForm : public CFormView
{
    DECLARE_DYNCREATE(CSettingsForm)

public:
    CSettingsForm() : CFormView(FormTemplate) { settings.sharpen = true; }
    SSettings settings;
    int commands = 0;
    void DoDataExchange(CDataExchange* exchange) override { settings.Exchange(this, exchange); }
    void OnApply() { ++settings.applies; }
    void OnSharpen() { ++commands; }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CSettingsForm, CFormView)

BEGIN_MESSAGE_MAP(CSettingsForm, CFormView)
ON_BN_CLICKED(ApplyButton, &CSettingsForm::OnApply)
ON_COMMAND(SharpenCommand, &CSettingsForm::OnSharpen)
END_MESSAGE_MAP()
} // namespace

TEST_F(DialogObjectTest, AFormViewFillsItsFrameWithTheTemplatesControlsAndAnswersForThem)
{
    RegisterResources();
    CUiThread thread;
    CFrameWnd* frame = thread.Run(
        []() { return CreateFrameWithView(RUNTIME_CLASS(CSettingsForm), L"Form", CRect(50, 50, 650, 450)); });
    ASSERT_NE(frame, nullptr);
    auto* form = DYNAMIC_DOWNCAST(CSettingsForm, frame->GetActiveView());
    ASSERT_NE(form, nullptr);
    const HWND formHandle = form->m_hWnd;
    EXPECT_EQ(GetParent(formHandle), frame->m_hWnd);
    EXPECT_EQ(GetDlgCtrlID(formHandle), static_cast<int>(AFX_IDW_PANE_FIRST));
    const LONG style = GetWindowLongW(formHandle, GWL_STYLE);
    EXPECT_EQ(style & (WS_CHILD | WS_CAPTION), WS_CHILD);
    CRect client;
    CRect formRect;
    GetClientRect(frame->m_hWnd, &client);
    GetWindowRect(formHandle, &formRect);
    EXPECT_EQ(formRect.Size(), client.Size());
    // The initial update sent the settings to the controls.
    const HWND check = GetDlgItem(formHandle, SharpenCheck);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(IsDlgButtonChecked(formHandle, SharpenCheck), BST_CHECKED);

    // A button's click reaches the form; the frame's command reaches it as the active view; the values
    // come back from the controls.
    SendMessageW(GetDlgItem(formHandle, ApplyButton), BM_CLICK, 0, 0);
    SendMessageW(frame->m_hWnd, WM_COMMAND, SharpenCommand, 0);
    SendMessageW(check, BM_CLICK, 0, 0);
    EXPECT_TRUE(thread.Run([&]() { return form->UpdateData(TRUE); }));
    EXPECT_EQ(form->settings.applies, 1);
    EXPECT_EQ(form->commands, 1);
    EXPECT_FALSE(form->settings.sharpen);

    // The accessibility queries answer from the form's controls.
    long count = 0;
    EXPECT_EQ(form->GetAccessibleChildCount(&count), S_OK);
    EXPECT_EQ(count, 4);
    CString name;
    EXPECT_EQ(form->GetAccessibleName(1, &name), S_OK);
    EXPECT_EQ(name, CString(L"Sharpen"));
    EXPECT_EQ(form->GetAccessibleName(5, &name), E_INVALIDARG);
    CRect applyRect;
    GetWindowRect(GetDlgItem(formHandle, ApplyButton), &applyRect);
    long left = 0;
    long top = 0;
    long width = 0;
    long height = 0;
    EXPECT_EQ(form->GetAccessibilityLocation(2, &left, &top, &width, &height), S_OK);
    EXPECT_EQ(CRect(left, top, left + width, top + height), applyRect);
    long part = 0;
    EXPECT_EQ(form->GetAccessibilityHitTest(applyRect.CenterPoint().x, applyRect.CenterPoint().y, &part), S_OK);
    EXPECT_EQ(part, 2);
    CRect formWindow;
    GetWindowRect(formHandle, &formWindow);
    EXPECT_EQ(form->GetAccessibilityHitTest(formWindow.right - 2, formWindow.bottom - 2, &part), S_OK);
    EXPECT_EQ(part, CHILDID_SELF);
    EXPECT_EQ(form->GetAccessibilityHitTest(formWindow.right + 5, formWindow.bottom, &part), S_FALSE);

    thread.Run([&]() { frame->DestroyWindow(); });
    EXPECT_FALSE(IsWindow(formHandle));
}

TEST_F(DialogObjectTest, TemplatesOfBothLayoutsAreReadAndWrittenInTheExtendedOne)
{
    for(bool extended : {false, true})
    {
        SCOPED_TRACE(extended);
        DialogTest::CTemplateBuilder builder(DialogStyle | DS_SETFONT, RECT{10, 20, 210, 120}, L"Both", extended, 9,
                                             L"Tahoma");
        builder.Label(RECT{5, 5, 60, 15}, 50, L"&Name:")
            .Button(BS_DEFPUSHBUTTON | WS_TABSTOP, RECT{100, 80, 150, 94}, IDOK, L"OK")
            .Add(0, L"PixoriaTestCustom", WS_CHILD, RECT{5, 50, 50, 60}, 200, L"", {7, 8, 9});
        CDialogTemplate read;
        ASSERT_TRUE(read.SetTemplate(builder.Build()));
        CDialogTemplate again;
        ASSERT_TRUE(again.SetTemplate(read.Get()));
        for(const CDialogTemplate* dialog : {&read, &again})
        {
            EXPECT_EQ(dialog->m_style, DialogStyle | DS_SETFONT);
            EXPECT_EQ(dialog->m_units, CRect(10, 20, 210, 120));
            EXPECT_EQ(dialog->m_title, L"Both");
            EXPECT_EQ(dialog->m_pointSize, 9);
            EXPECT_EQ(dialog->m_face, L"Tahoma");
            ASSERT_EQ(dialog->m_items.size(), 3u);
            EXPECT_TRUE(dialog->m_items[0].className.isOrdinal);
            EXPECT_EQ(dialog->m_items[0].className.ordinal, CDialogTemplate::Static);
            EXPECT_EQ(dialog->m_items[0].title.text, L"&Name:");
            EXPECT_EQ(dialog->m_items[1].id, static_cast<DWORD>(IDOK));
            EXPECT_EQ(dialog->m_items[1].style, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP);
            EXPECT_EQ(dialog->m_items[1].units, CRect(100, 80, 150, 94));
            EXPECT_EQ(dialog->m_items[2].className.text, L"PixoriaTestCustom");
            EXPECT_EQ(dialog->m_items[2].creationData, (std::vector<BYTE>{7, 8, 9}));
        }
    }
    const DWORD notTemplate[] = {0xFFFF0002u, 0, 0, 0};
    CDialogTemplate refused;
    EXPECT_FALSE(refused.SetTemplate(reinterpret_cast<LPCDLGTEMPLATEW>(notTemplate)));
    EXPECT_TRUE(refused.m_items.empty());
}

namespace
{
class CColouredDialog : public CDialogEx
{
public:
    BOOL OnInitDialog() override
    {
        SetBackgroundColor(RGB(46, 46, 46));
        return CDialogEx::OnInitDialog();
    }
};
} // namespace

TEST_F(DialogObjectTest, AnExtendedDialogPaintsItsBackgroundAndItsLabelsInItsColour)
{
    CDialogTemplate dialogTemplate(L"Coloured", DialogStyle | WS_VISIBLE, CRect(0, 0, 160, 80));
    dialogTemplate.AddItem(CDialogTemplate::Static, SS_LEFT, CRect(5, 5, 150, 20), 50, L"i");
    CUiThread thread;
    auto* dialog = thread.Run([&]() {
        auto* created = new CColouredDialog;
        created->CreateIndirect(dialogTemplate.Get(), nullptr, nullptr);
        return created;
    });
    ASSERT_NE(dialog->m_hWnd, nullptr);
    ASSERT_TRUE(thread.WaitIdle());
    PixoriaLib::Backend::SCapturedPicture picture;
    ASSERT_TRUE(Headless().Capture(dialog->m_hWnd, picture));
    CRect window;
    GetWindowRect(dialog->m_hWnd, &window);
    const auto pixelAt = [&](HWND hwnd, POINT point) {
        ClientToScreen(hwnd, &point);
        return picture.PixelAt(point.x - window.left, point.y - window.top);
    };
    CRect client;
    GetClientRect(dialog->m_hWnd, &client);
    EXPECT_EQ(pixelAt(dialog->m_hWnd, POINT{client.right / 2, client.bottom - 5}), RGB(46, 46, 46));
    const HWND label = GetDlgItem(dialog->m_hWnd, 50);
    CRect labelRect;
    GetClientRect(label, &labelRect);
    EXPECT_EQ(pixelAt(label, POINT{labelRect.right - 3, labelRect.bottom / 2}), RGB(46, 46, 46));
    thread.Run([&]() {
        dialog->DestroyWindow();
        delete dialog;
    });
}

TEST_F(DialogObjectTest, MessageBoxesTakeTheApplicationsNameAndAnIconForTheirButtons)
{
    RegisterResources();
    struct SCase
    {
        LPCWSTR text; // null: the prompt of the string resource
        UINT type;
        std::pair<int, wchar_t> key;
        int result;
        COLORREF iconColour;
    };
    const SCase cases[] = {
        {L"Saved.", MB_OK, {VK_RETURN, 0}, IDOK, RGB(255, 196, 0)},
        {nullptr, MB_YESNO, {'N', L'n'}, IDNO, RGB(0, 100, 180)},
        {L"Keep it?", MB_OKCANCEL | MB_ICONERROR, {VK_ESCAPE, 0}, IDCANCEL, RGB(200, 40, 30)},
    };
    CWinApp app(L"Pixoria Box Test");
    CUiThread thread;
    for(const SCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.type);
        auto result = thread.Start([&]() {
            return testCase.text != nullptr ? AfxMessageBox(testCase.text, testCase.type)
                                            : AfxMessageBox(DiscardPrompt, testCase.type);
        });
        HWND box = DialogTest::WaitForWindow(nullptr, L"Pixoria Box Test");
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(thread.WaitIdle());
        wchar_t text[64] = {};
        GetWindowTextW(GetDlgItem(box, 0xFFFF), text, 64);
        EXPECT_STREQ(text, testCase.text != nullptr ? testCase.text : L"Discard the changes?");
        PixoriaLib::Backend::SCapturedPicture picture;
        ASSERT_TRUE(Headless().Capture(box, picture));
        int matching = 0;
        for(int y = 0; y < picture.height; ++y)
        {
            for(int x = 0; x < picture.width; ++x)
            {
                matching += picture.PixelAt(x, y) == testCase.iconColour ? 1 : 0;
            }
        }
        EXPECT_GT(matching, 100);
        DialogTest::Type(testCase.key.first, testCase.key.second);
        ASSERT_TRUE(Finished(result));
        EXPECT_EQ(result.get(), testCase.result);
    }
}
