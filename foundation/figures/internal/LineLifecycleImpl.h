// The line's life cycle, validity, kind and comparison.
#pragma once

#include "LineSupport.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
CQVLine<T>::CQVLine() = default;

template<typename T>
CQVLine<T>::CQVLine(const CQVLine& other) : CQVLine()
{
    Assign(other);
}

template<typename T>
CQVLine<T>::CQVLine(const CQVFigure* figure) : CQVLine()
{
    Set(figure);
}

template<typename T>
CQVLine<T>& CQVLine<T>::operator=(const CQVLine& other)
{
    Assign(other);
    return *this;
}

template<typename T>
CQVLine<T>& CQVLine<T>::operator=(const CQVLine<double>& other) requires(!std::is_same_v<T, double>)
{
    Assign(other);
    return *this;
}

template<typename T>
CQVLine<T>::~CQVLine() = default;

PIXORIA_DEFINE_OBJECT_WITH_PREFIX(template<typename T>, CQVLine<T>)

template<typename T>
bool CQVLine<T>::IsValid() const
{
    return start.IsValid() && end.IsValid();
}

// A segment of length 0 is valid data but no figure.
template<typename T>
bool CQVLine<T>::IsFigureValid() const
{
    return IsValid() && (start.x != end.x || start.y != end.y);
}

template<typename T>
void CQVLine<T>::Clear()
{
    LineDetail::Reset(*this);
}

template<typename T>
EFigureDeclType CQVLine<T>::GetDeclType() const
{
    return EFigureDeclType_Line;
}

template<typename T>
EFigureTemplateType CQVLine<T>::GetTemplateType() const
{
    return static_cast<EFigureTemplateType>(TemplateTypeOf<T>());
}

// The ends compare as points (within the smaller tolerance of the two types), in order: a reversed
// line is another figure.
template<typename T>
bool CQVLine<T>::IsSpecEqual(const CQVFigure* other, int flags) const
{
    if(!other || !CQVFigure::IsSpecEqual(other, flags))
        return false;
    if(!(flags & EFigureSpecCompareType_Geometry))
        return true;
    if(other->GetDeclType() != EFigureDeclType_Line)
        return false;
    bool equal = true;
    const auto compare = [&](const auto* line) {
        if(line)
            equal = start.IsSpecEqual(&line->start, EFigureSpecCompareType_Geometry) &&
                    end.IsSpecEqual(&line->end, EFigureSpecCompareType_Geometry);
    };
    switch(other->GetTemplateType())
    {
    case EFigureTemplateType_Int:
        compare(dynamic_cast<const CQVLine<int>*>(other));
        break;
    case EFigureTemplateType_LongLong:
        compare(dynamic_cast<const CQVLine<long long>*>(other));
        break;
    case EFigureTemplateType_Float:
        compare(dynamic_cast<const CQVLine<float>*>(other));
        break;
    case EFigureTemplateType_Double:
        compare(dynamic_cast<const CQVLine<double>*>(other));
        break;
    default:
        break;
    }
    return equal;
}

template<typename T>
bool CQVLine<T>::operator==(const CQVLine& other) const
{
    return start == other.start && end == other.end;
}

template<typename T>
CQVLine<T> CQVLine<T>::operator+(const CQVPoint<double>& point) const
{
    CQVLine moved(*this);
    moved.Offset(point.x, point.y);
    return moved;
}

template<typename T>
CResult CQVLine<T>::MakeFigureInvalid() const
{
    start.MakeFigureInvalid();
    end.MakeFigureInvalid();
    return EResult_OK;
}

template<typename T>
CResult CQVLine<T>::ReverseSequence() const
{
    std::swap(start.x, end.x);
    std::swap(start.y, end.y);
    return EResult_OK;
}

template<typename T>
CResult CQVLine<T>::Swap(CQVFigure* other) const
{
    if(!other)
        return EResult_NullPointer;
    if(other->GetDeclType() != GetDeclType() || other->GetTemplateType() != GetTemplateType())
        return EResult_DifferentType;
    auto* line = dynamic_cast<CQVLine<T>*>(other);
    if(!line)
        return EResult_UnsupportedType;
    std::swap(start.x, line->start.x);
    std::swap(start.y, line->start.y);
    std::swap(end.x, line->end.x);
    std::swap(end.y, line->end.y);
    return CQVFigure::Swap(other);
}
} // namespace Foundation
} // namespace PixoriaLib
