// The application: program entry through AfxWinMain, settings files, resources by id, module handles
// and run-time classes.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AfxTestSupport.h"

using namespace AfxTest;

namespace
{
constexpr UINT AppFrameResource = 7400;
constexpr UINT IconResource = 7401;
constexpr UINT BitmapResource = 7402;
constexpr UINT AcceleratorResource = AppFrameResource;
constexpr UINT AcceleratedCommand = 34001;

// A small icon file: a 16 x 16 and a 32 x 32 entry, 32 bits a pixel; the 32 x 32 one is opaque red
// with a transparent first row, the 16 x 16 one opaque green.
std::vector<BYTE> MakeIconFile()
{
    std::vector<BYTE> file;
    const auto put16 = [&file](int value) {
        file.push_back(static_cast<BYTE>(value & 0xFF));
        file.push_back(static_cast<BYTE>((value >> 8) & 0xFF));
    };
    const auto put32 = [&](long value) {
        put16(static_cast<int>(value & 0xFFFF));
        put16(static_cast<int>((value >> 16) & 0xFFFF));
    };
    const int sizes[2] = {16, 32};
    const auto entryBytes = [](int size) { return 40 + size * size * 4 + ((size + 31) / 32) * 4 * size; };
    put16(0);
    put16(1);
    put16(2);
    long offset = 6 + 16 * 2;
    for(int size : sizes)
    {
        file.push_back(static_cast<BYTE>(size));
        file.push_back(static_cast<BYTE>(size));
        file.push_back(0);
        file.push_back(0);
        put16(1);
        put16(32);
        put32(entryBytes(size));
        put32(offset);
        offset += entryBytes(size);
    }
    for(int size : sizes)
    {
        put32(40);
        put32(size);
        put32(size * 2);
        put16(1);
        put16(32);
        for(int i = 0; i < 6; ++i)
        {
            put32(0);
        }
        for(int row = size - 1; row >= 0; --row) // bottom-up
        {
            for(int x = 0; x < size; ++x)
            {
                const bool transparent = size == 32 && row == 0;
                file.push_back(0);                      // blue
                file.push_back(size == 16 ? 0xFF : 0);  // green
                file.push_back(size == 32 ? 0xFF : 0);  // red
                file.push_back(transparent ? 0 : 0xFF); // alpha
            }
        }
        file.insert(file.end(), static_cast<size_t>(((size + 31) / 32) * 4 * size), 0);
    }
    return file;
}

// A 2 x 2 bitmap file of 24 bits a pixel: blue, green / red, white (top row first).
const BYTE g_bitmapFile[] = {
    'B', 'M', 70,  0,   0,   0,   0, 0, 0, 0, 54, 0, 0, 0,                    // file header
    40,  0,   0,   0,   2,   0,   0, 0, 2, 0, 0,  0, 1, 0, 24, 0, 0, 0, 0, 0, // info header
    16,  0,   0,   0,   0,   0,   0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0,
    0,   0,   255, 255, 255, 255, 0, 0, // bottom row: red, white
    255, 0,   0,   0,   255, 0,   0, 0, // top row: blue, green
};

const std::vector<BYTE> g_iconFile = MakeIconFile();
const ACCEL g_accelerators[] = {{FVIRTKEY, VK_F5, AcceleratedCommand}};

const AFX_RESOURCE g_resources[] = {
    {RT_GROUP_ICON, MAKEINTRESOURCEW(IconResource), g_iconFile.data(), static_cast<DWORD>(g_iconFile.size())},
    {RT_BITMAP, MAKEINTRESOURCEW(BitmapResource), g_bitmapFile, sizeof(g_bitmapFile)},
    {RT_ACCELERATOR, MAKEINTRESOURCEW(AcceleratorResource), g_accelerators, sizeof(g_accelerators)},
};
const AFX_RESOURCE_REGISTRATION g_registerResources(&g_resources, g_resources);
const AFX_STRING_RESOURCE g_strings[] = {
    {AppFrameResource, L"Entry Test\nignored"},
    {7403, L"Hello resources"},
};
const AFX_RESOURCE_REGISTRATION g_registerStrings(&g_strings, g_strings);

class ApplicationTest : public CAfxTest
{
};

class CEntryFrame : public CFrameWnd
{
public:
    static inline int deleted = 0;
    static inline int acceleratedCommands = 0;
    ~CEntryFrame() override { ++deleted; }
    afx_msg void OnAccelerated() { ++acceleratedCommands; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CEntryFrame, CFrameWnd)
ON_COMMAND(AcceleratedCommand, &CEntryFrame::OnAccelerated)
END_MESSAGE_MAP()

// InitInstance makes a main frame; once idle, the application asks it to close and Run ends with it.
class CEntryApp : public CWinApp
{
public:
    explicit CEntryApp(LPCWSTR name, BOOL succeed) : CWinApp(name), m_succeed(succeed) {}
    std::vector<LONG> idleCounts;
    int exits = 0;
    CString titleSeen;

    BOOL InitInstance() override
    {
        if(!m_succeed)
        {
            return FALSE;
        }
        auto* frame = new CEntryFrame;
        if(!frame->LoadFrame(AppFrameResource, WS_OVERLAPPEDWINDOW))
        {
            return FALSE;
        }
        m_pMainWnd = frame;
        frame->GetWindowText(titleSeen);
        frame->ShowWindow(m_nCmdShow);
        return TRUE;
    }
    BOOL OnIdle(LONG count) override
    {
        idleCounts.push_back(count);
        const BOOL more = CWinApp::OnIdle(count);
        // Once idle, the application is asked to exit (a menu command to the main window).
        if(!more && m_pMainWnd != nullptr)
        {
            m_pMainWnd->PostMessage(WM_COMMAND, ID_APP_EXIT);
        }
        return more;
    }
    int ExitInstance() override
    {
        ++exits;
        return CWinApp::ExitInstance() + 40;
    }

    DECLARE_MESSAGE_MAP()

private:
    BOOL m_succeed;
};

BEGIN_MESSAGE_MAP(CEntryApp, CWinApp)
ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()
} // namespace

TEST_F(ApplicationTest, AfxWinMainRunsInitInstanceTheLoopAndExitInstance)
{
    CEntryFrame::deleted = 0;
    CEntryApp app(L"Entry", TRUE);
    wchar_t arguments[] = L"one \"two three\"";
    EXPECT_EQ(AfxWinMain(GetModuleHandleW(nullptr), nullptr, arguments, SW_SHOWNORMAL), 40);
    EXPECT_EQ(app.exits, 1);
    EXPECT_EQ(app.titleSeen, L"Entry Test");
    EXPECT_EQ(CEntryFrame::deleted, 1);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_STREQ(app.m_lpCmdLine, arguments);
    EXPECT_STREQ(app.m_pszAppName, L"Entry");
    EXPECT_STREQ(AfxGetAppName(), L"Entry");
    EXPECT_EQ(AfxGetInstanceHandle(), GetModuleHandleW(nullptr));
    // The loop went idle at least once with the counts 0, 1.
    ASSERT_GE(app.idleCounts.size(), 2u);
    EXPECT_EQ(app.idleCounts[0], 0);
    EXPECT_EQ(app.idleCounts[1], 1);
}

TEST_F(ApplicationTest, AnApplicationWhoseInitInstanceFailsEndsWithoutALoop)
{
    CEntryApp app(nullptr, FALSE);
    EXPECT_EQ(AfxWinMain(nullptr, nullptr, nullptr, SW_SHOW), 40);
    EXPECT_EQ(app.exits, 1);
    EXPECT_TRUE(app.idleCounts.empty());
    // Without a name the application is named after the program's file.
    EXPECT_STREQ(app.m_pszAppName, L"PixoriaTests_platform");
    EXPECT_STREQ(app.m_pszExeName, L"PixoriaTests_platform");
}

TEST_F(ApplicationTest, ProfileSettingsRoundTripThroughTheSettingsFile)
{
    char folder[] = "/tmp/pixoria-afx-profile-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = previous != nullptr ? previous : "";
    setenv("XDG_CONFIG_HOME", folder, 1);
    {
        CWinApp app(L"ProfileTest");
        AfxWinInit(nullptr, nullptr, nullptr, SW_SHOW);
        app.SetRegistryKey(L"Kestrel Test");
        EXPECT_EQ(app.GetProfileFilePath(), CString(folder) + L"/Kestrel Test/ProfileTest.ini");
        EXPECT_EQ(app.GetProfileInt(L"WindowPlacement", L"Left", -7), static_cast<UINT>(-7));
        EXPECT_TRUE(app.WriteProfileInt(L"WindowPlacement", L"Left", -120));
        EXPECT_TRUE(app.WriteProfileInt(L"WindowPlacement", L"Maximize", 1));
        EXPECT_TRUE(app.WriteProfileString(L"Texts", L"Name", L"two\nlines \\ and a backslash"));
        const BYTE bytes[] = {0x00, 0x7F, 0xFF, 0x10};
        EXPECT_TRUE(app.WriteProfileBinary(L"Texts", L"Data", bytes, sizeof(bytes)));
        EXPECT_EQ(static_cast<int>(app.GetProfileInt(L"windowplacement", L"LEFT", 0)), -120);
        EXPECT_EQ(app.GetProfileString(L"Texts", L"Name"), L"two\nlines \\ and a backslash");
        BYTE* read = nullptr;
        UINT count = 0;
        ASSERT_TRUE(app.GetProfileBinary(L"Texts", L"Data", &read, &count));
        EXPECT_EQ(count, sizeof(bytes));
        EXPECT_EQ(std::memcmp(read, bytes, sizeof(bytes)), 0);
        delete[] read;
        EXPECT_TRUE(app.WriteProfileString(L"Texts", L"Name", nullptr));
        EXPECT_EQ(app.GetProfileString(L"Texts", L"Name", L"gone"), L"gone");
        EXPECT_EQ(app.GetProfileInt(L"WindowPlacement", L"Maximize", 0), 1u);

        std::ifstream file(std::string(folder) + "/Kestrel Test/ProfileTest.ini");
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "[WindowPlacement]\nLeft=-120\nMaximize=1\n[Texts]\nData=007FFF10\n");
        std::remove((std::string(folder) + "/Kestrel Test/ProfileTest.ini").c_str());
        rmdir((std::string(folder) + "/Kestrel Test").c_str());
    }
    rmdir(folder);
    if(previous != nullptr)
    {
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    }
    else
    {
        unsetenv("XDG_CONFIG_HOME");
    }
}

TEST_F(ApplicationTest, ResourcesAreFoundByModuleAndId)
{
    const HINSTANCE program = GetModuleHandleW(nullptr);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(IconResource), RT_GROUP_ICON), program);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(IconResource + 50), RT_GROUP_ICON), nullptr);

    // Strings: copied into a buffer, cut to it, or pointed at.
    wchar_t buffer[6];
    EXPECT_EQ(LoadStringW(program, 7403, buffer, 6), 5);
    EXPECT_STREQ(buffer, L"Hello");
    const wchar_t* direct = nullptr;
    EXPECT_EQ(LoadStringW(program, 7403, reinterpret_cast<LPWSTR>(&direct), 0), 15);
    EXPECT_EQ(std::wstring(direct, 15), L"Hello resources");
    EXPECT_EQ(LoadStringW(program, 9999, buffer, 6), 0);
    CString text;
    EXPECT_TRUE(text.LoadString(7403));
    EXPECT_EQ(text, L"Hello resources");
    EXPECT_FALSE(text.LoadString(9999));

    // Icons: the entry of the system's icon size, with its alpha (a transparent top row).
    CWinApp app(L"Resources");
    HICON icon = app.LoadIcon(IconResource);
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP colour{};
    GetObjectW(info.hbmColor, sizeof(colour), &colour);
    ASSERT_EQ(colour.bmWidth, 32);
    BITMAPINFO request{};
    request.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    request.bmiHeader.biWidth = 32;
    request.bmiHeader.biHeight = -32;
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    std::vector<BYTE> pixels(32 * 32 * 4);
    HDC screen = GetDC(nullptr);
    ASSERT_EQ(GetDIBits(screen, info.hbmColor, 0, 32, pixels.data(), &request, DIB_RGB_COLORS), 32);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(pixels[3], 0);                 // top row: transparent
    EXPECT_EQ(pixels[32 * 4 * 5 + 2], 0xFF); // below: red
    EXPECT_EQ(pixels[32 * 4 * 5 + 3], 0xFF); // and opaque
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
    EXPECT_EQ(app.LoadIcon(IconResource + 50), nullptr);

    // An icon file embedded at build time (pixoria_add_resources): its one 16 x 16 entry, whatever the
    // size asked for.
    HICON embedded = app.LoadIcon(7600);
    ASSERT_NE(embedded, nullptr);
    ASSERT_TRUE(GetIconInfo(embedded, &info));
    GetObjectW(info.hbmColor, sizeof(colour), &colour);
    EXPECT_EQ(colour.bmWidth, 16);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(embedded);

    // A bitmap resource keeps its pixels, top row first.
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(BitmapResource));
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    CBitmap* old = memory.SelectObject(&bitmap);
    EXPECT_EQ(memory.GetPixel(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(memory.GetPixel(1, 0), RGB(0, 255, 0));
    EXPECT_EQ(memory.GetPixel(0, 1), RGB(255, 0, 0));
    EXPECT_EQ(memory.GetPixel(1, 1), RGB(255, 255, 255));
    memory.SelectObject(old);
}

TEST_F(ApplicationTest, AFramesAcceleratorsTurnKeysIntoCommands)
{
    CEntryFrame::acceleratedCommands = 0;
    auto* frame = new CEntryFrame;
    ASSERT_TRUE(frame->LoadFrame(AppFrameResource, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    ASSERT_NE(frame->m_hAccelTable, nullptr);
    frame->SetForegroundWindow();
    Headless().PressKey(VK_F5, 0, frame->m_hWnd);
    Headless().ReleaseKey(VK_F5, frame->m_hWnd);
    ASSERT_TRUE(PumpUntil([]() {
        // Pre-translation is the thread loop's: the frame's accelerators see the key first.
        MSG message;
        while(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE))
        {
            AfxPumpMessage();
        }
        return CEntryFrame::acceleratedCommands == 1;
    }));
    frame->DestroyWindow();
}

TEST_F(ApplicationTest, ModuleHandlesNameTheProgramAndItsLibraries)
{
    const HMODULE program = GetModuleHandleW(nullptr);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(AfxModuleFromAddress(reinterpret_cast<const void*>(&MakeIconFile)), program);
    const HMODULE library = AfxModuleFromAddress(reinterpret_cast<const void*>(&AfxGetApp));
    EXPECT_NE(library, program);
    EXPECT_EQ(GetModuleHandleW(L"PixoriaLib"), library);
    EXPECT_EQ(GetModuleHandleW(L"libPixoriaLib.so"), library);
    EXPECT_EQ(GetModuleHandleW(L"NoSuchModule"), nullptr);
    wchar_t path[4096];
    const DWORD length = GetModuleFileNameW(nullptr, path, 4096);
    ASSERT_GT(length, 0u);
    EXPECT_NE(std::wstring(path, length).find(L"/PixoriaTests_platform"), std::wstring::npos);
    EXPECT_NE(std::wstring(GetCommandLineW()).find(L"PixoriaTests_platform"), std::wstring::npos);
    wchar_t tiny[4];
    EXPECT_EQ(GetModuleFileNameW(nullptr, tiny, 4), 4u); // cut: the buffer's length
    EXPECT_EQ(tiny[3], L'\0');
}

TEST_F(ApplicationTest, RuntimeClassesAnswerKindAndCreateObjectsByName)
{
    CRuntimeClass* frameClass = CRuntimeClass::FromName("CMDIFrameWnd");
    ASSERT_EQ(frameClass, RUNTIME_CLASS(CMDIFrameWnd));
    EXPECT_TRUE(frameClass->IsDerivedFrom(RUNTIME_CLASS(CFrameWnd)));
    EXPECT_TRUE(frameClass->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(frameClass->IsDerivedFrom(RUNTIME_CLASS(CView)));
    EXPECT_EQ(RUNTIME_CLASS(CMDIFrameWndEx)->GetBaseClass(), RUNTIME_CLASS(CMDIFrameWnd));
    EXPECT_EQ(CRuntimeClass::FromName(L"CDocument"), RUNTIME_CLASS(CDocument));
    EXPECT_EQ(CRuntimeClass::FromName("NoSuchClass"), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CView)->CreateObject(), nullptr); // not dynamically creatable
    CObject* created = CRuntimeClass::CreateObject("CWnd");
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CCmdTarget)));
    EXPECT_EQ(DYNAMIC_DOWNCAST(CFrameWnd, created), nullptr);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CWnd, created), created);
    delete created;
}

TEST_F(ApplicationTest, StringsSearchCutTrimAndFormat)
{
    CString text(L"  Alpha, Beta; Gamma  ");
    EXPECT_EQ(text.GetLength(), 22);
    EXPECT_EQ(text.Find(L"Beta"), 9);
    EXPECT_EQ(text.Find(L'a', 5), 6);
    EXPECT_EQ(text.ReverseFind(L'a'), 19);
    EXPECT_EQ(text.FindOneOf(L",;"), 7);
    EXPECT_EQ(text.Find(L"beta"), -1);
    CString trimmed = text;
    trimmed.Trim();
    EXPECT_EQ(trimmed, L"Alpha, Beta; Gamma");
    EXPECT_EQ(trimmed.Left(5), L"Alpha");
    EXPECT_EQ(trimmed.Right(5), L"Gamma");
    EXPECT_EQ(trimmed.Mid(7, 4), L"Beta");
    EXPECT_EQ(trimmed.Mid(40), L"");
    EXPECT_EQ(trimmed.Left(-2), L"");
    int position = 0;
    std::vector<std::wstring> tokens;
    for(CString token = trimmed.Tokenize(L", ;", position); position >= 0; token = trimmed.Tokenize(L", ;", position))
    {
        tokens.push_back(token.GetString());
    }
    EXPECT_EQ(tokens, (std::vector<std::wstring>{L"Alpha", L"Beta", L"Gamma"}));
    EXPECT_EQ(trimmed.Replace(L"a", L"aa"), 4);
    EXPECT_EQ(trimmed, L"Alphaa, Betaa; Gaammaa");
    EXPECT_EQ(CString(L"MiXeD").MakeLower(), L"mixed");
    EXPECT_EQ(CString(L"abc").CompareNoCase(L"ABD"), -1);
    EXPECT_EQ(CString(L"abc").Compare(L"abc"), 0);
    CString formatted;
    formatted.Format(L"%s has %d items at %.2f", L"list", 3, 1.5);
    EXPECT_EQ(formatted, L"list has 3 items at 1.50");
    formatted.AppendFormat(L"; %S", "narrow");
    EXPECT_EQ(formatted, L"list has 3 items at 1.50; narrow");
    CString buffer;
    std::wcscpy(buffer.GetBuffer(10), L"abc");
    buffer.ReleaseBuffer();
    EXPECT_EQ(buffer.GetLength(), 3);
    EXPECT_EQ(CString("utf-8 \xC3\xA9"), L"utf-8 \u00E9");
}
