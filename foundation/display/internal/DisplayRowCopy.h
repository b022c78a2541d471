// Byte-level row conversions of 8-bit pages, the common case of the display, with vector forms.
#pragma once

#include "DisplayInstructionLevel.h"

namespace PixoriaLib
{
namespace Foundation
{
// Gray: destination pixel i gets source byte i xor flip (0x80 turns signed samples into levels) in
// all three bytes. count pixels, source contiguous.
void ExpandGrayBytes(const unsigned char* source, long long count, unsigned char flip, unsigned char* destination);
// The same with pixel i taken from source[columns[i]].
void GatherGrayBytes(const unsigned char* source, const long long* columns, long long count, unsigned char flip,
                     unsigned char* destination);
// Three-byte pixels copied from contiguous source pixels, with bytes 0 and 2 exchanged when swap is set.
void CopyColorBytes(const unsigned char* source, long long count, bool swap, unsigned char* destination);
// Pixel i from source + columns[i]: destination bytes 0, 1 and 2 take the source bytes at the three
// byte positions (xor flip). The first wideCount pixels may be read as four bytes (their source
// pixel has at least one more byte of the row after it).
void GatherColorBytes(const unsigned char* source, const long long* columns, long long count, int byte0, int byte1,
                      int byte2, unsigned char flip, long long wideCount, unsigned char* destination);
// How many of the first pixels of a row of columns may be read as four bytes: those whose source
// offset leaves four bytes before rowBytes.
long long WideReadableCount(const long long* columns, long long count, long long rowBytes);

// A copy of a row's bytes: one row of a view is a few kilobytes, where the library's own vector loop
// is faster than the general copy.
void CopyBytes(unsigned char* destination, const unsigned char* source, long long bytes);

void ExpandGrayBytesSSE4(const unsigned char* source, long long count, unsigned char flip, unsigned char* destination);
void ExpandGrayBytesAVX2(const unsigned char* source, long long count, unsigned char flip, unsigned char* destination);
void SwapColorBytesSSE4(const unsigned char* source, long long count, unsigned char* destination);
void SwapColorBytesAVX2(const unsigned char* source, long long count, unsigned char* destination);
void CopyBytesAVX2(unsigned char* destination, const unsigned char* source, long long bytes);
} // namespace Foundation
} // namespace PixoriaLib
