// Posting, sending, retrieving and dispatching messages; timers.
#include <algorithm>
#include <chrono>
#include <exception>

#include "CWindowManager.h"
#include "CWindowSurface.h"

using namespace PixoriaLib::Win;

namespace
{
// Sends the thread may handle now: while it waits for a reply of its own, not the display's work.
bool HasRunnableSends(const PixoriaLib::Win::CThreadQueue& queue)
{
    if(queue.sendDepth == 0)
    {
        return !queue.sends.empty();
    }
    return std::any_of(queue.sends.begin(), queue.sends.end(),
                       [](const std::shared_ptr<PixoriaLib::Win::SSendRecord>& record) {
                           return !record->abandoned && !record->deferWhileSending;
                       });
}
} // namespace

namespace
{
constexpr size_t PostedMessageLimit = 10000;
const HWND ThreadMessagesOnly = reinterpret_cast<HWND>(static_cast<INT_PTR>(-1));

// The subclass chain of the window procedure calls running on this thread.
struct SSubclassFrame
{
    HWND hwnd;
    std::vector<SSubclass> chain;
    size_t next; // chain[next - 1] is the next subclass procedure; 0: the window procedure
    WNDPROC procedure;
};
thread_local std::vector<SSubclassFrame*> t_subclassFrames;

// The cross-thread sends being handled on this thread, innermost last.
thread_local std::vector<std::shared_ptr<SSendRecord>> t_incomingSends;

bool RangeMatches(UINT message, UINT filterMin, UINT filterMax)
{
    if(filterMin == 0 && filterMax == 0)
    {
        return true;
    }
    if(filterMin > filterMax)
    {
        return message >= filterMin || message <= filterMax;
    }
    return message >= filterMin && message <= filterMax;
}

bool WindowMatches(HWND messageWindow, HWND filter)
{
    if(filter == nullptr)
    {
        return true;
    }
    if(filter == ThreadMessagesOnly)
    {
        return messageWindow == nullptr;
    }
    return messageWindow == filter;
}

bool RangeTouchesInput(UINT filterMin, UINT filterMax)
{
    if(filterMin == 0 && filterMax == 0)
    {
        return true;
    }
    auto overlaps = [&](UINT low, UINT high) { return filterMin <= high && filterMax >= low; };
    return overlaps(WM_KEYFIRST, WM_KEYLAST) || overlaps(WM_MOUSEFIRST, WM_MOUSELAST) ||
           overlaps(WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK);
}

LRESULT InvokeFrame(SSubclassFrame& frame, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if(frame.next > 0)
    {
        const size_t index = frame.next - 1;
        frame.next = index;
        const SSubclass& subclass = frame.chain[index];
        const LRESULT result = subclass.procedure(hwnd, message, wParam, lParam, subclass.id, subclass.refData);
        frame.next = index + 1;
        return result;
    }
    if(frame.procedure != nullptr)
    {
        return frame.procedure(hwnd, message, wParam, lParam);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

struct SSendContext
{
    explicit SSendContext(const std::shared_ptr<SSendRecord>& record) { t_incomingSends.push_back(record); }
    ~SSendContext() { t_incomingSends.pop_back(); }
};

void CompleteRecord(CWindowManager& manager, SSendRecord& record, LRESULT result, bool failed)
{
    std::lock_guard<std::mutex> lock(manager.mutex);
    if(!record.replied)
    {
        record.result = result;
    }
    record.failed = failed;
    record.done = true;
    if(std::shared_ptr<CThreadQueue> sender = record.sender.lock())
    {
        sender->wake.notify_all();
    }
}

MSG MakeMessage(CWindowManager& manager, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG result{};
    result.hwnd = hwnd;
    result.message = message;
    result.wParam = wParam;
    result.lParam = lParam;
    result.time = GetTickCount();
    result.pt = manager.cursorPosition;
    return result;
}

// The first timer of the queue that is due and matches the filter.
STimer* FindDueTimer(CThreadQueue& queue, HWND filter, ULONGLONG now)
{
    STimer* best = nullptr;
    for(STimer& timer : queue.timers)
    {
        if(timer.due <= now && WindowMatches(timer.hwnd, filter) && (best == nullptr || timer.due < best->due))
        {
            best = &timer;
        }
    }
    return best;
}

ULONGLONG NextDeadline(CWindowManager& manager, CThreadQueue& queue)
{
    ULONGLONG deadline = ~0ULL;
    for(const STimer& timer : queue.timers)
    {
        deadline = std::min(deadline, timer.due);
    }
    if(manager.tracking.hoverPending)
    {
        SWindow* tracked = manager.Find(manager.tracking.hwnd);
        if(tracked != nullptr && tracked->threadId == queue.threadId)
        {
            deadline = std::min(deadline, manager.tracking.hoverStart + manager.tracking.hoverTime);
        }
    }
    return deadline;
}

bool HasVisiblePaint(CWindowManager& manager, CThreadQueue& queue, HWND filter, HWND* which)
{
    for(HWND hwnd : queue.paintWindows)
    {
        if(!WindowMatches(hwnd, filter))
        {
            continue;
        }
        SWindow* window = manager.Find(hwnd);
        if(window != nullptr && window->state == SWindow::EState::Alive && !window->redrawOff &&
           IsVisibleLocked(manager, *window))
        {
            if(which != nullptr)
            {
                *which = hwnd;
            }
            return true;
        }
    }
    return false;
}

bool IsGoneLocked(CWindowManager& manager, HWND hwnd)
{
    return hwnd != nullptr && hwnd != ThreadMessagesOnly && manager.Find(hwnd) == nullptr;
}

void DropMessagesOfDestroyedWindowsLocked(CWindowManager& manager, CThreadQueue& queue)
{
    auto& posted = queue.posted;
    posted.erase(std::remove_if(posted.begin(), posted.end(),
                                [&](const MSG& message) { return IsGoneLocked(manager, message.hwnd); }),
                 posted.end());
    auto& cooked = queue.cookedInput;
    cooked.erase(std::remove_if(cooked.begin(), cooked.end(),
                                [&](const SCookedInput& input) { return IsGoneLocked(manager, input.message.hwnd); }),
                 cooked.end());
}

enum class ERetrieve
{
    Message,
    Nothing,
    InvalidFilter
};

ERetrieve Retrieve(MSG* out, HWND filter, UINT filterMin, UINT filterMax, UINT removeFlags, bool wait,
                   ULONGLONG deadlineLimit)
{
    CWindowManager& manager = CWindowManager::Get();
    const std::shared_ptr<CThreadQueue> queue = manager.CurrentQueue();
    const bool remove = (removeFlags & PM_REMOVE) != 0;
    bool presented = false;
    for(;;)
    {
        ProcessIncomingSends(queue);
        std::unique_lock<std::mutex> lock(manager.mutex);
        if(filter != nullptr && filter != ThreadMessagesOnly && manager.FindUsable(filter) == nullptr)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return ERetrieve::InvalidFilter;
        }
        if(HasRunnableSends(*queue))
        {
            continue;
        }
        const ULONGLONG now = GetTickCount64();
        CheckHoverLocked(manager, *queue, now);

        // Posted messages. Those for a window that is gone are dropped, never delivered.
        DropMessagesOfDestroyedWindowsLocked(manager, *queue);
        for(auto it = queue->posted.begin(); it != queue->posted.end(); ++it)
        {
            if(WindowMatches(it->hwnd, filter) && RangeMatches(it->message, filterMin, filterMax))
            {
                *out = *it;
                if(remove)
                {
                    queue->posted.erase(it);
                    queue->messageTime = out->time;
                    queue->messagePos = out->pt;
                }
                return ERetrieve::Message;
            }
        }

        // Input.
        if(RangeTouchesInput(filterMin, filterMax))
        {
            bool found = false;
            for(auto it = queue->cookedInput.begin(); it != queue->cookedInput.end(); ++it)
            {
                if(WindowMatches(it->message.hwnd, filter) && RangeMatches(it->message.message, filterMin, filterMax))
                {
                    *out = it->message;
                    if(remove)
                    {
                        if(it->stateKey != 0)
                        {
                            ApplyKeyStateLocked(*queue, it->stateKey, it->stateDown);
                        }
                        queue->messageTime = out->time;
                        queue->messagePos = out->pt;
                        queue->cookedInput.erase(it);
                    }
                    found = true;
                    break;
                }
            }
            if(found)
            {
                return ERetrieve::Message;
            }
            if(!queue->rawInput.empty())
            {
                SRawInput input = queue->rawInput.front();
                queue->rawInput.pop_front();
                lock.unlock();
                CookRawInput(queue, input);
                continue;
            }
        }

        // The quit request.
        if(queue->quit && RangeMatches(WM_QUIT, filterMin, filterMax))
        {
            *out = MakeMessage(manager, nullptr, WM_QUIT, static_cast<WPARAM>(queue->quitCode), 0);
            if(remove)
            {
                queue->quit = false;
            }
            return ERetrieve::Message;
        }

        // Painting.
        HWND paintWindow = nullptr;
        if(RangeMatches(WM_PAINT, filterMin, filterMax) && HasVisiblePaint(manager, *queue, filter, &paintWindow))
        {
            SWindow* window = manager.Find(paintWindow);
            if(window->frameDirty)
            {
                window->frameDirty = false;
                if(window->update.IsEmpty() && !window->internalPaint)
                {
                    queue->paintWindows.erase(paintWindow);
                }
                lock.unlock();
                SendMessageW(paintWindow, WM_NCPAINT, 1, 0);
                continue;
            }
            if(window->update.IsEmpty() && !window->internalPaint)
            {
                queue->paintWindows.erase(paintWindow);
                continue;
            }
            *out = MakeMessage(manager, paintWindow, WM_PAINT, 0, 0);
            if(remove && window->update.IsEmpty())
            {
                // Only an internal paint request: taking the message satisfies it.
                window->internalPaint = false;
                queue->paintWindows.erase(paintWindow);
            }
            return ERetrieve::Message;
        }

        // Timers.
        if(RangeMatches(WM_TIMER, filterMin, filterMax))
        {
            if(STimer* timer = FindDueTimer(*queue, filter, now))
            {
                *out =
                    MakeMessage(manager, timer->hwnd, WM_TIMER, timer->id, reinterpret_cast<LPARAM>(timer->procedure));
                if(remove)
                {
                    timer->due = now + timer->elapse;
                    queue->messageTime = out->time;
                }
                return ERetrieve::Message;
            }
        }

        if(!wait)
        {
            lock.unlock();
            PresentPendingWindows(queue);
            return ERetrieve::Nothing;
        }
        if(!queue->presentWindows.empty() && !presented)
        {
            lock.unlock();
            PresentPendingWindows(queue);
            presented = true;
            continue;
        }
        presented = false;
        ULONGLONG deadline = std::min(NextDeadline(manager, *queue), deadlineLimit);
        if(!queue->presentWindows.empty())
        {
            // Another thread was drawing into a part of the picture: try again shortly.
            deadline = std::min(deadline, now + 5);
        }
        if(deadline <= now)
        {
            if(deadlineLimit <= now)
            {
                return ERetrieve::Nothing;
            }
            continue;
        }
        queue->waiting = true;
        manager.idleChanged.notify_all();
        if(deadline == ~0ULL)
        {
            queue->wake.wait(lock);
        }
        else
        {
            queue->wake.wait_for(lock, std::chrono::milliseconds(deadline - now));
        }
        queue->waiting = false;
    }
}

// The top-level windows that can receive messages now, from the top of the z-order down.
std::vector<HWND> TopLevelWindowsNow()
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    std::vector<HWND> result;
    for(HWND topLevel : manager.Find(manager.desktop)->children)
    {
        SWindow* window = manager.FindUsable(topLevel);
        if(window != nullptr && window->state == SWindow::EState::Alive && window->queue && window->queue->alive)
        {
            result.push_back(topLevel);
        }
    }
    return result;
}

bool CurrentThreadOwns(CWindowManager& manager, HWND hwnd)
{
    SWindow* window = manager.FindUsable(hwnd);
    return window != nullptr && window->threadId == GetCurrentThreadId();
}
} // namespace

namespace PixoriaLib
{
namespace Win
{
bool IsMouseMessage(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

LRESULT CallWindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWindowManager& manager = CWindowManager::Get();
    SSubclassFrame frame{hwnd, {}, 0, nullptr};
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            return 0;
        }
        frame.chain = window->subclasses;
        frame.procedure = window->procedure;
    }
    frame.next = frame.chain.size();
    if(frame.chain.empty())
    {
        return frame.procedure != nullptr ? frame.procedure(hwnd, message, wParam, lParam)
                                          : DefWindowProcW(hwnd, message, wParam, lParam);
    }
    t_subclassFrames.push_back(&frame);
    struct SPop
    {
        ~SPop() { t_subclassFrames.pop_back(); }
    } pop;
    return InvokeFrame(frame, hwnd, message, wParam, lParam);
}

LRESULT SendMessageInternal(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT flags, DWORD timeout, bool* ok)
{
    CWindowManager& manager = CWindowManager::Get();
    if(ok != nullptr)
    {
        *ok = true;
    }
    if(hwnd == HWND_BROADCAST)
    {
        // Every top-level window in turn; the answers are not collected.
        for(HWND topLevel : TopLevelWindowsNow())
        {
            SendMessageInternal(topLevel, message, wParam, lParam, flags, timeout, nullptr);
        }
        return 0;
    }
    std::shared_ptr<CThreadQueue> target;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        if(manager.IsDesktopOrRoot(hwnd))
        {
            return 0;
        }
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            if(ok != nullptr)
            {
                *ok = false;
            }
            return 0;
        }
        if(window->threadId != GetCurrentThreadId())
        {
            target = window->queue;
        }
    }
    if(!target)
    {
        return CallWindowProcedure(hwnd, message, wParam, lParam);
    }

    const std::shared_ptr<CThreadQueue> own = manager.CurrentQueue();
    auto record = std::make_shared<SSendRecord>();
    record->hwnd = hwnd;
    record->message = message;
    record->wParam = wParam;
    record->lParam = lParam;
    record->sender = own;

    std::unique_lock<std::mutex> lock(manager.mutex);
    if(!target->alive)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        if(ok != nullptr)
        {
            *ok = false;
        }
        return 0;
    }
    target->sends.push_back(record);
    target->statusChanged |= QS_SENDMESSAGE;
    WakeQueue(*target);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
    ++own->sendDepth;
    while(!record->done)
    {
        if((flags & SMTO_BLOCK) == 0 && HasRunnableSends(*own))
        {
            lock.unlock();
            ProcessIncomingSends(own);
            lock.lock();
            continue;
        }
        if(timeout == INFINITE)
        {
            own->wake.wait(lock);
        }
        else if(own->wake.wait_until(lock, deadline) == std::cv_status::timeout && !record->done)
        {
            record->abandoned = true;
            --own->sendDepth;
            SetLastError(ERROR_TIMEOUT);
            if(ok != nullptr)
            {
                *ok = false;
            }
            return 0;
        }
    }
    --own->sendDepth;
    if(record->failed)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        if(ok != nullptr)
        {
            *ok = false;
        }
        return 0;
    }
    return record->result;
}

bool PostToWindowThread(HWND hwnd, std::function<void()> work)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr || !window->queue || !window->queue->alive)
    {
        return false;
    }
    auto record = std::make_shared<SSendRecord>();
    record->hwnd = hwnd;
    record->task = [work = std::move(work)]() -> LRESULT {
        work();
        return 0;
    };
    record->notifyOnly = true;
    record->deferWhileSending = true;
    window->queue->sends.push_back(record);
    WakeQueue(*window->queue);
    return true;
}

bool RunOnWindowThread(HWND hwnd, const std::function<void()>& work)
{
    CWindowManager& manager = CWindowManager::Get();
    std::shared_ptr<CThreadQueue> target;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            return false;
        }
        if(window->threadId != GetCurrentThreadId())
        {
            target = window->queue;
        }
    }
    if(!target)
    {
        work();
        return true;
    }
    const std::shared_ptr<CThreadQueue> own = manager.CurrentQueue();
    auto record = std::make_shared<SSendRecord>();
    record->hwnd = hwnd;
    record->task = [&work]() -> LRESULT {
        work();
        return 0;
    };
    record->sender = own;
    std::unique_lock<std::mutex> lock(manager.mutex);
    if(!target->alive)
    {
        return false;
    }
    target->sends.push_back(record);
    WakeQueue(*target);
    while(!record->done)
    {
        if(HasRunnableSends(*own))
        {
            lock.unlock();
            ProcessIncomingSends(own);
            lock.lock();
            continue;
        }
        own->wake.wait(lock);
    }
    return !record->failed;
}

bool WaitForThreadIdle(DWORD threadId, DWORD timeoutMs)
{
    CWindowManager& manager = CWindowManager::Get();
    std::unique_lock<std::mutex> lock(manager.mutex);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for(;;)
    {
        std::shared_ptr<CThreadQueue> queue = manager.FindQueue(threadId);
        if(queue && queue->waiting && queue->posted.empty() && queue->cookedInput.empty() && queue->rawInput.empty() &&
           queue->sends.empty() && !queue->quit && queue->presentWindows.empty() &&
           !HasVisiblePaint(manager, *queue, nullptr, nullptr) &&
           FindDueTimer(*queue, nullptr, GetTickCount64()) == nullptr)
        {
            return true;
        }
        if(manager.idleChanged.wait_until(lock, deadline) == std::cv_status::timeout)
        {
            return false;
        }
    }
}

void ProcessIncomingSends(const std::shared_ptr<CThreadQueue>& queue)
{
    CWindowManager& manager = CWindowManager::Get();
    for(;;)
    {
        std::shared_ptr<SSendRecord> record;
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            while(!queue->sends.empty() && queue->sends.front()->abandoned)
            {
                queue->sends.pop_front();
            }
            auto next = queue->sends.begin();
            if(queue->sendDepth > 0)
            {
                next = std::find_if(queue->sends.begin(), queue->sends.end(),
                                    [](const std::shared_ptr<SSendRecord>& candidate) {
                                        return !candidate->abandoned && !candidate->deferWhileSending;
                                    });
            }
            if(next == queue->sends.end())
            {
                return;
            }
            record = *next;
            queue->sends.erase(next);
            record->started = true;
            SWindow* window = manager.FindUsable(record->hwnd);
            if(window == nullptr || window->threadId != queue->threadId)
            {
                record->done = true;
                record->failed = true;
                if(std::shared_ptr<CThreadQueue> sender = record->sender.lock())
                {
                    sender->wake.notify_all();
                }
                continue;
            }
        }
        LRESULT result = 0;
        try
        {
            SSendContext context(record);
            result = record->task ? record->task()
                                  : CallWindowProcedure(record->hwnd, record->message, record->wParam, record->lParam);
        }
        catch(...)
        {
            // The sender must not wait for ever; the handler's own thread still sees the exception.
            CompleteRecord(manager, *record, 0, true);
            throw;
        }
        CompleteRecord(manager, *record, result, false);
    }
}
} // namespace Win
} // namespace PixoriaLib

LRESULT DefSubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if(t_subclassFrames.empty() || t_subclassFrames.back()->hwnd != hwnd)
    {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return InvokeFrame(*t_subclassFrames.back(), hwnd, message, wParam, lParam);
}

BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if(hwnd == nullptr)
    {
        return PostThreadMessageW(GetCurrentThreadId(), message, wParam, lParam);
    }
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    if(hwnd == HWND_BROADCAST)
    {
        SWindow* desktop = manager.Find(manager.desktop);
        for(HWND topLevel : desktop->children)
        {
            SWindow* window = manager.FindUsable(topLevel);
            if(window != nullptr && window->queue->alive && window->queue->posted.size() < PostedMessageLimit)
            {
                PostToQueueLocked(*window->queue, MakeMessage(manager, topLevel, message, wParam, lParam));
            }
        }
        return TRUE;
    }
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr || !window->queue || !window->queue->alive)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if(window->queue->posted.size() >= PostedMessageLimit)
    {
        SetLastError(ERROR_NOT_ENOUGH_QUOTA);
        return FALSE;
    }
    PostToQueueLocked(*window->queue, MakeMessage(manager, hwnd, message, wParam, lParam));
    return TRUE;
}

BOOL PostThreadMessageW(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    std::shared_ptr<CThreadQueue> queue = manager.FindQueue(threadId);
    if(!queue || !queue->alive)
    {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    if(queue->posted.size() >= PostedMessageLimit)
    {
        SetLastError(ERROR_NOT_ENOUGH_QUOTA);
        return FALSE;
    }
    PostToQueueLocked(*queue, MakeMessage(manager, nullptr, message, wParam, lParam));
    return TRUE;
}

LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageInternal(hwnd, message, wParam, lParam, SMTO_NORMAL, INFINITE, nullptr);
}

LRESULT SendMessageTimeoutW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT flags, UINT timeout,
                            DWORD_PTR* result)
{
    bool ok = true;
    const LRESULT value = SendMessageInternal(hwnd, message, wParam, lParam, flags, timeout, &ok);
    if(result != nullptr)
    {
        *result = static_cast<DWORD_PTR>(value);
    }
    return ok ? 1 : 0;
}

BOOL SendNotifyMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if(hwnd == HWND_BROADCAST)
    {
        for(HWND topLevel : TopLevelWindowsNow())
        {
            SendNotifyMessageW(topLevel, message, wParam, lParam);
        }
        return TRUE;
    }
    CWindowManager& manager = CWindowManager::Get();
    std::shared_ptr<CThreadQueue> target;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        if(window->threadId != GetCurrentThreadId())
        {
            target = window->queue;
            auto record = std::make_shared<SSendRecord>();
            record->hwnd = hwnd;
            record->message = message;
            record->wParam = wParam;
            record->lParam = lParam;
            record->notifyOnly = true;
            target->sends.push_back(record);
            WakeQueue(*target);
            return TRUE;
        }
    }
    CallWindowProcedure(hwnd, message, wParam, lParam);
    return TRUE;
}

BOOL PeekMessageW(MSG* message, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    if(message == nullptr)
    {
        return FALSE;
    }
    return Retrieve(message, hwnd, filterMin, filterMax, removeFlags, false, ~0ULL) == ERetrieve::Message ? TRUE
                                                                                                          : FALSE;
}

BOOL GetMessageW(MSG* message, HWND hwnd, UINT filterMin, UINT filterMax)
{
    if(message == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    const ERetrieve result = Retrieve(message, hwnd, filterMin, filterMax, PM_REMOVE, true, ~0ULL);
    if(result == ERetrieve::InvalidFilter)
    {
        return -1;
    }
    return message->message == WM_QUIT ? FALSE : TRUE;
}

BOOL WaitMessage()
{
    CWindowManager& manager = CWindowManager::Get();
    const std::shared_ptr<CThreadQueue> queue = manager.CurrentQueue();
    for(;;)
    {
        ProcessIncomingSends(queue);
        PresentPendingWindows(queue);
        std::unique_lock<std::mutex> lock(manager.mutex);
        if(HasRunnableSends(*queue))
        {
            continue;
        }
        const ULONGLONG now = GetTickCount64();
        CheckHoverLocked(manager, *queue, now);
        if(!queue->posted.empty() || !queue->cookedInput.empty() || !queue->rawInput.empty() || queue->quit ||
           HasVisiblePaint(manager, *queue, nullptr, nullptr) || FindDueTimer(*queue, nullptr, now) != nullptr)
        {
            return TRUE;
        }
        const ULONGLONG deadline = NextDeadline(manager, *queue);
        queue->waiting = true;
        manager.idleChanged.notify_all();
        if(deadline == ~0ULL)
        {
            queue->wake.wait(lock);
        }
        else if(deadline > now)
        {
            queue->wake.wait_for(lock, std::chrono::milliseconds(deadline - now));
        }
        queue->waiting = false;
    }
}

DWORD MsgWaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, DWORD timeout, DWORD wakeMask, DWORD flags)
{
    (void)handles;
    (void)flags;
    if(count != 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    CWindowManager& manager = CWindowManager::Get();
    const std::shared_ptr<CThreadQueue> queue = manager.CurrentQueue();
    const ULONGLONG limit = timeout == INFINITE ? ~0ULL : GetTickCount64() + timeout;
    for(;;)
    {
        if((wakeMask & QS_SENDMESSAGE) == 0)
        {
            // Sends are still handled; only waking for them is not asked for.
            ProcessIncomingSends(queue);
        }
        std::unique_lock<std::mutex> lock(manager.mutex);
        const ULONGLONG now = GetTickCount64();
        CheckHoverLocked(manager, *queue, now);
        bool ready = false;
        ready |= (wakeMask & QS_SENDMESSAGE) != 0 && HasRunnableSends(*queue);
        ready |= (wakeMask & QS_POSTMESSAGE) != 0 && (!queue->posted.empty() || queue->quit);
        ready |= (wakeMask & QS_INPUT) != 0 && (!queue->cookedInput.empty() || !queue->rawInput.empty());
        ready |= (wakeMask & QS_PAINT) != 0 && HasVisiblePaint(manager, *queue, nullptr, nullptr);
        ready |= (wakeMask & QS_TIMER) != 0 && FindDueTimer(*queue, nullptr, now) != nullptr;
        if(ready)
        {
            return WAIT_OBJECT_0;
        }
        if(now >= limit)
        {
            return WAIT_TIMEOUT;
        }
        const ULONGLONG deadline = std::min(NextDeadline(manager, *queue), limit);
        queue->waiting = true;
        manager.idleChanged.notify_all();
        if(deadline == ~0ULL)
        {
            queue->wake.wait(lock);
        }
        else if(deadline > now)
        {
            queue->wake.wait_for(lock, std::chrono::milliseconds(deadline - now));
        }
        queue->waiting = false;
    }
}

DWORD GetQueueStatus(UINT flags)
{
    CWindowManager& manager = CWindowManager::Get();
    const std::shared_ptr<CThreadQueue> queue = manager.CurrentQueue();
    std::lock_guard<std::mutex> lock(manager.mutex);
    UINT present = 0;
    if(!queue->posted.empty())
    {
        present |= QS_POSTMESSAGE | QS_ALLPOSTMESSAGE;
    }
    if(!queue->sends.empty())
    {
        present |= QS_SENDMESSAGE;
    }
    for(const SCookedInput& input : queue->cookedInput)
    {
        const UINT message = input.message.message;
        present |= (message >= WM_KEYFIRST && message <= WM_KEYLAST) ? QS_KEY
                   : message == WM_MOUSEMOVE                         ? QS_MOUSEMOVE
                                                                     : QS_MOUSEBUTTON;
    }
    if(!queue->rawInput.empty())
    {
        present |= QS_INPUT;
    }
    if(HasVisiblePaint(manager, *queue, nullptr, nullptr))
    {
        present |= QS_PAINT;
    }
    if(FindDueTimer(*queue, nullptr, GetTickCount64()) != nullptr)
    {
        present |= QS_TIMER;
    }
    const UINT changed = queue->statusChanged & flags;
    queue->statusChanged &= ~flags;
    return (static_cast<DWORD>(changed) << 16) | (present & flags);
}

BOOL GetInputState()
{
    return (GetQueueStatus(QS_INPUT) & QS_INPUT) != 0 ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG* message)
{
    if(message == nullptr || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN))
    {
        return FALSE;
    }
    wchar_t character = static_cast<wchar_t>(message->lPrivate);
    if(character == 0)
    {
        const int key = static_cast<int>(message->wParam);
        const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
        const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
        if(key >= 'A' && key <= 'Z')
        {
            const bool capital = (GetKeyState(VK_CAPITAL) & 1) != 0;
            character = control ? static_cast<wchar_t>(key - 'A' + 1)
                                : static_cast<wchar_t>((shift != capital) ? key : key - 'A' + 'a');
        }
        else if(key >= '0' && key <= '9' && !shift)
        {
            character = static_cast<wchar_t>(key);
        }
        else if(key == VK_SPACE || key == VK_RETURN || key == VK_BACK || key == VK_TAB || key == VK_ESCAPE)
        {
            character = static_cast<wchar_t>(key);
        }
    }
    if(character == 0)
    {
        return FALSE;
    }
    CWindowManager& manager = CWindowManager::Get();
    const std::shared_ptr<CThreadQueue> queue = manager.CurrentQueue();
    std::lock_guard<std::mutex> lock(manager.mutex);
    if(IsGoneLocked(manager, message->hwnd))
    {
        return FALSE;
    }
    MSG charMessage = *message;
    charMessage.message = message->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    charMessage.wParam = static_cast<WPARAM>(character);
    charMessage.lPrivate = 0;
    queue->posted.push_front(charMessage);
    return TRUE;
}

LRESULT DispatchMessageW(const MSG* message)
{
    if(message == nullptr || message->hwnd == nullptr)
    {
        return 0;
    }
    CWindowManager& manager = CWindowManager::Get();
    if(message->message == WM_TIMER && message->lParam != 0)
    {
        auto procedure = reinterpret_cast<TIMERPROC>(message->lParam);
        bool timerExists = false;
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            if(std::shared_ptr<CThreadQueue> queue = manager.CurrentQueueIfAny())
            {
                for(const STimer& timer : queue->timers)
                {
                    timerExists |=
                        timer.hwnd == message->hwnd && timer.id == message->wParam && timer.procedure == procedure;
                }
            }
        }
        if(timerExists)
        {
            procedure(message->hwnd, WM_TIMER, message->wParam, GetTickCount());
        }
        return 0;
    }
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        if(!CurrentThreadOwns(manager, message->hwnd))
        {
            SetLastError(manager.FindUsable(message->hwnd) == nullptr ? ERROR_INVALID_WINDOW_HANDLE
                                                                      : ERROR_WINDOW_OF_OTHER_THREAD);
            return 0;
        }
    }
    return CallWindowProcedure(message->hwnd, message->message, message->wParam, message->lParam);
}

void PostQuitMessage(int exitCode)
{
    CWindowManager& manager = CWindowManager::Get();
    const std::shared_ptr<CThreadQueue> queue = manager.CurrentQueue();
    std::lock_guard<std::mutex> lock(manager.mutex);
    queue->quit = true;
    queue->quitCode = exitCode;
    WakeQueue(*queue);
}

BOOL InSendMessage()
{
    return t_incomingSends.empty() ? FALSE : TRUE;
}

DWORD InSendMessageEx(LPVOID reserved)
{
    (void)reserved;
    if(t_incomingSends.empty())
    {
        return ISMEX_NOSEND;
    }
    const SSendRecord& record = *t_incomingSends.back();
    DWORD result = record.notifyOnly ? ISMEX_NOTIFY : ISMEX_SEND;
    if(record.replied)
    {
        result |= ISMEX_REPLIED;
    }
    return result;
}

BOOL ReplyMessage(LRESULT result)
{
    if(t_incomingSends.empty())
    {
        return FALSE;
    }
    SSendRecord& record = *t_incomingSends.back();
    if(record.replied || record.notifyOnly)
    {
        return FALSE;
    }
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    record.result = result;
    record.replied = true;
    record.done = true;
    if(std::shared_ptr<CThreadQueue> sender = record.sender.lock())
    {
        sender->wake.notify_all();
    }
    return TRUE;
}

LONG GetMessageTime()
{
    CWindowManager& manager = CWindowManager::Get();
    const std::shared_ptr<CThreadQueue> queue = manager.CurrentQueue();
    std::lock_guard<std::mutex> lock(manager.mutex);
    return static_cast<LONG>(queue->messageTime);
}

DWORD GetMessagePos()
{
    CWindowManager& manager = CWindowManager::Get();
    const std::shared_ptr<CThreadQueue> queue = manager.CurrentQueue();
    std::lock_guard<std::mutex> lock(manager.mutex);
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(queue->messagePos.x), static_cast<WORD>(queue->messagePos.y)));
}

LPARAM GetMessageExtraInfo()
{
    return 0;
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC timerProc)
{
    CWindowManager& manager = CWindowManager::Get();
    std::shared_ptr<CThreadQueue> queue = hwnd == nullptr ? manager.CurrentQueue() : nullptr;
    std::lock_guard<std::mutex> lock(manager.mutex);
    if(hwnd != nullptr)
    {
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        if(window->threadId != GetCurrentThreadId())
        {
            SetLastError(ERROR_ACCESS_DENIED);
            return 0;
        }
        queue = window->queue;
    }
    elapse = std::clamp(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    const ULONGLONG due = GetTickCount64() + elapse;
    if(hwnd == nullptr)
    {
        bool known = false;
        for(const STimer& timer : queue->timers)
        {
            known |= timer.hwnd == nullptr && timer.id == id && id != 0;
        }
        if(!known)
        {
            // A fresh id, different from every id the thread uses without a window.
            UINT_PTR candidate = 0x7FFE;
            bool used = true;
            while(used)
            {
                ++candidate;
                used = false;
                for(const STimer& timer : queue->timers)
                {
                    used |= timer.hwnd == nullptr && timer.id == candidate;
                }
            }
            id = candidate;
        }
    }
    for(STimer& timer : queue->timers)
    {
        if(timer.hwnd == hwnd && timer.id == id)
        {
            timer.elapse = elapse;
            timer.procedure = timerProc;
            timer.due = due;
            WakeQueue(*queue);
            return hwnd == nullptr ? id : (id != 0 ? id : 1);
        }
    }
    queue->timers.push_back(STimer{hwnd, id, elapse, timerProc, due});
    WakeQueue(*queue);
    return hwnd == nullptr ? id : (id != 0 ? id : 1);
}

BOOL KillTimer(HWND hwnd, UINT_PTR id)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    std::shared_ptr<CThreadQueue> queue;
    if(hwnd == nullptr)
    {
        queue = manager.CurrentQueueIfAny();
    }
    else if(SWindow* window = manager.Find(hwnd))
    {
        queue = window->queue;
    }
    if(!queue)
    {
        SetLastError(hwnd == nullptr ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    auto it = std::find_if(queue->timers.begin(), queue->timers.end(),
                           [&](const STimer& timer) { return timer.hwnd == hwnd && timer.id == id; });
    if(it == queue->timers.end())
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    queue->timers.erase(it);
    return TRUE;
}
