#include <gtest/gtest.h>

#include "PlatformTestSupport.h"

using namespace PlatformTest;
using PixoriaLib::Backend::CHeadlessBackend;

namespace
{
class MetricsTest : public ::testing::Test
{
protected:
    void SetUp() override { Headless(); }
    void TearDown() override
    {
        Headless().SetMonitors({CHeadlessBackend::MakeMonitor(RECT{0, 0, 1920, 1080}, 96, true)});
    }
};

BOOL CollectMonitor(HMONITOR monitor, HDC, RECT*, LPARAM data)
{
    reinterpret_cast<std::vector<HMONITOR>*>(data)->push_back(monitor);
    return TRUE;
}
} // namespace

TEST_F(MetricsTest, TheDefaultMonitorIsAFullHdScreenWithATaskBar)
{
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 1);
    EXPECT_EQ(GetDpiForSystem(), 96u);
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(work.bottom, 1040);
    MONITORINFOEXW info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint(POINT{10, 10}, MONITOR_DEFAULTTONULL), &info));
    EXPECT_EQ(info.rcMonitor.right, 1920);
    EXPECT_EQ(info.rcWork.bottom, 1040);
    EXPECT_EQ(info.dwFlags, MONITORINFOF_PRIMARY);
    EXPECT_STREQ(info.szDevice, L"\\\\.\\DISPLAY1");
    // Sizes at 96 DPI.
    const struct
    {
        int index;
        int value;
    } cases[] = {{SM_CXVSCROLL, 17}, {SM_CYHSCROLL, 17}, {SM_CYCAPTION, 23}, {SM_CYMENU, 20},
                 {SM_CXSMICON, 16},  {SM_CXICON, 32},    {SM_CXBORDER, 1},   {SM_CXEDGE, 2}};
    for(const auto& metric : cases)
    {
        EXPECT_EQ(GetSystemMetrics(metric.index), metric.value) << metric.index;
    }
    EXPECT_EQ(MonitorFromPoint(POINT{5000, 5000}, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_NE(MonitorFromPoint(POINT{5000, 5000}, MONITOR_DEFAULTTONEAREST), nullptr);
}

TEST_F(MetricsTest, MonitorsAndDpiFollowTheConfiguredDisplay)
{
    Headless().SetMonitors({CHeadlessBackend::MakeMonitor(RECT{0, 0, 2560, 1440}, 144, true),
                            CHeadlessBackend::MakeMonitor(RECT{2560, 0, 4480, 1080}, 96, false, 0)});
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
    EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 4480);
    EXPECT_EQ(GetSystemMetrics(SM_CYVIRTUALSCREEN), 1440);
    EXPECT_EQ(GetDpiForSystem(), 144u);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 26);
    EXPECT_EQ(GetSystemMetrics(SM_CYMENU), 30);
    EXPECT_EQ(GetSystemMetricsForDpi(SM_CYMENU, 96), 20);
    std::vector<HMONITOR> monitors;
    EXPECT_TRUE(EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors)));
    ASSERT_EQ(monitors.size(), 2u);

    CTestWindow record;
    CUiThread thread;
    HWND hwnd = thread.Run([&]() { return CreateTestWindow(record, WS_POPUP, RECT{3000, 100, 3200, 300}); });
    EXPECT_EQ(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONULL), monitors[1]);
    EXPECT_EQ(GetDpiForWindow(hwnd), 96u);
    UINT dpiX = 0;
    UINT dpiY = 0;
    EXPECT_EQ(GetDpiForMonitor(monitors[0], MDT_EFFECTIVE_DPI, &dpiX, &dpiY), 0);
    EXPECT_EQ(dpiX, 144u);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetMonitorInfoW(monitors[1], &info));
    EXPECT_EQ(info.dwFlags, 0u);
    EXPECT_EQ(info.rcWork.bottom, 1080);
    // A window straddling both monitors belongs to the one holding more of it.
    const RECT straddling{2400, 0, 2900, 100};
    EXPECT_EQ(MonitorFromRect(&straddling, MONITOR_DEFAULTTONULL), monitors[1]);
    thread.Run([&]() { DestroyWindow(hwnd); });
    info.cbSize = 3;
    EXPECT_FALSE(GetMonitorInfoW(monitors[0], &info));
}

TEST_F(MetricsTest, ParametersAndColoursHaveTheirDefaults)
{
    UINT value = 0;
    EXPECT_TRUE(SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &value, 0));
    EXPECT_EQ(value, 3u);
    EXPECT_TRUE(SystemParametersInfoW(SPI_GETMOUSEHOVERTIME, 0, &value, 0));
    EXPECT_EQ(value, 400u);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    EXPECT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 0, &metrics, 0));
    EXPECT_EQ(metrics.iScrollWidth, 17);
    EXPECT_EQ(metrics.lfMessageFont.lfHeight, -12);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(240, 240, 240));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(0, 120, 215));
    HBRUSH brush = GetSysColorBrush(COLOR_HIGHLIGHT);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(GetSysColorBrush(COLOR_HIGHLIGHT), brush);
    EXPECT_TRUE(DeleteObject(brush));
    LOGBRUSH logBrush{};
    EXPECT_EQ(GetObjectW(brush, sizeof(logBrush), &logBrush), static_cast<int>(sizeof(logBrush)));
    EXPECT_EQ(logBrush.lbColor, RGB(0, 120, 215));
}
