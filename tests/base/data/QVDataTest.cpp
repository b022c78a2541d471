#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <zlib.h>

#include "CQVData.h"
#include "ScratchFolder.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
using Bytes = std::vector<unsigned char>;

Bytes Contents(const CQVData& data)
{
    return data.GetBuffer() ? Bytes(data.GetBuffer(), data.GetBuffer() + data.GetSize()) : Bytes();
}

const Bytes Signature = {'Q', 'V', 'D', 'F', 0x00, 0xF8, 0xE4, 0xD0, 0xC5, 0xB2, 0xA3, 0xF1, 0xE4, 0xD4, 0xC4, 0xB4};

class QVDataFileTest : public ::testing::Test
{
protected:
    std::wstring PathOf(const char* name) const { return m_folder.WideFile(name); }
    Bytes ReadFile(const char* name) const
    {
        const std::string bytes = ScratchFolder::ReadBytes(m_folder.File(name));
        return Bytes(bytes.begin(), bytes.end());
    }
    void WriteFile(const char* name, const Bytes& bytes) const
    {
        ScratchFolder::WriteBytes(m_folder.File(name), std::string(bytes.begin(), bytes.end()));
    }

    ScratchFolder m_folder;
};
} // namespace

TEST(QVDataTest, NewBlockIsEmpty)
{
    const CQVData data;
    EXPECT_EQ(data.GetBuffer(), nullptr);
    EXPECT_EQ(data.GetSize(), 0u);
    EXPECT_FALSE(data.IsCompressed());
    EXPECT_EQ(data.GetUncompressedSize(), 0u);

    CQVBase* fresh = data.CreateNewObject();
    ASSERT_NE(dynamic_cast<CQVData*>(fresh), nullptr);
    delete fresh;
}

TEST(QVDataTest, AssignCopiesOrRefers)
{
    unsigned char bytes[] = {1, 2, 3, 4};
    const CQVData copy(bytes, 4, true);
    const CQVData reference(bytes, 4, false);
    EXPECT_NE(copy.GetBuffer(), bytes);
    EXPECT_EQ(reference.GetBuffer(), bytes);
    bytes[0] = 9;
    EXPECT_EQ(Contents(copy), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(Contents(reference), (Bytes{9, 2, 3, 4}));

    // Assign keeps the flags it is given; a shallow block shares the source's memory.
    CQVData flagged;
    EXPECT_EQ(flagged.Assign(bytes, 4, true, true, 77), EResult_OK);
    EXPECT_TRUE(flagged.IsCompressed());
    EXPECT_EQ(flagged.GetUncompressedSize(), 77u);
    const CQVData shallow(copy, false);
    EXPECT_EQ(shallow.GetBuffer(), copy.GetBuffer());
    const CQVData deep(copy);
    EXPECT_NE(deep.GetBuffer(), copy.GetBuffer());
    EXPECT_EQ(Contents(deep), Contents(copy));

    CQVBase* duplicate = copy.DuplicateObject();
    ASSERT_NE(dynamic_cast<CQVData*>(duplicate), nullptr);
    EXPECT_EQ(Contents(*static_cast<CQVData*>(duplicate)), Contents(copy));
    EXPECT_NE(static_cast<CQVData*>(duplicate)->GetBuffer(), copy.GetBuffer());
    delete duplicate;
}

TEST(QVDataTest, AssignFromItselfOrItsOwnBytesKeepsTheBytes)
{
    const unsigned char bytes[] = {1, 2, 3, 4, 5};
    CQVData data(bytes, 5);
    EXPECT_EQ(data.Assign(&data, true), EResult_OK);
    EXPECT_EQ(Contents(data), (Bytes{1, 2, 3, 4, 5}));
    EXPECT_EQ(data.Assign(data, false), EResult_OK);
    EXPECT_EQ(Contents(data), (Bytes{1, 2, 3, 4, 5}));

    // A copy of part of its own buffer is taken before the buffer is freed.
    EXPECT_EQ(data.Assign(data.GetBuffer() + 1, 3, true), EResult_OK);
    EXPECT_EQ(Contents(data), (Bytes{2, 3, 4}));
    // A reference into its own buffer would dangle once the block lets the buffer go.
    EXPECT_EQ(data.Assign(data.GetBuffer(), 2, false), EResult_InvalidParameter);
    EXPECT_EQ(Contents(data), (Bytes{2, 3, 4}));

    EXPECT_EQ(data.Assign(static_cast<const CQVData*>(nullptr)), EResult_NullPointer);
    EXPECT_EQ(data.Assign(static_cast<const unsigned char*>(nullptr), 3), EResult_NullPointer);
    EXPECT_EQ(data.GetSize(), 0u);
}

TEST(QVDataTest, ResizeKeepsAndFills)
{
    const unsigned char bytes[] = {1, 2};
    CQVData data(bytes, 2);
    EXPECT_EQ(data.Resize(8, true, true), EResult_OK);
    EXPECT_EQ(Contents(data), (Bytes{1, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(data.Resize(1, true, true), EResult_OK);
    EXPECT_EQ(Contents(data), (Bytes{1}));
    EXPECT_EQ(data.Resize(3, true, false), EResult_OK);
    EXPECT_EQ(Contents(data), (Bytes{0, 0, 0}));
    EXPECT_EQ(data.Resize(0), EResult_OK);
    EXPECT_EQ(data.GetBuffer(), nullptr);
    // An empty block grows into an owned one.
    EXPECT_EQ(data.Resize(2, true, true), EResult_OK);
    EXPECT_EQ(Contents(data), (Bytes{0, 0}));
}

TEST(QVDataTest, ReferringAndCompressedBlocksRefuseChangesThatNeedTheirMemory)
{
    unsigned char callerBytes[100] = {};
    {
        const CQVData reference(callerBytes, 100, false);
        EXPECT_EQ(reference.Compress(5), EResult_UnsupportedType);
        EXPECT_EQ(reference.Resize(10), EResult_UnsupportedType);
        EXPECT_EQ(reference.GetBuffer(), callerBytes);
    } // destroying it must not free the caller's memory (ASan would report it)

    CQVData compressed(callerBytes, 100);
    ASSERT_EQ(compressed.Compress(6), EResult_OK);
    const Bytes stream = Contents(compressed);
    EXPECT_EQ(compressed.Resize(10), EResult_UnsupportedType);
    EXPECT_EQ(compressed.Compress(6), EResult_NotPlainData);
    EXPECT_EQ(Contents(compressed), stream);

    CQVData plain(callerBytes, 100);
    EXPECT_EQ(plain.Uncompress(), EResult_NotCompressedData);
    CQVData empty;
    EXPECT_EQ(empty.Compress(6), EResult_NoData);
    EXPECT_EQ(empty.Uncompress(), EResult_NoData);
}

TEST(QVDataTest, CompressClampsTheLevelAndRoundTrips)
{
    const Bytes zeros(1000, 0);
    CQVData data(zeros.data(), 1000);
    ASSERT_EQ(data.Compress(12), EResult_OK);
    EXPECT_TRUE(data.IsCompressed());
    EXPECT_EQ(data.GetUncompressedSize(), 1000u);
    EXPECT_LT(data.GetSize(), 1000u);

    // Level 12 is level 9: the same stream as zlib gives at 9.
    Bytes reference(compressBound(1000));
    uLongf referenceSize = reference.size();
    ASSERT_EQ(compress2(reference.data(), &referenceSize, zeros.data(), 1000, 9), Z_OK);
    reference.resize(referenceSize);
    EXPECT_EQ(Contents(data), reference);

    ASSERT_EQ(data.Uncompress(), EResult_OK);
    EXPECT_FALSE(data.IsCompressed());
    EXPECT_EQ(data.GetUncompressedSize(), 0u);
    EXPECT_EQ(Contents(data), zeros);

    // A negative level is level 0: stored blocks, larger than the input.
    CQVData stored(zeros.data(), 1000);
    ASSERT_EQ(stored.Compress(-3), EResult_OK);
    EXPECT_GT(stored.GetSize(), 1000u);
    ASSERT_EQ(stored.Uncompress(), EResult_OK);
    EXPECT_EQ(Contents(stored), zeros);
}

TEST(QVDataTest, DamagedStreamIsReportedAndKept)
{
    Bytes random(5000);
    std::mt19937 engine(11);
    for(unsigned char& byte : random)
        byte = static_cast<unsigned char>(engine());
    CQVData data(random.data(), static_cast<unsigned int>(random.size()));
    ASSERT_EQ(data.Compress(6), EResult_OK);

    // Truncated stream.
    CQVData truncated(data.GetBuffer(), data.GetSize() / 2, true, true, data.GetUncompressedSize());
    const Bytes before = Contents(truncated);
    EXPECT_EQ(truncated.Uncompress(), EResult_BrokenData);
    EXPECT_TRUE(truncated.IsCompressed());
    EXPECT_EQ(Contents(truncated), before);

    // A stored size that is too small.
    CQVData tooSmall(data.GetBuffer(), data.GetSize(), true, true, 100);
    EXPECT_EQ(tooSmall.Uncompress(), EResult_BrokenData);
    // Garbage.
    const unsigned char garbage[] = {1, 2, 3, 4, 5, 6, 7, 8};
    CQVData broken(garbage, 8, true, true, 50);
    EXPECT_EQ(broken.Uncompress(), EResult_BrokenData);
}

TEST(QVDataTest, FindUsesTheFirstOccurrence)
{
    const unsigned char block[] = {0, 1, 1, 2};
    const CQVData data(block, 4);
    const unsigned char pattern12[] = {1, 2};
    const unsigned char pattern3[] = {3};
    unsigned int position = 1234;

    EXPECT_EQ(data.Find(pattern12, 2, position), EResult_OK);
    EXPECT_EQ(position, 2u);
    EXPECT_EQ(data.Find(pattern3, 1, position), EResult_CouldNotFind);
    EXPECT_EQ(position, 4294967295u);

    position = 1234;
    EXPECT_EQ(data.Find(nullptr, 2, position), EResult_NullPointer);
    EXPECT_EQ(data.Find(pattern12, 0, position), EResult_ZeroSize);
    EXPECT_EQ(position, 1234u);
    const unsigned char longer[] = {0, 1, 1, 2, 3};
    EXPECT_EQ(data.Find(longer, 5, position), EResult_CouldNotFind);
    EXPECT_EQ(position, 4294967295u);

    const CQVData needle(pattern12, 2);
    EXPECT_EQ(data.Find(needle, position), EResult_OK);
    EXPECT_EQ(position, 2u);
    EXPECT_EQ(data.Find(static_cast<const CQVData*>(nullptr), position), EResult_NullPointer);
}

// Patterns whose prefixes repeat, where a search that does not fall back correctly misses matches;
// checked against a plain search over random blocks of a small alphabet.
TEST(QVDataTest, FindAgreesWithPlainSearch)
{
    std::mt19937 engine(3);
    for(int round = 0; round < 300; ++round)
    {
        Bytes haystack(1 + engine() % 200);
        for(unsigned char& byte : haystack)
            byte = static_cast<unsigned char>(engine() % 3);
        Bytes needle(1 + engine() % 6);
        for(unsigned char& byte : needle)
            byte = static_cast<unsigned char>(engine() % 3);

        const CQVData data(haystack.data(), static_cast<unsigned int>(haystack.size()));
        unsigned int position = 0;
        const CResult result = data.Find(needle.data(), static_cast<unsigned int>(needle.size()), position);
        const auto found = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end());
        if(found == haystack.end())
        {
            EXPECT_EQ(result, EResult_CouldNotFind);
            EXPECT_EQ(position, 4294967295u);
        }
        else
        {
            EXPECT_EQ(result, EResult_OK);
            EXPECT_EQ(position, static_cast<unsigned int>(found - haystack.begin()));
        }
    }
}

TEST_F(QVDataFileTest, CompressedBlockFileHasHeaderAndZlibStream)
{
    Bytes text;
    for(int i = 0; i < 300; ++i)
        text.push_back(static_cast<unsigned char>("pixoria "[i % 8]));
    CQVData data(text.data(), static_cast<unsigned int>(text.size()));
    ASSERT_EQ(data.Compress(9), EResult_OK);
    ASSERT_EQ(data.Save(PathOf("block.qvd").c_str()), EResult_OK);

    const Bytes file = ReadFile("block.qvd");
    ASSERT_EQ(file.size(), 24u + data.GetSize());
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 16), Signature);
    EXPECT_EQ(Bytes(file.begin() + 16, file.begin() + 24), (Bytes{0x2C, 0x01, 0, 0, 0, 0, 0, 0})); // 300
    EXPECT_EQ(Bytes(file.begin() + 24, file.end()), Contents(data));
    // The payload is a zlib stream any zlib reader takes.
    Bytes plain(300);
    uLongf plainSize = plain.size();
    ASSERT_EQ(uncompress(plain.data(), &plainSize, file.data() + 24, file.size() - 24), Z_OK);
    EXPECT_EQ(plainSize, 300u);
    EXPECT_EQ(plain, text);

    CQVData loaded;
    ASSERT_EQ(loaded.Load(PathOf("block.qvd").c_str()), EResult_OK);
    EXPECT_TRUE(loaded.IsCompressed());
    EXPECT_EQ(loaded.GetUncompressedSize(), 300u);
    EXPECT_EQ(Contents(loaded), Contents(data));
    ASSERT_EQ(loaded.Uncompress(), EResult_OK);
    EXPECT_EQ(Contents(loaded), text);
}

TEST_F(QVDataFileTest, PlainBlocksAndForeignFilesAreBareBytes)
{
    const unsigned char bytes[] = {5, 6, 7};
    ASSERT_EQ(CQVData(bytes, 3).Save(PathOf("plain.bin").c_str()), EResult_OK);
    EXPECT_EQ(ReadFile("plain.bin"), (Bytes{5, 6, 7}));
    ASSERT_EQ(CQVData().Save(PathOf("empty.bin").c_str()), EResult_OK);
    EXPECT_TRUE(ReadFile("empty.bin").empty());

    // Exactly 24 bytes with the signature: too short for a header plus data, so plain.
    Bytes header = Signature;
    header.resize(24, 0);
    WriteFile("short.bin", header);
    // Longer, but without the signature.
    Bytes other(40, 0x51);
    WriteFile("other.bin", other);

    struct
    {
        const char* name;
        Bytes expected;
    } cases[] = {{"plain.bin", {5, 6, 7}}, {"short.bin", header}, {"other.bin", other}, {"empty.bin", {}}};
    for(const auto& item : cases)
    {
        CQVData loaded(bytes, 3);
        EXPECT_EQ(loaded.Load(PathOf(item.name).c_str()), EResult_OK) << item.name;
        EXPECT_FALSE(loaded.IsCompressed()) << item.name;
        EXPECT_EQ(Contents(loaded), item.expected) << item.name;
    }
}

TEST_F(QVDataFileTest, PathErrors)
{
    CQVData data;
    EXPECT_EQ(data.Save(nullptr), EResult_NullPointer);
    EXPECT_EQ(data.Save(L""), EResult_EmptyElement);
    EXPECT_EQ(data.Load(nullptr), EResult_NullPointer);
    EXPECT_EQ(data.Load(L""), EResult_EmptyElement);

    const unsigned char bytes[] = {1};
    CQVData kept(bytes, 1);
    EXPECT_EQ(kept.Load(PathOf("missing.bin").c_str()), EResult_FailedToOpen);
    EXPECT_EQ(kept.GetSize(), 0u); // Load clears first
    EXPECT_EQ(data.Save(PathOf("no-such-folder/x.bin").c_str()), EResult_FailedToOpen);
}

TEST_F(QVDataFileTest, NonAsciiPathRoundTrips)
{
    const unsigned char bytes[] = {42, 43};
    // Paths reach the system as UTF-8, whatever the process locale.
    const std::wstring path = PathOf("") + L"daten-\u00e4\u4e2d.bin";
    ASSERT_EQ(CQVData(bytes, 2).Save(path.c_str()), EResult_OK);
    CQVData loaded;
    ASSERT_EQ(loaded.Load(path.c_str()), EResult_OK);
    EXPECT_EQ(Contents(loaded), (Bytes{42, 43}));
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path() / std::filesystem::path(u8"daten-\u00e4\u4e2d.bin")));
}
