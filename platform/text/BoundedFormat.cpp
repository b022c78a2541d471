#include "BoundedFormat.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>
#include <string_view>

#include "FormatTranslation.h"
#include "TextLocale.h"

namespace PixoriaLib
{
namespace Text
{
namespace
{
// Most lines fit here, which keeps the common case off the heap.
constexpr size_t StackChars = 1024;

// Formats already translated on this thread. Code formats the same few texts again and again (log
// lines, number forms), so a small table keyed by the format's address saves the parse; the stored
// copy of the original is compared in full, so a reused buffer with new text is translated anew.
template<typename C>
struct CTranslationSlot
{
    std::basic_string<C> original;
    std::basic_string<C> translated;
    EFormatTranslation outcome = EFormatTranslation::Unchanged;
};

constexpr size_t TranslationSlots = 8;

inline size_t Length(const char* text)
{
    return std::strlen(text);
}

inline size_t Length(const wchar_t* text)
{
    return std::wcslen(text);
}

// The format to hand to the C library (valid until the next call on this thread), or null when the
// format is refused.
template<typename C>
const C* PrepareFormat(const C* format)
{
    if(!format)
        return nullptr;
    thread_local std::array<CTranslationSlot<C>, TranslationSlots> slots;
    CTranslationSlot<C>& slot = slots[(reinterpret_cast<uintptr_t>(format) / sizeof(C)) % TranslationSlots];
    const std::basic_string_view<C> text(format, Length(format));
    if(slot.original != text)
    {
        slot.outcome = TranslateFormat(format, slot.translated);
        slot.original.assign(text);
    }
    switch(slot.outcome)
    {
    case EFormatTranslation::Unchanged:
        return format;
    case EFormatTranslation::Translated:
        return slot.translated.c_str();
    case EFormatTranslation::Refused:
        break;
    }
    return nullptr;
}

// Cut position at or below length that does not split a UTF-8 sequence.
size_t Utf8CutPosition(const char* text, size_t length)
{
    size_t cut = length;
    // text[cut] is the first byte dropped; a continuation byte there belongs to a character that
    // started before the cut.
    for(int step = 0; step < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80; ++step)
        --cut;
    if((static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        return length; // not UTF-8 text after all: cut where asked
    return cut;
}

struct CFreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
} // namespace

EFormatStatus FormatBounded(size_t maxChars, FormatSink<char> sink, void* context, const char* format, va_list args)
{
    const CScopedTextLocale locale;
    const char* prepared = PrepareFormat(format);
    if(!prepared)
        return EFormatStatus::Failed;

    char stackBuffer[StackChars];
    va_list attempt;
    va_copy(attempt, args);
    const int needed = std::vsnprintf(stackBuffer, StackChars, prepared, attempt);
    va_end(attempt);
    if(needed < 0)
        return EFormatStatus::Failed;

    const size_t length = static_cast<size_t>(needed);
    if(length < StackChars && length <= maxChars)
    {
        sink(context, stackBuffer, length);
        return EFormatStatus::Complete;
    }
    const bool truncated = length > maxChars;
    const size_t keep = truncated ? maxChars : length;
    // A cut must see the first byte it drops, so a truncated text needs one byte more.
    const size_t wanted = truncated ? keep + 1 : keep;
    const char* text = stackBuffer;
    std::unique_ptr<char[]> heapBuffer;
    if(wanted >= StackChars)
    {
        heapBuffer.reset(new (std::nothrow) char[wanted + 1]);
        if(!heapBuffer)
            return EFormatStatus::Failed;
        va_copy(attempt, args);
        const int again = std::vsnprintf(heapBuffer.get(), wanted + 1, prepared, attempt);
        va_end(attempt);
        if(again != needed)
            return EFormatStatus::Failed;
        text = heapBuffer.get();
    }
    if(!truncated)
    {
        sink(context, text, length);
        return EFormatStatus::Complete;
    }
    sink(context, text, Utf8CutPosition(text, keep));
    return EFormatStatus::Truncated;
}

EFormatStatus FormatBounded(size_t maxChars, FormatSink<wchar_t> sink, void* context, const wchar_t* format,
                            va_list args)
{
    const CScopedTextLocale locale;
    const wchar_t* prepared = PrepareFormat(format);
    if(!prepared)
        return EFormatStatus::Failed;

    // The C library's wide formatting gives -1 both when the buffer is too small and for text that
    // cannot be encoded, and it does not tell the needed size. Try the stack buffer first; when that
    // fails, a memory stream gives the whole text or the real error.
    wchar_t stackBuffer[StackChars];
    const size_t stackLimit = maxChars < StackChars - 1 ? maxChars + 1 : StackChars;
    va_list attempt;
    va_copy(attempt, args);
    const int written = std::vswprintf(stackBuffer, stackLimit, prepared, attempt);
    va_end(attempt);
    if(written >= 0)
    {
        sink(context, stackBuffer, static_cast<size_t>(written));
        return EFormatStatus::Complete;
    }
    // Too long for the stack buffer: produce the whole text in a memory stream, then cut it.
    wchar_t* streamBuffer = nullptr;
    size_t streamLength = 0;
    FILE* stream = open_wmemstream(&streamBuffer, &streamLength);
    if(!stream)
        return EFormatStatus::Failed;
    va_copy(attempt, args);
    const int streamed = std::vfwprintf(stream, prepared, attempt);
    va_end(attempt);
    const bool closed = std::fclose(stream) == 0;
    const std::unique_ptr<wchar_t, CFreeDeleter> owner(streamBuffer);
    if(streamed < 0 || !closed || !streamBuffer)
        return EFormatStatus::Failed;
    if(streamLength <= maxChars)
    {
        sink(context, streamBuffer, streamLength);
        return EFormatStatus::Complete;
    }
    sink(context, streamBuffer, maxChars);
    return EFormatStatus::Truncated;
}
} // namespace Text
} // namespace PixoriaLib
