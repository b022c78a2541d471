#include "CRSACryptography.h"

#include <typeinfo>

#include "internal/CryptoAdapter.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
bool HasBytes(const CQVData* block)
{
    return block && block->GetBuffer() && block->GetSize() > 0;
}

CByteSpan BytesOf(const CQVData* block)
{
    return CByteSpan(block->GetBuffer(), block->GetSize());
}

CResult Store(const CByteVector& bytes, CQVData* target)
{
    return target->Assign(bytes.data(), static_cast<unsigned int>(bytes.size()), true);
}

CResult ToResult(CInternalRSACryptography::ERawResult raw)
{
    switch(raw)
    {
    case CInternalRSACryptography::ERawResult::OK:
        return EResult_OK;
    case CInternalRSACryptography::ERawResult::InputOutOfRange:
        return EResult_InvalidParameter;
    default:
        return EResult_UnknownError;
    }
}
} // namespace

CRSACryptography::CRSACryptography() : m_keys(new CInternalRSACryptography())
{
}

CRSACryptography::~CRSACryptography()
{
    delete m_keys;
}

long long CRSACryptography::GetClassType() const
{
    return static_cast<long long>(typeid(CRSACryptography).hash_code());
}

CResult CRSACryptography::GenerateKeyPair(unsigned int bits)
{
    return m_keys->GenerateKeyPair(bits) ? EResult_OK : EResult_UnknownError;
}

CResult CRSACryptography::SetPrivateKey(const CQVData* n, const CQVData* e, const CQVData* d)
{
    if(!HasBytes(n) || !HasBytes(e) || !HasBytes(d))
        return EResult_UnknownError;
    return m_keys->SetPrivateKey(BytesOf(n), BytesOf(e), BytesOf(d)) ? EResult_OK : EResult_UnknownError;
}

CResult CRSACryptography::SetPrivateKey(const CQVData& n, const CQVData& e, const CQVData& d)
{
    return SetPrivateKey(&n, &e, &d);
}

CResult CRSACryptography::GetPrivateKey(CQVData* n, CQVData* e, CQVData* d) const
{
    if(!n || !e || !d || !m_keys->IsPrivateKeyValid())
        return EResult_UnknownError;
    CByteVector nBytes, eBytes, dBytes;
    if(!m_keys->GetPrivateKey(nBytes, eBytes, dBytes))
        return EResult_UnknownError;
    CQVData nCopy, eCopy, dCopy; // fill all three or none
    if(!Store(nBytes, &nCopy).IsStrictOK() || !Store(eBytes, &eCopy).IsStrictOK() ||
       !Store(dBytes, &dCopy).IsStrictOK())
        return EResult_UnknownError;
    n->Assign(nCopy);
    e->Assign(eCopy);
    d->Assign(dCopy);
    return EResult_OK;
}

CResult CRSACryptography::GetPrivateKey(CQVData& n, CQVData& e, CQVData& d) const
{
    return GetPrivateKey(&n, &e, &d);
}

CResult CRSACryptography::SetPublicKey(const CQVData* n, const CQVData* e)
{
    if(!HasBytes(n) || !HasBytes(e))
        return EResult_UnknownError;
    return m_keys->SetPublicKey(BytesOf(n), BytesOf(e)) ? EResult_OK : EResult_UnknownError;
}

CResult CRSACryptography::SetPublicKey(const CQVData& n, const CQVData& e)
{
    return SetPublicKey(&n, &e);
}

CResult CRSACryptography::GetPublicKey(CQVData* n, CQVData* e) const
{
    if(!n || !e || !m_keys->IsPublicKeyValid())
        return EResult_UnknownError;
    CByteVector nBytes, eBytes;
    if(!m_keys->GetPublicKey(nBytes, eBytes))
        return EResult_UnknownError;
    CQVData nCopy, eCopy;
    if(!Store(nBytes, &nCopy).IsStrictOK() || !Store(eBytes, &eCopy).IsStrictOK())
        return EResult_UnknownError;
    n->Assign(nCopy);
    e->Assign(eCopy);
    return EResult_OK;
}

CResult CRSACryptography::GetPublicKey(CQVData& n, CQVData& e) const
{
    return GetPublicKey(&n, &e);
}

bool CRSACryptography::IsPrivateKeyPresent() const
{
    return m_keys->IsPrivateKeyValid();
}

bool CRSACryptography::IsPublicKeyPresent() const
{
    return m_keys->IsPublicKeyValid();
}

CResult CRSACryptography::EncryptWithPublicKey(const CQVData* input, CQVData* output) const
{
    if(!HasBytes(input) || !output)
        return EResult_UnknownError;
    CByteVector result;
    const CResult code = ToResult(m_keys->ApplyPublicKey(BytesOf(input), result));
    return code.IsStrictOK() ? Store(result, output) : code;
}

CResult CRSACryptography::EncryptWithPublicKey(const CQVData& input, CQVData& output) const
{
    return EncryptWithPublicKey(&input, &output);
}

CResult CRSACryptography::EncryptWithPrivateKey(const CQVData* input, CQVData* output) const
{
    if(!HasBytes(input) || !output)
        return EResult_UnknownError;
    CByteVector result;
    const CResult code = ToResult(m_keys->ApplyPrivateKey(BytesOf(input), result));
    return code.IsStrictOK() ? Store(result, output) : code;
}

CResult CRSACryptography::EncryptWithPrivateKey(const CQVData& input, CQVData& output) const
{
    return EncryptWithPrivateKey(&input, &output);
}
} // namespace Base
} // namespace PixoriaLib
