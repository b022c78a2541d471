#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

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
    ASSERT_EQ(data.Read(PathOf(folder, "fifty.bin"), 100).GetResultCode(), 0);
    EXPECT_EQ(data.GetBufferSize(), 50);
    EXPECT_TRUE(static_cast<bool>(data));
    ASSERT_EQ(data.Read(PathOf(folder, "fifty.bin"), 10).GetResultCode(), 0);
    EXPECT_EQ(Content(data), std::string(10, 'x'));
    EXPECT_EQ(std::wstring(data.GetFileNameWithPath().GetString()), folder.WideFile("fifty.bin"));

    ASSERT_EQ(data.Read(PathOf(folder, "empty.bin")).GetResultCode(), 0);
    EXPECT_EQ(data.GetBufferSize(), 0);
    EXPECT_TRUE(data.IsEmpty());

    EXPECT_EQ(data.Read(PathOf(folder, "missing.bin")).GetResultCode(), 12);
    EXPECT_EQ(data.Read(CQVString<wchar_t>(folder.Wide().c_str())).GetResultCode(), 12);
    EXPECT_EQ(std::wstring(data.GetFileNameWithPath().GetString()), folder.WideFile("empty.bin"));
}

TEST(ImageFileDataTest, DelayLoadReadsOnDemand)
{
    ScratchFolder folder;
    ScratchFolder::WriteBytes(folder.File("data.bin"), "0123456789");
    CQVImageFileData data;
    ASSERT_EQ(data.Read(PathOf(folder, "data.bin"), 0, nullptr, true).GetResultCode(), 0);
    EXPECT_EQ(data.GetBuffer(), nullptr);
    EXPECT_EQ(data.GetBufferSize(), 0);
    EXPECT_FALSE(data.IsEmpty());
    EXPECT_TRUE(data.IsDelayLoad());
    CQVImageFileWorkStatus status;
    ASSERT_EQ(data.Load(&status).GetResultCode(), 0);
    EXPECT_EQ(Content(data), "0123456789");
    EXPECT_TRUE(data.IsDelayLoad());
    EXPECT_EQ(status.GetCurrentSizeBytes(), 10);
    EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_None);
    // The file is closed now; loading again finds no open file.
    EXPECT_EQ(data.Load().GetResultCode(), 12);

    CQVImageFileData whole;
    ASSERT_EQ(whole.Read(PathOf(folder, "data.bin")).GetResultCode(), 0);
    EXPECT_EQ(whole.Load().GetResultCode(), 0);
    EXPECT_EQ(Content(whole), "0123456789");
}

TEST(ImageFileDataTest, AbortAndWrite)
{
    ScratchFolder folder;
    ScratchFolder::WriteBytes(folder.File("data.bin"), "abc");
    CQVImageFileData data;
    ASSERT_EQ(data.Read(PathOf(folder, "data.bin")).GetResultCode(), 0);
    CQVImageFileWorkStatus status;
    status.Abort();
    ScratchFolder::WriteBytes(folder.File("other.bin"), "defg");
    EXPECT_EQ(data.Read(PathOf(folder, "other.bin"), 0, &status).GetResultCode(), 112);
    EXPECT_EQ(std::wstring(data.GetFileNameWithPath().GetString()), folder.WideFile("data.bin"));

    CQVImageFileData written;
    written.Alloc(3);
    std::memcpy(written.GetBuffer(), "xyz", 3);
    ASSERT_EQ(written.Write(PathOf(folder, "out.bin")).GetResultCode(), 0);
    EXPECT_EQ(ScratchFolder::ReadBytes(folder.File("out.bin")), "xyz");
    EXPECT_EQ(written.Write(PathOf(folder, "out.bin"), &status).GetResultCode(), 112);

    CQVImageFileData nothing;
    ASSERT_EQ(nothing.Write(PathOf(folder, "out.bin")).GetResultCode(), 0);
    EXPECT_EQ(ScratchFolder::ReadBytes(folder.File("out.bin")), "");
    EXPECT_EQ(nothing.Write(CQVString<wchar_t>(folder.Wide().c_str())).GetResultCode(), 12);
}

TEST(ImageFileDataTest, BuffersAndCopies)
{
    CQVImageFileData data;
    ASSERT_EQ(data.Alloc(4).GetResultCode(), 0);
    std::memcpy(data.GetBuffer(), "abcd", 4);
    data.SetOnlyCurrentPage(true);
    ASSERT_EQ(data.Realloc(6).GetResultCode(), 0);
    EXPECT_EQ(data.GetBufferSize(), 6);
    EXPECT_EQ(std::memcmp(data.GetBuffer(), "abcd", 4), 0);
    EXPECT_TRUE(data.IsOnlyCurrentPage());

    CQVImageFileData copy(data);
    EXPECT_NE(copy.GetBuffer(), data.GetBuffer());
    EXPECT_EQ(copy.GetBufferSize(), 6);
    EXPECT_TRUE(copy.IsOnlyCurrentPage());
    EXPECT_EQ(copy.Assign(static_cast<const CQVImageFileData*>(nullptr)).GetResultCode(), 13);

    // Alloc starts over: the only-current-page request goes.
    ASSERT_EQ(data.Alloc(2).GetResultCode(), 0);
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
