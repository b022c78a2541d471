// The ellipse figure: centre, two radii, angle and a partial sweep, in the coordinate type T.
//
// For now the class holds its fields and converts between coordinate types; the rest of the figure
// interface answers the root's defaults until the ellipse's own operations join it.
#pragma once

#include "CQVPoint.h"
#include "FigureKindDeclarations.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
class PIXORIALIB_API CQVEllipse : public CQVFigure
{
public:
    // Centre (0, 0), radii 0, angle 0, the full sweep 0 to 360 as a segment.
    CQVEllipse();
    template<FigureCoordinate A, FigureCoordinate B>
    CQVEllipse(A centerX, B centerY, double radius1Value, double radius2Value, double angleValue = 0.0) : CQVEllipse()
    {
        center.Set(centerX, centerY);
        radius1 = CQVPoint<T>::StoreCoordinate(radius1Value);
        radius2 = CQVPoint<T>::StoreCoordinate(radius2Value);
        angle = angleValue;
    }
    // Fields converted and the attribute object copied; a null pointer leaves the default ellipse.
    template<typename U>
    explicit CQVEllipse(const CQVEllipse<U>* other) : CQVEllipse()
    {
        if(other)
            Assign(*other);
    }
    template<typename U>
    explicit CQVEllipse(const CQVEllipse<U>& other) : CQVEllipse()
    {
        Assign(other);
    }
    PIXORIA_DECLARE_FIGURE_KIND(CQVEllipse)
    // Every field of a double ellipse, converted.
    virtual CResult Set(const CQVEllipse<double>& other) const;

    template<typename U>
    void Assign(const CQVEllipse<U>& other) const
    {
        CQVFigure::Set(&other);
        center.Set(other.center.x, other.center.y);
        radius1 = CQVPoint<T>::StoreCoordinate(other.radius1);
        radius2 = CQVPoint<T>::StoreCoordinate(other.radius2);
        angle = other.angle;
        startDegree = other.startDegree;
        deltaDegree = other.deltaDegree;
        radialShapeType = other.radialShapeType;
    }

    CQVPoint<T> center;
    mutable T radius1;
    mutable T radius2;
    mutable double angle;
    mutable double startDegree;
    mutable double deltaDegree;
    mutable ERadialShapeType radialShapeType;
};

#define PIXORIA_EXTERN_ELLIPSE(T) extern template class CQVEllipse<T>;
PIXORIA_FIGURE_COORDINATE_TYPES(PIXORIA_EXTERN_ELLIPSE)
#undef PIXORIA_EXTERN_ELLIPSE
} // namespace Foundation
} // namespace PixoriaLib
