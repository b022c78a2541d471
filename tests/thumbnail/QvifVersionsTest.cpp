// Files of every version, plain and compressed, written by the test's own writer, give the
// thumbnail of the independent nearest-neighbour model.
#include "QvifTestWriter.h"
#include "ThumbnailModel.h"

#include <gtest/gtest.h>

using namespace QvifTest;

namespace
{
struct StoredForm
{
    int version;
    bool compressed;
};

std::vector<StoredForm> AllStoredForms()
{
    std::vector<StoredForm> forms;
    for(int version = 1; version <= 6; ++version)
    {
        forms.push_back({version, false});
        if(version >= 4)
            forms.push_back({version, true});
    }
    return forms;
}

std::string FormName(const testing::TestParamInfo<StoredForm>& info)
{
    std::string name = std::to_string(info.param.version);
    name.insert(name.begin(), 'V');
    name.append(info.param.compressed ? "Compressed" : "Plain");
    return name;
}

// A page with extra data and figures around it, so that every section of the head is passed over.
Page Decorate(Page page)
{
    ExtraBlock heightMap;
    heightMap.type = 7;
    heightMap.payload.assign(24 + 5, 0x11); // longer than its class needs: the rest is skipped
    ExtraBlock unknown;
    unknown.type = 8;
    unknown.payload.assign(13, 0x22);
    page.extra.insert(page.extra.begin(), {heightMap, unknown});
    page.figures = {u"Point(1,2)", u"Line(0,0,10,10)"};
    page.name = u"first";
    return page;
}

class QvifVersions : public testing::TestWithParam<StoredForm>
{
protected:
    Picture Decode(const std::vector<Page>& pages, std::int32_t selected = 0)
    {
        return DecodeBytes(WriteFile(GetParam().version, GetParam().compressed, pages, selected));
    }
};
} // namespace

TEST_P(QvifVersions, ColourPageMatchesModel)
{
    // 640 x 480, three unsigned 8-bit channels without extra data: drawn in the stored BGR order.
    auto value = [](std::int64_t x, std::int64_t y, int c) {
        return static_cast<std::uint8_t>((x * 7 + y * 13 + c * 85) & 0xFF);
    };
    Page page = MakePage<std::uint8_t>(640, 480, 3, 8, 0, false, 4, value);
    const Picture expected = ModelThumbnail(640, 480, [&](std::int64_t x, std::int64_t y) {
        return Bgr{value(x, y, 0), value(x, y, 1), value(x, y, 2)};
    });
    const Picture actual = Decode({page});
    ASSERT_EQ(actual.width, 256);
    ASSERT_EQ(actual.height, 192);
    EXPECT_EQ(actual, expected);
}

TEST_P(QvifVersions, DecoratedRgbPageMatchesModel)
{
    // A portrait page with padded rows, an RGB colour block among other blocks, and figures.
    auto value = [](std::int64_t x, std::int64_t y, int c) {
        return static_cast<std::uint8_t>((x * 3 + y * 5 + c * 40) & 0xFF);
    };
    Page page = Decorate(MakePage<std::uint8_t>(301, 517, 3, 8, 0, false, 8, value));
    page.extra.push_back(ColorBlock(1)); // RGB in every version's numbering
    const Picture expected = ModelThumbnail(301, 517, [&](std::int64_t x, std::int64_t y) {
        return Bgr{value(x, y, 2), value(x, y, 1), value(x, y, 0)};
    });
    EXPECT_EQ(Decode({page}), expected);
}

TEST_P(QvifVersions, TwelveBitGreyPageMatchesModel)
{
    auto value = [](std::int64_t x, std::int64_t y, int) {
        return static_cast<std::uint16_t>((x * 31 + y * 17) % 4096);
    };
    Page page = Decorate(MakePage<std::uint16_t>(300, 200, 1, 12, 0, false, 4, value));
    const Picture expected = ModelThumbnail(300, 200, [&](std::int64_t x, std::int64_t y) {
        const auto level = static_cast<std::uint8_t>(value(x, y, 0) >> 4);
        return Bgr{level, level, level};
    });
    EXPECT_EQ(Decode({page}), expected);
}

TEST_P(QvifVersions, PlanarFloatColourPageMatchesModel)
{
    const auto table = LevelTable();
    auto value = [](std::int64_t x, std::int64_t y, int c) {
        return static_cast<double>((x + 2 * y + 50 * c) % 1200) / 1000.0 - 0.1;
    };
    Page page = MakePage<double>(90, 70, 3, 64, 2, true, 4, value);
    auto level = [&](double v) -> std::uint8_t {
        return v < 0 ? 0 : v > 1 ? 255 : table[static_cast<int>(v * 1000.0)];
    };
    const Picture expected = ModelThumbnail(90, 70, [&](std::int64_t x, std::int64_t y) {
        return Bgr{level(value(x, y, 0)), level(value(x, y, 1)), level(value(x, y, 2))};
    });
    EXPECT_EQ(Decode({page}), expected);
}

TEST_P(QvifVersions, ThePageStoredFirstIsShown)
{
    Page first = MakePage<std::uint8_t>(8, 8, 1, 8, 0, false, 4, [](auto, auto, int) { return 10; });
    Page second = MakePage<std::uint8_t>(8, 8, 1, 8, 0, false, 4, [](auto, auto, int) { return 200; });
    const Picture picture = Decode({first, second, second}, 2);
    ASSERT_FALSE(picture.bgr.empty());
    EXPECT_EQ(picture.At(3, 3), (Bgr{10, 10, 10}));
}

INSTANTIATE_TEST_SUITE_P(AllForms, QvifVersions, testing::ValuesIn(AllStoredForms()), FormName);

TEST(QvifColourRenumbering, OldVersionsRenumberTheColourSequence)
{
    // Code 19 is stored by versions 1 to 3 for what later versions call 7 (a YCbCr code); code 3
    // of the old numbering has no colour meaning any more.
    auto colourOf = [](int version, std::int32_t code) {
        Page page = PixelPage<std::uint8_t>(8, 0, false, {0, 0, 0});
        page.extra.push_back(ColorBlock(code));
        return ColourOfPage(page, nullptr, version);
    };
    for(int version = 1; version <= 3; ++version)
    {
        EXPECT_EQ(colourOf(version, 19), (Bgr{0, 134, 0})) << version; // YCbCr of (0, 0, 0)
        EXPECT_EQ(colourOf(version, 3), (Bgr{0, 0, 0})) << version;    // -1: stored order
    }
    for(int version = 4; version <= 6; ++version)
        EXPECT_EQ(colourOf(version, 19), (Bgr{0, 0, 0})) << version; // fits nothing: grey average
}

TEST(QvifExtraData, TheLastBlockOfATypeDecides)
{
    Page page = PixelPage<std::uint8_t>(8, 0, false, {10, 20, 30});
    page.extra = {ColorBlock(1), ColorBlock(0)};
    EXPECT_EQ(ColourOfPage(page), (Bgr{10, 20, 30}));
    page.extra = {ColorBlock(0), ColorBlock(1)};
    EXPECT_EQ(ColourOfPage(page), (Bgr{30, 20, 10}));
}

TEST(QvifExtraData, BlocksOfUnknownTypeOrVersionArePassedOver)
{
    Page page = PixelPage<std::uint8_t>(8, 0, false, {10, 20, 30});
    ExtraBlock unknownType;
    unknownType.type = 8;
    unknownType.payload.assign(4, 1);
    ExtraBlock laterVersion = ColorBlock(0);
    laterVersion.instanceVersion = 2;
    page.extra = {unknownType, laterVersion, ColorBlock(1)};
    EXPECT_EQ(ColourOfPage(page), (Bgr{30, 20, 10}));
}
