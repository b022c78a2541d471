// Loading images from files and folders through the codec list, and the save operations' checks.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageFileWorkStatus.h"
#include "CQVString.h"
#include "LogLines.h"
#include "ScratchFolder.h"
#include "TestPageCodec.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
std::vector<std::wstring> Names(const CQVImage& image)
{
    std::vector<std::wstring> names;
    for(int i = 0; i < image.GetPageCount(); ++i)
        names.emplace_back(image.GetPage(i)->GetPageName());
    return names;
}

std::multiset<std::wstring> NameSet(const CQVImage& image)
{
    const std::vector<std::wstring> names = Names(image);
    return std::multiset<std::wstring>(names.begin(), names.end());
}

CQVArray<CQVString<wchar_t>> Paths(std::initializer_list<std::wstring> paths)
{
    CQVArray<CQVString<wchar_t>> list;
    for(const std::wstring& path : paths)
        list.PushBack(CQVString<wchar_t>(path.c_str()));
    return list;
}

class ImageLoadTest : public ::testing::Test
{
protected:
    void SetUp() override { CTestPageCodec::Register(); }
    void Write(const std::string& name, const std::string& bytes)
    {
        std::filesystem::create_directories(std::filesystem::path(folder.File(name)).parent_path());
        ScratchFolder::WriteBytes(folder.File(name), bytes);
    }
    ScratchFolder folder;
};
} // namespace

TEST_F(ImageLoadTest, FilesThatNoCodecTakes)
{
    Write("plain.bmp", "not an image at all");
    CQVImage image(4, 4, CMultiVar<int>(1), EPixelFormat_C1_U8);
    EXPECT_EQ(image.Load(folder.WideFile("plain.bmp").c_str()).GetResultCode(), EResult_FailedToProcess);
    EXPECT_EQ(image.GetPageCount(), 1);
    EXPECT_EQ(image.GetBuffer(), nullptr);
    EXPECT_EQ(image.Load(folder.WideFile("missing.bmp").c_str()).GetResultCode(), EResult_InvalidParameter);
    EXPECT_EQ(image.Load(static_cast<const wchar_t*>(nullptr)).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(image.Load(L"").GetResultCode(), EResult_ZeroSize);
    EXPECT_EQ(image.Load(CQVArray<CQVString<wchar_t>>()).GetResultCode(), EResult_EmptyElement);
    // An empty file is empty data: the codec manager refuses it before asking any codec.
    Write("empty.png", "");
    EXPECT_EQ(image.Load(folder.WideFile("empty.png").c_str()).GetResultCode(), EResult_NullPointer);
}

TEST_F(ImageLoadTest, PagesAreNamedAfterFileAndNumberedFolder)
{
    Write("scan.tif", TestPageFile({1, 2, 3}));
    Write("012_run/scan.tif", TestPageFile({4, 5, 6}));
    Write("012_run/a.bmp", TestPageFile({7}));
    Write("pair.qvif", TestPageFile({8, 9}));

    CQVImage image;
    ASSERT_EQ(image.Load(folder.WideFile("scan.tif").c_str()).GetResultCode(), EResult_OK);
    EXPECT_EQ(Names(image), (std::vector<std::wstring>{L"scan.tif_0", L"scan.tif_1", L"scan.tif_2"}));
    EXPECT_EQ(image.GetSelectedPageIndex(), 0);
    EXPECT_EQ(std::wstring(image.GetFileNameWithPath()), folder.WideFile("scan.tif"));
    image.SelectPage(2);
    EXPECT_EQ(image.GetBuffer()[0], 3);

    ASSERT_EQ(image.Load(folder.WideFile("012_run/scan.tif").c_str()).GetResultCode(), EResult_OK);
    EXPECT_EQ(Names(image), (std::vector<std::wstring>{L"012_scan.tif_0", L"012_scan.tif_1", L"012_scan.tif_2"}));
    ASSERT_EQ(image.Load(folder.WideFile("012_run/a.bmp").c_str()).GetResultCode(), EResult_OK);
    EXPECT_EQ(Names(image), (std::vector<std::wstring>{L"012_a.bmp"}));
    ASSERT_EQ(image.Load(folder.WideFile("pair.qvif").c_str()).GetResultCode(), EResult_OK);
    EXPECT_EQ(Names(image), (std::vector<std::wstring>{L"pair_0.qvif", L"pair_1.qvif"}));
}

TEST_F(ImageLoadTest, FoldersContributeTheirImageFiles)
{
    Write("set/a.bmp", TestPageFile({1}));
    Write("set/b.PNG", TestPageFile({2}));
    Write("set/c.txt", TestPageFile({3}));
    Write("set/inner/d.jpg", TestPageFile({4}));
    Write("set/inner/e.jpeg", TestPageFile({5}));

    CQVImage image;
    ASSERT_EQ(image.Load(folder.WideFile("set").c_str()).GetResultCode(), EResult_OK);
    EXPECT_EQ(NameSet(image), (std::multiset<std::wstring>{L"a.bmp", L"b.PNG"}));
    ASSERT_EQ(image.Load(folder.WideFile("set").c_str(), true).GetResultCode(), EResult_OK);
    EXPECT_EQ(NameSet(image), (std::multiset<std::wstring>{L"a.bmp", L"b.PNG", L"d.jpg", L"e.jpeg"}));

    // A folder without image files: in a list it contributes nothing; given alone it stays in the list
    // as it is, and a folder cannot be read as a file.
    Write("none/readme.txt", "text");
    EXPECT_EQ(image.Load(Paths({folder.WideFile("none")})).GetResultCode(), EResult_EmptyElement);
    EXPECT_EQ(image.Load(folder.WideFile("none").c_str()).GetResultCode(), EResult_InvalidParameter);
}

TEST_F(ImageLoadTest, SomeFilesFailAndProgressIsReported)
{
    Write("one.bmp", TestPageFile({1}));
    Write("broken.bmp", TestPageFile({}));
    Write("three.bmp", TestPageFile({3, 4}));
    CQVImage image;
    CQVImageFileWorkStatus status;
    const auto paths = Paths({folder.WideFile("one.bmp"), folder.WideFile("broken.bmp"), folder.WideFile("three.bmp")});
    EXPECT_EQ(image.Load(paths, false, &status).GetResultCode(), EResult_PartialOK);
    EXPECT_EQ(Names(image), (std::vector<std::wstring>{L"one.bmp", L"three.bmp_0", L"three.bmp_1"}));
    EXPECT_FALSE(status.IsBusy());
    EXPECT_EQ(status.GetTotalCountOfFiles(), 3);
    EXPECT_EQ(status.GetCurrentNumberOfFiles(), 3);
    EXPECT_EQ(status.GetTotalSizeBytes(), 10 + 9 + 11);
    EXPECT_EQ(std::wstring(status.GetFilePath().GetString()), folder.WideFile("three.bmp"));

    const auto broken = Paths({folder.WideFile("broken.bmp")});
    EXPECT_EQ(image.Load(broken).GetResultCode(), EResult_FailedToDecode);
    EXPECT_EQ(image.GetBuffer(), nullptr);
}

TEST_F(ImageLoadTest, AbortRequestsEndTheLoad)
{
    Write("a.bmp", TestPageFile({0xAB}));
    Write("b.bmp", TestPageFile({2}));
    CQVImage image;
    CQVImageFileWorkStatus status;
    // The abort comes while the first file decodes: that file is kept, the rest is not read.
    EXPECT_EQ(image.Load(Paths({folder.WideFile("a.bmp"), folder.WideFile("b.bmp")}), false, &status).GetResultCode(),
              EResult_PartialOK);
    EXPECT_EQ(image.GetPageCount(), 1);
    EXPECT_EQ(image.GetBuffer()[0], 0xAB);
    EXPECT_FALSE(status.IsAbort()); // the bracket's end clears it

    // An abort before the first file is decoded gives EResult_Abort and an empty image.
    class CAbortAlways : public CQVImageFileWorkStatus
    {
    public:
        bool IsAbort() const override { return true; }
    } always;
    EXPECT_EQ(image.Load(Paths({folder.WideFile("b.bmp")}), false, &always).GetResultCode(), EResult_Abort);
    EXPECT_EQ(image.GetBuffer(), nullptr);
}

TEST_F(ImageLoadTest, LoadingAtAPosition)
{
    Write("two.bmp", TestPageFile({1, 2}));
    {
        CQVImage image;
        ASSERT_EQ(image.LoadBack(folder.WideFile("two.bmp").c_str()).GetResultCode(), EResult_OK);
        EXPECT_EQ(Names(image), (std::vector<std::wstring>{L"No Page Name", L"two.bmp_0", L"two.bmp_1"}));
        EXPECT_EQ(image.GetSelectedPageIndex(), 0);
    }
    {
        CQVImage image;
        ASSERT_EQ(image.LoadFront(Paths({folder.WideFile("two.bmp")})).GetResultCode(), EResult_OK);
        EXPECT_EQ(Names(image), (std::vector<std::wstring>{L"two.bmp_0", L"two.bmp_1", L"No Page Name"}));
        EXPECT_EQ(image.GetSelectedPageIndex(), 2);
        for(int i = 0; i < image.GetPageCount(); ++i)
            EXPECT_EQ(image.GetPage(i)->GetParentObject(), &image);
    }
    {
        CQVImage image;
        image.ResizePage(2);
        image.SelectPage(1);
        ASSERT_EQ(image.LoadInsert(folder.WideFile("two.bmp").c_str(), 1).GetResultCode(), EResult_OK);
        EXPECT_EQ(image.GetPageCount(), 4);
        EXPECT_EQ(image.GetSelectedPageIndex(), 3);
        EXPECT_EQ(image.LoadInsert(folder.WideFile("two.bmp").c_str(), 5).GetResultCode(), EResult_OutOfRange);
        EXPECT_EQ(image.LoadInsert(folder.WideFile("missing.bmp").c_str(), 0).GetResultCode(),
                  EResult_InvalidParameter);
        EXPECT_EQ(image.GetPageCount(), 4);
    }
}

TEST(ImageSaveTest, TargetsAndTheirChecks)
{
    ScratchFolder folder;
    CQVImage image(4, 4, CMultiVar<int>(1), EPixelFormat_C1_U8);
    CQVImageFileWorkStatus status;
    EXPECT_EQ(image.Save(folder.WideFile("picture.gif").c_str(), false, true, 6, &status).GetResultCode(),
              EResult_InvalidFile);
    EXPECT_FALSE(status.IsBusy());
    EXPECT_EQ(status.GetTotalCountOfFiles(), 1);
    EXPECT_EQ(image.Save(folder.WideFile("nodot").c_str()).GetResultCode(), EResult_FailedToWrite);
    EXPECT_EQ(image.Save(nullptr).GetResultCode(), EResult_FailedToWrite); // no path recorded yet
    EXPECT_EQ(image.SavePage(folder.WideFile("a.bmp").c_str(), 1).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(image.SavePage(folder.WideFile("a.bmp").c_str(), 0, 1).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(image.SaveVideo(folder.WideFile("clip.gif").c_str()).GetResultCode(), EResult_InvalidFile);

    CQVImage two;
    two.ResizePage(2);
    EXPECT_EQ(two.SavePage(folder.WideFile("a.bmp").c_str(), 1, 0).GetResultCode(), EResult_InvalidParameter);
    // The raster formats need a buffer on the selected page.
    EXPECT_EQ(two.Save(folder.WideFile("a.bmp").c_str()).GetResultCode(), EResult_BufferDoesNotExist);
    EXPECT_EQ(two.Save(folder.WideFile("a.JPG").c_str()).GetResultCode(), EResult_BufferDoesNotExist);
}

// Saving where the system refuses the file answers EResult_FailedToWrite, with the path and the
// system's reason in the log: a folder that does not exist, and a "folder" that is a file. A path that
// names a folder is wrong in itself: EResult_InvalidParameter.
TEST(ImageSaveTest, FoldersTheSystemRefuses)
{
    ScratchFolder folder;
    ScratchFolder::WriteBytes(folder.File("file"), "x");
    const CLogLines log;
    CQVImage image(4, 4, CMultiVar<int>(1), EPixelFormat_C1_U8);
    const struct
    {
        const char* path;
        const wchar_t* reason;
    } refused[] = {
        {"missing/out.bmp", L"No such file or directory"},
        {"file/out.tif", L"Not a directory"},
    };
    for(const auto& target : refused)
    {
        SCOPED_TRACE(target.path);
        EXPECT_EQ(image.Save(folder.WideFile(target.path).c_str()).GetResultCode(), EResult_FailedToWrite);
        EXPECT_TRUE(log.WaitFor(folder.WideFile(target.path), target.reason)) << log.Text();
    }
    std::filesystem::create_directory(folder.File("folder.bmp"));
    EXPECT_EQ(image.Save(folder.WideFile("folder.bmp").c_str()).GetResultCode(), EResult_InvalidParameter);
}

// A folder the user may not write, holding a file that the user may write: the file is not touched
// and the save answers EResult_FailedToWrite. The save runs in a child process as an unprivileged user
// (the superuser may write anywhere).
TEST(ImageSaveTest, FolderTheUserMayNotWrite)
{
    ScratchFolder folder;
    namespace fs = std::filesystem;
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    const std::string locked = folder.File("locked");
    fs::create_directory(locked);
    const std::string target = locked + "/picture.bmp";
    ScratchFolder::WriteBytes(target, "old");
    fs::permissions(target, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    CLog::SetLogPath(folder.WideFile("log").c_str());
    const std::wstring path(target.begin(), target.end());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if(child == 0)
    {
        constexpr uid_t Nobody = 65534;
        if(geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
            _exit(100);
        CQVImage image(4, 4, CMultiVar<int>(1), EPixelFormat_C1_U8);
        _exit(image.Save(path.c_str()).GetResultCode() & 0xFF);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 100) << "the child could not become an unprivileged user";
    EXPECT_EQ(WEXITSTATUS(status), EResult_FailedToWrite);
    EXPECT_EQ(ScratchFolder::ReadBytes(target), "old");
    fs::permissions(locked, fs::perms::owner_all);
}
