#include "internal/ThrowLogLine.h"

#include <string>

#include "CLog.h"
#include "TextConversion.h"

namespace PixoriaLib
{
namespace Base
{
void WriteThrowLine(const CResult& result, const char* className, const wchar_t* extra)
{
    const std::wstring name = Text::Utf8ToWide(className);
    const wchar_t* message = result.GetString();
    if(extra)
        CLog::Write(L"Exception occurs. Code : %d, Message : %s, Class : %s, Extra Message : %s",
                    result.GetResultCode(), message, name.c_str(), extra);
    else
        CLog::Write(L"Exception occurs. Code : %d, Message : %s, Class : %s", result.GetResultCode(), message,
                    name.c_str());
}

void WriteThrowLine(const std::exception& e, const char* className, const wchar_t* extra)
{
    const std::wstring name = Text::Utf8ToWide(className);
    const std::wstring what = Text::Utf8ToWide(e.what());
    if(extra)
        CLog::Write(L"Exception occurs. Message : %s, Class : %s, Extra Message : %s", what.c_str(), name.c_str(),
                    extra);
    else
        CLog::Write(L"Exception occurs. Message : %s, Class : %s", what.c_str(), name.c_str());
}
} // namespace Base
} // namespace PixoriaLib
