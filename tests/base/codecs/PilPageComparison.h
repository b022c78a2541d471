// Comparing a decoded page with PIL's decode of the same file (through tests/support/PilReference.h),
// sample by sample, for the BMP and PNG codec tests.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "CQVImage.h"
#include "PilReference.h"

// PIL's frame with its samples unpacked: one value per band of every pixel, row by row.
struct SPilImage
{
    std::string mode;
    long long width = 0;
    long long height = 0;
    int bands = 0;
    // 8 for PIL's byte modes; 16 and more for its integer modes (kept whole).
    int sampleBits = 8;
    std::vector<unsigned> samples;

    unsigned Sample(long long x, long long y, int band) const
    {
        return samples[static_cast<size_t>((y * width + x) * bands + band)];
    }
};

namespace PilPageComparison
{
// The PIL mode whose bands match a page of the given channels: L, RGB (for blue, green, red pages)
// or RGBA (blue, green, red, alpha).
inline std::string ModeForChannels(int channels)
{
    return channels == 1 ? "L" : channels == 3 ? "RGB" : "RGBA";
}

// The first frame of the file as PIL decodes it (converted to mode when one is given); false when
// PIL cannot read it or gives a mode this comparison does not know.
inline bool Decode(const std::string& file, const ScratchFolder& scratch, SPilImage& image,
                   const std::string& mode = std::string())
{
    const std::vector<PilReference::SFrame> frames = PilReference::Decode(file, scratch, mode);
    if(frames.empty())
        return false;
    const PilReference::SFrame& frame = frames.front();
    image.mode = frame.mode;
    image.width = frame.width;
    image.height = frame.height;
    int bytesPerSample = 1;
    if(frame.mode == "L")
        image.bands = 1;
    else if(frame.mode == "RGB")
        image.bands = 3;
    else if(frame.mode == "RGBA")
        image.bands = 4;
    else if(frame.mode == "I;16")
    {
        image.bands = 1;
        bytesPerSample = 2;
    }
    else if(frame.mode == "I")
    {
        image.bands = 1;
        bytesPerSample = 4;
    }
    else
        return false;
    image.sampleBits = bytesPerSample == 1 ? 8 : 16;
    const size_t count = static_cast<size_t>(image.width * image.height * image.bands);
    if(frame.pixels.size() != count * bytesPerSample)
        return false;
    image.samples.resize(count);
    for(size_t i = 0; i < count; ++i)
    {
        unsigned value = 0;
        for(int k = bytesPerSample - 1; k >= 0; --k) // little-endian
            value = value << 8 | static_cast<unsigned char>(frame.pixels[i * bytesPerSample + k]);
        image.samples[i] = value;
    }
    return true;
}

// Compares the selected page with PIL's decode: empty when every sample agrees, else the first
// difference. Pages of three and four channels are read as blue, green, red (, alpha) against PIL's
// RGB(A); a 1-bit page's bits against PIL samples from 128 up; a 16-bit page against PIL's 8-bit
// samples (PIL keeps only the high byte of 16-bit colour) by its high byte.
inline std::string ComparePage(const PixoriaLib::Base::CQVImage& image, const SPilImage& reference)
{
    std::ostringstream difference;
    const int channels = image.GetChannels();
    const int depth = image.GetDepth();
    if(image.GetWidth() != reference.width || image.GetHeight() != reference.height || channels != reference.bands)
    {
        difference << "page " << image.GetWidth() << "x" << image.GetHeight() << "x" << channels << ", PIL "
                   << reference.width << "x" << reference.height << "x" << reference.bands << " (" << reference.mode
                   << ")";
        return difference.str();
    }
    const unsigned char* pixels = image.GetBuffer();
    const long long stride = image.GetWidthStepByte();
    for(long long y = 0; y < reference.height; ++y)
        for(long long x = 0; x < reference.width; ++x)
            for(int c = 0; c < channels; ++c)
            {
                const int band = channels >= 3 && c < 3 ? 2 - c : c;
                const unsigned char* row = pixels + y * stride;
                unsigned actual = 0;
                unsigned wanted = reference.Sample(x, y, band);
                if(depth == 1)
                {
                    const long long bit = x * channels + c;
                    actual = row[bit >> 3] >> (bit & 7) & 1;
                    wanted = wanted >= 128 ? 1 : 0;
                }
                else if(depth == 16)
                {
                    actual = row[(x * channels + c) * 2] | row[(x * channels + c) * 2 + 1] << 8;
                    if(reference.sampleBits == 8)
                        actual >>= 8;
                }
                else
                    actual = row[x * channels + c];
                if(actual != wanted)
                {
                    difference << "pixel (" << x << ", " << y << ") channel " << c << ": " << actual << ", PIL "
                               << wanted;
                    return difference.str();
                }
            }
    return std::string();
}
} // namespace PilPageComparison
