#include "CWindowManager.h"

#include "CWindowSurface.h"

namespace PixoriaLib
{
namespace Win
{
namespace
{
// Ends the thread's part of the layer when the thread ends: its windows are destroyed, senders
// waiting for it are released, and its queue is forgotten.
struct SQueueHolder
{
    std::shared_ptr<CThreadQueue> queue;

    ~SQueueHolder()
    {
        if(!queue)
        {
            return;
        }
        DestroyThreadWindows(queue->threadId);
        CWindowManager& manager = CWindowManager::Get();
        std::deque<std::shared_ptr<SSendRecord>> pending;
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            queue->alive = false;
            pending.swap(queue->sends);
            manager.queues.erase(queue->threadId);
            for(const std::shared_ptr<SSendRecord>& record : pending)
            {
                record->done = true;
                record->failed = true;
                if(std::shared_ptr<CThreadQueue> sender = record->sender.lock())
                {
                    sender->wake.notify_all();
                }
            }
            if(manager.captureWindow != nullptr && manager.Find(manager.captureWindow) == nullptr)
            {
                manager.captureWindow = nullptr;
            }
        }
    }
};

thread_local SQueueHolder t_queueHolder;
} // namespace

CWindowManager& CWindowManager::Get()
{
    // Never destroyed: windows of other threads may outlive static destruction.
    static CWindowManager* manager = new CWindowManager();
    return *manager;
}

CWindowManager::CWindowManager()
{
    auto makeRoot = [this](DWORD style) {
        auto window = std::make_unique<SWindow>();
        window->handle = NewHandle();
        window->style = style;
        window->state = SWindow::EState::Alive;
        const HWND handle = window->handle;
        windows.emplace(handle, std::move(window));
        return handle;
    };
    desktop = makeRoot(WS_VISIBLE | WS_CLIPCHILDREN);
    messageRoot = makeRoot(0);
}

HWND CWindowManager::NewHandle()
{
    const UINT_PTR value = m_nextHandle;
    m_nextHandle += 2;
    if(m_nextHandle > 0x7FFFFFF0)
    {
        m_nextHandle = 0x10020;
    }
    return reinterpret_cast<HWND>(value);
}

SWindow* CWindowManager::Find(HWND hwnd)
{
    if(hwnd == nullptr)
    {
        return nullptr;
    }
    auto it = windows.find(hwnd);
    if(it == windows.end() || it->second->state == SWindow::EState::Destroyed)
    {
        return nullptr;
    }
    return it->second.get();
}

SWindow* CWindowManager::FindUsable(HWND hwnd)
{
    if(IsDesktopOrRoot(hwnd))
    {
        return nullptr;
    }
    return Find(hwnd);
}

std::shared_ptr<CThreadQueue> CWindowManager::FindQueue(DWORD threadId)
{
    auto it = queues.find(threadId);
    return it == queues.end() ? nullptr : it->second;
}

std::shared_ptr<CThreadQueue> CWindowManager::CurrentQueue()
{
    if(t_queueHolder.queue)
    {
        return t_queueHolder.queue;
    }
    auto queue = std::make_shared<CThreadQueue>(GetCurrentThreadId());
    {
        std::lock_guard<std::mutex> lock(mutex);
        queues[queue->threadId] = queue;
    }
    t_queueHolder.queue = queue;
    return queue;
}

std::shared_ptr<CThreadQueue> CWindowManager::CurrentQueueIfAny()
{
    return t_queueHolder.queue;
}

POINT ClientOriginOnScreen(CWindowManager& manager, const SWindow& window)
{
    POINT origin{window.rect.left + window.client.left, window.rect.top + window.client.top};
    if(window.parent != nullptr && !manager.IsDesktopOrRoot(window.parent))
    {
        if(SWindow* parent = manager.Find(window.parent))
        {
            const POINT parentOrigin = ClientOriginOnScreen(manager, *parent);
            origin.x += parentOrigin.x;
            origin.y += parentOrigin.y;
        }
    }
    return origin;
}

RECT WindowRectOnScreen(CWindowManager& manager, const SWindow& window)
{
    RECT rect = window.rect;
    if(window.parent != nullptr && !manager.IsDesktopOrRoot(window.parent))
    {
        if(SWindow* parent = manager.Find(window.parent))
        {
            const POINT parentOrigin = ClientOriginOnScreen(manager, *parent);
            OffsetRect(&rect, parentOrigin.x, parentOrigin.y);
        }
    }
    return rect;
}

POINT OffsetInTopLevel(CWindowManager& manager, const SWindow& window)
{
    if(window.parent == nullptr || manager.IsDesktopOrRoot(window.parent))
    {
        return POINT{0, 0};
    }
    SWindow* parent = manager.Find(window.parent);
    if(parent == nullptr)
    {
        return POINT{0, 0};
    }
    const POINT parentOffset = OffsetInTopLevel(manager, *parent);
    return POINT{parentOffset.x + parent->client.left + window.rect.left,
                 parentOffset.y + parent->client.top + window.rect.top};
}

HWND TopLevelOf(CWindowManager& manager, HWND hwnd)
{
    SWindow* window = manager.Find(hwnd);
    while(window != nullptr && window->parent != nullptr && !manager.IsDesktopOrRoot(window->parent))
    {
        window = manager.Find(window->parent);
    }
    return window == nullptr ? nullptr : window->handle;
}

bool IsVisibleLocked(CWindowManager& manager, const SWindow& window)
{
    const SWindow* current = &window;
    while(current != nullptr)
    {
        if((current->style & WS_VISIBLE) == 0)
        {
            return false;
        }
        if(current->parent == nullptr || manager.IsDesktopOrRoot(current->parent))
        {
            return current->parent == manager.desktop;
        }
        current = manager.Find(current->parent);
    }
    return false;
}

bool IsEnabledLocked(CWindowManager& manager, const SWindow& window)
{
    (void)manager;
    return (window.style & WS_DISABLED) == 0;
}

bool IsDescendantLocked(CWindowManager& manager, HWND ancestor, HWND hwnd)
{
    SWindow* window = manager.Find(hwnd);
    while(window != nullptr && window->parent != nullptr)
    {
        if(window->parent == ancestor)
        {
            return true;
        }
        if(manager.IsDesktopOrRoot(window->parent))
        {
            return false;
        }
        window = manager.Find(window->parent);
    }
    return false;
}

void WakeQueue(CThreadQueue& queue)
{
    queue.wake.notify_all();
}

void PostToQueueLocked(CThreadQueue& queue, const MSG& message)
{
    queue.posted.push_back(message);
    queue.statusChanged |= QS_POSTMESSAGE | QS_ALLPOSTMESSAGE;
    WakeQueue(queue);
}
} // namespace Win
} // namespace PixoriaLib
