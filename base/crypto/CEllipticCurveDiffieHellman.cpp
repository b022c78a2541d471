#include "CEllipticCurveDiffieHellman.h"

#include <string.h>

#include <typeinfo>
#include <vector>

#include "internal/CryptoAdapter.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
CResult CopyKey(CByteSpan key, CQVData* target)
{
    if(!target)
        return EResult_NullPointer;
    return target->Assign(key.data(), static_cast<unsigned int>(key.size()), true);
}
} // namespace

CEllipticCurveDiffieHellman::CEllipticCurveDiffieHellman() : m_state(new CInternalEllipticCurveDiffieHellman())
{
}

CEllipticCurveDiffieHellman::~CEllipticCurveDiffieHellman()
{
    delete m_state;
}

long long CEllipticCurveDiffieHellman::GetClassType() const
{
    return static_cast<long long>(typeid(CEllipticCurveDiffieHellman).hash_code());
}

CResult CEllipticCurveDiffieHellman::GenerateKeyPair()
{
    if(!m_state->HasDomain())
        return EResult_InvalidObject;
    return m_state->GenerateKeyPair() ? EResult_OK : EResult_UnknownError;
}

CQVData CEllipticCurveDiffieHellman::GetPrivateKey() const
{
    CQVData key;
    GetPrivateKey(&key);
    return key;
}

CResult CEllipticCurveDiffieHellman::GetPrivateKey(CQVData& key) const
{
    return GetPrivateKey(&key);
}

CResult CEllipticCurveDiffieHellman::GetPrivateKey(CQVData* key) const
{
    return CopyKey(m_state->GetPrivateKey(), key);
}

CQVData CEllipticCurveDiffieHellman::GetPublicKey() const
{
    CQVData key;
    GetPublicKey(&key);
    return key;
}

CResult CEllipticCurveDiffieHellman::GetPublicKey(CQVData& key) const
{
    return GetPublicKey(&key);
}

CResult CEllipticCurveDiffieHellman::GetPublicKey(CQVData* key) const
{
    return CopyKey(m_state->GetPublicKey(), key);
}

CQVData CEllipticCurveDiffieHellman::GetSharedKey(const CQVData& peerPublicKey) const
{
    CQVData key;
    GetSharedKey(&peerPublicKey, &key);
    return key;
}

CResult CEllipticCurveDiffieHellman::GetSharedKey(const CQVData& peerPublicKey, CQVData& sharedKey) const
{
    return GetSharedKey(&peerPublicKey, &sharedKey);
}

CResult CEllipticCurveDiffieHellman::GetSharedKey(const CQVData* peerPublicKey, CQVData* sharedKey) const
{
    if(!m_state->HasDomain())
        return EResult_InvalidObject;
    if(!peerPublicKey || !sharedKey)
        return EResult_NullPointer;
    if(!peerPublicKey->GetBuffer() || peerPublicKey->GetSize() != m_state->PublicKeySize())
        return EResult_InvalidParameter;

    std::vector<unsigned char> shared(m_state->SharedKeySize());
    CResult result = EResult_UnknownError;
    if(m_state->Agree(CByteSpan(peerPublicKey->GetBuffer(), peerPublicKey->GetSize()), shared.data()))
        result = sharedKey->Assign(shared.data(), static_cast<unsigned int>(shared.size()), true);
    explicit_bzero(shared.data(), shared.size());
    return result;
}
} // namespace Base
} // namespace PixoriaLib
