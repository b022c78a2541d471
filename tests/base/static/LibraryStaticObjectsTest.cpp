#include <gtest/gtest.h>

#include "CQVImageCodecList.h"
#include "ClipboardFormatRegistry.h"
#include "GUIPerformanceCounter.h"
#include "ImageClipboardFormat.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

TEST(LibraryStaticObjectsTest, LoadTimeObjectsExist)
{
    // The image clipboard format was registered when the library was loaded.
    EXPECT_GE(g_imageClipboardFormat, Sys::FirstRegisteredClipboardFormat);
    EXPECT_STREQ(ImageClipboardFormatName, L"Kestrelvane.ClipboardFormat.CQVImage");

    const CQVImageCodecList* list = CQVImageCodecList::GetInstance();
    ASSERT_NE(list->GetList(), nullptr);
    EXPECT_EQ(list->GetList()->size(), 6u);

    GUI::g_performanceCounter.Start();
    GUI::g_performanceCounter.CheckPoint();
    EXPECT_EQ(GUI::g_performanceCounter.GetCheckPointCount(), 1);
}
