#include "CRandomGenerator.h"

#include <cmath>
#include <limits>
#include <new>
#include <typeinfo>
#include <utility>

#include "internal/SharedRandomEngine.h"

namespace PixoriaLib
{
namespace Base
{
CSharedRandomEngine& SharedRandomEngine()
{
    alignas(CSharedRandomEngine) static unsigned char storage[sizeof(CSharedRandomEngine)];
    static CSharedRandomEngine* shared = [] {
        CSharedRandomEngine* made = new(storage) CSharedRandomEngine();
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
} // namespace Base
} // namespace PixoriaLib
