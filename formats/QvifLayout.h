// The byte layout of QVIF files: the header, the page table, the page heads of the six versions and
// the records inside them. Everything is little-endian without padding; offsets in the page table
// are absolute, all other offsets count from the start of their page (or of the inflated page head).
// The library's codec and the thumbnailer's reader both read files by it; it depends on nothing but
// the standard library.
#pragma once

#include <bit>
#include <cstring>

namespace Qvif
{
static_assert(std::endian::native == std::endian::little, "QVIF fields are read and written as in memory");

constexpr char Signature[] = "KestrelvaneImageFormat!";
constexpr long long SignatureLength = 23;
constexpr int OldestVersion = 1;
constexpr int NewestVersion = 6;

// Header (52 bytes), the same in every version.
constexpr long long HeaderSize = 52;
constexpr long long VersionOffset = 23;
constexpr long long FileSizeOffset = 24;
// Versions 1 to 5: the offset of the file digest; version 6: the header size (52).
constexpr long long DigestOffsetOffset = 32;
constexpr long long CompressedOffset = 40;
constexpr long long PageCountOffset = 44;
constexpr long long SelectedPageOffset = 48;

constexpr long long DigestSize = 32;
constexpr long long PageTableEntrySize = 8;
// Version 6 keeps the header digest behind the header; the page table follows it.
constexpr long long PageTableOffsetVersion6 = HeaderSize + DigestSize;
constexpr long long PageTableOffsetOlder = HeaderSize;

// Page head: page size, information offset and pixel offset (int64 each), then the name.
constexpr long long PageSizeField = 0;
constexpr long long InformationOffsetField = 8;
constexpr long long PixelOffsetField = 16;
constexpr long long PageNameOffset = 24;
constexpr long long PageNameUnits = 256; // UTF-16 code units, NUL-terminated
constexpr long long PageNameBytes = 2 * PageNameUnits;
// Versions 1 to 4: the information block behind the name; versions 5 and 6: the figure count.
constexpr long long BehindPageName = PageNameOffset + PageNameBytes; // 536

// Information block: short form (versions 1 and 2) and full form (versions 3 to 6).
constexpr long long ShortInformationSize = 32;
constexpr long long FullInformationSize = 40;

// An extra data record: int32 type number, int32 instance version, int64 data size, the data. The
// records of a page follow a table of their offsets (PageTableEntrySize each).
constexpr long long ExtraRecordHeadSize = 16;

// A compressed page: int32 head length and int32 compressed head length before the head stream,
// and the int64 compressed pixel length before the pixel stream.
constexpr long long CompressedPrefixSize = 8;
constexpr long long CompressedPixelLengthSize = 8;

constexpr bool HasFileDigest(int version)
{
    return version < 6;
}
constexpr bool HasPageDigests(int version)
{
    return version >= 6;
}
constexpr bool CanCompress(int version)
{
    return version >= 4;
}
// Versions 1 to 3 number the colour sequences of their colour extra data in an older scheme.
constexpr bool HasOldColorSequences(int version)
{
    return version <= 3;
}
constexpr bool HasFigures(int version)
{
    return version >= 2;
}
// Versions 5 and 6 place the figures behind the name, with offset tables and int64 lengths.
constexpr bool HasFigureTable(int version)
{
    return version >= 5;
}
// The length before each figure text: int32 in versions 2 to 4, int64 from version 5 on.
constexpr long long FigureLengthSize(int version)
{
    return HasFigureTable(version) ? 8 : 4;
}
constexpr long long InformationSize(int version)
{
    return version <= 2 ? ShortInformationSize : FullInformationSize;
}
constexpr long long PageTableOffset(int version)
{
    return version >= 6 ? PageTableOffsetVersion6 : PageTableOffsetOlder;
}
// The pixel offset of a version 5 or 6 page counted from its information offset.
constexpr long long PixelsBehindInformation(int version)
{
    return FullInformationSize + (HasPageDigests(version) ? DigestSize : 0);
}

// The image information of a page. The short form holds width, height, pixel format, align byte
// and image size; the full form adds the width step (stored before the align byte).
struct CInformation
{
    long long width = 0;
    long long height = 0;
    int pixelFormat = 0;
    long long widthStep = 0;
    int alignByte = 0;
    long long imageSize = 0;
};

template<typename T>
inline T LoadField(const unsigned char* bytes)
{
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

template<typename T>
inline void StoreField(unsigned char* bytes, const T& value)
{
    std::memcpy(bytes, &value, sizeof(T));
}

// The information block in its stored form for the version (InformationSize(version) bytes).
inline void StoreInformation(unsigned char* bytes, const CInformation& information, int version)
{
    StoreField<long long>(bytes, information.width);
    StoreField<long long>(bytes + 8, information.height);
    StoreField<int>(bytes + 16, information.pixelFormat);
    if(InformationSize(version) == ShortInformationSize)
    {
        StoreField<int>(bytes + 20, information.alignByte);
        StoreField<long long>(bytes + 24, information.imageSize);
        return;
    }
    StoreField<long long>(bytes + 20, information.widthStep);
    StoreField<int>(bytes + 28, information.alignByte);
    StoreField<long long>(bytes + 32, information.imageSize);
}

inline CInformation LoadInformation(const unsigned char* bytes, int version)
{
    CInformation information;
    information.width = LoadField<long long>(bytes);
    information.height = LoadField<long long>(bytes + 8);
    information.pixelFormat = LoadField<int>(bytes + 16);
    if(InformationSize(version) == ShortInformationSize)
    {
        information.alignByte = LoadField<int>(bytes + 20);
        information.imageSize = LoadField<long long>(bytes + 24);
        return information;
    }
    information.widthStep = LoadField<long long>(bytes + 20);
    information.alignByte = LoadField<int>(bytes + 28);
    information.imageSize = LoadField<long long>(bytes + 32);
    return information;
}
} // namespace Qvif
