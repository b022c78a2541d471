#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CQVImageDecodeDataBase.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"
#include "CQVString.h"
#include "ScratchFolder.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
CQVString<wchar_t> PathOf(const ScratchFolder& folder, const std::string& name)
{
    return CQVString<wchar_t>(folder.WideFile(name).c_str());
}

std::string Content(const CQVImageFileData& data)
{
    return std::string(reinterpret_cast<const char*>(data.GetBuffer()), static_cast<size_t>(data.GetBufferSize()));
}
} // namespace

TEST(ImageFileDataTest, ReadWholeOrPartOfAFile)
{
    ScratchFolder folder;
    const std::string bytes(50, 'x');
    ScratchFolder::WriteBytes(folder.File("fifty.bin"), bytes);
    ScratchFolder::WriteBytes(folder.File("empty.bin"), "");

    CQVImageFileData data;
    EXPECT_TRUE(data.IsEmpty());
    EXPECT_FALSE(static_cast<bool>(data));
    ASSERT_EQ(data.Read(PathOf(folder, "fifty.bin"), 100).GetResultCode(), EResult_OK);
    EXPECT_EQ(data.GetBufferSize(), 50);
    EXPECT_TRUE(static_cast<bool>(data));
    ASSERT_EQ(data.Read(PathOf(folder, "fifty.bin"), 10).GetResultCode(), EResult_OK);
    EXPECT_EQ(Content(data), std::string(10, 'x'));
    EXPECT_EQ(std::wstring(data.GetFileNameWithPath().GetString()), folder.WideFile("fifty.bin"));

    ASSERT_EQ(data.Read(PathOf(folder, "empty.bin")).GetResultCode(), EResult_OK);
    EXPECT_EQ(data.GetBufferSize(), 0);
    EXPECT_TRUE(data.IsEmpty());

    EXPECT_EQ(data.Read(PathOf(folder, "missing.bin")).GetResultCode(), EResult_InvalidParameter);
    EXPECT_EQ(data.Read(CQVString<wchar_t>(folder.Wide().c_str())).GetResultCode(), EResult_InvalidParameter);
    EXPECT_EQ(std::wstring(data.GetFileNameWithPath().GetString()), folder.WideFile("empty.bin"));
}

TEST(ImageFileDataTest, DelayLoadReadsOnDemand)
{
    ScratchFolder folder;
    ScratchFolder::WriteBytes(folder.File("data.bin"), "0123456789");
    CQVImageFileData data;
    ASSERT_EQ(data.Read(PathOf(folder, "data.bin"), 0, nullptr, true).GetResultCode(), EResult_OK);
    EXPECT_EQ(data.GetBuffer(), nullptr);
    EXPECT_EQ(data.GetBufferSize(), 0);
    EXPECT_FALSE(data.IsEmpty());
    EXPECT_TRUE(data.IsDelayLoad());
    CQVImageFileWorkStatus status;
    ASSERT_EQ(data.Load(&status).GetResultCode(), EResult_OK);
    EXPECT_EQ(Content(data), "0123456789");
    EXPECT_TRUE(data.IsDelayLoad());
    EXPECT_EQ(status.GetCurrentSizeBytes(), 10);
    EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_None);
    // The file is closed now; loading again finds no open file.
    EXPECT_EQ(data.Load().GetResultCode(), EResult_InvalidParameter);

    CQVImageFileData whole;
    ASSERT_EQ(whole.Read(PathOf(folder, "data.bin")).GetResultCode(), EResult_OK);
    EXPECT_EQ(whole.Load().GetResultCode(), EResult_OK);
    EXPECT_EQ(Content(whole), "0123456789");
}

TEST(ImageFileDataTest, AbortAndWrite)
{
    ScratchFolder folder;
    ScratchFolder::WriteBytes(folder.File("data.bin"), "abc");
    CQVImageFileData data;
    ASSERT_EQ(data.Read(PathOf(folder, "data.bin")).GetResultCode(), EResult_OK);
    CQVImageFileWorkStatus status;
    status.Abort();
    ScratchFolder::WriteBytes(folder.File("other.bin"), "defg");
    EXPECT_EQ(data.Read(PathOf(folder, "other.bin"), 0, &status).GetResultCode(), EResult_Abort);
    EXPECT_EQ(std::wstring(data.GetFileNameWithPath().GetString()), folder.WideFile("data.bin"));

    CQVImageFileData written;
    written.Alloc(3);
    std::memcpy(written.GetBuffer(), "xyz", 3);
    ASSERT_EQ(written.Write(PathOf(folder, "out.bin")).GetResultCode(), EResult_OK);
    EXPECT_EQ(ScratchFolder::ReadBytes(folder.File("out.bin")), "xyz");
    EXPECT_EQ(written.Write(PathOf(folder, "out.bin"), &status).GetResultCode(), EResult_Abort);

    CQVImageFileData nothing;
    ASSERT_EQ(nothing.Write(PathOf(folder, "out.bin")).GetResultCode(), EResult_OK);
    EXPECT_EQ(ScratchFolder::ReadBytes(folder.File("out.bin")), "");
    EXPECT_EQ(nothing.Write(CQVString<wchar_t>(folder.Wide().c_str())).GetResultCode(), EResult_InvalidParameter);
}

TEST(ImageFileDataTest, BuffersAndCopies)
{
    CQVImageFileData data;
    ASSERT_EQ(data.Alloc(4).GetResultCode(), EResult_OK);
    std::memcpy(data.GetBuffer(), "abcd", 4);
    data.SetOnlyCurrentPage(true);
    ASSERT_EQ(data.Realloc(6).GetResultCode(), EResult_OK);
    EXPECT_EQ(data.GetBufferSize(), 6);
    EXPECT_EQ(std::memcmp(data.GetBuffer(), "abcd", 4), 0);
    EXPECT_TRUE(data.IsOnlyCurrentPage());

    CQVImageFileData copy(data);
    EXPECT_NE(copy.GetBuffer(), data.GetBuffer());
    EXPECT_EQ(copy.GetBufferSize(), 6);
    EXPECT_TRUE(copy.IsOnlyCurrentPage());
    EXPECT_EQ(copy.Assign(static_cast<const CQVImageFileData*>(nullptr)).GetResultCode(), EResult_NullPointer);

    // Alloc starts over: the only-current-page request goes.
    ASSERT_EQ(data.Alloc(2).GetResultCode(), EResult_OK);
    EXPECT_FALSE(data.IsOnlyCurrentPage());

    // A data that does not own its buffer leaves it alive.
    signed char* kept = nullptr;
    {
        CQVImageFileData borrowed;
        borrowed.Alloc(8);
        EXPECT_TRUE(borrowed.SetOwner(false));
        EXPECT_FALSE(borrowed.SetOwner(false));
        kept = borrowed.GetBuffer();
    }
    kept[7] = 1;
    std::free(kept);

    data.Clear();
    EXPECT_TRUE(data.IsEmpty());
}

// A write that fails (here: the file size limit of the process stands in for a full disk) reports
// EResult_FailedToWrite and leaves the file it was to replace as it was; so does an abort. No
// temporary file stays behind.
TEST(ImageFileDataTest, FailedWriteKeepsTheOldFile)
{
    ScratchFolder folder;
    ScratchFolder::WriteBytes(folder.File("kept.bin"), "old content");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if(child == 0)
    {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        CQVImageFileData data;
        data.Alloc(3 * 1048576);
        std::memset(data.GetBuffer(), 'n', 3 * 1048576);
        _exit(data.Write(PathOf(folder, "kept.bin")).GetResultCode());
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), EResult_FailedToWrite);
    EXPECT_EQ(ScratchFolder::ReadBytes(folder.File("kept.bin")), "old content");

    CQVImageFileData data;
    data.Alloc(5);
    std::memcpy(data.GetBuffer(), "fresh", 5);
    CQVImageFileWorkStatus aborted;
    aborted.Abort();
    EXPECT_EQ(data.Write(PathOf(folder, "kept.bin"), &aborted).GetResultCode(), EResult_Abort);
    EXPECT_EQ(ScratchFolder::ReadBytes(folder.File("kept.bin")), "old content");
    ASSERT_EQ(data.Write(PathOf(folder, "kept.bin")).GetResultCode(), EResult_OK);
    EXPECT_EQ(ScratchFolder::ReadBytes(folder.File("kept.bin")), "fresh");
    size_t files = 0;
    for([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++files;
    EXPECT_EQ(files, 1u);
}

// A replaced file keeps its permissions; a write through a symbolic link replaces the file it names.
TEST(ImageFileDataTest, ReplacementKeepsModeAndLinks)
{
    ScratchFolder folder;
    ScratchFolder::WriteBytes(folder.File("target.bin"), "a");
    std::filesystem::permissions(folder.File("target.bin"), std::filesystem::perms::owner_read |
                                                                std::filesystem::perms::owner_write |
                                                                std::filesystem::perms::group_read);
    std::filesystem::create_symlink(folder.File("target.bin"), folder.File("link.bin"));
    CQVImageFileData data;
    data.Alloc(2);
    std::memcpy(data.GetBuffer(), "bc", 2);
    ASSERT_EQ(data.Write(PathOf(folder, "link.bin")).GetResultCode(), EResult_OK);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.bin")));
    EXPECT_EQ(ScratchFolder::ReadBytes(folder.File("target.bin")), "bc");
    EXPECT_EQ(std::filesystem::status(folder.File("target.bin")).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    EXPECT_EQ(data.Write(CQVString<wchar_t>((folder.Wide() + L"/missing/x.bin").c_str())).GetResultCode(),
              EResult_FailedToWrite);
}

TEST(ImageFileDataTest, DecodeSourceFollowsTheBytes)
{
    ScratchFolder folder;
    ScratchFolder::WriteBytes(folder.File("data.bin"), "0123456789");
    CQVImageFileData data;
    ASSERT_NE(data.GetImageDecodeData(), nullptr);
    EXPECT_EQ(data.GetImageDecodeData()->GetSize(), 0);
    ASSERT_EQ(data.Read(PathOf(folder, "data.bin"), 0, nullptr, true).GetResultCode(), EResult_OK);
    CQVImageDecodeDataBase* source = data.GetImageDecodeData();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetSourceType(), 2);
    EXPECT_EQ(source->GetSize(), 10);
    EXPECT_EQ(source->Compare("0123", 4), 0);
    ASSERT_EQ(data.Load().GetResultCode(), EResult_OK);
    source = data.GetImageDecodeData();
    EXPECT_EQ(source->GetSourceType(), 1);
    EXPECT_EQ(source->GetSize(), 10);
    ASSERT_EQ(data.Realloc(4).GetResultCode(), EResult_OK);
    EXPECT_EQ(data.GetImageDecodeData()->GetSize(), 4);
    EXPECT_EQ(data.GetImageDecodeData()->Compare("0123", 4), 0);
    data.Clear();
    EXPECT_EQ(data.GetImageDecodeData()->GetSize(), 0);
}
