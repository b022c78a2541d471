// Headerless pixel files: LoadRaw and SavePageRaw, and running out of memory cleanly.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <sys/resource.h>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageFileWorkStatus.h"
#include "LogLines.h"
#include "ScopedFileSizeLimit.h"
#include "ScratchFolder.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
// A status whose abort request comes after a number of checks.
class CAbortAfter : public CQVImageFileWorkStatus
{
public:
    explicit CAbortAfter(int checks) : m_checks(checks) {}
    bool IsAbort() const override { return m_checks-- <= 0 || CQVImageFileWorkStatus::IsAbort(); }

private:
    mutable int m_checks;
};

std::string Bytes(size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for(char& byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

bool EmptyImage(const CQVImage& image)
{
    return image.GetPageCount() == 1 && image.GetBuffer() == nullptr;
}
} // namespace

TEST(ImageRawFilesTest, PagesFollowFromSizesHeaderAndFooter)
{
    ScratchFolder folder;
    const std::string file = folder.File("frames.raw");
    ScratchFolder::WriteBytes(file, Bytes(1000, 1));
    const std::wstring path = folder.WideFile("frames.raw");

    CQVImage image;
    ASSERT_EQ(image.LoadRaw(path.c_str(), 10, 0, EPixelFormat_C1_U8, 4, 0, 40).GetResultCode(), EResult_OK);
    EXPECT_EQ(image.GetPageCount(), 1);
    EXPECT_EQ(image.GetHeight(), 80);
    EXPECT_EQ(image.GetWidthStepByte(), 12);
    EXPECT_STREQ(image.GetPageName(), L"frames.raw");
    EXPECT_EQ(std::wstring(image.GetFileNameWithPath()), path);

    ASSERT_EQ(image.LoadRaw(path.c_str(), 10, 20, EPixelFormat_C1_U8, 4, 0, 40).GetResultCode(), EResult_OK);
    EXPECT_EQ(image.GetPageCount(), 4);
    EXPECT_EQ(image.GetSelectedPageIndex(), 0);
    const std::string bytes = ScratchFolder::ReadBytes(file);
    image.SelectPage(3);
    EXPECT_EQ(std::memcmp(image.GetBuffer(), bytes.data() + 3 * 240, 240), 0);

    // With a header: the pages start after it.
    ASSERT_EQ(image.LoadRaw(path.c_str(), 10, 0, EPixelFormat_C1_U8, 4, 16, 24).GetResultCode(), EResult_OK);
    EXPECT_EQ(std::memcmp(image.GetBuffer(), bytes.data() + 16, 960), 0);

    struct Case
    {
        const char* what;
        const wchar_t* path;
        long long width;
        long long height;
        EPixelFormat format;
        long long header;
        long long footer;
        EResult code;
    };
    const std::wstring missing = folder.WideFile("missing.raw");
    ScratchFolder::WriteBytes(folder.File("empty.raw"), "");
    const std::wstring empty = folder.WideFile("empty.raw");
    const std::wstring folderPath = folder.Wide();
    const Case cases[] = {
        {"1000 is no multiple of 12", path.c_str(), 10, 0, EPixelFormat_C1_U8, 0, 0, EResult_InvalidSize},
        {"height that divides nothing", path.c_str(), 10, 7, EPixelFormat_C1_U8, 0, 40, EResult_InvalidSize},
        {"null path", nullptr, 10, 0, EPixelFormat_C1_U8, 0, 0, EResult_NullPointer},
        {"zero width", path.c_str(), 0, 0, EPixelFormat_C1_U8, 0, 0, EResult_InvalidParameter},
        {"zero format", path.c_str(), 10, 0, static_cast<EPixelFormat>(0), 0, 0, EResult_InvalidParameter},
        {"missing file", missing.c_str(), 10, 0, EPixelFormat_C1_U8, 0, 0, EResult_FailedToOpen},
        {"folder", folderPath.c_str(), 10, 0, EPixelFormat_C1_U8, 0, 0, EResult_FailedToOpen},
        {"empty file", empty.c_str(), 10, 0, EPixelFormat_C1_U8, 0, 0, EResult_InvalidSize},
        {"header and footer eat the file", path.c_str(), 10, 0, EPixelFormat_C1_U8, 600, 400, EResult_InvalidParameter},
        {"negative header", path.c_str(), 10, 0, EPixelFormat_C1_U8, -4, 0, EResult_OutOfRange},
        {"eleven channels", path.c_str(), 1, 0, static_cast<EPixelFormat>(0xA008), 0, 40, EResult_UnsupportedChannels},
    };
    for(const Case& c : cases)
    {
        CQVImage failed(4, 4, CMultiVar<int>(1), EPixelFormat_C1_U8);
        EXPECT_EQ(failed.LoadRaw(c.path, c.width, c.height, c.format, 4, c.header, c.footer).GetResultCode(), c.code)
            << c.what;
        EXPECT_TRUE(EmptyImage(failed)) << c.what;
    }
}

TEST(ImageRawFilesTest, SavePageRawAndLoadRawRoundTrip)
{
    ScratchFolder folder;
    struct Case
    {
        EPixelFormat format;
        long long width;
        long long height;
        int align;
    };
    const Case cases[] = {
        {EPixelFormat_C3_U8, 7, 5, 4},  {EPixelFormat_C1_U1, 13, 6, 1},           {EPixelFormat_C2_U4, 9, 3, 2},
        {EPixelFormat_C2_F64, 5, 4, 8}, {EPixelFormat_C3_U16_SEPARATED, 7, 5, 4}, {EPixelFormat_C1_S12, 11, 2, 4},
    };
    int number = 0;
    for(const Case& c : cases)
    {
        CQVImage source(c.width, c.height, CMultiVar<int>(), c.format, c.align);
        ASSERT_NE(source.GetBuffer(), nullptr) << c.format;
        const std::string content = Bytes(static_cast<size_t>(source.GetImageSizeByte()), number);
        std::memcpy(const_cast<unsigned char*>(source.GetBuffer()), content.data(), content.size());
        const std::wstring path = folder.WideFile("page" + std::to_string(number++) + ".raw");

        CQVImageFileWorkStatus status;
        ASSERT_EQ(source.SavePageRaw(path.c_str(), -1, &status).GetResultCode(), EResult_OK);
        EXPECT_FALSE(status.IsBusy());
        EXPECT_EQ(status.GetCurrentSizeBytes(), source.GetImageSizeByte());
        EXPECT_EQ(status.GetCurrentNumberOfFiles(), 1);

        CQVImage loaded;
        ASSERT_EQ(loaded.LoadRaw(path.c_str(), c.width, c.height, c.format, c.align, 0, 0, &status).GetResultCode(),
                  EResult_OK)
            << c.format;
        EXPECT_EQ(status.GetTotalCount(), 1);
        EXPECT_EQ(status.GetCurrentNumber(), 1);
        EXPECT_EQ(status.GetTotalSizeBytes(), source.GetImageSizeByte());
        EXPECT_EQ(loaded.GetPixelFormat(), c.format);
        EXPECT_EQ(loaded.GetWidthStepByte(), source.GetWidthStepByte());
        ASSERT_EQ(loaded.GetImageSizeByte(), source.GetImageSizeByte());
        EXPECT_EQ(std::memcmp(loaded.GetBuffer(), source.GetBuffer(), content.size()), 0) << c.format;
    }

    // Two pages saved one after the other read back as two pages.
    CQVImage two;
    two.ResizePage(2);
    for(int page = 0; page < 2; ++page)
    {
        two.SelectPage(page);
        two.Create(6, 2, CMultiVar<int>(page + 1), EPixelFormat_C1_U16);
    }
    const std::string first = folder.File("first.raw");
    ASSERT_EQ(two.SavePageRaw(folder.WideFile("first.raw").c_str(), 0).GetResultCode(), EResult_OK);
    ASSERT_EQ(two.SavePageRaw(folder.WideFile("second.raw").c_str(), 1).GetResultCode(), EResult_OK);
    ScratchFolder::WriteBytes(folder.File("both.raw"),
                              ScratchFolder::ReadBytes(first) + ScratchFolder::ReadBytes(folder.File("second.raw")));
    CQVImage both;
    ASSERT_EQ(both.LoadRaw(folder.WideFile("both.raw").c_str(), 6, 2, EPixelFormat_C1_U16).GetResultCode(), EResult_OK);
    ASSERT_EQ(both.GetPageCount(), 2);
    both.SelectPage(1);
    unsigned short value = 0;
    both.GetPixel(5, 1, value);
    EXPECT_EQ(value, 2);
}

TEST(ImageRawFilesTest, SavePageRawRefusals)
{
    ScratchFolder folder;
    CQVImage image(4, 4, CMultiVar<int>(3), EPixelFormat_C1_U8);
    image.CreatePage(-1);
    const std::wstring path = folder.WideFile("out.raw");
    EXPECT_EQ(image.SavePageRaw(path.c_str(), 2).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(image.SavePageRaw(path.c_str(), 1).GetResultCode(), EResult_NullPointer); // no buffer
    EXPECT_EQ(image.SavePageRaw(nullptr, 0).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(image.SavePageRaw(folder.Wide().c_str(), 0).GetResultCode(), EResult_FailedToOpen);
    CAbortAfter abort(0);
    EXPECT_EQ(image.SavePageRaw(path.c_str(), 0, &abort).GetResultCode(), EResult_Abort);
    EXPECT_FALSE(abort.IsBusy());
}

TEST(ImageRawFilesTest, AbortDuringLoadRawKeepsNothing)
{
    ScratchFolder folder;
    // Three pages of 1.5 MiB: each page is read in two chunks.
    const long long width = 1024;
    const long long height = 1536;
    ScratchFolder::WriteBytes(folder.File("big.raw"), Bytes(static_cast<size_t>(width * height * 3), 7));
    CQVImage image;
    CAbortAfter abort(3);
    EXPECT_EQ(image.LoadRaw(folder.WideFile("big.raw").c_str(), width, height, EPixelFormat_C1_U8, 4, 0, 0, &abort)
                  .GetResultCode(),
              EResult_Abort);
    EXPECT_TRUE(EmptyImage(image));
    EXPECT_FALSE(abort.IsBusy());
    EXPECT_EQ(abort.GetCurrentSizeBytes(), 1048576 + 524288 + 1048576); // page 0 whole, one chunk of page 1
}

TEST(ImageRawFilesTest, PageTooLargeForMemoryFailsWithNotEnoughMemory)
{
    // A sparse file whose one page no allocator can give: the load reports EResult_NotEnoughMemory
    // and the process goes on.
    ScratchFolder folder;
    const std::string file = folder.File("huge.raw");
    ScratchFolder::WriteBytes(file, "");
    std::error_code error;
    std::filesystem::resize_file(file, 2ULL << 40, error);
    if(error)
        GTEST_SKIP() << "the temporary folder holds no sparse files";
    CQVImage image;
    EXPECT_EQ(image.LoadRaw(folder.WideFile("huge.raw").c_str(), 1 << 20, 0, EPixelFormat_C1_U8).GetResultCode(),
              EResult_NotEnoughMemory);
    EXPECT_TRUE(EmptyImage(image));
}

#if !defined(__SANITIZE_ADDRESS__)
TEST(ImageRawFilesDeathTest, CreateBeyondTheAddressSpaceFailsWithNotEnoughMemory)
{
    // In a child process limited to 1 GiB of address space, a 1.6 GB page (within the size limit)
    // cannot be allocated: Create reports EResult_NotEnoughMemory instead of ending the process.
    const auto createInSmallAddressSpace = [] {
        const rlimit limit = {1ULL << 30, 1ULL << 30};
        setrlimit(RLIMIT_AS, &limit);
        CQVImage image(8, 8, CMultiVar<int>(5), EPixelFormat_C1_U8);
        const int code = image.Create(40000, 40000, CMultiVar<int>(0), EPixelFormat_C1_U8, 4).GetResultCode();
        std::exit(code == EResult_NotEnoughMemory && image.GetBuffer()[63] == 5 ? EResult_NotEnoughMemory : 1);
    };
    EXPECT_EXIT(createInSmallAddressSpace(), ::testing::ExitedWithCode(EResult_NotEnoughMemory), "");
}

TEST(ImageRawFilesDeathTest, RawPageBeyondTheAddressSpaceFailsWithNotEnoughMemory)
{
    // A raw file holding one 50000 x 50000 page (2.5 GB, sparse), read in a child process limited to
    // 1 GiB of address space: LoadRaw reports EResult_NotEnoughMemory, keeps nothing, and the
    // process goes on.
    ScratchFolder folder;
    const std::string file = folder.File("large.raw");
    ScratchFolder::WriteBytes(file, "");
    std::error_code error;
    std::filesystem::resize_file(file, 50000ULL * 50000ULL, error);
    if(error)
        GTEST_SKIP() << "the temporary folder holds no sparse files";
    const std::wstring path = folder.WideFile("large.raw");
    const auto loadInSmallAddressSpace = [&path] {
        const rlimit limit = {1ULL << 30, 1ULL << 30};
        setrlimit(RLIMIT_AS, &limit);
        CQVImage image(8, 8, CMultiVar<int>(5), EPixelFormat_C1_U8);
        const int code = image.LoadRaw(path.c_str(), 50000, 50000, EPixelFormat_C1_U8, 4).GetResultCode();
        std::exit(code == EResult_NotEnoughMemory && EmptyImage(image) ? EResult_NotEnoughMemory : 1);
    };
    EXPECT_EXIT(loadInSmallAddressSpace(), ::testing::ExitedWithCode(EResult_NotEnoughMemory), "");
}
#endif

// Over an existing file on a full disk (a file size limit of 32 KiB stands in for it): the save answers
// EResult_FailedToWrite, the log says why, and the old file stays whole.
TEST(ImageRawFilesTest, FullDiskLeavesTheOldFile)
{
    ScratchFolder folder;
    const std::string old(100000, 'o');
    ScratchFolder::WriteBytes(folder.File("page.raw"), old);
    CQVImage image(300, 300, CMultiVar<int>(7), EPixelFormat_C1_U8);
    const CLogLines log;
    {
        const ScopedFileSizeLimit limit(32768);
        EXPECT_EQ(image.SavePageRaw(folder.WideFile("page.raw").c_str(), 0).GetResultCode(), EResult_FailedToWrite);
    }
    EXPECT_TRUE(ScratchFolder::ReadBytes(folder.File("page.raw")) == old);
    EXPECT_TRUE(log.WaitFor(folder.WideFile("page.raw"), L"File too large")) << log.Text();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1); // no file left beside it
}
