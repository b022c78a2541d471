#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "CQVImageExtraDataColor.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

TEST(ImageExtraDataColorTest, DefaultRecordIsFourBytesOfBGR)
{
    const CQVImageExtraDataColor color;
    EXPECT_EQ(color.GetExtraDataType(), EImageExtraDataType_Color);
    EXPECT_EQ(color.GetTypeNumber(), 1);
    EXPECT_EQ(color.GetInstanceVersion(), 1);
    EXPECT_EQ(color.GetDataSize(1), 4);
    EXPECT_EQ(color.GetDataSize(-1), 4);
    EXPECT_EQ(color.GetColorSequence(), EColorSequence_BGR);
    const unsigned char zero[4] = {0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(color.GetBuffer(), zero, 4), 0);
}

TEST(ImageExtraDataColorTest, RecordIsTheLittleEndianSequence)
{
    CQVImageExtraDataColor color;
    color.SetColorSequence(EColorSequence_BGRA);
    const unsigned char bgra[4] = {2, 0, 0, 0};
    EXPECT_EQ(std::memcmp(color.GetBuffer(), bgra, 4), 0);

    const unsigned char rgb[4] = {1, 0, 0, 0};
    EXPECT_EQ(color.SetBuffer(rgb, 2).GetResultCode(), EResult_UnknownError);
    EXPECT_EQ(color.SetBuffer(nullptr, 1).GetResultCode(), EResult_UnknownError);
    EXPECT_EQ(color.GetColorSequence(), EColorSequence_BGRA);
    EXPECT_EQ(color.SetBuffer(rgb, 1).GetResultCode(), EResult_OK);
    EXPECT_EQ(color.GetColorSequence(), EColorSequence_RGB);
}

TEST(ImageExtraDataColorTest, CopiesTakeTheSequence)
{
    CQVImageExtraDataColor color;
    color.SetColorSequence(EColorSequence_HSV);

    std::unique_ptr<CQVBase> duplicate(color.DuplicateObject());
    auto* copy = dynamic_cast<CQVImageExtraDataColor*>(duplicate.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetColorSequence(), EColorSequence_HSV);
    EXPECT_EQ(copy->GetClassType(), color.GetClassType());

    std::unique_ptr<CQVBase> fresh(color.CreateNewObject());
    ASSERT_NE(dynamic_cast<CQVImageExtraDataColor*>(fresh.get()), nullptr);
    EXPECT_EQ(static_cast<CQVImageExtraDataColor*>(fresh.get())->GetColorSequence(), EColorSequence_BGR);

    CQVImageExtraDataColor target;
    EXPECT_EQ(target.Set(&color).GetResultCode(), EResult_OK);
    EXPECT_EQ(target.GetColorSequence(), EColorSequence_HSV);
    EXPECT_EQ(target.Set(static_cast<const CQVImageExtraDataColor*>(nullptr)).GetResultCode(), EResult_NullPointer);
    const CQVImageExtraDataColor fromPointer(&color);
    EXPECT_EQ(fromPointer.GetColorSequence(), EColorSequence_HSV);
}

TEST(ImageExtraDataColorTest, BaseClassIsNotCreatable)
{
    const CQVImageExtraDataColor color;
    const CQVImageExtraDataBase& base = color;
    EXPECT_EQ(base.CQVImageExtraDataBase::DuplicateObject(), nullptr);
    EXPECT_EQ(base.CQVImageExtraDataBase::CreateNewObject(), nullptr);
    EXPECT_EQ(base.CQVImageExtraDataBase::GetBuffer(), nullptr);
    EXPECT_NE(base.CQVImageExtraDataBase::GetClassType(), color.GetClassType());
}
