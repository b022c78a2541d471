// libFuzzer target for the QVIF reader: any bytes, decoded as a QVIF file held in memory, and the
// older thumbnail forms run over the same page.
#include "CQVImageDataRaw.h"
#include "CQVImageDecoder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace
{
class CFuzzDecoder : public VantoriumThumbnail::CQVImageDecoder
{
public:
    using CQVImageDecoder::CQVImageDecoder;
    using CQVImageDecoder::m_CheckDigests;
    using CQVImageDecoder::MakeThumbnail;
    using CQVImageDecoder::MakeThumbnail2;
};

unsigned Touch(const CFuzzDecoder& decoder)
{
    // Every byte of a thumbnail is read, so that a byte that was never written shows up.
    unsigned sum = 0;
    if(const std::uint8_t* bits = decoder.GetThumbBits())
        for(std::int64_t i = 0; i < decoder.GetThumbSize(); ++i)
            sum += bits[i];
    return sum;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> bytes(data, data + size);
    VantoriumThumbnail::CQVImageDataRaw source(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    CFuzzDecoder checked(&source);
    volatile unsigned sink = Touch(checked);
    // Changed bytes rarely keep a digest right: a second decoder reads past the digests.
    CFuzzDecoder decoder;
    decoder.m_CheckDigests = false;
    decoder.Attatch(&source);
    sink = sink + Touch(decoder);
    decoder.MakeThumbnail();
    sink = sink + Touch(decoder);
    decoder.MakeThumbnail2();
    sink = sink + Touch(decoder);
    (void)sink;
    return 0;
}
