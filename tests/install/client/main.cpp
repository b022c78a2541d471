// An outside program that uses PixoriaLib through its installed headers and library only.
#include <PixoriaLib.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>

// A frame of the application framework, derived and given a message map outside the library.
class CClientFrame : public CFrameWnd
{
public:
    int commands = 0;
    afx_msg void OnHello() { ++commands; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClientFrame, CFrameWnd)
ON_COMMAND(100, &CClientFrame::OnHello)
END_MESSAGE_MAP()

static bool FrameworkWorks()
{
    setenv("PIXORIA_BACKEND", "headless", 1);
    AfxWinInit(GetModuleHandleW(nullptr), nullptr, nullptr, SW_SHOW);
    auto* frame = new CClientFrame;
    if(!frame->Create(nullptr, L"client"))
    {
        return false;
    }
    frame->SendMessage(WM_COMMAND, 100);
    const bool routed = frame->commands == 1 && frame->IsKindOf(RUNTIME_CLASS(CFrameWnd));
    frame->DestroyWindow(); // deletes the frame
#ifdef PIXORIA_CLIENT_HAS_RESOURCES
    HICON icon = CWinApp(L"client").LoadIcon(1);
    if(icon == nullptr)
    {
        return false;
    }
    DestroyIcon(icon);
#endif
    return routed;
}

int main()
{
    using namespace PixoriaLib;
    const CResult result(EResult_NullPointer);
    if(std::wcscmp(result.GetString(), L"[NullPointer]") != 0 || result.IsOK())
    {
        std::puts("result codes do not work");
        return 1;
    }
    Base::CProcessingUnitBase unit;
    if(!unit.TryLock())
    {
        std::puts("lock does not work");
        return 1;
    }
    unit.Unlock();
    if(Base::CQVArray<int> a; (a.PushBack(3), a.PushBack(1), a.Sort(0, -1, nullptr), a[0] != 1 || a.Back() != 3))
        return std::puts("arrays do not work"), 1;
    if(Base::CQVString<wchar_t> s; std::wcscmp(s.Format(L"%s %d", L"client", 42).GetString(), L"client 42") != 0)
        return std::puts("strings do not work"), 1;
    if(!FrameworkWorks())
        return std::puts("the application framework does not work"), 1;
    std::printf("PixoriaLib %s client ok\n", PIXORIALIB_VERSION_TEXT);
    return 0;
}
