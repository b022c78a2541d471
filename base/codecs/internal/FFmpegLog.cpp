// FFmpeg's messages into the library's log. FFmpeg prints to the program's standard error unless it is
// given a message handler of its own; a library must not write there.
#include <cstdarg>
#include <cstring>
#include <mutex>
#include <string>

#include "CLog.h"
#include "FFmpegHandles.h"

extern "C"
{
#include <libavutil/log.h>
}

namespace PixoriaLib
{
namespace Base
{
namespace FFmpeg
{
namespace
{
// Warnings and errors are kept; FFmpeg's informative and debugging chatter is not. FFmpeg may build one
// line from several messages: the pieces wait until the line ends.
void WriteMessage(void* context, int level, const char* format, va_list arguments)
{
    if(level > AV_LOG_WARNING)
        return;
    // FFmpeg puts the name of the reporting component before a message that begins a line.
    thread_local int printPrefix = 1;
    thread_local std::string pending;
    char piece[1024];
    va_list copy;
    va_copy(copy, arguments);
    av_log_format_line2(context, level, format, copy, piece, sizeof(piece), &printPrefix);
    va_end(copy);
    pending += piece;
    constexpr size_t LongestLine = 4096;
    if(pending.empty() || (pending.back() != '\n' && pending.size() < LongestLine))
        return;
    while(!pending.empty() && (pending.back() == '\n' || pending.back() == '\r'))
        pending.pop_back();
    if(!pending.empty())
        CLog::WriteByCategory("FFmpeg", "%s", pending.c_str());
    pending.clear();
}
} // namespace

void RouteMessagesToLog()
{
    static std::once_flag routed;
    std::call_once(routed, [] { av_log_set_callback(WriteMessage); });
}
} // namespace FFmpeg
} // namespace Base
} // namespace PixoriaLib
