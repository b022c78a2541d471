// Files written by the library's QVIF encoder, in every form it writes, give the thumbnail of the
// independent nearest-neighbour model: the thumbnailer's own reader and the library's writer agree.
#include "ThumbnailModel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageCodecQVIF.h"
#include "CQVImageExtraDataColor.h"
#include "CQVImageExtraDataFT.h"
#include "CQVImageFileData.h"

namespace
{
namespace Lib = PixoriaLib::Base;

struct EncodedForm
{
    int version;
    bool compressed;
};

std::vector<EncodedForm> EveryEncodedForm()
{
    return {{1, false}, {2, false}, {3, false}, {4, false}, {4, true}, {5, false}, {5, true}, {6, false}, {6, true}};
}

std::string FormName(const testing::TestParamInfo<EncodedForm>& info)
{
    std::string name = std::to_string(info.param.version);
    name.insert(name.begin(), 'V');
    name.append(info.param.compressed ? "Compressed" : "Plain");
    return name;
}

std::vector<std::uint8_t> Encode(const Lib::CQVImage& image, const EncodedForm& form)
{
    const Lib::CQVImageCodecQVIF codec;
    Lib::CQVImageFileData data;
    if(!codec.EncodeSpecificVersion(image, data, form.compressed, 6, static_cast<signed char>(form.version)).IsOK())
        return {};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.GetBuffer());
    return std::vector<std::uint8_t>(bytes, bytes + data.GetBufferSize());
}

// Fills the selected page with value(x, y, c) for every pixel and channel of an interleaved page.
template<typename T, typename Value>
void Fill(Lib::CQVImage& image, Value&& value)
{
    unsigned char* pixels = const_cast<unsigned char*>(image.GetBuffer());
    for(long long y = 0; y < image.GetHeight(); ++y)
        for(long long x = 0; x < image.GetWidth(); ++x)
            for(int c = 0; c < image.GetChannels(); ++c)
            {
                const T sample = static_cast<T>(value(x, y, c));
                std::memcpy(pixels + y * image.GetWidthStepByte() + (x * image.GetChannels() + c) * sizeof(T), &sample,
                            sizeof(T));
            }
}

class LibraryEncodedFiles : public testing::TestWithParam<EncodedForm>
{
};
} // namespace

// A colour page with a name, figures and extra data in front of a second page: the first page shows.
TEST_P(LibraryEncodedFiles, ColourPageMatchesModel)
{
    auto value = [](long long x, long long y, int c) { return (x * 7 + y * 13 + c * 85) & 0xFF; };
    Lib::CQVImage image(641, 479, Lib::CMultiVar<int>(0), Lib::EPixelFormat_C3_U8);
    Fill<std::uint8_t>(image, value);
    image.SetPageName(L"first");
    image.PushBackFigure(L"Point(1,2)");
    Lib::CQVImageExtraDataFT ft;
    ft.SetMaxValue(10.0);
    image.AddExtraData(ft);
    image.SelectPage(image.CreatePage(-1));
    image.Create(8, 8, Lib::CMultiVar<int>(200), Lib::EPixelFormat_C1_U8);
    const QvifTest::Picture expected = QvifTest::ModelThumbnail(641, 479, [&](std::int64_t x, std::int64_t y) {
        return QvifTest::Bgr{static_cast<std::uint8_t>(value(x, y, 0)), static_cast<std::uint8_t>(value(x, y, 1)),
                             static_cast<std::uint8_t>(value(x, y, 2))};
    });
    const std::vector<std::uint8_t> file = Encode(image, GetParam());
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(QvifTest::DecodeBytes(file), expected);
}

// A stored RGB colour block turns the channels round.
TEST_P(LibraryEncodedFiles, RgbPageMatchesModel)
{
    auto value = [](long long x, long long y, int c) { return (x * 3 + y * 5 + c * 40) & 0xFF; };
    Lib::CQVImage image(301, 517, Lib::CMultiVar<int>(0), Lib::EPixelFormat_C3_U8, 8);
    Fill<std::uint8_t>(image, value);
    Lib::CQVImageExtraDataColor color;
    color.SetColorSequence(Lib::EColorSequence_RGB);
    image.AddExtraData(color);
    const QvifTest::Picture expected = QvifTest::ModelThumbnail(301, 517, [&](std::int64_t x, std::int64_t y) {
        return QvifTest::Bgr{static_cast<std::uint8_t>(value(x, y, 2)), static_cast<std::uint8_t>(value(x, y, 1)),
                             static_cast<std::uint8_t>(value(x, y, 0))};
    });
    EXPECT_EQ(QvifTest::DecodeBytes(Encode(image, GetParam())), expected);
}

TEST_P(LibraryEncodedFiles, TwelveBitGreyPageMatchesModel)
{
    auto value = [](long long x, long long y, int) { return (x * 31 + y * 17) % 4096; };
    Lib::CQVImage image(300, 200, Lib::CMultiVar<int>(0), Lib::EPixelFormat_C1_U12);
    Fill<std::uint16_t>(image, value);
    image.PushBackFigure(L"Line(0,0,10,10)");
    const QvifTest::Picture expected = QvifTest::ModelThumbnail(300, 200, [&](std::int64_t x, std::int64_t y) {
        const auto level = static_cast<std::uint8_t>(value(x, y, 0) >> 4);
        return QvifTest::Bgr{level, level, level};
    });
    EXPECT_EQ(QvifTest::DecodeBytes(Encode(image, GetParam())), expected);
}

INSTANTIATE_TEST_SUITE_P(AllForms, LibraryEncodedFiles, testing::ValuesIn(EveryEncodedForm()), FormName);
