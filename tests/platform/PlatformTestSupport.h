// Helpers of the window-layer tests: a UI thread with its own message loop, a window class whose
// procedure records messages and lets each test answer them, bounded waits.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "CHeadlessBackend.h"
#include "ConditionWait.h"
#include "WinApi.h"

namespace PlatformTest
{
constexpr UINT RunTask = WM_APP + 0x3F0;
constexpr DWORD GenerousTimeout = static_cast<DWORD>(ConditionWait::GenerousBound.count());

// Waits until the predicate holds, pumping the calling thread's messages; false after the time-out.
inline bool PumpUntil(const std::function<bool()>& predicate, DWORD timeoutMs = GenerousTimeout)
{
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while(!predicate())
    {
        if(GetTickCount64() > deadline)
        {
            return false;
        }
        MSG message;
        while(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if(!predicate())
        {
            MsgWaitForMultipleObjectsEx(0, nullptr, 5, QS_ALLINPUT, 0);
        }
    }
    return true;
}

// Waits for a condition without pumping (for threads that must not touch their queue).
inline bool WaitUntil(const std::function<bool()>& predicate, DWORD timeoutMs = GenerousTimeout)
{
    return ConditionWait::Until(predicate, std::chrono::milliseconds(timeoutMs));
}

// Waits a bounded time for work started on another thread; false when it has not finished.
template<typename Result>
bool Finished(std::future<Result>& future)
{
    return future.wait_for(std::chrono::milliseconds(GenerousTimeout)) == std::future_status::ready;
}

// A thread that runs a message loop until WM_QUIT and executes tasks handed to it.
class CUiThread
{
public:
    CUiThread()
    {
        std::promise<DWORD> started;
        std::future<DWORD> id = started.get_future();
        m_thread = std::thread([this, &started]() {
            MSG message;
            PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE); // makes the queue
            started.set_value(GetCurrentThreadId());
            int result = 0;
            for(;;)
            {
                const BOOL got = GetMessageW(&message, nullptr, 0, 0);
                if(got == 0 || got == -1)
                {
                    result = static_cast<int>(message.wParam);
                    break;
                }
                if(message.hwnd == nullptr && message.message == RunTask)
                {
                    auto* task = reinterpret_cast<std::function<void()>*>(message.wParam);
                    (*task)();
                    delete task;
                    continue;
                }
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            m_exitCode = result;
            m_finished = true;
        });
        m_id = id.get();
    }

    ~CUiThread()
    {
        if(!m_finished)
        {
            PostThreadMessageW(m_id, WM_QUIT, 0, 0);
        }
        m_thread.join();
    }

    DWORD Id() const { return m_id; }
    bool Finished() const { return m_finished; }
    int ExitCode() const { return m_exitCode; }

    // Runs work on the thread and waits for it.
    template<typename Work>
    auto Run(Work work) -> decltype(work())
    {
        return Start(work).get();
    }

    // Starts work on the thread without waiting for it: for work that runs a modal loop, which does
    // not run the tasks of Run meanwhile.
    template<typename Work>
    auto Start(Work work) -> std::future<decltype(work())>
    {
        using Result = decltype(work());
        auto promise = std::make_shared<std::promise<Result>>();
        std::future<Result> future = promise->get_future();
        auto* task = new std::function<void()>([promise, work]() mutable {
            if constexpr(std::is_void_v<Result>)
            {
                work();
                promise->set_value();
            }
            else
            {
                promise->set_value(work());
            }
        });
        PostThreadMessageW(m_id, RunTask, reinterpret_cast<WPARAM>(task), 0);
        return future;
    }

    // Waits until every message the thread has is handled.
    bool WaitIdle(DWORD timeoutMs = GenerousTimeout) const
    {
        return PixoriaLib::Backend::CHeadlessBackend::WaitForIdle(m_id, timeoutMs);
    }

private:
    std::thread m_thread;
    DWORD m_id = 0;
    std::atomic<bool> m_finished{false};
    std::atomic<int> m_exitCode{0};
};

struct SRecordedMessage
{
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD threadId;
};

// The state behind one test window: what it received, and an optional answer to each message.
class CTestWindow
{
public:
    using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

    Handler handler;

    void Record(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_log.push_back(SRecordedMessage{hwnd, message, wParam, lParam, GetCurrentThreadId()});
    }
    std::vector<SRecordedMessage> Log() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_log;
    }
    std::vector<UINT> Messages(const std::vector<UINT>& only = {}) const
    {
        std::vector<UINT> result;
        for(const SRecordedMessage& entry : Log())
        {
            if(only.empty() || std::find(only.begin(), only.end(), entry.message) != only.end())
            {
                result.push_back(entry.message);
            }
        }
        return result;
    }
    size_t Count(UINT message) const
    {
        size_t count = 0;
        for(const SRecordedMessage& entry : Log())
        {
            count += entry.message == message ? 1 : 0;
        }
        return count;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_log.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<SRecordedMessage> m_log;
};

// A handler that paints nothing and counts the paints.
inline CTestWindow::Handler PaintCounter(std::atomic<int>& paints)
{
    return [&paints](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if(message != WM_PAINT)
        {
            return std::nullopt;
        }
        PAINTSTRUCT paint;
        BeginPaint(hwnd, &paint);
        EndPaint(hwnd, &paint);
        ++paints;
        return 0;
    };
}

inline LRESULT TestWindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CTestWindow* window = nullptr;
    if(message == WM_NCCREATE)
    {
        window = static_cast<CTestWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    }
    else
    {
        window = reinterpret_cast<CTestWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    }
    if(window != nullptr)
    {
        window->Record(hwnd, message, wParam, lParam);
        if(window->handler)
        {
            if(std::optional<LRESULT> answer = window->handler(hwnd, message, wParam, lParam))
            {
                return *answer;
            }
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

inline const wchar_t* TestWindowClass()
{
    static const bool registered = []() {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = TestWindowProcedure;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
        windowClass.lpszClassName = L"PixoriaTestWindow";
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
    return L"PixoriaTestWindow";
}

inline HWND CreateTestWindow(CTestWindow& window, DWORD style, const RECT& rect, HWND parent = nullptr, UINT_PTR id = 0,
                             DWORD exStyle = 0, const wchar_t* title = L"test")
{
    return CreateWindowExW(exStyle, TestWindowClass(), title, style, rect.left, rect.top, rect.right - rect.left,
                           rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(id), nullptr, &window);
}

inline PixoriaLib::Backend::CHeadlessBackend& Headless()
{
    PixoriaLib::Backend::SelectDisplayBackend("headless");
    return *PixoriaLib::Backend::CHeadlessBackend::Get();
}
} // namespace PlatformTest
