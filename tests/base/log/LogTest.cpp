#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <limits.h>
#include <unistd.h>

#include "CLog.h"
#include "CProcessingUnitBase.h"
#include "ConditionWait.h"
#include "ScratchFolder.h"
#include "internal/LogEntry.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
std::atomic<long long> g_clockMilliseconds{0};

std::chrono::system_clock::time_point TestClock()
{
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(g_clockMilliseconds.load()));
}

// Sets the log's clock to a local date and time.
void SetClock(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    g_clockMilliseconds.store(static_cast<long long>(seconds) * 1000 + millisecond);
    SetLogClockForTesting(TestClock);
}

// The log file as the writer wrote it: byte-order mark, CR LF line ends.
std::string ReadLogFile(const ScratchFolder& folder, const std::string& name)
{
    return ScratchFolder::ReadBytes(folder.File(name));
}

// Text of a log file without its byte-order mark and with LF line ends.
std::string Lines(const std::string& bytes)
{
    std::string text = bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? bytes.substr(3) : bytes;
    std::string out;
    for(size_t i = 0; i < text.size(); ++i)
    {
        if(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out.push_back(text[i]);
    }
    return out;
}

const std::string Rule = "=============================================";

std::string StartLines(const std::string& stamp)
{
    return stamp + " " + Rule + "\n" + stamp + " INITIALIZING LOGGING SYSTEM....\n" + stamp +
           " LOGGING SYSTEM STARTED SUCCESFULLY\n";
}

std::string StopLines(const std::string& stamp)
{
    return stamp + " SHUTTING DOWN LOGGING SYSTEM....\n" + stamp + " " + Rule + "\n\n";
}

class CNamedObject : public CQVBase
{
public:
    PIXORIA_DECLARE_OBJECT()
};
PIXORIA_DEFINE_OBJECT(CNamedObject)
} // namespace

TEST(LogTest, LinesAndFilesHaveTheirExactForms)
{
    ScratchFolder folder;
    SetClock(2024, 3, 5, 7, 8, 9, 45);
    CLog::SetLogPath((folder.Wide() + L"/Log//").c_str());
    EXPECT_EQ(std::wstring(CLog::GetLogPathName()), folder.Wide() + L"/Log");

    const CNamedObject object;
    const CProcessingUnitBase unit;
    EXPECT_EQ(CLog::Write("narrow %d %s %S", 7, "text", L"wide").GetResultCode(), EResult_OK);
    EXPECT_EQ(CLog::Write(&object, L"wide %s %c %.2f", L"\u00e9t\u00e9", L'x', 1.5).GetResultCode(), EResult_OK);
    EXPECT_EQ(CLog::Write(&unit, "unit").GetResultCode(), EResult_OK);
    EXPECT_EQ(CLog::Write(L"%I64d %hs %ls %5.2s| 100%%", -5000000000LL, "nar", L"wid", L"abc").GetResultCode(),
              EResult_OK);
    EXPECT_EQ(CLog::Write(static_cast<const CQVBase*>(nullptr), "no object").GetResultCode(), EResult_OK);
    EXPECT_EQ(CLog::WriteByCategory("vision", "in %s", "category").GetResultCode(), EResult_OK);
    EXPECT_EQ(CLog::WriteWithColorByCategory(&object, L"Grab1", 0xFF0000u, L"coloured").GetResultCode(), EResult_OK);
    EXPECT_EQ(CLog::WriteWithColor(0x00FF00u, "line\nbreak").GetResultCode(), EResult_OK);
    EXPECT_EQ(CLog::Write(L"count %d%n stays text", 5, nullptr).GetResultCode(), EResult_OK);
    CLog::Terminate();

    const std::string stamp = "[240305 070809.045]";
    const std::string daily = ReadLogFile(folder, "Log/20240305.log");
    ASSERT_EQ(daily.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(daily.find("\n", 0), daily.find("\r\n", 0) + 1); // line ends are CR LF
    EXPECT_EQ(Lines(daily), StartLines(stamp) + stamp + " narrow 7 text wide\n" + stamp +
                                " {CNamedObject} wide \u00e9t\u00e9 x 1.50\n" + stamp +
                                " {CProcessingUnitBase} unit\n" + stamp + " -5000000000 nar wid    ab| 100%\n" + stamp +
                                " no object\n" + stamp + " [VISION] in category\n" + stamp +
                                " [GRAB1] {CNamedObject} coloured\n" + stamp + " line\nbreak\n" + stamp +
                                " count %d%n stays text\n" + StopLines(stamp));

    EXPECT_EQ(ReadLogFile(folder, "Log/20240305_VISION.log"), "\xEF\xBB\xBF" + stamp + " in category\r\n");
    EXPECT_EQ(ReadLogFile(folder, "Log/20240305_GRAB1.log"), "\xEF\xBB\xBF" + stamp + " {CNamedObject} coloured\r\n");
    SetLogClockForTesting(nullptr);
}

// Arguments outside ASCII in both widths, whichever locale the host runs in.
TEST(LogTest, NonAsciiArgumentsInEveryWidth)
{
    ScratchFolder folder;
    SetClock(2024, 3, 5, 7, 8, 9, 45);
    CLog::SetLogPath(folder.Wide().c_str());
    const char* previous = setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    setlocale(LC_ALL, "C");

    CLog::Write("n1 %s|%S|%c",
                "Gr\xC3\xBC\xC3\x9F"
                "e",
                L"\u65E5\u672C", 'z');
    CLog::Write(L"w1 %s|%S|%c", L"\u00C5ngstr\u00F6m \U0001F600", "\xC3\xA9t\xC3\xA9", L'\u00DF');
    CLog::WriteByCategory(L"\u00E9tat", L"w2 %ls %hs", L"\u00FC", "\xE2\x82\xAC");
    setlocale(LC_ALL, saved.c_str());
    CLog::Terminate();

    const std::string stamp = "[240305 070809.045]";
    const std::string daily = Lines(ReadLogFile(folder, "20240305.log"));
    EXPECT_NE(daily.find(stamp + " n1 Gr\xC3\xBC\xC3\x9F"
                                 "e|\xE6\x97\xA5\xE6\x9C\xAC|z\n"),
              std::string::npos)
        << daily;
    EXPECT_NE(daily.find(stamp + " w1 \xC3\x85ngstr\xC3\xB6m \xF0\x9F\x98\x80|\xC3\xA9t\xC3\xA9|\xC3\x9F\n"),
              std::string::npos)
        << daily;
    // Only a-z are raised to capitals in a category.
    EXPECT_NE(daily.find(stamp + " [\xC3\xA9TAT] w2 \xC3\xBC \xE2\x82\xAC\n"), std::string::npos) << daily;
    EXPECT_EQ(ReadLogFile(folder, "20240305_\xC3\xA9TAT.log"),
              "\xEF\xBB\xBF" + stamp + " w2 \xC3\xBC \xE2\x82\xAC\r\n");
    SetLogClockForTesting(nullptr);
}

namespace
{
struct CallbackRecord
{
    std::mutex mutex;
    std::condition_variable changed;
    std::wstring text;
    CQVBase* receiver = nullptr;
    bool block = false;
    int calls = 0;
};
CallbackRecord g_record;

void RecordLines(const wchar_t* text, CQVBase* receiver)
{
    std::unique_lock<std::mutex> lock(g_record.mutex);
    g_record.text += text;
    g_record.receiver = receiver;
    ++g_record.calls;
    g_record.changed.notify_all();
    g_record.changed.wait(lock, [] { return !g_record.block; });
}

bool WaitForCalls(int calls)
{
    std::unique_lock<std::mutex> lock(g_record.mutex);
    return g_record.changed.wait_for(lock, std::chrono::seconds(10), [&] { return g_record.calls >= calls; });
}

bool WaitForText(const std::wstring& part)
{
    std::unique_lock<std::mutex> lock(g_record.mutex);
    return g_record.changed.wait_for(lock, std::chrono::seconds(10),
                                     [&] { return g_record.text.find(part) != std::wstring::npos; });
}
} // namespace

TEST(LogTest, CallbackReceivesColourMarkedLines)
{
    ScratchFolder folder;
    SetClock(2023, 12, 24, 18, 30, 0, 7);
    CLog::SetLogPath(folder.Wide().c_str());
    CNamedObject receiver;
    CLog::SetLogCallback(RecordLines, &receiver);
    EXPECT_EQ(CLog::GetLogCallback(), &RecordLines);
    EXPECT_EQ(CLog::GetReceiver(), &receiver);

    CLog::WriteWithColor(0x00ABCDEFu, L"blue");
    CLog::WriteByCategory(L"cam", L"plain");
    ASSERT_TRUE(WaitForText(L"plain"));
    {
        std::lock_guard<std::mutex> lock(g_record.mutex);
        EXPECT_EQ(g_record.text, L"__S_COLOR_00abcdef__[231224 183000.007] blue__E_COLOR__\n"
                                 L"__S_COLOR_ffffffff__[231224 183000.007] [CAM] plain__E_COLOR__\n");
        EXPECT_EQ(g_record.receiver, &receiver);
    }

    CLog::SetLogCallback(nullptr, nullptr);
    EXPECT_EQ(CLog::GetLogCallback(), nullptr);
    CLog::Terminate();
    // The start lines and the shut-down lines never reach the callback.
    std::lock_guard<std::mutex> lock(g_record.mutex);
    EXPECT_EQ(g_record.text.find(L"LOGGING SYSTEM"), std::wstring::npos);
    SetLogClockForTesting(nullptr);
}

TEST(LogTest, LinesOfOnePassGoToTheFirstEntrysDailyFile)
{
    ScratchFolder folder;
    CLog::SetLogPath(folder.Wide().c_str());
    {
        std::lock_guard<std::mutex> lock(g_record.mutex);
        g_record.text.clear();
        g_record.receiver = nullptr;
        g_record.calls = 0;
    }
    CLog::SetLogCallback(RecordLines, nullptr);

    // The callback of the first pass holds the writer while the next lines are queued.
    {
        std::lock_guard<std::mutex> lock(g_record.mutex);
        g_record.block = true;
    }
    SetClock(2024, 12, 31, 23, 59, 59, 998);
    CLog::Write("first");
    ASSERT_TRUE(WaitForCalls(1));
    SetClock(2024, 12, 31, 23, 59, 59, 999);
    CLog::Write("before midnight");
    SetClock(2025, 1, 1, 0, 0, 0, 1);
    CLog::WriteByCategory("cat", "after midnight");
    {
        std::lock_guard<std::mutex> lock(g_record.mutex);
        g_record.block = false;
        g_record.changed.notify_all();
    }
    ASSERT_TRUE(WaitForCalls(2));
    CLog::SetLogCallback(nullptr, nullptr);
    CLog::Terminate();

    const std::string oldYear = Lines(ReadLogFile(folder, "20241231.log"));
    EXPECT_NE(oldYear.find("[241231 235959.999] before midnight\n"), std::string::npos);
    EXPECT_NE(oldYear.find("[250101 000000.001] [CAT] after midnight\n"), std::string::npos);
    // The category line goes to the file of the date at which the writer writes it.
    EXPECT_EQ(Lines(ReadLogFile(folder, "20250101_CAT.log")), "[250101 000000.001] after midnight\n");
    EXPECT_FALSE(std::filesystem::exists(folder.File("20241231_CAT.log")));
    // The closing lines carry the time of the shut-down.
    EXPECT_EQ(Lines(ReadLogFile(folder, "20250101.log")), StopLines("[250101 000000.001]"));
    SetLogClockForTesting(nullptr);
}

TEST(LogTest, WritesAfterTerminateAreRefusedWithTheirCodes)
{
    ScratchFolder folder;
    CLog::SetLogPath(folder.Wide().c_str());
    EXPECT_TRUE(CLog::Write("running").IsStrictOK());
    EXPECT_TRUE(CLog::IsInitialized());
    EXPECT_EQ(CLog::Terminate().GetResultCode(), EResult_OK);
    EXPECT_FALSE(CLog::IsInitialized());

    const CNamedObject object;
    struct Case
    {
        CResult result;
        EResult code;
    };
    const Case cases[] = {
        {CLog::Write("x"), EResult_NeedToInitialize},
        {CLog::Write(&object, "x"), EResult_NeedToInitialize},
        {CLog::Write(L"x"), EResult_FailedToInitialize},
        {CLog::Write(&object, L"x"), EResult_NeedToInitialize},
        {CLog::WriteWithColor(1u, "x"), EResult_FailedToInitialize},
        {CLog::WriteWithColor(&object, 1u, "x"), EResult_NeedToInitialize},
        {CLog::WriteWithColor(1u, L"x"), EResult_FailedToInitialize},
        {CLog::WriteWithColor(&object, 1u, L"x"), EResult_NeedToInitialize},
        {CLog::WriteByCategory("c", "x"), EResult_FailedToInitialize},
        {CLog::WriteByCategory(&object, "c", "x"), EResult_FailedToInitialize},
        {CLog::WriteByCategory(L"c", L"x"), EResult_FailedToInitialize},
        {CLog::WriteByCategory(&object, L"c", L"x"), EResult_FailedToInitialize},
        {CLog::WriteWithColorByCategory("c", 1u, "x"), EResult_FailedToInitialize},
        {CLog::WriteWithColorByCategory(&object, "c", 1u, "x"), EResult_FailedToInitialize},
        {CLog::WriteWithColorByCategory(L"c", 1u, L"x"), EResult_FailedToInitialize},
        {CLog::WriteWithColorByCategory(&object, L"c", 1u, L"x"), EResult_FailedToInitialize},
    };
    for(size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
        EXPECT_EQ(cases[i].result.GetResultCode(), cases[i].code) << "case " << i;
    EXPECT_FALSE(CLog::IsInitialized());

    // Nothing was queued: no category file, and an explicit start brings the log back.
    for(const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find('_'), std::string::npos);
    EXPECT_TRUE(CLog::Initialize().IsStrictOK());
    EXPECT_TRUE(CLog::Write("again").IsStrictOK());
    CLog::Terminate();
}

TEST(LogTest, NullArgumentsAndBufferSize)
{
    ScratchFolder folder;
    CLog::SetLogPath(folder.Wide().c_str());
    EXPECT_EQ(CLog::Write(static_cast<const char*>(nullptr)).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(CLog::Write(static_cast<const wchar_t*>(nullptr)).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(CLog::WriteByCategory(static_cast<const char*>(nullptr), "x").GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(CLog::WriteWithColorByCategory(static_cast<const wchar_t*>(nullptr), 0u, L"x").GetResultCode(),
              EResult_NullPointer);

    EXPECT_EQ(CLog::GetLogBufferSize(), 65536);
    EXPECT_EQ(CLog::SetLogBufferSize(0).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(CLog::SetLogBufferSize(-5).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(CLog::GetLogBufferSize(), 65536);
    EXPECT_EQ(CLog::SetLogBufferSize(4).GetResultCode(), EResult_OK);
    EXPECT_EQ(CLog::GetLogBufferSize(), 4);

    // A text longer than the buffer is kept whole.
    const std::string longText(5000, 'q');
    CLog::Write("%s|%ls", longText.c_str(), L"end");
    CLog::Terminate();
    std::string all;
    for(const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        all += ScratchFolder::ReadBytes(entry.path().string());
    EXPECT_NE(all.find(longText + "|end\r\n"), std::string::npos);
}

TEST(LogTest, PathsAndDefaultFolder)
{
    char executable[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", executable, sizeof(executable) - 1);
    ASSERT_GT(length, 0);
    const std::filesystem::path exe(std::string(executable, static_cast<size_t>(length)));
    const std::wstring defaultFolder = exe.parent_path().wstring() + L"/Log";

    EXPECT_EQ(std::wstring(CLog::GetLogPathName()), defaultFolder);
    CLog::SetLogPath(L"/tmp/some/where\\\\");
    EXPECT_EQ(std::wstring(CLog::GetLogPathName()), L"/tmp/some/where");
    CLog::SetLogPath(L"\\\\//");
    EXPECT_EQ(std::wstring(CLog::GetLogPathName()), defaultFolder);
    CLog::SetLogPath(L"/tmp/x");
    CLog::SetLogPath(nullptr);
    EXPECT_EQ(std::wstring(CLog::GetLogPathName()), defaultFolder);

    SetClock(2022, 2, 3, 4, 5, 6, 7);
    EXPECT_EQ(std::wstring(CLog::GetLogFileName()), L"20220203.log");
    EXPECT_EQ(std::wstring(CLog::GetLogFileNameWithPath()), defaultFolder + L"/20220203.log");
    SetLogClockForTesting(nullptr);
}

TEST(LogTest, FirstWriteMakesTheFolderAndSecondInitializeRepeatsTheStartLines)
{
    ScratchFolder folder;
    SetClock(2021, 6, 7, 8, 9, 10, 11);
    const std::wstring nested = folder.Wide() + L"/a/b/Log";
    CLog::SetLogPath(nested.c_str());
    EXPECT_EQ(CLog::Write("one").GetResultCode(), EResult_OK);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "a/b/Log"));
    EXPECT_EQ(CLog::Initialize().GetResultCode(), EResult_OK);
    EXPECT_TRUE(CLog::IsInitialized());
    CLog::Terminate();

    const std::string stamp = "[210607 080910.011]";
    const std::string text = Lines(ReadLogFile(folder, "a/b/Log/20210607.log"));
    // Start lines, the line, then the start lines of the second call; the second call starts no
    // second writer, so there is exactly one shut-down.
    const size_t first = text.find(StartLines(stamp));
    ASSERT_EQ(first, 0u);
    const std::string rest = text.substr(StartLines(stamp).size());
    EXPECT_NE(rest.find(StartLines(stamp)), std::string::npos);
    EXPECT_NE(rest.find(stamp + " one\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - StopLines(stamp).size()), StopLines(stamp));
    EXPECT_EQ(text.find("SHUTTING DOWN"), text.rfind("SHUTTING DOWN"));
    SetLogClockForTesting(nullptr);
}

TEST(LogTest, NoLineIsLostWhenManyThreadsWriteAndTheLogStops)
{
    ScratchFolder folder;
    CLog::SetLogPath(folder.Wide().c_str());
    constexpr int Threads = 8;
    constexpr int LineCount = 3000;
    std::atomic<int> refused{0};
    std::vector<std::thread> threads;
    for(int t = 0; t < Threads; ++t)
        threads.emplace_back([t, &refused] {
            for(int i = 0; i < LineCount; ++i)
            {
                const CResult result =
                    (i % 3 == 0) ? CLog::WriteByCategory("load", "t%d l%d", t, i) : CLog::Write(L"t%d l%d", t, i);
                if(!result.IsStrictOK())
                    ++refused;
            }
        });
    for(std::thread& thread : threads)
        thread.join();
    CLog::Terminate();
    EXPECT_EQ(refused.load(), 0);

    std::set<std::string> seen;
    size_t categoryLines = 0;
    for(const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    {
        std::istringstream lines(Lines(ScratchFolder::ReadBytes(entry.path().string())));
        const bool isCategoryFile = entry.path().filename().string().find("_LOAD") != std::string::npos;
        for(std::string line; std::getline(lines, line);)
        {
            const size_t tag = line.find("] t");
            if(tag == std::string::npos)
                continue;
            if(isCategoryFile)
                ++categoryLines;
            else
                seen.insert(line.substr(tag + 2));
        }
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(Threads * LineCount));
    EXPECT_EQ(categoryLines, static_cast<size_t>(Threads * LineCount / 3));
}

TEST(LogTest, ThreadsStillWritingWhileTheLogStopsEitherQueueOrAreRefused)
{
    ScratchFolder folder;
    CLog::SetLogPath(folder.Wide().c_str());
    CLog::Write("start");
    constexpr int Threads = 4;
    std::atomic<int> accepted[Threads] = {};
    std::atomic<bool> go{true};
    std::vector<std::thread> threads;
    for(int t = 0; t < Threads; ++t)
        threads.emplace_back([t, &accepted, &go] {
            for(int i = 0; go.load() && i < 100000; ++i)
                if(CLog::Write("race t%d l%d", t, i).IsStrictOK())
                    ++accepted[t];
        });
    // The log stops once every thread has had lines accepted, so that they are all writing.
    EXPECT_TRUE(ConditionWait::Until([&] {
        for(const std::atomic<int>& count : accepted)
            if(count.load() < 10)
                return false;
        return true;
    }));
    CLog::Terminate();
    go.store(false);
    for(std::thread& thread : threads)
        thread.join();

    size_t written = 0;
    for(const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    {
        std::istringstream lines(Lines(ScratchFolder::ReadBytes(entry.path().string())));
        for(std::string line; std::getline(lines, line);)
            if(line.find("] race t") != std::string::npos)
                ++written;
    }
    // Every accepted line reached the file.
    size_t acceptedLines = 0;
    for(const std::atomic<int>& count : accepted)
        acceptedLines += static_cast<size_t>(count.load());
    EXPECT_EQ(written, acceptedLines);
}
