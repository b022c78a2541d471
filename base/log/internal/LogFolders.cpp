#include <filesystem>
#include <system_error>

#include "CFileSystemUtilities.h"
#include "CProcessUtilities.h"
#include "LogEntry.h"
#include "TextConversion.h"

namespace PixoriaLib
{
namespace Base
{
// The folder "Log" inside the folder of the process's executable.
std::wstring LogDefaultFolder()
{
    const CQVString<wchar_t> folder = CProcessUtilities::GetModulePathName();
    return std::wstring(folder.GetString(), static_cast<size_t>(folder.GetLength())) + L"/Log";
}

bool LogFolderExists(const std::wstring& folder)
{
    std::error_code error;
    return std::filesystem::is_directory(Text::WideToUtf8(folder), error);
}

bool LogCreateFolder(const std::wstring& folder)
{
    return CFileSystemUtilities::CreateFolderMultiDepth(folder.c_str()).IsOK();
}
} // namespace Base
} // namespace PixoriaLib
