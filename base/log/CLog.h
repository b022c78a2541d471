// The running record of what the library and its host do.
#pragma once

#include "CQVBase.h"
#include "CResult.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
class CLogState;

// Any thread writes through the static operations: the text is formatted at once, stamped with the
// local time to the millisecond and queued. One writer task, started by the first write, appends the
// queued lines about once a millisecond to the daily file "yyyymmdd.log" of the log folder (a
// category line also to "yyyymmdd_CATEGORY.log") and hands them, wrapped in colour markers, to the
// registered callback. Files are UTF-8 with a byte-order mark and CRLF line ends.
//
// Formats follow the classic wide printf convention: in a wide format %s and %c take wide arguments.
class PIXORIALIB_API CLog : public CQVBase
{
public:
    // Receives the lines of one writer pass, each "__S_COLOR_xxxxxxxx__<line>__E_COLOR__\n".
    using Callback = void (*)(const wchar_t* text, CQVBase* receiver);

    ~CLog() override;
    long long GetClassType() const override;

    // EResult_OK once queued; EResult_NullPointer for a null format or category;
    // EResult_NotEnoughMemory without memory; after Terminate while stopped the code of the table
    // of each form (EResult_FailedToInitialize or EResult_NeedToInitialize); the code of Initialize
    // when the log had to be started and that failed.
    static CResult Write(const char* format, ...);
    static CResult Write(const CQVBase* object, const char* format, ...);
    static CResult Write(const wchar_t* format, ...);
    static CResult Write(const CQVBase* object, const wchar_t* format, ...);
    static CResult WriteWithColor(unsigned int color, const char* format, ...);
    static CResult WriteWithColor(const CQVBase* object, unsigned int color, const char* format, ...);
    static CResult WriteWithColor(unsigned int color, const wchar_t* format, ...);
    static CResult WriteWithColor(const CQVBase* object, unsigned int color, const wchar_t* format, ...);
    static CResult WriteByCategory(const char* category, const char* format, ...);
    static CResult WriteByCategory(const CQVBase* object, const char* category, const char* format, ...);
    static CResult WriteByCategory(const wchar_t* category, const wchar_t* format, ...);
    static CResult WriteByCategory(const CQVBase* object, const wchar_t* category, const wchar_t* format, ...);
    static CResult WriteWithColorByCategory(const char* category, unsigned int color, const char* format, ...);
    static CResult WriteWithColorByCategory(const CQVBase* object, const char* category, unsigned int color,
                                            const char* format, ...);
    static CResult WriteWithColorByCategory(const wchar_t* category, unsigned int color, const wchar_t* format, ...);
    static CResult WriteWithColorByCategory(const CQVBase* object, const wchar_t* category, unsigned int color,
                                            const wchar_t* format, ...);

    // Writes the start lines to the daily file and starts the writer; EResult_OK when it runs.
    static CResult Initialize();
    static bool IsInitialized();
    // Stops the writer after it has written every queued line; always EResult_OK.
    static CResult Terminate();

    // Least capacity, in characters, of the buffer one entry is formatted into; EResult_OutOfRange
    // for size <= 0.
    static CResult SetLogBufferSize(long long size);
    static long long GetLogBufferSize();
    // Null, or a path that is empty without its trailing separators, selects the default folder
    // "Log" beside the executable. The folder is made when the first line needs it.
    static void SetLogPath(const wchar_t* path);
    static const wchar_t* GetLogPathName();
    static const wchar_t* GetLogFileName();
    static const wchar_t* GetLogFileNameWithPath();
    // Null, null clears the callback. It runs on the writer's thread.
    static void SetLogCallback(Callback callback, const CQVBase* receiver);
    static Callback GetLogCallback();
    static CQVBase* GetReceiver();

protected:
    CLog();
    static CLog& GetInstance();

private:
    CLogState* m_state;
    friend class CLogWriteCall;
};
} // namespace Base
} // namespace PixoriaLib
