#include "CBinaryFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "DescriptorWrite.h"
#include "TextConversion.h"

namespace PixoriaLib
{
namespace Sys
{
CBinaryFile::~CBinaryFile()
{
    Close();
}

bool CBinaryFile::Open(std::wstring_view path, EMode mode)
{
    Close();
    const std::string name = Text::WideToUtf8(path);
    if(name.empty())
        return false;
    const int flags = mode == EMode_Read ? O_RDONLY : (O_WRONLY | O_CREAT | O_TRUNC);
    int descriptor = -1;
    do
        descriptor = ::open(name.c_str(), flags | O_CLOEXEC, 0666);
    while(descriptor < 0 && errno == EINTR);
    if(descriptor < 0)
        return false;
    struct stat info = {};
    if(::fstat(descriptor, &info) != 0 || S_ISDIR(info.st_mode))
    {
        ::close(descriptor);
        return false;
    }
    m_descriptor = descriptor;
    return true;
}

void CBinaryFile::Close()
{
    if(m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

long long CBinaryFile::GetSize() const
{
    struct stat info = {};
    if(m_descriptor < 0 || ::fstat(m_descriptor, &info) != 0)
        return -1;
    return static_cast<long long>(info.st_size);
}

bool CBinaryFile::Seek(long long position)
{
    if(m_descriptor < 0 || position < 0)
        return false;
    return ::lseek(m_descriptor, static_cast<off_t>(position), SEEK_SET) == static_cast<off_t>(position);
}

long long CBinaryFile::Tell() const
{
    if(m_descriptor < 0)
        return -1;
    return static_cast<long long>(::lseek(m_descriptor, 0, SEEK_CUR));
}

long long CBinaryFile::Read(void* destination, long long bytes)
{
    if(m_descriptor < 0 || bytes < 0)
        return -1;
    unsigned char* target = static_cast<unsigned char*>(destination);
    long long total = 0;
    while(total < bytes)
    {
        const ssize_t got = ::read(m_descriptor, target + total, static_cast<size_t>(bytes - total));
        if(got < 0)
        {
            if(errno == EINTR)
                continue;
            return total > 0 ? total : -1;
        }
        if(got == 0)
            break;
        total += got;
    }
    return total;
}

long long CBinaryFile::Write(const void* source, long long bytes)
{
    return WriteToDescriptor(m_descriptor, source, bytes);
}

bool IsRegularFile(std::wstring_view path)
{
    const std::string name = Text::WideToUtf8(path);
    struct stat info = {};
    return !name.empty() && ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
} // namespace Sys
} // namespace PixoriaLib
