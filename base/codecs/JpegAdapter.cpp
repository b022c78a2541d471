// libjpeg(-turbo) through its classic interface, in memory. Every function that calls the library sets
// the jump target first and returns false when an error jumps back to it; between the jump target and
// the library lie only C frames and plain data, so the jump skips no destructor.
#include "JpegAdapter.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <jerror.h>
#include <jpeglib.h>

namespace PixoriaLib
{
namespace Base
{
namespace Jpeg
{
namespace
{
// One DHT segment holding the four standard tables of ITU-T T.81 Annex K.3: DC luminance, DC
// chrominance, AC luminance, AC chrominance, each a class/index byte, 16 code counts and the values.
const unsigned char StandardHuffmanTables[] = {
    0xFF,
    0xC4,
    0x01,
    0xA2,
    // DC luminance
    0x00,
    0,
    1,
    5,
    1,
    1,
    1,
    1,
    1,
    1,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    1,
    2,
    3,
    4,
    5,
    6,
    7,
    8,
    9,
    10,
    11,
    // DC chrominance
    0x01,
    0,
    3,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    1,
    0,
    0,
    0,
    0,
    0,
    0,
    1,
    2,
    3,
    4,
    5,
    6,
    7,
    8,
    9,
    10,
    11,
    // AC luminance
    0x10,
    0,
    2,
    1,
    3,
    3,
    2,
    4,
    3,
    5,
    5,
    4,
    4,
    0,
    0,
    1,
    0x7d, //
    0x01,
    0x02,
    0x03,
    0x00,
    0x04,
    0x11,
    0x05,
    0x12,
    0x21,
    0x31,
    0x41,
    0x06,
    0x13,
    0x51,
    0x61,
    0x07,
    0x22,
    0x71,
    0x14,
    0x32,
    0x81,
    0x91,
    0xa1,
    0x08,
    0x23,
    0x42,
    0xb1,
    0xc1,
    0x15,
    0x52,
    0xd1,
    0xf0,
    0x24,
    0x33,
    0x62,
    0x72,
    0x82,
    0x09,
    0x0a,
    0x16,
    0x17,
    0x18,
    0x19,
    0x1a,
    0x25,
    0x26,
    0x27,
    0x28,
    0x29,
    0x2a,
    0x34,
    0x35,
    0x36,
    0x37,
    0x38,
    0x39,
    0x3a,
    0x43,
    0x44,
    0x45,
    0x46,
    0x47,
    0x48,
    0x49,
    0x4a,
    0x53,
    0x54,
    0x55,
    0x56,
    0x57,
    0x58,
    0x59,
    0x5a,
    0x63,
    0x64,
    0x65,
    0x66,
    0x67,
    0x68,
    0x69,
    0x6a,
    0x73,
    0x74,
    0x75,
    0x76,
    0x77,
    0x78,
    0x79,
    0x7a,
    0x83,
    0x84,
    0x85,
    0x86,
    0x87,
    0x88,
    0x89,
    0x8a,
    0x92,
    0x93,
    0x94,
    0x95,
    0x96,
    0x97,
    0x98,
    0x99,
    0x9a,
    0xa2,
    0xa3,
    0xa4,
    0xa5,
    0xa6,
    0xa7,
    0xa8,
    0xa9,
    0xaa,
    0xb2,
    0xb3,
    0xb4,
    0xb5,
    0xb6,
    0xb7,
    0xb8,
    0xb9,
    0xba,
    0xc2,
    0xc3,
    0xc4,
    0xc5,
    0xc6,
    0xc7,
    0xc8,
    0xc9,
    0xca,
    0xd2,
    0xd3,
    0xd4,
    0xd5,
    0xd6,
    0xd7,
    0xd8,
    0xd9,
    0xda,
    0xe1,
    0xe2,
    0xe3,
    0xe4,
    0xe5,
    0xe6,
    0xe7,
    0xe8,
    0xe9,
    0xea,
    0xf1,
    0xf2,
    0xf3,
    0xf4,
    0xf5,
    0xf6,
    0xf7,
    0xf8,
    0xf9,
    0xfa,
    // AC chrominance
    0x11,
    0,
    2,
    1,
    2,
    4,
    4,
    3,
    4,
    7,
    5,
    4,
    4,
    0,
    1,
    2,
    0x77, //
    0x00,
    0x01,
    0x02,
    0x03,
    0x11,
    0x04,
    0x05,
    0x21,
    0x31,
    0x06,
    0x12,
    0x41,
    0x51,
    0x07,
    0x61,
    0x71,
    0x13,
    0x22,
    0x32,
    0x81,
    0x08,
    0x14,
    0x42,
    0x91,
    0xa1,
    0xb1,
    0xc1,
    0x09,
    0x23,
    0x33,
    0x52,
    0xf0,
    0x15,
    0x62,
    0x72,
    0xd1,
    0x0a,
    0x16,
    0x24,
    0x34,
    0xe1,
    0x25,
    0xf1,
    0x17,
    0x18,
    0x19,
    0x1a,
    0x26,
    0x27,
    0x28,
    0x29,
    0x2a,
    0x35,
    0x36,
    0x37,
    0x38,
    0x39,
    0x3a,
    0x43,
    0x44,
    0x45,
    0x46,
    0x47,
    0x48,
    0x49,
    0x4a,
    0x53,
    0x54,
    0x55,
    0x56,
    0x57,
    0x58,
    0x59,
    0x5a,
    0x63,
    0x64,
    0x65,
    0x66,
    0x67,
    0x68,
    0x69,
    0x6a,
    0x73,
    0x74,
    0x75,
    0x76,
    0x77,
    0x78,
    0x79,
    0x7a,
    0x82,
    0x83,
    0x84,
    0x85,
    0x86,
    0x87,
    0x88,
    0x89,
    0x8a,
    0x92,
    0x93,
    0x94,
    0x95,
    0x96,
    0x97,
    0x98,
    0x99,
    0x9a,
    0xa2,
    0xa3,
    0xa4,
    0xa5,
    0xa6,
    0xa7,
    0xa8,
    0xa9,
    0xaa,
    0xb2,
    0xb3,
    0xb4,
    0xb5,
    0xb6,
    0xb7,
    0xb8,
    0xb9,
    0xba,
    0xc2,
    0xc3,
    0xc4,
    0xc5,
    0xc6,
    0xc7,
    0xc8,
    0xc9,
    0xca,
    0xd2,
    0xd3,
    0xd4,
    0xd5,
    0xd6,
    0xd7,
    0xd8,
    0xd9,
    0xda,
    0xe2,
    0xe3,
    0xe4,
    0xe5,
    0xe6,
    0xe7,
    0xe8,
    0xe9,
    0xea,
    0xf2,
    0xf3,
    0xf4,
    0xf5,
    0xf6,
    0xf7,
    0xf8,
    0xf9,
    0xfa,
};
static_assert(sizeof(StandardHuffmanTables) == 2 + 0x01A2);

// What client_data points to in both directions: the jump target of the error exit, and whether
// the entropy decoder ran out of data and had to invent zero bits.
struct SGuard
{
    std::jmp_buf jump;
    bool dataShort;
};

// The error exit: back to the jump target.
[[noreturn]] void JumpBack(j_common_ptr info)
{
    std::longjmp(static_cast<SGuard*>(info->client_data)->jump, 1);
}

// Warnings are counted, not printed (a library does not print); a scan that ends before its last
// block is remembered.
void NoteMessage(j_common_ptr info, int level)
{
    if(level >= 0)
        return;
    ++info->err->num_warnings;
    if(info->err->msg_code == JWRN_HIT_MARKER)
        static_cast<SGuard*>(info->client_data)->dataShort = true;
}

void InstallErrorManager(jpeg_error_mgr& error)
{
    jpeg_std_error(&error);
    error.error_exit = JumpBack;
    error.emit_message = NoteMessage;
}

int SamplesOf(ESampleLayout layout)
{
    return layout == ESampleLayout_Gray ? 1 : layout == ESampleLayout_BGR ? 3 : 4;
}
} // namespace

// ---- decompression -------------------------------------------------------------------------------

struct SDecompressState
{
    jpeg_decompress_struct info;
    jpeg_error_mgr error;
    SGuard guard;
    jpeg_source_mgr source;
    bool created;
    bool endOfData; // the data ran out and an end marker was supplied in its place
};

namespace
{
SDecompressState* StateOf(j_decompress_ptr info)
{
    return reinterpret_cast<SDecompressState*>(reinterpret_cast<char*>(info) - offsetof(SDecompressState, info));
}

void SourceNothing(j_decompress_ptr)
{
}

// The data has ended: libjpeg gets an end-of-image marker, and the decoder learns that the data was
// cut short.
boolean SourceFill(j_decompress_ptr info)
{
    static const JOCTET EndOfImage[2] = {0xFF, JPEG_EOI};
    StateOf(info)->endOfData = true;
    info->src->next_input_byte = EndOfImage;
    info->src->bytes_in_buffer = 2;
    return TRUE;
}

void SourceSkip(j_decompress_ptr info, long count)
{
    if(count <= 0)
        return;
    jpeg_source_mgr* source = info->src;
    if(static_cast<unsigned long>(count) <= source->bytes_in_buffer)
    {
        source->next_input_byte += count;
        source->bytes_in_buffer -= static_cast<size_t>(count);
        return;
    }
    source->next_input_byte += source->bytes_in_buffer;
    source->bytes_in_buffer = 0;
}

// Supplies the standard tables when the stream defined none of DC 0/1 and AC 0/1 (Motion JPEG).
void InstallStandardTables(j_decompress_ptr info)
{
    if(info->dc_huff_tbl_ptrs[0] || info->dc_huff_tbl_ptrs[1] || info->ac_huff_tbl_ptrs[0] || info->ac_huff_tbl_ptrs[1])
        return;
    const unsigned char* p = StandardHuffmanTables + 4;
    int left = ((StandardHuffmanTables[2] << 8) | StandardHuffmanTables[3]) - 2;
    while(left > 16)
    {
        const int index = *p++;
        UINT8 counts[17] = {0};
        int total = 0;
        for(int i = 1; i <= 16; ++i)
        {
            counts[i] = *p++;
            total += counts[i];
        }
        left -= 17;
        if(total > 256 || total > left)
            break;
        const unsigned char* values = p;
        p += total;
        left -= total;
        const int number = index & ~0x10;
        if(number > 3)
            break;
        JHUFF_TBL** slot = (index & 0x10) ? &info->ac_huff_tbl_ptrs[number] : &info->dc_huff_tbl_ptrs[number];
        if(!*slot)
            *slot = jpeg_alloc_huff_table(reinterpret_cast<j_common_ptr>(info));
        std::memcpy((*slot)->bits, counts, sizeof(counts));
        std::memset((*slot)->huffval, 0, sizeof((*slot)->huffval));
        std::memcpy((*slot)->huffval, values, static_cast<size_t>(total));
        (*slot)->sent_table = FALSE;
    }
}
} // namespace

CJpegDecompressor::CJpegDecompressor() : m_state(new (std::nothrow) SDecompressState)
{
    if(m_state)
        std::memset(static_cast<void*>(m_state), 0, sizeof(SDecompressState));
}

CJpegDecompressor::~CJpegDecompressor()
{
    if(m_state && m_state->created)
        jpeg_destroy(reinterpret_cast<j_common_ptr>(&m_state->info));
    delete m_state;
}

bool CJpegDecompressor::ReadHeader(const unsigned char* data, size_t size, SJpegHeader& header)
{
    SDecompressState* state = m_state;
    if(!state || state->created)
        return false;
    state->info.err = &state->error;
    InstallErrorManager(state->error);
    state->info.client_data = &state->guard;
    if(setjmp(state->guard.jump))
        return false;
    jpeg_CreateDecompress(&state->info, JPEG_LIB_VERSION, sizeof(jpeg_decompress_struct));
    state->created = true;
    state->info.client_data = &state->guard;
    state->source.next_input_byte = data;
    state->source.bytes_in_buffer = size;
    state->source.init_source = SourceNothing;
    state->source.fill_input_buffer = SourceFill;
    state->source.skip_input_data = SourceSkip;
    state->source.resync_to_restart = jpeg_resync_to_restart;
    state->source.term_source = SourceNothing;
    state->info.src = &state->source;
    if(jpeg_read_header(&state->info, TRUE) != JPEG_HEADER_OK || state->endOfData)
        return false;
    state->info.scale_num = 1;
    state->info.scale_denom = 1;
    jpeg_calc_output_dimensions(&state->info);
    header.width = state->info.output_width;
    header.height = state->info.output_height;
    header.components = state->info.num_components;
    return true;
}

bool CJpegDecompressor::Start(ESampleLayout layout)
{
    SDecompressState* state = m_state;
    if(!state || !state->created)
        return false;
    if(setjmp(state->guard.jump))
        return false;
    InstallStandardTables(&state->info);
    state->info.out_color_space = layout == ESampleLayout_Gray  ? JCS_GRAYSCALE
                                  : layout == ESampleLayout_BGR ? JCS_EXT_BGR
                                                                : JCS_CMYK;
    if(!jpeg_start_decompress(&state->info))
        return false;
    // A progressive file is read whole here. Data that ends after its last complete scan, without
    // the end marker, decodes as libjpeg's own file source decodes it (the marker supplied); a scan
    // cut short does not.
    return state->info.output_components == SamplesOf(layout) && !state->guard.dataShort;
}

int CJpegDecompressor::ReadRows(unsigned char* const* rows, int count)
{
    SDecompressState* state = m_state;
    if(!state || !state->created || count < 0)
        return -1;
    if(setjmp(state->guard.jump))
        return -1;
    int done = 0;
    while(done < count && state->info.output_scanline < state->info.output_height)
    {
        const JDIMENSION read = jpeg_read_scanlines(&state->info, const_cast<JSAMPARRAY>(rows + done),
                                                    static_cast<JDIMENSION>(count - done));
        if(read == 0)
            return -1;
        done += static_cast<int>(read);
    }
    return state->guard.dataShort ? -1 : done;
}

bool CJpegDecompressor::Finish()
{
    SDecompressState* state = m_state;
    if(!state || !state->created)
        return false;
    if(setjmp(state->guard.jump))
        return false;
    return jpeg_finish_decompress(&state->info) == TRUE;
}

// ---- compression ---------------------------------------------------------------------------------

struct SCompressState
{
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    SGuard guard;
    jpeg_destination_mgr destination;
    unsigned char* block; // malloc block that libjpeg writes into, grown on demand
    size_t capacity;
    size_t size; // bytes of the finished file
    bool created;
    bool outOfMemory;
};

namespace
{
SCompressState* StateOf(j_compress_ptr info)
{
    return reinterpret_cast<SCompressState*>(reinterpret_cast<char*>(info) - offsetof(SCompressState, info));
}

void DestinationNothing(j_compress_ptr)
{
}

// The block is full: double it and go on behind the bytes written.
boolean DestinationGrow(j_compress_ptr info)
{
    SCompressState* state = StateOf(info);
    const size_t grown = state->capacity * 2;
    unsigned char* block =
        grown > state->capacity ? static_cast<unsigned char*>(std::realloc(state->block, grown)) : nullptr;
    if(!block)
    {
        state->outOfMemory = true;
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
    }
    state->destination.next_output_byte = block + state->capacity;
    state->destination.free_in_buffer = grown - state->capacity;
    state->block = block;
    state->capacity = grown;
    return TRUE;
}

void DestinationTerm(j_compress_ptr info)
{
    SCompressState* state = StateOf(info);
    state->size = state->capacity - state->destination.free_in_buffer;
}
} // namespace

CJpegCompressor::CJpegCompressor() : m_state(new (std::nothrow) SCompressState)
{
    if(m_state)
        std::memset(static_cast<void*>(m_state), 0, sizeof(SCompressState));
}

CJpegCompressor::~CJpegCompressor()
{
    if(m_state)
    {
        if(m_state->created)
            jpeg_destroy(reinterpret_cast<j_common_ptr>(&m_state->info));
        std::free(m_state->block);
    }
    delete m_state;
}

bool CJpegCompressor::Start(unsigned int width, unsigned int height, ESampleLayout layout, int quality,
                            size_t initialBytes)
{
    SCompressState* state = m_state;
    if(!state || state->created || layout == ESampleLayout_CMYK)
        return false;
    const size_t capacity = initialBytes < 4096 ? 4096 : initialBytes;
    state->block = static_cast<unsigned char*>(std::malloc(capacity));
    if(!state->block)
    {
        state->outOfMemory = true;
        return false;
    }
    state->capacity = capacity;
    state->info.err = &state->error;
    InstallErrorManager(state->error);
    state->info.client_data = &state->guard;
    if(setjmp(state->guard.jump))
        return false;
    jpeg_CreateCompress(&state->info, JPEG_LIB_VERSION, sizeof(jpeg_compress_struct));
    state->created = true;
    state->info.client_data = &state->guard;
    state->destination.next_output_byte = state->block;
    state->destination.free_in_buffer = state->capacity;
    state->destination.init_destination = DestinationNothing;
    state->destination.empty_output_buffer = DestinationGrow;
    state->destination.term_destination = DestinationTerm;
    state->info.dest = &state->destination;
    state->info.image_width = width;
    state->info.image_height = height;
    state->info.input_components = SamplesOf(layout);
    state->info.in_color_space = layout == ESampleLayout_Gray ? JCS_GRAYSCALE : JCS_EXT_BGR;
    jpeg_set_defaults(&state->info);
    state->info.restart_interval = 0;
    jpeg_set_quality(&state->info, quality, TRUE);
    jpeg_start_compress(&state->info, TRUE);
    return true;
}

bool CJpegCompressor::WriteRows(const unsigned char* const* rows, int count)
{
    SCompressState* state = m_state;
    if(!state || !state->created || count < 0)
        return false;
    if(setjmp(state->guard.jump))
        return false;
    const JDIMENSION written =
        jpeg_write_scanlines(&state->info, const_cast<JSAMPARRAY>(rows), static_cast<JDIMENSION>(count));
    return written == static_cast<JDIMENSION>(count);
}

bool CJpegCompressor::Finish()
{
    SCompressState* state = m_state;
    if(!state || !state->created)
        return false;
    if(setjmp(state->guard.jump))
        return false;
    jpeg_finish_compress(&state->info);
    return true;
}

bool CJpegCompressor::IsOutOfMemory() const
{
    return m_state == nullptr || m_state->outOfMemory;
}

unsigned char* CJpegCompressor::ReleaseOutput(size_t& size)
{
    size = 0;
    if(!m_state)
        return nullptr;
    unsigned char* block = m_state->block;
    size = m_state->size;
    // Give back what the last doubling left unused.
    if(size > 0 && size < m_state->capacity)
        if(unsigned char* fitted = static_cast<unsigned char*>(std::realloc(block, size)))
            block = fitted;
    m_state->block = nullptr;
    m_state->capacity = 0;
    return block;
}
} // namespace Jpeg
} // namespace Base
} // namespace PixoriaLib
