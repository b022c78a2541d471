#include "LogEntry.h"

#include <atomic>
#include <cstdio>
#include <ctime>

#include "TextConversion.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
std::atomic<LogClockFunction> g_clock{nullptr};

std::wstring Printf(const wchar_t* format, auto... values)
{
    wchar_t buffer[128];
    const int length = std::swprintf(buffer, sizeof(buffer) / sizeof(buffer[0]), format, values...);
    return length > 0 ? std::wstring(buffer, static_cast<size_t>(length)) : std::wstring();
}
} // namespace

void SetLogClockForTesting(LogClockFunction clock)
{
    g_clock.store(clock);
}

CLogTime ToLogTime(std::chrono::system_clock::time_point moment)
{
    const auto sinceEpoch = moment.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
    long long milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch - seconds).count();
    std::time_t whole = static_cast<std::time_t>(seconds.count());
    if(milliseconds < 0)
    {
        milliseconds += 1000;
        --whole;
    }
    std::tm local{};
    localtime_r(&whole, &local);
    CLogTime time;
    time.year = local.tm_year + 1900;
    time.month = local.tm_mon + 1;
    time.day = local.tm_mday;
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    time.second = local.tm_sec;
    time.weekday = local.tm_wday;
    time.yearDay = local.tm_yday;
    time.daylightSaving = local.tm_isdst;
    time.milliseconds = static_cast<unsigned short>(milliseconds);
    return time;
}

CLogTime LogNow()
{
    const LogClockFunction clock = g_clock.load();
    return ToLogTime(clock ? clock() : std::chrono::system_clock::now());
}

std::wstring LogLinePrefix(const CLogTime& t, const std::wstring* category)
{
    std::wstring prefix = Printf(L"[%02d%02d%02d %02d%02d%02d.%03u] ", t.year % 100, t.month, t.day, t.hour, t.minute,
                                 t.second, static_cast<unsigned>(t.milliseconds));
    if(category)
        prefix += L"[" + *category + L"] ";
    return prefix;
}

std::wstring LogDailyFileName(const CLogTime& t)
{
    return Printf(L"%04d%02d%02d.log", t.year, t.month, t.day);
}

std::wstring LogJoinPath(const std::wstring& folder, const std::wstring& name)
{
    return folder + L"/" + name;
}

std::wstring LogCategoryFilePath(const std::wstring& folder, const CLogTime& t, const std::wstring& category)
{
    return LogJoinPath(folder, Printf(L"%04d%02d%02d_", t.year, t.month, t.day) + category + L".log");
}

bool AppendLogText(const std::wstring& path, const std::wstring& text)
{
    std::FILE* file = std::fopen(Text::WideToUtf8(path).c_str(), "ab");
    if(!file)
        return false;
    std::string bytes;
    if(std::fseek(file, 0, SEEK_END) == 0 && std::ftell(file) == 0)
        bytes = "\xEF\xBB\xBF";
    const std::string utf8 = Text::WideToUtf8(text);
    bytes.reserve(bytes.size() + utf8.size() + utf8.size() / 16);
    for(const char c : utf8)
    {
        if(c == '\n')
            bytes.push_back('\r');
        bytes.push_back(c);
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}
} // namespace Base
} // namespace PixoriaLib
