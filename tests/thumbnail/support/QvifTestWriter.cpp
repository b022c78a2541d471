#include "QvifTestWriter.h"

#include <cryptopp/sha.h>
#include <zlib.h>

#include <cstring>
#include <stdexcept>

namespace QvifTest
{
namespace
{
class Bytes
{
public:
    std::vector<std::uint8_t> data;

    template<typename T>
    void Put(T value)
    {
        const std::size_t old = data.size();
        data.resize(old + sizeof(T));
        std::memcpy(data.data() + old, &value, sizeof(T));
    }
    void Put(const std::vector<std::uint8_t>& bytes)
    {
        const std::size_t old = data.size();
        data.resize(old + bytes.size());
        if(!bytes.empty())
            std::memcpy(data.data() + old, bytes.data(), bytes.size());
    }
    template<typename T>
    void PutAt(std::size_t offset, T value)
    {
        std::memcpy(data.data() + offset, &value, sizeof(T));
    }
    std::size_t Size() const { return data.size(); }
};

std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& input)
{
    uLongf length = compressBound(static_cast<uLong>(input.size()));
    std::vector<std::uint8_t> output(length);
    if(compress2(output.data(), &length, input.data(), static_cast<uLong>(input.size()), 6) != Z_OK)
        throw std::runtime_error("compress2 failed");
    output.resize(length);
    return output;
}

void PutName(Bytes& out, const std::u16string& name)
{
    std::vector<std::uint8_t> field(512, 0);
    for(std::size_t i = 0; i < name.size() && i < 255; ++i)
    {
        field[2 * i] = static_cast<std::uint8_t>(name[i] & 0xFF);
        field[2 * i + 1] = static_cast<std::uint8_t>(name[i] >> 8);
    }
    out.Put(field);
}

std::vector<std::uint8_t> FigureBytes(const std::u16string& text)
{
    std::vector<std::uint8_t> bytes;
    for(char16_t c : text)
    {
        bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

void PutInformation(Bytes& out, int version, const Page& page)
{
    const std::int64_t imageSize =
        page.declaredImageSize >= 0 ? page.declaredImageSize : static_cast<std::int64_t>(page.pixels.size());
    out.Put<std::int64_t>(page.width);
    out.Put<std::int64_t>(page.height);
    out.Put<std::int32_t>(page.pixelFormat);
    if(version >= 3)
        out.Put<std::int64_t>(page.widthStep);
    out.Put<std::int32_t>(page.alignByte);
    out.Put<std::int64_t>(imageSize);
}

void PutExtraData(Bytes& out, const Page& page, std::size_t pageStart)
{
    out.Put<std::int32_t>(static_cast<std::int32_t>(page.extra.size()));
    const std::size_t table = out.Size();
    for(std::size_t i = 0; i < page.extra.size(); ++i)
        out.Put<std::int64_t>(0);
    for(std::size_t i = 0; i < page.extra.size(); ++i)
    {
        out.PutAt<std::int64_t>(table + 8 * i, static_cast<std::int64_t>(out.Size() - pageStart));
        out.Put<std::int32_t>(page.extra[i].type);
        out.Put<std::int32_t>(page.extra[i].instanceVersion);
        out.Put<std::int64_t>(static_cast<std::int64_t>(page.extra[i].payload.size()));
        out.Put(page.extra[i].payload);
    }
}

// The page from its start: for versions 1 to 4 up to the end of the figure block, for versions 5 and
// 6 up to the end of the image information. The pixel offset is patched by the caller.
std::vector<std::uint8_t> PageHead(int version, const Page& page, std::int64_t& informationOffset)
{
    Bytes out;
    out.Put<std::int64_t>(0); // page size, patched later
    out.Put<std::int64_t>(0); // information offset
    out.Put<std::int64_t>(0); // pixel offset, patched later
    PutName(out, page.name);
    if(version <= 4)
    {
        informationOffset = 536;
        PutInformation(out, version, page);
        PutExtraData(out, page, 0);
        if(version >= 2)
        {
            out.Put<std::int32_t>(static_cast<std::int32_t>(page.figures.size()));
            for(const std::u16string& figure : page.figures)
            {
                const std::vector<std::uint8_t> bytes = FigureBytes(figure);
                out.Put<std::int32_t>(static_cast<std::int32_t>(bytes.size()));
                out.Put(bytes);
            }
        }
    }
    else
    {
        out.Put<std::int32_t>(static_cast<std::int32_t>(page.figures.size()));
        const std::size_t table = out.Size();
        for(std::size_t i = 0; i < page.figures.size(); ++i)
            out.Put<std::int64_t>(0);
        for(std::size_t i = 0; i < page.figures.size(); ++i)
        {
            out.PutAt<std::int64_t>(table + 8 * i, static_cast<std::int64_t>(out.Size()));
            const std::vector<std::uint8_t> bytes = FigureBytes(page.figures[i]);
            out.Put<std::int64_t>(static_cast<std::int64_t>(bytes.size()));
            out.Put(bytes);
        }
        PutExtraData(out, page, 0);
        informationOffset = static_cast<std::int64_t>(out.Size());
        PutInformation(out, version, page);
    }
    out.PutAt<std::int64_t>(8, informationOffset);
    return out.data;
}
} // namespace

std::vector<std::uint8_t> Sha256(const std::uint8_t* data, std::size_t length)
{
    std::vector<std::uint8_t> digest(CryptoPP::SHA256::DIGESTSIZE);
    CryptoPP::SHA256().CalculateDigest(digest.data(), data, length);
    return digest;
}

std::int64_t RowStride(std::int64_t width, std::int32_t pixelFormat, std::int32_t alignByte)
{
    const int depth = pixelFormat & 0xFF;
    const bool planar = (pixelFormat >> 20) & 1;
    const int channels = planar ? 1 : ((pixelFormat >> 12) & 0xF) + 1;
    std::int64_t bytes;
    if(depth < 8)
        bytes = (width * channels * depth + 7) / 8;
    else
        bytes = width * channels * ((depth + 7) / 8);
    if(alignByte > 0 && bytes % alignByte)
        bytes += alignByte - bytes % alignByte;
    return bytes;
}

std::vector<std::uint8_t> WriteFile(int version, bool compressed, const std::vector<Page>& pages,
                                    std::int32_t selectedPage)
{
    Bytes out;
    const char signature[] = "KestrelvaneImageFormat!";
    for(int i = 0; i < 23; ++i)
        out.Put<char>(signature[i]);
    out.Put<std::int8_t>(static_cast<std::int8_t>(version));
    out.Put<std::int64_t>(0); // file size, patched
    out.Put<std::int64_t>(0); // digest offset (1 to 5) or header size (6), patched
    out.Put<std::int32_t>(compressed ? 1 : 0);
    out.Put<std::int32_t>(static_cast<std::int32_t>(pages.size()));
    out.Put<std::int32_t>(selectedPage);
    if(version == 6)
        for(int i = 0; i < 32; ++i)
            out.Put<std::uint8_t>(0); // header digest, patched
    const std::size_t table = out.Size();
    for(std::size_t i = 0; i < pages.size(); ++i)
        out.Put<std::int64_t>(0);

    for(std::size_t p = 0; p < pages.size(); ++p)
    {
        const Page& page = pages[p];
        const std::size_t pageStart = out.Size();
        out.PutAt<std::int64_t>(table + 8 * p, static_cast<std::int64_t>(pageStart));
        std::int64_t informationOffset = 0;
        std::vector<std::uint8_t> head = PageHead(version, page, informationOffset);
        if(!compressed)
        {
            const std::int64_t pixelOffset = static_cast<std::int64_t>(head.size()) + (version == 6 ? 32 : 0);
            std::memcpy(head.data() + 16, &pixelOffset, 8);
            const std::int64_t pageSize = pixelOffset + static_cast<std::int64_t>(page.pixels.size());
            std::memcpy(head.data(), &pageSize, 8);
            out.Put(head);
            if(version == 6)
                out.Put(Sha256(head.data(), head.size()));
            out.Put(page.pixels);
        }
        else
        {
            const std::vector<std::uint8_t> headStream = Deflate(head);
            Bytes prefix;
            prefix.Put<std::int32_t>(static_cast<std::int32_t>(head.size()));
            prefix.Put<std::int32_t>(static_cast<std::int32_t>(headStream.size()));
            prefix.Put(headStream);
            out.Put(prefix.data);
            if(version == 6)
                out.Put(Sha256(prefix.data.data(), prefix.data.size()));
            const std::vector<std::uint8_t> pixelStream = Deflate(page.pixels);
            out.Put<std::int64_t>(static_cast<std::int64_t>(pixelStream.size()));
            out.Put(pixelStream);
        }
    }

    if(version == 6)
    {
        out.PutAt<std::int64_t>(24, static_cast<std::int64_t>(out.Size()));
        out.PutAt<std::int64_t>(32, 52);
        const std::vector<std::uint8_t> digest = Sha256(out.data.data(), 52);
        std::memcpy(out.data.data() + 52, digest.data(), 32);
    }
    else
    {
        const std::int64_t fileSize = static_cast<std::int64_t>(out.Size()) + 32;
        out.PutAt<std::int64_t>(24, fileSize);
        out.PutAt<std::int64_t>(32, fileSize - 32);
        out.Put(Sha256(out.data.data(), out.Size()));
    }
    return out.data;
}

ExtraBlock ColorBlock(std::int32_t sequence)
{
    ExtraBlock block;
    block.type = 1;
    block.payload.resize(4);
    std::memcpy(block.payload.data(), &sequence, 4);
    return block;
}

ExtraBlock XYZBlock(std::int32_t sequence)
{
    ExtraBlock block = ColorBlock(sequence);
    block.type = 5;
    return block;
}

ExtraBlock FourierBlock(std::int32_t type, double maximum)
{
    ExtraBlock block;
    block.type = type;
    block.payload = std::vector<std::uint8_t>(41, 0);
    std::memcpy(block.payload.data() + 33, &maximum, 8);
    return block;
}

ExtraBlock TransformBlock(std::int32_t type, double maximum)
{
    ExtraBlock block;
    block.type = type;
    block.payload = std::vector<std::uint8_t>(40, 0);
    std::memcpy(block.payload.data() + 32, &maximum, 8);
    return block;
}
} // namespace QvifTest
