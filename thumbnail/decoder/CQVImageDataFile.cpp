#include "CQVImageDataFile.h"

namespace VantoriumThumbnail
{
CQVImageDataFile::CQVImageDataFile(std::ifstream* file) : m_File(file)
{
}

CQVImageDataFile::~CQVImageDataFile() = default;

std::int64_t CQVImageDataFile::GetDataSize()
{
    if(!m_File)
        return 0;
    m_File->seekg(0, std::ios::end);
    const std::streamoff size = m_File->tellg();
    m_File->seekg(0, std::ios::beg);
    return size < 0 ? 0 : static_cast<std::int64_t>(size);
}

void CQVImageDataFile::Read(void* buffer, std::int64_t length, std::int64_t offset)
{
    if(!m_File || !buffer || length <= 0)
        return;
    m_File->seekg(static_cast<std::streamoff>(offset), std::ios::beg);
    m_File->read(static_cast<char*>(buffer), static_cast<std::streamsize>(length));
}

void CQVImageDataFile::Read(void* buffer, std::int64_t length)
{
    if(!m_File || !buffer || length <= 0)
        return;
    m_File->read(static_cast<char*>(buffer), static_cast<std::streamsize>(length));
}
} // namespace VantoriumThumbnail
