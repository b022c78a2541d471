#include "CFileSystemUtilities.h"

#include <cwctype>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "TextConversion.h"

namespace PixoriaLib
{
namespace Base
{
namespace fs = std::filesystem;

namespace
{
fs::path ToPath(const std::wstring& text)
{
    return fs::path(Text::WideToUtf8(text));
}

std::wstring FromPath(const fs::path& path)
{
    return Text::Utf8ToWide(path.native());
}

bool IsAborted(const bool* abort)
{
    return abort && *abort;
}

void Append(CQVArray<CQVString<wchar_t>>& list, const std::wstring& text)
{
    list.PushBack(CQVString<wchar_t>(text.c_str(), static_cast<long long>(text.size())));
}

// The checks that every listing makes of its folder.
CResult CheckFolder(const wchar_t* folder)
{
    if(!folder)
        return EResult_NullPointer;
    std::error_code error;
    const fs::path path = ToPath(folder);
    if(fs::is_regular_file(path, error))
        return EResult_InvalidParameter;
    if(!fs::exists(path, error))
        return EResult_FileNotFound;
    return EResult_OK;
}

// A folder's identity, so that a walk never enters the same folder twice through links.
std::wstring CanonicalText(const fs::path& path)
{
    std::error_code error;
    const fs::path canonical = fs::canonical(path, error);
    return error ? FromPath(path) : FromPath(canonical);
}

// ---- walks -------------------------------------------------------------------------------------

struct SWalk
{
    bool* abort = nullptr;
    bool recursive = false;
    std::set<std::wstring> entered; // canonical folders already walked
};

// Lists the sub-folders of folder (after folder itself has been listed by the caller).
CResult WalkFolders(const std::wstring& folder, CQVArray<CQVString<wchar_t>>& folders, SWalk& walk)
{
    walk.entered.insert(CanonicalText(ToPath(folder)));
    std::error_code error;
    fs::directory_iterator it(ToPath(folder), error);
    if(error)
        return EResult_UnknownError;
    for(; it != fs::directory_iterator(); it.increment(error))
    {
        if(error)
            return EResult_UnknownError;
        if(IsAborted(walk.abort))
            return EResult_Abort;
        std::error_code kindError;
        if(!it->is_directory(kindError))
            continue;
        const std::wstring child = FromPath(it->path());
        Append(folders, child);
        if(walk.recursive && walk.entered.count(CanonicalText(it->path())) == 0)
        {
            const CResult inner = WalkFolders(child, folders, walk);
            if(inner == EResult_Abort)
                return inner;
            // A sub-folder that cannot be read ends only its own walk.
        }
    }
    if(error)
        return EResult_UnknownError;
    return IsAborted(walk.abort) ? EResult_Abort : EResult_OK;
}

struct SPattern
{
    std::wstring name;      // empty: any
    std::wstring extension; // empty: any
};

std::wstring Lower(std::wstring text)
{
    for(wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return text;
}

// The name/extension patterns of the filters; an empty result matches every file.
std::vector<SPattern> MakePatterns(const CQVArray<CQVString<wchar_t>>& filters)
{
    std::vector<SPattern> patterns;
    const long long count = filters.GetCount();
    for(long long i = 0; i < count; ++i)
    {
        const CQVString<wchar_t>& filterText = filters.GetBuffer()[i];
        const std::wstring filter(filterText.GetString() ? filterText.GetString() : L"");
        if(filter.empty())
            continue;
        SPattern pattern;
        const size_t dot = filter.find(L'.');
        if(dot == std::wstring::npos)
        {
            pattern.extension = filter;
        }
        else
        {
            pattern.name = filter.substr(0, dot);
            pattern.extension = filter.substr(dot + 1);
        }
        if(pattern.name == L"*")
            pattern.name.clear();
        if(pattern.extension == L"*")
            pattern.extension.clear();
        if(pattern.name.empty() && pattern.extension.empty())
            return {};
        pattern.name = Lower(pattern.name);
        pattern.extension = Lower(pattern.extension);
        patterns.push_back(std::move(pattern));
    }
    return patterns;
}

bool Matches(const std::vector<SPattern>& patterns, const std::wstring& fileName)
{
    if(patterns.empty())
        return true;
    std::wstring name = fileName;
    std::wstring extension;
    const size_t dot = fileName.rfind(L'.');
    if(dot != std::wstring::npos && dot != 0)
    {
        name = fileName.substr(0, dot);
        extension = fileName.substr(dot + 1);
    }
    name = Lower(name);
    extension = Lower(extension);
    for(const SPattern& pattern : patterns)
        if((pattern.name.empty() || pattern.name == name) &&
           (pattern.extension.empty() || pattern.extension == extension))
            return true;
    return false;
}

CResult WalkFiles(const std::wstring& folder, const std::vector<SPattern>& patterns,
                  CQVArray<CQVString<wchar_t>>& files, SWalk& walk)
{
    walk.entered.insert(CanonicalText(ToPath(folder)));
    std::error_code error;
    fs::directory_iterator it(ToPath(folder), error);
    if(error)
        return EResult_UnknownError;
    for(; it != fs::directory_iterator(); it.increment(error))
    {
        if(error)
            return EResult_UnknownError;
        if(IsAborted(walk.abort))
            return EResult_Abort;
        std::error_code kindError;
        if(it->is_directory(kindError))
        {
            if(walk.recursive && walk.entered.count(CanonicalText(it->path())) == 0)
            {
                const CResult inner = WalkFiles(FromPath(it->path()), patterns, files, walk);
                if(inner == EResult_Abort)
                    return inner;
            }
            continue;
        }
        if(Matches(patterns, FromPath(it->path().filename())))
            Append(files, FromPath(it->path()));
    }
    if(error)
        return EResult_UnknownError;
    return IsAborted(walk.abort) ? EResult_Abort : EResult_OK;
}

CResult ListFolders(const wchar_t* folder, CQVArray<CQVString<wchar_t>>& folders, bool* abort, bool recursive)
{
    const CResult checked = CheckFolder(folder);
    if(checked.IsFail())
        return checked;
    try
    {
        const std::wstring root(folder);
        const long long count = folders.GetCount();
        const CQVString<wchar_t>* last = count > 0 ? &folders.GetBuffer()[count - 1] : nullptr;
        if(!last || !last->GetString() || root != last->GetString())
            Append(folders, root);
        SWalk walk;
        walk.abort = abort;
        walk.recursive = recursive;
        return WalkFolders(root, folders, walk);
    }
    catch(const std::bad_alloc&)
    {
        return EResult_NotEnoughMemory;
    }
}

CResult ListFiles(const wchar_t* folder, const CQVArray<CQVString<wchar_t>>& filters,
                  CQVArray<CQVString<wchar_t>>& files, bool* abort, bool recursive)
{
    const CResult checked = CheckFolder(folder);
    if(checked.IsFail())
        return checked;
    try
    {
        const std::vector<SPattern> patterns = MakePatterns(filters);
        SWalk walk;
        walk.abort = abort;
        walk.recursive = recursive;
        return WalkFiles(folder, patterns, files, walk);
    }
    catch(const std::bad_alloc&)
    {
        return EResult_NotEnoughMemory;
    }
}

// ---- path parsing ------------------------------------------------------------------------------

enum EPathKind
{
    EPathKind_Drive = 1,
    EPathKind_RootedBackslash = 2,
    EPathKind_RootedSlash = 3,
    EPathKind_Network = 4,
    EPathKind_Relative = 5,
};

struct SParsedPath
{
    EPathKind kind = EPathKind_Relative;
    std::wstring separator = L"\\";
    std::wstring root;
    std::vector<std::wstring> names;
    bool trailingSeparator = false;
};

void Normalize(std::vector<std::wstring>& names, bool absolute)
{
    std::vector<std::wstring> kept;
    for(const std::wstring& name : names)
    {
        if(name.empty() || name == L".")
            continue;
        if(name == L"..")
        {
            if(!kept.empty() && kept.back() != L"..")
                kept.pop_back();
            else
                kept.push_back(name);
            continue;
        }
        kept.push_back(name);
    }
    if(absolute)
    {
        size_t leading = 0;
        while(leading < kept.size() && kept[leading] == L"..")
            ++leading;
        kept.erase(kept.begin(), kept.begin() + static_cast<long>(leading));
    }
    names.swap(kept);
}

bool ParsePath(const std::wstring& path, SParsedPath& parsed)
{
    parsed = SParsedPath();
    size_t rootLength = 0;
    if(path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/'))
    {
        parsed.kind = EPathKind_Drive;
        parsed.separator = path[2] == L'\\' ? L"\\" : L"/";
    }
    else if(path.size() >= 2 && path[0] == L'\\' && path[1] == L'\\')
    {
        parsed.kind = EPathKind_Network;
        parsed.separator = L"\\";
        parsed.root = L"\\\\";
        rootLength = 2;
    }
    else if(!path.empty() && path[0] == L'\\')
    {
        parsed.kind = EPathKind_RootedBackslash;
        parsed.separator = L"\\";
        parsed.root = L"\\";
        rootLength = 1;
    }
    else if(!path.empty() && path[0] == L'/')
    {
        parsed.kind = EPathKind_RootedSlash;
        parsed.separator = L"/";
        parsed.root = L"/";
        rootLength = 1;
    }
    else
    {
        parsed.kind = EPathKind_Relative;
        parsed.separator = path.find(L'\\') != std::wstring::npos ? L"\\" : L"/";
        if(path.empty())
            parsed.separator = L"\\";
    }

    std::wstring rest = path.substr(rootLength);
    for(wchar_t& c : rest)
        if(c == L'/')
            c = L'\\';
    std::vector<std::wstring> names;
    size_t start = 0;
    while(true)
    {
        const size_t end = rest.find(L'\\', start);
        names.push_back(rest.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if(end == std::wstring::npos)
            break;
        start = end + 1;
    }
    if(parsed.kind == EPathKind_Drive)
    {
        if(names.empty())
            return false;
        parsed.root = names.front() + parsed.separator;
        names.erase(names.begin());
    }
    bool stripped = false;
    while(!names.empty() && names.back().empty())
    {
        names.pop_back();
        stripped = true;
    }
    bool nonEmpty = false;
    for(const std::wstring& name : names)
        nonEmpty = nonEmpty || !name.empty();
    parsed.trailingSeparator = stripped && nonEmpty;
    Normalize(names, parsed.kind != EPathKind_Relative);
    parsed.names.swap(names);
    return true;
}

bool EqualNoCase(const std::wstring& a, const std::wstring& b)
{
    return Lower(a) == Lower(b);
}

std::wstring Join(const std::vector<std::wstring>& names, size_t first, const std::wstring& separator)
{
    std::wstring text;
    for(size_t i = first; i < names.size(); ++i)
    {
        if(i > first)
            text += separator;
        text += names[i];
    }
    return text;
}

void Store(CQVString<wchar_t>& out, const std::wstring& text)
{
    out.Assign(text.c_str(), static_cast<long long>(text.size()));
}
} // namespace

CFileSystemUtilities::~CFileSystemUtilities() = default;

const CResult CFileSystemUtilities::GetDirectoryList(const wchar_t* folder, CQVArray<CQVString<wchar_t>>& folders,
                                                     bool* abort)
{
    return ListFolders(folder, folders, abort, false);
}

const CResult CFileSystemUtilities::GetDirectoryListRecursively(const wchar_t* folder,
                                                                CQVArray<CQVString<wchar_t>>& folders, bool* abort)
{
    return ListFolders(folder, folders, abort, true);
}

const CResult CFileSystemUtilities::GetFileListInDirectory(const wchar_t* folder,
                                                           const CQVArray<CQVString<wchar_t>>& filters,
                                                           CQVArray<CQVString<wchar_t>>& files, bool* abort)
{
    return ListFiles(folder, filters, files, abort, false);
}

const CResult CFileSystemUtilities::GetFileListInDirectoryRecursively(const wchar_t* folder,
                                                                      const CQVArray<CQVString<wchar_t>>& filters,
                                                                      CQVArray<CQVString<wchar_t>>& files, bool* abort)
{
    return ListFiles(folder, filters, files, abort, true);
}

const CResult CFileSystemUtilities::CreateFolderMultiDepth(const wchar_t* folder)
{
    if(!folder)
        return EResult_NullPointer;
    std::wstring text(folder);
    if(text.empty())
        return EResult_InvalidParameter;
    std::error_code error;
    if(fs::is_regular_file(ToPath(text), error))
        return EResult_InvalidParameter;
    if(text.size() > 1 && (text.back() == L'/' || text.back() == L'\\'))
        text.pop_back();
    const fs::path path = ToPath(text);
    if(fs::exists(path, error))
        return EResult_OK;
    try
    {
        const bool created = fs::create_directories(path, error);
        return created && !error ? EResult_OK : EResult_FailedToCreate;
    }
    catch(const std::exception&)
    {
        return EResult_FailedToCreate;
    }
}

bool CFileSystemUtilities::IsAbsolutePath(const wchar_t* path)
{
    if(!path || !*path)
        return false;
    const std::wstring text(path);
    if(text.size() >= 3 && text[1] == L':' && (text[2] == L'\\' || text[2] == L'/'))
        return true;
    return text[0] == L'\\' || text[0] == L'/';
}

const CResult CFileSystemUtilities::ConvertAbsolutePathToRelativePath(const wchar_t* path, const wchar_t* base,
                                                                      CQVString<wchar_t>& relative)
{
    relative.Clear();
    if(!path || !base)
        return EResult_NullPointer;
    try
    {
        SParsedPath target;
        SParsedPath from;
        if(!ParsePath(path, target) || !ParsePath(base, from))
            return EResult_InvalidData;
        if(target.kind == EPathKind_Relative || from.kind == EPathKind_Relative)
            return EResult_InvalidData;
        // A drive path and a path rooted with a backslash combine: the rooted one takes the drive.
        if(target.kind == EPathKind_Drive && from.kind == EPathKind_RootedBackslash)
        {
            from.kind = target.kind;
            from.root = target.root;
        }
        else if(from.kind == EPathKind_Drive && target.kind == EPathKind_RootedBackslash)
        {
            target.kind = from.kind;
            target.root = from.root;
        }
        if(target.kind != from.kind)
            return EResult_DifferentType;
        std::wstring rootA = target.root;
        std::wstring rootB = from.root;
        for(wchar_t& c : rootA)
            if(c == L'/')
                c = L'\\';
        for(wchar_t& c : rootB)
            if(c == L'/')
                c = L'\\';
        if(!EqualNoCase(rootA, rootB))
            return EResult_DifferentType;

        size_t shared = 0;
        while(shared < target.names.size() && shared < from.names.size() &&
              EqualNoCase(target.names[shared], from.names[shared]))
            ++shared;
        const std::wstring& separator = from.separator;
        std::wstring text;
        if(shared == from.names.size())
        {
            text = L".";
        }
        else
        {
            for(size_t i = shared; i < from.names.size(); ++i)
            {
                if(i > shared)
                    text += separator;
                text += L"..";
            }
        }
        if(shared < target.names.size())
            text += separator + Join(target.names, shared, separator);
        if(target.trailingSeparator)
            text += separator;
        Store(relative, text);
    }
    catch(const std::bad_alloc&)
    {
        return EResult_NotEnoughMemory;
    }
    return EResult_OK;
}

const CResult CFileSystemUtilities::ConvertRelativePathToAbsolutePath(const wchar_t* relative, const wchar_t* base,
                                                                      CQVString<wchar_t>& path)
{
    path.Clear();
    if(!relative || !base)
        return EResult_NullPointer;
    try
    {
        SParsedPath tail;
        SParsedPath from;
        if(!ParsePath(relative, tail) || !ParsePath(base, from))
            return EResult_InvalidData;
        if(tail.kind != EPathKind_Relative || from.kind == EPathKind_Relative)
            return EResult_InvalidData;
        std::vector<std::wstring> names = from.names;
        names.insert(names.end(), tail.names.begin(), tail.names.end());
        Normalize(names, true);
        std::wstring text = from.root + Join(names, 0, from.separator);
        if(!names.empty() && tail.trailingSeparator)
            text += from.separator;
        Store(path, text);
    }
    catch(const std::bad_alloc&)
    {
        return EResult_NotEnoughMemory;
    }
    return EResult_OK;
}
} // namespace Base
} // namespace PixoriaLib
