#include <filesystem>
#include <system_error>

#include <limits.h>
#include <unistd.h>

#include "LogEntry.h"
#include "TextConversion.h"

namespace PixoriaLib
{
namespace Base
{
std::wstring LogDefaultFolder()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    std::string folder = length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
    const size_t slash = folder.find_last_of('/');
    folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
    return Text::Utf8ToWide(folder) + L"/Log";
}

bool LogFolderExists(const std::wstring& folder)
{
    std::error_code error;
    return std::filesystem::is_directory(Text::WideToUtf8(folder), error);
}

bool LogCreateFolder(const std::wstring& folder)
{
    std::error_code error;
    std::filesystem::create_directories(Text::WideToUtf8(folder), error);
    return LogFolderExists(folder);
}
} // namespace Base
} // namespace PixoriaLib
