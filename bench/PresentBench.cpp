// Presenting a full-HD top-level window after a change of 100 x 100 pixels and after a change of
// the whole window: the window paints the change (WM_PAINT), the layer composes it and hands it to
// the display. The program runs on the display backend the process selects: under xvfb-run on the
// X11 backend, where each iteration ends with a round trip through the server so that the server's
// copy of the picture is counted too; with PIXORIA_BACKEND=headless on the headless backend.
#include <benchmark/benchmark.h>

#include "CHeadlessBackend.h"
#include "CX11Backend.h"
#include "WinApi.h"
#include "WindowBenchSupport.h"

using namespace PixoriaLib;

namespace
{
constexpr int WindowWidth = 1920;
constexpr int WindowHeight = 1080;

// Fills what is to be painted with the colour kept in the window's user data.
LRESULT PaintChange(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if(message == WM_ERASEBKGND)
    {
        return 1;
    }
    if(message == WM_PAINT)
    {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)));
        FillRect(dc, &paint.rcPaint, brush);
        DeleteObject(brush);
        EndPaint(hwnd, &paint);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// One shown full-HD window, made once for all benchmarks of the process.
HWND BenchWindow()
{
    static const HWND window = []() {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = PaintChange;
        windowClass.lpszClassName = L"PixoriaPresentBench";
        RegisterClassExW(&windowClass);
        HWND hwnd = CreateWindowExW(0, L"PixoriaPresentBench", L"", WS_POPUP | WS_VISIBLE, 0, 0, WindowWidth,
                                    WindowHeight, nullptr, nullptr, nullptr, nullptr);
        if(Backend::CX11Backend* x11 = Backend::CX11Backend::Get())
        {
            x11->WaitForMapped(hwnd, true, 10000);
        }
        BenchSupport::PumpMessages();
        return hwnd;
    }();
    return window;
}

// Repaints the area (the whole window when null) in a new colour and presents the window.
void PresentChange(benchmark::State& state, const RECT* area)
{
    HWND hwnd = BenchWindow();
    Backend::CX11Backend* x11 = Backend::CX11Backend::Get();
    state.SetLabel(Backend::GetDisplayBackend().GetName() +
                   std::string(x11 != nullptr && !x11->UsesSharedMemory() ? " (no shared memory)" : ""));
    int step = 0;
    for(auto _ : state)
    {
        ++step;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, RGB(step * 7, 255 - step * 3, step * 11));
        InvalidateRect(hwnd, area, FALSE);
        UpdateWindow(hwnd);
        BenchSupport::PumpMessages();
        if(x11 != nullptr)
        {
            x11->Synchronize(10000);
        }
    }
    const long pixels = area == nullptr ? static_cast<long>(WindowWidth) * WindowHeight
                                        : static_cast<long>(area->right - area->left) * (area->bottom - area->top);
    state.SetItemsProcessed(state.iterations() * pixels);
}

void PresentSmallChange(benchmark::State& state)
{
    const RECT area{900, 500, 1000, 600};
    PresentChange(state, &area);
}
BENCHMARK(PresentSmallChange)->Unit(benchmark::kMicrosecond);

void PresentFullChange(benchmark::State& state)
{
    PresentChange(state, nullptr);
}
BENCHMARK(PresentFullChange)->Unit(benchmark::kMicrosecond);
} // namespace
BENCHMARK_MAIN();
