#include "CQVImageCodecQVIF.h"

#include <cstring>
#include <typeinfo>

#include "CBinaryFile.h"

namespace PixoriaLib
{
namespace Base
{
static_assert(sizeof(CQVImageCodecQVIF::Signature) == CQVImageCodecQVIF::SignatureLength + 1);

CQVImageCodecQVIF::~CQVImageCodecQVIF() = default;

PIXORIA_DEFINE_CODEC(CQVImageCodecQVIF)

const CResult CQVImageCodecQVIF::GetFileVersion(const wchar_t* path, signed char* version) const
{
    if(!path || !version)
        return EResult_NullPointer;
    if(!*path)
        return EResult_EmptyElement;
    Sys::CBinaryFile file;
    if(!file.Open(path, Sys::CBinaryFile::EMode_Read))
        return EResult_FailedToOpen;
    // The smallest QVIF file is longer than its fixed header.
    constexpr long long SmallestFile = 52;
    if(file.GetSize() < SmallestFile)
        return EResult_InvalidFile;
    char head[SignatureLength + 1] = {};
    if(file.Read(head, sizeof(head)) != static_cast<long long>(sizeof(head)) ||
       std::memcmp(head, Signature, SignatureLength) != 0)
        return EResult_InvalidFile;
    *version = static_cast<signed char>(head[SignatureLength]);
    return EResult_OK;
}
} // namespace Base
} // namespace PixoriaLib
