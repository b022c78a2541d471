#include "CBroadcastMessage.h"

#include <typeinfo>

namespace PixoriaLib
{
namespace Base
{
CBroadcastMessage::CBroadcastMessage() = default;

CBroadcastMessage::CBroadcastMessage(long long channel) : m_channel(channel)
{
}

CBroadcastMessage::CBroadcastMessage(long long channel, const CQVBase* sender) : m_channel(channel), m_sender(sender)
{
}

CBroadcastMessage::CBroadcastMessage(const CBroadcastMessage& other)
    : CQVBase(other), m_channel(other.m_channel), m_sender(other.m_sender)
{
}

CBroadcastMessage& CBroadcastMessage::operator=(const CBroadcastMessage& other)
{
    CQVBase::operator=(other);
    m_channel = other.m_channel;
    m_sender = other.m_sender;
    return *this;
}

CBroadcastMessage::~CBroadcastMessage() = default;

long long CBroadcastMessage::GetClassType() const
{
    return static_cast<long long>(typeid(CBroadcastMessage).hash_code());
}

void CBroadcastMessage::SetChannel(long long channel)
{
    m_channel = channel;
}

long long CBroadcastMessage::GetChannel() const
{
    return m_channel;
}

void CBroadcastMessage::SetSender(const CQVBase* sender)
{
    m_sender = sender;
}

const CQVBase* CBroadcastMessage::GetSender() const
{
    return m_sender;
}
} // namespace Base
} // namespace PixoriaLib
