#include "ProfileFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cwctype>
#include <fstream>
#include <iterator>
#include <vector>

#include "CFileReplacement.h"
#include "TextConversion.h"

namespace PixoriaLib
{
namespace Afx
{
namespace
{
struct SEntry
{
    std::wstring name;
    std::wstring value;
};

struct SSection
{
    std::wstring name;
    std::vector<SEntry> entries;
};

bool SameName(const std::wstring& first, const std::wstring& second)
{
    if(first.size() != second.size())
    {
        return false;
    }
    for(size_t i = 0; i < first.size(); ++i)
    {
        if(std::towlower(static_cast<wint_t>(first[i])) != std::towlower(static_cast<wint_t>(second[i])))
        {
            return false;
        }
    }
    return true;
}

std::wstring Trimmed(const std::wstring& text)
{
    const size_t first = text.find_first_not_of(L" \t\r");
    if(first == std::wstring::npos)
    {
        return std::wstring();
    }
    return text.substr(first, text.find_last_not_of(L" \t\r") - first + 1);
}

// Values keep line breaks and backslashes as escapes, so that every value stays on its line.
std::wstring Escaped(const std::wstring& value)
{
    std::wstring text;
    for(wchar_t character : value)
    {
        switch(character)
        {
        case L'\\':
            text += L"\\\\";
            break;
        case L'\n':
            text += L"\\n";
            break;
        case L'\r':
            text += L"\\r";
            break;
        default:
            text += character;
            break;
        }
    }
    return text;
}

std::wstring Unescaped(const std::wstring& text)
{
    std::wstring value;
    for(size_t i = 0; i < text.size(); ++i)
    {
        if(text[i] == L'\\' && i + 1 < text.size())
        {
            const wchar_t next = text[++i];
            value += next == L'n' ? L'\n' : next == L'r' ? L'\r' : next;
        }
        else
        {
            value += text[i];
        }
    }
    return value;
}

std::vector<SSection> Load(const std::wstring& path)
{
    std::ifstream file(Text::WideToUtf8(path), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::wstring text = Text::Utf8ToWide(bytes);
    if(!text.empty() && text[0] == 0xFEFF)
    {
        text.erase(0, 1);
    }
    std::vector<SSection> sections;
    size_t start = 0;
    while(start <= text.size())
    {
        size_t end = text.find(L'\n', start);
        std::wstring line = text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        if(!line.empty() && line.back() == L'\r')
        {
            line.pop_back();
        }
        const std::wstring trimmed = Trimmed(line);
        if(trimmed.size() >= 2 && trimmed.front() == L'[' && trimmed.back() == L']')
        {
            sections.push_back(SSection{trimmed.substr(1, trimmed.size() - 2), {}});
        }
        else if(!trimmed.empty() && trimmed[0] != L';' && !sections.empty())
        {
            const size_t equals = line.find(L'=');
            if(equals != std::wstring::npos)
            {
                sections.back().entries.push_back(
                    SEntry{Trimmed(line.substr(0, equals)), Unescaped(line.substr(equals + 1))});
            }
        }
        if(end == std::wstring::npos)
        {
            break;
        }
        start = end + 1;
    }
    return sections;
}

bool MakeFolders(const std::string& folder)
{
    for(size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1))
    {
        const std::string part = folder.substr(0, slash);
        if(::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
        {
            return false;
        }
        if(slash == std::string::npos)
        {
            return true;
        }
    }
}

bool Save(const std::wstring& path, const std::vector<SSection>& sections)
{
    std::wstring text;
    for(const SSection& section : sections)
    {
        text += L"[" + section.name + L"]\n";
        for(const SEntry& entry : section.entries)
        {
            text += entry.name + L"=" + Escaped(entry.value) + L"\n";
        }
    }
    const std::string narrowPath = Text::WideToUtf8(path);
    const size_t slash = narrowPath.find_last_of('/');
    if(slash != std::string::npos && slash > 0 && !MakeFolders(narrowPath.substr(0, slash)))
    {
        return false;
    }
    const std::string bytes = Text::WideToUtf8(text);
    Sys::CFileReplacement replacement;
    return replacement.Open(path) &&
           replacement.Write(bytes.data(), static_cast<long long>(bytes.size())) ==
               static_cast<long long>(bytes.size()) &&
           replacement.Commit();
}
} // namespace

std::optional<std::wstring> CProfileFile::Read(const std::wstring& section, const std::wstring& entry) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for(const SSection& candidate : Load(m_path))
    {
        if(SameName(candidate.name, section))
        {
            for(const SEntry& value : candidate.entries)
            {
                if(SameName(value.name, entry))
                {
                    return value.value;
                }
            }
        }
    }
    return std::nullopt;
}

bool CProfileFile::Write(const std::wstring& section, const std::wstring* entry, const std::wstring* value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<SSection> sections = Load(m_path);
    auto found = sections.begin();
    while(found != sections.end() && !SameName(found->name, section))
    {
        ++found;
    }
    if(entry == nullptr)
    {
        if(found != sections.end())
        {
            sections.erase(found);
        }
        return Save(m_path, sections);
    }
    if(found == sections.end())
    {
        if(value == nullptr)
        {
            return true;
        }
        sections.push_back(SSection{section, {}});
        found = sections.end() - 1;
    }
    auto existing = found->entries.begin();
    while(existing != found->entries.end() && !SameName(existing->name, *entry))
    {
        ++existing;
    }
    if(value == nullptr)
    {
        if(existing != found->entries.end())
        {
            found->entries.erase(existing);
        }
    }
    else if(existing != found->entries.end())
    {
        existing->value = *value;
    }
    else
    {
        found->entries.push_back(SEntry{*entry, *value});
    }
    return Save(m_path, sections);
}

std::wstring ConfigurationFolder()
{
    if(const char* configuration = std::getenv("XDG_CONFIG_HOME"); configuration != nullptr && configuration[0] == '/')
    {
        return Text::Utf8ToWide(configuration);
    }
    const char* home = std::getenv("HOME");
    return Text::Utf8ToWide(home != nullptr ? home : "/tmp") + L"/.config";
}
} // namespace Afx
} // namespace PixoriaLib
