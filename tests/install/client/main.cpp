// An outside program that uses PixoriaLib through its installed headers and library only.
#include <PixoriaLib.h>

#include <cstdio>
#include <cwchar>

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
    std::printf("PixoriaLib %s client ok\n", PIXORIALIB_VERSION_TEXT);
    return 0;
}
