#include "IniTextFile.h"

#include <cstdio>
#include <memory>

#include "CFileReplacement.h"
#include "TextConversion.h"

#include <sys/stat.h>

namespace PixoriaLib
{
namespace Base
{
namespace
{
struct CFileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};
using FilePointer = std::unique_ptr<FILE, CFileCloser>;

size_t MarkLength(EIniEncoding encoding)
{
    switch(encoding)
    {
    case EIniEncoding::Utf8:
        return 3;
    case EIniEncoding::Utf16LE:
        return 2;
    default:
        return 0;
    }
}

EIniEncoding EncodingOfBytes(const unsigned char* bytes, size_t size)
{
    if(size >= 4 && bytes[0] == 0xFF && bytes[1] == 0xFE && bytes[2] == 0 && bytes[3] == 0)
        return EIniEncoding::Unsupported; // UTF-32LE
    if(size >= 4 && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0xFE && bytes[3] == 0xFF)
        return EIniEncoding::Unsupported; // UTF-32BE
    if(size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        return EIniEncoding::Utf8;
    if(size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
        return EIniEncoding::Utf16LE;
    if(size >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF)
        return EIniEncoding::Unsupported; // UTF-16BE
    return EIniEncoding::Plain;
}

bool ReadAll(FILE* file, std::string& bytes)
{
    char chunk[65536];
    size_t got;
    while((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0)
        bytes.append(chunk, got);
    return !std::ferror(file);
}

// Writes the bytes beside the file and renames them over it, so that a failed write leaves the old
// content. The new file keeps the old one's permissions; a symbolic link is followed. Where no file
// can be made beside it (a folder without write access), the file is rewritten in place.
CResult ReplaceFileContent(const std::string& path, const std::string& bytes)
{
    struct stat status = {};
    if(::stat(path.c_str(), &status) == 0)
    {
        Sys::CFileReplacement replacement;
        if(replacement.Open(Text::Utf8ToWide(path)))
        {
            const long long size = static_cast<long long>(bytes.size());
            if(replacement.Write(bytes.data(), size) == size && replacement.Commit())
                return EResult_OK;
            return EResult_FailedToWrite;
        }
    }
    FILE* opened = std::fopen(path.c_str(), "wb");
    if(!opened)
        return EResult_FailedToOpen;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), opened) == bytes.size();
    const bool closed = std::fclose(opened) == 0;
    return written && closed ? CResult(EResult_OK) : CResult(EResult_FailedToWrite);
}
} // namespace

EIniEncoding IniFileEncoding(const std::string& path)
{
    const FilePointer file(std::fopen(path.c_str(), "rb"));
    if(!file)
        return EIniEncoding::Missing;
    unsigned char head[4] = {};
    const size_t got = std::fread(head, 1, sizeof(head), file.get());
    return EncodingOfBytes(head, got);
}

CResult ReadIniText(const std::string& path, std::wstring& text)
{
    text.clear();
    const FilePointer file(std::fopen(path.c_str(), "rb"));
    if(!file)
        return EResult_FailedToOpen;
    std::string bytes;
    if(!ReadAll(file.get(), bytes))
        return EResult_FailedToOpen;
    const EIniEncoding encoding = EncodingOfBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if(encoding == EIniEncoding::Unsupported)
        return EResult_UnsupportedFormat;
    const size_t start = MarkLength(encoding);
    std::wstring decoded;
    if(encoding == EIniEncoding::Utf16LE)
        decoded = Text::Utf16ToWide(Text::LittleEndianBytesToUtf16(bytes.data() + start, bytes.size() - start));
    else
        decoded = Text::Utf8ToWide(std::string_view(bytes).substr(start));

    // Text mode: a carriage return before a line feed is dropped.
    text.reserve(decoded.size());
    for(size_t i = 0; i < decoded.size(); ++i)
        if(!(decoded[i] == L'\r' && i + 1 < decoded.size() && decoded[i + 1] == L'\n'))
            text.push_back(decoded[i]);
    return EResult_OK;
}

CResult WriteIniText(const std::string& path, const std::wstring& text)
{
    EIniEncoding encoding = IniFileEncoding(path);
    if(encoding == EIniEncoding::Unsupported)
        return EResult_UnsupportedFormat;
    if(encoding == EIniEncoding::Missing)
        encoding = EIniEncoding::Utf16LE;

    std::wstring crlf;
    crlf.reserve(text.size() + text.size() / 16);
    for(const wchar_t c : text)
    {
        if(c == L'\n')
            crlf.push_back(L'\r');
        crlf.push_back(c);
    }
    std::string bytes;
    switch(encoding)
    {
    case EIniEncoding::Utf16LE:
        bytes = "\xFF\xFE" + Text::Utf16ToLittleEndianBytes(Text::WideToUtf16(crlf));
        break;
    case EIniEncoding::Utf8:
        bytes = "\xEF\xBB\xBF" + Text::WideToUtf8(crlf);
        break;
    default:
        bytes = Text::WideToUtf8(crlf);
        break;
    }

    return ReplaceFileContent(path, bytes);
}
} // namespace Base
} // namespace PixoriaLib
