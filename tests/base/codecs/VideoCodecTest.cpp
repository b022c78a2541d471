// The video codec: pages written as videos and read back, checked against ffmpeg and ffprobe as the
// independent reader; the containers and codecs it writes and refuses; what it refuses to read;
// damaged and cut-short files; progress and abort.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CQVImage.h"
#include "CQVImageCodecManager.h"
#include "CQVImageCodecVideo.h"
#include "CQVImageExtraDataColor.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"
#include "CQVImagePage.h"
#include "LogLines.h"
#include "OutsideTools.h"
#include "ScratchFolder.h"
#include "VideoTestSupport.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using namespace VideoTest;

namespace
{
constexpr long long Width = 96;
constexpr long long Height = 64;

// A status that asks for an abort once the current number has reached a given count.
class CAbortAtStatus : public CQVImageFileWorkStatus
{
public:
    explicit CAbortAtStatus(long long at) : m_at(at) {}
    bool IsAbort() const override { return GetCurrentNumber() >= m_at || CQVImageFileWorkStatus::IsAbort(); }

private:
    long long m_at;
};

// Ten pattern pages written as MP4 with H.264 at 25 frames per second.
CQVImageFileData EncodeTenPages(CQVImageCodecVideo::EContainerType container = CQVImageCodecVideo::EContainerType_MPEG4,
                                CQVImageCodecVideo::ECodecType codec = CQVImageCodecVideo::ECodecType_H264)
{
    CQVImage image;
    MakePatternPages(image, 10, Width, Height);
    CQVImageFileData data;
    const CResult result = CQVImageCodecVideo().Encode(image, data, 25, container, codec, nullptr);
    EXPECT_EQ(result.GetResultCode(), EResult_OK);
    return data;
}

// Writes data to a file of the scratch folder and returns its path.
std::string SaveBytes(const ScratchFolder& folder, const std::string& name, const std::string& bytes)
{
    const std::string path = folder.File(name);
    ScratchFolder::WriteBytes(path, bytes);
    return path;
}

// ffmpeg's own decode of a file as packed 8-bit B, G, R frames.
std::string DecodeWithFFmpeg(const std::string& path)
{
    std::string raw;
    RunCommand("ffmpeg -v error -i " + Quoted(path) + " -f rawvideo -pix_fmt bgr24 -", &raw);
    return raw;
}
} // namespace

TEST(VideoCodec, TenPagesAsMp4ComeBackAsTenFramesThatFFmpegAgreesWith)
{
    const CQVImageFileData data = EncodeTenPages();
    ASSERT_GT(data.GetBufferSize(), 0);

    CQVImageFileData input(data);
    CQVImage image;
    ASSERT_EQ(CQVImageCodecVideo().Decode(input, image, nullptr).GetResultCode(), EResult_OK);
    ASSERT_EQ(image.GetPageCount(), 10);
    EXPECT_EQ(image.GetSelectedPageIndex(), 0);
    CQVImage source;
    MakePatternPages(source, 10, Width, Height);
    for(int f = 0; f < 10; ++f)
    {
        const CQVImagePage* page = image.GetPage(f);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetWidth(), Width);
        EXPECT_EQ(page->GetHeight(), Height);
        EXPECT_EQ(page->GetPixelFormat(), EPixelFormat_C3_U8);
        EXPECT_EQ(page->GetAlignByte(), 4);
        const CQVImageExtraDataColor* color =
            dynamic_cast<const CQVImageExtraDataColor*>(page->GetExtraData(EImageExtraDataType_Color, 0));
        if(color)
        {
            EXPECT_EQ(color->GetColorSequence(), EColorSequence_BGR);
        }
        // Lossy, but close to what was written.
        const CQVImagePage* written = source.GetPage(f);
        EXPECT_LT(MeanDifference(*page, written->GetBuffer(), written->GetWidthStepByte()), 4.0) << "frame " << f;
    }

    if(!HasFFmpegTools())
        GTEST_SKIP() << "ffmpeg and ffprobe are not installed";
    ScratchFolder folder;
    const std::string path = SaveBytes(folder, "ten.mp4", BytesOf(data));
    std::string probe;
    ASSERT_TRUE(
        RunCommand("ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                   "stream=codec_name,width,height,nb_read_frames,r_frame_rate -show_entries format=format_name "
                   "-of default=noprint_wrappers=1 " +
                       Quoted(path),
                   &probe));
    EXPECT_EQ(ProbeValue(probe, "nb_read_frames"), "10");
    EXPECT_EQ(ProbeValue(probe, "codec_name"), "h264");
    EXPECT_EQ(ProbeValue(probe, "width"), std::to_string(Width));
    EXPECT_EQ(ProbeValue(probe, "height"), std::to_string(Height));
    EXPECT_EQ(ProbeValue(probe, "r_frame_rate"), "25/1");
    EXPECT_NE(ProbeValue(probe, "format_name").find("mp4"), std::string::npos);

    const std::string reference = DecodeWithFFmpeg(path);
    const size_t frameBytes = static_cast<size_t>(Width * Height * 3);
    ASSERT_EQ(reference.size(), frameBytes * 10);
    for(int f = 0; f < 10; ++f)
    {
        const unsigned char* expected = reinterpret_cast<const unsigned char*>(reference.data()) + f * frameBytes;
        EXPECT_LT(MeanDifference(*image.GetPage(f), expected, Width * 3), 0.05) << "frame " << f;
    }
}

namespace
{
struct SWriteCase
{
    CQVImageCodecVideo::EContainerType container;
    CQVImageCodecVideo::ECodecType codec;
    EResult expected;
    const char* formatName; // ffprobe's format name (a part of it)
    const char* codecName;
};

class VideoWriteCases : public testing::TestWithParam<SWriteCase>
{
};

const SWriteCase WriteCases[] = {
    {CQVImageCodecVideo::EContainerType_MPEG4, CQVImageCodecVideo::ECodecType_H264, EResult_OK, "mp4", "h264"},
    {CQVImageCodecVideo::EContainerType_MPEG4, CQVImageCodecVideo::ECodecType_HEVC, EResult_OK, "mp4", "hevc"},
    {CQVImageCodecVideo::EContainerType_MPEG4, CQVImageCodecVideo::ECodecType_WMV1, EResult_UnsupportedType, "", ""},
    {CQVImageCodecVideo::EContainerType_MPEG4, CQVImageCodecVideo::ECodecType_WMV2, EResult_UnsupportedType, "", ""},
    {CQVImageCodecVideo::EContainerType_MPEG4, CQVImageCodecVideo::ECodecType_WMV3, EResult_UnsupportedType, "", ""},
    {CQVImageCodecVideo::EContainerType_ASF, CQVImageCodecVideo::ECodecType_H264, EResult_OK, "asf", "h264"},
    {CQVImageCodecVideo::EContainerType_ASF, CQVImageCodecVideo::ECodecType_HEVC, EResult_UnsupportedType, "", ""},
    {CQVImageCodecVideo::EContainerType_ASF, CQVImageCodecVideo::ECodecType_WMV1, EResult_OK, "asf", "wmv1"},
    {CQVImageCodecVideo::EContainerType_ASF, CQVImageCodecVideo::ECodecType_WMV2, EResult_OK, "asf", "wmv2"},
    {CQVImageCodecVideo::EContainerType_ASF, CQVImageCodecVideo::ECodecType_WMV3, EResult_UnsupportedType, "", ""},
    {CQVImageCodecVideo::EContainerType_3GP, CQVImageCodecVideo::ECodecType_H264, EResult_OK, "3gp", "h264"},
    {CQVImageCodecVideo::EContainerType_3GP, CQVImageCodecVideo::ECodecType_HEVC, EResult_UnsupportedType, "", ""},
    {CQVImageCodecVideo::EContainerType_3GP, CQVImageCodecVideo::ECodecType_WMV1, EResult_UnsupportedType, "", ""},
    {CQVImageCodecVideo::EContainerType_3GP, CQVImageCodecVideo::ECodecType_WMV2, EResult_UnsupportedType, "", ""},
    {CQVImageCodecVideo::EContainerType_MPEG2, CQVImageCodecVideo::ECodecType_H264, EResult_OK, "mpegts", "h264"},
    {CQVImageCodecVideo::EContainerType_MPEG2, CQVImageCodecVideo::ECodecType_HEVC, EResult_OK, "mpegts", "hevc"},
    {CQVImageCodecVideo::EContainerType_MPEG2, CQVImageCodecVideo::ECodecType_WMV1, EResult_UnsupportedType, "", ""},
    {CQVImageCodecVideo::EContainerType_MPEG2, CQVImageCodecVideo::ECodecType_WMV2, EResult_UnsupportedType, "", ""},
    {static_cast<CQVImageCodecVideo::EContainerType>(9), CQVImageCodecVideo::ECodecType_H264, EResult_OK, "mp4",
     "h264"},
    {CQVImageCodecVideo::EContainerType_MPEG4, static_cast<CQVImageCodecVideo::ECodecType>(9), EResult_UnsupportedType,
     "", ""},
};
} // namespace

// Each container and codec written, read back by the codec and by ffprobe; the refused combinations
// give EResult_UnsupportedType and write nothing.
TEST_P(VideoWriteCases, WritesOrRefuses)
{
    const SWriteCase c = GetParam();
    CQVImage image;
    MakePatternPages(image, 4, Width, Height);
    CQVImageFileData data;
    ASSERT_EQ(CQVImageCodecVideo().Encode(image, data, 10, c.container, c.codec, nullptr).GetResultCode(), c.expected);
    if(c.expected != EResult_OK)
    {
        EXPECT_TRUE(data.IsEmpty());
        return;
    }
    CQVImage back;
    ASSERT_EQ(CQVImageCodecVideo().CheckSignature(data).GetResultCode(), EResult_OK);
    ASSERT_EQ(CQVImageCodecVideo().Decode(data, back, nullptr).GetResultCode(), EResult_OK);
    ASSERT_EQ(back.GetPageCount(), 4);
    for(int f = 0; f < 4; ++f)
        EXPECT_LT(MeanDifference(*back.GetPage(f), image.GetPage(f)->GetBuffer(), image.GetPage(f)->GetWidthStepByte()),
                  8.0)
            << "frame " << f;

    if(!HasFFmpegTools())
        GTEST_SKIP() << "ffmpeg and ffprobe are not installed";
    ScratchFolder folder;
    const std::string path = SaveBytes(folder, "video", BytesOf(data));
    std::string probe;
    ASSERT_TRUE(RunCommand("ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                           "stream=codec_name,nb_read_frames -show_entries format=format_name "
                           "-of default=noprint_wrappers=1 " +
                               Quoted(path),
                           &probe));
    EXPECT_NE(ProbeValue(probe, "format_name").find(c.formatName), std::string::npos) << probe;
    EXPECT_EQ(ProbeValue(probe, "codec_name"), c.codecName);
    EXPECT_EQ(ProbeValue(probe, "nb_read_frames"), "4");
}

INSTANTIATE_TEST_SUITE_P(ContainersAndCodecs, VideoWriteCases, testing::ValuesIn(WriteCases));

// What Encode refuses before it writes anything.
TEST(VideoCodec, EncodeRefusesPagesItCannotWrite)
{
    CQVImageCodecVideo codec;
    const auto encode = [&](const CQVImage& image, unsigned int rate = 25) {
        CQVImageFileData data;
        const int code = codec
                             .Encode(image, data, rate, CQVImageCodecVideo::EContainerType_MPEG4,
                                     CQVImageCodecVideo::ECodecType_H264, nullptr)
                             .GetResultCode();
        EXPECT_TRUE(code == EResult_OK || data.IsEmpty());
        return code;
    };
    CQVImage good;
    MakePatternPages(good, 2, 64, 48);
    EXPECT_EQ(encode(good, 0), EResult_InvalidParameter);
    EXPECT_EQ(encode(good, 0x80000000u), EResult_InvalidParameter);

    CQVImage empty;
    EXPECT_EQ(encode(empty), EResult_BufferDoesNotExist);

    CQVImage sizes;
    MakePatternPages(sizes, 2, 64, 48);
    sizes.SelectPage(sizes.CreatePage(-1));
    sizes.Create(32, 24, CMultiVar<double>(), EPixelFormat_C3_U8, 4);
    sizes.SelectPage(0);
    EXPECT_EQ(encode(sizes), EResult_DifferentSize);

    for(const EPixelFormat format :
        {EPixelFormat_C1_U16, EPixelFormat_C1_S8, EPixelFormat_C1_F32, EPixelFormat_C2_U8, EPixelFormat_C3_U16})
    {
        CQVImage pages;
        MakePatternPages(pages, 1, 64, 48);
        pages.SelectPage(pages.CreatePage(-1));
        pages.Create(64, 48, CMultiVar<double>(), format, 4);
        pages.SelectPage(0);
        EXPECT_EQ(encode(pages), EResult_UnsupportedFormat) << format;
    }

    // Colour sequences: a YCbCr page cannot be written, nor a three-channel page that claims a
    // four-channel order.
    for(const EColorSequence sequence : {EColorSequence_YCbCr444, EColorSequence_ABGR, EColorSequence_BGRA})
    {
        CQVImage pages;
        MakePatternPages(pages, 1, 64, 48);
        CQVImageExtraDataColor color;
        color.SetColorSequence(sequence);
        pages.ClearExtraData();
        pages.AddExtraData(color);
        EXPECT_EQ(encode(pages), EResult_UnsupportedFormat) << sequence;
    }

    CQVImage odd;
    MakePatternPages(odd, 2, 63, 48);
    EXPECT_EQ(encode(odd), EResult_UnsupportedType);
    MakePatternPages(odd, 2, 64, 47);
    EXPECT_EQ(encode(odd), EResult_UnsupportedType);
}

// Page row 0 is the top of the video, and the colour order of a page follows its colour sequence;
// gray pages come back gray.
TEST(VideoCodec, RowOrderAndChannelOrderSurviveTheRoundTrip)
{
    struct SCase
    {
        EPixelFormat format;
        int sequence; // -2: no colour extra data
        unsigned char sample[4];
        unsigned char blue, green, red;
    };
    const SCase cases[] = {
        {EPixelFormat_C3_U8, EColorSequence_BGR, {20, 60, 220, 0}, 20, 60, 220},
        {EPixelFormat_C3_U8, EColorSequence_RGB, {220, 60, 20, 0}, 20, 60, 220},
        {EPixelFormat_C4_U8, EColorSequence_BGRA, {20, 60, 220, 255}, 20, 60, 220},
        {EPixelFormat_C4_U8, EColorSequence_RGBA, {220, 60, 20, 255}, 20, 60, 220},
        {EPixelFormat_C4_U8, EColorSequence_ABGR, {255, 20, 60, 220}, 20, 60, 220},
        {EPixelFormat_C4_U8, EColorSequence_ARGB, {255, 220, 60, 20}, 20, 60, 220},
        {EPixelFormat_C3_U8_SEPARATED, EColorSequence_RGB, {220, 60, 20, 0}, 20, 60, 220},
        {EPixelFormat_C1_U8, -2, {128, 0, 0, 0}, 128, 128, 128},
    };
    for(const SCase& c : cases)
    {
        // The top half in the colour, the bottom half black.
        CQVImage image;
        image.Create(64, 64, CMultiVar<double>(), c.format, 4);
        image.ClearExtraData();
        if(c.sequence != -2)
        {
            CQVImageExtraDataColor color;
            color.SetColorSequence(static_cast<EColorSequence>(c.sequence));
            image.AddExtraData(color);
        }
        unsigned char* pixels = const_cast<unsigned char*>(image.GetBuffer());
        const int channels = image.GetChannels();
        const bool separated = image.IsChannelSeparated();
        for(long long y = 0; y < 64; ++y)
            for(long long x = 0; x < 64; ++x)
                for(int k = 0; k < channels; ++k)
                {
                    const long long at =
                        separated ? k * image.GetSeparatedChannelStepByte() + y * image.GetWidthStepByte() + x
                                  : y * image.GetWidthStepByte() + x * channels + k;
                    pixels[at] = y < 32 ? c.sample[k] : 0;
                }
        CQVImageFileData data;
        ASSERT_EQ(CQVImageCodecVideo()
                      .Encode(image, data, 25, CQVImageCodecVideo::EContainerType_MPEG4,
                              CQVImageCodecVideo::ECodecType_H264, nullptr)
                      .GetResultCode(),
                  EResult_OK);
        CQVImage back;
        ASSERT_EQ(CQVImageCodecVideo().Decode(data, back, nullptr).GetResultCode(), EResult_OK);
        ASSERT_EQ(back.GetPageCount(), 1);
        unsigned char top[3] = {};
        unsigned char bottom[3] = {};
        back.GetPixel<unsigned char>(32, 8, top[0], top[1], top[2]);
        back.GetPixel<unsigned char>(32, 56, bottom[0], bottom[1], bottom[2]);
        EXPECT_NEAR(top[0], c.blue, 6) << c.format << " " << c.sequence;
        EXPECT_NEAR(top[1], c.green, 6) << c.format << " " << c.sequence;
        EXPECT_NEAR(top[2], c.red, 6) << c.format << " " << c.sequence;
        EXPECT_LE(bottom[0] + bottom[1] + bottom[2], 12) << c.format << " " << c.sequence;
    }
}

// Frame i lies at i / framesPerSecond, as ffprobe reads the times.
TEST(VideoCodec, FrameTimesFollowTheFrameRate)
{
    if(!HasFFmpegTools())
        GTEST_SKIP() << "ffmpeg and ffprobe are not installed";
    CQVImage image;
    MakePatternPages(image, 4, 32, 32, EPixelFormat_C1_U8);
    CQVImageFileData data;
    ASSERT_EQ(CQVImageCodecVideo()
                  .Encode(image, data, 3, CQVImageCodecVideo::EContainerType_MPEG4, CQVImageCodecVideo::ECodecType_H264,
                          nullptr)
                  .GetResultCode(),
              EResult_OK);
    ScratchFolder folder;
    const std::string path = SaveBytes(folder, "three.mp4", BytesOf(data));
    std::string times;
    ASSERT_TRUE(RunCommand("ffprobe -v error -select_streams v:0 -show_entries frame=best_effort_timestamp_time "
                           "-of csv=p=0 " +
                               Quoted(path),
                           &times));
    std::vector<double> seconds;
    size_t begin = 0;
    while(begin < times.size())
    {
        const size_t end = times.find('\n', begin);
        const std::string line = times.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if(!line.empty())
            seconds.push_back(std::stod(line));
        if(end == std::string::npos)
            break;
        begin = end + 1;
    }
    ASSERT_EQ(seconds.size(), 4u) << times;
    for(int i = 0; i < 4; ++i)
        EXPECT_NEAR(seconds[i], i / 3.0, 0.001) << i;
}

namespace
{
// A file made by ffmpeg from its test pattern; empty when ffmpeg fails.
std::string MakeWithFFmpeg(const ScratchFolder& folder, const std::string& name, const std::string& arguments,
                           const std::string& source = "testsrc=size=96x64:rate=25")
{
    const std::string path = folder.File(name);
    if(!RunCommand("ffmpeg -v error -y -f lavfi -i " + source + " " + arguments + " " + Quoted(path) + " 2>&1"))
        return std::string();
    return ScratchFolder::ReadBytes(path);
}

CQVImageFileData DataOf(const std::string& bytes)
{
    CQVImageFileData data;
    SetBytes(data, bytes);
    return data;
}

// A 2 x 2 24-bit BMP file, written out by hand.
std::string SmallBmp()
{
    const unsigned char header[54] = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0,  0,
                                      2,   0,   0,  0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0,  0, 16, 0,
                                      0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0,  0};
    std::string bytes(reinterpret_cast<const char*>(header), sizeof(header));
    bytes.append(16, '\x7f');
    return bytes;
}
} // namespace

// Images are never read as videos, also those that FFmpeg itself would open; nor are sound-only
// files, text or empty data.
TEST(VideoCodec, RefusesImagesSoundAndOtherData)
{
    CQVImageCodecVideo codec;
    const auto refuses = [&](const std::string& bytes, const char* what) {
        CQVImageFileData data = DataOf(bytes);
        EXPECT_EQ(codec.CheckSignature(data).GetResultCode(), EResult_DifferentType) << what;
        CQVImage image;
        EXPECT_EQ(codec.Decode(data, image, nullptr).GetResultCode(), EResult_FailedToRead) << what;
        EXPECT_EQ(image.GetPageCount(), 1) << what;
    };
    refuses(SmallBmp(), "hand-made bmp");
    refuses(std::string(5000, 'x'), "text");
    refuses(std::string("\x00\x00\x01\xba", 4) + std::string(100, '\0'), "a pack start code and nothing else");

    CQVImageFileData empty;
    EXPECT_EQ(codec.CheckSignature(empty).GetResultCode(), EResult_NoData);
    CQVImage image;
    EXPECT_EQ(codec.Decode(empty, image, nullptr).GetResultCode(), EResult_NoData);

    if(!HasFFmpegTools())
        GTEST_SKIP() << "ffmpeg is not installed";
    ScratchFolder folder;
    const struct
    {
        const char* name;
        const char* arguments;
    } images[] = {
        {"one.png", "-frames:v 1"},  {"one.bmp", "-frames:v 1"},
        {"one.jpg", "-frames:v 1"},  {"one.tiff", "-frames:v 1"},
        {"one.jp2", "-frames:v 1"},  {"moving.gif", "-frames:v 5"},
        {"one.webp", "-frames:v 1"}, {"moving.webp", "-frames:v 5 -c:v libwebp_anim -loop 0"},
    };
    for(const auto& file : images)
    {
        const std::string bytes = MakeWithFFmpeg(folder, file.name, file.arguments);
        if(bytes.empty())
            continue; // an encoder this ffmpeg lacks
        refuses(bytes, file.name);
    }
    const std::string sound =
        MakeWithFFmpeg(folder, "tone.m4a", "-t 0.5 -c:a aac", "sine=frequency=440:sample_rate=8000");
    ASSERT_FALSE(sound.empty());
    refuses(sound, "sound only");
}

// Files of every accepted container written by ffmpeg: as many pages as ffprobe counts frames, and
// the pixels of ffmpeg's own decode.
TEST(VideoCodec, ReadsTheAcceptedContainersAsFFmpegDoes)
{
    if(!HasFFmpegTools())
        GTEST_SKIP() << "ffmpeg and ffprobe are not installed";
    ScratchFolder folder;
    const struct
    {
        const char* name;
        const char* arguments;
    } videos[] = {
        {"mpeg4.avi", "-frames:v 6 -c:v mpeg4 -q:v 3"},
        {"x264.mkv", "-frames:v 6 -c:v libx264 -pix_fmt yuv420p"},
        {"ffv1.mkv", "-frames:v 6 -c:v ffv1 -pix_fmt yuv444p"},
        {"mpeg2.mpg", "-frames:v 6 -c:v mpeg2video -q:v 3 -f mpeg"},
        {"mjpeg.mov", "-frames:v 6 -c:v mjpeg -q:v 3"},
        {"x264.ts", "-frames:v 6 -c:v libx264 -pix_fmt yuv420p"},
        {"faststart.mp4", "-frames:v 6 -c:v libx264 -pix_fmt yuv420p -movflags +faststart"},
        {"wmv2.wmv", "-frames:v 6 -c:v wmv2 -q:v 3"},
        {"gray.mkv", "-frames:v 6 -c:v ffv1 -pix_fmt gray"},
    };
    CQVImageCodecVideo codec;
    for(const auto& video : videos)
    {
        const std::string bytes = MakeWithFFmpeg(folder, video.name, video.arguments);
        ASSERT_FALSE(bytes.empty()) << video.name;
        CQVImageFileData data = DataOf(bytes);
        EXPECT_EQ(codec.CheckSignature(data).GetResultCode(), EResult_OK) << video.name;
        CQVImage image;
        ASSERT_EQ(codec.Decode(data, image, nullptr).GetResultCode(), EResult_OK) << video.name;
        const std::string reference = DecodeWithFFmpeg(folder.File(video.name));
        const size_t frameBytes = 96 * 64 * 3;
        ASSERT_EQ(reference.size(), frameBytes * 6) << video.name;
        ASSERT_EQ(image.GetPageCount(), 6) << video.name;
        for(int f = 0; f < 6; ++f)
        {
            const unsigned char* expected = reinterpret_cast<const unsigned char*>(reference.data()) + f * frameBytes;
            EXPECT_LT(MeanDifference(*image.GetPage(f), expected, 96 * 3), 0.5) << video.name << " frame " << f;
        }
    }
}

// A file cut short or damaged: the frames before the damage stay and the result is
// EResult_PartialOK; damage before the first frame gives EResult_FailedToRead and one empty page.
TEST(VideoCodec, CutAndDamagedFilesKeepTheFramesBeforeTheDamage)
{
    CQVImageCodecVideo codec;
    // The codec's own MP4 keeps its index at the end: without it nothing can be read.
    const std::string whole = BytesOf(EncodeTenPages());
    CQVImageFileData half = DataOf(whole.substr(0, whole.size() / 2));
    EXPECT_EQ(codec.CheckSignature(half).GetResultCode(), EResult_DifferentType);
    CQVImage image;
    EXPECT_EQ(codec.Decode(half, image, nullptr).GetResultCode(), EResult_FailedToRead);
    EXPECT_EQ(image.GetPageCount(), 1);
    EXPECT_EQ(image.GetBuffer(), nullptr);

    if(!HasFFmpegTools())
        GTEST_SKIP() << "ffmpeg is not installed";
    ScratchFolder folder;
    const std::string noisy = "testsrc=size=160x120:rate=25,noise=alls=40:allf=t";
    const struct
    {
        const char* name;
        const char* arguments;
        bool damage; // bytes overwritten instead of cut off
    } files[] = {
        {"index-first.mp4", "-frames:v 10 -c:v libx264 -pix_fmt yuv420p -movflags +faststart", false},
        {"mpeg4.avi", "-frames:v 10 -c:v mpeg4", false},
        {"mpeg2.mpg", "-frames:v 10 -c:v mpeg2video -f mpeg", false},
        {"wmv2.wmv", "-frames:v 10 -c:v wmv2", false},
        {"mpeg2.mpg", "-frames:v 10 -c:v mpeg2video -f mpeg", true},
        {"mpeg4.avi", "-frames:v 10 -c:v mpeg4", true},
    };
    for(const auto& file : files)
    {
        const std::string bytes = MakeWithFFmpeg(folder, file.name, file.arguments, noisy);
        ASSERT_FALSE(bytes.empty()) << file.name;
        CQVImageFileData wholeData = DataOf(bytes);
        CQVImage all;
        ASSERT_EQ(codec.Decode(wholeData, all, nullptr).GetResultCode(), EResult_OK) << file.name;
        ASSERT_EQ(all.GetPageCount(), 10) << file.name;

        std::string broken = bytes.substr(0, bytes.size() * 6 / 10);
        if(file.damage)
        {
            broken = bytes;
            for(size_t i = bytes.size() * 6 / 10; i < bytes.size() * 6 / 10 + 200; ++i)
                broken[i] = static_cast<char>(i * 37);
        }
        CQVImageFileData brokenData = DataOf(broken);
        CQVImage part;
        ASSERT_EQ(codec.Decode(brokenData, part, nullptr).GetResultCode(), EResult_PartialOK) << file.name;
        EXPECT_GE(part.GetPageCount(), 1) << file.name;
        EXPECT_LT(part.GetPageCount(), 10) << file.name;
        EXPECT_EQ(part.GetSelectedPageIndex(), 0) << file.name;
        for(int f = 0; f < part.GetPageCount(); ++f)
        {
            const CQVImagePage* page = part.GetPage(f);
            EXPECT_EQ(MeanDifference(*page, all.GetPage(f)->GetBuffer(), all.GetPage(f)->GetWidthStepByte()), 0.0)
                << file.name << " frame " << f;
        }

        if(file.damage)
            continue;
        CQVImageFileData start = DataOf(bytes.substr(0, bytes.size() / 50));
        CQVImage nothing;
        EXPECT_EQ(codec.Decode(start, nothing, nullptr).GetResultCode(), EResult_FailedToRead) << file.name;
        EXPECT_EQ(nothing.GetPageCount(), 1) << file.name;
        EXPECT_EQ(nothing.GetBuffer(), nullptr) << file.name;
    }
}

namespace
{
// What the process writes to its standard error while the object lives.
class CStandardErrorCapture
{
public:
    explicit CStandardErrorCapture(const std::string& path) : m_path(path)
    {
        std::fflush(stderr);
        m_saved = dup(2);
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, 2);
        close(file);
    }
    ~CStandardErrorCapture() { Stop(); }
    std::string Stop()
    {
        if(m_saved >= 0)
        {
            std::fflush(stderr);
            dup2(m_saved, 2);
            close(m_saved);
            m_saved = -1;
        }
        return ScratchFolder::ReadBytes(m_path);
    }

private:
    std::string m_path;
    int m_saved = -1;
};

// ffmpeg's test pattern written by ffmpeg with the arguments; the file's path.
std::string WriteWithFFmpeg(const ScratchFolder& folder, const std::string& name, const std::string& source,
                            const std::string& arguments)
{
    const std::string path = folder.File(name);
    EXPECT_TRUE(OutsideTools::Run("ffmpeg -v error -y -f lavfi -i " + OutsideTools::Quoted(source) + " " + arguments +
                                  " " + OutsideTools::Quoted(path)));
    return path;
}

// Every page against the frame of ffmpeg's decode at the same index.
void ExpectFramesOfFFmpeg(const CQVImage& image, const std::string& path, int firstFrame, long long width,
                          long long height)
{
    const std::string reference = DecodeWithFFmpeg(path);
    const size_t frameBytes = static_cast<size_t>(width * height * 3);
    for(int page = 0; page < image.GetPageCount(); ++page)
    {
        const size_t at = static_cast<size_t>(firstFrame + page) * frameBytes;
        ASSERT_LE(at + frameBytes, reference.size());
        EXPECT_LT(MeanDifference(*image.GetPage(page), reinterpret_cast<const unsigned char*>(reference.data()) + at,
                                 width * 3),
                  0.5)
            << "page " << page;
    }
}
} // namespace

// Two recordings joined (ffmpeg's MPEG-TS, cat a.ts a.ts): the demuxer flags the packet at the join as
// corrupt, yet every frame decodes, as in ffmpeg. FFmpeg's message about it goes to the library's
// log, none to the standard error.
TEST(VideoCodec, JoinedRecordingsAreReadWhole)
{
    PIXORIA_REQUIRE_TOOL("ffmpeg");
    ScratchFolder folder;
    const std::string one =
        WriteWithFFmpeg(folder, "a.ts", "testsrc=size=96x64:rate=25", "-frames:v 4 -c:v libx264 -pix_fmt yuv420p");
    const std::string bytes = ScratchFolder::ReadBytes(one);
    const std::string joined = SaveBytes(folder, "joined.ts", bytes + bytes);
    const CLogLines log;
    CStandardErrorCapture capture(folder.File("stderr.txt"));
    CQVImageFileData data = DataOf(bytes + bytes);
    CQVImage image;
    const int code = CQVImageCodecVideo().Decode(data, image, nullptr).GetResultCode();
    const std::string printed = capture.Stop();
    EXPECT_EQ(code, EResult_OK);
    ASSERT_EQ(image.GetPageCount(), 8);
    ExpectFramesOfFFmpeg(image, joined, 0, 96, 64);
    EXPECT_EQ(printed, "");
    EXPECT_TRUE(log.WaitFor(L"[FFMPEG]", L"Packet corrupt")) << log.Text();
}

// TS packets lost in the middle of a recording (three cut out of ffmpeg's MPEG-TS): the frame they
// carried is lost, the frames after it are read, and the result says that some were lost.
TEST(VideoCodec, LostPacketsLoseOnlyTheirFrames)
{
    PIXORIA_REQUIRE_TOOL("ffmpeg");
    ScratchFolder folder;
    const std::string whole = ScratchFolder::ReadBytes(
        WriteWithFFmpeg(folder, "whole.ts", "testsrc=size=160x120:rate=25,noise=alls=40:allf=t",
                        "-frames:v 12 -g 4 -c:v libx264 -pix_fmt yuv420p"));
    const size_t packets = whole.size() / 188;
    const size_t cut = packets / 2 * 188;
    const std::string damaged = whole.substr(0, cut) + whole.substr(cut + 3 * 188);
    const std::string path = SaveBytes(folder, "damaged.ts", damaged);
    CQVImageFileData data = DataOf(damaged);
    CQVImage image;
    EXPECT_EQ(CQVImageCodecVideo().Decode(data, image, nullptr).GetResultCode(), EResult_PartialOK);
    EXPECT_GE(image.GetPageCount(), 9);
    EXPECT_LT(image.GetPageCount(), 12);
    // The last group of pictures, behind the loss, is ffmpeg's.
    const std::string reference = DecodeWithFFmpeg(path);
    ASSERT_EQ(reference.size(), 12u * 160 * 120 * 3);
    const CQVImagePage* last = image.GetPage(image.GetPageCount() - 1);
    EXPECT_LT(
        MeanDifference(*last, reinterpret_cast<const unsigned char*>(reference.data()) + 11 * 160 * 120 * 3, 160 * 3),
        0.5);
}

// An MP4 whose index (ffmpeg's faststart "moov" box) is cut off inside: no frame decodes, which is
// EResult_FailedToRead and one empty page.
TEST(VideoCodec, IndexCutShortGivesFailedToRead)
{
    PIXORIA_REQUIRE_TOOL("ffmpeg");
    ScratchFolder folder;
    const std::string file =
        ScratchFolder::ReadBytes(WriteWithFFmpeg(folder, "faststart.mp4", "testsrc=size=96x64:rate=25",
                                                 "-frames:v 6 -c:v libx264 -pix_fmt yuv420p -movflags +faststart"));
    const size_t box = file.find("moov");
    ASSERT_NE(box, std::string::npos);
    const size_t boxSize =
        static_cast<size_t>(static_cast<unsigned char>(file[box - 2]) << 8 | static_cast<unsigned char>(file[box - 1]));
    for(const size_t kept : {boxSize / 3, boxSize / 2, boxSize * 9 / 10})
    {
        SCOPED_TRACE(kept);
        CQVImageFileData data = DataOf(file.substr(0, box - 4 + kept));
        CQVImage image;
        EXPECT_EQ(CQVImageCodecVideo().Decode(data, image, nullptr).GetResultCode(), EResult_FailedToRead);
        EXPECT_EQ(image.GetPageCount(), 1);
        EXPECT_EQ(image.GetBuffer(), nullptr);
    }
}

// A container that names a colour matrix outside FFmpeg's list (ffmpeg's Matroska of FFV1 frames,
// written with -colorspace bt709, its MatrixCoefficients element then set to 128): FFmpeg hands the
// value on in the frames, and they decode as ffmpeg decodes them, with the default matrix.
TEST(VideoCodec, ColourMatrixOutsideFFmpegsList)
{
    PIXORIA_REQUIRE_TOOL("ffmpeg");
    ScratchFolder folder;
    std::string file = ScratchFolder::ReadBytes(
        WriteWithFFmpeg(folder, "bt709.mkv", "testsrc=size=96x64:rate=25", "-frames:v 3 -c:v ffv1 -colorspace bt709"));
    const size_t element = file.find("\x55\xB1\x81\x01");
    ASSERT_NE(element, std::string::npos);
    file[element + 3] = static_cast<char>(128);
    const std::string path = SaveBytes(folder, "matrix128.mkv", file);
    CQVImageFileData data = DataOf(file);
    CQVImage image;
    ASSERT_EQ(CQVImageCodecVideo().Decode(data, image, nullptr).GetResultCode(), EResult_OK);
    ASSERT_EQ(image.GetPageCount(), 3);
    ExpectFramesOfFFmpeg(image, path, 0, 96, 64);
}

// Progress through the work status: one step per frame, the action set while decoding and cleared
// on every way out; an abort gives EResult_Abort and one empty page (decoding) or nothing written
// (encoding).
TEST(VideoCodec, ProgressAndAbort)
{
    const CQVImageFileData ten = EncodeTenPages();
    CQVImageCodecVideo codec;
    {
        CQVImageFileWorkStatus status;
        CQVImageFileData data(ten);
        CQVImage image;
        ASSERT_EQ(codec.Decode(data, image, &status).GetResultCode(), EResult_OK);
        EXPECT_EQ(image.GetPageCount(), 10);
        EXPECT_EQ(status.GetCurrentNumber(), 11); // ten frames and the step that found the end
        EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_None);
    }
    {
        CAbortAtStatus status(4);
        CQVImageFileData data(ten);
        CQVImage image;
        MakePatternPages(image, 2, 8, 8);
        EXPECT_EQ(codec.Decode(data, image, &status).GetResultCode(), EResult_Abort);
        EXPECT_EQ(image.GetPageCount(), 1);
        EXPECT_EQ(image.GetBuffer(), nullptr);
        EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_None);
    }
    {
        CQVImageFileWorkStatus status;
        CQVImageFileData data;
        CQVImage image;
        EXPECT_EQ(codec.Decode(data, image, &status).GetResultCode(), EResult_NoData);
        EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_None);
    }
    {
        CAbortAtStatus status(3);
        CQVImage image;
        MakePatternPages(image, 5, 32, 32);
        CQVImageFileData data;
        EXPECT_EQ(codec
                      .Encode(image, data, 25, CQVImageCodecVideo::EContainerType_MPEG4,
                              CQVImageCodecVideo::ECodecType_H264, &status)
                      .GetResultCode(),
                  EResult_Abort);
        EXPECT_TRUE(data.IsEmpty());
        EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_Encoding);
    }
    {
        CQVImageFileWorkStatus status;
        CQVImage image;
        MakePatternPages(image, 5, 32, 32);
        CQVImageFileData data;
        EXPECT_EQ(codec
                      .Encode(image, data, 25, CQVImageCodecVideo::EContainerType_MPEG4,
                              CQVImageCodecVideo::ECodecType_H264, &status)
                      .GetResultCode(),
                  EResult_OK);
        EXPECT_EQ(status.GetCurrentNumber(), 5);
    }
}

// A file opened for reading on demand decodes as one read whole, and its progress advances by the
// file's bytes; the image's Load and SaveVideo reach the codec by path.
TEST(VideoCodec, FilesReadOnDemandAndThroughTheImage)
{
    ScratchFolder folder;
    const std::string path = SaveBytes(folder, "ten.mp4", BytesOf(EncodeTenPages()));
    const std::wstring widePath = folder.WideFile("ten.mp4");

    CQVImageFileData onDemand;
    ASSERT_EQ(onDemand.Read(CQVString<wchar_t>(widePath.c_str()), 0, nullptr, true).GetResultCode(), EResult_OK);
    ASSERT_TRUE(onDemand.IsDelayLoad());
    CQVImageCodecVideo codec;
    EXPECT_EQ(codec.CheckSignature(onDemand).GetResultCode(), EResult_OK);
    CQVImageFileWorkStatus status;
    CQVImage image;
    ASSERT_EQ(codec.Decode(onDemand, image, &status).GetResultCode(), EResult_OK);
    EXPECT_EQ(image.GetPageCount(), 10);
    const long long fileSize = static_cast<long long>(ScratchFolder::ReadBytes(path).size());
    EXPECT_EQ(status.GetCurrentSizeBytes(), fileSize / 10 * 11);

    int count = -1;
    EXPECT_EQ(codec.GetFrameCount(widePath.c_str(), &count).GetResultCode(), EResult_OK);
    EXPECT_EQ(count, 10);
    count = -1;
    EXPECT_EQ(codec.GetFrameCount(widePath.c_str(), count).GetResultCode(), EResult_OK);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(codec.GetFrameCount(nullptr, &count).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(codec.GetFrameCount(widePath.c_str(), nullptr).GetResultCode(), EResult_NullPointer);
    ScratchFolder::WriteBytes(folder.File("picture.bmp"), SmallBmp());
    EXPECT_EQ(codec.GetFrameCount(folder.WideFile("picture.bmp").c_str(), &count).GetResultCode(),
              EResult_FailedToRead);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(codec.GetFrameCount(folder.WideFile("missing.mp4").c_str(), &count).GetResultCode(),
              EResult_FailedToRead);

    for(const bool delayLoad : {false, true})
    {
        CQVImage loaded;
        ASSERT_EQ(loaded.Load(widePath.c_str(), false, nullptr, delayLoad).GetResultCode(), EResult_OK) << delayLoad;
        EXPECT_EQ(loaded.GetPageCount(), 10) << delayLoad;
    }

    CQVImage pages;
    MakePatternPages(pages, 3, 64, 48);
    const std::wstring written = folder.WideFile("written.ts");
    ASSERT_EQ(pages.SaveVideo(written.c_str(), 12).GetResultCode(), EResult_OK);
    CQVImage back;
    ASSERT_EQ(back.Load(written.c_str()).GetResultCode(), EResult_OK);
    EXPECT_EQ(back.GetPageCount(), 3);
}

// The interface operations that a video does not have.
TEST(VideoCodec, PagesAndTheStillImageEncodeAreNotOffered)
{
    CQVImageCodecVideo codec;
    const CQVImageCodecBase& base = codec;
    int count = 5;
    EXPECT_EQ(base.GetPageCount(nullptr, nullptr).GetResultCode(), EResult_DidNotImplement);
    EXPECT_EQ(base.GetPageCount(L"any.mp4", &count).GetResultCode(), EResult_DidNotImplement);
    EXPECT_EQ(count, 5);
    CQVImage image;
    MakePatternPages(image, 2, 32, 32);
    CQVImageFileData data;
    EXPECT_EQ(base.Encode(image, data, true, 6, nullptr).GetResultCode(), EResult_DidNotImplement);

    // Copies and new codecs work on their own.
    std::unique_ptr<CQVBase> copy(codec.DuplicateObject());
    CQVImageCodecVideo* video = dynamic_cast<CQVImageCodecVideo*>(copy.get());
    ASSERT_NE(video, nullptr);
    CQVImageCodecVideo assigned;
    assigned = codec;
    for(const CQVImageCodecVideo* each : {video, &assigned})
        EXPECT_EQ(each->Encode(image, data, 25, CQVImageCodecVideo::EContainerType_3GP,
                               CQVImageCodecVideo::ECodecType_H264, nullptr)
                      .GetResultCode(),
                  EResult_OK);
}

// Gray pages at 25 frames per second: every frame gray, and the encoder asked for one bit per pixel
// and frame (x264 records its settings in the stream: 640 x 480 x 25 bits per second = 7680 kbit/s).
TEST(VideoCodec, GrayPagesAtOneBitPerPixelAndFrame)
{
    CQVImage image;
    MakePatternPages(image, 10, 640, 480, EPixelFormat_C1_U8);
    CQVImageFileData data;
    ASSERT_EQ(CQVImageCodecVideo()
                  .Encode(image, data, 25, CQVImageCodecVideo::EContainerType_MPEG4,
                          CQVImageCodecVideo::ECodecType_H264, nullptr)
                  .GetResultCode(),
              EResult_OK);
    const std::string bytes = BytesOf(data);
    EXPECT_NE(bytes.find("rc=abr"), std::string::npos);
    EXPECT_NE(bytes.find(" bitrate=7680 "), std::string::npos);
    CQVImage back;
    ASSERT_EQ(CQVImageCodecVideo().Decode(data, back, nullptr).GetResultCode(), EResult_OK);
    ASSERT_EQ(back.GetPageCount(), 10);
    for(int f = 0; f < 10; f += 3)
    {
        back.SelectPage(f);
        image.SelectPage(f);
        for(const long long x : {5LL, 320LL, 600LL})
        {
            unsigned char blue = 0, green = 0, red = 0, gray = 0;
            ASSERT_EQ(back.GetPixel<unsigned char>(x, 240, blue, green, red).GetResultCode(), EResult_OK);
            ASSERT_EQ(image.GetPixel<unsigned char>(x, 240, gray).GetResultCode(), EResult_OK);
            EXPECT_NEAR(blue, gray, 4) << f << " " << x;
            EXPECT_NEAR(green, gray, 4) << f << " " << x;
            EXPECT_NEAR(red, gray, 4) << f << " " << x;
        }
    }
}

// One codec object decoding and encoding on several threads at once.
TEST(VideoCodec, OneCodecServesSeveralThreads)
{
    const CQVImageFileData ten = EncodeTenPages();
    const CQVImageCodecVideo codec;
    std::vector<std::thread> workers;
    int pages[4] = {};
    int written[4] = {};
    for(int t = 0; t < 4; ++t)
        workers.emplace_back([&, t] {
            CQVImageFileData data(ten);
            CQVImage image;
            if(codec.Decode(data, image, nullptr).GetResultCode() == EResult_OK)
                pages[t] = image.GetPageCount();
            CQVImageFileData output;
            if(codec
                   .Encode(image, output, 25, CQVImageCodecVideo::EContainerType_MPEG2,
                           CQVImageCodecVideo::ECodecType_H264, nullptr)
                   .GetResultCode() == EResult_OK)
                written[t] = output.GetBufferSize() > 0 ? 1 : 0;
        });
    for(std::thread& worker : workers)
        worker.join();
    for(int t = 0; t < 4; ++t)
    {
        EXPECT_EQ(pages[t], 10) << t;
        EXPECT_EQ(written[t], 1) << t;
    }
}
