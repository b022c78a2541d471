// The rectangle figure: left, top, right and bottom in the coordinate type T and a rotation angle in
// degrees about its centre.
//
// For now the class holds its fields and converts between coordinate types; the rest of the figure
// interface answers the root's defaults until the rectangle's own operations join it.
#pragma once

#include "CQVPoint.h"
#include "FigureKindDeclarations.h"
#include "TRect.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
class PIXORIALIB_API CQVRect : public CQVFigure
{
public:
    // All zero.
    CQVRect();
    // The five values as they are: no normalisation.
    template<FigureCoordinate A, FigureCoordinate B, FigureCoordinate C, FigureCoordinate D>
    CQVRect(A leftValue, B topValue, C rightValue, D bottomValue, double angleValue = 0.0) : CQVRect()
    {
        SetEdges(leftValue, topValue, rightValue, bottomValue);
        angle = angleValue;
    }
    // The plain rectangle's edges; a null pointer leaves all zero.
    template<typename U>
    explicit CQVRect(const Base::TRect<U>* rect, double angleValue = 0.0) : CQVRect()
    {
        if(rect)
        {
            SetEdges(rect->left, rect->top, rect->right, rect->bottom);
            angle = angleValue;
        }
    }
    template<typename U>
    explicit CQVRect(const Base::TRect<U>& rect, double angleValue = 0.0) : CQVRect(&rect, angleValue)
    {
    }
    // Edges converted, angle and attribute object copied; a null pointer leaves all zero.
    template<typename U>
    explicit CQVRect(const CQVRect<U>* other) : CQVRect()
    {
        if(other)
            Assign(*other);
    }
    template<typename U>
    explicit CQVRect(const CQVRect<U>& other) : CQVRect()
    {
        Assign(other);
    }
    PIXORIA_DECLARE_FIGURE_KIND(CQVRect)

    template<typename A, typename B, typename C, typename D>
    void SetEdges(A leftValue, B topValue, C rightValue, D bottomValue) const
    {
        left = CQVPoint<T>::StoreCoordinate(leftValue);
        top = CQVPoint<T>::StoreCoordinate(topValue);
        right = CQVPoint<T>::StoreCoordinate(rightValue);
        bottom = CQVPoint<T>::StoreCoordinate(bottomValue);
    }
    template<typename U>
    void Assign(const CQVRect<U>& other) const
    {
        CQVFigure::Set(&other);
        SetEdges(other.left, other.top, other.right, other.bottom);
        angle = other.angle;
    }

    mutable T left;
    mutable T top;
    mutable T right;
    mutable T bottom;
    mutable double angle;
};

#define PIXORIA_EXTERN_RECT(T) extern template class CQVRect<T>;
PIXORIA_FIGURE_COORDINATE_TYPES(PIXORIA_EXTERN_RECT)
#undef PIXORIA_EXTERN_RECT
} // namespace Foundation
} // namespace PixoriaLib
