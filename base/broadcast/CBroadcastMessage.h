// A message of the broadcast bus: a channel telling what happened and, optionally, who sent it.
#pragma once

#include "CQVBase.h"

namespace PixoriaLib
{
namespace Base
{
// Messages are plain values owned by the sender, usually a local object; the bus keeps no pointer
// to a message after CBroadcastManager::Broadcast returns. Classes derived from it add the fields a
// receiver fills in for the sender.
class PIXORIALIB_API CBroadcastMessage : public CQVBase
{
public:
    CBroadcastMessage();
    explicit CBroadcastMessage(long long channel);
    CBroadcastMessage(long long channel, const CQVBase* sender);
    CBroadcastMessage(const CBroadcastMessage& other);
    CBroadcastMessage& operator=(const CBroadcastMessage& other);
    ~CBroadcastMessage() override;

    long long GetClassType() const override;

    virtual void SetChannel(long long channel);
    virtual long long GetChannel() const;
    // The object on whose behalf the message is sent; may be null.
    virtual void SetSender(const CQVBase* sender);
    virtual const CQVBase* GetSender() const;

private:
    long long m_channel = 0;
    const CQVBase* m_sender = nullptr;
};
} // namespace Base
} // namespace PixoriaLib
