#include "internal/CryptoAdapter.h"

#include <cryptopp/eccrypto.h>
#include <cryptopp/integer.h>
#include <cryptopp/oids.h>
#include <cryptopp/osrng.h>
#include <cryptopp/rsa.h>
#include <cryptopp/secblock.h>
#include <cryptopp/sha.h>

#include <optional>

namespace PixoriaLib
{
namespace Base
{
namespace
{
CryptoPP::Integer ToInteger(CByteSpan bytes)
{
    return CryptoPP::Integer(bytes.data(), bytes.size(), CryptoPP::Integer::UNSIGNED);
}

CByteVector ToBytes(const CryptoPP::Integer& value)
{
    CByteVector bytes(value.MinEncodedSize(CryptoPP::Integer::UNSIGNED));
    value.Encode(bytes.data(), bytes.size(), CryptoPP::Integer::UNSIGNED);
    return bytes;
}

template<typename Hash>
void HashInto(const unsigned char* data, size_t size, unsigned char* digest)
{
    Hash().CalculateDigest(digest, data, size);
}
} // namespace

// ---- digests -----------------------------------------------------------------------------------

namespace Crypto
{
size_t DigestSize(EDigest kind)
{
    switch(kind)
    {
    case EDigest::SHA1:
        return CryptoPP::SHA1::DIGESTSIZE;
    case EDigest::SHA224:
        return CryptoPP::SHA224::DIGESTSIZE;
    case EDigest::SHA256:
        return CryptoPP::SHA256::DIGESTSIZE;
    case EDigest::SHA384:
        return CryptoPP::SHA384::DIGESTSIZE;
    case EDigest::SHA512:
        return CryptoPP::SHA512::DIGESTSIZE;
    }
    return 0;
}

bool Digest(EDigest kind, const unsigned char* data, size_t size, unsigned char* digest)
{
    try
    {
        switch(kind)
        {
        case EDigest::SHA1:
            HashInto<CryptoPP::SHA1>(data, size, digest);
            return true;
        case EDigest::SHA224:
            HashInto<CryptoPP::SHA224>(data, size, digest);
            return true;
        case EDigest::SHA256:
            HashInto<CryptoPP::SHA256>(data, size, digest);
            return true;
        case EDigest::SHA384:
            HashInto<CryptoPP::SHA384>(data, size, digest);
            return true;
        case EDigest::SHA512:
            HashInto<CryptoPP::SHA512>(data, size, digest);
            return true;
        }
    }
    catch(const std::exception&)
    {
    }
    return false;
}
} // namespace Crypto

// ---- RSA ---------------------------------------------------------------------------------------

struct CInternalRSACryptography::CKeys
{
    std::optional<CryptoPP::RSAFunction> publicKey;
    std::optional<CryptoPP::InvertibleRSAFunction> privateKey;
};

namespace
{
constexpr unsigned int ThoroughValidation = 3;

template<typename Key>
bool IsValid(const Key& key)
{
    try
    {
        CryptoPP::AutoSeededRandomPool pool;
        return key.Validate(pool, ThoroughValidation);
    }
    catch(const std::exception&)
    {
        return false;
    }
}

// Checks that the input fits the modulus: by length first, then by value.
CInternalRSACryptography::ERawResult CheckInput(CByteSpan input, const CryptoPP::Integer& modulus,
                                                CryptoPP::Integer& value)
{
    using ERawResult = CInternalRSACryptography::ERawResult;
    if(input.empty() || input.size() > modulus.ByteCount())
        return ERawResult::InputTooLong;
    value = ToInteger(input);
    if(value >= modulus)
        return ERawResult::InputOutOfRange;
    return ERawResult::OK;
}
} // namespace

CInternalRSACryptography::CInternalRSACryptography() : m_keys(std::make_unique<CKeys>())
{
}

CInternalRSACryptography::~CInternalRSACryptography() = default;

bool CInternalRSACryptography::GenerateKeyPair(unsigned int bits)
{
    try
    {
        CryptoPP::AutoSeededRandomPool pool;
        CryptoPP::InvertibleRSAFunction privateKey;
        privateKey.Initialize(pool, bits, CryptoPP::Integer(65537));
        CryptoPP::RSAFunction publicKey;
        publicKey.Initialize(privateKey.GetModulus(), privateKey.GetPublicExponent());
        if(!IsValid(privateKey) || !IsValid(publicKey))
            return false;
        m_keys->privateKey = std::move(privateKey);
        m_keys->publicKey = std::move(publicKey);
        return true;
    }
    catch(const std::exception&)
    {
        return false;
    }
}

bool CInternalRSACryptography::SetPrivateKey(CByteSpan n, CByteSpan e, CByteSpan d)
{
    try
    {
        CryptoPP::InvertibleRSAFunction key;
        key.Initialize(ToInteger(n), ToInteger(e), ToInteger(d)); // derives the factors
        if(!IsValid(key))
            return false;
        m_keys->privateKey = std::move(key);
        return true;
    }
    catch(const std::exception&)
    {
        return false;
    }
}

bool CInternalRSACryptography::GetPrivateKey(CByteVector& n, CByteVector& e, CByteVector& d) const
{
    if(!m_keys->privateKey)
        return false;
    n = ToBytes(m_keys->privateKey->GetModulus());
    e = ToBytes(m_keys->privateKey->GetPublicExponent());
    d = ToBytes(m_keys->privateKey->GetPrivateExponent());
    return true;
}

bool CInternalRSACryptography::SetPublicKey(CByteSpan n, CByteSpan e)
{
    try
    {
        CryptoPP::RSAFunction key;
        key.Initialize(ToInteger(n), ToInteger(e));
        if(!IsValid(key))
            return false;
        m_keys->publicKey = std::move(key);
        return true;
    }
    catch(const std::exception&)
    {
        return false;
    }
}

bool CInternalRSACryptography::GetPublicKey(CByteVector& n, CByteVector& e) const
{
    if(!m_keys->publicKey)
        return false;
    n = ToBytes(m_keys->publicKey->GetModulus());
    e = ToBytes(m_keys->publicKey->GetPublicExponent());
    return true;
}

bool CInternalRSACryptography::IsPrivateKeyValid() const
{
    return m_keys->privateKey && IsValid(*m_keys->privateKey);
}

bool CInternalRSACryptography::IsPublicKeyValid() const
{
    return m_keys->publicKey && IsValid(*m_keys->publicKey);
}

CInternalRSACryptography::ERawResult CInternalRSACryptography::ApplyPublicKey(CByteSpan input,
                                                                              CByteVector& output) const
{
    if(!m_keys->publicKey)
        return ERawResult::NoKey;
    try
    {
        CryptoPP::Integer value;
        const ERawResult checked = CheckInput(input, m_keys->publicKey->GetModulus(), value);
        if(checked != ERawResult::OK)
            return checked;
        output = ToBytes(m_keys->publicKey->ApplyFunction(value));
        return ERawResult::OK;
    }
    catch(const std::exception&)
    {
        return ERawResult::Failed;
    }
}

CInternalRSACryptography::ERawResult CInternalRSACryptography::ApplyPrivateKey(CByteSpan input,
                                                                               CByteVector& output) const
{
    if(!m_keys->privateKey)
        return ERawResult::NoKey;
    try
    {
        CryptoPP::Integer value;
        const ERawResult checked = CheckInput(input, m_keys->privateKey->GetModulus(), value);
        if(checked != ERawResult::OK)
            return checked;
        CryptoPP::AutoSeededRandomPool pool;
        output = ToBytes(m_keys->privateKey->CalculateInverse(pool, value));
        return ERawResult::OK;
    }
    catch(const std::exception&)
    {
        return ERawResult::Failed;
    }
}

// ---- elliptic-curve Diffie-Hellman -------------------------------------------------------------

struct CInternalEllipticCurveDiffieHellman::CState
{
    std::optional<CryptoPP::ECDH<CryptoPP::ECP>::Domain> domain;
    CryptoPP::SecByteBlock privateKey;
    CryptoPP::SecByteBlock publicKey;
};

CInternalEllipticCurveDiffieHellman::CInternalEllipticCurveDiffieHellman() : m_state(std::make_unique<CState>())
{
    try
    {
        m_state->domain.emplace(CryptoPP::ASN1::secp256r1());
        m_state->domain->AccessGroupParameters().SetPointCompression(false);
    }
    catch(const std::exception&)
    {
        m_state->domain.reset();
    }
}

CInternalEllipticCurveDiffieHellman::~CInternalEllipticCurveDiffieHellman() = default;

bool CInternalEllipticCurveDiffieHellman::HasDomain() const
{
    return m_state->domain.has_value();
}

size_t CInternalEllipticCurveDiffieHellman::PrivateKeySize() const
{
    return m_state->domain ? m_state->domain->PrivateKeyLength() : 0;
}

size_t CInternalEllipticCurveDiffieHellman::PublicKeySize() const
{
    return m_state->domain ? m_state->domain->PublicKeyLength() : 0;
}

size_t CInternalEllipticCurveDiffieHellman::SharedKeySize() const
{
    return m_state->domain ? m_state->domain->AgreedValueLength() : 0;
}

bool CInternalEllipticCurveDiffieHellman::GenerateKeyPair()
{
    if(!m_state->domain)
        return false;
    try
    {
        // SecByteBlock wipes the old bytes when it is resized.
        m_state->privateKey.CleanNew(m_state->domain->PrivateKeyLength());
        m_state->publicKey.CleanNew(m_state->domain->PublicKeyLength());
        CryptoPP::AutoSeededRandomPool pool;
        m_state->domain->GenerateKeyPair(pool, m_state->privateKey, m_state->publicKey);
        return true;
    }
    catch(const std::exception&)
    {
        m_state->privateKey.CleanNew(0);
        m_state->publicKey.CleanNew(0);
        return false;
    }
}

CByteSpan CInternalEllipticCurveDiffieHellman::GetPrivateKey() const
{
    return CByteSpan(m_state->privateKey.data(), m_state->privateKey.size());
}

CByteSpan CInternalEllipticCurveDiffieHellman::GetPublicKey() const
{
    return CByteSpan(m_state->publicKey.data(), m_state->publicKey.size());
}

bool CInternalEllipticCurveDiffieHellman::Agree(CByteSpan peerPublicKey, unsigned char* sharedKey) const
{
    const auto& domain = m_state->domain;
    if(!domain || m_state->privateKey.size() != domain->PrivateKeyLength() ||
       peerPublicKey.size() != domain->PublicKeyLength())
        return false;
    try
    {
        CryptoPP::SecByteBlock shared(domain->AgreedValueLength()); // wiped when it goes
        if(!domain->Agree(shared, m_state->privateKey, peerPublicKey.data(), true))
            return false;
        std::copy(shared.begin(), shared.end(), sharedKey);
        return true;
    }
    catch(const std::exception&)
    {
        return false;
    }
}
} // namespace Base
} // namespace PixoriaLib
