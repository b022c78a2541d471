#include "CRandomGenerator.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <vector>

#include "CSecureHashAlgorithm.h"
#include "internal/SharedRandomEngine.h"

namespace PixoriaLib
{
namespace Base
{
CSharedRandomEngine& SharedRandomEngine()
{
    alignas(CSharedRandomEngine) static unsigned char storage[sizeof(CSharedRandomEngine)];
    static CSharedRandomEngine* shared = [] {
        CSharedRandomEngine* made = new (storage) CSharedRandomEngine();
        std::random_device device;
        made->engine.seed(static_cast<std::mt19937::result_type>(device()));
        return made;
    }();
    return *shared;
}

namespace
{
[[maybe_unused]] const CSharedRandomEngine& g_engineAtLoad = SharedRandomEngine();

template<typename T>
T UniformInteger(T low, T high)
{
    if(low > high)
        std::swap(low, high);
    using Unsigned = std::make_unsigned_t<T>;
    CSharedRandomEngine& shared = SharedRandomEngine();
    std::lock_guard<std::mutex> lock(shared.guard);
    if(static_cast<Unsigned>(static_cast<Unsigned>(high) - static_cast<Unsigned>(low) + 1u) == 0)
    {
        // The whole range of the type: the engine's own words.
        Unsigned raw = static_cast<Unsigned>(shared.engine());
        if constexpr(sizeof(T) > 4)
            raw |= static_cast<Unsigned>(shared.engine()) << 32;
        return static_cast<T>(raw);
    }
    return std::uniform_int_distribution<T>(low, high)(shared.engine);
}

// 53 random bits from two engine words, in [0, 1).
double Canonical()
{
    CSharedRandomEngine& shared = SharedRandomEngine();
    std::lock_guard<std::mutex> lock(shared.guard);
    const double first = static_cast<double>(shared.engine());
    const double second = static_cast<double>(shared.engine());
    const double value = (first + second * 4294967296.0) / 18446744073709551616.0;
    return value < 1.0 ? value : std::nextafter(1.0, 0.0);
}
} // namespace

CRandomGenerator::CRandomGenerator() = default;

CRandomGenerator::~CRandomGenerator() = default;

long long CRandomGenerator::GetClassType() const
{
    return static_cast<long long>(typeid(CRandomGenerator).hash_code());
}

int CRandomGenerator::Int32(int low, int high)
{
    return UniformInteger(low, high);
}

unsigned int CRandomGenerator::UInt32(unsigned int low, unsigned int high)
{
    return UniformInteger(low, high);
}

long long CRandomGenerator::Int64(long long low, long long high)
{
    return UniformInteger(low, high);
}

unsigned long long CRandomGenerator::UInt64(unsigned long long low, unsigned long long high)
{
    return UniformInteger(low, high);
}

float CRandomGenerator::Float(float low, float high)
{
    const double lowValue = low;
    return static_cast<float>(Canonical() * (static_cast<double>(high) - lowValue) + lowValue);
}

double CRandomGenerator::Double(double low, double high)
{
    const double value = low + Canonical() * (high - low);
    // Rounding may reach high itself; the range excludes it.
    if(low < high && value >= high)
        return std::nextafter(high, low);
    return value;
}
CResult CRandomGenerator::GenerateNoConflictRandom(unsigned int count, CQVArray<unsigned int>& values,
                                                   unsigned int seed)
{
    if(count == 0)
        return EResult_InvalidSize;
    if(seed == 0)
        seed = UInt32(0, 0xFFFFFFFFu);

    constexpr int DrawsPerDigest = 25;
    unsigned char state[32] = {};
    for(int i = 0; i < 4; ++i)
        state[i] = static_cast<unsigned char>(seed >> (8 * i));

    std::vector<unsigned int> work;
    try
    {
        work.resize(count);
        values.Clear();
        values.Reserve(count);
    }
    catch(const std::bad_alloc&)
    {
        return EResult_NotEnoughMemory;
    }
    catch(const std::length_error&)
    {
        return EResult_NotEnoughMemory;
    }
    for(unsigned int i = 0; i < count; ++i)
        work[i] = i;

    int draw = DrawsPerDigest;
    for(unsigned int remaining = count; remaining > 0; --remaining)
    {
        if(draw == DrawsPerDigest)
        {
            unsigned char digest[32];
            if(!CSecureHashAlgorithm::SHA256(state, sizeof(state), digest).IsStrictOK())
                return EResult_UnknownError;
            std::memcpy(state, digest, sizeof(state));
            draw = 0;
        }
        // Draw j is the little-endian word at byte offset j; the windows overlap.
        const unsigned int value =
            static_cast<unsigned int>(state[draw]) | static_cast<unsigned int>(state[draw + 1]) << 8 |
            static_cast<unsigned int>(state[draw + 2]) << 16 | static_cast<unsigned int>(state[draw + 3]) << 24;
        ++draw;
        const unsigned int position = value % remaining;
        values.PushBack(work[position]);
        std::swap(work[position], work[remaining - 1]);
    }
    return EResult_OK;
}
} // namespace Base
} // namespace PixoriaLib
