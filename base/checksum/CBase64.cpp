#include "CBase64.h"

#include <new>
#include <string>
#include <typeinfo>
#include <vector>

#include "internal/Base64Codec.h"

namespace PixoriaLib
{
namespace Base
{
CBase64::CBase64() = default;

CBase64::~CBase64() = default;

long long CBase64::GetClassType() const
{
    return static_cast<long long>(typeid(CBase64).hash_code());
}

CResult CBase64::Encode(const CQVData* source, CQVData* target)
{
    if(!source || !target || !source->GetBuffer())
        return EResult_UnknownError;
    try
    {
        std::string text = Base64::Encode(source->GetBuffer(), source->GetSize());
        if(text.size() >= 0xFFFFFFFFu)
            return EResult_UnknownError;
        // The text and its terminating zero.
        const CResult result = target->Assign(reinterpret_cast<const unsigned char*>(text.c_str()),
                                              static_cast<unsigned int>(text.size() + 1), true);
        return result.IsStrictOK() ? result : CResult(EResult_UnknownError);
    }
    catch(const std::bad_alloc&)
    {
        return EResult_UnknownError;
    }
}

CResult CBase64::Encode(const CQVData& source, CQVData& target)
{
    return Encode(&source, &target);
}

CResult CBase64::Decode(const CQVData* source, CQVData* target)
{
    if(!source || !target || !source->GetBuffer())
        return EResult_UnknownError;
    try
    {
        const std::vector<unsigned char> bytes = Base64::Decode(source->GetBuffer(), source->GetSize());
        const CResult result = target->Assign(bytes.data(), static_cast<unsigned int>(bytes.size()), true);
        return result.IsStrictOK() ? result : CResult(EResult_UnknownError);
    }
    catch(const std::bad_alloc&)
    {
        return EResult_UnknownError;
    }
}

CResult CBase64::Decode(const CQVData& source, CQVData& target)
{
    return Decode(&source, &target);
}
} // namespace Base
} // namespace PixoriaLib
