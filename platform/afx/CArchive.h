// The file a document is read from or written to in Serialize.
#pragma once

#include <cstdio>

#include "PlatformExport.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CDocument;

class CArchive
{
public:
    enum Mode
    {
        store = 0,
        load = 1
    };

    CArchive(std::FILE* file, UINT mode) : m_file(file), m_mode(mode) {}
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_mode & load) != 0 ? TRUE : FALSE; }
    BOOL IsStoring() const { return (m_mode & load) == 0 ? TRUE : FALSE; }
    // The number of bytes read (less at the end of the file).
    UINT Read(void* buffer, UINT bytes);
    // FALSE when the bytes could not all be written.
    BOOL Write(const void* buffer, UINT bytes);
    BOOL HasFailed() const { return m_failed; }

    CDocument* m_pDocument = nullptr;

private:
    std::FILE* m_file;
    UINT m_mode;
    BOOL m_failed = FALSE;
};

PIXORIA_PLATFORM_END_EXPORTS
