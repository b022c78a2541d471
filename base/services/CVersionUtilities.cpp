#include "CVersionUtilities.h"

#include <cwctype>
#include <limits>
#include <string>

#include <dlfcn.h>
#include <link.h>

#include "CProcessUtilities.h"
#include "TextConversion.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
// The value of the decimal at the start of the text (after blanks and a sign), saturated at the
// limits of the type as the C runtime's text-to-integer functions do; 0 without digits.
template<typename Integer>
Integer LeadingDecimal(const wchar_t* text, const wchar_t* end)
{
    while(text < end && std::iswspace(static_cast<wint_t>(*text)))
        ++text;
    bool negative = false;
    if(text < end && (*text == L'+' || *text == L'-'))
        negative = *text++ == L'-';
    // Accumulate towards the sign so that the minimum is reachable.
    const long long high = std::numeric_limits<Integer>::max();
    const long long low = std::numeric_limits<Integer>::min();
    long long value = 0;
    for(; text < end && *text >= L'0' && *text <= L'9'; ++text)
    {
        const int digit = *text - L'0';
        if(!negative)
            value = value > (high - digit) / 10 ? high : value * 10 + digit;
        else
            value = value < (low + digit) / 10 ? low : value * 10 - digit;
    }
    return static_cast<Integer>(value);
}
} // namespace

CVersionUtilities::CVersionUtilities() = default;
CVersionUtilities::~CVersionUtilities() = default;

CQVString<wchar_t> CVersionUtilities::GetProductVersion(const wchar_t* fileName)
{
    if(!fileName || !fileName[0])
        return CQVString<wchar_t>();
    void* module = dlopen(Text::WideToUtf8(fileName).c_str(), RTLD_LAZY | RTLD_LOCAL);
    if(!module)
        return CQVString<wchar_t>();
    CQVString<wchar_t> version;
    link_map* map = nullptr;
    // The module's dynamic section lies inside it, so its address names the module.
    if(dlinfo(module, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_ld)
        version = CProcessUtilities::GetModuleProductVersion(map->l_ld);
    dlclose(module);
    return version;
}

unsigned long long CVersionUtilities::GetProductVersionInteger(const wchar_t* fileName)
{
    return ConvertVersionStringToInteger(GetProductVersion(fileName));
}

unsigned long long CVersionUtilities::ConvertVersionStringToInteger(const CQVString<wchar_t>& text)
{
    const std::wstring_view view(text.GetString(), static_cast<size_t>(text.GetLength()));
    size_t dots[3];
    size_t from = 0;
    for(size_t& dot : dots)
    {
        dot = view.find(L'.', from);
        if(dot == std::wstring_view::npos)
            return 0;
        from = dot + 1;
    }
    const wchar_t* base = view.data();
    const auto field = [&](size_t begin, size_t end) {
        return static_cast<unsigned long long>(LeadingDecimal<long long>(base + begin, base + end)) & 0xFFFFull;
    };
    const unsigned long long major = field(0, dots[0]);
    const unsigned long long minor = field(dots[0] + 1, dots[1]);
    const unsigned long long build = field(dots[1] + 1, dots[2]);
    const int revision = LeadingDecimal<int>(base + dots[2] + 1, base + view.size());
    return ((major << 48) | (minor << 32) | (build << 16)) +
           static_cast<unsigned long long>(static_cast<long long>(revision));
}

int CVersionUtilities::CompareVersion(const CQVString<wchar_t>& a, const CQVString<wchar_t>& b)
{
    const unsigned long long first = ConvertVersionStringToInteger(a);
    const unsigned long long second = ConvertVersionStringToInteger(b);
    return first < second ? -1 : (first > second ? 1 : 0);
}
} // namespace Base
} // namespace PixoriaLib
