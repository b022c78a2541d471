// SHA-256 digests for the integrity checks of QVIF data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace VantoriumThumbnail
{
class CSha256Digest
{
public:
    static constexpr std::size_t DigestSize = 32;

    CSha256Digest();
    ~CSha256Digest();
    CSha256Digest(const CSha256Digest&) = delete;
    CSha256Digest& operator=(const CSha256Digest&) = delete;

    void Update(const std::uint8_t* data, std::size_t length);
    // Writes the 32 digest bytes and starts a new digest.
    void Final(std::uint8_t* digest);

private:
    struct sState;
    std::unique_ptr<sState> m_State;
};
} // namespace VantoriumThumbnail
