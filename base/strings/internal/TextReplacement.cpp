// The one user of Boost String Algorithms.
#include "TextReplacement.h"

#include <boost/algorithm/string/replace.hpp>

namespace PixoriaLib
{
namespace Base
{
namespace
{
template<typename C>
bool PointsInto(const std::basic_string<C>& text, std::basic_string_view<C> part)
{
    const C* begin = text.data();
    const C* end = begin + text.capacity();
    return !part.empty() && part.data() >= begin && part.data() <= end;
}

template<typename C>
void Replace(std::basic_string<C>& text, std::basic_string_view<C> oldText, std::basic_string_view<C> newText)
{
    if(oldText.empty() || text.empty())
        return;
    // The algorithm rewrites text while it reads the search and replacement texts.
    std::basic_string<C> oldCopy;
    std::basic_string<C> newCopy;
    if(PointsInto(text, oldText))
    {
        oldCopy.assign(oldText);
        oldText = oldCopy;
    }
    if(PointsInto(text, newText))
    {
        newCopy.assign(newText);
        newText = newCopy;
    }
    boost::algorithm::replace_all(text, oldText, newText);
}
} // namespace

void ReplaceAll(std::string& text, std::string_view oldText, std::string_view newText)
{
    Replace(text, oldText, newText);
}

void ReplaceAll(std::wstring& text, std::wstring_view oldText, std::wstring_view newText)
{
    Replace(text, oldText, newText);
}
} // namespace Base
} // namespace PixoriaLib
