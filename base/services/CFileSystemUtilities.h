// Path and folder operations: listing folders and files (filtered, optionally recursive), creating a
// folder with its parents, and converting paths between absolute and relative form.
#pragma once

#include "CQVArray.h"
#include "CQVString.h"
#include "CResult.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
// Every operation is static. Output lists are appended to, never cleared. The optional abort flag may
// be set from another thread; it is read before every entry, at every depth, and ends a walk with
// EResult_Abort.
//
// Paths are wide texts. The path conversions understand drive paths (C:\a), paths rooted with a
// backslash or a slash (/usr), network paths (\\host) and relative paths; listed entries are the
// folder joined with the entry name by '/'.
class PIXORIALIB_API CFileSystemUtilities
{
public:
    virtual ~CFileSystemUtilities();

    // The folder itself (unless the list already ends with exactly that text), then its sub-folders,
    // in the order the file system enumerates them; the recursive form descends depth-first into each
    // one before the next (a folder reached again through a link is listed but not entered twice).
    // Codes: EResult_NullPointer null folder, EResult_InvalidParameter a file, EResult_FileNotFound
    // missing, EResult_Abort aborted, EResult_UnknownError when the folder cannot be read.
    static const CResult GetDirectoryList(const wchar_t* folder, CQVArray<CQVString<wchar_t>>& folders,
                                          bool* abort = nullptr);
    static const CResult GetDirectoryListRecursively(const wchar_t* folder, CQVArray<CQVString<wchar_t>>& folders,
                                                     bool* abort = nullptr);
    // The files whose name and extension match a filter ("*.bmp", "bmp", "a.*", "name.ext"; "*" alone,
    // "*.*" or ".*" match everything, as does an empty filter list). Names compare ignoring case.
    static const CResult GetFileListInDirectory(const wchar_t* folder, const CQVArray<CQVString<wchar_t>>& filters,
                                                CQVArray<CQVString<wchar_t>>& files, bool* abort = nullptr);
    static const CResult GetFileListInDirectoryRecursively(const wchar_t* folder,
                                                           const CQVArray<CQVString<wchar_t>>& filters,
                                                           CQVArray<CQVString<wchar_t>>& files, bool* abort = nullptr);
    // Creates the folder with every missing parent. EResult_OK when it exists afterwards (also when
    // it existed); EResult_NullPointer null, EResult_InvalidParameter empty or a file,
    // EResult_FailedToCreate when it cannot be created.
    static const CResult CreateFolderMultiDepth(const wchar_t* folder);
    // True for "X:\", "X:/", "\\...", "\..." and "/..." paths; false for an empty text.
    static bool IsAbsolutePath(const wchar_t* path);
    // path relative to the folder base ("." or ".." first). EResult_NullPointer null,
    // EResult_InvalidData a relative or rootless argument, EResult_DifferentType paths of different
    // roots.
    static const CResult ConvertAbsolutePathToRelativePath(const wchar_t* path, const wchar_t* base,
                                                           CQVString<wchar_t>& relative);
    // relative resolved against the folder base. EResult_NullPointer null, EResult_InvalidData when
    // relative is absolute or base is not.
    static const CResult ConvertRelativePathToAbsolutePath(const wchar_t* relative, const wchar_t* base,
                                                           CQVString<wchar_t>& path);

protected:
    CFileSystemUtilities() = default;
};
} // namespace Base
} // namespace PixoriaLib
