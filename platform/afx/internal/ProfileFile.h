// The application's settings file: an INI file (UTF-8) of sections and entries, read at each call
// and written in full through a replacement file, so that a failed write leaves the old file.
#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace PixoriaLib
{
namespace Afx
{
class CProfileFile
{
public:
    explicit CProfileFile(std::wstring path) : m_path(std::move(path)) {}

    const std::wstring& Path() const { return m_path; }
    std::optional<std::wstring> Read(const std::wstring& section, const std::wstring& entry) const;
    // A null value removes the entry; an empty entry name with a null value removes the section.
    bool Write(const std::wstring& section, const std::wstring* entry, const std::wstring* value);

private:
    std::wstring m_path;
    mutable std::mutex m_mutex;
};

// The folder settings files live in: $XDG_CONFIG_HOME, else ~/.config.
std::wstring ConfigurationFolder();
} // namespace Afx
} // namespace PixoriaLib
