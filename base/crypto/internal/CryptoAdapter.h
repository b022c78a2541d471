// The library's use of Crypto++: digests, raw RSA and elliptic-curve Diffie-Hellman. Nothing of
// Crypto++ shows here; every call into it lives in CryptoAdapter.cpp.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace PixoriaLib
{
namespace Base
{
using CByteSpan = std::span<const unsigned char>;
using CByteVector = std::vector<unsigned char>;

namespace Crypto
{
enum class EDigest
{
    SHA1,
    SHA224,
    SHA256,
    SHA384,
    SHA512
};
size_t DigestSize(EDigest kind);
// Writes DigestSize(kind) bytes; false when the library raised an error.
bool Digest(EDigest kind, const unsigned char* data, size_t size, unsigned char* digest);
} // namespace Crypto

// An RSA key pair. Keys are stored only after they passed validation, so a present key is valid.
class CInternalRSACryptography
{
public:
    enum class ERawResult
    {
        OK,
        NoKey,
        InputTooLong,    // more bytes than the modulus
        InputOutOfRange, // as a number at or above the modulus
        Failed
    };

    CInternalRSACryptography();
    virtual ~CInternalRSACryptography();
    CInternalRSACryptography(const CInternalRSACryptography&) = delete;
    CInternalRSACryptography& operator=(const CInternalRSACryptography&) = delete;

    // Numbers are unsigned big-endian bytes; the getters give the fewest bytes.
    bool GenerateKeyPair(unsigned int bits);
    bool SetPrivateKey(CByteSpan n, CByteSpan e, CByteSpan d);
    bool GetPrivateKey(CByteVector& n, CByteVector& e, CByteVector& d) const;
    bool SetPublicKey(CByteSpan n, CByteSpan e);
    bool GetPublicKey(CByteVector& n, CByteVector& e) const;
    // Validation at the most thorough level, with a fresh random pool.
    bool IsPrivateKeyValid() const;
    bool IsPublicKeyValid() const;
    // input^e mod n, and input^d mod n with blinding; output of the fewest bytes.
    ERawResult ApplyPublicKey(CByteSpan input, CByteVector& output) const;
    ERawResult ApplyPrivateKey(CByteSpan input, CByteVector& output) const;

private:
    struct CKeys;
    std::unique_ptr<CKeys> m_keys;
};

// Diffie-Hellman over secp256r1 with uncompressed points. The key bytes are wiped before they are
// freed.
class CInternalEllipticCurveDiffieHellman
{
public:
    CInternalEllipticCurveDiffieHellman();
    virtual ~CInternalEllipticCurveDiffieHellman();
    CInternalEllipticCurveDiffieHellman(const CInternalEllipticCurveDiffieHellman&) = delete;
    CInternalEllipticCurveDiffieHellman& operator=(const CInternalEllipticCurveDiffieHellman&) = delete;

    // False when the curve domain could not be made.
    bool HasDomain() const;
    size_t PrivateKeySize() const; // 32
    size_t PublicKeySize() const;  // 65
    size_t SharedKeySize() const;  // 32
    bool GenerateKeyPair();
    // Empty before GenerateKeyPair.
    CByteSpan GetPrivateKey() const;
    CByteSpan GetPublicKey() const;
    // Writes SharedKeySize() bytes. False without an own key pair, for a peer key of the wrong
    // length or one that is not a point of the curve.
    bool Agree(CByteSpan peerPublicKey, unsigned char* sharedKey) const;

private:
    struct CState;
    std::unique_ptr<CState> m_state;
};
} // namespace Base
} // namespace PixoriaLib
