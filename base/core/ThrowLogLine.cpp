#include "internal/ThrowLogLine.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <zlib.h>

#include "TextConversion.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
// Until the log exists, exception lines go to standard error.
void WriteLine(const std::wstring& line)
{
    const std::string text = Text::WideToUtf8(line) + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}
} // namespace

void WriteThrowLine(const CResult& result, const char* className, const wchar_t* extra)
{
    const wchar_t* message = result.GetString();
    std::wstring line = L"Exception occurs. Code : " + std::to_wstring(result.GetResultCode()) + L", Message : " +
                        (message ? message : L"(null)") + L", Class : " + Text::Utf8ToWide(className);
    if(extra)
        line += std::wstring(L", Extra Message : ") + extra;
    WriteLine(line);
}

void WriteThrowLine(const std::exception& e, const char* className, const wchar_t* extra)
{
    std::wstring line = L"Exception occurs. Message : " + Text::Utf8ToWide(e.what()) + L", Class : " +
                        Text::Utf8ToWide(className);
    if(extra)
        line += std::wstring(L", Extra Message : ") + extra;
    WriteLine(line);
}

unsigned int ClassNameHash(const char* className)
{
    return static_cast<unsigned int>(
        crc32(0, reinterpret_cast<const Bytef*>(className), static_cast<uInt>(std::strlen(className))));
}
} // namespace Base
} // namespace PixoriaLib
