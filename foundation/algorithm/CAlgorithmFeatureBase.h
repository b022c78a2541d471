// The base of algorithms that work on a source image: a working copy, locking and timing of a run.
#pragma once

#include "CAlgorithmBase.h"
#include "CPerformanceCounter.h"
#include "CQVArray.h"
#include "CQVImage.h"
#include "CROIUtilities.h"

namespace PixoriaLib
{
namespace Foundation
{
// A run is bracketed by BeginExecution and EndExecution on one thread. Between them the thread limit
// of the parallel loops is locked and, when asked, the source image's lock is held.
class PIXORIALIB_API CAlgorithmFeatureBase : public CAlgorithmBase
{
public:
    CAlgorithmFeatureBase();
    CAlgorithmFeatureBase(const CAlgorithmFeatureBase& other);
    ~CAlgorithmFeatureBase() override;
    long long GetClassType() const override;

    using CAlgorithmBase::Assign;
    // Forgets the source, clears the working and second images, the stopwatch and the exclusions,
    // restores the settings; then the base's Clear.
    CResult Clear() override;
    // The byte size of every page of the source image; 0 without a source.
    unsigned long long GetRequiredMemorySize() const override;
    virtual CAlgorithmFeatureBase& operator=(const CAlgorithmFeatureBase& other);

    // The image the algorithm reads; not owned.
    virtual CResult SetSourceImage(Base::CQVImage& image);
    virtual CResult SetSourceImage(Base::CQVImage* image);
    virtual Base::CQVImage* GetSourceImage() const;

    // Parameters and a reference object of a derived algorithm; EResult_DidNotImplement in this
    // class.
    virtual CResult SetParameters(const Base::CQVBase& parameters);
    virtual CResult SetParameters(const Base::CQVBase* parameters);
    virtual CResult SetReference(const Base::CQVBase& reference);
    virtual CResult SetReference(const Base::CQVBase* reference);

    // Copies the base part, the source, the processing unit (when the other has one), the exclusion
    // list, the settings and the copy mode; EResult_NullPointer for null.
    virtual CResult Assign(const CAlgorithmFeatureBase& other);
    virtual CResult Assign(const CAlgorithmFeatureBase* other);

    // The stopwatch at its last check point (the end of the last run); -1 before any.
    virtual double GetElapsedMilliseconds() const;
    virtual double GetElapsedMicroseconds() const;

    // The result of a derived algorithm; EResult_DidNotImplement in this class.
    virtual CResult GetResult(Base::CQVBase& result) const;
    virtual CResult GetResult(Base::CQVBase* result) const;

    // Whether a run locks its source image (true at first), and three settings that derived
    // algorithms define (false, true, false at first); each EResult_OK.
    virtual CResult SetLockSourceImage(bool lock);
    virtual CResult SetSecondSetting(bool value);
    virtual CResult SetThirdSetting(bool value);
    virtual CResult SetFourthSetting(bool value);
    bool IsLockSourceImage() const { return m_settings[0]; }
    bool GetSecondSetting() const { return m_settings[1]; }
    bool GetThirdSetting() const { return m_settings[2]; }
    bool GetFourthSetting() const { return m_settings[3]; }

    // False (at first): the working image receives copies of the source's pages; true: it is
    // assigned from the source image as a whole.
    void SetCopyMode(bool whole) { m_copyMode = whole; }
    bool GetCopyMode() const { return m_copyMode; }

    // Starts the stopwatch, locks the thread limit, try-locks a live source unless it is excluded or
    // locking is off, and fills the working image from the source. EResult_OK.
    virtual CResult BeginExecution();
    // Takes the stopwatch's check point, unlocks what BeginExecution locked, empties the
    // exclusions. EResult_OK.
    virtual CResult EndExecution();

    const Base::CQVImage& GetWorkingImage() const { return m_working; }
    bool IsSourceLocked() const { return m_sourceLocked; }
    // Images a run must not lock (for example one that the caller already holds).
    Base::CQVArray<Base::CQVImage*>& GetExclusions() { return m_exclusions; }

protected:
    Base::CQVImage* m_source = nullptr;
    Base::CQVImage m_working;
    Base::CQVImage m_second;
    Base::CQVArray<Base::CQVImage*> m_exclusions;
    bool m_sourceLocked = false;
    CROIUtilities m_roi;
    Base::CPerformanceCounter m_stopwatch;
    bool m_settings[4] = {true, false, true, false};
    bool m_copyMode = false;
};
} // namespace Foundation
} // namespace PixoriaLib
