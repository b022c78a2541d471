// A file written under a temporary name beside its target and put in the target's place only once
// every byte is written, so that a failed or abandoned write leaves an existing target as it was.
#pragma once

#include <string>
#include <string_view>

namespace PixoriaLib
{
namespace Sys
{
// The temporary file lies in the target's folder (on the same file system, so that putting it in
// place is one rename) and takes the permissions of the target it replaces, or those of a new file.
// A target that is a symbolic link keeps the link: the file it names is replaced.
class CFileReplacement
{
public:
    CFileReplacement() = default;
    CFileReplacement(const CFileReplacement&) = delete;
    CFileReplacement& operator=(const CFileReplacement&) = delete;
    // Removes the temporary file unless it was committed.
    ~CFileReplacement();

    // Makes the temporary file for the target; false when it cannot be made (no folder, no right
    // to write there, a target that names a folder).
    bool Open(std::wstring_view targetPath);
    bool IsOpen() const { return m_descriptor >= 0; }
    // Writes bytes bytes; the number written (less only on failure, such as a full disk).
    long long Write(const void* source, long long bytes);
    // Closes the temporary file and renames it over the target; false (and the temporary file
    // removed, the target untouched) when closing or renaming fails.
    bool Commit();
    // Closes and removes the temporary file.
    void Abandon();
    // Why the last Open, Write or Commit failed: the system's error number, EINVAL for a path that
    // cannot name a file and EISDIR for one that names a folder; 0 when it succeeded.
    int GetError() const { return m_error; }

private:
    int m_descriptor = -1;
    int m_error = 0;
    std::string m_temporaryPath;
    std::string m_targetPath;
};
} // namespace Sys
} // namespace PixoriaLib
