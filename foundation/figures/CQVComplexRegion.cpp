#include "CQVComplexRegion.h"

#include "internal/OpenContourText.h"

namespace PixoriaLib
{
namespace Foundation
{
CQVComplexRegion::CQVComplexRegion() = default;

CQVComplexRegion::CQVComplexRegion(const CQVComplexRegion& other)
    : CQVFigureArray(other, true), m_openContour(other.m_openContour)
{
}

CQVComplexRegion::CQVComplexRegion(const CQVFigure* figure) : CQVComplexRegion()
{
    Set(figure);
}

CQVComplexRegion& CQVComplexRegion::operator=(const CQVComplexRegion& other)
{
    AssignElements(other, true);
    m_openContour = other.m_openContour;
    return *this;
}

CQVComplexRegion::~CQVComplexRegion() = default;

PIXORIA_DEFINE_OBJECT(CQVComplexRegion)

bool CQVComplexRegion::IsValid() const
{
    return CQVFigureArray::IsValid();
}

void CQVComplexRegion::Clear()
{
    m_openContour = 0;
    CQVFigureArray::Clear();
}

bool CQVComplexRegion::IsFigureValid() const
{
    return CQVFigureArray::IsFigureValid();
}

EFigureDeclType CQVComplexRegion::GetDeclType() const
{
    return EFigureDeclType_ComplexRegion;
}

EFigureTemplateType CQVComplexRegion::GetTemplateType() const
{
    return CQVFigureArray::GetTemplateType();
}

// From another complex region; other kinds are not converted yet.
CResult CQVComplexRegion::Set(const CQVFigure* figure) const
{
    if(!figure)
        return EResult_NullPointer;
    if(figure == this)
        return EResult_OK;
    if(const auto* region = dynamic_cast<const CQVComplexRegion*>(figure))
    {
        AssignElements(*region, true);
        m_openContour = region->m_openContour;
        return EResult_OK;
    }
    return EResult_DidNotImplement;
}

void CQVComplexRegion::SetOpenContour(int value) const
{
    m_openContour = value;
}

int CQVComplexRegion::GetOpenContour() const
{
    return m_openContour;
}

bool CQVComplexRegion::IsOpenContour() const
{
    return m_openContour == 1;
}

Base::CQVString<wchar_t> CQVComplexRegion::GetKindAttributeElements() const
{
    return OpenContourElement(m_openContour);
}

void CQVComplexRegion::TakeKindAttributeValues() const
{
    m_openContour = TakeOpenContourValue(*this);
}
} // namespace Foundation
} // namespace PixoriaLib
