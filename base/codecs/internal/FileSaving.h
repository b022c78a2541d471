// Saving bytes as a file. They are written beside the target under a temporary name that replaces it
// only once every byte is written, so a full disk, an abort or any other failure leaves an existing
// file as it was. A failure that the system reports goes to the log with the system's reason.
#pragma once

#include <string_view>

namespace PixoriaLib
{
namespace Base
{
class CQVImageFileWorkStatus;

namespace FileSaving
{
enum EOutcome
{
    EOutcome_Saved,
    EOutcome_BadPath,     // the path cannot name a file: empty, ending in a separator, naming a folder
    EOutcome_NotCreated,  // the system refused the file (no such folder, no right to write there, ...)
    EOutcome_WriteFailed, // the system refused bytes or the replacement (a full disk, a quota, ...)
    EOutcome_Aborted,
};

// Writes size bytes to path in chunks of 1 MiB. With a status: the action is writing once the file is
// made, an abort request is honoured before each chunk and at the end, and the current size grows by
// each chunk written.
EOutcome SaveBytes(std::wstring_view path, const void* bytes, long long size, CQVImageFileWorkStatus* status);
} // namespace FileSaving
} // namespace Base
} // namespace PixoriaLib
