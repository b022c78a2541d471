#include "CAlgorithmFeatureBase.h"

#include <algorithm>
#include <typeinfo>

#include "CProcessingUnitManager.h"

namespace PixoriaLib
{
namespace Foundation
{
using namespace Base;

namespace
{
constexpr bool DefaultSettings[4] = {true, false, true, false};
}

CAlgorithmFeatureBase::CAlgorithmFeatureBase() = default;

CAlgorithmFeatureBase::CAlgorithmFeatureBase(const CAlgorithmFeatureBase& other) : CAlgorithmBase(other)
{
    CAlgorithmFeatureBase::Assign(&other);
}

CAlgorithmFeatureBase::~CAlgorithmFeatureBase()
{
    if(m_sourceLocked && CQVImage::IsImageObjectAlive(m_source))
        m_source->Unlock();
}

long long CAlgorithmFeatureBase::GetClassType() const
{
    return static_cast<long long>(typeid(CAlgorithmFeatureBase).hash_code());
}

CResult CAlgorithmFeatureBase::Clear()
{
    m_source = nullptr;
    m_working.Clear();
    m_stopwatch.Clear();
    m_stopwatch.Start();
    m_second.SetAutoDestroyBuffer(true);
    m_second.Clear();
    m_exclusions.Clear();
    std::copy(std::begin(DefaultSettings), std::end(DefaultSettings), m_settings);
    m_copyMode = false;
    m_sourceLocked = false;
    m_roi.Reset();
    return CAlgorithmBase::Clear();
}

unsigned long long CAlgorithmFeatureBase::GetRequiredMemorySize() const
{
    if(!m_source)
        return 0;
    unsigned long long bytes = 0;
    for(int page = 0; page < m_source->GetPageCount(); ++page)
        if(const CQVImagePage* data = m_source->GetPage(page))
            bytes += static_cast<unsigned long long>(std::max(0LL, data->GetImageSizeByte()));
    return bytes;
}

CAlgorithmFeatureBase& CAlgorithmFeatureBase::operator=(const CAlgorithmFeatureBase& other)
{
    Assign(other);
    return *this;
}

CResult CAlgorithmFeatureBase::SetSourceImage(CQVImage& image)
{
    return SetSourceImage(&image);
}

CResult CAlgorithmFeatureBase::SetSourceImage(CQVImage* image)
{
    m_source = image;
    return EResult_OK;
}

CQVImage* CAlgorithmFeatureBase::GetSourceImage() const
{
    return m_source;
}

CResult CAlgorithmFeatureBase::SetParameters(const CQVBase& parameters)
{
    return SetParameters(&parameters);
}

CResult CAlgorithmFeatureBase::SetParameters(const CQVBase*)
{
    return EResult_DidNotImplement;
}

CResult CAlgorithmFeatureBase::SetReference(const CQVBase& reference)
{
    return SetReference(&reference);
}

CResult CAlgorithmFeatureBase::SetReference(const CQVBase*)
{
    return EResult_DidNotImplement;
}

CResult CAlgorithmFeatureBase::Assign(const CAlgorithmFeatureBase& other)
{
    return Assign(&other);
}

CResult CAlgorithmFeatureBase::Assign(const CAlgorithmFeatureBase* other)
{
    if(!other)
        return EResult_NullPointer;
    if(other == this)
        return EResult_OK;
    CAlgorithmBase::Assign(static_cast<const CAlgorithmBase*>(other));
    m_source = other->m_source;
    if(other->GetProcessingUnit())
        SetProcessingUnit(other->GetProcessingUnit());
    m_exclusions.Assign(other->m_exclusions);
    std::copy(std::begin(other->m_settings), std::end(other->m_settings), m_settings);
    m_copyMode = other->m_copyMode;
    return EResult_OK;
}

double CAlgorithmFeatureBase::GetElapsedMilliseconds() const
{
    return m_stopwatch.GetCheckPointInMilliSecond(m_stopwatch.GetCheckPointCount() - 1);
}

double CAlgorithmFeatureBase::GetElapsedMicroseconds() const
{
    return m_stopwatch.GetCheckPointInMicroSecond(m_stopwatch.GetCheckPointCount() - 1);
}

CResult CAlgorithmFeatureBase::GetResult(CQVBase& result) const
{
    return GetResult(&result);
}

CResult CAlgorithmFeatureBase::GetResult(CQVBase*) const
{
    return EResult_DidNotImplement;
}

CResult CAlgorithmFeatureBase::SetLockSourceImage(bool lock)
{
    m_settings[0] = lock;
    return EResult_OK;
}

CResult CAlgorithmFeatureBase::SetSecondSetting(bool value)
{
    m_settings[1] = value;
    return EResult_OK;
}

CResult CAlgorithmFeatureBase::SetThirdSetting(bool value)
{
    m_settings[2] = value;
    return EResult_OK;
}

CResult CAlgorithmFeatureBase::SetFourthSetting(bool value)
{
    m_settings[3] = value;
    return EResult_OK;
}

CResult CAlgorithmFeatureBase::BeginExecution()
{
    m_stopwatch.Clear();
    m_stopwatch.Start();
    CProcessingUnitManager::LockMaxThreadLimit();
    const bool alive = CQVImage::IsImageObjectAlive(m_source);
    bool excluded = false;
    for(long long i = 0; i < m_exclusions.GetCount(); ++i)
        excluded = excluded || m_exclusions.GetAt(i) == m_source;
    m_sourceLocked = alive && m_settings[0] && !excluded && m_source->TryLock();
    if(!alive)
        m_working.Clear();
    else if(m_copyMode)
        m_working.Assign(m_source);
    else
        m_working.Assign(m_source, 0, -1);
    return EResult_OK;
}

CResult CAlgorithmFeatureBase::EndExecution()
{
    m_stopwatch.CheckPoint();
    if(m_sourceLocked && CQVImage::IsImageObjectAlive(m_source))
        m_source->Unlock();
    m_sourceLocked = false;
    m_exclusions.Clear();
    CProcessingUnitManager::UnlockMaxThreadLimit();
    return EResult_OK;
}
} // namespace Foundation
} // namespace PixoriaLib
