// Elliptic-curve Diffie-Hellman key agreement over secp256r1.
#pragma once

#include "CQVBase.h"
#include "CQVData.h"

namespace PixoriaLib
{
namespace Base
{
class CInternalEllipticCurveDiffieHellman;

// Keys: the private key is the 32-byte big-endian scalar, the public key the 65-byte uncompressed
// point (0x04, X, Y), the shared key the 32-byte X coordinate of the shared point. The key bytes
// are wiped before they are freed.
//
// Results: EResult_OK; EResult_InvalidObject when the curve could not be set up;
// EResult_NullPointer for a null pointer; EResult_InvalidParameter for a peer key that is not 65
// bytes long; EResult_UnknownError when the agreement fails (no own key pair yet, or a peer key
// that is not a point of the curve), the output then untouched.
class PIXORIALIB_API CEllipticCurveDiffieHellman : public CQVBase
{
public:
    CEllipticCurveDiffieHellman();
    CEllipticCurveDiffieHellman(const CEllipticCurveDiffieHellman&) = delete;
    CEllipticCurveDiffieHellman& operator=(const CEllipticCurveDiffieHellman&) = delete;
    ~CEllipticCurveDiffieHellman() override;

    long long GetClassType() const override;

    // Replaces both keys with a new pair.
    CResult GenerateKeyPair();

    // Copies of the key bytes; empty before GenerateKeyPair.
    CQVData GetPrivateKey() const;
    CResult GetPrivateKey(CQVData& key) const;
    CResult GetPrivateKey(CQVData* key) const;
    CQVData GetPublicKey() const;
    CResult GetPublicKey(CQVData& key) const;
    CResult GetPublicKey(CQVData* key) const;

    // The shared key agreed with a peer's public key; the value form gives an empty block on failure.
    CQVData GetSharedKey(const CQVData& peerPublicKey) const;
    CResult GetSharedKey(const CQVData& peerPublicKey, CQVData& sharedKey) const;
    CResult GetSharedKey(const CQVData* peerPublicKey, CQVData* sharedKey) const;

private:
    CInternalEllipticCurveDiffieHellman* m_state;
};
} // namespace Base
} // namespace PixoriaLib
