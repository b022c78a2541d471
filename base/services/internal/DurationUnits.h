// Unit conversions of the stopwatch: a duration in nanoseconds as seconds (whole milliseconds),
// milliseconds (whole microseconds) and microseconds (full resolution).
#pragma once

namespace PixoriaLib
{
namespace Base
{
namespace DurationUnits
{
constexpr double ToSeconds(long long nanoseconds)
{
    return static_cast<double>(nanoseconds / 1000000) / 1000.0;
}

constexpr double ToMilliseconds(long long nanoseconds)
{
    return static_cast<double>(nanoseconds / 1000) / 1000.0;
}

constexpr double ToMicroseconds(long long nanoseconds)
{
    return static_cast<double>(nanoseconds) / 1000.0;
}
} // namespace DurationUnits
} // namespace Base
} // namespace PixoriaLib
