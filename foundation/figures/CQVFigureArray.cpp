#include "CQVFigureArray.h"

#include <new>

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
CQVFigure* Duplicate(const CQVFigure& figure)
{
    Base::CQVBase* copy = figure.DuplicateObject();
    CQVFigure* typed = dynamic_cast<CQVFigure*>(copy);
    if(!typed)
        delete copy;
    return typed;
}
} // namespace

CQVFigureArray::CQVFigureArray() = default;

CQVFigureArray::CQVFigureArray(const CQVFigureArray& other, bool owns) : CQVFigureArray()
{
    AssignElements(other, owns);
}

CQVFigureArray::CQVFigureArray(const CQVFigureArray& other) : CQVFigureArray(other, true)
{
}

CQVFigureArray::CQVFigureArray(const CQVFigure* figure) : CQVFigureArray()
{
    Set(figure);
}

CQVFigureArray& CQVFigureArray::operator=(const CQVFigureArray& other)
{
    AssignElements(other, true);
    return *this;
}

CQVFigureArray::~CQVFigureArray()
{
    ReleaseElements();
}

PIXORIA_DEFINE_OBJECT(CQVFigureArray)

void CQVFigureArray::ReleaseElements() const
{
    if(m_owns)
    {
        for(CQVFigure* figure : m_elements)
            delete figure;
    }
    m_elements.clear();
}

void CQVFigureArray::AssignElements(const CQVFigureArray& other, bool owns) const
{
    if(&other == this)
        return;
    ReleaseElements();
    m_owns = owns;
    m_elements.reserve(other.m_elements.size());
    for(const CQVFigure* figure : other.m_elements)
    {
        CQVFigure* element = owns ? Duplicate(*figure) : const_cast<CQVFigure*>(figure);
        if(element)
            m_elements.push_back(element);
    }
    CQVFigure::Set(&other);
}

bool CQVFigureArray::IsValid() const
{
    for(const CQVFigure* figure : m_elements)
    {
        if(!figure->IsValid())
            return false;
    }
    return true;
}

void CQVFigureArray::Clear()
{
    ReleaseElements();
    m_owns = true;
    CQVFigure::Clear();
}

bool CQVFigureArray::IsFigureValid() const
{
    return !m_elements.empty() && IsValid();
}

EFigureDeclType CQVFigureArray::GetDeclType() const
{
    return EFigureDeclType_FigureArray;
}

EFigureTemplateType CQVFigureArray::GetTemplateType() const
{
    int types = EFigureTemplateType_None;
    for(const CQVFigure* figure : m_elements)
        types |= figure->GetTemplateType();
    return static_cast<EFigureTemplateType>(types);
}

// From another figure array (an owning copy); other kinds are not converted yet.
CResult CQVFigureArray::Set(const CQVFigure* figure) const
{
    if(!figure)
        return EResult_NullPointer;
    if(figure == this)
        return EResult_OK;
    if(const auto* array = dynamic_cast<const CQVFigureArray*>(figure))
    {
        AssignElements(*array, true);
        return EResult_OK;
    }
    return EResult_DidNotImplement;
}

CResult CQVFigureArray::PushBack(const CQVFigure* figure) const
{
    if(!figure)
        return EResult_NullPointer;
    if(!m_owns)
    {
        if(figure == this)
            return EResult_InvalidObject;
        m_elements.push_back(const_cast<CQVFigure*>(figure));
        return EResult_OK;
    }
    CQVFigure* copy = Duplicate(*figure);
    if(!copy)
        return EResult_NotEnoughMemory;
    m_elements.push_back(copy);
    return EResult_OK;
}

CResult CQVFigureArray::PushBack(const CQVFigure& figure) const
{
    return PushBack(&figure);
}

long long CQVFigureArray::GetCount() const
{
    return static_cast<long long>(m_elements.size());
}

CQVFigure* CQVFigureArray::GetAt(long long index) const
{
    if(index < 0 || index >= GetCount())
        return nullptr;
    return m_elements[static_cast<size_t>(index)];
}

bool CQVFigureArray::IsOwner() const
{
    return m_owns;
}

CQVFigureArray::Container* CQVFigureArray::GetContainer() const
{
    return &m_elements;
}

long long CQVFigureArray::UpdateContainerInfo() const
{
    return GetCount();
}

namespace
{
void CollectLeaves(const CQVFigureArray& array, CQVFigureArray& destination)
{
    for(long long i = 0; i < array.GetCount(); ++i)
    {
        const CQVFigure* element = array.GetAt(i);
        if(const auto* nested = dynamic_cast<const CQVFigureArray*>(element);
           nested && element->GetDeclType() == EFigureDeclType_FigureArray)
            CollectLeaves(*nested, destination);
        else
            destination.PushBack(element);
    }
}
} // namespace

CResult CQVFigureArray::Flatten(CQVFigureArray* destination) const
{
    if(!destination)
        return EResult_NullPointer;
    if(destination == this)
        return Flatten();
    destination->Clear();
    CollectLeaves(*this, *destination);
    return EResult_OK;
}

CResult CQVFigureArray::Flatten() const
{
    CQVFigureArray leaves;
    CollectLeaves(*this, leaves);
    ReleaseElements();
    m_owns = true;
    m_elements.swap(*leaves.GetContainer());
    return EResult_OK;
}
} // namespace Foundation
} // namespace PixoriaLib
