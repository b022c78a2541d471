// libtiff over memory: client procedures for a reader over a byte range and a writer into a growing
// malloc block, and the calls the TIFF codec makes, each on the handle of one reader or writer.
#include "TiffAdapter.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include <tiffio.h>

namespace PixoriaLib
{
namespace Base
{
namespace Tiff
{
namespace
{
// Nothing that libtiff allocates for one handle may exceed this.
constexpr tmsize_t LargestLibraryAllocation = tmsize_t(1) << 30;

TIFF* HandleOf(void* handle)
{
    return static_cast<TIFF*>(handle);
}

// libtiff's errors and warnings stay with the handle: returning 1 keeps them from the process-wide
// handlers, which would print them.
int Quiet(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

TIFF* OpenHandle(const char* mode, void* client, TIFFReadWriteProc read, TIFFReadWriteProc write, TIFFSeekProc seek,
                 TIFFCloseProc close, TIFFSizeProc size, TIFFMapFileProc map, TIFFUnmapFileProc unmap)
{
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if(!options)
        return nullptr;
    TIFFOpenOptionsSetErrorHandlerExtR(options, Quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, Quiet, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, LargestLibraryAllocation);
    TIFF* handle = TIFFClientOpenExt("", mode, client, read, write, seek, close, size, map, unmap, options);
    TIFFOpenOptionsFree(options);
    return handle;
}

// ---- reader procedures ----

using SMemory = CTiffReader::SMemory;

tmsize_t MemoryRead(thandle_t client, void* buffer, tmsize_t count)
{
    SMemory* memory = static_cast<SMemory*>(client);
    if(count <= 0 || memory->position >= memory->size)
        return 0;
    const uint64_t left = memory->size - memory->position;
    const uint64_t taken = static_cast<uint64_t>(count) < left ? static_cast<uint64_t>(count) : left;
    std::memcpy(buffer, memory->data + memory->position, static_cast<size_t>(taken));
    memory->position += taken;
    return static_cast<tmsize_t>(taken);
}

tmsize_t MemoryRefuseWrite(thandle_t, void*, tmsize_t)
{
    return 0;
}

toff_t MemorySeek(thandle_t client, toff_t offset, int whence)
{
    SMemory* memory = static_cast<SMemory*>(client);
    uint64_t target = memory->position;
    if(whence == SEEK_SET)
        target = offset;
    else if(whence == SEEK_CUR)
        target = memory->position + offset; // toff_t arithmetic: a negative offset wraps back
    else if(whence == SEEK_END)
        target = memory->size + offset;
    memory->position = target > memory->size ? memory->size : target;
    return memory->position;
}

int MemoryClose(thandle_t)
{
    return 0;
}

toff_t MemorySize(thandle_t client)
{
    return static_cast<SMemory*>(client)->size;
}

// The bytes are in memory already: libtiff reads strips straight from them.
int MemoryMap(thandle_t client, void** base, toff_t* size)
{
    SMemory* memory = static_cast<SMemory*>(client);
    *base = const_cast<unsigned char*>(memory->data);
    *size = memory->size;
    return 1;
}

void MemoryUnmap(thandle_t, void*, toff_t)
{
}

// ---- writer procedures ----

using SBlock = CTiffWriter::SBlock;

bool Reserve(SBlock* block, uint64_t needed)
{
    if(needed <= block->capacity)
        return true;
    uint64_t capacity = block->capacity < 65536 ? 65536 : block->capacity;
    while(capacity < needed)
        capacity *= 2;
    unsigned char* data = static_cast<unsigned char*>(std::realloc(block->data, static_cast<size_t>(capacity)));
    if(!data)
    {
        block->outOfMemory = true;
        return false;
    }
    block->data = data;
    block->capacity = capacity;
    return true;
}

tmsize_t BlockRead(thandle_t client, void* buffer, tmsize_t count)
{
    SBlock* block = static_cast<SBlock*>(client);
    if(count <= 0 || block->position >= block->end)
        return 0;
    const uint64_t left = block->end - block->position;
    const uint64_t taken = static_cast<uint64_t>(count) < left ? static_cast<uint64_t>(count) : left;
    std::memcpy(buffer, block->data + block->position, static_cast<size_t>(taken));
    block->position += taken;
    return static_cast<tmsize_t>(taken);
}

tmsize_t BlockWrite(thandle_t client, void* buffer, tmsize_t count)
{
    SBlock* block = static_cast<SBlock*>(client);
    if(count < 0)
        return -1;
    const uint64_t after = block->position + static_cast<uint64_t>(count);
    if(after > (uint64_t(1) << 62) || !Reserve(block, after))
        return -1;
    // Bytes that a seek past the end skipped read as 0.
    if(block->position > block->end)
        std::memset(block->data + block->end, 0, static_cast<size_t>(block->position - block->end));
    std::memcpy(block->data + block->position, buffer, static_cast<size_t>(count));
    block->position = after;
    if(after > block->end)
        block->end = after;
    return count;
}

toff_t BlockSeek(thandle_t client, toff_t offset, int whence)
{
    SBlock* block = static_cast<SBlock*>(client);
    uint64_t target = block->position;
    if(whence == SEEK_SET)
        target = offset;
    else if(whence == SEEK_CUR)
        target = block->position + offset;
    else if(whence == SEEK_END)
        target = block->end + offset;
    if(target > (uint64_t(1) << 62))
        return static_cast<toff_t>(-1);
    block->position = target;
    return target;
}

int BlockClose(thandle_t)
{
    return 0;
}

toff_t BlockSize(thandle_t client)
{
    return static_cast<SBlock*>(client)->end;
}

int NoMap(thandle_t, void**, toff_t*)
{
    return 0;
}

void NoUnmap(thandle_t, void*, toff_t)
{
}
} // namespace

// ---- reader ----

CTiffReader::~CTiffReader()
{
    if(m_handle)
        TIFFClose(HandleOf(m_handle));
}

bool CTiffReader::Open(const unsigned char* data, size_t size)
{
    if(m_handle || !data)
        return false;
    m_memory.data = data;
    m_memory.size = size;
    m_memory.position = 0;
    m_handle = OpenHandle("r", &m_memory, MemoryRead, MemoryRefuseWrite, MemorySeek, MemoryClose, MemorySize, MemoryMap,
                          MemoryUnmap);
    return m_handle != nullptr;
}

SDirectory CTiffReader::ReadDirectory() const
{
    SDirectory directory;
    TIFF* tif = HandleOf(m_handle);
    if(!tif)
        return directory;
    uint32_t value32 = 0;
    uint16_t value16 = 0;
    directory.hasWidth = TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &value32) == 1;
    directory.width = directory.hasWidth ? value32 : 0;
    directory.hasLength = TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &value32) == 1;
    directory.length = directory.hasLength ? value32 : 0;
    directory.hasPhotometric = TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &value16) == 1;
    directory.photometric = directory.hasPhotometric ? value16 : 0;
    directory.hasBitsPerSample = TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &value16) == 1;
    directory.bitsPerSample = directory.hasBitsPerSample ? value16 : 0;
    directory.hasSamplesPerPixel = TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &value16) == 1;
    directory.samplesPerPixel = directory.hasSamplesPerPixel ? value16 : 0;
    if(TIFFGetField(tif, TIFFTAG_SAMPLEFORMAT, &value16) == 1)
        directory.sampleFormat = value16;
    if(TIFFGetField(tif, TIFFTAG_PLANARCONFIG, &value16) == 1)
        directory.planarConfiguration = value16;
    if(TIFFGetField(tif, TIFFTAG_ORIENTATION, &value16) == 1)
        directory.orientation = value16;
    if(TIFFGetField(tif, TIFFTAG_COMPRESSION, &value16) == 1)
        directory.compression = value16;
    uint16_t extraCount = 0;
    const uint16_t* extraKinds = nullptr;
    if(TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extraKinds) == 1 && extraCount > 0 && extraKinds)
        directory.extraSample = extraKinds[0];
    directory.tiled = TIFFIsTiled(tif) != 0;
    if(directory.tiled)
    {
        uint32_t tileWidth = 0;
        uint32_t tileLength = 0;
        directory.hasTileSize = TIFFGetField(tif, TIFFTAG_TILEWIDTH, &tileWidth) == 1 &&
                                TIFFGetField(tif, TIFFTAG_TILELENGTH, &tileLength) == 1;
        directory.tileWidth = tileWidth;
        directory.tileLength = tileLength;
    }
    else if(TIFFGetField(tif, TIFFTAG_ROWSPERSTRIP, &value32) == 1)
    {
        directory.rowsPerStrip = value32;
    }
    return directory;
}

bool CTiffReader::NextDirectory()
{
    return m_handle && TIFFReadDirectory(HandleOf(m_handle)) == 1;
}

bool CTiffReader::IsLastDirectory() const
{
    return !m_handle || TIFFLastDirectory(HandleOf(m_handle)) != 0;
}

bool CTiffReader::SetDirectory(int index)
{
    return m_handle && index >= 0 && TIFFSetDirectory(HandleOf(m_handle), static_cast<tdir_t>(index)) == 1;
}

bool CTiffReader::SetLogLuvAsFloat()
{
    return m_handle && TIFFSetField(HandleOf(m_handle), TIFFTAG_SGILOGDATAFMT, SGILOGDATAFMT_FLOAT) == 1;
}

long long CTiffReader::StripSize() const
{
    return m_handle ? static_cast<long long>(TIFFStripSize(HandleOf(m_handle))) : 0;
}

long long CTiffReader::TileSize() const
{
    return m_handle ? static_cast<long long>(TIFFTileSize(HandleOf(m_handle))) : 0;
}

uint32_t CTiffReader::ComputeStrip(uint32_t row, int sample) const
{
    return TIFFComputeStrip(HandleOf(m_handle), row, static_cast<uint16_t>(sample));
}

uint32_t CTiffReader::ComputeTile(uint32_t x, uint32_t y, int sample) const
{
    return TIFFComputeTile(HandleOf(m_handle), x, y, 0, static_cast<uint16_t>(sample));
}

long long CTiffReader::ReadStrip(uint32_t strip, void* buffer, long long size)
{
    if(!m_handle || strip >= TIFFNumberOfStrips(HandleOf(m_handle)))
        return -1;
    return static_cast<long long>(TIFFReadEncodedStrip(HandleOf(m_handle), strip, buffer, static_cast<tmsize_t>(size)));
}

long long CTiffReader::ReadTile(uint32_t tile, void* buffer, long long size)
{
    if(!m_handle || tile >= TIFFNumberOfTiles(HandleOf(m_handle)))
        return -1;
    return static_cast<long long>(TIFFReadEncodedTile(HandleOf(m_handle), tile, buffer, static_cast<tmsize_t>(size)));
}

bool CTiffReader::CanRenderRGBA() const
{
    char message[1024] = {0};
    return m_handle && TIFFRGBAImageOK(HandleOf(m_handle), message) == 1;
}

bool CTiffReader::ReadRGBAStrip(uint32_t row, uint32_t* raster)
{
    return m_handle && TIFFReadRGBAStripExt(HandleOf(m_handle), row, raster, 1) == 1;
}

bool CTiffReader::ReadRGBATile(uint32_t x, uint32_t y, uint32_t* raster)
{
    return m_handle && TIFFReadRGBATileExt(HandleOf(m_handle), x, y, raster, 1) == 1;
}

// ---- writer ----

CTiffWriter::~CTiffWriter()
{
    if(m_handle)
        TIFFClose(HandleOf(m_handle));
    std::free(m_block.data);
}

bool CTiffWriter::Open(size_t initialBytes)
{
    if(m_handle || m_block.data)
        return false;
    if(!Reserve(&m_block, initialBytes < 65536 ? 65536 : initialBytes))
        return false;
    m_handle = OpenHandle("wl", &m_block, BlockRead, BlockWrite, BlockSeek, BlockClose, BlockSize, NoMap, NoUnmap);
    return m_handle != nullptr;
}

bool CTiffWriter::SetPageTags(const SPageTags& tags)
{
    TIFF* tif = HandleOf(m_handle);
    if(!tif)
        return false;
    bool ok = TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, tags.width) == 1;
    ok = ok && TIFFSetField(tif, TIFFTAG_IMAGELENGTH, tags.length) == 1;
    ok = ok && TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, static_cast<uint16_t>(tags.samplesPerPixel)) == 1;
    ok = ok && TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, static_cast<uint16_t>(tags.bitsPerSample)) == 1;
    ok = ok && TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, static_cast<uint16_t>(tags.photometric)) == 1;
    ok = ok && TIFFSetField(tif, TIFFTAG_PLANARCONFIG, static_cast<uint16_t>(PLANARCONFIG_CONTIG)) == 1;
    if(tags.sampleFormat != 0)
        ok = ok && TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, static_cast<uint16_t>(tags.sampleFormat)) == 1;
    ok = ok && TIFFSetField(tif, TIFFTAG_COMPRESSION,
                            static_cast<uint16_t>(tags.lzw ? COMPRESSION_LZW : COMPRESSION_NONE)) == 1;
    if(tags.lzw)
        ok = ok && TIFFSetField(tif, TIFFTAG_PREDICTOR, static_cast<uint16_t>(PREDICTOR_HORIZONTAL)) == 1;
    if(tags.unassociatedAlpha)
    {
        const uint16_t extra[1] = {EXTRASAMPLE_UNASSALPHA};
        ok = ok && TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, static_cast<uint16_t>(1), extra) == 1;
    }
    if(tags.rowsPerStrip > 0)
        ok = ok && TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, tags.rowsPerStrip) == 1;
    if(!ok)
        return false;
    TIFFSetField(tif, TIFFTAG_SUBFILETYPE, static_cast<uint32_t>(FILETYPE_PAGE));
    TIFFSetField(tif, TIFFTAG_PAGENUMBER, static_cast<uint16_t>(tags.pageIndex), static_cast<uint16_t>(tags.pageCount));
    return true;
}

long long CTiffWriter::ScanlineSize() const
{
    return m_handle ? static_cast<long long>(TIFFScanlineSize(HandleOf(m_handle))) : 0;
}

bool CTiffWriter::WriteScanline(const void* buffer, uint32_t row)
{
    // libtiff may encode in place (byte order, predictor), so it gets a pointer it may write through:
    // the callers hand over their own scanline buffers.
    return m_handle && TIFFWriteScanline(HandleOf(m_handle), const_cast<void*>(buffer), row, 0) == 1;
}

bool CTiffWriter::WriteDirectory()
{
    return m_handle && TIFFWriteDirectory(HandleOf(m_handle)) == 1;
}

bool CTiffWriter::Close()
{
    if(!m_handle)
        return false;
    TIFF* tif = HandleOf(m_handle);
    m_handle = nullptr;
    const bool flushed = TIFFFlush(tif) == 1;
    TIFFClose(tif);
    return flushed && !m_block.outOfMemory;
}

unsigned char* CTiffWriter::ReleaseOutput(size_t& size)
{
    size = static_cast<size_t>(m_block.end);
    unsigned char* data = m_block.data;
    if(data && size > 0 && size < m_block.capacity)
        if(unsigned char* fitted = static_cast<unsigned char*>(std::realloc(data, size)))
            data = fitted;
    m_block = SBlock();
    return data;
}

bool CTiffWriter::IsOutOfMemory() const
{
    return m_block.outOfMemory;
}
} // namespace Tiff
} // namespace Base
} // namespace PixoriaLib
