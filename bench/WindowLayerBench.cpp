// The window layer and drawing: composing a full-HD top-level window with child windows, the
// 24 -> 32 -> 24 bit round trip behind vector drawing on 24-bit back buffers, and anti-aliased
// segments on such a buffer.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "CCanvasBinding.h"
#include "CHeadlessBackend.h"
#include "CPathGeometry.h"
#include "CRenderTarget.h"
#include "IDisplayBackend.h"
#include "WinApi.h"
#include "WindowBenchSupport.h"

using namespace PixoriaLib;

namespace
{
LRESULT PaintInColour(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if(message == WM_PAINT)
    {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        const COLORREF color = static_cast<COLORREF>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        HBRUSH brush = CreateSolidBrush(color);
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        EndPaint(hwnd, &paint);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A 24-bit bottom-up DIB section selected into a memory device context.
struct SBackBuffer
{
    SBackBuffer(int width, int height)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        dc = CreateCompatibleDC(nullptr);
        SelectObject(dc, bitmap);
        rowBytes = ((width * 24 + 31) / 32) * 4;
        std::memset(bits, 0x80, static_cast<size_t>(rowBytes) * height);
    }
    ~SBackBuffer()
    {
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    HBITMAP bitmap = nullptr;
    HDC dc = nullptr;
    void* bits = nullptr;
    int rowBytes = 0;
};

void ComposeTopLevelWithChildren(benchmark::State& state)
{
    Backend::SelectDisplayBackend("headless");
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = PaintInColour;
    windowClass.lpszClassName = L"PixoriaBenchWindow";
    RegisterClassExW(&windowClass);
    HWND top = CreateWindowExW(0, L"PixoriaBenchWindow", L"", WS_POPUP | WS_VISIBLE, 0, 0, 1920, 1080, nullptr, nullptr,
                               nullptr, nullptr);
    SetWindowLongPtrW(top, GWLP_USERDATA, RGB(30, 30, 30));
    for(int i = 0; i < 20; ++i)
    {
        // Twenty children of 400 x 300 spread over the window, some overlapping.
        const int x = (i % 5) * 380 + 10;
        const int y = (i / 5) * 260 + 10;
        HWND child = CreateWindowExW(0, L"PixoriaBenchWindow", L"", WS_CHILD | WS_VISIBLE, x, y, 400, 300, top,
                                     reinterpret_cast<HMENU>(static_cast<UINT_PTR>(i + 1)), nullptr, nullptr);
        SetWindowLongPtrW(child, GWLP_USERDATA, RGB(10 * i, 255 - 10 * i, 128));
    }
    InvalidateRect(top, nullptr, TRUE);
    BenchSupport::PumpMessages();
    Win::SComposedPicture picture;
    for(auto _ : state)
    {
        Win::ComposeTopLevel(top, picture, true);
        benchmark::DoNotOptimize(picture.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * 1920 * 1080);
    DestroyWindow(top);
}
BENCHMARK(ComposeTopLevelWithChildren)->Unit(benchmark::kMillisecond);

void RoundTrip24To32To24(benchmark::State& state)
{
    SBackBuffer buffer(1920, 1080);
    Draw::SPixelBuffer view;
    view.width = 1920;
    view.height = 1080;
    view.format = Draw::EPixelFormat::Bgr24;
    view.top = static_cast<std::uint8_t*>(buffer.bits) + static_cast<std::ptrdiff_t>(buffer.rowBytes) * 1079;
    view.stride = -buffer.rowBytes;
    Draw::CCanvasBinding binding;
    binding.Bind(view);
    for(auto _ : state)
    {
        binding.Begin();
        binding.Prepare(RECT{0, 0, 1920, 1080});
        binding.End();
    }
    state.SetItemsProcessed(state.iterations() * 1920 * 1080);
}
BENCHMARK(RoundTrip24To32To24)->Unit(benchmark::kMillisecond);

void AntialiasedSegments(benchmark::State& state)
{
    SBackBuffer buffer(1920, 1080);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0.0f, 1920.0f);
    std::uniform_real_distribution<float> y(0.0f, 1080.0f);
    std::uniform_real_distribution<float> step(-40.0f, 40.0f);
    std::vector<Draw::SPointF> points;
    for(int i = 0; i < 10000; ++i)
    {
        const Draw::SPointF from{x(random), y(random)};
        points.push_back(from);
        points.push_back(Draw::SPointF{from.x + step(random), from.y + step(random)});
    }
    Draw::CRenderTarget target;
    target.BindDC(buffer.dc, RECT{0, 0, 1920, 1080});
    Draw::CSolidColorBrush brush(Draw::SColorF{0.1f, 0.9f, 0.2f, 1.0f});
    for(auto _ : state)
    {
        target.BeginDraw();
        for(size_t i = 0; i < points.size(); i += 2)
        {
            target.DrawLine(points[i], points[i + 1], brush, 1.5f);
        }
        target.EndDraw();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(AntialiasedSegments)->Unit(benchmark::kMillisecond);

void AntialiasedSegmentsAsOneGeometry(benchmark::State& state)
{
    SBackBuffer buffer(1920, 1080);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0.0f, 1920.0f);
    std::uniform_real_distribution<float> y(0.0f, 1080.0f);
    std::uniform_real_distribution<float> step(-40.0f, 40.0f);
    auto geometry = Draw::CPathGeometry::Create();
    {
        auto sink = geometry->Open();
        for(int i = 0; i < 10000; ++i)
        {
            const Draw::SPointF from{x(random), y(random)};
            sink->BeginFigure(from, Draw::EFigureBegin::Hollow);
            sink->AddLine(Draw::SPointF{from.x + step(random), from.y + step(random)});
            sink->EndFigure(Draw::EFigureEnd::Open);
        }
        sink->Close();
    }
    Draw::CRenderTarget target;
    target.BindDC(buffer.dc, RECT{0, 0, 1920, 1080});
    Draw::CSolidColorBrush brush(Draw::SColorF{0.1f, 0.9f, 0.2f, 1.0f});
    for(auto _ : state)
    {
        target.BeginDraw();
        target.DrawGeometry(*geometry, brush, 1.5f);
        target.EndDraw();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(AntialiasedSegmentsAsOneGeometry)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
