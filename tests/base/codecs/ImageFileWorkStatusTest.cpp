#include <gtest/gtest.h>

#include <memory>

#include "CQVImageFileWorkStatus.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
void Fill(CQVImageFileWorkStatus& status)
{
    status.SetBusy(true);
    status.Abort();
    status.SetCurrentAction(CQVImageFileWorkStatus::EAction_Decoding);
    status.SetTotalCount(1);
    status.SetTotalCountOfFiles(2);
    status.SetTotalSizeBytes(3);
    status.SetCurrentNumber(4);
    status.SetCurrentNumberOfFiles(5);
    status.SetCurrentSizeBytes(6);
    status.SetFilePath(CQVString<wchar_t>(L"/data/a.bmp"));
}
} // namespace

TEST(ImageFileWorkStatusTest, BusyEndClearsTheAbortButKeepsTheCounts)
{
    CQVImageFileWorkStatus status;
    Fill(status);
    EXPECT_TRUE(status.IsAbort());
    status.SetBusy(false);
    EXPECT_FALSE(status.IsAbort());
    EXPECT_FALSE(status.IsBusy());
    EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_None);
    EXPECT_EQ(status.GetTotalCountOfFiles(), 2);
    EXPECT_EQ(status.GetCurrentSizeBytes(), 6);
    EXPECT_STREQ(status.GetFilePath().GetString(), L"/data/a.bmp");
}

TEST(ImageFileWorkStatusTest, ClearAndCopies)
{
    CQVImageFileWorkStatus status;
    Fill(status);
    CQVImageFileWorkStatus copy(status);
    EXPECT_TRUE(copy.IsBusy());
    EXPECT_TRUE(copy.IsAbort());
    EXPECT_EQ(copy.GetCurrentAction(), CQVImageFileWorkStatus::EAction_Decoding);
    EXPECT_EQ(copy.GetTotalCount(), 1);
    EXPECT_EQ(copy.GetTotalSizeBytes(), 3);
    EXPECT_EQ(copy.GetCurrentNumber(), 4);
    EXPECT_EQ(copy.GetCurrentNumberOfFiles(), 5);
    EXPECT_STREQ(copy.GetFilePath().GetString(), L"/data/a.bmp");

    EXPECT_EQ(copy.Assign(static_cast<const CQVImageFileWorkStatus*>(nullptr)).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(copy.GetCurrentNumber(), 4);

    EXPECT_EQ(status.Clear().GetResultCode(), EResult_OK);
    EXPECT_FALSE(status.IsBusy());
    EXPECT_FALSE(status.IsAbort());
    EXPECT_EQ(status.GetTotalCount(), 0);
    EXPECT_EQ(status.GetTotalCountOfFiles(), 0);
    EXPECT_EQ(status.GetTotalSizeBytes(), 0);
    EXPECT_EQ(status.GetCurrentNumber(), 0);
    EXPECT_EQ(status.GetCurrentNumberOfFiles(), 0);
    EXPECT_EQ(status.GetCurrentSizeBytes(), 0);
    EXPECT_TRUE(status.GetFilePath().IsEmpty());

    copy = status;
    EXPECT_EQ(copy.GetCurrentNumberOfFiles(), 0);
    std::unique_ptr<CQVBase> duplicate(copy.DuplicateObject());
    ASSERT_NE(dynamic_cast<CQVImageFileWorkStatus*>(duplicate.get()), nullptr);
}
