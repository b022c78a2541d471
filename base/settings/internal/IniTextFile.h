// The text of a settings file in the encoding of its byte-order mark.
#pragma once

#include <string>

#include "CResult.h"

namespace PixoriaLib
{
namespace Base
{
enum class EIniEncoding
{
    Missing,    // the file cannot be opened
    Plain,      // no byte-order mark: UTF-8 text
    Utf8,       // UTF-8 with its mark
    Utf16LE,    // UTF-16LE with its mark
    Unsupported // UTF-16BE, UTF-32BE or UTF-32LE
};

EIniEncoding IniFileEncoding(const std::string& path);

// The text after the mark with CR LF turned into LF. EResult_FailedToOpen when the file cannot be
// opened or read, EResult_UnsupportedFormat for an unsupported mark.
CResult ReadIniText(const std::string& path, std::wstring& text);
// Replaces the file by the text (LF written as CR LF) in the encoding the existing file has, UTF-16LE
// with a mark for a new file. EResult_FailedToOpen when it cannot be opened, EResult_FailedToWrite
// when it cannot be written (an existing file then keeps its content), EResult_UnsupportedFormat for
// an unsupported mark.
CResult WriteIniText(const std::string& path, const std::wstring& text);
} // namespace Base
} // namespace PixoriaLib
