// Loading an image from files and folders, and saving it, through the codecs.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <string>

#include "CBinaryFile.h"
#include "CFileSystemUtilities.h"
#include "CQVImage.h"
#include "CQVImageCodecManager.h"
#include "CQVImageCodecQVIF.h"
#include "CQVImageCodecTIFF.h"
#include "CQVImageCodecVideo.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"
#include "CQVString.h"
#include "FileSaving.h"
#include "InternalQVImagePageList.h"
#include "TextConversion.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
// The extensions of the image files that a folder contributes, in this order.
constexpr const wchar_t* ImageExtensions[] = {L"qvif", L"bmp", L"jpg", L"png", L"tif", L"jpeg", L"tiff"};

using CPathList = CQVArray<CQVString<wchar_t>>;

std::wstring TextOf(const CQVString<wchar_t>& text)
{
    const wchar_t* characters = text.GetString();
    return characters ? std::wstring(characters, static_cast<size_t>(text.GetLength())) : std::wstring();
}

// Loads files into a new image with load, then moves its pages into image from position on;
// EResult_OutOfRange for a position past the end.
template<typename Load>
CResult InsertLoadedPages(CQVImage& image, int position, Load load)
{
    if(position > image.GetPageCount())
        return EResult_OutOfRange;
    CQVImage loaded;
    const CResult result = load(loaded);
    if(result.IsOK())
    {
        for(int k = 0; k < loaded.GetPageCount(); ++k)
            if(image.CreatePage(position + k) >= 0)
                image.SwapPage(&loaded, position + k, k);
    }
    return result;
}

CQVString<wchar_t> StringOf(const std::wstring& text)
{
    return CQVString<wchar_t>(text.c_str(), static_cast<long long>(text.size()));
}

std::wstring Lower(std::wstring text)
{
    for(wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return text;
}

bool EndsWithNoCase(const std::wstring& text, const std::wstring& end)
{
    return text.size() >= end.size() && Lower(text.substr(text.size() - end.size())) == end;
}

// Opens the status bracket of a file operation and closes it on every path.
class CStatusBracket
{
public:
    explicit CStatusBracket(CQVImageFileWorkStatus* status) : m_status(status)
    {
        if(m_status)
        {
            m_status->Clear();
            m_status->SetBusy(true);
        }
    }
    ~CStatusBracket()
    {
        if(m_status)
            m_status->SetBusy(false);
    }
    CStatusBracket(const CStatusBracket&) = delete;
    CStatusBracket& operator=(const CStatusBracket&) = delete;

private:
    CQVImageFileWorkStatus* m_status;
};

bool Aborted(const CQVImageFileWorkStatus* status)
{
    return status && status->IsAbort();
}

// The files that one path stands for: the image files of a folder (and of its sub-folders when
// recursive), or the path itself.
void ExpandPath(const std::wstring& path, bool recursive, CPathList& files)
{
    CPathList filters;
    for(const wchar_t* extension : ImageExtensions)
        filters.PushBack(CQVString<wchar_t>(extension));
    if(recursive)
    {
        CPathList folders;
        CFileSystemUtilities::GetDirectoryListRecursively(path.c_str(), folders);
        if(!folders.IsEmpty())
        {
            for(long long i = 0; i < folders.GetCount(); ++i)
                CFileSystemUtilities::GetFileListInDirectory(folders.GetAt(i).GetString(), filters, files);
            return;
        }
    }
    else if(!Sys::IsRegularFile(path) &&
            CFileSystemUtilities::GetFileListInDirectory(path.c_str(), filters, files).IsOK())
    {
        return;
    }
    files.PushBack(StringOf(path));
}

// The text after the last '/', or the whole path.
std::wstring FileNameOf(const std::wstring& path)
{
    const size_t slash = path.rfind(L'/');
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// The leading number of the innermost enclosing folder whose name begins with a digit, or -1.
int FolderNumberOf(const std::wstring& path)
{
    size_t end = path.rfind(L'/');
    while(end != std::wstring::npos && end > 1)
    {
        const size_t previous = path.rfind(L'/', end - 1);
        const size_t start = previous == std::wstring::npos ? 0 : previous + 1;
        if(start < end && std::iswdigit(static_cast<wint_t>(path[start])))
        {
            long long number = 0;
            for(size_t i = start; i < end && std::iswdigit(static_cast<wint_t>(path[i])); ++i)
                number = std::min<long long>(number * 10 + (path[i] - L'0'), INT_MAX);
            return static_cast<int>(number);
        }
        if(previous == std::wstring::npos)
            break;
        end = previous;
    }
    return -1;
}

std::wstring ThreeDigits(int number)
{
    std::wstring text = std::to_wstring(number);
    while(text.size() < 3)
        text.insert(text.begin(), L'0');
    return text;
}

// The name of page w of a file of pageCount pages.
std::wstring PageNameFor(const std::wstring& path, int pageCount, int w)
{
    const std::wstring fileName = FileNameOf(path);
    const int folderNumber = FolderNumberOf(path);
    const bool qvif = fileName.size() > 5 && EndsWithNoCase(fileName, L".qvif");
    const std::wstring prefix = folderNumber >= 0 ? ThreeDigits(folderNumber) + L"_" : std::wstring();
    if(pageCount <= 1)
        return prefix + fileName;
    if(qvif)
        return prefix + fileName.substr(0, fileName.size() - 5) + L"_" + std::to_wstring(w) + L".qvif";
    return prefix + fileName + L"_" + std::to_wstring(w);
}

// The page count of a file, for the progress totals only; -1 when unknown.
int CountPages(const std::wstring& path)
{
    int count = -1;
    if(path.size() >= 4 && EndsWithNoCase(path, L".qvif"))
    {
        CQVImageCodecQVIF codec;
        if(codec.GetPageCount(path.c_str(), count).IsOK())
            return count;
    }
    else if(path.size() >= 4 && (EndsWithNoCase(path, L".tiff") || EndsWithNoCase(path, L".tif")))
    {
        CQVImageCodecTIFF codec;
        if(codec.GetPageCount(path.c_str(), count).IsOK())
            return count;
    }
    else
    {
        CQVImageCodecVideo codec;
        if(codec.GetFrameCount(path.c_str(), &count).IsOK())
            return count;
    }
    return -1;
}
} // namespace

// ---- loading -----------------------------------------------------------------------------------

const CResult CQVImage::Load(const CQVArray<CQVString<wchar_t>>& paths, bool recursive, CQVImageFileWorkStatus* status,
                             bool delayLoad)
{
    CStatusBracket bracket(status);
    CPathList files;
    try
    {
        for(long long i = 0; i < paths.GetCount(); ++i)
            ExpandPath(TextOf(paths.GetAt(i)), recursive, files);
    }
    catch(const std::exception&)
    {
        Clear();
        return EResult_NotEnoughMemory;
    }
    return LoadFiles(files, status, delayLoad);
}

const CResult CQVImage::Load(const wchar_t* path, bool recursive, CQVImageFileWorkStatus* status, bool delayLoad)
{
    Clear();
    if(!path)
        return EResult_NullPointer;
    if(!*path)
        return EResult_ZeroSize;
    CStatusBracket bracket(status);
    CPathList files;
    try
    {
        ExpandPath(path, recursive, files);
        if(files.IsEmpty())
            files.PushBack(CQVString<wchar_t>(path));
    }
    catch(const std::exception&)
    {
        return EResult_NotEnoughMemory;
    }
    return LoadFiles(files, status, delayLoad);
}

const CResult CQVImage::LoadFiles(const CQVArray<CQVString<wchar_t>>& files, CQVImageFileWorkStatus* status,
                                  bool delayLoad)
{
    const long long fileCount = files.GetCount();
    if(status)
    {
        status->SetTotalCount(0);
        status->SetTotalCountOfFiles(fileCount);
        status->SetTotalSizeBytes(0);
        status->SetCurrentNumber(0);
        status->SetCurrentNumberOfFiles(0);
        status->SetCurrentSizeBytes(0);
        status->SetFilePath(CQVString<wchar_t>());
        for(long long i = 0; i < fileCount; ++i)
        {
            const std::wstring path = TextOf(files.GetAt(i));
            const int pages = CountPages(path);
            if(pages > 0)
                status->SetTotalCount(status->GetTotalCount() + pages);
            Sys::CBinaryFile file;
            if(file.Open(path, Sys::CBinaryFile::EMode_Read))
                status->SetTotalSizeBytes(status->GetTotalSizeBytes() + std::max(0LL, file.GetSize()));
        }
    }
    Clear();
    if(fileCount == 0)
        return EResult_EmptyElement;

    CResult last = EResult_UnknownError;
    long long decoded = 0;
    bool firstPage = true;
    for(long long i = 0; i < fileCount; ++i)
    {
        const CQVString<wchar_t>& file = files.GetAt(i);
        if(status)
        {
            if(status->IsAbort())
            {
                last = EResult_Abort;
                break;
            }
            status->SetCurrentNumberOfFiles(status->GetCurrentNumberOfFiles() + 1);
            status->SetFilePath(file);
        }
        CQVImageFileData data;
        const CResult read = data.Read(file, 0, status, delayLoad);
        if(read.IsFail())
        {
            last = read;
            continue;
        }
        CQVImage decodedImage;
        const CResult decodedResult = CQVImageCodecManager::Decode(data, decodedImage, status);
        if(decodedResult.IsFail())
        {
            last = decodedResult;
            continue;
        }
        const std::wstring path = TextOf(file);
        const int pageCount = decodedImage.GetPageCount();
        for(int w = 0; w < pageCount; ++w)
        {
            if(!firstPage)
            {
                const int index = CreatePage(-1);
                if(index < 0)
                {
                    last = EResult_NotEnoughMemory;
                    break;
                }
                SelectPage(index);
            }
            firstPage = false;
            decodedImage.SelectPage(w);
            decodedImage.SetFileNameWithPath(path.c_str());
            SwapPage(&decodedImage, m_selectedPageIndex, w);
            if(std::wcscmp(GetPageName(), L"No Page Name") == 0)
                m_selectedPage->SetPageName(PageNameFor(path, pageCount, w).c_str());
        }
        ++decoded;
    }
    SelectPage(0);
    if(decoded == fileCount)
        return EResult_OK;
    if(decoded > 0)
        return EResult_PartialOK;
    return last;
}

const CResult CQVImage::LoadInsert(const CQVArray<CQVString<wchar_t>>& paths, int position, bool recursive,
                                   CQVImageFileWorkStatus* status, bool delayLoad)
{
    if(position < 0)
        position = m_selectedPageIndex;
    return InsertLoadedPages(*this, position,
                             [&](CQVImage& loaded) { return loaded.Load(paths, recursive, status, delayLoad); });
}

const CResult CQVImage::LoadInsert(const wchar_t* path, int position, bool recursive, CQVImageFileWorkStatus* status,
                                   bool delayLoad)
{
    if(position < 0)
        position = m_selectedPageIndex;
    return InsertLoadedPages(*this, position,
                             [&](CQVImage& loaded) { return loaded.Load(path, recursive, status, delayLoad); });
}

const CResult CQVImage::LoadBack(const CQVArray<CQVString<wchar_t>>& paths, bool recursive,
                                 CQVImageFileWorkStatus* status, bool delayLoad)
{
    return LoadInsert(paths, GetPageCount(), recursive, status, delayLoad);
}

const CResult CQVImage::LoadBack(const wchar_t* path, bool recursive, CQVImageFileWorkStatus* status, bool delayLoad)
{
    return LoadInsert(path, GetPageCount(), recursive, status, delayLoad);
}

const CResult CQVImage::LoadFront(const CQVArray<CQVString<wchar_t>>& paths, bool recursive,
                                  CQVImageFileWorkStatus* status, bool delayLoad)
{
    return LoadInsert(paths, 0, recursive, status, delayLoad);
}

const CResult CQVImage::LoadFront(const wchar_t* path, bool recursive, CQVImageFileWorkStatus* status, bool delayLoad)
{
    return LoadInsert(path, 0, recursive, status, delayLoad);
}

// ---- raw pixel files ---------------------------------------------------------------------------

const CResult CQVImage::LoadRaw(const wchar_t* path, long long width, long long height, EPixelFormat format,
                                int alignByte, long long headerSize, long long footerSize,
                                CQVImageFileWorkStatus* status)
{
    CStatusBracket bracket(status);
    Clear();
    const CResult result = LoadRawPages(path, width, height, format, alignByte, headerSize, footerSize, status);
    if(result.IsFail())
        Clear(); // partial pages are not kept
    SelectPage(0);
    return result;
}

const CResult CQVImage::LoadRawPages(const wchar_t* path, long long width, long long height, EPixelFormat format,
                                     int alignByte, long long headerSize, long long footerSize,
                                     CQVImageFileWorkStatus* status)
{
    constexpr long long ChunkBytes = 1048576;
    if(!path)
        return EResult_NullPointer;
    if(width <= 0 || format == 0)
        return EResult_InvalidParameter;
    Sys::CBinaryFile file;
    if(!file.Open(path, Sys::CBinaryFile::EMode_Read))
        return EResult_FailedToOpen;
    const long long fileSize = file.GetSize();
    if(headerSize < 0 || footerSize < 0)
        return EResult_OutOfRange;
    if(fileSize <= 0 || !file.Seek(headerSize))
        return EResult_InvalidSize;
    const long long dataSize = fileSize - footerSize - headerSize;
    if(dataSize <= 0)
        return EResult_InvalidParameter;
    const long long widthStep = CalculateWidthStep(width, format, alignByte);
    if(widthStep <= 0 || dataSize % widthStep != 0)
        return EResult_InvalidSize;
    // A channel-separated page holds one plane of rows per channel.
    const long long planes = IsPixelFormatChannelSeparated(format) ? GetPixelFormatChannels(format) : 1;
    if(height <= 0)
        height = dataSize / (widthStep * planes);
    long long pageSize = 0;
    if(__builtin_mul_overflow(height, widthStep * planes, &pageSize) || pageSize <= 0 || dataSize % pageSize != 0)
        return EResult_InvalidSize;
    const long long pageCount = dataSize / pageSize;
    if(pageCount > INT_MAX)
        return EResult_InvalidSize;
    if(status)
    {
        status->SetTotalCount(pageCount);
        status->SetTotalCountOfFiles(1);
        status->SetTotalSizeBytes(dataSize);
        status->SetCurrentAction(CQVImageFileWorkStatus::EAction_Allocating);
    }

    const std::wstring pathText(path);
    const std::wstring fileName = FileNameOf(pathText);
    for(long long page = 0; page < pageCount; ++page)
    {
        unsigned char* buffer = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(pageSize)));
        if(!buffer)
            return EResult_NotEnoughMemory;
        if(page > 0)
        {
            const int index = CreatePage(-1);
            if(index < 0)
            {
                std::free(buffer);
                return EResult_NotEnoughMemory;
            }
            SelectPage(index);
        }
        const CResult attached =
            m_selectedPage->SetBuffer(buffer, width, height, format, alignByte, true, true, widthStep);
        if(attached.IsFail())
            return attached;
        if(status)
            status->SetCurrentAction(CQVImageFileWorkStatus::EAction_Reading);
        for(long long done = 0; done < pageSize;)
        {
            if(Aborted(status))
                return EResult_Abort;
            const long long chunk = std::min(ChunkBytes, pageSize - done);
            if(file.Read(buffer + done, chunk) != chunk)
                return EResult_FailedToRead;
            done += chunk;
            if(status)
                status->SetCurrentSizeBytes(status->GetCurrentSizeBytes() + chunk);
        }
        if(status)
            status->SetCurrentNumber(page + 1);
        m_selectedPage->SetPageName(fileName.c_str());
        SetFileNameWithPath(path);
    }
    if(file.Tell() != headerSize + dataSize)
        return EResult_InvalidFile;
    if(status)
        status->SetCurrentNumberOfFiles(1);
    return EResult_OK;
}

const CResult CQVImage::SavePageRaw(const wchar_t* path, int page, CQVImageFileWorkStatus* status)
{
    CStatusBracket bracket(status);
    if(status)
        status->SetTotalCountOfFiles(1);
    if(!path)
        return EResult_NullPointer;
    if(page >= GetPageCount())
        return EResult_OutOfRange;
    const CQVImagePage* source = page < 0 ? m_selectedPage : PageAt(page);
    if(!source)
        return EResult_InvalidParameter;
    if(!source->GetBuffer())
        return EResult_NullPointer;
    const long long size = source->GetImageSizeByte();
    if(status)
    {
        status->SetTotalCount(1);
        status->SetTotalSizeBytes(size);
        status->SetCurrentSizeBytes(0);
    }
    // Written beside the file and put in its place at the end, so that a full disk or an abort leaves
    // an existing file as it was.
    switch(FileSaving::SaveBytes(path, source->GetBuffer(), size, status))
    {
    case FileSaving::EOutcome_Saved:
        break;
    case FileSaving::EOutcome_Aborted:
        return EResult_Abort;
    case FileSaving::EOutcome_WriteFailed:
        return EResult_FailedToWrite;
    default:
        return EResult_FailedToOpen;
    }
    if(status)
    {
        status->SetCurrentNumber(1);
        status->SetCurrentNumberOfFiles(1);
    }
    return EResult_OK;
}

// ---- saving ------------------------------------------------------------------------------------

const CResult CQVImage::Save(const wchar_t* path, bool onlyCurrentPage, bool compress, int compressionLevel,
                             CQVImageFileWorkStatus* status)
{
    CStatusBracket bracket(status);
    if(status)
        status->SetTotalCountOfFiles(1);
    const std::wstring target(path ? path : GetFileNameWithPath());
    const size_t dot = target.rfind(L'.');
    if(dot == std::wstring::npos || dot == 0)
        return EResult_FailedToWrite;
    const std::wstring extension = Lower(target.substr(dot + 1));
    CQVImageCodecManager::EImageCodecType codec = CQVImageCodecManager::EImageCodecType_BMP;
    if(extension == L"bmp")
        codec = CQVImageCodecManager::EImageCodecType_BMP;
    else if(extension == L"jpeg" || extension == L"jpg")
        codec = CQVImageCodecManager::EImageCodecType_JPEG;
    else if(extension == L"tiff" || extension == L"tif")
        codec = CQVImageCodecManager::EImageCodecType_TIFF;
    else if(extension == L"png")
        codec = CQVImageCodecManager::EImageCodecType_PNG;
    else if(extension == L"qvif")
        codec = CQVImageCodecManager::EImageCodecType_QVIF;
    else
        return EResult_InvalidFile;
    if(codec != CQVImageCodecManager::EImageCodecType_QVIF && !m_selectedPage->GetBuffer())
        return EResult_BufferDoesNotExist;

    CQVImageFileData data;
    if(codec == CQVImageCodecManager::EImageCodecType_TIFF || codec == CQVImageCodecManager::EImageCodecType_QVIF)
        data.SetOnlyCurrentPage(onlyCurrentPage);
    const CQVString<wchar_t> targetText = StringOf(target);
    if(status)
    {
        long long totalSize = 0;
        if(onlyCurrentPage)
            totalSize = m_selectedPage->GetImageSizeByte();
        else
            for(const CQVImagePage* page : m_pages->pages)
                totalSize += page->GetImageSizeByte();
        status->SetTotalCount(onlyCurrentPage ? 1 : GetPageCount());
        status->SetTotalSizeBytes(totalSize);
        status->SetFilePath(targetText);
        if(status->IsAbort())
            return EResult_Abort;
        status->SetCurrentAction(CQVImageFileWorkStatus::EAction_Encoding);
    }
    const CResult encoded =
        CQVImageCodecManager::Encode(*this, data, codec, compress, std::clamp(compressionLevel, 0, 9), status);
    if(encoded.IsFail())
        return encoded;
    if(status)
    {
        if(status->IsAbort())
            return EResult_Abort;
        status->SetCurrentAction(CQVImageFileWorkStatus::EAction_Writing);
        status->SetTotalSizeBytes(data.GetBufferSize());
    }
    const CResult written = data.Write(targetText, status);
    if(written.IsFail())
        return written;
    if(onlyCurrentPage)
    {
        SetFileNameWithPath(target.c_str());
    }
    else
    {
        const int selected = m_selectedPageIndex;
        for(int index = 0; index < GetPageCount(); ++index)
        {
            SelectPage(index);
            SetFileNameWithPath(target.c_str());
        }
        SelectPage(selected);
    }
    if(status)
        status->SetCurrentNumberOfFiles(1);
    return EResult_OK;
}

const CResult CQVImage::SavePage(const wchar_t* path, int page, bool compress, int compressionLevel,
                                 CQVImageFileWorkStatus* status)
{
    if(page < 0)
        page = m_selectedPageIndex;
    if(page >= GetPageCount())
        return EResult_OutOfRange;
    CQVImage view(this, false, false);
    view.SelectPage(page);
    if(!path)
        path = GetPage(page)->GetFileNameWithPath();
    return view.Save(path, true, compress, compressionLevel, status);
}

const CResult CQVImage::SavePage(const wchar_t* path, int firstPage, int lastPage, bool compress, int compressionLevel,
                                 CQVImageFileWorkStatus* status)
{
    if(firstPage == -1)
        firstPage = m_selectedPageIndex;
    if(lastPage == -1)
        lastPage = GetPageCount() - 1;
    if(firstPage < 0 || lastPage < 0 || firstPage >= GetPageCount() || lastPage >= GetPageCount())
        return EResult_OutOfRange;
    if(lastPage < firstPage)
        return EResult_InvalidParameter;
    CQVImage view(this, false, false);
    CQVArray<int> outside;
    try
    {
        for(int index = 0; index < GetPageCount(); ++index)
            if(index < firstPage || index > lastPage)
                outside.PushBack(index);
    }
    catch(const std::exception&)
    {
        return EResult_NotEnoughMemory;
    }
    view.RemovePages(outside);
    if(!path)
        path = GetFileNameWithPath();
    return view.Save(path, false, compress, compressionLevel, status);
}

const CResult CQVImage::SaveVideo(const wchar_t* path, unsigned int framesPerSecond, CQVImageFileWorkStatus* status)
{
    CStatusBracket bracket(status);
    if(status)
        status->SetTotalCountOfFiles(1);
    std::wstring target(path ? path : GetFileNameWithPath());
    const std::wstring fileName = FileNameOf(target);
    const size_t dot = fileName.rfind(L'.');
    CQVImageCodecVideo::EContainerType container = CQVImageCodecVideo::EContainerType_MPEG4;
    CQVImageCodecVideo::ECodecType codec = CQVImageCodecVideo::ECodecType_H264;
    if(dot == std::wstring::npos)
    {
        target += L".mp4";
    }
    else
    {
        const std::wstring extension = Lower(fileName.substr(dot));
        if(extension == L".mp4" || extension == L".m4v")
            container = CQVImageCodecVideo::EContainerType_MPEG4;
        else if(extension == L".asf" || extension == L".wmv")
        {
            container = CQVImageCodecVideo::EContainerType_ASF;
            codec = CQVImageCodecVideo::ECodecType_WMV3;
        }
        else if(extension == L".3gp")
            container = CQVImageCodecVideo::EContainerType_3GP;
        else if(extension == L".mpg" || extension == L".mpeg" || extension == L".ts" || extension == L".m2ts")
            container = CQVImageCodecVideo::EContainerType_MPEG2;
        else
            return EResult_InvalidFile;
    }
    const CQVString<wchar_t> targetText = StringOf(target);
    if(status)
    {
        long long totalSize = 0;
        for(const CQVImagePage* page : m_pages->pages)
            totalSize += page->GetImageSizeByte();
        status->SetTotalCount(GetPageCount());
        status->SetTotalSizeBytes(totalSize);
        status->SetFilePath(targetText);
        if(status->IsAbort())
            return EResult_Abort;
        status->SetCurrentAction(CQVImageFileWorkStatus::EAction_Encoding);
    }
    CQVImageFileData data;
    CQVImageCodecVideo video;
    const CResult encoded = video.Encode(*this, data, framesPerSecond, container, codec, status);
    if(encoded.IsFail())
        return encoded;
    if(status)
    {
        if(status->IsAbort())
            return EResult_Abort;
        status->SetCurrentAction(CQVImageFileWorkStatus::EAction_Writing);
        status->SetTotalSizeBytes(data.GetBufferSize());
    }
    const CResult written = data.Write(targetText, status);
    if(written.IsFail())
        return written;
    const int selected = m_selectedPageIndex;
    for(int index = 0; index < GetPageCount(); ++index)
    {
        SelectPage(index);
        SetFileNameWithPath(target.c_str());
    }
    SelectPage(selected);
    return EResult_OK;
}
} // namespace Base
} // namespace PixoriaLib
