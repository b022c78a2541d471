// CRC-32 and SHA-256 over 256 MiB: the library against zlib and Crypto++ called directly.
#include <benchmark/benchmark.h>

#include <cryptopp/sha.h>
#include <zlib.h>

#include <random>
#include <vector>

#include "CCyclicRedundancyCheck.h"
#include "CSecureHashAlgorithm.h"

using namespace PixoriaLib::Base;

namespace
{
constexpr size_t Size = size_t{256} << 20;

const std::vector<unsigned char>& Data()
{
    static const std::vector<unsigned char> data = [] {
        std::vector<unsigned char> bytes(Size);
        std::mt19937_64 engine(42);
        for(size_t i = 0; i < Size; i += 8)
        {
            const unsigned long long word = engine();
            for(size_t j = 0; j < 8; ++j)
                bytes[i + j] = static_cast<unsigned char>(word >> (8 * j));
        }
        return bytes;
    }();
    return data;
}

void Crc32Library(benchmark::State& state)
{
    const std::vector<unsigned char>& data = Data();
    for(auto _ : state)
        benchmark::DoNotOptimize(CCyclicRedundancyCheck::Bit32(data.data(), static_cast<unsigned int>(Size), 0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Size));
}

void Crc32Zlib(benchmark::State& state)
{
    const std::vector<unsigned char>& data = Data();
    for(auto _ : state)
        benchmark::DoNotOptimize(crc32(0, data.data(), static_cast<uInt>(Size)));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Size));
}

void Sha256Library(benchmark::State& state)
{
    const std::vector<unsigned char>& data = Data();
    unsigned char digest[32];
    for(auto _ : state)
    {
        benchmark::DoNotOptimize(CSecureHashAlgorithm::SHA256(data.data(), static_cast<unsigned int>(Size), digest));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Size));
}

void Sha256CryptoPP(benchmark::State& state)
{
    const std::vector<unsigned char>& data = Data();
    unsigned char digest[32];
    for(auto _ : state)
    {
        CryptoPP::SHA256().CalculateDigest(digest, data.data(), Size);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Size));
}
} // namespace

BENCHMARK(Crc32Library)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Crc32Zlib)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Sha256Library)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Sha256CryptoPP)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
