// Helpers of the QVIF tests: files made by the codec as byte strings, their fields, and decoding
// byte strings back.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "CQVImage.h"
#include "CQVImageCodecQVIF.h"
#include "CQVImageFileData.h"
#include "CSecureHashAlgorithm.h"
#include "FileDataBytes.h"

namespace QvifTest
{
using FileDataBytes::BytesOf;
using FileDataBytes::DataOf;

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

// A version and whether its pages are compressed: every form the codec writes.
struct SForm
{
    int version;
    bool compressed;
};

inline std::vector<SForm> EveryForm()
{
    return {{1, false}, {2, false}, {3, false}, {4, false}, {4, true}, {5, false}, {5, true}, {6, false}, {6, true}};
}

inline std::string FormName(const SForm& form)
{
    std::string name(1, 'V');
    name += std::to_string(form.version);
    name += form.compressed ? "Compressed" : "Plain";
    return name;
}

// The file of the image in a form; empty when the encode fails.
inline std::string Encoded(const CQVImage& image, const SForm& form, int level = 6, bool onlyCurrentPage = false)
{
    const CQVImageCodecQVIF codec;
    CQVImageFileData data;
    data.SetOnlyCurrentPage(onlyCurrentPage);
    if(!codec.EncodeSpecificVersion(image, data, form.compressed, level, static_cast<signed char>(form.version)).IsOK())
        return std::string();
    return BytesOf(data);
}

inline int Decoded(const std::string& bytes, CQVImage& image, bool verify = true, bool onlyFigures = false)
{
    const CQVImageCodecQVIF codec;
    CQVImageFileData data = DataOf(bytes);
    return codec.Decode(data, image, verify, onlyFigures, nullptr).GetResultCode();
}

template<typename T>
T FieldAt(const std::string& bytes, size_t offset)
{
    T value{};
    if(offset + sizeof(T) <= bytes.size())
        std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

template<typename T>
void SetFieldAt(std::string& bytes, size_t offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

inline std::string Sha256(const std::string& bytes, size_t offset, size_t length)
{
    unsigned char digest[32] = {};
    CSecureHashAlgorithm::SHA256(reinterpret_cast<const unsigned char*>(bytes.data() + offset),
                                 static_cast<unsigned int>(length), digest);
    return std::string(reinterpret_cast<const char*>(digest), 32);
}

// Repairs the digests after a deliberate change: the file digest of versions 1 to 5, the header
// digest of version 6 (page digests stay as they are).
inline void Redigest(std::string& bytes)
{
    if(bytes.size() < 84)
        return;
    if(bytes[23] >= 6)
        bytes.replace(52, 32, Sha256(bytes, 0, 52));
    else
        bytes.replace(bytes.size() - 32, 32, Sha256(bytes, 0, bytes.size() - 32));
}

// A page whose bytes follow from a seed, so that two pages are told apart by their pixels.
inline void FillPixels(CQVImage& image, unsigned seed)
{
    unsigned char* pixels = const_cast<unsigned char*>(image.GetBuffer());
    unsigned state = seed * 2654435761u + 1;
    for(long long i = 0; i < image.GetImageSizeByte(); ++i)
    {
        state = state * 1664525u + 1013904223u;
        pixels[i] = static_cast<unsigned char>(state >> 24);
    }
}

inline bool SamePixels(const CQVImage& a, const CQVImage& b)
{
    return a.GetImageSizeByte() == b.GetImageSizeByte() &&
           (a.GetImageSizeByte() == 0 ||
            std::memcmp(a.GetBuffer(), b.GetBuffer(), static_cast<size_t>(a.GetImageSizeByte())) == 0);
}
} // namespace QvifTest
