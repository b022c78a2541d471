// One page of a multi-page image: pixel geometry, the pixel buffer with its row and column offset
// tables, a page name, the path of the file the page came from, figure texts and extra data blocks.
#pragma once

#include "CQVBase.h"
#include "EImageExtraDataType.h"
#include "EPixelFormat.h"

namespace PixoriaLib
{
namespace Base
{
template<typename T>
class CMultiVar;
template<typename T>
class CQVArray;
class CQVImage;
class CQVImageExtraDataBase;
class CInternalQVImagePage;

// Pages are made only by their image (CQVImage). A page owns its buffer (autoDestroyBuffer set, it is
// its own source page) or shows a buffer that belongs to somebody else: another page (a shallow copy;
// GetSourceObject names the owning page) or memory that a caller attached without automatic
// destruction. A buffer shown by several pages stays alive until the last of them lets go of it, so a
// shallow copy never dangles when its source goes first; the same holds for a shared list of figure
// texts. Buffers, offset tables and figure texts are allocated with malloc and released with free; a
// buffer handed over with automatic destruction must come from malloc.
//
// Operations refuse bad arguments before they change anything: a refused Create, AssignBlank or Assign
// leaves the page as it was. No operation takes a lock; the owner of the image guards it.
class PIXORIALIB_API CQVImagePage : public CQVBase
{
    friend class CQVImage;
    // The QVIF decoder hands a page its stored information without a buffer.
    friend class CQVImageCodecQVIF;

public:
    static constexpr int PageNameLength = 256; // 255 characters and the terminator
    static constexpr int FileNameWithPathLength = 260;

    CQVImagePage(const CQVImagePage&) = delete;
    CQVImagePage& operator=(const CQVImagePage&) = delete;
    ~CQVImagePage() override;

    long long GetClassType() const override;
    // Bits 8-11 of the pixel format.
    virtual EValueType GetValueType() const;

    // ---- creation ------------------------------------------------------------------------------

    // A buffer of the geometry and format, every pixel set to value (one element per channel, or one
    // element for all channels; an empty value leaves the pixels unset). The width step follows from
    // width, format and alignByte (below 1: 4). A buffer of the same geometry that the page owns is
    // reused and keeps the name, path, figures and extra data; otherwise the page is cleared first.
    // Three- and four-channel pages get a colour extra data block (BGR, BGRA). Codes:
    // EResult_ZeroSize width or height 0, EResult_InvalidParameter format 0,
    // EResult_UnsupportedFormat signed depth below 8, EResult_DifferentChannel value count not
    // matching the channels, EResult_UnsupportedChannels more than 10 channels,
    // EResult_UnsupportedDepth unsupported depth, EResult_OutOfRange buffer above 2^31 - 1 bytes or
    // a value outside the sample range, EResult_NotEnoughMemory out of memory. Every failure leaves
    // the page unchanged.
    const CResult Create(long long width, long long height, CMultiVar<int> value, EPixelFormat format, int alignByte);
    const CResult Create(long long width, long long height, CMultiVar<unsigned int> value, EPixelFormat format,
                         int alignByte);
    const CResult Create(long long width, long long height, CMultiVar<long long> value, EPixelFormat format,
                         int alignByte);
    const CResult Create(long long width, long long height, CMultiVar<unsigned long long> value, EPixelFormat format,
                         int alignByte);
    const CResult Create(long long width, long long height, CMultiVar<float> value, EPixelFormat format, int alignByte);
    const CResult Create(long long width, long long height, CMultiVar<double> value, EPixelFormat format,
                         int alignByte);
    // A buffer as above (width step given, 0 = computed) holding a copy of GetImageSizeByte() bytes of
    // source, which must have the page's row layout. EResult_NullPointer for a null source.
    const CResult Create(long long width, long long height, const unsigned char* source, EPixelFormat format,
                         int alignByte, long long widthStep);

    // Attaches a caller's buffer without copying. With autoDestroy the page releases it with free.
    // clearFirst clears the page before. A width step of 0 or less is computed; a given one must hold a
    // row (else EResult_InvalidParameter) and sets the align byte to 1 when it is not a multiple of it.
    // Codes: EResult_InvalidParameter format 0 or short width step, EResult_NullPointer null buffer,
    // EResult_UnsupportedChannels more than 10 channels, EResult_UnsupportedDepth unsupported depth,
    // EResult_NotEnoughMemory out of memory. Every failure leaves the page empty, and a buffer handed
    // over with autoDestroy released.
    const CResult SetBuffer(const unsigned char* buffer, long long width, long long height, EPixelFormat format,
                            int alignByte, bool autoDestroy, bool clearFirst, long long widthStep);

    // Releases what the page owns and returns it to the initial state; EResult_OK.
    const CResult Clear();
    // Sets the ownership flag only; the caller answers for who then releases the buffer.
    void SetAutoDestroyBuffer(bool autoDestroy);

    // ---- copies --------------------------------------------------------------------------------

    // copyBuffer: this page gets its own copy of the pixels; otherwise it shows page's buffer.
    // copyFigures: this page gets copies of the figure texts; otherwise it shares page's figure list.
    // Name, file path and extra data are always copied. EResult_NullPointer for null (the page is
    // left unchanged).
    const CResult Assign(const CQVImagePage* page, bool copyBuffer = true, bool copyFigures = true);
    const CResult Assign(const CQVImagePage& page, bool copyBuffer = true, bool copyFigures = true);
    // A buffer of page's width, height, format and align byte filled with value (Create's rules);
    // page's pixels, width step, name and figures are not taken. This page's extra data and figures are
    // cleared. A page without a buffer gives Clear(). EResult_NullPointer for null.
    const CResult AssignBlank(const CQVImagePage* page, const CMultiVar<int>& value);
    const CResult AssignBlank(const CQVImagePage* page, const CMultiVar<unsigned int>& value);
    const CResult AssignBlank(const CQVImagePage* page, const CMultiVar<long long>& value);
    const CResult AssignBlank(const CQVImagePage* page, const CMultiVar<unsigned long long>& value);
    const CResult AssignBlank(const CQVImagePage* page, const CMultiVar<float>& value);
    const CResult AssignBlank(const CQVImagePage* page, const CMultiVar<double>& value);
    const CResult AssignBlank(const CQVImagePage& page, const CMultiVar<int>& value);
    const CResult AssignBlank(const CQVImagePage& page, const CMultiVar<unsigned int>& value);
    const CResult AssignBlank(const CQVImagePage& page, const CMultiVar<long long>& value);
    const CResult AssignBlank(const CQVImagePage& page, const CMultiVar<unsigned long long>& value);
    const CResult AssignBlank(const CQVImagePage& page, const CMultiVar<float>& value);
    const CResult AssignBlank(const CQVImagePage& page, const CMultiVar<double>& value);
    // Exchanges the contents of two pages (geometry, buffer and its ownership, tables, name, path,
    // figures, extra data); each page stays with its image. EResult_NullPointer for null.
    const CResult Swap(CQVImagePage* page);
    const CResult Swap(CQVImagePage& page);
    // Same width, height, align byte, width step, format (bit 21 ignored) and extra data, and both
    // pages with a buffer. Pixel values are not compared.
    bool IsSpecEqual(const CQVImagePage* page) const;
    bool IsSpecEqual(const CQVImagePage& page) const;

    // ---- pixel format calculations (a 0 argument stands for the page's own value) -------------------

    int CalculatePixelSizeBit(int channels, int depth) const;
    int CalculatePixelSizeByte(int channels, int depth) const;
    int CalculatePixelSizeBit(EPixelFormat format) const;
    int CalculatePixelSizeByte(EPixelFormat format) const;
    long long CalculateWidthStep(long long width, EPixelFormat format, int alignByte) const;
    bool IsSigned() const;
    bool IsFloatingPoint() const;
    bool IsChannelSeparated() const;

    // ---- accessors -----------------------------------------------------------------------------

    long long GetWidth() const { return m_width; }
    long long GetHeight() const { return m_height; }
    int GetChannels() const { return m_channels; }
    int GetDepth() const { return m_depth; }
    int GetAlignByte() const { return m_alignByte; }
    int GetPixelSizeBit() const { return m_pixelSizeBit; }
    int GetPixelSizeByte() const { return m_pixelSizeByte; }
    long long GetWidthStepByte() const { return m_widthStepByte; }
    long long GetSeparatedChannelStepByte() const { return m_separatedChannelStepByte; }
    EPixelFormat GetPixelFormat() const { return m_pixelFormat; }
    // Changes how the page's samples are read. EResult_InvalidParameter for a value that names no
    // pixel format, and, on a page with a buffer, for a format of another channel count, storage or
    // pixel size (the buffer would be misread); otherwise the format is stored with the depth and
    // channel fields it implies.
    const CResult SetPixelFormat(EPixelFormat format);
    const unsigned char* GetBuffer() const { return m_buffer; }
    // Byte offset of each column within a row.
    const long long* GetXOffsetTable() const { return m_xOffsetTable; }
    // Address of each row (height x channels rows when channel-separated, plane after plane).
    unsigned char** GetYOffsetTable() const { return m_yOffsetTable; }
    bool IsAutoDestroyBuffer() const { return m_autoDestroyBuffer; }
    bool IsAutoDestroyFigures() const { return m_autoDestroyFigures; }
    // The page that owns the buffer this page shows (the page itself when it owns it or has none);
    // null when the owning page has since let go of that buffer.
    const CQVImagePage* GetSourceObject() const;
    const CQVImage* GetParentObject() const { return m_parentObject; }
    // The recorded size, or |width step| x height (x channels when channel-separated).
    long long GetImageSizeByte() const;

    // ---- names ---------------------------------------------------------------------------------

    const wchar_t* GetPageName() const { return m_pageName; }
    wchar_t* GetPageName() { return m_pageName; }
    // Null empties the name; longer texts keep their first 255 characters. EResult_OK.
    const CResult SetPageName(const wchar_t* name);
    // Inserts text at position (negative or past the end: appended). EResult_NullPointer for null
    // text.
    const CResult InsertPageName(const wchar_t* text, long long position);
    // Replaces every occurrence of oldText. EResult_NullPointer when either is null.
    const CResult ReplacePageName(const wchar_t* oldText, const wchar_t* newText);
    const wchar_t* GetFileNameWithPath() const { return m_fileNameWithPath; }
    wchar_t* GetFileNameWithPath() { return m_fileNameWithPath; }

    // ---- extra data ----------------------------------------------------------------------------

    // Keeps a duplicate of extraData, replacing a block of the same class. EResult_NullPointer
    // null, EResult_NotEnoughMemory out of memory.
    const CResult AddExtraData(const CQVImageExtraDataBase* extraData);
    // EResult_OutOfRange for an index outside the list.
    const CResult DeleteExtraData(int index);
    CQVImageExtraDataBase* GetExtraData(int index) const;
    // The index-th block (from 0) among those of the given type.
    CQVImageExtraDataBase* GetExtraData(EImageExtraDataType type, int index) const;
    void ClearExtraData();
    int GetExtraDataCount() const;

    // ---- figure texts --------------------------------------------------------------------------

    // The list, or null when the page has none.
    CQVArray<wchar_t*>* GetFigures() const { return m_figures; }
    int GetFigureCount() const;
    const wchar_t* GetFigure(int index) const;
    // The three return the index of the text, or -1 (null or empty text, bad index, out of memory).
    int PushBackFigure(const wchar_t* text);
    int InsertFigureAt(int index, const wchar_t* text);
    int SetFigureAt(int index, const wchar_t* text);
    // EResult_NullPointer without a list, EResult_OutOfRange for an index outside it.
    const CResult DeleteFigureAt(int index);
    // Lets go of the list; its texts are released when no other page shares it.
    void ClearFigures();

protected:
    explicit CQVImagePage(const CQVImage* parent);

    // Releases the buffer (when owned) and both tables; the geometry stays.
    void ClearBuffers();
    // The initial state; releases nothing.
    void Init();
    // Rebuilds both offset tables for the present buffer. EResult_BufferDoesNotExist without a
    // buffer or when a table cannot be allocated.
    const CResult CreateOffsetTable();

    // The single routine that gives the page a new (or reused) buffer of a geometry, optionally filled
    // with value. widthStep 0 or less is computed.
    template<typename T>
    const CResult InternalCreate(long long width, long long height, CMultiVar<T>* value, EPixelFormat format,
                                 int alignByte, long long widthStep);

private:
    template<typename T>
    const CResult CreateFilled(long long width, long long height, CMultiVar<T>& value, EPixelFormat format,
                               int alignByte);
    template<typename T>
    const CResult AssignBlankFrom(const CQVImagePage* page, const CMultiVar<T>& value);
    // Copies the other page's geometry fields (no buffer).
    void CopyGeometry(const CQVImagePage& other);
    // Name, file path, extra data and figures of other (copied or shared by copyFigures).
    void CopyDescription(const CQVImagePage& other, bool copyFigures);
    // Releases the buffer by its ownership and forgets it, with the tables.
    void ReleaseBuffer();
    void ReleaseTables();
    // Shows the buffer of other (shallow copy); EResult_BufferDoesNotExist when other has none or a
    // table cannot be made.
    const CResult ShareBufferOf(const CQVImagePage& other);
    // Makes the figure list when there is none; false when out of memory.
    bool EnsureFigureList();

    long long m_width = 0;
    long long m_height = 0;
    int m_channels = 1;
    int m_depth = 8;
    long long m_widthStepByte = 0;
    int m_alignByte = 0;
    int m_pixelSizeBit = 0;
    int m_pixelSizeByte = 0;
    long long m_imageSizeByte = 0;
    bool m_autoDestroyBuffer = true;
    bool m_autoDestroyFigures = true;
    EPixelFormat m_pixelFormat = EPixelFormat_C1_U8;
    long long m_separatedChannelStepByte = 0;
    unsigned char* m_buffer = nullptr;
    long long* m_xOffsetTable = nullptr;
    unsigned char** m_yOffsetTable = nullptr;
    wchar_t m_pageName[PageNameLength] = {};
    wchar_t m_fileNameWithPath[FileNameWithPathLength] = {};
    CQVArray<wchar_t*>* m_figures = nullptr;
    const CQVImagePage* m_sourceObject = nullptr;
    const CQVImage* m_parentObject = nullptr;
    CInternalQVImagePage* m_page = nullptr;
};
} // namespace Base
} // namespace PixoriaLib
