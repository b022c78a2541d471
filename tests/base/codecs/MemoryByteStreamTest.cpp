// The memory byte stream that collects the containers the video encoder writes: lengths, positions,
// reads, writes, seeks, the 31-bit limit, closing, and writes from several threads.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "CMemoryByteStream.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
std::vector<unsigned char> ContentsOf(const CMemoryByteStream& stream)
{
    std::vector<unsigned char> contents;
    stream.VisitContents([&](const unsigned char* bytes, size_t length) { contents.assign(bytes, bytes + length); });
    return contents;
}

unsigned long long PositionOf(const CMemoryByteStream& stream)
{
    unsigned long long position = 0;
    EXPECT_EQ(stream.GetCurrentPosition(&position).GetResultCode(), EResult_OK);
    return position;
}

unsigned int WriteBytes(CMemoryByteStream& stream, const std::vector<unsigned char>& bytes,
                        EResult expected = EResult_OK)
{
    unsigned int written = 99;
    EXPECT_EQ(stream.Write(bytes.data(), static_cast<unsigned int>(bytes.size()), &written).GetResultCode(), expected);
    return written;
}
} // namespace

TEST(MemoryByteStream, StartsEmptyAndReadableWritableSeekable)
{
    CMemoryByteStream stream;
    unsigned long long length = 9;
    EXPECT_EQ(stream.GetLength(&length).GetResultCode(), EResult_OK);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(PositionOf(stream), 0u);
    unsigned int capabilities = 0;
    EXPECT_EQ(stream.GetCapabilities(&capabilities).GetResultCode(), EResult_OK);
    EXPECT_EQ(capabilities, 7u);
    bool end = false;
    EXPECT_EQ(stream.IsEndOfStream(&end).GetResultCode(), EResult_OK);
    EXPECT_TRUE(end);
    EXPECT_EQ(stream.GetCapabilities(nullptr).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(stream.GetLength(nullptr).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(stream.GetCurrentPosition(nullptr).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(stream.IsEndOfStream(nullptr).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(stream.Flush().GetResultCode(), EResult_OK);

    // Reference counting never destroys the stream; its owner does.
    EXPECT_EQ(stream.AddRef(), 2);
    EXPECT_EQ(stream.Release(), 1);
    EXPECT_EQ(stream.Release(), 0);
    EXPECT_EQ(stream.GetReferenceCount(), 0);
}

TEST(MemoryByteStream, WritesOverwriteGrowAndFillGapsWithZero)
{
    CMemoryByteStream stream;
    EXPECT_EQ(WriteBytes(stream, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), 10u);
    unsigned long long position = 0;
    EXPECT_EQ(stream.Seek(CMemoryByteStream::ESeekOrigin_Begin, 4, 0, &position).GetResultCode(), EResult_OK);
    EXPECT_EQ(position, 4u);
    EXPECT_EQ(WriteBytes(stream, {40, 50}), 2u);
    EXPECT_EQ(ContentsOf(stream), (std::vector<unsigned char>{0, 1, 2, 3, 40, 50, 6, 7, 8, 9}));
    EXPECT_EQ(PositionOf(stream), 6u);

    EXPECT_EQ(stream.SetCurrentPosition(20).GetResultCode(), EResult_OK);
    EXPECT_EQ(WriteBytes(stream, {1, 2}), 2u);
    const std::vector<unsigned char> contents = ContentsOf(stream);
    ASSERT_EQ(contents.size(), 22u);
    for(size_t i = 10; i < 20; ++i)
        EXPECT_EQ(contents[i], 0) << i;
    EXPECT_EQ(contents[21], 2);

    // SetLength cuts or pads with zeros and leaves the position.
    EXPECT_EQ(stream.SetLength(5).GetResultCode(), EResult_OK);
    EXPECT_EQ(ContentsOf(stream).size(), 5u);
    EXPECT_EQ(stream.SetLength(8).GetResultCode(), EResult_OK);
    EXPECT_EQ(ContentsOf(stream), (std::vector<unsigned char>{0, 1, 2, 3, 40, 0, 0, 0}));
    EXPECT_EQ(PositionOf(stream), 22u);

    unsigned int written = 7;
    EXPECT_EQ(stream.Write(nullptr, 0, &written).GetResultCode(), EResult_OK);
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(stream.Write(nullptr, 3, &written).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(stream.Write(contents.data(), 3, nullptr).GetResultCode(), EResult_NullPointer);
}

TEST(MemoryByteStream, ReadsStopAtTheEnd)
{
    CMemoryByteStream stream;
    WriteBytes(stream, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_EQ(stream.SetCurrentPosition(8).GetResultCode(), EResult_OK);
    unsigned char buffer[100] = {};
    unsigned int read = 0;
    EXPECT_EQ(stream.Read(buffer, 100, &read).GetResultCode(), EResult_OK);
    EXPECT_EQ(read, 2u);
    EXPECT_EQ(buffer[0], 8);
    EXPECT_EQ(buffer[1], 9);
    EXPECT_EQ(stream.Read(buffer, 100, &read).GetResultCode(), EResult_OK);
    EXPECT_EQ(read, 0u);
    bool end = false;
    EXPECT_EQ(stream.IsEndOfStream(&end).GetResultCode(), EResult_OK);
    EXPECT_TRUE(end);
    // Beyond the end nothing is read either.
    ASSERT_EQ(stream.SetCurrentPosition(50).GetResultCode(), EResult_OK);
    read = 5;
    EXPECT_EQ(stream.Read(buffer, 10, &read).GetResultCode(), EResult_OK);
    EXPECT_EQ(read, 0u);
    EXPECT_EQ(stream.Read(buffer, 10, nullptr).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(stream.Read(nullptr, 10, &read).GetResultCode(), EResult_NullPointer);
}

TEST(MemoryByteStream, SeeksFromTheStartOrThePositionOnly)
{
    CMemoryByteStream stream;
    WriteBytes(stream, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_EQ(stream.SetCurrentPosition(3).GetResultCode(), EResult_OK);
    unsigned long long position = 77;
    EXPECT_EQ(stream.Seek(CMemoryByteStream::ESeekOrigin_Current, -5, 0, &position).GetResultCode(),
              EResult_InvalidParameter);
    EXPECT_EQ(PositionOf(stream), 3u);
    EXPECT_EQ(stream.Seek(2, 0, 0, &position).GetResultCode(), EResult_InvalidParameter);
    EXPECT_EQ(stream.Seek(CMemoryByteStream::ESeekOrigin_Begin, -1, 0, &position).GetResultCode(),
              EResult_InvalidParameter);
    EXPECT_EQ(stream.Seek(CMemoryByteStream::ESeekOrigin_Current, -3, 0, &position).GetResultCode(), EResult_OK);
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(stream.Seek(CMemoryByteStream::ESeekOrigin_Current, 40, 0, nullptr).GetResultCode(), EResult_OK);
    EXPECT_EQ(PositionOf(stream), 40u);
    EXPECT_EQ(stream.Seek(CMemoryByteStream::ESeekOrigin_Current, INT64_MIN, 0, nullptr).GetResultCode(),
              EResult_InvalidParameter);
    ASSERT_EQ(stream.SetCurrentPosition(~0ULL - 3).GetResultCode(), EResult_OK);
    EXPECT_EQ(stream.Seek(CMemoryByteStream::ESeekOrigin_Current, 10, 0, nullptr).GetResultCode(),
              EResult_InvalidParameter);
    EXPECT_EQ(PositionOf(stream), ~0ULL - 3);
}

// A write that would reach 2^31 bytes or beyond fails and changes nothing.
TEST(MemoryByteStream, HoldsAtMostTwoGibibytesLessOne)
{
    CMemoryByteStream stream;
    WriteBytes(stream, {1, 2, 3});
    EXPECT_EQ(stream.SetLength(CMemoryByteStream::LargestLength + 1).GetResultCode(), EResult_NotEnoughMemory);
    ASSERT_EQ(stream.SetCurrentPosition(CMemoryByteStream::LargestLength).GetResultCode(), EResult_OK);
    EXPECT_EQ(WriteBytes(stream, {9}, EResult_NotEnoughMemory), 0u);
    ASSERT_EQ(stream.SetCurrentPosition(~0ULL).GetResultCode(), EResult_OK);
    EXPECT_EQ(WriteBytes(stream, {9}, EResult_NotEnoughMemory), 0u);
    EXPECT_EQ(ContentsOf(stream), (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(PositionOf(stream), ~0ULL);
}

TEST(MemoryByteStream, AfterCloseOnlyTheOwnerSeesTheContents)
{
    CMemoryByteStream stream;
    WriteBytes(stream, {1, 2, 3});
    EXPECT_EQ(stream.Close().GetResultCode(), EResult_OK);
    EXPECT_TRUE(stream.IsClosed());
    unsigned long long value = 0;
    unsigned int count = 0;
    bool end = false;
    unsigned char buffer[4] = {};
    EXPECT_EQ(stream.GetLength(&value).GetResultCode(), EResult_Stop);
    EXPECT_EQ(stream.SetLength(1).GetResultCode(), EResult_Stop);
    EXPECT_EQ(stream.GetCurrentPosition(&value).GetResultCode(), EResult_Stop);
    EXPECT_EQ(stream.SetCurrentPosition(0).GetResultCode(), EResult_Stop);
    EXPECT_EQ(stream.IsEndOfStream(&end).GetResultCode(), EResult_Stop);
    EXPECT_EQ(stream.GetCapabilities(&count).GetResultCode(), EResult_Stop);
    EXPECT_EQ(stream.Read(buffer, 4, &count).GetResultCode(), EResult_Stop);
    EXPECT_EQ(stream.Write(buffer, 4, &count).GetResultCode(), EResult_Stop);
    EXPECT_EQ(stream.Seek(0, 0, 0, &value).GetResultCode(), EResult_Stop);
    EXPECT_EQ(stream.Flush().GetResultCode(), EResult_Stop);
    EXPECT_EQ(ContentsOf(stream), (std::vector<unsigned char>{1, 2, 3}));
}

// Writes from several threads at the shared position each land whole: the contents are the
// writes one after another, none torn by another.
TEST(MemoryByteStream, WritesFromSeveralThreadsDoNotTear)
{
    CMemoryByteStream stream;
    constexpr int Threads = 4;
    constexpr int Writes = 300;
    constexpr int WriteSize = 61;
    std::vector<std::thread> writers;
    for(int t = 0; t < Threads; ++t)
        writers.emplace_back([&stream, t] {
            const std::vector<unsigned char> bytes(WriteSize, static_cast<unsigned char>(t + 1));
            for(int w = 0; w < Writes; ++w)
            {
                unsigned int written = 0;
                stream.Write(bytes.data(), WriteSize, &written);
            }
        });
    for(std::thread& writer : writers)
        writer.join();
    const std::vector<unsigned char> contents = ContentsOf(stream);
    ASSERT_EQ(contents.size(), static_cast<size_t>(Threads) * Writes * WriteSize);
    int perThread[Threads] = {};
    for(size_t at = 0; at < contents.size(); at += WriteSize)
    {
        const unsigned char owner = contents[at];
        ASSERT_GE(owner, 1);
        ASSERT_LE(owner, Threads);
        for(size_t i = at; i < at + WriteSize; ++i)
            ASSERT_EQ(contents[i], owner) << i;
        ++perThread[owner - 1];
    }
    for(int t = 0; t < Threads; ++t)
        EXPECT_EQ(perThread[t], Writes) << t;
}
