// Definitions shared by the figure kinds that hold fields and copies but no operations of their own
// yet: copies through Assign, Set from a figure of the same kind in any coordinate type (other kinds
// answer EResult_DidNotImplement until the kind converts them), kind and type queries.
#pragma once

#include "CQVFigure.h"
#include "FigureCoordinate.h"

namespace PixoriaLib
{
namespace Foundation
{
// Assigns figure to target when it is a Kind<U> of any coordinate type; false otherwise.
template<template<typename> class Kind, typename Target>
bool AssignSameKind(const Target& target, const CQVFigure* figure)
{
    if(const auto* d = dynamic_cast<const Kind<double>*>(figure))
        target.Assign(*d);
    else if(const auto* f = dynamic_cast<const Kind<float>*>(figure))
        target.Assign(*f);
    else if(const auto* l = dynamic_cast<const Kind<long long>*>(figure))
        target.Assign(*l);
    else if(const auto* i = dynamic_cast<const Kind<int>*>(figure))
        target.Assign(*i);
    else
        return false;
    return true;
}

// True when every value is finite (floating types) or not the invalid marker (integer types).
template<typename... V>
bool AreCoordinatesValid(V... values)
{
    return (Base::CQVBase::IsValid(values) && ...) && ((!std::is_floating_point_v<V> || std::isfinite(values)) && ...);
}
} // namespace Foundation
} // namespace PixoriaLib

// Copies, Set from a figure and the queries of a coordinate-typed kind Class<T> of kind Kind.
#define PIXORIA_DEFINE_TYPED_FIGURE_KIND(Class, Kind)                                                                  \
    template<typename T>                                                                                               \
    Class<T>::Class(const Class& other) : Class()                                                                      \
    {                                                                                                                  \
        Assign(other);                                                                                                 \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    Class<T>::Class(const CQVFigure* figure) : Class()                                                                 \
    {                                                                                                                  \
        Set(figure);                                                                                                   \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    Class<T>& Class<T>::operator=(const Class& other)                                                                  \
    {                                                                                                                  \
        Assign(other);                                                                                                 \
        return *this;                                                                                                  \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    Class<T>::~Class() = default;                                                                                      \
    PIXORIA_DEFINE_OBJECT_WITH_PREFIX(template<typename T>, Class<T>)                                                  \
    template<typename T>                                                                                               \
    bool Class<T>::IsFigureValid() const                                                                               \
    {                                                                                                                  \
        return IsValid();                                                                                              \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    EFigureDeclType Class<T>::GetDeclType() const                                                                      \
    {                                                                                                                  \
        return Kind;                                                                                                   \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    EFigureTemplateType Class<T>::GetTemplateType() const                                                              \
    {                                                                                                                  \
        return static_cast<EFigureTemplateType>(TemplateTypeOf<T>());                                                  \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult Class<T>::Set(const CQVFigure* figure) const                                                               \
    {                                                                                                                  \
        if(!figure)                                                                                                    \
            return EResult_NullPointer;                                                                                \
        if(figure == this)                                                                                             \
            return EResult_OK;                                                                                         \
        return AssignSameKind<Class>(*this, figure) ? CResult(EResult_OK) : CResult(EResult_DidNotImplement);          \
    }

#define PIXORIA_INSTANTIATE_FIGURE_KIND(Class)                                                                         \
    template class Class<int>;                                                                                         \
    template class Class<long long>;                                                                                   \
    template class Class<float>;                                                                                       \
    template class Class<double>;
