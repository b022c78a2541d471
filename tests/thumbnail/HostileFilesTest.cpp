// Damaged and hostile files end without a thumbnail; they never loop over huge counts, allocate
// what a damaged length asks for, or read outside the data. Reads that find no data show as 0.
#include "QvifTestWriter.h"
#include "ThumbnailModel.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace QvifTest;

namespace
{
Page SmallColourPage()
{
    return MakePage<std::uint8_t>(9, 7, 3, 8, 0, false, 4, [](std::int64_t x, std::int64_t y, int c) {
        return static_cast<std::uint8_t>(x * 20 + y * 3 + c);
    });
}

template<typename T>
void Patch(std::vector<std::uint8_t>& bytes, std::size_t offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

template<typename T>
T Field(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// Makes the digests right again after a field of a one-page plain file was changed.
void Redigest(std::vector<std::uint8_t>& bytes, int version)
{
    if(version <= 5)
    {
        const std::vector<std::uint8_t> digest = Sha256(bytes.data(), bytes.size() - 32);
        std::memcpy(bytes.data() + bytes.size() - 32, digest.data(), 32);
        return;
    }
    std::vector<std::uint8_t> digest = Sha256(bytes.data(), 52);
    std::memcpy(bytes.data() + 52, digest.data(), 32);
    const std::size_t pageStart = 92;
    const std::size_t digestAt = pageStart + static_cast<std::size_t>(Field<std::int64_t>(bytes, pageStart + 16)) - 32;
    digest = Sha256(bytes.data() + pageStart, digestAt - pageStart);
    std::memcpy(bytes.data() + digestAt, digest.data(), 32);
}

bool MakesThumbnail(std::vector<std::uint8_t> bytes)
{
    return !DecodeBytes(std::move(bytes)).bgr.empty();
}

// Offsets inside the one page of a plain file written by the test writer without figures or extra
// data: the first page starts at 52 + 8 (versions 1 to 5) or 92 (version 6).
std::size_t PageStart(int version)
{
    return version == 6 ? 92 : 60;
}
} // namespace

TEST(HostileFiles, EveryTruncationGivesNoThumbnail)
{
    for(int version = 1; version <= 6; ++version)
        for(bool compressed : {false, true})
        {
            if(compressed && version < 4)
                continue;
            Page page = SmallColourPage();
            page.extra = {ColorBlock(1)};
            const std::vector<std::uint8_t> file = WriteFile(version, compressed, {page});
            ASSERT_TRUE(MakesThumbnail(file)) << version;
            for(std::size_t length = 0; length < file.size(); ++length)
                EXPECT_FALSE(MakesThumbnail(
                    std::vector<std::uint8_t>(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length))))
                    << "version " << version << (compressed ? " compressed" : "") << ", " << length << " bytes";
        }
}

TEST(HostileFiles, WrongDigestsGiveNoThumbnail)
{
    for(int version = 1; version <= 5; ++version)
    {
        std::vector<std::uint8_t> file = WriteFile(version, false, {SmallColourPage()});
        for(std::size_t at : {std::size_t{48}, file.size() - 40, file.size() - 1})
        {
            std::vector<std::uint8_t> damaged = file;
            damaged[at] ^= 0x01;
            EXPECT_FALSE(MakesThumbnail(damaged)) << version << " at " << at;
        }
    }
    for(bool compressed : {false, true})
    {
        const std::vector<std::uint8_t> file = WriteFile(6, compressed, {SmallColourPage()});
        // The selected-page index, the header digest, the page name.
        for(std::size_t at : {std::size_t{48}, std::size_t{60}, std::size_t{92 + 30}})
        {
            std::vector<std::uint8_t> damaged = file;
            damaged[at] ^= 0x01;
            EXPECT_FALSE(MakesThumbnail(damaged)) << compressed << " at " << at;
        }
    }
}

TEST(HostileFiles, HugeCountsAndLengthsEndTheRead)
{
    struct Case
    {
        const char* what;
        int version;
        std::size_t offset; // from the page start, or from the file start when fromFile
        bool fromFile;
        std::int64_t value;
        int width; // bytes of the field
    };
    const Case cases[] = {
        {"page count", 5, 44, true, 0x7FFFFFFF, 4},
        {"page count", 6, 44, true, 0x7FFFFFFF, 4},
        {"extra-data count", 1, 568, false, 0x7FFFFFFF, 4},
        {"extra-data count", 3, 576, false, 0x7FFFFFFF, 4},
        {"negative extra-data count", 3, 576, false, -5, 4},
        {"figure count", 5, 536, false, 0x7FFFFFFF, 4},
        {"figure count", 6, 536, false, 0x7FFFFFFF, 4},
        {"negative figure count", 6, 536, false, -1, 4},
        {"image size", 6, 544 + 32, false, INT64_MAX, 8},
        {"negative image size", 5, 544 + 32, false, -1, 8},
        {"width", 6, 544, false, INT64_MAX, 8},
        {"negative width", 6, 544, false, -9, 8},
        {"height", 5, 544 + 8, false, INT64_MAX, 8},
    };
    for(const Case& c : cases)
    {
        std::vector<std::uint8_t> file = WriteFile(c.version, false, {SmallColourPage()});
        const std::size_t at = c.fromFile ? c.offset : PageStart(c.version) + c.offset;
        if(c.width == 4)
            Patch(file, at, static_cast<std::int32_t>(c.value));
        else
            Patch(file, at, c.value);
        Redigest(file, c.version);
        EXPECT_FALSE(MakesThumbnail(file)) << c.what << ", version " << c.version;
    }
}

TEST(HostileFiles, HugeBlockAndFigureLengthsEndTheRead)
{
    for(std::int64_t length : {std::int64_t{1} << 62, std::int64_t{-16}, std::int64_t{1} << 31})
    {
        Page page = SmallColourPage();
        page.extra = {ColorBlock(1)};
        std::vector<std::uint8_t> file = WriteFile(6, false, {page});
        // Extra-data count at 540, its offset table at 544, the block at 552: type, version, length.
        Patch(file, PageStart(6) + 552 + 8, length);
        Redigest(file, 6);
        EXPECT_FALSE(MakesThumbnail(file)) << length;

        page.extra.clear();
        page.figures = {u"Point(1,1)"};
        file = WriteFile(6, false, {page});
        // Figure count at 536, one offset at 540, the record's length at 548.
        Patch(file, PageStart(6) + 548, length);
        Redigest(file, 6);
        EXPECT_FALSE(MakesThumbnail(file)) << length;
    }
}

TEST(HostileFiles, CompressedLengthsBeyondWhatTheStreamCanHoldEndTheRead)
{
    for(int version : {4, 5})
    {
        const std::vector<std::uint8_t> file = WriteFile(version, true, {SmallColourPage()});
        const std::size_t page = PageStart(version);
        std::vector<std::uint8_t> damaged = file;
        Patch(damaged, page, std::int32_t{0x7FFFFFFF}); // head length
        Redigest(damaged, version);
        EXPECT_FALSE(MakesThumbnail(damaged)) << version;

        damaged = file;
        Patch(damaged, page + 4, std::int32_t{0x7FFFFFFF}); // head stream length
        Redigest(damaged, version);
        EXPECT_FALSE(MakesThumbnail(damaged)) << version;

        damaged = file;
        const std::size_t pixelLength = page + 8 + static_cast<std::size_t>(Field<std::int32_t>(file, page + 4));
        Patch(damaged, pixelLength, std::int64_t{1} << 60);
        Redigest(damaged, version);
        EXPECT_FALSE(MakesThumbnail(damaged)) << version;

        damaged = file;
        Patch(damaged, pixelLength + 8, std::uint16_t{0xFFFF}); // a broken pixel stream
        Redigest(damaged, version);
        EXPECT_FALSE(MakesThumbnail(damaged)) << version;
    }
}

TEST(HostileFiles, ImageSizesBeyondTheDataAreRefused)
{
    // A page that states 2 GiB of pixels behind a few stored bytes never allocates them.
    Page page = SmallColourPage();
    page.width = 40000;
    page.height = 40000;
    page.widthStep = 120000;
    page.pixels.assign(64, 0);
    page.declaredImageSize = std::int64_t{1} << 31;
    for(int version : {4, 5, 6})
    {
        EXPECT_FALSE(MakesThumbnail(WriteFile(version, true, {page}))) << version;
        EXPECT_FALSE(MakesThumbnail(WriteFile(version, false, {page}))) << version;
    }
}

TEST(HostileFiles, AStrideBeyond32BitsIsRefused)
{
    // 2^31 one-byte pixels a row: the stride does not fit the 32-bit row stride.
    Page page = MakePage<std::uint8_t>(4, 1, 1, 8, 0, false, 4, [](auto, auto, int) { return 9; });
    page.width = page.height = std::int64_t{1} << 31;
    EXPECT_FALSE(MakesThumbnail(WriteFile(6, false, {page})));
    page.width = page.height = (std::int64_t{1} << 31) - 4;
    EXPECT_TRUE(MakesThumbnail(WriteFile(6, false, {page})));
}

TEST(HostileFiles, ShortPayloadsArePassedOver)
{
    // A colour block of 2 bytes cannot hold its 4-byte sequence: it is passed over and the page is
    // drawn in the stored order.
    Page page = PixelPage<std::uint8_t>(8, 0, false, {10, 20, 30});
    ExtraBlock shortColour = ColorBlock(1);
    shortColour.payload.resize(2);
    page.extra = {shortColour};
    bool made = false;
    EXPECT_EQ(ColourOfPage(page, &made), (Bgr{10, 20, 30}));
    EXPECT_TRUE(made);
}

TEST(HostileFiles, PixelsBeyondThePixelDataShowAsBlack)
{
    // The page claims 64 rows but stores only 10: rows beyond show black, never bytes of the heap
    // or of the digest that follows, and never the previous pixel again.
    for(bool compressed : {false, true})
        for(bool planar : {false, true})
        {
            auto value = [](std::int64_t x, std::int64_t y, int c) {
                return static_cast<std::uint8_t>(1 + (x + y + c) % 200);
            };
            Page page = MakePage<std::uint8_t>(64, 64, 3, 8, 0, planar, 4, value);
            const std::size_t stored = static_cast<std::size_t>(page.widthStep) * 10;
            page.pixels.resize(stored);
            const Picture picture = DecodeBytes(WriteFile(6, compressed, {page}));
            const Picture expected = ModelThumbnail(64, 64, [&](std::int64_t x, std::int64_t y) -> Bgr {
                auto channel = [&](int c) -> std::uint8_t {
                    if(!planar)
                        return y < 10 ? value(x, y, c) : 0;
                    // The planes of a short planar page are short too: plane c starts c x (stored / 3) in.
                    const std::size_t offset =
                        static_cast<std::size_t>(c) * (stored / 3) + static_cast<std::size_t>(y * page.widthStep + x);
                    return offset < stored ? page.pixels[offset] : 0;
                };
                return {channel(0), channel(1), channel(2)};
            });
            EXPECT_EQ(picture, expected) << compressed << planar;
        }
}
