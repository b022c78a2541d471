// The library's stopwatch: a start instant and any number of check points on the steady clock.
#pragma once

#include "CQVBase.h"

namespace PixoriaLib
{
namespace Base
{
class CInternalPerformanceCounterInternal;

// Durations are reported in seconds with whole milliseconds, in milliseconds with whole microseconds,
// and in microseconds with full nanosecond resolution. No lock of its own: a counter shared between
// threads is guarded by its CQVBase lock.
class PIXORIALIB_API CPerformanceCounter : public CQVBase
{
public:
    CPerformanceCounter();
    CPerformanceCounter(const CPerformanceCounter& other);
    CPerformanceCounter& operator=(const CPerformanceCounter& other);
    ~CPerformanceCounter() override;

    PIXORIA_DECLARE_OBJECT()

    // Removes this counter's check points, then takes the start and check points of other (a null
    // counter leaves the start and no check points).
    CPerformanceCounter& Assign(const CPerformanceCounter& other);
    CPerformanceCounter& Assign(const CPerformanceCounter* other);

    // Removes every check point; the start stays.
    void Clear();
    void Start();
    // Records the time from the start to now.
    void CheckPoint();
    long long GetCheckPointCount() const;

    // -1.0 for an index outside the check points.
    double GetCheckPointInSecond(long long index) const;
    double GetCheckPointInMilliSecond(long long index) const;
    double GetCheckPointInMicroSecond(long long index) const;

    double GetElapsedTimeFromStartInSecond() const;
    double GetElapsedTimeFromStartInMilliSecond() const;
    double GetElapsedTimeFromStartInMicroSecond() const;

private:
    CInternalPerformanceCounterInternal* m_counter;
};
} // namespace Base
} // namespace PixoriaLib
