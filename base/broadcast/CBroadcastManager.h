// The broadcast bus: any object tells every subscribed object that something happened.
#pragma once

#include "CBroadcastMessage.h"
#include "CQVBase.h"

namespace PixoriaLib
{
namespace Base
{
// Subscribers receive every message through their OnReceiveBroadcast, synchronously and on the
// sender's thread, and look at the channel and the message class to decide whether they care.
// The bus owns none of its subscribers.
//
// Changes made while a broadcast runs:
// - an object that unsubscribes receives nothing more from the running broadcast, nor from the
//   broadcasts nested in it;
// - an object that subscribes receives nothing from the running broadcast or those nested in it
//   (on the thread that runs it); it receives the broadcasts started after its subscription.
// Subscribing twice leaves one subscription; unsubscribing an object that is not subscribed does
// nothing.
//
// Threads: every operation may be called from any thread, also from inside a receiver. No lock is
// held while a receiver runs, so receivers may subscribe, unsubscribe and broadcast freely.
// Unsubscribe called outside any receiver returns only when the deliveries to that object running
// on other threads have finished, so the object may be destroyed right after it; called from
// inside a receiver it does not wait (two receivers unsubscribing each other would deadlock), and
// the caller must then not destroy an object that another thread may still be calling. A caller
// must not hold a lock in Unsubscribe that the object's receiver takes.
//
// An exception that leaves a receiver ends the broadcast and reaches the sender; the bus stays
// consistent.
class PIXORIALIB_API CBroadcastManager : public CQVBase
{
public:
    ~CBroadcastManager() override;

    long long GetClassType() const override;

    // Null does nothing.
    static void Broadcast(const CBroadcastMessage* message);
    static void Broadcast(const CBroadcastMessage& message);
    // Null does nothing.
    static void Subscribe(const CQVBase* object);
    static void Unsubscribe(const CQVBase* object);
    static bool IsSubscribed(const CQVBase* object);

private:
    CBroadcastManager();
};
} // namespace Base
} // namespace PixoriaLib
