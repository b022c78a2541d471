// The pieces of the attribute text INFO[KEY(value),...] that figures and text attributes share:
// escaping, the bracket-block reader and the element loop.
#pragma once

#include <functional>
#include <string>

#include "CResult.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace AttributeText
{
// Each of ( ) [ ] { } \ # gets "\#" in front, so that names and values cannot end an element.
std::wstring Escape(const std::wstring& text);
// "\#" before one of the eight special characters is dropped; anything else stays as it is.
std::wstring RemoveEscapes(const std::wstring& text);

// From position, the text up to and including the bracket that closes the first opening bracket met
// ('(' '[' '{', each closed by its own kind; "\#" before a bracket, '#' or '\' makes that character
// ordinary). position is left on the closing bracket. EResult_FailedToProcess, block cleared, when
// position is at or past the end, a closing bracket does not match or the text ends inside a block.
CResult ExtractBracketBlock(long long& position, const std::wstring& text, std::wstring& block);

// True when text is framed as "INFO[" ... "]".
bool IsFramed(const std::wstring& text);
// The text between "INFO[" and the final "]" of a framed text.
std::wstring Inner(const std::wstring& text);

// Calls element(key, value) for every element of the inner text, in order: key is the text before the
// element's first '(' without blanks and commas, value the text from that '(' on (brackets
// included). Elements are separated by one character. Stops with EResult_FailedToProcess on broken
// brackets and with EResult_InvalidVariable on an element without key; EResult_OK when the text ends.
CResult ForEachElement(const std::wstring& inner,
                       const std::function<void(const std::wstring& key, const std::wstring& value)>& element);

// The value without its first and last character (its brackets).
std::wstring Unbracket(const std::wstring& value);
// Blanks (U+0020) and commas removed: the form in which user keys are stored.
std::wstring CleanKey(const std::wstring& key);

// "INFO[" + elements + "]", or empty when there is no element. elements is joined by ','.
std::wstring Frame(const std::wstring& elements);
} // namespace AttributeText
} // namespace Foundation
} // namespace PixoriaLib
