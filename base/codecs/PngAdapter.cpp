// libpng behind the PNG codec: memory callbacks, a silent error exit that jumps back to the guard
// point of each call sequence, and the transformations that give the page's sample layout.
#include "PngAdapter.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <new>

namespace PixoriaLib
{
namespace Base
{
namespace Png
{
namespace
{
// libpng reports an error by calling this, which never returns: it jumps to the guard point.
[[noreturn]] void JumpOnError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp)
{
}

struct SMemoryInput
{
    const unsigned char* data = nullptr;
    unsigned long long size = 0;
    unsigned long long position = 0;
};

// A request beyond the data is an error: decoding never goes on with bytes that are not there.
void ReadFromMemory(png_structp png, png_bytep target, size_t length)
{
    auto* input = static_cast<SMemoryInput*>(png_get_io_ptr(png));
    if(!input || length > input->size - input->position)
        png_error(png, "read past the end of the data");
    std::memcpy(target, input->data + input->position, length);
    input->position += length;
}

struct SMemoryOutput
{
    unsigned char* buffer = nullptr;
    unsigned long long capacity = 0;
    unsigned long long position = 0;
    bool outOfMemory = false;
};

void WriteToMemory(png_structp png, png_bytep source, size_t length)
{
    auto* output = static_cast<SMemoryOutput*>(png_get_io_ptr(png));
    if(length > output->capacity - output->position)
    {
        const unsigned long long needed = output->position + length;
        const unsigned long long grown = std::max(needed, output->capacity + output->capacity / 2);
        void* larger = std::realloc(output->buffer, static_cast<size_t>(grown));
        if(!larger)
        {
            output->outOfMemory = true;
            png_error(png, "out of memory");
        }
        output->buffer = static_cast<unsigned char*>(larger);
        output->capacity = grown;
    }
    std::memcpy(output->buffer + output->position, source, length);
    output->position += length;
}

void FlushNothing(png_structp)
{
}

bool ReadHeaderGuarded(png_structp png, png_infop info, SHeader& header)
{
    if(setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colorType = 0;
    int interlace = 0;
    png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, &interlace, nullptr, nullptr);
    header.width = width;
    header.height = height;
    header.bitDepth = bitDepth;
    header.colorType = colorType;
    header.interlaced = interlace != PNG_INTERLACE_NONE;
    header.transparency = false;
    if(colorType == PNG_COLOR_TYPE_RGB || colorType == PNG_COLOR_TYPE_PALETTE)
    {
        png_bytep alpha = nullptr;
        int count = 0;
        png_color_16p colour = nullptr;
        header.transparency = png_get_tRNS(png, info, &alpha, &count, &colour) != 0 &&
                              (count > 0 || (colorType == PNG_COLOR_TYPE_RGB && colour));
    }
    return true;
}

bool ReadPixelsGuarded(png_structp png, png_infop info, int pageChannels, bool unpackedSamples, unsigned char** rows,
                       size_t rowCapacity, unsigned long long* rowsDone, const SRowObserver* observer)
{
    if(setjmp(png_jmpbuf(png)))
        return false;
    const int colorType = png_get_color_type(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    png_set_swap(png);
    if(unpackedSamples)
        png_set_packing(png);
    else
    {
        if(pageChannels >= 4)
            png_set_expand(png);
        else
            png_set_strip_alpha(png);
        if(colorType == PNG_COLOR_TYPE_PALETTE)
            png_set_expand(png);
        if(!(colorType & PNG_COLOR_MASK_COLOR) && png_get_bit_depth(png, info) < 8)
            png_set_expand_gray_1_2_4_to_8(png);
        if(pageChannels > 1)
        {
            if(colorType & PNG_COLOR_MASK_COLOR)
                png_set_bgr(png);
            else
                png_set_gray_to_rgb(png);
        }
    }
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if(png_get_rowbytes(png, info) > rowCapacity)
        png_error(png, "rows larger than the page");
    if(passes > 1)
        png_read_image(png, rows);
    else
        for(png_uint_32 y = 0; y < height; ++y)
        {
            png_read_row(png, rows[y], nullptr);
            if(observer && observer->rowDone)
                observer->rowDone(observer->context, y, rows[y]);
            *rowsDone = y + 1;
        }
    return true;
}

bool WriteGuarded(png_structp png, png_infop info, const SWriteRequest& request)
{
    if(setjmp(png_jmpbuf(png)))
        return false;
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, request.zlibLevel);
    png_set_compression_strategy(png, 0);
    png_set_IHDR(png, info, static_cast<png_uint_32>(request.width), static_cast<png_uint_32>(request.height),
                 request.bitDepth, request.colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_bgr(png);
    png_set_swap(png);
    // The page keeps the first of eight pixels in the lowest bit, PNG in the highest.
    if(request.bitDepth < 8)
        png_set_packswap(png);
    png_write_image(png, const_cast<png_bytepp>(request.rows));
    png_write_end(png, nullptr);
    return true;
}
} // namespace

struct CReader::SState
{
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_infop endInfo = nullptr;
    SMemoryInput input;
};

CReader::CReader(const unsigned char* data, unsigned long long size) : m_state(new (std::nothrow) SState)
{
    if(!m_state)
        return;
    m_state->input.data = data;
    m_state->input.size = size;
    m_state->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpOnError, IgnoreWarning);
    if(!m_state->png)
        return;
    m_state->info = png_create_info_struct(m_state->png);
    m_state->endInfo = png_create_info_struct(m_state->png);
    png_set_read_fn(m_state->png, &m_state->input, ReadFromMemory);
}

CReader::~CReader()
{
    if(!m_state)
        return;
    if(m_state->png)
        png_destroy_read_struct(&m_state->png, m_state->info ? &m_state->info : nullptr,
                                m_state->endInfo ? &m_state->endInfo : nullptr);
    delete m_state;
}

bool CReader::IsCreated() const
{
    return m_state && m_state->png && m_state->info && m_state->endInfo;
}

bool CReader::ReadHeader(SHeader& header)
{
    return IsCreated() && ReadHeaderGuarded(m_state->png, m_state->info, header);
}

SColor CReader::GetPaletteEntry(int index) const
{
    SColor colour;
    png_colorp palette = nullptr;
    int count = 0;
    if(IsCreated() && png_get_PLTE(m_state->png, m_state->info, &palette, &count) != 0 && index >= 0 && index < count)
    {
        colour.red = palette[index].red;
        colour.green = palette[index].green;
        colour.blue = palette[index].blue;
    }
    return colour;
}

bool CReader::ReadPixels(int pageChannels, bool unpackedSamples, unsigned char** rows, std::size_t rowCapacity,
                         unsigned long long& rowsDone, const SRowObserver* observer)
{
    rowsDone = 0;
    return IsCreated() && ReadPixelsGuarded(m_state->png, m_state->info, pageChannels, unpackedSamples, rows,
                                            rowCapacity, &rowsDone, observer);
}

EWriteOutcome Write(const SWriteRequest& request, unsigned char*& buffer, unsigned long long& capacity,
                    unsigned long long& written)
{
    written = 0;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpOnError, IgnoreWarning);
    if(!png)
        return EWriteOutcome_LibraryError;
    png_infop info = png_create_info_struct(png);
    if(!info)
    {
        png_destroy_write_struct(&png, nullptr);
        return EWriteOutcome_LibraryError;
    }
    SMemoryOutput output;
    output.buffer = buffer;
    output.capacity = capacity;
    png_set_write_fn(png, &output, WriteToMemory, FlushNothing);
    const bool done = WriteGuarded(png, info, request);
    png_destroy_write_struct(&png, &info);
    buffer = output.buffer;
    capacity = output.capacity;
    if(!done)
        return output.outOfMemory ? EWriteOutcome_OutOfMemory : EWriteOutcome_LibraryError;
    written = output.position;
    return EWriteOutcome_Written;
}
} // namespace Png
} // namespace Base
} // namespace PixoriaLib
