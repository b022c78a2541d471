// An RSA key pair and the raw RSA function with either key.
#pragma once

#include "CQVBase.h"
#include "CQVData.h"

namespace PixoriaLib
{
namespace Base
{
class CInternalRSACryptography;

// Numbers travel as unsigned big-endian bytes in CQVData blocks; results have the fewest bytes.
// The operations are the bare RSA function, with no padding scheme and no hashing: encrypting the
// output of one key with the other gives the input back.
//
// Results: EResult_OK; EResult_UnknownError for a missing or invalid key, a null or empty block, an
// input longer than the modulus or any error inside the cryptography library;
// EResult_InvalidParameter for an input that fits the modulus in length but not in value (at or
// above n). Outputs are untouched on failure, and a key that fails to be set leaves the previous
// key in place.
class PIXORIALIB_API CRSACryptography : public CQVBase
{
public:
    CRSACryptography();
    CRSACryptography(const CRSACryptography&) = delete;
    CRSACryptography& operator=(const CRSACryptography&) = delete;
    ~CRSACryptography() override;

    long long GetClassType() const override;

    // A new key pair with a modulus of that many bits and public exponent 65537, both keys set.
    CResult GenerateKeyPair(unsigned int bits);

    // The factors of n are derived from n, e and d.
    CResult SetPrivateKey(const CQVData* n, const CQVData* e, const CQVData* d);
    CResult SetPrivateKey(const CQVData& n, const CQVData& e, const CQVData& d);
    CResult GetPrivateKey(CQVData* n, CQVData* e, CQVData* d) const;
    CResult GetPrivateKey(CQVData& n, CQVData& e, CQVData& d) const;
    CResult SetPublicKey(const CQVData* n, const CQVData* e);
    CResult SetPublicKey(const CQVData& n, const CQVData& e);
    CResult GetPublicKey(CQVData* n, CQVData* e) const;
    CResult GetPublicKey(CQVData& n, CQVData& e) const;

    // The key passes the most thorough validation.
    bool IsPrivateKeyPresent() const;
    bool IsPublicKeyPresent() const;

    // output = input^e mod n.
    CResult EncryptWithPublicKey(const CQVData* input, CQVData* output) const;
    CResult EncryptWithPublicKey(const CQVData& input, CQVData& output) const;
    // output = input^d mod n, with random blinding.
    CResult EncryptWithPrivateKey(const CQVData* input, CQVData* output) const;
    CResult EncryptWithPrivateKey(const CQVData& input, CQVData& output) const;

private:
    CInternalRSACryptography* m_keys;
};
} // namespace Base
} // namespace PixoriaLib
