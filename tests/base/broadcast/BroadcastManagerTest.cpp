#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <typeinfo>
#include <vector>

#include "CBroadcastManager.h"
#include "CBroadcastMessage.h"
#include "ConditionWait.h"

using namespace PixoriaLib::Base;

namespace
{
// A subscriber that records what reaches it and runs a test action on every message.
class CProbe : public CQVBase
{
public:
    using Action = std::function<void(CProbe&, const CBroadcastMessage&)>;

    explicit CProbe(Action action = {}) : m_action(std::move(action)) {}
    ~CProbe() override { CBroadcastManager::Unsubscribe(this); }

    long long GetClassType() const override { return static_cast<long long>(typeid(CProbe).hash_code()); }

    void OnReceiveBroadcast(const CBroadcastMessage* message) override
    {
        {
            std::lock_guard<std::mutex> lock(m_guard);
            m_channels.push_back(message->GetChannel());
        }
        if(m_action)
            m_action(*this, *message);
    }

    std::vector<long long> Channels() const
    {
        std::lock_guard<std::mutex> lock(m_guard);
        return m_channels;
    }
    size_t Count(long long channel) const
    {
        std::lock_guard<std::mutex> lock(m_guard);
        return static_cast<size_t>(std::count(m_channels.begin(), m_channels.end(), channel));
    }

private:
    Action m_action;
    mutable std::mutex m_guard;
    std::vector<long long> m_channels;
};

constexpr long long Outer = 1;
constexpr long long Nested = 2;
constexpr long long Later = 3;
} // namespace

TEST(BroadcastMessageTest, ConstructionAndFields)
{
    const CBroadcastMessage plain;
    EXPECT_EQ(plain.GetChannel(), 0);
    EXPECT_EQ(plain.GetSender(), nullptr);

    CProbe sender;
    CBroadcastMessage message(0x1'2345'6789LL, &sender);
    EXPECT_EQ(message.GetChannel(), 0x1'2345'6789LL);
    EXPECT_EQ(message.GetSender(), &sender);
    message.SetChannel(0x7FFF'0000'0000'0001LL);
    EXPECT_EQ(message.GetChannel(), 0x7FFF'0000'0000'0001LL);

    CBroadcastMessage copy(message);
    EXPECT_EQ(copy.GetChannel(), message.GetChannel());
    EXPECT_EQ(copy.GetSender(), &sender);
    CBroadcastMessage assigned(5);
    EXPECT_EQ(assigned.GetSender(), nullptr);
    assigned = message;
    EXPECT_EQ(assigned.GetChannel(), message.GetChannel());

    // Messages and the manager keep the root's answer to the creation protocol.
    EXPECT_EQ(message.DuplicateObject(), nullptr);
    EXPECT_EQ(message.CreateNewObject(), nullptr);
    EXPECT_NE(message.GetClassType(), sender.GetClassType());
}

TEST(BroadcastManagerTest, NullAndUnknownObjectsChangeNothing)
{
    CBroadcastManager::Broadcast(nullptr); // no subscribers, no message: returns at once
    CBroadcastManager::Subscribe(nullptr);
    EXPECT_FALSE(CBroadcastManager::IsSubscribed(nullptr));

    CProbe stranger;
    CBroadcastManager::Unsubscribe(&stranger);
    EXPECT_FALSE(CBroadcastManager::IsSubscribed(&stranger));
    CBroadcastManager::Broadcast(CBroadcastMessage(Outer));
    EXPECT_TRUE(stranger.Channels().empty());
}

TEST(BroadcastManagerTest, EverySubscriberReceivesEveryMessageOnce)
{
    CProbe a, b, outsider;
    CBroadcastManager::Subscribe(&a);
    CBroadcastManager::Subscribe(&b);
    CBroadcastManager::Subscribe(&b); // twice: still one subscription

    CBroadcastManager::Broadcast(CBroadcastMessage(Outer));
    EXPECT_EQ(a.Channels(), std::vector<long long>{Outer});
    EXPECT_EQ(b.Channels(), std::vector<long long>{Outer});
    EXPECT_TRUE(outsider.Channels().empty());

    CBroadcastManager::Unsubscribe(&b); // one unsubscription ends a double subscription
    EXPECT_FALSE(CBroadcastManager::IsSubscribed(&b));
    CBroadcastManager::Broadcast(CBroadcastMessage(Later));
    EXPECT_EQ(a.Count(Later), 1u);
    EXPECT_EQ(b.Count(Later), 0u);
}

// Every receiver leaves the bus and then starts a nested broadcast: whatever the order of the
// walk, nobody hears anything after leaving, and everybody has left when the outer call returns.
TEST(BroadcastManagerTest, ReceiverThatLeavesHearsNoNestedBroadcast)
{
    std::vector<std::unique_ptr<CProbe>> probes;
    std::vector<int> messagesAfterLeaving(4, 0);
    std::vector<bool> left(4, false);
    for(int i = 0; i < 4; ++i)
    {
        probes.push_back(std::make_unique<CProbe>([&, i](CProbe& self, const CBroadcastMessage& message) {
            if(left[i])
                ++messagesAfterLeaving[i];
            if(message.GetChannel() == Outer)
            {
                CBroadcastManager::Unsubscribe(&self);
                left[i] = true;
                CBroadcastManager::Broadcast(CBroadcastMessage(Nested));
            }
        }));
        CBroadcastManager::Subscribe(probes.back().get());
    }

    CBroadcastManager::Broadcast(CBroadcastMessage(Outer));

    size_t nestedTotal = 0;
    for(int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(messagesAfterLeaving[i], 0) << "probe " << i;
        EXPECT_EQ(probes[i]->Count(Outer), 1u);
        EXPECT_FALSE(CBroadcastManager::IsSubscribed(probes[i].get()));
        nestedTotal += probes[i]->Count(Nested);
    }
    // The k-th receiver walked hears the nested broadcasts of the k-1 receivers walked before it.
    EXPECT_EQ(nestedTotal, 3u + 2u + 1u + 0u);
}

TEST(BroadcastManagerTest, ObjectSubscribedDuringBroadcastWaitsForTheNextOne)
{
    CProbe newcomer;
    CProbe host([&](CProbe&, const CBroadcastMessage& message) {
        if(message.GetChannel() != Outer)
            return;
        CBroadcastManager::Subscribe(&newcomer);
        CBroadcastManager::Broadcast(CBroadcastMessage(Nested)); // nested: not for the newcomer
    });
    CBroadcastManager::Subscribe(&host);

    CBroadcastManager::Broadcast(CBroadcastMessage(Outer));
    EXPECT_TRUE(newcomer.Channels().empty());
    EXPECT_EQ(host.Count(Nested), 1u);
    EXPECT_TRUE(CBroadcastManager::IsSubscribed(&newcomer));

    CBroadcastManager::Broadcast(CBroadcastMessage(Later));
    EXPECT_EQ(newcomer.Channels(), std::vector<long long>{Later});
}

TEST(BroadcastManagerTest, UnsubscribeThenSubscribeWithinOneBroadcastStandsAndIsNotSkipped)
{
    CProbe fickle([](CProbe& self, const CBroadcastMessage& message) {
        if(message.GetChannel() != Outer)
            return;
        CBroadcastManager::Unsubscribe(&self);
        CBroadcastManager::Subscribe(&self);
        CBroadcastManager::Broadcast(CBroadcastMessage(Nested));
    });
    CBroadcastManager::Subscribe(&fickle);

    CBroadcastManager::Broadcast(CBroadcastMessage(Outer));
    EXPECT_EQ(fickle.Channels(), (std::vector<long long>{Outer, Nested}));
    EXPECT_TRUE(CBroadcastManager::IsSubscribed(&fickle));
}

TEST(BroadcastManagerTest, SubscribeThenUnsubscribeWithinOneBroadcastLeavesItOut)
{
    CProbe guest;
    CProbe host([&](CProbe&, const CBroadcastMessage& message) {
        if(message.GetChannel() != Outer)
            return;
        CBroadcastManager::Subscribe(&guest);
        CBroadcastManager::Unsubscribe(&guest);
    });
    CBroadcastManager::Subscribe(&host);
    CBroadcastManager::Broadcast(CBroadcastMessage(Outer));
    EXPECT_FALSE(CBroadcastManager::IsSubscribed(&guest));
    CBroadcastManager::Broadcast(CBroadcastMessage(Later));
    EXPECT_TRUE(guest.Channels().empty());
}

// A receiver that destroys other subscribers (which leave the bus in their destructors) while the
// broadcast walks on: the destroyed objects are not called, whatever the order of the walk.
TEST(BroadcastManagerTest, ReceiverDestroyingOtherSubscribersDuringBroadcast)
{
    std::vector<std::unique_ptr<CProbe>> victims;
    for(int i = 0; i < 5; ++i)
    {
        victims.push_back(std::make_unique<CProbe>());
        CBroadcastManager::Subscribe(victims.back().get());
    }
    CProbe closer([&](CProbe&, const CBroadcastMessage& message) {
        if(message.GetChannel() == Outer)
            victims.clear();
    });
    CBroadcastManager::Subscribe(&closer);
    CBroadcastManager::Broadcast(CBroadcastMessage(Outer)); // ASan reports any call into a freed probe
    EXPECT_TRUE(victims.empty());
    CBroadcastManager::Broadcast(CBroadcastMessage(Later));
    EXPECT_EQ(closer.Count(Later), 1u);
}

TEST(BroadcastManagerTest, ExceptionFromReceiverLeavesTheBusUsable)
{
    CProbe thrower([](CProbe&, const CBroadcastMessage& message) {
        if(message.GetChannel() == Outer)
            throw std::runtime_error("receiver failed");
    });
    CBroadcastManager::Subscribe(&thrower);
    EXPECT_THROW(CBroadcastManager::Broadcast(CBroadcastMessage(Outer)), std::runtime_error);

    // Not inside a broadcast any more: a new object hears the next message at once.
    CProbe later;
    CBroadcastManager::Subscribe(&later);
    CBroadcastManager::Broadcast(CBroadcastMessage(Later));
    EXPECT_EQ(later.Channels(), std::vector<long long>{Later});
    CBroadcastManager::Unsubscribe(&thrower); // must not wait for a delivery that ended by throwing
}

// Unsubscribe from outside any receiver waits for a delivery to the object that is running on
// another thread, so the object can be destroyed safely afterwards.
TEST(BroadcastManagerTest, UnsubscribeWaitsForDeliveryOnAnotherThread)
{
    std::atomic<bool> entered{false};
    std::atomic<bool> release{false};
    std::atomic<bool> deliveryEnded{false};
    CProbe slow([&](CProbe&, const CBroadcastMessage&) {
        entered = true;
        while(!release)
            std::this_thread::yield();
        deliveryEnded = true;
    });
    CBroadcastManager::Subscribe(&slow);

    std::thread sender([] { CBroadcastManager::Broadcast(CBroadcastMessage(Outer)); });
    while(!entered)
        std::this_thread::yield();

    std::atomic<bool> unsubscribed{false};
    std::atomic<bool> returnedDuringDelivery{false};
    std::thread leaver([&] {
        CBroadcastManager::Unsubscribe(&slow);
        returnedDuringDelivery = !deliveryEnded;
        unsubscribed = true;
    });
    // Unsubscribe removes the object before it waits, under the lock that IsSubscribed takes; once the
    // object is gone the leaver is waiting for the delivery.
    EXPECT_TRUE(ConditionWait::Until([&] { return !CBroadcastManager::IsSubscribed(&slow); }));
    EXPECT_FALSE(unsubscribed) << "Unsubscribe returned while the object was still being called";
    release = true;
    leaver.join();
    sender.join();
    EXPECT_TRUE(unsubscribed);
    EXPECT_FALSE(returnedDuringDelivery) << "Unsubscribe returned before the delivery to the object ended";
}

// Two receivers, called at the same time on two threads, unsubscribe each other: neither waits.
TEST(BroadcastManagerTest, ReceiversUnsubscribingEachOtherOnTwoThreadsDoNotDeadlock)
{
    std::barrier bothInside(2);
    CProbe* first = nullptr;
    CProbe* second = nullptr;
    CProbe a([&](CProbe&, const CBroadcastMessage& m) {
        if(m.GetChannel() != Outer)
            return;
        bothInside.arrive_and_wait();
        CBroadcastManager::Unsubscribe(second);
    });
    CProbe b([&](CProbe&, const CBroadcastMessage& m) {
        if(m.GetChannel() != Nested)
            return;
        bothInside.arrive_and_wait();
        CBroadcastManager::Unsubscribe(first);
    });
    first = &a;
    second = &b;
    CBroadcastManager::Subscribe(&a);
    CBroadcastManager::Subscribe(&b);

    std::thread one([] { CBroadcastManager::Broadcast(CBroadcastMessage(Outer)); });
    std::thread two([] { CBroadcastManager::Broadcast(CBroadcastMessage(Nested)); });
    one.join();
    two.join();
    EXPECT_FALSE(CBroadcastManager::IsSubscribed(&a));
    EXPECT_FALSE(CBroadcastManager::IsSubscribed(&b));
}

// Several threads subscribe, broadcast, unsubscribe and destroy their own receivers while a shared
// receiver subscribes and unsubscribes objects and broadcasts nested messages from inside its call.
TEST(BroadcastManagerTest, ConcurrentSubscribeBroadcastAndDestroy)
{
    constexpr int Threads = 8;
    constexpr int Rounds = 400;
    constexpr long long Chatter = 10;

    CProbe churn; // subscribed and unsubscribed by the shared receiver
    std::atomic<long long> nestedSent{0};
    CProbe shared([&](CProbe&, const CBroadcastMessage& message) {
        if(message.GetChannel() == Chatter)
            return;
        CBroadcastManager::Subscribe(&churn);
        if(message.GetChannel() % 3 == 0)
        {
            ++nestedSent;
            CBroadcastManager::Broadcast(CBroadcastMessage(Chatter));
        }
        CBroadcastManager::Unsubscribe(&churn);
    });
    CBroadcastManager::Subscribe(&shared);

    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for(int t = 0; t < Threads; ++t)
    {
        threads.emplace_back([&, t] {
            CProbe token; // identifies this thread's messages
            for(int round = 0; round < Rounds; ++round)
            {
                const long long channel = 100 + t * Rounds + round;
                auto mine = std::make_unique<CProbe>();
                CBroadcastManager::Subscribe(mine.get());
                CBroadcastManager::Broadcast(CBroadcastMessage(channel, &token));
                CBroadcastManager::Unsubscribe(mine.get());
                CBroadcastManager::Broadcast(CBroadcastMessage(channel, &token));
                if(mine->Count(channel) != 1)
                    ++failures;
                mine.reset(); // destroyed while the other threads keep broadcasting
            }
        });
    }
    for(std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(shared.Count(Chatter), static_cast<size_t>(nestedSent.load()));
    EXPECT_EQ(shared.Channels().size() - shared.Count(Chatter), size_t{2 * Threads * Rounds});
    EXPECT_TRUE(CBroadcastManager::IsSubscribed(&shared));
    EXPECT_FALSE(CBroadcastManager::IsSubscribed(&churn));
}
