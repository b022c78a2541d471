#include "CArchive.h"

UINT CArchive::Read(void* buffer, UINT bytes)
{
    if(m_file == nullptr || !IsLoading() || buffer == nullptr)
    {
        return 0;
    }
    return static_cast<UINT>(std::fread(buffer, 1, bytes, m_file));
}

BOOL CArchive::Write(const void* buffer, UINT bytes)
{
    if(m_file == nullptr || !IsStoring() || (buffer == nullptr && bytes != 0) ||
       std::fwrite(buffer, 1, bytes, m_file) != bytes)
    {
        m_failed = TRUE;
        return FALSE;
    }
    return TRUE;
}
