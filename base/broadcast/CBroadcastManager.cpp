#include "CBroadcastManager.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>
#include <typeinfo>
#include <unordered_set>
#include <utility>
#include <vector>

namespace PixoriaLib
{
namespace Base
{
namespace
{
struct CDelivery
{
    const CQVBase* receiver;
    std::thread::id thread;
};

// The process-wide bus. It is never destroyed, so objects that unsubscribe from destructors of
// other static objects at unload still find it.
struct CBusState
{
    std::mutex guard;
    std::condition_variable deliveryDone;
    std::unordered_set<const CQVBase*> subscribers;
    std::vector<CDelivery> deliveries; // receivers being called right now, on which thread
};

CBusState& Bus()
{
    alignas(CBusState) static unsigned char storage[sizeof(CBusState)];
    static CBusState* state = new (storage) CBusState();
    return *state;
}

// Made when the library is loaded.
[[maybe_unused]] const CBusState& g_busAtLoad = Bus();

// The running broadcasts of this thread: how deeply they are nested, and the subscribers the
// outermost one found when it started; nested broadcasts walk the same list.
thread_local int t_depth = 0;
thread_local const std::vector<const CQVBase*>* t_recipients = nullptr;

bool HasDeliveryOnOtherThread(const CBusState& bus, const CQVBase* object)
{
    const std::thread::id self = std::this_thread::get_id();
    return std::any_of(bus.deliveries.begin(), bus.deliveries.end(), [&](const CDelivery& delivery) {
        return delivery.receiver == object && delivery.thread != self;
    });
}

void EndDelivery(CBusState& bus, const CQVBase* receiver)
{
    std::lock_guard<std::mutex> lock(bus.guard);
    const std::thread::id self = std::this_thread::get_id();
    for(auto it = bus.deliveries.end(); it != bus.deliveries.begin();)
    {
        --it;
        if(it->receiver == receiver && it->thread == self)
        {
            bus.deliveries.erase(it);
            break;
        }
    }
    bus.deliveryDone.notify_all();
}

// Calls one receiver unless it has left the bus; no lock is held during the call.
void Deliver(CBusState& bus, const CQVBase* receiver, const CBroadcastMessage* message)
{
    {
        std::lock_guard<std::mutex> lock(bus.guard);
        if(!bus.subscribers.contains(receiver))
            return;
        bus.deliveries.push_back({receiver, std::this_thread::get_id()});
    }
    struct CEndGuard
    {
        CBusState& bus;
        const CQVBase* receiver;
        ~CEndGuard() { EndDelivery(bus, receiver); }
    } end{bus, receiver};
    // Subscribers are registered as const objects; receiving changes them.
    const_cast<CQVBase*>(receiver)->OnReceiveBroadcast(message);
}
} // namespace

CBroadcastManager::CBroadcastManager() = default;

CBroadcastManager::~CBroadcastManager() = default;

long long CBroadcastManager::GetClassType() const
{
    return static_cast<long long>(typeid(CBroadcastManager).hash_code());
}

void CBroadcastManager::Broadcast(const CBroadcastMessage* message)
{
    if(!message)
        return;
    CBusState& bus = Bus();

    std::vector<const CQVBase*> ownRecipients;
    const std::vector<const CQVBase*>* recipients = t_recipients;
    if(!recipients)
    {
        std::lock_guard<std::mutex> lock(bus.guard);
        ownRecipients.assign(bus.subscribers.begin(), bus.subscribers.end());
        recipients = &ownRecipients;
    }

    struct CDepthGuard
    {
        const std::vector<const CQVBase*>* outer;
        CDepthGuard(const std::vector<const CQVBase*>* recipients) : outer(t_recipients)
        {
            ++t_depth;
            t_recipients = recipients;
        }
        ~CDepthGuard()
        {
            --t_depth;
            t_recipients = outer;
        }
    } depth(recipients);

    for(const CQVBase* receiver : *recipients)
        Deliver(bus, receiver, message);
}

void CBroadcastManager::Broadcast(const CBroadcastMessage& message)
{
    Broadcast(&message);
}

void CBroadcastManager::Subscribe(const CQVBase* object)
{
    if(!object)
        return;
    CBusState& bus = Bus();
    std::lock_guard<std::mutex> lock(bus.guard);
    bus.subscribers.insert(object);
}

void CBroadcastManager::Unsubscribe(const CQVBase* object)
{
    if(!object)
        return;
    CBusState& bus = Bus();
    std::unique_lock<std::mutex> lock(bus.guard);
    bus.subscribers.erase(object);
    if(t_depth == 0)
        bus.deliveryDone.wait(lock, [&] { return !HasDeliveryOnOtherThread(bus, object); });
}

bool CBroadcastManager::IsSubscribed(const CQVBase* object)
{
    CBusState& bus = Bus();
    std::lock_guard<std::mutex> lock(bus.guard);
    return bus.subscribers.contains(object);
}
} // namespace Base
} // namespace PixoriaLib
