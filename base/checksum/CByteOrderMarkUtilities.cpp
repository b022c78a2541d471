#include "CByteOrderMarkUtilities.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <typeinfo>

#include "TextConversion.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
struct CMarkBytes
{
    unsigned char bytes[4];
    unsigned int length;
};

// Indexed by EByteOrderMark.
constexpr CMarkBytes Marks[] = {
    {{0, 0, 0, 0}, 0},       {{0xEF, 0xBB, 0xBF, 0}, 3}, {{0xFE, 0xFF, 0, 0}, 2},
    {{0xFF, 0xFE, 0, 0}, 2}, {{0, 0, 0xFE, 0xFF}, 4},    {{0xFF, 0xFE, 0, 0}, 4},
};

EByteOrderMark DetectMark(const unsigned char* head, size_t size, int& length)
{
    auto starts = [&](std::initializer_list<unsigned char> bytes) {
        return size >= bytes.size() && std::equal(bytes.begin(), bytes.end(), head);
    };
    struct
    {
        std::initializer_list<unsigned char> bytes;
        EByteOrderMark mark;
    } const candidates[] = {
        {{0xEF, 0xBB, 0xBF}, EByteOrderMark_UTF8},
        {{0xFE, 0xFF}, EByteOrderMark_UTF16BE},
        {{0xFF, 0xFE, 0x00, 0x00}, EByteOrderMark_UTF32LE}, // before its UTF-16 prefix
        {{0xFF, 0xFE}, EByteOrderMark_UTF16LE},
        {{0x00, 0x00, 0xFE, 0xFF}, EByteOrderMark_UTF32BE},
    };
    for(const auto& candidate : candidates)
    {
        if(starts(candidate.bytes))
        {
            length = static_cast<int>(candidate.bytes.size());
            return candidate.mark;
        }
    }
    length = 0;
    return EByteOrderMark_None;
}
} // namespace

CByteOrderMarkUtilities::CByteOrderMarkUtilities() = default;

CByteOrderMarkUtilities::~CByteOrderMarkUtilities() = default;

long long CByteOrderMarkUtilities::GetClassType() const
{
    return static_cast<long long>(typeid(CByteOrderMarkUtilities).hash_code());
}

CResult CByteOrderMarkUtilities::GetByteOrderMark(const CQVString<wchar_t>& path, EByteOrderMark& mark, int& length)
{
    return GetByteOrderMark(path.GetString(), mark, length);
}

CResult CByteOrderMarkUtilities::GetByteOrderMark(const wchar_t* path, EByteOrderMark& mark, int& length)
{
    mark = EByteOrderMark_None;
    length = 0;
    if(!path)
        return EResult_FailedToOpen;
    std::FILE* file = std::fopen(Text::WideToUtf8(path).c_str(), "rb");
    if(!file)
        return EResult_FailedToOpen;
    unsigned char head[4] = {};
    const size_t size = std::fread(head, 1, sizeof(head), file);
    std::fclose(file);
    mark = DetectMark(head, size, length);
    return EResult_OK;
}

CResult CByteOrderMarkUtilities::GetByteOrderMarkSignature(const EByteOrderMark& mark, CQVData& target)
{
    if(mark < EByteOrderMark_None || mark > EByteOrderMark_UTF32LE)
        return EResult_InvalidParameter;
    const CMarkBytes& bytes = Marks[mark];
    return target.Assign(bytes.bytes, bytes.length, true);
}
} // namespace Base
} // namespace PixoriaLib
