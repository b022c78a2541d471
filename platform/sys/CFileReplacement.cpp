#include "CFileReplacement.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "DescriptorWrite.h"
#include "TextConversion.h"

namespace PixoriaLib
{
namespace Sys
{
namespace
{
// The permission bits of a new file: 0666 without the process's file mode mask. The mask is read
// from the process status rather than set and reset with umask, which would race other threads.
mode_t NewFileMode()
{
    mode_t mask = 022;
    std::ifstream status("/proc/self/status");
    std::string line;
    while(std::getline(status, line))
        if(line.rfind("Umask:", 0) == 0)
        {
            mask = static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
            break;
        }
    return 0666 & ~mask;
}

// The path that a write to path should replace: the file a symbolic link names.
std::string ResolvedTarget(const std::string& path)
{
    struct stat info = {};
    if(::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
        if(char* resolved = ::realpath(path.c_str(), nullptr))
        {
            std::string target(resolved);
            std::free(resolved);
            return target;
        }
    return path;
}
} // namespace

CFileReplacement::~CFileReplacement()
{
    Abandon();
}

bool CFileReplacement::Open(std::wstring_view targetPath)
{
    Abandon();
    m_error = 0;
    const std::string path = Text::WideToUtf8(targetPath);
    if(path.empty() || path.back() == '/')
    {
        m_error = EINVAL;
        return false;
    }
    m_targetPath = ResolvedTarget(path);
    struct stat target = {};
    const bool exists = ::stat(m_targetPath.c_str(), &target) == 0;
    if(exists && S_ISDIR(target.st_mode))
    {
        m_error = EISDIR;
        return false;
    }

    const size_t slash = m_targetPath.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : m_targetPath.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? m_targetPath : m_targetPath.substr(slash + 1);
    std::string temporary = folder + "." + name + ".XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if(descriptor < 0)
    {
        m_error = errno;
        return false;
    }
    ::fchmod(descriptor, exists ? (target.st_mode & 07777) : NewFileMode());
    m_descriptor = descriptor;
    m_temporaryPath = temporary;
    return true;
}

long long CFileReplacement::Write(const void* source, long long bytes)
{
    errno = 0;
    const long long written = WriteToDescriptor(m_descriptor, source, bytes);
    m_error = written == bytes ? 0 : errno != 0 ? errno : EIO;
    return written;
}

bool CFileReplacement::Commit()
{
    if(m_descriptor < 0)
    {
        m_error = EBADF;
        return false;
    }
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    // A write that the file system refuses only at closing (a quota, a network share) fails here.
    if(::close(descriptor) != 0 || ::rename(m_temporaryPath.c_str(), m_targetPath.c_str()) != 0)
    {
        m_error = errno;
        ::unlink(m_temporaryPath.c_str());
        m_temporaryPath.clear();
        return false;
    }
    m_temporaryPath.clear();
    m_error = 0;
    return true;
}

void CFileReplacement::Abandon()
{
    if(m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    if(!m_temporaryPath.empty())
        ::unlink(m_temporaryPath.c_str());
    m_temporaryPath.clear();
}
} // namespace Sys
} // namespace PixoriaLib
