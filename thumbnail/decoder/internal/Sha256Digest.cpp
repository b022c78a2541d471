// The one file that talks to Crypto++.
#include "Sha256Digest.h"

#include <cryptopp/sha.h>

namespace VantoriumThumbnail
{
struct CSha256Digest::sState
{
    CryptoPP::SHA256 hash;
};

CSha256Digest::CSha256Digest() : m_State(std::make_unique<sState>())
{
}

CSha256Digest::~CSha256Digest() = default;

void CSha256Digest::Update(const std::uint8_t* data, std::size_t length)
{
    m_State->hash.Update(data, length);
}

void CSha256Digest::Final(std::uint8_t* digest)
{
    m_State->hash.Final(digest);
}
} // namespace VantoriumThumbnail
