#include "CQVRegion.h"

#include "internal/OpenContourText.h"

namespace PixoriaLib
{
namespace Foundation
{
CQVRegion::CQVRegion() = default;

CQVRegion::CQVRegion(const CQVRegion& other)
    : CQVPointArray(other), m_openContour(other.m_openContour), m_holes(other.m_holes, true)
{
}

CQVRegion::CQVRegion(const CQVFigure* figure) : CQVRegion()
{
    Set(figure);
}

CQVRegion& CQVRegion::operator=(const CQVRegion& other)
{
    AssignPoints(other);
    m_openContour = other.m_openContour;
    m_holes = other.m_holes;
    return *this;
}

CQVRegion::~CQVRegion() = default;

PIXORIA_DEFINE_OBJECT(CQVRegion)

bool CQVRegion::IsValid() const
{
    return CQVPointArray::IsValid();
}

void CQVRegion::Clear()
{
    m_openContour = 0;
    m_holes.Clear();
    CQVPointArray::Clear();
}

bool CQVRegion::IsFigureValid() const
{
    return CQVPointArray::IsFigureValid();
}

EFigureDeclType CQVRegion::GetDeclType() const
{
    return EFigureDeclType_Region;
}

EFigureTemplateType CQVRegion::GetTemplateType() const
{
    return EFigureTemplateType_Double;
}

CResult CQVRegion::Set(const CQVFigure* figure) const
{
    const CResult result = CQVPointArray::Set(figure);
    if(const auto* region = dynamic_cast<const CQVRegion*>(figure); region && region != this && result.IsOK())
    {
        m_openContour = region->m_openContour;
        m_holes = region->m_holes;
    }
    return result;
}

CQVFigureArray* CQVRegion::GetHoles() const
{
    return &m_holes;
}

CResult CQVRegion::SetHoles(const CQVFigure* holes) const
{
    if(!holes)
        return EResult_NullPointer;
    CQVFigureArray replaced;
    if(const auto* array = dynamic_cast<const CQVFigureArray*>(holes))
    {
        for(long long i = 0; i < array->GetCount(); ++i)
            replaced.PushBack(CQVRegion(array->GetAt(i)));
    }
    else
    {
        replaced.PushBack(CQVRegion(holes));
    }
    m_holes = replaced;
    return EResult_OK;
}

CResult CQVRegion::AddHole(const CQVFigure* hole) const
{
    if(!hole)
        return EResult_NullPointer;
    return m_holes.PushBack(CQVRegion(hole));
}

CResult CQVRegion::RemoveHole(long long index) const
{
    CQVFigureArray::Container& holes = *m_holes.GetContainer();
    if(index < 0 || index >= static_cast<long long>(holes.size()))
        return EResult_OutOfRange;
    delete holes[static_cast<size_t>(index)];
    holes.erase(holes.begin() + index);
    m_holes.UpdateContainerInfo();
    return EResult_OK;
}

void CQVRegion::ClearHoles() const
{
    m_holes.Clear();
}

bool CQVRegion::HasHoles() const
{
    return m_holes.GetCount() > 0;
}

void CQVRegion::SetOpenContour(int value) const
{
    m_openContour = value;
}

int CQVRegion::GetOpenContour() const
{
    return m_openContour;
}

bool CQVRegion::IsOpenContour() const
{
    return m_openContour == 1;
}

Base::CQVString<wchar_t> CQVRegion::GetKindAttributeElements() const
{
    return OpenContourElement(m_openContour);
}

void CQVRegion::TakeKindAttributeValues() const
{
    m_openContour = TakeOpenContourValue(*this);
}
} // namespace Foundation
} // namespace PixoriaLib
