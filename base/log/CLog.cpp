#include "CLog.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <typeinfo>

#include "BoundedFormat.h"
#include "TextConversion.h"
#include "internal/LogEntry.h"

namespace PixoriaLib
{
namespace Base
{
// The state of the one log instance. The instance's CQVBase lock guards the queue, the folder, the
// callback and the receiver; the writer takes it only by trying.
class CLogState
{
public:
    std::atomic<long long> bufferSize{65536};
    std::wstring folder;
    std::wstring fileName;
    std::wstring fileNameWithPath;
    CQVBase* receiver = nullptr;
    CLog::Callback callback = nullptr;
    std::deque<CLogEntry> queue;
    std::atomic<bool> started{false};
    std::atomic<bool> terminated{false};
    std::thread writer;
    // Serialises Initialize and Terminate.
    std::mutex startStop;
};

namespace
{
constexpr const wchar_t* RuleLine = L"=============================================";

// Scoped hold of an object's CQVBase lock.
class CObjectLockHold
{
public:
    explicit CObjectLockHold(const CQVBase& object) : m_object(object) { m_object.Lock(); }
    ~CObjectLockHold() { m_object.Unlock(); }
    CObjectLockHold(const CObjectLockHold&) = delete;
    CObjectLockHold& operator=(const CObjectLockHold&) = delete;

private:
    const CQVBase& m_object;
};

std::wstring StripTrailingSeparators(std::wstring path)
{
    while(!path.empty() && (path.back() == L'\\' || path.back() == L'/'))
        path.pop_back();
    return path;
}

// The folder with its default filled in; call under the instance's lock.
const std::wstring& FolderWithDefault(CLogState& state)
{
    if(state.folder.empty())
        state.folder = LogDefaultFolder();
    return state.folder;
}

std::wstring ColorMarker(unsigned int color)
{
    wchar_t marker[32];
    std::swprintf(marker, 32, L"__S_COLOR_%08x__", color);
    return marker;
}

// Appends text to a file; when the file cannot be opened, makes its folder and tries once more.
bool AppendWithRetry(const std::wstring& folder, const std::wstring& path, const std::wstring& text)
{
    if(AppendLogText(path, text))
        return true;
    if(!LogFolderExists(folder))
        LogCreateFolder(folder);
    return AppendLogText(path, text);
}

using CategoryBuffers = std::map<std::wstring, std::wstring>;

void AppendEntryLines(const CLogEntry& entry, std::wstring& main, CategoryBuffers& categories, std::wstring* callback)
{
    const std::wstring prefix = LogLinePrefix(entry.time, entry.hasCategory ? &entry.category : nullptr);
    main += prefix;
    main += entry.text;
    main += L'\n';
    if(entry.hasCategory)
    {
        std::wstring& buffer = categories[entry.category];
        buffer += LogLinePrefix(entry.time, nullptr);
        buffer += entry.text;
        buffer += L'\n';
    }
    if(callback)
    {
        *callback += ColorMarker(entry.color);
        *callback += prefix;
        *callback += entry.text;
        *callback += L"__E_COLOR__\n";
    }
}

void WriteCategoryBuffers(const std::wstring& folder, const CategoryBuffers& categories)
{
    for(const auto& [category, text] : categories)
    {
        if(text.empty())
            continue;
        AppendWithRetry(folder, LogCategoryFilePath(folder, LogNow(), category), text);
    }
}

void EnsureFolder(const std::wstring& folder, std::wstring& lastFolder)
{
    if(folder == lastFolder)
        return;
    lastFolder = folder;
    if(!LogFolderExists(folder))
        LogCreateFolder(folder);
}

std::wstring BannerLine(const CLogTime& time, const wchar_t* text)
{
    return LogLinePrefix(time, nullptr) + text + L"\n";
}
} // namespace

// ---- the writer ------------------------------------------------------------------------------------

namespace
{
void RunWriter(CLog& log, CLogState& state)
{
    std::deque<CLogEntry> local;
    std::wstring lastFolder;
    std::wstring main;
    std::wstring callbackText;
    CategoryBuffers categories;

    while(state.started.load(std::memory_order_acquire))
    {
        std::wstring folder;
        CLog::Callback callback = nullptr;
        CQVBase* receiver = nullptr;
        if(log.TryLock())
        {
            for(CLogEntry& entry : state.queue)
                local.push_back(std::move(entry));
            state.queue.clear();
            folder = FolderWithDefault(state);
            callback = state.callback;
            receiver = state.receiver;
            log.Unlock();
        }
        if(!local.empty())
        {
            const std::wstring dailyPath = LogJoinPath(folder, LogDailyFileName(local.front().time));
            EnsureFolder(folder, lastFolder);
            for(const CLogEntry& entry : local)
                AppendEntryLines(entry, main, categories, &callbackText);
            local.clear();
            if(!main.empty())
                AppendWithRetry(folder, dailyPath, main);
            WriteCategoryBuffers(folder, categories);
            if(callback && !callbackText.empty())
                callback(callbackText.c_str(), receiver);
            main.clear();
            callbackText.clear();
            categories.clear();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Shut-down: every line still queued is written before the closing lines. Writers can no longer
    // queue once the started flag is clear (they test it under the lock), so one pass under the
    // lock takes everything.
    const CLogTime now = LogNow();
    std::wstring folder;
    {
        CObjectLockHold hold(log);
        for(CLogEntry& entry : state.queue)
            local.push_back(std::move(entry));
        state.queue.clear();
        folder = FolderWithDefault(state);
    }
    EnsureFolder(folder, lastFolder);
    for(const CLogEntry& entry : local)
        AppendEntryLines(entry, main, categories, nullptr);
    local.clear();
    main += BannerLine(now, L"SHUTTING DOWN LOGGING SYSTEM....");
    main += LogLinePrefix(now, nullptr) + RuleLine + L"\n\n";
    AppendWithRetry(folder, LogJoinPath(folder, LogDailyFileName(now)), main);
    WriteCategoryBuffers(folder, categories);
}
} // namespace

// ---- instance ----------------------------------------------------------------------------------

CLog::CLog() : m_state(new CLogState())
{
}

CLog::~CLog()
{
    Terminate();
    delete m_state;
}

long long CLog::GetClassType() const
{
    return static_cast<long long>(typeid(CLog).hash_code());
}

CLog& CLog::GetInstance()
{
    static CLog instance;
    return instance;
}

// ---- start and stop ----------------------------------------------------------------------------

namespace
{
// Initialize under the start/stop mutex. With fromWrite set, a log that was terminated meanwhile
// stays stopped and the terminated code of the write is returned instead.
CResult StartLog(CLog& log, CLogState& state, bool fromWrite, EResult terminatedCode, void (*writer)(CLog&, CLogState&))
{
    std::lock_guard<std::mutex> startStop(state.startStop);
    if(fromWrite)
    {
        if(state.started.load())
            return EResult_OK;
        if(state.terminated.load())
            return terminatedCode;
    }

    std::wstring folder;
    {
        CObjectLockHold hold(log);
        folder = FolderWithDefault(state);
    }
    CLogTime time = LogNow();
    if(!LogFolderExists(folder))
        LogCreateFolder(folder);
    AppendLogText(LogJoinPath(folder, LogDailyFileName(time)),
                  LogLinePrefix(time, nullptr) + RuleLine + L"\n" +
                      BannerLine(time, L"INITIALIZING LOGGING SYSTEM...."));

    if(!state.started.load())
    {
        if(state.writer.joinable())
            state.writer.join();
        state.started.store(true);
        try
        {
            state.writer = std::thread(writer, std::ref(log), std::ref(state));
        }
        catch(const std::system_error&)
        {
            state.started.store(false);
        }
    }

    time = LogNow();
    const bool running = state.started.load();
    AppendLogText(
        LogJoinPath(folder, LogDailyFileName(time)),
        BannerLine(time, running ? L"LOGGING SYSTEM STARTED SUCCESFULLY" : L"LOGGING SYSTEM HAS FAILED TO START"));
    return running ? CResult(EResult_OK) : CResult();
}
} // namespace

CResult CLog::Initialize()
{
    CLog& log = GetInstance();
    return StartLog(log, *log.m_state, false, EResult_OK, RunWriter);
}

bool CLog::IsInitialized()
{
    return GetInstance().m_state->started.load();
}

CResult CLog::Terminate()
{
    CLog& log = GetInstance();
    CLogState& state = *log.m_state;
    std::lock_guard<std::mutex> startStop(state.startStop);
    state.terminated.store(true);
    if(state.started.load())
    {
        {
            CObjectLockHold hold(log);
            state.started.store(false);
        }
        if(state.writer.joinable())
            state.writer.join();
    }
    return EResult_OK;
}

// ---- writing -----------------------------------------------------------------------------------

namespace
{
// Formats with the library's formatting helpers. The buffer size is the least room of a line, so a
// longer text is kept whole; the helpers allocate only what the text needs. A format that cannot be
// formatted (a refused directive such as %n, or an argument that cannot be encoded) is logged as it
// stands, so the line is not lost.
constexpr size_t WholeText = std::numeric_limits<int>::max();

void TakeNarrow(void* context, const char* text, size_t length)
{
    *static_cast<std::wstring*>(context) = Text::Utf8ToWide(std::string_view(text, length));
}

void TakeWide(void* context, const wchar_t* text, size_t length)
{
    static_cast<std::wstring*>(context)->assign(text, length);
}

std::wstring FormatText(const char* format, va_list arguments)
{
    std::wstring text;
    if(Text::FormatBounded(WholeText, &TakeNarrow, &text, format, arguments) == Text::EFormatStatus::Failed)
        return Text::Utf8ToWide(format);
    return text;
}

std::wstring FormatText(const wchar_t* format, va_list arguments)
{
    std::wstring text;
    if(Text::FormatBounded(WholeText, &TakeWide, &text, format, arguments) == Text::EFormatStatus::Failed)
        return format;
    return text;
}

std::wstring UpperCategory(const char* category)
{
    std::wstring text = Text::Utf8ToWide(category);
    for(wchar_t& c : text)
        if(c >= L'a' && c <= L'z')
            c = static_cast<wchar_t>(c - L'a' + L'A');
    return text;
}

std::wstring UpperCategory(const wchar_t* category)
{
    std::wstring text(category);
    for(wchar_t& c : text)
        if(c >= L'a' && c <= L'z')
            c = static_cast<wchar_t>(c - L'a' + L'A');
    return text;
}
} // namespace

// One write call. Char is the width of the format (and of the category).
class CLogWriteCall
{
public:
    template<typename Char>
    static CResult Run(const CQVBase* object, const Char* category, bool hasCategory, unsigned int color,
                       EResult terminatedCode, const Char* format, va_list arguments)
    {
        if(!format || (hasCategory && !category))
            return EResult_NullPointer;
        CLog& log = CLog::GetInstance();
        CLogState& state = *log.m_state;
        if(!state.started.load())
        {
            if(state.terminated.load())
                return terminatedCode;
            const CResult started = StartLog(log, state, true, terminatedCode, RunWriter);
            if(!started.IsOK())
                return started;
        }

        try
        {
            const char* className = object ? object->GetClassNameWithoutNamespace() : nullptr;
            const bool named = className && className[0] != '\0';

            CLogEntry entry;
            entry.time = LogNow();
            if(named)
                entry.text = L"{" + Text::Utf8ToWide(className) + L"} ";
            entry.text += FormatText(format, arguments);
            if(hasCategory)
            {
                entry.category = UpperCategory(category);
                entry.hasCategory = true;
            }
            entry.color = color;

            CObjectLockHold hold(log);
            if(!state.started.load())
                return terminatedCode; // stopped while this call formatted
            state.queue.push_back(std::move(entry));
        }
        catch(const std::bad_alloc&)
        {
            return EResult_NotEnoughMemory;
        }
        catch(const std::length_error&)
        {
            return EResult_NotEnoughMemory;
        }
        return EResult_OK;
    }
};

namespace
{
constexpr unsigned int NoColor = 0xFFFFFFFFu;
}

#define PIXORIA_LOG_WRITE(object, category, hasCategory, color, code, format)                                          \
    va_list arguments;                                                                                                 \
    va_start(arguments, format);                                                                                       \
    const CResult result = CLogWriteCall::Run(object, category, hasCategory, color, code, format, arguments);          \
    va_end(arguments);                                                                                                 \
    return result;

CResult CLog::Write(const char* format, ...){
    PIXORIA_LOG_WRITE(nullptr, static_cast<const char*>(nullptr), false, NoColor, EResult_NeedToInitialize, format)}

CResult CLog::Write(const CQVBase* object, const char* format, ...){
    PIXORIA_LOG_WRITE(object, static_cast<const char*>(nullptr), false, NoColor, EResult_NeedToInitialize, format)}

CResult CLog::Write(const wchar_t* format, ...){PIXORIA_LOG_WRITE(nullptr, static_cast<const wchar_t*>(nullptr), false,
                                                                  NoColor, EResult_FailedToInitialize, format)}

CResult CLog::Write(const CQVBase* object, const wchar_t* format, ...){
    PIXORIA_LOG_WRITE(object, static_cast<const wchar_t*>(nullptr), false, NoColor, EResult_NeedToInitialize, format)}

CResult CLog::WriteWithColor(unsigned int color, const char* format, ...){
    PIXORIA_LOG_WRITE(nullptr, static_cast<const char*>(nullptr), false, color, EResult_FailedToInitialize, format)}

CResult CLog::WriteWithColor(const CQVBase* object, unsigned int color, const char* format, ...){
    PIXORIA_LOG_WRITE(object, static_cast<const char*>(nullptr), false, color, EResult_NeedToInitialize, format)}

CResult CLog::WriteWithColor(unsigned int color, const wchar_t* format, ...){
    PIXORIA_LOG_WRITE(nullptr, static_cast<const wchar_t*>(nullptr), false, color, EResult_FailedToInitialize, format)}

CResult CLog::WriteWithColor(const CQVBase* object, unsigned int color, const wchar_t* format, ...){
    PIXORIA_LOG_WRITE(object, static_cast<const wchar_t*>(nullptr), false, color, EResult_NeedToInitialize, format)}

CResult CLog::WriteByCategory(const char* category, const char* format, ...){
    PIXORIA_LOG_WRITE(nullptr, category, true, NoColor, EResult_FailedToInitialize, format)}

CResult CLog::WriteByCategory(const CQVBase* object, const char* category, const char* format, ...){
    PIXORIA_LOG_WRITE(object, category, true, NoColor, EResult_FailedToInitialize, format)}

CResult CLog::WriteByCategory(const wchar_t* category, const wchar_t* format, ...){
    PIXORIA_LOG_WRITE(nullptr, category, true, NoColor, EResult_FailedToInitialize, format)}

CResult CLog::WriteByCategory(const CQVBase* object, const wchar_t* category, const wchar_t* format, ...){
    PIXORIA_LOG_WRITE(object, category, true, NoColor, EResult_FailedToInitialize, format)}

CResult CLog::WriteWithColorByCategory(const char* category, unsigned int color, const char* format, ...){
    PIXORIA_LOG_WRITE(nullptr, category, true, color, EResult_FailedToInitialize, format)}

CResult CLog::WriteWithColorByCategory(const CQVBase* object, const char* category, unsigned int color,
                                       const char* format, ...){
    PIXORIA_LOG_WRITE(object, category, true, color, EResult_FailedToInitialize, format)}

CResult CLog::WriteWithColorByCategory(const wchar_t* category, unsigned int color, const wchar_t* format, ...){
    PIXORIA_LOG_WRITE(nullptr, category, true, color, EResult_FailedToInitialize, format)}

CResult CLog::WriteWithColorByCategory(const CQVBase* object, const wchar_t* category, unsigned int color,
                                       const wchar_t* format, ...)
{
    PIXORIA_LOG_WRITE(object, category, true, color, EResult_FailedToInitialize, format)
}

#undef PIXORIA_LOG_WRITE

// ---- settings ----------------------------------------------------------------------------------

CResult CLog::SetLogBufferSize(long long size)
{
    if(size <= 0)
        return EResult_OutOfRange;
    GetInstance().m_state->bufferSize.store(size);
    return EResult_OK;
}

long long CLog::GetLogBufferSize()
{
    return GetInstance().m_state->bufferSize.load();
}

void CLog::SetLogPath(const wchar_t* path)
{
    CLog& log = GetInstance();
    const std::wstring folder = path ? StripTrailingSeparators(path) : std::wstring();
    CObjectLockHold hold(log);
    log.m_state->folder = folder.empty() ? LogDefaultFolder() : folder;
}

const wchar_t* CLog::GetLogPathName()
{
    CLog& log = GetInstance();
    CObjectLockHold hold(log);
    return FolderWithDefault(*log.m_state).c_str();
}

const wchar_t* CLog::GetLogFileName()
{
    CLog& log = GetInstance();
    const std::wstring name = LogDailyFileName(LogNow());
    CObjectLockHold hold(log);
    log.m_state->fileName = name;
    return log.m_state->fileName.c_str();
}

const wchar_t* CLog::GetLogFileNameWithPath()
{
    CLog& log = GetInstance();
    const std::wstring name = LogDailyFileName(LogNow());
    CObjectLockHold hold(log);
    CLogState& state = *log.m_state;
    state.fileName = name;
    state.fileNameWithPath = LogJoinPath(FolderWithDefault(state), name);
    return state.fileNameWithPath.c_str();
}

void CLog::SetLogCallback(Callback callback, const CQVBase* receiver)
{
    CLog& log = GetInstance();
    CObjectLockHold hold(log);
    log.m_state->callback = callback;
    log.m_state->receiver = const_cast<CQVBase*>(receiver);
}

CLog::Callback CLog::GetLogCallback()
{
    CLog& log = GetInstance();
    CObjectLockHold hold(log);
    return log.m_state->callback;
}

CQVBase* CLog::GetReceiver()
{
    CLog& log = GetInstance();
    CObjectLockHold hold(log);
    return log.m_state->receiver;
}
} // namespace Base
} // namespace PixoriaLib
