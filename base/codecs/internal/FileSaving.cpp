#include "FileSaving.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "CFileReplacement.h"
#include "CLog.h"
#include "CQVImageFileWorkStatus.h"

namespace PixoriaLib
{
namespace Base
{
namespace FileSaving
{
namespace
{
constexpr long long ChunkBytes = 1048576;

bool Aborted(const CQVImageFileWorkStatus* status)
{
    return status && status->IsAbort();
}

// The path and the system's reason in the log, so that a failed save can be told apart from a wrong
// argument and its cause found.
void LogFailure(std::wstring_view path, const char* what, int error)
{
    char text[256] = {0};
    const char* reason = strerror_r(error, text, sizeof(text));
    const std::wstring target(path);
    CLog::Write(L"Cannot save \"%s\": %hs: %hs", target.c_str(), what, reason);
}
} // namespace

EOutcome SaveBytes(std::wstring_view path, const void* bytes, long long size, CQVImageFileWorkStatus* status)
{
    Sys::CFileReplacement file;
    if(!file.Open(path))
    {
        const int error = file.GetError();
        if(error == EINVAL || error == EISDIR || error == ENAMETOOLONG)
            return EOutcome_BadPath;
        LogFailure(path, "the file cannot be made", error);
        return EOutcome_NotCreated;
    }
    if(status)
        status->SetCurrentAction(CQVImageFileWorkStatus::EAction_Writing);
    const unsigned char* data = static_cast<const unsigned char*>(bytes);
    for(long long done = 0; done < size;)
    {
        if(Aborted(status))
            return EOutcome_Aborted;
        const long long chunk = std::min(ChunkBytes, size - done);
        if(file.Write(data + done, chunk) != chunk)
        {
            LogFailure(path, "writing failed", file.GetError());
            return EOutcome_WriteFailed;
        }
        done += chunk;
        if(status)
            status->SetCurrentSizeBytes(status->GetCurrentSizeBytes() + chunk);
    }
    if(Aborted(status))
        return EOutcome_Aborted;
    if(!file.Commit())
    {
        LogFailure(path, "the file cannot replace the target", file.GetError());
        return EOutcome_WriteFailed;
    }
    return EOutcome_Saved;
}
} // namespace FileSaving
} // namespace Base
} // namespace PixoriaLib
