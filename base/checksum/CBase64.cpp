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
namespace
{
template<typename Char>
CResult EncodeInto(const unsigned char* bytes, unsigned int length, CQVString<Char>* target)
{
    try
    {
        const std::string text = Base64::Encode(bytes, length);
        target->Assign(text.c_str(), static_cast<long long>(text.size()));
        return EResult_OK;
    }
    catch(const std::bad_alloc&)
    {
        return EResult_UnknownError;
    }
}

template<typename Char>
CResult EncodeBlockInto(const CQVData* source, CQVString<Char>* target)
{
    if(!source || !target)
        return EResult_NullPointer;
    if(!source->GetBuffer())
        return EResult_UnknownError;
    return EncodeInto(source->GetBuffer(), source->GetSize(), target);
}

template<typename Char>
CResult EncodeBytesInto(const unsigned char* bytes, unsigned int length, CQVString<Char>* target)
{
    if(!target)
        return EResult_NullPointer;
    if(length == 0)
    {
        target->Clear();
        return EResult_OK;
    }
    if(!bytes)
        return EResult_NullPointer;
    return EncodeInto(bytes, length, target);
}

CResult DecodeText(const char* text, size_t length, CQVData& target)
{
    try
    {
        const std::vector<unsigned char> bytes = Base64::Decode(reinterpret_cast<const unsigned char*>(text), length);
        const CResult result = target.Assign(bytes.data(), static_cast<unsigned int>(bytes.size()), true);
        return result.IsStrictOK() ? result : CResult(EResult_UnknownError);
    }
    catch(const std::bad_alloc&)
    {
        return EResult_UnknownError;
    }
}
} // namespace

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

CResult CBase64::Encode(const CQVData* source, CQVString<wchar_t>* target)
{
    return EncodeBlockInto(source, target);
}

CResult CBase64::Encode(const CQVData& source, CQVString<wchar_t>& target)
{
    return Encode(&source, &target);
}

CResult CBase64::Encode(const CQVData* source, CQVString<char>* target)
{
    return EncodeBlockInto(source, target);
}

CResult CBase64::Encode(const CQVData& source, CQVString<char>& target)
{
    return Encode(&source, &target);
}

CResult CBase64::Encode(const unsigned char* bytes, unsigned int length, CQVString<wchar_t>* target)
{
    return EncodeBytesInto(bytes, length, target);
}

CResult CBase64::Encode(const unsigned char* bytes, unsigned int length, CQVString<char>* target)
{
    return EncodeBytesInto(bytes, length, target);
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
CResult CBase64::Decode(const CQVString<char>& source, CQVData& target)
{
    return DecodeText(source.GetString(), static_cast<size_t>(source.GetLength()), target);
}

CResult CBase64::Decode(const CQVString<wchar_t>& source, CQVData& target)
{
    CQVString<char> narrow;
    narrow.Assign(source);
    return Decode(narrow, target);
}
} // namespace Base
} // namespace PixoriaLib
