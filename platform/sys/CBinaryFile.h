// A file opened for reading or writing bytes, by a wide path (given to the system as UTF-8).
#pragma once

#include <string_view>

namespace PixoriaLib
{
namespace Sys
{
class CBinaryFile
{
public:
    enum EMode
    {
        EMode_Read,  // an existing file
        EMode_Write, // created, or truncated when it exists
    };

    CBinaryFile() = default;
    CBinaryFile(const CBinaryFile&) = delete;
    CBinaryFile& operator=(const CBinaryFile&) = delete;
    ~CBinaryFile();

    // False when the path cannot be opened in the mode or names a folder.
    bool Open(std::wstring_view path, EMode mode);
    void Close();
    bool IsOpen() const { return m_descriptor >= 0; }
    // The file's length in bytes, or -1.
    long long GetSize() const;
    // Moves to an absolute position (past the end is allowed); false for a negative one or on failure.
    bool Seek(long long position);
    // The current position, or -1.
    long long Tell() const;
    // Reads up to bytes bytes; the number read (less at the end of the file), or -1 on failure.
    long long Read(void* destination, long long bytes);
    // Writes bytes bytes; the number written (less only on failure, such as a full disk).
    long long Write(const void* source, long long bytes);

private:
    int m_descriptor = -1;
};

// True when the path names an existing regular file (a folder is not one).
bool IsRegularFile(std::wstring_view path);
} // namespace Sys
} // namespace PixoriaLib
