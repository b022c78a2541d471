// The rounded rectangle figure: left, top, right and bottom in the coordinate type T, a corner radius
// and a rotation angle in degrees about its centre.
//
// For now the class holds its fields and converts between coordinate types; the rest of the figure
// interface answers the root's defaults until the rounded rectangle's own operations join it.
#pragma once

#include "CQVPoint.h"
#include "FigureKindDeclarations.h"
#include "TRect.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
class PIXORIALIB_API CQVRoundRect : public CQVFigure
{
public:
    // All zero.
    CQVRoundRect();
    // The five values as they are: no normalisation.
    template<FigureCoordinate A, FigureCoordinate B, FigureCoordinate C, FigureCoordinate D>
    CQVRoundRect(A leftValue, B topValue, C rightValue, D bottomValue, double angleValue = 0.0) : CQVRoundRect()
    {
        SetEdges(leftValue, topValue, rightValue, bottomValue);
        angle = angleValue;
    }
    // The plain rectangle's edges; a null pointer leaves all zero.
    template<typename U>
    explicit CQVRoundRect(const Base::TRect<U>* rect, double angleValue = 0.0) : CQVRoundRect()
    {
        if(rect)
        {
            SetEdges(rect->left, rect->top, rect->right, rect->bottom);
            angle = angleValue;
        }
    }
    template<typename U>
    explicit CQVRoundRect(const Base::TRect<U>& rect, double angleValue = 0.0) : CQVRoundRect(&rect, angleValue)
    {
    }
    // Edges converted, angle, radius and attribute object copied; a null pointer leaves all zero.
    template<typename U>
    explicit CQVRoundRect(const CQVRoundRect<U>* other) : CQVRoundRect()
    {
        if(other)
            Assign(*other);
    }
    template<typename U>
    explicit CQVRoundRect(const CQVRoundRect<U>& other) : CQVRoundRect()
    {
        Assign(other);
    }
    PIXORIA_DECLARE_FIGURE_KIND(CQVRoundRect)

    template<typename A, typename B, typename C, typename D>
    void SetEdges(A leftValue, B topValue, C rightValue, D bottomValue) const
    {
        left = CQVPoint<T>::StoreCoordinate(leftValue);
        top = CQVPoint<T>::StoreCoordinate(topValue);
        right = CQVPoint<T>::StoreCoordinate(rightValue);
        bottom = CQVPoint<T>::StoreCoordinate(bottomValue);
    }
    template<typename U>
    void Assign(const CQVRoundRect<U>& other) const
    {
        CQVFigure::Set(&other);
        SetEdges(other.left, other.top, other.right, other.bottom);
        angle = other.angle;
        radius = other.radius;
    }

    mutable T left;
    mutable T top;
    mutable T right;
    mutable T bottom;
    mutable double angle;
    mutable double radius;
};

#define PIXORIA_EXTERN_ROUND_RECT(T) extern template class CQVRoundRect<T>;
PIXORIA_FIGURE_COORDINATE_TYPES(PIXORIA_EXTERN_ROUND_RECT)
#undef PIXORIA_EXTERN_ROUND_RECT
} // namespace Foundation
} // namespace PixoriaLib
