// The thumbnail library keeps its own copy of the result codes, linking nothing of PixoriaLib; the
// codes it shares must keep PixoriaLib's numbers, so a caller reads both libraries' codes alike.
#include "ThumbnailResult.h"
#include "CResult.h"

#include <gtest/gtest.h>

TEST(ThumbnailResultTest, SharedCodesKeepTheLibrarysNumbers)
{
    namespace Own = VantoriumThumbnail;
    namespace Library = PixoriaLib;
    const struct
    {
        int own;
        int library;
    } cases[] = {
        {Own::EResult_UnknownError, Library::EResult_UnknownError},
        {Own::EResult_OK, Library::EResult_OK},
        {Own::EResult_PartialOK, Library::EResult_PartialOK},
        {Own::EResult_InvalidParameter, Library::EResult_InvalidParameter},
        {Own::EResult_NullPointer, Library::EResult_NullPointer},
        {Own::EResult_NotEnoughMemory, Library::EResult_NotEnoughMemory},
        {Own::EResult_FailedToOpen, Library::EResult_FailedToOpen},
        {Own::EResult_FailedToWrite, Library::EResult_FailedToWrite},
        {Own::EResult_InvalidFile, Library::EResult_InvalidFile},
        {Own::EResult_DidNotImplement, Library::EResult_DidNotImplement},
    };
    for(const auto& c : cases)
        EXPECT_EQ(c.own, c.library);
}
