#include "CQVPointArray.h"

#include <stdexcept>

#include "internal/FigureKindDefinitions.h"

namespace PixoriaLib
{
namespace Foundation
{
CQVPointArray::CQVPointArray() = default;

CQVPointArray::CQVPointArray(const CQVPointArray& other) : CQVPointArray()
{
    AssignPoints(other);
}

CQVPointArray::CQVPointArray(const CQVFigure* figure) : CQVPointArray()
{
    Set(figure);
}

CQVPointArray& CQVPointArray::operator=(const CQVPointArray& other)
{
    AssignPoints(other);
    return *this;
}

CQVPointArray::~CQVPointArray() = default;

PIXORIA_DEFINE_OBJECT(CQVPointArray)

bool CQVPointArray::IsValid() const
{
    for(const CQVPoint<double>& point : m_points)
    {
        if(!point.IsValid())
            return false;
    }
    return true;
}

void CQVPointArray::Clear()
{
    m_points.clear();
    CQVFigure::Clear();
}

bool CQVPointArray::IsFigureValid() const
{
    return !m_points.empty() && IsValid();
}

EFigureDeclType CQVPointArray::GetDeclType() const
{
    return EFigureDeclType_PointArray;
}

EFigureTemplateType CQVPointArray::GetTemplateType() const
{
    return EFigureTemplateType_Double;
}

// From another point list (of any kind built on it) or a point; other kinds are not converted yet.
CResult CQVPointArray::Set(const CQVFigure* figure) const
{
    if(!figure)
        return EResult_NullPointer;
    if(figure == this)
        return EResult_OK;
    if(const auto* points = dynamic_cast<const CQVPointArray*>(figure))
    {
        AssignPoints(*points);
        return EResult_OK;
    }
    if(figure->GetDeclType() == EFigureDeclType_Point)
    {
        m_points.assign(1, CQVPoint<double>(figure));
        CQVFigure::Set(figure);
        return EResult_OK;
    }
    return EResult_DidNotImplement;
}

void CQVPointArray::AssignPoints(const CQVPointArray& other) const
{
    if(&other == this)
        return;
    m_points = other.m_points;
    CQVFigure::Set(&other);
}

long long CQVPointArray::GetCount() const
{
    return static_cast<long long>(m_points.size());
}

CQVPoint<double>* CQVPointArray::GetAt(long long index) const
{
    if(index < 0 || index >= GetCount())
        return nullptr;
    return &m_points[static_cast<size_t>(index)];
}

CResult CQVPointArray::PushBack(const CQVPoint<double>* point) const
{
    if(!point)
        return EResult_NullPointer;
    m_points.push_back(*point);
    return EResult_OK;
}

CResult CQVPointArray::PushBack(const CQVPoint<double>& point) const
{
    return PushBack(&point);
}

CQVPointArray::Container* CQVPointArray::GetContainer() const
{
    return &m_points;
}

long long CQVPointArray::UpdateContainerInfo() const
{
    return GetCount();
}

CQVPoint<double>& CQVPointArray::operator[](long long index) const
{
    return m_points.at(static_cast<size_t>(index));
}
} // namespace Foundation
} // namespace PixoriaLib
