// The codec's door to libjpeg: decompression from and compression to memory. Only JpegAdapter.cpp
// includes libjpeg. A libjpeg error jumps back (longjmp) into the adapter function that called the
// library; those functions hold nothing that has a destructor, and report the error as false.
#pragma once

#include <cstddef>

namespace PixoriaLib
{
namespace Base
{
namespace Jpeg
{
// The sample layout of the rows handed over: one gray byte, blue-green-red bytes, or the four
// C, M, Y, K bytes as the file stores them.
enum ESampleLayout
{
    ESampleLayout_Gray,
    ESampleLayout_BGR,
    ESampleLayout_CMYK,
};

struct SJpegHeader
{
    unsigned int width = 0;
    unsigned int height = 0;
    int components = 0; // components of the file
};

struct SDecompressState;

// One decompression of a JPEG held in memory. The bytes must outlive the object.
class CJpegDecompressor
{
public:
    CJpegDecompressor();
    ~CJpegDecompressor();
    CJpegDecompressor(const CJpegDecompressor&) = delete;
    CJpegDecompressor& operator=(const CJpegDecompressor&) = delete;

    // False when the state could not be allocated.
    bool IsValid() const { return m_state != nullptr; }
    // Reads the header; false for data that holds no complete header.
    bool ReadHeader(const unsigned char* data, size_t size, SJpegHeader& header);
    // Starts decoding into the layout (the standard Huffman tables are supplied when the stream
    // defines none, as Motion-JPEG frames do). False on a libjpeg error.
    bool Start(ESampleLayout layout);
    // Decodes up to count rows into the rows (each width × samples bytes); the number of rows
    // decoded, or -1 on an error or when the data ended before the rows were complete.
    int ReadRows(unsigned char* const* rows, int count);
    // Reads to the end of the image. False on a libjpeg error.
    bool Finish();

private:
    SDecompressState* m_state;
};

struct SCompressState;

// One compression into a growing memory block.
class CJpegCompressor
{
public:
    CJpegCompressor();
    ~CJpegCompressor();
    CJpegCompressor(const CJpegCompressor&) = delete;
    CJpegCompressor& operator=(const CJpegCompressor&) = delete;

    bool IsValid() const { return m_state != nullptr; }
    // Starts a baseline JPEG of gray or blue-green-red rows with libjpeg's defaults and the quality
    // (1 to 100), no restart markers, all tables written. The output block starts with
    // initialBytes (at least 4 KiB). False on a libjpeg error (including memory exhaustion).
    bool Start(unsigned int width, unsigned int height, ESampleLayout layout, int quality, size_t initialBytes);
    bool WriteRows(const unsigned char* const* rows, int count);
    bool Finish();
    // True when a failure above came from memory running out rather than from libjpeg.
    bool IsOutOfMemory() const;
    // The finished file: a malloc block that the caller takes over and releases with free.
    unsigned char* ReleaseOutput(size_t& size);

private:
    SCompressState* m_state;
};
} // namespace Jpeg
} // namespace Base
} // namespace PixoriaLib
