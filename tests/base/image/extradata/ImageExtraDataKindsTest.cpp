// The extra data kinds: their type numbers, versions and record layouts, restoring from stored
// records, and copies.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "CQVImageExtraDataCT.h"
#include "CQVImageExtraDataFT.h"
#include "CQVImageExtraDataHeightMap.h"
#include "CQVImageExtraDataRFT.h"
#include "CQVImageExtraDataRadonTransform.h"
#include "CQVImageExtraDataST.h"
#include "CQVImageExtraDataWT.h"
#include "CQVImageExtraDataXYZ.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
using Bytes = std::vector<unsigned char>;

Bytes RecordOf(const CQVImageExtraDataBase& block, int version)
{
    const long long size = block.GetDataSize(version);
    return Bytes(block.GetBuffer(), block.GetBuffer() + size);
}

void Put64(Bytes& bytes, size_t offset, long long value)
{
    for(int i = 0; i < 8; ++i)
        bytes[offset + i] = static_cast<unsigned char>(static_cast<unsigned long long>(value) >> (8 * i));
}

void Put32(Bytes& bytes, size_t offset, int value)
{
    for(int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<unsigned char>(static_cast<unsigned int>(value) >> (8 * i));
}

void PutDouble(Bytes& bytes, size_t offset, double value)
{
    std::memcpy(bytes.data() + offset, &value, 8);
}

// The stored form of the original-image fields as their defaults give them.
Bytes DefaultOriginalImage(size_t recordSize)
{
    Bytes bytes(recordSize, 0);
    Put32(bytes, 16, 4);
    Put32(bytes, 28, 8);
    return bytes;
}

struct KindCase
{
    const char* name;
    std::function<std::unique_ptr<CQVImageExtraDataBase>()> make;
    EImageExtraDataType type;
    int instanceVersion;
    long long recordSize;
    Bytes defaultRecord;
};

std::vector<KindCase> Kinds()
{
    Bytes heightMap(48, 0);
    PutDouble(heightMap, 0, 1.0);
    PutDouble(heightMap, 8, 1.0);
    PutDouble(heightMap, 16, 1.0);
    return {
        {"FT", [] { return std::make_unique<CQVImageExtraDataFT>(); }, EImageExtraDataType_FT, 1, 41,
         DefaultOriginalImage(41)},
        {"RFT", [] { return std::make_unique<CQVImageExtraDataRFT>(); }, EImageExtraDataType_RFT, 1, 41,
         DefaultOriginalImage(41)},
        {"WT", [] { return std::make_unique<CQVImageExtraDataWT>(); }, EImageExtraDataType_WT, 1, 48,
         DefaultOriginalImage(48)},
        {"CT", [] { return std::make_unique<CQVImageExtraDataCT>(); }, EImageExtraDataType_CT, 1, 40,
         DefaultOriginalImage(40)},
        {"XYZ", [] { return std::make_unique<CQVImageExtraDataXYZ>(); }, EImageExtraDataType_XYZ, 1, 4, Bytes(4, 0)},
        {"ST", [] { return std::make_unique<CQVImageExtraDataST>(); }, EImageExtraDataType_ST, 1, 40,
         DefaultOriginalImage(40)},
        {"HeightMap", [] { return std::make_unique<CQVImageExtraDataHeightMap>(); }, EImageExtraDataType_HeightMap, 2,
         48, heightMap},
        {"Radon", [] { return std::make_unique<CQVImageExtraDataRadonTransform>(); },
         EImageExtraDataType_RadonTransform, 1, 51, DefaultOriginalImage(51)},
    };
}
} // namespace

TEST(ImageExtraDataKindsTest, EveryKindHasItsNumberVersionAndDefaultRecord)
{
    for(const KindCase& kind : Kinds())
    {
        SCOPED_TRACE(kind.name);
        const std::unique_ptr<CQVImageExtraDataBase> block = kind.make();
        EXPECT_EQ(block->GetExtraDataType(), kind.type);
        EXPECT_EQ(block->GetTypeNumber(), static_cast<int>(kind.type));
        EXPECT_EQ(block->GetInstanceVersion(), kind.instanceVersion);
        EXPECT_EQ(block->GetDataSize(kind.instanceVersion), kind.recordSize);
        EXPECT_EQ(block->GetDataSize(-1), kind.recordSize);
        EXPECT_EQ(RecordOf(*block, kind.instanceVersion), kind.defaultRecord);

        // Every kind makes objects of its own class, copies included.
        std::unique_ptr<CQVBase> fresh(block->CreateNewObject());
        std::unique_ptr<CQVBase> copy(block->DuplicateObject());
        ASSERT_TRUE(fresh && copy);
        EXPECT_EQ(fresh->GetClassType(), block->GetClassType());
        EXPECT_EQ(copy->GetClassType(), block->GetClassType());
    }
}

TEST(ImageExtraDataKindsTest, StoredRecordsOfVersionOneRestoreAndOthersAreRefused)
{
    for(const KindCase& kind : Kinds())
    {
        if(kind.type == EImageExtraDataType_HeightMap)
            continue;
        SCOPED_TRACE(kind.name);
        const std::unique_ptr<CQVImageExtraDataBase> block = kind.make();
        Bytes stored(static_cast<size_t>(kind.recordSize));
        for(size_t i = 0; i < stored.size(); ++i)
            stored[i] = static_cast<unsigned char>(i * 7 + 3);
        EXPECT_EQ(block->SetBuffer(stored.data(), 2).GetResultCode(), EResult_UnknownError);
        EXPECT_EQ(block->SetBuffer(stored.data(), 0).GetResultCode(), EResult_UnknownError);
        EXPECT_EQ(block->SetBuffer(nullptr, 1).GetResultCode(), EResult_UnknownError);
        EXPECT_EQ(RecordOf(*block, 1), kind.defaultRecord);
        EXPECT_EQ(block->SetBuffer(stored.data(), 1).GetResultCode(), EResult_OK);
        EXPECT_EQ(RecordOf(*block, 1), stored);
        // A copy holds the same record.
        std::unique_ptr<CQVImageExtraDataBase> copy(dynamic_cast<CQVImageExtraDataBase*>(block->DuplicateObject()));
        ASSERT_TRUE(copy);
        EXPECT_EQ(RecordOf(*copy, 1), stored);
    }
}

TEST(ImageExtraDataKindsTest, FourierRecordHasItsMaximumAtAnOddOffset)
{
    CQVImageExtraDataFT ft;
    ft.SetOriginalWidth(640);
    ft.SetOriginalHeight(-480);
    ft.SetOriginalAlignByte(8);
    ft.SetOriginalWidthStepByte(1920);
    ft.SetOriginalPixelFormat(static_cast<EPixelFormat>(0x2008));
    ft.SetShiftState(true);
    ft.SetMaxValue(12.5);
    Bytes expected(41, 0);
    Put64(expected, 0, 640);
    Put64(expected, 8, -480);
    Put32(expected, 16, 8);
    Put64(expected, 20, 1920);
    Put32(expected, 28, 0x2008);
    expected[32] = 1;
    PutDouble(expected, 33, 12.5);
    EXPECT_EQ(RecordOf(ft, 1), expected);

    CQVImageExtraDataRFT rft;
    ASSERT_EQ(rft.SetBuffer(expected.data(), 1).GetResultCode(), EResult_OK);
    EXPECT_EQ(rft.GetOriginalWidth(), 640);
    EXPECT_EQ(rft.GetOriginalHeight(), -480);
    EXPECT_EQ(rft.GetOriginalAlignByte(), 8);
    EXPECT_EQ(rft.GetOriginalWidthStepByte(), 1920);
    EXPECT_EQ(rft.GetOriginalPixelFormat(), static_cast<EPixelFormat>(0x2008));
    EXPECT_TRUE(rft.GetShiftState());
    EXPECT_EQ(rft.GetMaxValue(), 12.5);
}

TEST(ImageExtraDataKindsTest, TransformFieldsLieAtTheirOffsets)
{
    CQVImageExtraDataWT wt;
    wt.SetDecompositionLevel(3);
    wt.SetBasisFunction(-2);
    wt.SetOutputSubband(CQVImageExtraDataWT::ESubband_DiagonalDetail);
    Bytes wtRecord = DefaultOriginalImage(48);
    Put64(wtRecord, 32, 3);
    Put32(wtRecord, 40, -2);
    Put32(wtRecord, 44, 3);
    EXPECT_EQ(RecordOf(wt, 1), wtRecord);
    EXPECT_EQ(wt.GetOutputSubband(), CQVImageExtraDataWT::ESubband_DiagonalDetail);

    CQVImageExtraDataRadonTransform radon;
    radon.SetStartAngle(-90.0);
    radon.SetEndAngle(90.0);
    radon.EnableIncludeEndAngle(true);
    radon.EnableRangePreservation(true);
    Bytes radonRecord = DefaultOriginalImage(51);
    PutDouble(radonRecord, 32, -90.0);
    PutDouble(radonRecord, 40, 90.0);
    radonRecord[48] = 1;
    radonRecord[50] = 1;
    EXPECT_EQ(RecordOf(radon, 1), radonRecord);
    EXPECT_TRUE(radon.IsIncludeEndAngleEnabled());
    EXPECT_FALSE(radon.IsInscribedCircleOnlyEnabled());
    EXPECT_TRUE(radon.IsRangePreservationEnabled());

    CQVImageExtraDataST st;
    st.SetMaxValue(-1.25);
    Bytes stRecord = DefaultOriginalImage(40);
    PutDouble(stRecord, 32, -1.25);
    EXPECT_EQ(RecordOf(st, 1), stRecord);

    CQVImageExtraDataXYZ xyz;
    xyz.SetXYZSequence(EXYZSequence_VZYX);
    EXPECT_EQ(RecordOf(xyz, 1), (Bytes{3, 0, 0, 0}));
}

TEST(ImageExtraDataKindsTest, TransformCopiesTakeTheBaseFieldsAndTheRecord)
{
    CQVImageExtraDataCT source;
    source.SetOriginalWidth(99);
    source.SetMaxValue(3.0);
    CQVImageExtraDataCT target;
    EXPECT_EQ(target.Set(&source).GetResultCode(), EResult_OK);
    EXPECT_EQ(target.GetOriginalWidth(), 99);
    EXPECT_EQ(target.GetMaxValue(), 3.0);
    EXPECT_EQ(target.Set(static_cast<const CQVImageExtraDataCT*>(nullptr)).GetResultCode(), EResult_NullPointer);

    const CQVImageExtraDataCT copied(source);
    EXPECT_EQ(RecordOf(copied, 1), RecordOf(source, 1));
    CQVImageExtraDataCT assigned;
    assigned = source;
    EXPECT_EQ(RecordOf(assigned, 1), RecordOf(source, 1));
    const CQVImageExtraDataCT fromNull(static_cast<const CQVImageExtraDataCT*>(nullptr));
    EXPECT_EQ(fromNull.GetMaxValue(), 0.0);
}

TEST(ImageExtraDataKindsTest, HeightMapRestoresBothVersions)
{
    CQVImageExtraDataHeightMap map;
    EXPECT_EQ(map.GetDataSize(1), 24);
    EXPECT_EQ(map.GetDataSize(2), 48);
    EXPECT_EQ(map.GetDataSize(3), 48);
    EXPECT_EQ(map.SetBuffer(nullptr, 2).GetResultCode(), EResult_NullPointer);

    Bytes version2(48, 0);
    PutDouble(version2, 0, 2.0);
    PutDouble(version2, 8, 0.0); // a zero scale is taken over unchecked from a stored record
    PutDouble(version2, 16, 4.0);
    PutDouble(version2, 24, -1.0);
    PutDouble(version2, 32, -2.0);
    PutDouble(version2, 40, -3.0);
    EXPECT_EQ(map.SetBuffer(version2.data(), 0).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(map.SetBuffer(version2.data(), 2).GetResultCode(), EResult_OK);
    EXPECT_EQ(map.GetScale().y, 0.0);
    EXPECT_EQ(map.GetOffset().z, -3.0);

    // A version-1 record of 24 bytes: the scale only; a fresh map keeps its zero offset.
    CQVImageExtraDataHeightMap fresh;
    Bytes version1(24, 0);
    PutDouble(version1, 0, 0.5);
    PutDouble(version1, 8, 0.25);
    PutDouble(version1, 16, 8.0);
    EXPECT_EQ(fresh.SetBuffer(version1.data(), 1).GetResultCode(), EResult_OK);
    EXPECT_EQ(fresh.GetScale().x, 0.5);
    EXPECT_EQ(fresh.GetScale().y, 0.25);
    EXPECT_EQ(fresh.GetScale().z, 8.0);
    EXPECT_EQ(fresh.GetOffset().x, 0.0);
    EXPECT_EQ(fresh.GetOffset().y, 0.0);
    EXPECT_EQ(fresh.GetOffset().z, 0.0);
}

TEST(ImageExtraDataKindsTest, HeightMapRefusesATinyScaleAlsoInCopies)
{
    CQVImageExtraDataHeightMap map;
    EXPECT_EQ(map.SetScale(TPoint3<double>(2.0, 3.0, 4.0)).GetResultCode(), EResult_OK);
    EXPECT_EQ(map.SetScale(TPoint3<double>(1.0, 0.0, 1.0)).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(map.SetScale(TPoint3<double>(1.0, 1.0, CQVImageExtraDataHeightMap::SmallestScale)).GetResultCode(),
              EResult_OutOfRange);
    EXPECT_EQ(map.GetScale().y, 3.0);
    EXPECT_EQ(map.SetScale(TPoint3<double>(1.0, 1.0, 2.0 * CQVImageExtraDataHeightMap::SmallestScale)).GetResultCode(),
              EResult_OK);

    // A stored zero scale is not taken over by a copy, whose scale stays the default; the offset is.
    Bytes stored(48, 0);
    PutDouble(stored, 24, 7.0);
    CQVImageExtraDataHeightMap broken;
    broken.SetBuffer(stored.data(), 2);
    CQVImageExtraDataHeightMap target;
    EXPECT_EQ(target.Set(&broken).GetResultCode(), EResult_OK);
    EXPECT_EQ(target.GetScale().x, 1.0);
    EXPECT_EQ(target.GetOffset().x, 7.0);
    const CQVImageExtraDataHeightMap copied(broken);
    EXPECT_EQ(copied.GetScale().z, 1.0);
    EXPECT_EQ(copied.GetOffset().x, 7.0);
    EXPECT_EQ(target.Set(static_cast<const CQVImageExtraDataHeightMap*>(nullptr)).GetResultCode(), EResult_NullPointer);
}
