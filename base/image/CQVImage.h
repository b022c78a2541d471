// The library's image: an ordered list of pages (CQVImagePage), exactly one of which is selected.
#pragma once

#include <cstring>
#include <type_traits>

#include "CQVArray.h"
#include "CQVBase.h"
#include "CQVImagePage.h"
#include "EImageExtraDataType.h"
#include "EPixelFormat.h"
#include "NumericConversion.h"

namespace PixoriaLib
{
namespace Base
{
template<typename T>
class CMultiVar;
template<typename T>
class CQVString;
class CQVImageExtraDataBase;
class CQVImageFileWorkStatus;
class CInternalQVImagePageList;

// Every single-page query or change acts on the selected page. The image always holds at least one
// page. Page arguments: -1 (in most operations any negative index) means the selected page; a page
// range is a start and a count, where a negative count means up to the last page and a range running
// past the last page is cut there.
//
// Copies: the buffer-copy flag gives a page its own copy of the source pixels, or (false) lets it show
// the source page's buffer; the figure-copy flag copies the figure texts or shares the source's list.
// A shallow copy uses the source image's lock until it is cleared, so that locking either locks both.
// A page that shows another image's buffer keeps that buffer alive: destroying or clearing the source
// first leaves the copy valid. When the lending image goes, its borrowers get a lock of their own.
//
// No operation locks the image; callers that share an image between threads take its CQVBase lock.
class PIXORIALIB_API CQVImage : public CQVBase
{
public:
    CQVImage();
    // Deep copies (both flags true) of every page.
    CQVImage(const CQVImage& image);
    explicit CQVImage(const CQVImage* image);
    CQVImage(const CQVImage& image, bool copyBuffer, bool copyFigures);
    CQVImage(const CQVImage* image, bool copyBuffer, bool copyFigures);
    CQVImage(const CQVImage& image, int start, int count, bool copyBuffer, bool copyFigures);
    CQVImage(const CQVImage* image, int start, int count, bool copyBuffer, bool copyFigures);
    CQVImage(const CQVImage& image, const CQVArray<int>& pages, bool copyBuffer, bool copyFigures);
    CQVImage(const CQVImage* image, const CQVArray<int>& pages, bool copyBuffer, bool copyFigures);
    // One page copied from page.
    CQVImage(const CQVImagePage& page, bool copyBuffer, bool copyFigures);
    CQVImage(const CQVImagePage* page, bool copyBuffer, bool copyFigures);
    // One page created with a fill value.
    CQVImage(long long width, long long height, CMultiVar<double> value, EPixelFormat format, int alignByte = 4);
    CQVImage(long long width, long long height, CMultiVar<float> value, EPixelFormat format, int alignByte = 4);
    CQVImage(long long width, long long height, CMultiVar<unsigned long long> value, EPixelFormat format,
             int alignByte = 4);
    CQVImage(long long width, long long height, CMultiVar<long long> value, EPixelFormat format, int alignByte = 4);
    CQVImage(long long width, long long height, CMultiVar<unsigned int> value, EPixelFormat format, int alignByte = 4);
    CQVImage(long long width, long long height, CMultiVar<int> value, EPixelFormat format, int alignByte = 4);
    // One page holding a copy of buffer.
    CQVImage(long long width, long long height, const unsigned char* buffer, EPixelFormat format, int alignByte,
             long long widthStep);
    // A deep copy of every page; the result is not reported.
    CQVImage& operator=(const CQVImage& image);
    ~CQVImage() override;

    PIXORIA_DECLARE_OBJECT()

    // ---- files (loading and saving) ----------------------------------------------------------------

    // Replaces the pages by those of the files (folders are expanded to their image files, recursively
    // when asked). EResult_OK when every file was decoded, EResult_PartialOK when some were, else the
    // last failure.
    virtual const CResult Load(const CQVArray<CQVString<wchar_t>>& paths, bool recursive = false,
                               CQVImageFileWorkStatus* status = nullptr, bool delayLoad = false);
    virtual const CResult Load(const wchar_t* path, bool recursive = false, CQVImageFileWorkStatus* status = nullptr,
                               bool delayLoad = false);
    // Inserts the pages of the files at position (-1: the selected page); the selection stays.
    virtual const CResult LoadInsert(const CQVArray<CQVString<wchar_t>>& paths, int position = -1,
                                     bool recursive = false, CQVImageFileWorkStatus* status = nullptr,
                                     bool delayLoad = false);
    virtual const CResult LoadInsert(const wchar_t* path, int position = -1, bool recursive = false,
                                     CQVImageFileWorkStatus* status = nullptr, bool delayLoad = false);
    virtual const CResult LoadBack(const CQVArray<CQVString<wchar_t>>& paths, bool recursive = false,
                                   CQVImageFileWorkStatus* status = nullptr, bool delayLoad = false);
    virtual const CResult LoadBack(const wchar_t* path, bool recursive = false,
                                   CQVImageFileWorkStatus* status = nullptr, bool delayLoad = false);
    virtual const CResult LoadFront(const CQVArray<CQVString<wchar_t>>& paths, bool recursive = false,
                                    CQVImageFileWorkStatus* status = nullptr, bool delayLoad = false);
    virtual const CResult LoadFront(const wchar_t* path, bool recursive = false,
                                    CQVImageFileWorkStatus* status = nullptr, bool delayLoad = false);
    // Reads a headerless pixel file: after headerSize bytes and before footerSize bytes, pages of
    // height rows of CalculateWidthStep(width, format, alignByte) bytes each (height 0 or less: all rows
    // in one page). Nothing is kept on failure.
    virtual const CResult LoadRaw(const wchar_t* path, long long width, long long height, EPixelFormat format,
                                  int alignByte = 4, long long headerSize = 0, long long footerSize = 0,
                                  CQVImageFileWorkStatus* status = nullptr);
    // Writes the image (or its selected page) in the format that the extension names: bmp, jpg/jpeg,
    // tif/tiff, png, qvif. A null path means the selected page's file path.
    virtual const CResult Save(const wchar_t* path = nullptr, bool onlyCurrentPage = false, bool compress = true,
                               int compressionLevel = 6, CQVImageFileWorkStatus* status = nullptr);
    virtual const CResult SavePage(const wchar_t* path, int firstPage, int lastPage, bool compress = true,
                                   int compressionLevel = 6, CQVImageFileWorkStatus* status = nullptr);
    virtual const CResult SavePage(const wchar_t* path, int page = -1, bool compress = true, int compressionLevel = 6,
                                   CQVImageFileWorkStatus* status = nullptr);
    // Writes exactly the bytes of one page's buffer.
    virtual const CResult SavePageRaw(const wchar_t* path, int page = -1, CQVImageFileWorkStatus* status = nullptr);
    // Writes every page as a frame of a video; the container follows the extension (none: .mp4 added).
    virtual const CResult SaveVideo(const wchar_t* path = nullptr, unsigned int framesPerSecond = 30,
                                    CQVImageFileWorkStatus* status = nullptr);

    // ---- whole-image assignment ----------------------------------------------------------------------

    // An image of the one page.
    virtual const CResult Assign(const CQVImagePage* page, bool copyBuffer = true, bool copyFigures = true);
    virtual const CResult Assign(const CQVImagePage& page, bool copyBuffer = true, bool copyFigures = true);
    // The listed source pages, in list order (the core of every whole-image assignment).
    virtual const CResult Assign(const CQVImage* image, const CQVArray<int>& pages, bool copyBuffer = true,
                                 bool copyFigures = true);
    virtual const CResult Assign(const CQVImage& image, const CQVArray<int>& pages, bool copyBuffer = true,
                                 bool copyFigures = true);
    virtual const CResult Assign(const CQVImage* image, int start, int count, bool copyBuffer = true,
                                 bool copyFigures = true);
    virtual const CResult Assign(const CQVImage& image, int start, int count, bool copyBuffer = true,
                                 bool copyFigures = true);
    virtual const CResult Assign(const CQVImage* image, bool copyBuffer = true, bool copyFigures = true);
    virtual const CResult Assign(const CQVImage& image, bool copyBuffer = true, bool copyFigures = true);

    // ---- blank images --------------------------------------------------------------------------------

#define PIXORIA_IMAGE_BLANK_DECLARATIONS(T)                                                                            \
    virtual const CResult AssignBlank(long long width, long long height, int pageCount, const CMultiVar<T>& value,     \
                                      EPixelFormat format, int alignByte = 4);                                         \
    virtual const CResult AssignBlank(const CQVImagePage* page, const CMultiVar<T>& value);                            \
    virtual const CResult AssignBlank(const CQVImagePage& page, const CMultiVar<T>& value);                            \
    virtual const CResult AssignBlank(const CQVImage* image, const CMultiVar<T>& value, const CQVArray<int>& pages);   \
    virtual const CResult AssignBlank(const CQVImage& image, const CMultiVar<T>& value, const CQVArray<int>& pages);   \
    virtual const CResult AssignBlank(const CQVImage* image, const CMultiVar<T>& value, int start = 0,                 \
                                      int count = -1);                                                                 \
    virtual const CResult AssignBlank(const CQVImage& image, const CMultiVar<T>& value, int start = 0, int count = -1);
    PIXORIA_IMAGE_BLANK_DECLARATIONS(double)
    PIXORIA_IMAGE_BLANK_DECLARATIONS(float)
    PIXORIA_IMAGE_BLANK_DECLARATIONS(unsigned long long)
    PIXORIA_IMAGE_BLANK_DECLARATIONS(long long)
    PIXORIA_IMAGE_BLANK_DECLARATIONS(unsigned int)
    PIXORIA_IMAGE_BLANK_DECLARATIONS(int)
#undef PIXORIA_IMAGE_BLANK_DECLARATIONS

    // ---- page list -----------------------------------------------------------------------------------

    // Exchanges the page lists and selections of two images. EResult_NullPointer for null.
    virtual const CResult Swap(CQVImage* image);
    virtual const CResult Swap(CQVImage& image);
    // Deletes every page and leaves one fresh page selected; ends any sharing of the lock.
    virtual const CResult Clear();
    // A fresh page appended (-1) or inserted before index (0 to count); its index, or -1.
    virtual int CreatePage(int index = -1);

    // ---- page-level assignment -----------------------------------------------------------------------

    // The page at destinationIndex becomes a copy of the source page; the page count stays.
    virtual const CResult AssignPage(const CQVImagePage* page, int destinationIndex = -1, bool copyBuffer = true,
                                     bool copyFigures = true);
    virtual const CResult AssignPage(const CQVImagePage& page, int destinationIndex = -1, bool copyBuffer = true,
                                     bool copyFigures = true);
    virtual const CResult AssignPage(const CQVImage* image, int destinationIndex = -1, int sourceIndex = -1,
                                     bool copyBuffer = true, bool copyFigures = true);
    virtual const CResult AssignPage(const CQVImage& image, int destinationIndex = -1, int sourceIndex = -1,
                                     bool copyBuffer = true, bool copyFigures = true);
    virtual const CResult AssignPages(const CQVImage* image, const CQVArray<int>& pages, bool copyBuffer = true,
                                      bool copyFigures = true);
    virtual const CResult AssignPages(const CQVImage& image, const CQVArray<int>& pages, bool copyBuffer = true,
                                      bool copyFigures = true);
    virtual const CResult AssignPages(const CQVImage* image, int start, int count, bool copyBuffer = true,
                                      bool copyFigures = true);
    virtual const CResult AssignPages(const CQVImage& image, int start, int count, bool copyBuffer = true,
                                      bool copyFigures = true);

#define PIXORIA_IMAGE_PAGE_BLANK_DECLARATIONS(T)                                                                       \
    virtual const CResult AssignPageBlank(const CQVImagePage* page, const CMultiVar<T>& value,                         \
                                          int destinationIndex = -1);                                                  \
    virtual const CResult AssignPageBlank(const CQVImagePage& page, const CMultiVar<T>& value,                         \
                                          int destinationIndex = -1);                                                  \
    virtual const CResult AssignPageBlank(const CQVImage* image, const CMultiVar<T>& value, int destinationIndex = -1, \
                                          int sourceIndex = -1);                                                       \
    virtual const CResult AssignPageBlank(const CQVImage& image, const CMultiVar<T>& value, int destinationIndex = -1, \
                                          int sourceIndex = -1);                                                       \
    virtual const CResult AssignPagesBlank(const CQVImage* image, const CMultiVar<T>& value,                           \
                                           const CQVArray<int>& pages);                                                \
    virtual const CResult AssignPagesBlank(const CQVImage& image, const CMultiVar<T>& value,                           \
                                           const CQVArray<int>& pages);                                                \
    virtual const CResult AssignPagesBlank(const CQVImage* image, const CMultiVar<T>& value, int start = 0,            \
                                           int count = -1);                                                            \
    virtual const CResult AssignPagesBlank(const CQVImage& image, const CMultiVar<T>& value, int start = 0,            \
                                           int count = -1);
    PIXORIA_IMAGE_PAGE_BLANK_DECLARATIONS(double)
    PIXORIA_IMAGE_PAGE_BLANK_DECLARATIONS(float)
    PIXORIA_IMAGE_PAGE_BLANK_DECLARATIONS(unsigned long long)
    PIXORIA_IMAGE_PAGE_BLANK_DECLARATIONS(long long)
    PIXORIA_IMAGE_PAGE_BLANK_DECLARATIONS(unsigned int)
    PIXORIA_IMAGE_PAGE_BLANK_DECLARATIONS(int)
#undef PIXORIA_IMAGE_PAGE_BLANK_DECLARATIONS

    // ---- adding pages --------------------------------------------------------------------------------

    // Copies of source pages added at the back, the front or an index. The selected page stays the
    // same page. An empty list gives EResult_UnknownError and changes nothing; an entry that names
    // no source page EResult_InvalidElement.
    virtual const CResult PushBackPage(const CQVImage* image, int sourceIndex = -1, bool copyBuffer = true,
                                       bool copyFigures = true);
    virtual const CResult PushBackPage(const CQVImage& image, int sourceIndex = -1, bool copyBuffer = true,
                                       bool copyFigures = true);
    virtual const CResult PushBackPages(const CQVImage* image, const CQVArray<int>& pages, bool copyBuffer = true,
                                        bool copyFigures = true);
    virtual const CResult PushBackPages(const CQVImage& image, const CQVArray<int>& pages, bool copyBuffer = true,
                                        bool copyFigures = true);
    virtual const CResult PushBackPages(const CQVImage* image, int start = 0, int count = -1, bool copyBuffer = true,
                                        bool copyFigures = true);
    virtual const CResult PushBackPages(const CQVImage& image, int start = 0, int count = -1, bool copyBuffer = true,
                                        bool copyFigures = true);
    virtual const CResult PushFrontPage(const CQVImage* image, int sourceIndex = -1, bool copyBuffer = true,
                                        bool copyFigures = true);
    virtual const CResult PushFrontPage(const CQVImage& image, int sourceIndex = -1, bool copyBuffer = true,
                                        bool copyFigures = true);
    virtual const CResult PushFrontPages(const CQVImage* image, const CQVArray<int>& pages, bool copyBuffer = true,
                                         bool copyFigures = true);
    virtual const CResult PushFrontPages(const CQVImage& image, const CQVArray<int>& pages, bool copyBuffer = true,
                                         bool copyFigures = true);
    virtual const CResult PushFrontPages(const CQVImage* image, int start = 0, int count = -1, bool copyBuffer = true,
                                         bool copyFigures = true);
    virtual const CResult PushFrontPages(const CQVImage& image, int start = 0, int count = -1, bool copyBuffer = true,
                                         bool copyFigures = true);
    virtual const CResult InsertPage(const CQVImage* image, int destinationIndex = -1, int sourceIndex = -1,
                                     bool copyBuffer = true, bool copyFigures = true);
    virtual const CResult InsertPage(const CQVImage& image, int destinationIndex = -1, int sourceIndex = -1,
                                     bool copyBuffer = true, bool copyFigures = true);
    virtual const CResult InsertPages(const CQVImage* image, int destinationIndex, const CQVArray<int>& pages,
                                      bool copyBuffer = true, bool copyFigures = true);
    virtual const CResult InsertPages(const CQVImage& image, int destinationIndex, const CQVArray<int>& pages,
                                      bool copyBuffer = true, bool copyFigures = true);
    virtual const CResult InsertPages(const CQVImage* image, int destinationIndex, int start, int count,
                                      bool copyBuffer = true, bool copyFigures = true);
    virtual const CResult InsertPages(const CQVImage& image, int destinationIndex, int start, int count,
                                      bool copyBuffer = true, bool copyFigures = true);

    // ---- page list (continued) -------------------------------------------------------------------------

    // Removes or appends pages until there are count; EResult_OutOfRange for a count of 0 or less.
    virtual const CResult ResizePage(int count);
    // Removing the selected page clears it first; the last page is never removed
    // (EResult_OutOfRange).
    virtual const CResult RemovePage(int index = -1);
    // Removes every listed page (negative entries: the selected one; unknown entries ignored).
    virtual const CResult RemovePages(CQVArray<int>& pages);
    // Moves the page at index before the page at target (target = count moves it to the end).
    virtual const CResult MovePageAt(int target, int index = -1);
    // Exchanges this image's page at index with image's page at otherIndex (image may be this one).
    virtual const CResult SwapPage(CQVImage* image, int index = -1, int otherIndex = -1);
    virtual const CResult SwapPage(CQVImage& image, int index = -1, int otherIndex = -1);
    virtual int GetPageCount() const;
    virtual int GetSelectedPageIndex() const;
    // Clamps index to the pages, selects it and returns it.
    virtual int SelectPage(int index) const;
    virtual int MoveToNextPage() const;
    virtual int MoveToPreviousPage() const;
    virtual wchar_t* GetPageName() const;
    // Page-name operations on listed pages or a range: EResult_EmptyElement for an empty list,
    // EResult_InvalidElement when an entry names no page (nothing changes), else EResult_OK /
    // EResult_PartialOK (some failed) / EResult_FailedToWrite (all failed).
    virtual const CResult SetPageName(const wchar_t* name, const CQVArray<int>& pages);
    virtual const CResult SetPageName(const wchar_t* name, int start = -1, int count = 1);
    virtual const CResult InsertPageName(const wchar_t* text, long long position, const CQVArray<int>& pages);
    virtual const CResult InsertPageName(const wchar_t* text, long long position, int start = -1, int count = 1);
    virtual const CResult ReplacePageName(const wchar_t* oldText, const wchar_t* newText, const CQVArray<int>& pages);
    virtual const CResult ReplacePageName(const wchar_t* oldText, const wchar_t* newText, int start = -1,
                                          int count = 1);
    // Negative index: the selected page; null past the end.
    virtual const CQVImagePage* GetPage(int index) const;
    virtual const CQVImagePage* GetSelectedPage() const;
    // Clears one page (negative: the selected one); EResult_OutOfRange past the end.
    virtual const CResult ClearPage(int index = -1);

    // ---- selected page -------------------------------------------------------------------------------

    virtual const unsigned char* GetBuffer() const;
    virtual long long GetImageSizeByte() const;
    virtual long long GetWidth() const;
    virtual long long GetHeight() const;
    virtual int GetChannels() const;
    virtual int GetDepth() const;
    virtual int GetAlignByte() const;
    virtual int GetPixelSizeBit() const;
    virtual int GetPixelSizeByte() const;
    virtual long long GetWidthStepByte() const;
    virtual long long GetSeparatedChannelStepByte() const;
    virtual const CResult ClearFileNameWithPath();
    // Paths longer than 259 characters are cut. EResult_NullPointer for null.
    virtual const CResult SetFileNameWithPath(const wchar_t* path);
    // The text after the last '/' (else after the last '\'), or the whole path.
    virtual const wchar_t* GetFileName() const;
    virtual const wchar_t* GetFileNameWithPath() const;
    virtual bool IsFloatingPoint() const;
    virtual bool IsSigned() const;
    virtual bool IsChannelSeparated() const;
    // True when the selected page has a colour extra data block.
    virtual bool IsColor() const;
    virtual void SetAutoDestroyBuffer(bool autoDestroy);
    virtual bool IsAutoDestroyBuffer() const;
    virtual const CResult AddExtraData(const CQVImageExtraDataBase* extraData);
    virtual const CResult AddExtraData(const CQVImageExtraDataBase& extraData);
    virtual const CResult DeleteExtraData(int index) const;
    virtual CQVImageExtraDataBase* GetExtraData(EImageExtraDataType type, int index = 0) const;
    virtual CQVImageExtraDataBase* GetExtraData(int index) const;
    virtual void ClearExtraData();
    virtual int GetExtraDataCount() const;

    // ---- creating the selected page ------------------------------------------------------------------

    virtual const CResult Create(long long width, long long height, const unsigned char* buffer, EPixelFormat format,
                                 int alignByte = 4, long long widthStep = 0);
    virtual const CResult Create(long long width, long long height, CMultiVar<double> value, EPixelFormat format,
                                 int alignByte = 4);
    virtual const CResult Create(long long width, long long height, CMultiVar<float> value, EPixelFormat format,
                                 int alignByte = 4);
    virtual const CResult Create(long long width, long long height, CMultiVar<unsigned long long> value,
                                 EPixelFormat format, int alignByte = 4);
    virtual const CResult Create(long long width, long long height, CMultiVar<long long> value, EPixelFormat format,
                                 int alignByte = 4);
    virtual const CResult Create(long long width, long long height, CMultiVar<unsigned int> value, EPixelFormat format,
                                 int alignByte = 4);
    virtual const CResult Create(long long width, long long height, CMultiVar<int> value, EPixelFormat format,
                                 int alignByte = 4);
    virtual const CResult SetBuffer(const unsigned char* buffer, long long width, long long height, EPixelFormat format,
                                    int alignByte = 4, bool autoDestroy = true, bool clearFirst = true,
                                    long long widthStep = 0);

    // ---- pixel format ----------------------------------------------------------------------------------

    virtual EPixelFormat GetPixelFormat() const;
    // EResult_InvalidParameter for a value that names no pixel format or that would misdescribe the
    // page's buffer.
    virtual const CResult SetPixelFormat(EPixelFormat format);
    virtual EValueType GetValueType() const;
    virtual int CalculatePixelSizeBit(EPixelFormat format) const;
    virtual int CalculatePixelSizeBit(int channels, int depth) const;
    virtual int CalculatePixelSizeByte(EPixelFormat format) const;
    virtual int CalculatePixelSizeByte(int channels, int depth) const;
    virtual long long CalculateWidthStep(long long width, EPixelFormat format, int alignByte) const;

    // ---- tables, figures, comparisons ---------------------------------------------------------------

    virtual const long long* GetXOffsetTable() const;
    // EResult_BufferDoesNotExist (table untouched) when the selected page has no table.
    virtual const CResult GetXOffsetTable(const long long*& table) const;
    virtual unsigned char** GetYOffsetTable() const;
    virtual const CResult GetYOffsetTable(unsigned char**& table) const;
    virtual int GetFigureCount() const;
    virtual const wchar_t* GetFigure(int index) const;
    virtual int PushBackFigure(const wchar_t* text);
    virtual const CResult DeleteFigureAt(int index);
    virtual int InsertFigureAt(int index, const wchar_t* text);
    virtual int SetFigureAt(int index, const wchar_t* text);
    // Clears the figure texts of one page (-1: the selected one); EResult_OutOfRange below -1 or
    // past the end.
    virtual const CResult ClearFigures(int index = -1);
    virtual const CResult ClearFiguresAllPages();
    virtual CQVArray<wchar_t*>* GetFigures() const;
    // Same page count and every page of the same layout as its counterpart (size, row step, format and
    // extra data; pixel values are not compared).
    virtual bool IsSpecEqual(const CQVImage& image) const;
    virtual bool IsSpecEqual(const CQVImage* image) const;
    virtual bool IsPageSpecEqual(const CQVImagePage& page, int index = -1) const;
    virtual bool IsPageSpecEqual(const CQVImagePage* page, int index = -1) const;
    virtual bool IsPageSpecEqual(const CQVImage& image, int index = -1, int otherIndex = -1) const;
    virtual bool IsPageSpecEqual(const CQVImage* image, int index = -1, int otherIndex = -1) const;
    // The format version of the image file named by the selected page's path; 6 when it cannot be read.
    virtual int GetVersion() const;

    // ---- pixel access ------------------------------------------------------------------------------

    // Channel values of the selected page at (x, y), read as T. EResult_OutOfRange outside the
    // page, EResult_UnsupportedChannels for a channel count other than the form's (3 or 1),
    // EResult_UnsupportedType when T is wider than the page's samples, EResult_BufferDoesNotExist
    // without a buffer. The list form takes any channel count and replaces the list's contents.
    template<typename T>
    const CResult GetPixel(long long x, long long y, T& first, T& second, T& third) const;
    template<typename T>
    const CResult GetPixel(long long x, long long y, T& value) const;
    template<typename T>
    const CResult GetPixel(long long x, long long y, CQVArray<T>& values) const;

    // The same without any check, for inner loops: the caller guarantees a position inside the page
    // and, for the three-value form, at least three channels.
    template<typename T>
    void GetPixelUnsafe(long long x, long long y, T& first, T& second, T& third) const
    {
        const unsigned char* p = PixelAddress(x, y);
        const long long step = ChannelStep();
        std::memcpy(&first, p, sizeof(T));
        std::memcpy(&second, p + step, sizeof(T));
        std::memcpy(&third, p + 2 * step, sizeof(T));
    }
    template<typename T>
    void GetPixelUnsafe(long long x, long long y, T& value) const
    {
        std::memcpy(&value, PixelAddress(x, y), sizeof(T));
    }
    template<typename T>
    void GetPixelUnsafe(long long x, long long y, CQVArray<T>& values) const;

    // Bilinear sample of a one-channel page at (x, y), computed in single precision (double for 64-bit
    // floating-point pages). 17 outside [0, width - 1] x [0, height - 1] (or NaN), 47 for other
    // formats, 15 without a buffer. Defined inline below: callers sample many points in a loop, where
    // the page's fields stay in registers and the result code costs nothing when it is not read.
    template<typename T>
    const CResult GetSubPixel(float x, float y, T& value) const;
    // Not implemented: always EResult_DidNotImplement.
    template<typename T>
    const CResult GetSubPixel(float x, float y, T& first, T& second, T& third) const;

    // ---- statics -----------------------------------------------------------------------------------

    // depth | valueType << 8 | (channels - 1) << 12 | separated << 20, or 0 for an invalid combination.
    static EPixelFormat MakePixelFormat(int channels, int depth, EValueType valueType, bool channelSeparated);
    // True while image is a live image object (answered from a registry, never from its storage).
    static bool IsImageObjectAlive(const CQVImage* image);

protected:
    virtual const CResult CreateOffsetTable();
    virtual void Init();
    virtual void FreeBuffers();

private:
    static constexpr unsigned long long AliveMark = 0x00070C7C2E7EA73BULL;
    static constexpr unsigned long long DeadMark = 0x000B8C4D7955990BULL;

    CQVImagePage* PageAt(int index) const;
    CQVImagePage* MutablePage(int index) const;
    void RepointSelectedPage() const;
    const unsigned char* PixelAddress(long long x, long long y) const
    {
        return m_selectedPage->GetYOffsetTable()[y] + m_selectedPage->GetXOffsetTable()[x];
    }
    long long ChannelStep() const
    {
        return m_selectedPage->IsChannelSeparated() ? m_selectedPage->GetSeparatedChannelStepByte()
                                                    : (m_selectedPage->GetDepth() + 7) / 8;
    }
    // Ends this image's use of another image's lock.
    void StopSharingLock();
    // Uses the lock of image (a shallow copy's source).
    void ShareLockOf(const CQVImage* image);
    template<typename T>
    const CResult AssignBlankSize(long long width, long long height, int pageCount, const CMultiVar<T>& value,
                                  EPixelFormat format, int alignByte);
    template<typename T>
    const CResult AssignBlankPage(const CQVImagePage* page, const CMultiVar<T>& value);
    template<typename T>
    const CResult AssignBlankList(const CQVImage* image, const CMultiVar<T>& value, const CQVArray<int>& pages);
    template<typename T>
    const CResult AssignBlankRange(const CQVImage* image, const CMultiVar<T>& value, int start, int count);
    template<typename T>
    const CResult AssignPageBlankFromImage(const CQVImage* image, const CMultiVar<T>& value, int destinationIndex,
                                           int sourceIndex);
    template<typename T>
    const CResult AssignPageBlankFromPage(const CQVImagePage* page, const CMultiVar<T>& value, int destinationIndex);
    const CResult AssignPageFrom(const CQVImagePage* source, int destinationIndex, bool copyBuffer, bool copyFigures);
    const CResult LoadFiles(const CQVArray<CQVString<wchar_t>>& files, CQVImageFileWorkStatus* status, bool delayLoad);
    const CResult LoadRawPages(const wchar_t* path, long long width, long long height, EPixelFormat format,
                               int alignByte, long long headerSize, long long footerSize,
                               CQVImageFileWorkStatus* status);

    mutable int m_selectedPageIndex = 0;
    CInternalQVImagePageList* m_pages = nullptr;
    mutable CQVImagePage* m_selectedPage = nullptr;
    unsigned long long m_aliveMark = 0;
};

#define PIXORIA_IMAGE_PIXEL_TYPES(X)                                                                                   \
    X(signed char)                                                                                                     \
    X(unsigned char)                                                                                                   \
    X(short) X(unsigned short) X(int) X(unsigned int) X(long long) X(unsigned long long) X(float) X(double)

#define PIXORIA_DECLARE_IMAGE_PIXEL_ACCESS(T)                                                                          \
    extern template const CResult CQVImage::GetPixel<T>(long long, long long, T&, T&, T&) const;                       \
    extern template const CResult CQVImage::GetPixel<T>(long long, long long, T&) const;                               \
    extern template const CResult CQVImage::GetPixel<T>(long long, long long, CQVArray<T>&) const;                     \
    extern template void CQVImage::GetPixelUnsafe<T>(long long, long long, CQVArray<T>&) const;                        \
    extern template const CResult CQVImage::GetSubPixel<T>(float, float, T&, T&, T&) const;
PIXORIA_IMAGE_PIXEL_TYPES(PIXORIA_DECLARE_IMAGE_PIXEL_ACCESS)
#undef PIXORIA_DECLARE_IMAGE_PIXEL_ACCESS

namespace SubPixelSampling
{
template<typename Element>
inline float ToSingle(Element value)
{
    // Unsigned 32-bit and 64-bit samples go through double precision.
    if constexpr(std::is_same_v<Element, unsigned int> || sizeof(Element) == 8)
        return static_cast<float>(static_cast<double>(value));
    else
        return static_cast<float>(value);
}

template<typename Element>
inline Element Read(const unsigned char* p)
{
    Element value;
    std::memcpy(&value, p, sizeof(Element));
    return value;
}

// The four neighbours weighted in single precision, the products left to right and the terms in this
// order.
template<typename Element>
inline float Sample(const unsigned char* top, const unsigned char* bottom, long long right, float fx, float fy)
{
    const float gx = 1.0f - fx;
    const float gy = 1.0f - fy;
    const float topLeft = ToSingle(Read<Element>(top)), topRight = ToSingle(Read<Element>(top + right));
    const float bottomLeft = ToSingle(Read<Element>(bottom)), bottomRight = ToSingle(Read<Element>(bottom + right));
    return topRight * fx * gy + topLeft * gx * gy + bottomLeft * gx * fy + bottomRight * fx * fy;
}

// 64-bit floating pages: the weights widened, products and sum in double precision.
inline double SampleDouble(const unsigned char* top, const unsigned char* bottom, long long right, float fx, float fy)
{
    const double wx = fx;
    const double wy = fy;
    const double gx = 1.0f - fx;
    const double gy = 1.0f - fy;
    return Read<double>(top + right) * wx * gy + Read<double>(top) * gx * gy + Read<double>(bottom) * gx * wy +
           Read<double>(bottom + right) * wx * wy;
}

template<typename T>
inline T FromSample(double sample)
{
    if constexpr(std::is_floating_point_v<T>)
        return static_cast<T>(sample);
    else
        return ConvertToInteger<T>(sample);
}

// The element read of a page format without its separated and unlimited flags: its byte size, or 0
// for formats that give no sub-pixel sample.
inline int ElementBytes(int format)
{
    switch(format)
    {
    case 8:
    case 264:
        return 1;
    case 32:
    case 288:
    case 544:
        return 4;
    case 64:
    case 320:
    case 576:
        return 8;
    default:
        return (format >= 9 && format <= 16) || (format >= 265 && format <= 272) ? 2 : 0;
    }
}
} // namespace SubPixelSampling

template<typename T>
inline const CResult CQVImage::GetSubPixel(float x, float y, T& value) const
{
    using namespace SubPixelSampling;
    const CQVImagePage* page = m_selectedPage;
    const long long width = page->GetWidth();
    const long long height = page->GetHeight();
    // NaN fails every comparison and is refused with the positions outside the page.
    if(!(x >= 0.0f) || !(y >= 0.0f) || x > static_cast<float>(width - 1) || y > static_cast<float>(height - 1))
        return EResult_OutOfRange;
    // Inside the tests above both coordinates are finite and at least 0, so truncation is defined.
    const long long ix = static_cast<long long>(x);
    const long long iy = static_cast<long long>(y);
    // The single-precision limit can round above the last column or row of very wide pages.
    if(ix >= width || iy >= height)
        return EResult_OutOfRange;
    unsigned char* const* rows = page->GetYOffsetTable();
    const long long* columns = page->GetXOffsetTable();
    if(!page->GetBuffer() || !columns || !rows)
        return EResult_BufferDoesNotExist;
    const int format =
        static_cast<int>(page->GetPixelFormat()) & ~(PixelFormatSeparatedFlag | PixelFormatUnlimitedFlag);
    const float fx = x - static_cast<float>(ix);
    const float fy = y - static_cast<float>(iy);
    const long long nextY = (y != static_cast<float>(iy) && iy + 1 < height) ? iy + 1 : iy;
    const unsigned char* top = rows[iy] + columns[ix];
    const unsigned char* bottom = rows[nextY] + columns[ix];
    const bool nextColumn = x != static_cast<float>(ix) && ix + 1 < width;
    // Float pages, the common case, first and without the general dispatch.
    if(format == 544)
    {
        value = FromSample<T>(Sample<float>(top, bottom, nextColumn ? 4 : 0, fx, fy));
        return EResult_OK;
    }
    const int elementBytes = ElementBytes(format);
    if(elementBytes == 0)
        return EResult_UnsupportedFormat;
    const long long right = nextColumn ? elementBytes : 0;
    switch(format)
    {
    case 576:
        value = FromSample<T>(SampleDouble(top, bottom, right, fx, fy));
        break;
    case 8:
        value = FromSample<T>(Sample<unsigned char>(top, bottom, right, fx, fy));
        break;
    case 264:
        value = FromSample<T>(Sample<signed char>(top, bottom, right, fx, fy));
        break;
    case 32:
        value = FromSample<T>(Sample<unsigned int>(top, bottom, right, fx, fy));
        break;
    case 288:
        value = FromSample<T>(Sample<int>(top, bottom, right, fx, fy));
        break;
    case 64:
        value = FromSample<T>(Sample<unsigned long long>(top, bottom, right, fx, fy));
        break;
    case 320:
        value = FromSample<T>(Sample<long long>(top, bottom, right, fx, fy));
        break;
    default:
        value = format < 256 ? FromSample<T>(Sample<unsigned short>(top, bottom, right, fx, fy))
                             : FromSample<T>(Sample<short>(top, bottom, right, fx, fy));
        break;
    }
    return EResult_OK;
}
} // namespace Base
} // namespace PixoriaLib

PIXORIA_DECLARE_ARRAY_INSTANCES(PixoriaLib::Base::CQVImage)
