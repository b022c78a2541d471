// The codec list, the codec manager and the codec base class.
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageCodecBMP.h"
#include "CQVImageCodecJPEG.h"
#include "CQVImageCodecList.h"
#include "CQVImageCodecManager.h"
#include "CQVImageCodecPNG.h"
#include "CQVImageCodecQVIF.h"
#include "CQVImageCodecTIFF.h"
#include "CQVImageCodecVideo.h"
#include "CQVImageFileData.h"
#include "FileDataBytes.h"
#include "QvifLayout.h"
#include "ScratchFolder.h"
#include "TestPageCodec.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
using FileDataBytes::DataOf;

// A codec that takes everything and answers decoding and encoding with its own marks.
class CMarkCodec : public CQVImageCodecBase
{
public:
    explicit CMarkCodec(int mark = 120) : m_mark(mark) {}
    CQVBase* DuplicateObject() const override { return new CMarkCodec(m_mark); }
    long long GetClassType() const override { return static_cast<long long>(typeid(CMarkCodec).hash_code()); }
    const CResult CheckSignature(const CQVImageFileData&) const override { return EResult_PartialOK; }
    const CResult Decode(CQVImageFileData&, CQVImage&, CQVImageFileWorkStatus*) const override
    {
        return static_cast<EResult>(m_mark);
    }
    const CResult Encode(const CQVImage&, CQVImageFileData&, bool, int, CQVImageFileWorkStatus*) const override
    {
        return static_cast<EResult>(m_mark + 1);
    }

private:
    int m_mark;
};

// The status steps that codecs share, reached as a codec written by a client reaches them.
class CStatusStepsCodec : public CQVImageCodecBase
{
public:
    using CQVImageCodecBase::CountStatusPage;
    using CQVImageCodecBase::SetStatusAction;
    using CQVImageCodecBase::StartPageDecode;
};
} // namespace

TEST(CodecFrameTest, ListHoldsTheSixCodecsInOrder)
{
    const CQVImageCodecList* list = CQVImageCodecList::GetInstance();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list, CQVImageCodecList::GetInstance());
    const std::vector<CQVImageCodecBase*>& codecs = *list->GetList();
    ASSERT_GE(codecs.size(), 6u);
    EXPECT_NE(dynamic_cast<CQVImageCodecBMP*>(codecs[CQVImageCodecManager::EImageCodecType_BMP]), nullptr);
    EXPECT_NE(dynamic_cast<CQVImageCodecJPEG*>(codecs[CQVImageCodecManager::EImageCodecType_JPEG]), nullptr);
    EXPECT_NE(dynamic_cast<CQVImageCodecTIFF*>(codecs[CQVImageCodecManager::EImageCodecType_TIFF]), nullptr);
    EXPECT_NE(dynamic_cast<CQVImageCodecPNG*>(codecs[CQVImageCodecManager::EImageCodecType_PNG]), nullptr);
    EXPECT_NE(dynamic_cast<CQVImageCodecQVIF*>(codecs[CQVImageCodecManager::EImageCodecType_QVIF]), nullptr);
    EXPECT_NE(dynamic_cast<CQVImageCodecVideo*>(codecs[CQVImageCodecManager::EImageCodecType_Video]), nullptr);

    // Codecs are stateless: a duplicate is a new default codec of the same class.
    std::unique_ptr<CQVBase> duplicate(codecs[2]->DuplicateObject());
    ASSERT_NE(dynamic_cast<CQVImageCodecTIFF*>(duplicate.get()), nullptr);
    EXPECT_NE(duplicate.get(), codecs[2]);
    EXPECT_EQ(duplicate->GetClassType(), codecs[2]->GetClassType());
    EXPECT_NE(codecs[0]->GetClassType(), codecs[1]->GetClassType());
}

TEST(CodecFrameTest, DecodeAsksTheCodecsInListOrder)
{
    CQVImage image;
    CQVImageFileData empty;
    EXPECT_EQ(CQVImageCodecManager::Decode(empty, image, nullptr).GetResultCode(), EResult_NullPointer);
    CQVImageFileData data = DataOf("bytes of no known kind");
    EXPECT_EQ(CQVImageCodecManager::Decode(data, image, nullptr).GetResultCode(), EResult_FailedToProcess);

    // Added codecs are asked after the six, in the order they were added; the first that takes the
    // data decides, even when it fails.
    EXPECT_EQ(CQVImageCodecList::AddImageCodec(static_cast<const CQVImageCodecBase*>(nullptr)).GetResultCode(),
              EResult_UnknownError);
    const size_t before = CQVImageCodecList::GetInstance()->GetList()->size();
    EXPECT_EQ(CQVImageCodecManager::AddImageFormat(CMarkCodec(120)).GetResultCode(), EResult_OK);
    EXPECT_EQ(CQVImageCodecList::AddImageCodec(CMarkCodec(130)).GetResultCode(), EResult_OK);
    EXPECT_EQ(CQVImageCodecList::GetInstance()->GetList()->size(), before + 2);
    EXPECT_EQ(CQVImageCodecManager::Decode(data, image, nullptr).GetResultCode(), EResult_ShapeMismatched);

    // A codec whose copy is not a codec of its own class is refused.
    class CNoCopy : public CQVImageCodecBase
    {
    public:
        CQVBase* DuplicateObject() const override { return nullptr; }
    };
    EXPECT_EQ(CQVImageCodecList::AddImageCodec(CNoCopy()).GetResultCode(), EResult_UnknownError);
}

TEST(CodecFrameTest, EncodePicksTheCodecByIndex)
{
    CQVImage image(2, 2, CMultiVar<int>(1), EPixelFormat_C1_U8);
    CQVImageFileData data;
    const auto past = static_cast<CQVImageCodecManager::EImageCodecType>(6);
    EXPECT_EQ(CQVImageCodecManager::Encode(image, data, past, true, 6, nullptr).GetResultCode(),
              EResult_InvalidParameter);
    EXPECT_EQ(CQVImageCodecManager::Encode(image, data, static_cast<CQVImageCodecManager::EImageCodecType>(-1), true, 6,
                                           nullptr)
                  .GetResultCode(),
              EResult_InvalidParameter);
    EXPECT_EQ(CQVImageCodecManager::Encode(image, data, CQVImageCodecManager::EImageCodecType_Video, true, 6, nullptr)
                  .GetResultCode(),
              EResult_DidNotImplement);
    CQVImageCodecList::AddImageCodec(CMarkCodec(140));
    EXPECT_EQ(CQVImageCodecManager::Encode(image, data, past, true, 6, nullptr).GetResultCode(), EResult_NeedToLoad);
}

TEST(CodecFrameTest, BaseClassDefaults)
{
    const CQVImageCodecBase codec;
    signed char version = 5;
    EXPECT_EQ(codec.GetFileVersion(L"x", version).GetResultCode(), EResult_DidNotImplement);
    EXPECT_EQ(version, -1);
    EXPECT_EQ(codec.GetFileVersion(L"x", static_cast<signed char*>(nullptr)).GetResultCode(), EResult_NullPointer);
    int count = 5;
    EXPECT_EQ(codec.GetPageCount(L"x", count).GetResultCode(), EResult_DidNotImplement);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(codec.GetPageCount(nullptr, &count).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(codec.GetPageCount(L"x", static_cast<int*>(nullptr)).GetResultCode(), EResult_NullPointer);
    CQVImage image;
    EXPECT_EQ(codec.DecodeSpecificPage(L"x", 0, image).GetResultCode(), EResult_DidNotImplement);
    EXPECT_EQ(codec.DecodeSpecificPage(nullptr, 0, &image).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(codec.DecodeSpecificPage(L"x", 0, static_cast<CQVImage*>(nullptr)).GetResultCode(), EResult_NullPointer);
    CQVImageFileData data;
    EXPECT_EQ(codec.CheckSignature(data).GetResultCode(), EResult_DidNotImplement);
    EXPECT_EQ(codec.Decode(data, image, nullptr).GetResultCode(), EResult_DidNotImplement);
}

TEST(CodecFrameTest, StatusStepsCountPagesAndAnswerAnAbort)
{
    // Without a status nothing is reported and nothing is aborted.
    CStatusStepsCodec::SetStatusAction(nullptr, CQVImageFileWorkStatus::EAction_Encoding);
    EXPECT_EQ(CStatusStepsCodec::CountStatusPage(nullptr, CQVImageFileWorkStatus::EAction_Decoding, 10).GetResultCode(),
              EResult_OK);

    CQVImageFileWorkStatus status;
    status.SetCurrentNumber(4);
    status.SetCurrentSizeBytes(100);
    CStatusStepsCodec::SetStatusAction(&status, CQVImageFileWorkStatus::EAction_Validating);
    EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_Validating);
    EXPECT_EQ(CStatusStepsCodec::CountStatusPage(&status, CQVImageFileWorkStatus::EAction_Decoding, 28).GetResultCode(),
              EResult_OK);
    EXPECT_EQ(status.GetCurrentNumber(), 5);
    EXPECT_EQ(status.GetCurrentSizeBytes(), 128);
    EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_Decoding);

    // An abort is answered after the page is counted, and the request stays for the caller to see.
    status.Abort();
    EXPECT_EQ(CStatusStepsCodec::CountStatusPage(&status, CQVImageFileWorkStatus::EAction_Encoding).GetResultCode(),
              EResult_Abort);
    EXPECT_EQ(status.GetCurrentNumber(), 6);
    EXPECT_EQ(status.GetCurrentSizeBytes(), 128);
    EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_Encoding);
    EXPECT_TRUE(status.IsAbort());
}

TEST(CodecFrameTest, StartPageDecodeLoadsTheFileThenCountsThePage)
{
    ScratchFolder folder;
    ScratchFolder::WriteBytes(folder.File("page.bin"), "bytes of one page");
    CQVImageFileData data;
    ASSERT_EQ(data.Read(CQVString<wchar_t>(folder.WideFile("page.bin").c_str()), 0, nullptr, true).GetResultCode(),
              EResult_OK);
    CQVImageFileWorkStatus status;
    EXPECT_EQ(CStatusStepsCodec::StartPageDecode(data, &status).GetResultCode(), EResult_OK);
    EXPECT_EQ(data.GetBufferSize(), 17);
    EXPECT_EQ(status.GetCurrentNumber(), 1);
    EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_Decoding);

    // A Load that fails ends the start with its code, before the page is counted.
    EXPECT_EQ(data.Load().GetResultCode(), EResult_InvalidParameter);
    EXPECT_EQ(CStatusStepsCodec::StartPageDecode(data, &status).GetResultCode(), EResult_InvalidParameter);
    EXPECT_EQ(status.GetCurrentNumber(), 1);

    CQVImageFileData whole = DataOf("bytes");
    status.Abort();
    EXPECT_EQ(CStatusStepsCodec::StartPageDecode(whole, &status).GetResultCode(), EResult_Abort);
    EXPECT_EQ(status.GetCurrentNumber(), 2);
    EXPECT_EQ(CStatusStepsCodec::StartPageDecode(whole, nullptr).GetResultCode(), EResult_OK);
}

TEST(CodecFrameTest, QVIFFileVersion)
{
    ScratchFolder folder;
    std::string good(Qvif::Signature);
    good.push_back(5);
    good.resize(60, '\0');
    ScratchFolder::WriteBytes(folder.File("good.qvif"), good);
    ScratchFolder::WriteBytes(folder.File("short.qvif"), good.substr(0, 51));
    std::string wrong = good;
    wrong[0] = 'k';
    ScratchFolder::WriteBytes(folder.File("wrong.qvif"), wrong);

    const CQVImageCodecQVIF codec;
    signed char version = 0;
    EXPECT_EQ(codec.GetFileVersion(folder.WideFile("good.qvif").c_str(), version).GetResultCode(), EResult_OK);
    EXPECT_EQ(version, 5);
    version = 0;
    EXPECT_EQ(codec.GetFileVersion(folder.WideFile("short.qvif").c_str(), version).GetResultCode(),
              EResult_InvalidFile);
    EXPECT_EQ(codec.GetFileVersion(folder.WideFile("wrong.qvif").c_str(), version).GetResultCode(),
              EResult_InvalidFile);
    EXPECT_EQ(codec.GetFileVersion(folder.WideFile("missing.qvif").c_str(), version).GetResultCode(),
              EResult_FailedToOpen);
    EXPECT_EQ(codec.GetFileVersion(folder.Wide().c_str(), version).GetResultCode(), EResult_FailedToOpen);
    EXPECT_EQ(codec.GetFileVersion(L"", version).GetResultCode(), EResult_EmptyElement);
    EXPECT_EQ(codec.GetFileVersion(nullptr, version).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(version, 0);

    // The image asks the codec about its selected page's file.
    CQVImage image;
    image.SetFileNameWithPath(folder.WideFile("good.qvif").c_str());
    EXPECT_EQ(image.GetVersion(), 5);
    image.SetFileNameWithPath(folder.WideFile("wrong.qvif").c_str());
    EXPECT_EQ(image.GetVersion(), 6);
}
