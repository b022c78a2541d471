// One queued line of the log and the text forms built from it.
#pragma once

#include <chrono>
#include <string>

#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
// Broken-down local time with milliseconds; month 1-12, full year.
struct CLogTime
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;
    int yearDay = 0;
    int daylightSaving = 0;
    unsigned short milliseconds = 0;
};

struct CLogEntry
{
    CLogTime time;
    std::wstring text;
    std::wstring category; // in capitals; empty with hasCategory false for plain lines
    bool hasCategory = false;
    unsigned int color = 0xFFFFFFFFu;
};

// The clock of the log. Tests replace it to stand at a chosen moment; null restores the system clock.
using LogClockFunction = std::chrono::system_clock::time_point (*)();
PIXORIALIB_API void SetLogClockForTesting(LogClockFunction clock);
CLogTime LogNow();
CLogTime ToLogTime(std::chrono::system_clock::time_point moment);

// "[yymmdd hhmmss.mmm] ", with "[CATEGORY] " after it when withCategory is set.
std::wstring LogLinePrefix(const CLogTime& time, const std::wstring* category);
// "yyyymmdd.log"
std::wstring LogDailyFileName(const CLogTime& time);
// "<folder>/yyyymmdd_CATEGORY.log"
std::wstring LogCategoryFilePath(const std::wstring& folder, const CLogTime& time, const std::wstring& category);
std::wstring LogJoinPath(const std::wstring& folder, const std::wstring& name);

// Appends wide text to a file as UTF-8, every line feed written as CR LF; a new (empty) file first
// gets the UTF-8 byte-order mark. False when the file cannot be opened or written.
bool AppendLogText(const std::wstring& path, const std::wstring& text);

// Folder services of the log.
std::wstring LogDefaultFolder();
bool LogFolderExists(const std::wstring& folder);
bool LogCreateFolder(const std::wstring& folder);
} // namespace Base
} // namespace PixoriaLib
