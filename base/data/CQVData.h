// A block of bytes that owns its memory or refers to the caller's, compresses itself with zlib,
// searches for byte sequences and is stored in files of its own format.
#pragma once

#include "CQVBase.h"

namespace PixoriaLib
{
namespace Base
{
// States: empty (no buffer, size 0); plain and owned; plain and referring to the caller's memory
// (never freed or resized by the block); compressed (always owned, holds a zlib stream).
//
// Every operation is const so that it can be used through a const block; it still changes it.
//
// File format of Save and Load (little-endian), written only for a compressed block:
//   0   16 bytes  "QVDF" 00 F8 E4 D0 C5 B2 A3 F1 E4 D4 C4 B4
//   16   8 bytes  uncompressed size (upper 32 bits written as 0 and ignored when read)
//   24            the zlib stream
// A plain block is written as its bare bytes; a file without the signature loads as plain bytes.
class PIXORIALIB_API CQVData : public CQVBase
{
public:
    CQVData();
    CQVData(const unsigned char* bytes, unsigned int size, bool copy = true, bool compressed = false,
            unsigned int uncompressedSize = 0);
    CQVData(const CQVData* other, bool copy = true);
    CQVData(const CQVData& other, bool copy = true);
    CQVData& operator=(const CQVData& other);
    ~CQVData() override;

    PIXORIA_DECLARE_OBJECT()

    // Clears the block, then takes the bytes: a copy it owns (copy true) or a reference to the
    // caller's memory. EResult_OK; EResult_UnknownError when the copy cannot be allocated (the
    // block is then empty); EResult_NullPointer for null bytes with a size;
    // EResult_InvalidParameter for a reference into this block's own buffer (block unchanged). A
    // size of 0 leaves the block empty.
    virtual CResult Assign(const unsigned char* bytes, unsigned int size, bool copy = true, bool compressed = false,
                           unsigned int uncompressedSize = 0) const;
    // The other block's bytes, flags and uncompressed size; with copy false both blocks use the
    // other block's memory, which only it may free. EResult_NullPointer for null; the block itself:
    // EResult_OK, unchanged.
    virtual CResult Assign(const CQVData* other, bool copy = true) const;
    virtual CResult Assign(const CQVData& other, bool copy = true) const;
    // Frees an owned buffer and returns to the empty state; EResult_OK.
    virtual CResult Clear() const;
    // EResult_UnsupportedType for a compressed or referring block; size 0 clears. With keep the
    // first bytes stay (added bytes are zero with zeroFill); without keep the new buffer is
    // zero-filled with zeroFill, else undefined. EResult_NotEnoughMemory when memory runs out: with
    // keep the block is left as it was, without keep it is empty.
    virtual CResult Resize(unsigned int size, bool zeroFill = true, bool keep = true) const;
    // First occurrence of the pattern (Knuth-Morris-Pratt): EResult_OK and its offset, or
    // EResult_CouldNotFind and 4294967295. EResult_NullPointer for a null pattern and
    // EResult_ZeroSize for an empty one, position untouched.
    virtual CResult Find(const unsigned char* pattern, unsigned int patternSize, unsigned int& position) const;
    virtual CResult Find(const CQVData* pattern, unsigned int& position) const;
    virtual CResult Find(const CQVData& pattern, unsigned int& position) const;
    virtual unsigned char* GetBuffer() const;
    virtual unsigned int GetSize() const;
    virtual bool IsCompressed() const;
    // The size before compression; 0 while plain.
    virtual unsigned int GetUncompressedSize() const;
    // zlib at the level clamped to 0..9. EResult_NoData empty, EResult_UnsupportedType referring,
    // EResult_NotPlainData already compressed, EResult_NotEnoughMemory out of memory,
    // EResult_FailedToProcess zlib failure; a failure leaves the block as it was.
    virtual CResult Compress(int level) const;
    // EResult_NoData empty, EResult_UnsupportedType referring, EResult_NotCompressedData not
    // compressed, EResult_NotEnoughMemory out of memory, EResult_BrokenData damaged stream; a
    // failure leaves the block as it was.
    virtual CResult Uncompress() const;
    // EResult_NullPointer null path, EResult_EmptyElement empty path, EResult_FailedToOpen cannot
    // open, EResult_FailedToRead short or oversized read (the block is then empty),
    // EResult_NotEnoughMemory out of memory.
    virtual CResult Load(const wchar_t* path) const;
    // EResult_NullPointer null path, EResult_EmptyElement empty path, EResult_FailedToOpen cannot
    // create, EResult_FailedToWrite short write.
    virtual CResult Save(const wchar_t* path) const;

private:
    void Reset() const;

    mutable unsigned char* m_buffer = nullptr;
    mutable unsigned int m_size = 0;
    mutable bool m_ownsBuffer = true;
    mutable bool m_compressed = false;
    mutable unsigned int m_uncompressedSize = 0;
};
} // namespace Base
} // namespace PixoriaLib
