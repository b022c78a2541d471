// The decode data sources: the same reads over memory and over an open file, and the rule that no
// read leaves the data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <sys/mman.h>
#include <zlib.h>

#include "CQVImageDecodeDataBuffer.h"
#include "CQVImageDecodeDataFile.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"
#include "CSecureHashAlgorithm.h"
#include "ScratchFolder.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
std::string Deflated(const std::string& bytes)
{
    uLongf length = compressBound(static_cast<uLong>(bytes.size()));
    std::string stream(length, '\0');
    compress2(reinterpret_cast<Bytef*>(stream.data()), &length, reinterpret_cast<const Bytef*>(bytes.data()),
              static_cast<uLong>(bytes.size()), 6);
    stream.resize(length);
    return stream;
}

// One source kind over given bytes; the file kind writes them to a scratch file first.
class CSourceMaker
{
public:
    virtual ~CSourceMaker() = default;
    virtual CQVImageDecodeDataBase* Make(const std::string& bytes, CQVImageFileWorkStatus* status = nullptr) = 0;
    virtual int Kind() const = 0;
};

class CBufferMaker : public CSourceMaker
{
public:
    CQVImageDecodeDataBase* Make(const std::string& bytes, CQVImageFileWorkStatus*) override
    {
        m_bytes = bytes;
        m_source = std::make_unique<CQVImageDecodeDataBuffer>(m_bytes.data(), static_cast<long long>(m_bytes.size()));
        return m_source.get();
    }
    int Kind() const override { return 1; }

private:
    std::string m_bytes;
    std::unique_ptr<CQVImageDecodeDataBuffer> m_source;
};

class CFileMaker : public CSourceMaker
{
public:
    // The file source of a delay-loaded file data.
    CQVImageDecodeDataBase* Make(const std::string& bytes, CQVImageFileWorkStatus* status) override
    {
        m_data.Clear();
        ScratchFolder::WriteBytes(m_folder.File("source.bin"), bytes);
        m_data.Read(CQVString<wchar_t>(m_folder.WideFile("source.bin").c_str()), 0, status, true);
        return m_data.GetImageDecodeData();
    }
    int Kind() const override { return 2; }

private:
    ScratchFolder m_folder;
    CQVImageFileData m_data;
};

class DecodeDataSourceTest : public testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        if(GetParam() == 1)
            m_maker = std::make_unique<CBufferMaker>();
        else
            m_maker = std::make_unique<CFileMaker>();
    }
    CQVImageDecodeDataBase* Make(const std::string& bytes, CQVImageFileWorkStatus* status = nullptr)
    {
        return m_maker->Make(bytes, status);
    }

    std::unique_ptr<CSourceMaker> m_maker;
};
} // namespace

TEST_P(DecodeDataSourceTest, PositionStaysInsideTheData)
{
    CQVImageDecodeDataBase* source = Make("0123456789");
    EXPECT_EQ(source->GetSourceType(), GetParam());
    EXPECT_EQ(source->GetSize(), 10);
    EXPECT_EQ(source->SetPosition(-1).GetResultCode(), EResult_InvalidParameter);
    EXPECT_EQ(source->SetPosition(10).GetResultCode(), EResult_OK);
    EXPECT_EQ(source->SetPosition(11).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(source->GetPosition(), 10);
    ASSERT_EQ(source->SetPosition(4).GetResultCode(), EResult_OK);
    // A skip that would leave the data fails and keeps the position.
    EXPECT_EQ(source->Skip(7).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(source->Skip(-5).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(source->GetPosition(), 4);
    EXPECT_EQ(source->Skip(-4).GetResultCode(), EResult_OK);
    EXPECT_EQ(source->Skip(10).GetResultCode(), EResult_OK);
    EXPECT_EQ(source->GetPosition(), 10);
}

TEST_P(DecodeDataSourceTest, ReadsFailWithoutTouchingBytesPastTheEnd)
{
    CQVImageDecodeDataBase* source = Make("0123456789");
    char bytes[16] = {};
    EXPECT_EQ(source->Read(nullptr, 2).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(source->Read(bytes, 0).GetResultCode(), EResult_InvalidParameter);
    ASSERT_EQ(source->Read(bytes, 4).GetResultCode(), EResult_OK);
    EXPECT_EQ(std::string(bytes, 4), "0123");
    EXPECT_EQ(source->Read(bytes, 7).GetResultCode(), EResult_FailedToRead);
    EXPECT_EQ(source->GetPosition(), 4);
    EXPECT_EQ(source->Compare("456", 3), 0);
    EXPECT_EQ(source->Compare("457", 3), -1);
    EXPECT_EQ(source->Compare("44", 2), 1);
    EXPECT_EQ(source->Compare("456789x", 7), -1);
    EXPECT_EQ(source->Compare(nullptr, 3), -1);
    EXPECT_EQ(source->GetPosition(), 4);
    bool mustFree = true;
    EXPECT_EQ(source->ReadPointer(7, &mustFree), nullptr);
    const unsigned char* pointer = source->ReadPointer(6, &mustFree);
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(pointer), 6), "456789");
    // Memory is handed out in place, a file is copied into a block the caller frees.
    EXPECT_EQ(mustFree, GetParam() == 2);
    if(mustFree)
        std::free(const_cast<unsigned char*>(pointer));
    EXPECT_EQ(source->GetPosition(), 10);
}

TEST_P(DecodeDataSourceTest, IntegersAreLittleEndian)
{
    CQVImageDecodeDataBase* source = Make(std::string("\x01\x00\x00\x00\x01\x00\x00\x00\xfe\xff\xff\xff\x07", 13));
    // An int64 is answered by its low 32 bits.
    EXPECT_EQ(source->ReadInt64(), 1);
    EXPECT_EQ(source->ReadInt32(), -2);
    EXPECT_EQ(source->ReadInt32(), 0);
    EXPECT_EQ(source->GetPosition(), 12);
}

TEST_P(DecodeDataSourceTest, TextEndsAtItsNulOrItsBytes)
{
    // "A", U+1F600 as a surrogate pair, NUL, "B"; then "CD" without a terminator.
    const std::string bytes("A\0\x3d\xd8\x00\xde\0\0B\0C\0D\0", 14);
    CQVImageDecodeDataBase* source = Make(bytes);
    EXPECT_EQ(std::wstring(source->ReadString(10).GetString()), std::wstring(L"A\U0001F600"));
    EXPECT_EQ(source->GetPosition(), 10);
    EXPECT_TRUE(source->ReadString(6).IsEmpty());
    EXPECT_EQ(source->GetPosition(), 10);
    EXPECT_EQ(std::wstring(source->ReadString(4).GetString()), L"CD");
    EXPECT_TRUE(source->ReadString(0).IsEmpty());
}

TEST_P(DecodeDataSourceTest, InflatesAndReportsTheStreamItTook)
{
    const std::string text(5000, 'q');
    const std::string stream = Deflated(text);
    CQVImageDecodeDataBase* source = Make("ab" + stream + "tail");
    ASSERT_EQ(source->SetPosition(2).GetResultCode(), EResult_OK);
    std::string out(text.size(), '\0');
    // Too short a destination, and a source length past the end, fail.
    EXPECT_EQ(source->Uncompress(out.data(), 10, static_cast<long long>(stream.size())).GetResultCode(),
              EResult_BrokenData);
    ASSERT_EQ(source->SetPosition(2).GetResultCode(), EResult_OK);
    EXPECT_NE(source->Uncompress(out.data(), 5000, static_cast<long long>(stream.size()) + 5).GetResultCode(),
              EResult_OK);
    ASSERT_EQ(source->SetPosition(2).GetResultCode(), EResult_OK);
    EXPECT_EQ(source->Uncompress(nullptr, 5000, 10).GetResultCode(), EResult_NullPointer);
    ASSERT_EQ(source->Uncompress(out.data(), 5000, static_cast<long long>(stream.size()) + 4).GetResultCode(),
              EResult_OK);
    EXPECT_EQ(out, text);
    // A memory source stops behind the stream; a file source has read the whole length.
    EXPECT_EQ(source->GetPosition(), GetParam() == 1 ? 2 + static_cast<long long>(stream.size())
                                                     : 2 + static_cast<long long>(stream.size()) + 4);

    ASSERT_EQ(source->SetPosition(2).GetResultCode(), EResult_OK);
    void* block = source->UncompressToNewBuffer(5000, static_cast<long long>(stream.size()));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::memcmp(block, text.data(), 5000), 0);
    std::free(block);
    ASSERT_EQ(source->SetPosition(2).GetResultCode(), EResult_OK);
    EXPECT_EQ(source->UncompressToNewBuffer(0, static_cast<long long>(stream.size())), nullptr);
    // A length that no stream of that size can inflate to is refused before allocating it.
    EXPECT_EQ(source->UncompressToNewBuffer(1LL << 50, 8), nullptr);
    // A damaged stream.
    std::string broken = stream;
    broken[broken.size() / 2] ^= 0x55;
    broken[2] ^= 0x7f;
    source = Make(broken);
    EXPECT_EQ(source->UncompressToNewBuffer(5000, static_cast<long long>(broken.size())), nullptr);
}

TEST_P(DecodeDataSourceTest, DigestOfAllButTheLastBytes)
{
    std::string file(100, 'd');
    unsigned char digest[32];
    ASSERT_TRUE(CSecureHashAlgorithm::SHA256(reinterpret_cast<const unsigned char*>(file.data()), 68, digest).IsOK());
    std::memcpy(file.data() + 68, digest, 32);
    CQVImageDecodeDataBase* source = Make(file);
    if(GetParam() == 2)
    {
        // A file source does not check.
        EXPECT_TRUE(source->VerifyDigest(0));
        return;
    }
    EXPECT_TRUE(source->VerifyDigest(68));
    EXPECT_FALSE(source->VerifyDigest(52));
    EXPECT_FALSE(source->VerifyDigest(69));
    EXPECT_FALSE(source->VerifyDigest(60));
    file[3] = 'e';
    source = Make(file);
    EXPECT_FALSE(source->VerifyDigest(68));
    source = Make(std::string(51, '\0'));
    EXPECT_FALSE(source->VerifyDigest(53));
}

INSTANTIATE_TEST_SUITE_P(BothSources, DecodeDataSourceTest, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) { return info.param == 1 ? "Memory" : "File"; });

TEST(DecodeDataSourceFileTest, ReadsCountTowardsTheWorkStatus)
{
    CFileMaker maker;
    CQVImageFileWorkStatus status;
    CQVImageDecodeDataBase* source = maker.Make("0123456789", &status);
    char bytes[8];
    ASSERT_EQ(source->Read(bytes, 6).GetResultCode(), EResult_OK);
    EXPECT_EQ(status.GetCurrentSizeBytes(), 6);
    EXPECT_EQ(source->Compare("6789", 4), 0);
    EXPECT_EQ(source->GetPosition(), 6);

    // A source over no file fails every read.
    CQVImageDecodeDataFile closed(nullptr);
    EXPECT_EQ(closed.GetSize(), 0);
    EXPECT_EQ(closed.SetPosition(0).GetResultCode(), EResult_InvalidData);
    EXPECT_EQ(closed.Read(bytes, 1).GetResultCode(), EResult_InvalidData);
    CQVImageDecodeDataBuffer nothing(nullptr, 10);
    EXPECT_EQ(nothing.GetSize(), 0);
    EXPECT_EQ(nothing.Read(bytes, 1).GetResultCode(), EResult_InvalidData);
    EXPECT_EQ(nothing.Skip(0).GetResultCode(), EResult_InvalidData);
}

// A digest over 4 GiB and more: the length must not be cut to 32 bits. The bytes are zero pages
// that the system maps without memory behind them.
TEST(DecodeDataSourceDigestTest, DigestOfMoreThanFourGiB)
{
    const size_t length = (size_t(1) << 32) + 5;
    void* zeros = mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if(zeros == MAP_FAILED)
        GTEST_SKIP() << "no address space for the mapping";
    unsigned char digest[32] = {};
    const CResult result = CSecureHashAlgorithm::SHA256Large(static_cast<const unsigned char*>(zeros), length, digest);
    munmap(zeros, length);
    ASSERT_TRUE(result.IsOK());
    // SHA-256 of 2^32 + 5 zero bytes, from an independent tool.
    const unsigned char expected[32] = {0x70, 0x9f, 0xc0, 0xb7, 0x4f, 0x7c, 0x91, 0x6c, 0xed, 0xcc, 0xb2,
                                        0x12, 0xd6, 0x81, 0xc0, 0x35, 0xf3, 0x6f, 0xfb, 0xb3, 0x1e, 0xbf,
                                        0xe8, 0x06, 0xeb, 0x40, 0xc3, 0x15, 0x92, 0x74, 0x4e, 0xb5};
    EXPECT_EQ(std::memcmp(digest, expected, 32), 0);
}
