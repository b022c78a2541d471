#include "CPerformanceCounter.h"

#include <chrono>
#include <new>
#include <vector>

#include "DurationUnits.h"

namespace PixoriaLib
{
namespace Base
{
class CInternalPerformanceCounterInternal
{
public:
    virtual ~CInternalPerformanceCounterInternal() = default;

    long long start = 0;                // nanoseconds on the steady clock
    std::vector<long long> checkPoints; // nanoseconds from the start
};

namespace
{
long long NowInNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

using DurationUnits::ToMicroseconds;
using DurationUnits::ToMilliseconds;
using DurationUnits::ToSeconds;

CPerformanceCounter::CPerformanceCounter() : m_counter(new CInternalPerformanceCounterInternal())
{
}

CPerformanceCounter::CPerformanceCounter(const CPerformanceCounter& other)
    : CQVBase(other), m_counter(new CInternalPerformanceCounterInternal(*other.m_counter))
{
}

CPerformanceCounter& CPerformanceCounter::operator=(const CPerformanceCounter& other)
{
    return Assign(&other);
}

CPerformanceCounter::~CPerformanceCounter()
{
    delete m_counter;
}

PIXORIA_DEFINE_OBJECT(CPerformanceCounter)

CPerformanceCounter& CPerformanceCounter::Assign(const CPerformanceCounter& other)
{
    return Assign(&other);
}

CPerformanceCounter& CPerformanceCounter::Assign(const CPerformanceCounter* other)
{
    if(other == this)
        return *this;
    m_counter->checkPoints.clear();
    if(other)
    {
        m_counter->start = other->m_counter->start;
        try
        {
            m_counter->checkPoints = other->m_counter->checkPoints;
        }
        catch(const std::bad_alloc&)
        {
            m_counter->checkPoints.clear();
        }
    }
    return *this;
}

void CPerformanceCounter::Clear()
{
    m_counter->checkPoints.clear();
}

void CPerformanceCounter::Start()
{
    m_counter->start = NowInNanoseconds();
}

void CPerformanceCounter::CheckPoint()
{
    const long long elapsed = NowInNanoseconds() - m_counter->start;
    try
    {
        m_counter->checkPoints.push_back(elapsed);
    }
    catch(const std::bad_alloc&)
    {
        // Out of memory: the check point is lost, the stopwatch goes on.
    }
}

long long CPerformanceCounter::GetCheckPointCount() const
{
    return static_cast<long long>(m_counter->checkPoints.size());
}

double CPerformanceCounter::GetCheckPointInSecond(long long index) const
{
    if(index < 0 || index >= GetCheckPointCount())
        return -1.0;
    return ToSeconds(m_counter->checkPoints[static_cast<size_t>(index)]);
}

double CPerformanceCounter::GetCheckPointInMilliSecond(long long index) const
{
    if(index < 0 || index >= GetCheckPointCount())
        return -1.0;
    return ToMilliseconds(m_counter->checkPoints[static_cast<size_t>(index)]);
}

double CPerformanceCounter::GetCheckPointInMicroSecond(long long index) const
{
    if(index < 0 || index >= GetCheckPointCount())
        return -1.0;
    return ToMicroseconds(m_counter->checkPoints[static_cast<size_t>(index)]);
}

double CPerformanceCounter::GetElapsedTimeFromStartInSecond() const
{
    return ToSeconds(NowInNanoseconds() - m_counter->start);
}

double CPerformanceCounter::GetElapsedTimeFromStartInMilliSecond() const
{
    return ToMilliseconds(NowInNanoseconds() - m_counter->start);
}

double CPerformanceCounter::GetElapsedTimeFromStartInMicroSecond() const
{
    return ToMicroseconds(NowInNanoseconds() - m_counter->start);
}
} // namespace Base
} // namespace PixoriaLib
