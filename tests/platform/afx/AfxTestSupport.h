// Helpers of the application framework's tests: a watchdog that ends a hanging test program, and
// the fixture every framework test uses.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "PixoriaFramework.h"
#include "PlatformTestSupport.h"

namespace AfxTest
{
using namespace PlatformTest;

// Ends the program with a message when a test runs longer than its limit, so that a deadlock in a
// modal loop or between UI threads fails the test run instead of stalling it.
class CWatchdog
{
public:
    explicit CWatchdog(std::chrono::seconds limit = std::chrono::seconds(60))
    {
        m_thread = std::thread([this, limit]() {
            std::unique_lock<std::mutex> lock(m_mutex);
            if(!m_changed.wait_for(lock, limit, [this]() { return m_done; }))
            {
                const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
                std::fprintf(stderr, "watchdog: %s.%s ran longer than %lld s\n", test ? test->test_suite_name() : "?",
                             test ? test->name() : "?", static_cast<long long>(limit.count()));
                std::fflush(stderr);
                std::_Exit(3);
            }
        });
    }
    ~CWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_done = false;
    std::thread m_thread;
};

class CAfxTest : public ::testing::Test
{
protected:
    void SetUp() override { Headless(); }

    CWatchdog m_watchdog;
};

// The items of a command update, recording what the update handlers set.
class CRecordingCmdUI : public CCmdUI
{
public:
    int enabled = -1;
    int checked = -1;
    void Enable(BOOL on) override
    {
        enabled = on;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int check) override { checked = check; }
};

// A frame with one view of the class (and the menu resource's menu bar when one is named), shown and
// initially updated (on the calling thread); null when its creation failed.
inline CFrameWnd* CreateFrameWithView(CRuntimeClass* viewClass, LPCWSTR title, const RECT& rect,
                                      LPCWSTR menuName = nullptr)
{
    auto* frame = new CFrameWnd;
    CCreateContext context;
    context.m_pNewViewClass = viewClass;
    if(!frame->Create(nullptr, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, rect, nullptr, menuName, 0, &context))
    {
        return nullptr; // the frame deleted itself
    }
    frame->InitialUpdateFrame(nullptr, TRUE);
    return frame;
}

// Handles every message the calling thread has (without waiting).
inline void PumpPending()
{
    MSG message;
    while(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
} // namespace AfxTest
