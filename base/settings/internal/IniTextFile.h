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

// The text after the mark with CR LF turned into LF. 27 when the file cannot be opened or read,
// 47 for an unsupported mark.
CResult ReadIniText(const std::string& path, std::wstring& text);
// Replaces the file by the text (LF written as CR LF) in the encoding the existing file has, UTF-16LE
// with a mark for a new file. 27 when it cannot be opened, 29 when it cannot be written (an existing
// file then keeps its content), 47 for an unsupported mark.
CResult WriteIniText(const std::string& path, const std::wstring& text);
} // namespace Base
} // namespace PixoriaLib
