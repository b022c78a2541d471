// The CLIPBOARD selection between this process, a second process of ours and xclip: text, pictures
// as image/png and image/bmp, and a registered format by its name, in both directions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <png.h>
#include <unistd.h>

#include "ClipboardPeerContent.h"
#include "X11TestSupport.h"

using namespace PlatformTest;
using namespace X11Test;

namespace
{
class X11Clipboard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(Backend(), nullptr) << "the X11 backend could not use the display named by DISPLAY";
        const char* peer = std::getenv("PIXORIA_X11_PEER");
        ASSERT_NE(peer, nullptr) << "PIXORIA_X11_PEER names the peer program";
        m_peer = peer;
    }
    static bool HaveXclip() { return std::system("command -v xclip >/dev/null 2>&1") == 0; }
    // What xclip reads from the clipboard as the target.
    static std::string XclipOut(const std::string& target)
    {
        std::string output;
        const int status = RunProgram({"xclip", "-selection", "clipboard", "-o", "-t", target}, output);
        return status == 0 ? output : "(xclip failed)";
    }

    std::string m_peer;
};

// The pixels of a PNG file, decoded by libpng, top-down 0xRRGGBB.
std::vector<std::uint32_t> DecodePng(const std::string& file, int& width, int& height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if(!png_image_begin_read_from_memory(&image, file.data(), file.size()))
    {
        return {};
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if(!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
    {
        return {};
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    std::vector<std::uint32_t> pixels;
    for(size_t i = 0; i + 2 < rgb.size(); i += 3)
    {
        pixels.push_back((static_cast<std::uint32_t>(rgb[i]) << 16) | (static_cast<std::uint32_t>(rgb[i + 1]) << 8) |
                         rgb[i + 2]);
    }
    return pixels;
}

std::vector<std::uint32_t> SamplePixels(int seed)
{
    std::vector<std::uint32_t> pixels;
    for(int y = 0; y < ClipboardPeer::PictureHeight; ++y)
    {
        for(int x = 0; x < ClipboardPeer::PictureWidth; ++x)
        {
            pixels.push_back(ClipboardPeer::SamplePixel(x, y, seed));
        }
    }
    return pixels;
}
} // namespace

TEST_F(X11Clipboard, CopiedHereIsPastedByAnotherProcessAndByXclip)
{
    ASSERT_TRUE(ClipboardPeer::Copy(1));
    std::string output;
    ASSERT_EQ(RunProgram({m_peer, "paste", "1"}, output), 0);
    EXPECT_EQ(output, ClipboardPeer::Expected(1));

    if(!HaveXclip())
    {
        GTEST_SKIP() << "xclip is missing (scripts/install-deps.sh installs it)";
    }
    const std::string targets = XclipOut("TARGETS");
    for(const char* target : {"UTF8_STRING", "image/png", "image/bmp", "Pixoria.Test.PrivateImage"})
    {
        EXPECT_NE(targets.find(target), std::string::npos) << target << " missing from " << targets;
    }
    EXPECT_EQ(XclipOut("UTF8_STRING"), ClipboardPeer::Utf8(ClipboardPeer::SampleText(1)));

    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> png = DecodePng(XclipOut("image/png"), width, height);
    EXPECT_EQ(width, ClipboardPeer::PictureWidth);
    EXPECT_EQ(height, ClipboardPeer::PictureHeight);
    EXPECT_EQ(png, SamplePixels(1));

    // A BMP file is the DIB behind a 14-byte file header that says where the pixels start.
    const std::string bmp = XclipOut("image/bmp");
    ASSERT_GT(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    std::uint32_t fileSize = 0;
    std::uint32_t pixelsAt = 0;
    std::memcpy(&fileSize, bmp.data() + 2, 4);
    std::memcpy(&pixelsAt, bmp.data() + 10, 4);
    EXPECT_EQ(fileSize, bmp.size());
    EXPECT_EQ(pixelsAt, 54u);
    const std::vector<std::uint8_t> dib = ClipboardPeer::SampleDib(1);
    EXPECT_EQ(bmp.substr(14), std::string(dib.begin(), dib.end()));
}

TEST_F(X11Clipboard, CopiedInAnotherProcessIsPastedHere)
{
    CBackgroundProgram peer({m_peer, "copy", "2"});
    ASSERT_TRUE(peer.Started());
    ASSERT_TRUE(peer.WaitForLine("ready", 10000));
    EXPECT_TRUE(PumpUntil([]() { return ClipboardPeer::HasSampleText(2); }));
    ASSERT_TRUE(Backend()->WaitForClipboard(GenerousTimeout));
    EXPECT_EQ(ClipboardPeer::Describe(), ClipboardPeer::Expected(2));
    EXPECT_EQ(peer.Finish(), 0);
}

TEST_F(X11Clipboard, XclipCopiesArePastedHere)
{
    if(!HaveXclip())
    {
        GTEST_SKIP() << "xclip is missing (scripts/install-deps.sh installs it)";
    }
    const std::wstring text = L"from xclip – Ünïcödé ✓";
    // xclip keeps serving the selection in the foreground (-quiet) until it is stopped.
    char folder[] = "/tmp/pixoria-x11-clipboard-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string textFile = std::string(folder) + "/text.txt";
    std::ofstream(textFile, std::ios::binary) << ClipboardPeer::Utf8(text);
    {
        CBackgroundProgram xclip({"xclip", "-selection", "clipboard", "-i", "-quiet", textFile});
        ASSERT_TRUE(xclip.Started());
        EXPECT_TRUE(PumpUntil([&]() {
            if(!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(nullptr))
            {
                return false;
            }
            HANDLE data = GetClipboardData(CF_UNICODETEXT);
            const bool same = data != nullptr && text == static_cast<const wchar_t*>(GlobalLock(data));
            if(data != nullptr)
            {
                GlobalUnlock(data);
            }
            CloseClipboard();
            return same;
        }));
        xclip.Finish(true);
    }

    // A PNG written by libpng, offered as image/png: pasted here as a DIB with the same pixels.
    const std::vector<std::uint32_t> pixels = SamplePixels(3);
    std::vector<std::uint8_t> rgba;
    for(std::uint32_t pixel : pixels)
    {
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                                 static_cast<std::uint8_t>(pixel), 0xFF});
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = ClipboardPeer::PictureWidth;
    image.height = ClipboardPeer::PictureHeight;
    image.format = PNG_FORMAT_RGBA;
    const std::string pngFile = std::string(folder) + "/picture.png";
    ASSERT_TRUE(png_image_write_to_file(&image, pngFile.c_str(), 0, rgba.data(), 0, nullptr));
    {
        CBackgroundProgram xclip({"xclip", "-selection", "clipboard", "-t", "image/png", "-i", "-quiet", pngFile});
        ASSERT_TRUE(xclip.Started());
        EXPECT_TRUE(PumpUntil([]() { return IsClipboardFormatAvailable(CF_DIB) != FALSE; }));
        ASSERT_TRUE(Backend()->WaitForClipboard(GenerousTimeout));
        ASSERT_TRUE(OpenClipboard(nullptr));
        HANDLE dib = GetClipboardData(CF_DIB);
        ASSERT_NE(dib, nullptr);
        int width = 0;
        int height = 0;
        const std::vector<std::uint32_t> pasted =
            ClipboardPeer::DibPixels(static_cast<const std::uint8_t*>(GlobalLock(dib)), GlobalSize(dib), width, height);
        GlobalUnlock(dib);
        CloseClipboard();
        EXPECT_EQ(width, ClipboardPeer::PictureWidth);
        EXPECT_EQ(height, ClipboardPeer::PictureHeight);
        EXPECT_EQ(pasted, pixels);
        xclip.Finish(true);
    }
    std::remove(textFile.c_str());
    std::remove(pngFile.c_str());
    rmdir(folder);
}

namespace
{
struct SDibCase
{
    const char* name;
    int bitCount;
    DWORD compression;
    bool topDown;
    std::vector<std::uint32_t> extra; // colour table entries or the three bit-field masks
    std::vector<std::uint8_t> rows;   // pixel rows as stored, each padded to four bytes
    std::vector<std::uint32_t> rgba;  // expected 0xRRGGBBAA, top-down
};

std::vector<std::uint8_t> MakeDib(const SDibCase& kind, int width, int height)
{
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(header);
    header.biWidth = width;
    header.biHeight = kind.topDown ? -height : height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(kind.bitCount);
    header.biCompression = kind.compression;
    header.biClrUsed = kind.bitCount <= 8 ? static_cast<DWORD>(kind.extra.size()) : 0;
    std::vector<std::uint8_t> dib(sizeof(header));
    std::memcpy(dib.data(), &header, sizeof(header));
    for(std::uint32_t value : kind.extra)
    {
        for(int i = 0; i < 4; ++i)
        {
            dib.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    }
    dib.insert(dib.end(), kind.rows.begin(), kind.rows.end());
    return dib;
}

// The pixels of a PNG as 0xRRGGBBAA, top-down.
std::vector<std::uint32_t> DecodePngRgba(const std::string& file, int& width, int& height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if(!png_image_begin_read_from_memory(&image, file.data(), file.size()))
    {
        return {};
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if(!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr))
    {
        return {};
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    std::vector<std::uint32_t> pixels;
    for(size_t i = 0; i + 3 < rgba.size(); i += 4)
    {
        pixels.push_back((static_cast<std::uint32_t>(rgba[i]) << 24) | (static_cast<std::uint32_t>(rgba[i + 1]) << 16) |
                         (static_cast<std::uint32_t>(rgba[i + 2]) << 8) | rgba[i + 3]);
    }
    return pixels;
}
} // namespace

TEST_F(X11Clipboard, PicturesOfEveryDibKindBecomeTheSamePng)
{
    if(!HaveXclip())
    {
        GTEST_SKIP() << "xclip is missing (scripts/install-deps.sh installs it)";
    }
    // Two rows of two pixels each; bottom-up DIBs store the second row first.
    const std::vector<SDibCase> cases = {
        {"32-bit without alpha, top-down",
         32,
         BI_RGB,
         true,
         {},
         {0x30, 0x20, 0x10, 0x00, 0x60, 0x50, 0x40, 0x00, 0x90, 0x80, 0x70, 0x00, 0xFF, 0xFF, 0xFF, 0x00},
         {0x102030FF, 0x405060FF, 0x708090FF, 0xFFFFFFFF}},
        {"32-bit with alpha",
         32,
         BI_RGB,
         false,
         {},
         {0x90, 0x80, 0x70, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x30, 0x20, 0x10, 0x80, 0x60, 0x50, 0x40, 0x40},
         {0x10203080, 0x40506040, 0x708090FF, 0x00000000}},
        {"32-bit fields, red in the low byte",
         32,
         BI_BITFIELDS,
         true,
         {0x000000FF, 0x0000FF00, 0x00FF0000},
         {0x11, 0x22, 0x33, 0x00, 0x44, 0x55, 0x66, 0x00, 0x77, 0x88, 0x99, 0x00, 0xAA, 0xBB, 0xCC, 0x00},
         {0x112233FF, 0x445566FF, 0x778899FF, 0xAABBCCFF}},
        {"24-bit, bottom-up",
         24,
         BI_RGB,
         false,
         {},
         {0x03, 0x02, 0x01, 0x06, 0x05, 0x04, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00},
         {0x0000FFFF, 0x00FF00FF, 0x010203FF, 0x040506FF}},
        {"16-bit 5-5-5",
         16,
         BI_RGB,
         true,
         {},
         {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0xFF, 0x7F},
         {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFFFFFF}},
        {"8-bit with three colours",
         8,
         BI_RGB,
         true,
         {0x00FF8000, 0x00000000, 0x0012EDCB},
         {0x00, 0x01, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00},
         {0xFF8000FF, 0x000000FF, 0x12EDCBFF, 0xFF8000FF}},
        {"1-bit",
         1,
         BI_RGB,
         false,
         {0x00000000, 0x00FFFFFF},
         {0x40, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00},
         {0xFFFFFFFF, 0x000000FF, 0x000000FF, 0xFFFFFFFF}},
    };
    for(const SDibCase& kind : cases)
    {
        SCOPED_TRACE(kind.name);
        const std::vector<std::uint8_t> dib = MakeDib(kind, 2, 2);
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        SetClipboardData(CF_DIB, ClipboardPeer::Block(dib.data(), dib.size()));
        ASSERT_TRUE(CloseClipboard());
        int width = 0;
        int height = 0;
        const std::vector<std::uint32_t> png = DecodePngRgba(XclipOut("image/png"), width, height);
        EXPECT_EQ(width, 2);
        EXPECT_EQ(height, 2);
        EXPECT_EQ(png, kind.rgba);
    }
    // A bitmap handle alone (CF_BITMAP) travels as a picture too.
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = 2;
        info.bmiHeader.biHeight = -2;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        const std::uint32_t pixels[] = {0x00C01020, 0x00304050, 0x00607080, 0x0090A0B0};
        std::memcpy(bits, pixels, sizeof(pixels));
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        SetClipboardData(CF_BITMAP, bitmap);
        ASSERT_TRUE(CloseClipboard());
        int width = 0;
        int height = 0;
        const std::vector<std::uint32_t> expected = {0xC01020FF, 0x304050FF, 0x607080FF, 0x90A0B0FF};
        EXPECT_EQ(DecodePngRgba(XclipOut("image/png"), width, height), expected);
    }
    // A DIB that claims more pixels than it holds is offered as no picture at all.
    SDibCase truncated = cases[0];
    truncated.rows.resize(8);
    const std::vector<std::uint8_t> dib = MakeDib(truncated, 2, 2);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_DIB, ClipboardPeer::Block(dib.data(), dib.size()));
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(XclipOut("TARGETS").find("image/png"), std::string::npos);
}
