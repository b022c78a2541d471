// Definitions of the curve kinds built on the point list that hold their points but have no operations
// of their own yet: copies, Set from a curve of the same kind, kind and type queries.
#pragma once

#include "CQVPointArray.h"

#define PIXORIA_DEFINE_POINT_LIST_KIND(Class, Kind)                                                                    \
    Class::Class() = default;                                                                                          \
                                                                                                                       \
    Class::Class(const Class& other) : CQVPointArray(other)                                                            \
    {                                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
    Class::Class(const CQVFigure* figure) : Class()                                                                    \
    {                                                                                                                  \
        Set(figure);                                                                                                   \
    }                                                                                                                  \
                                                                                                                       \
    Class& Class::operator=(const Class& other)                                                                        \
    {                                                                                                                  \
        AssignPoints(other);                                                                                           \
        return *this;                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
    Class::~Class() = default;                                                                                         \
                                                                                                                       \
    PIXORIA_DEFINE_OBJECT(Class)                                                                                       \
                                                                                                                       \
    bool Class::IsValid() const                                                                                        \
    {                                                                                                                  \
        return CQVPointArray::IsValid();                                                                               \
    }                                                                                                                  \
                                                                                                                       \
    void Class::Clear()                                                                                                \
    {                                                                                                                  \
        CQVPointArray::Clear();                                                                                        \
    }                                                                                                                  \
                                                                                                                       \
    bool Class::IsFigureValid() const                                                                                  \
    {                                                                                                                  \
        return CQVPointArray::IsFigureValid();                                                                         \
    }                                                                                                                  \
                                                                                                                       \
    EFigureDeclType Class::GetDeclType() const                                                                         \
    {                                                                                                                  \
        return Kind;                                                                                                   \
    }                                                                                                                  \
                                                                                                                       \
    EFigureTemplateType Class::GetTemplateType() const                                                                 \
    {                                                                                                                  \
        return EFigureTemplateType_Double;                                                                             \
    }                                                                                                                  \
                                                                                                                       \
    CResult Class::Set(const CQVFigure* figure) const                                                                  \
    {                                                                                                                  \
        if(!figure)                                                                                                    \
            return EResult_NullPointer;                                                                                \
        if(const auto* curve = dynamic_cast<const Class*>(figure))                                                     \
        {                                                                                                              \
            AssignPoints(*curve);                                                                                      \
            return EResult_OK;                                                                                         \
        }                                                                                                              \
        return EResult_DidNotImplement;                                                                                \
    }
