// The circle figure: centre, radius, angle and a partial sweep (start and delta degree with the kind
// of shape the sweep covers), in the coordinate type T.
//
// For now the class holds its fields and converts between coordinate types; the rest of the figure
// interface answers the root's defaults until the circle's own operations join it.
#pragma once

#include "CQVPoint.h"
#include "FigureKindDeclarations.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
class PIXORIALIB_API CQVCircle : public CQVFigure
{
public:
    // Centre (0, 0), radius 0, angle 0, the full sweep 0 to 360 as a segment.
    CQVCircle();
    template<FigureCoordinate A, FigureCoordinate B>
    CQVCircle(A centerX, B centerY, double radiusValue, double angleValue = 0.0, double startDegreeValue = 0.0,
              double deltaDegreeValue = 360.0, ERadialShapeType shape = ERadialShapeType_Segment)
        : CQVCircle()
    {
        center.Set(centerX, centerY);
        radius = CQVPoint<T>::StoreCoordinate(radiusValue);
        angle = angleValue;
        startDegree = startDegreeValue;
        deltaDegree = deltaDegreeValue;
        radialShapeType = shape;
    }
    // Fields converted and the attribute object copied; a null pointer leaves the default circle.
    template<typename U>
    explicit CQVCircle(const CQVCircle<U>* other) : CQVCircle()
    {
        if(other)
            Assign(*other);
    }
    template<typename U>
    explicit CQVCircle(const CQVCircle<U>& other) : CQVCircle()
    {
        Assign(other);
    }
    PIXORIA_DECLARE_FIGURE_KIND(CQVCircle)
    // Every field of a double circle, converted.
    virtual CResult Set(const CQVCircle<double>& other) const;

    template<typename U>
    void Assign(const CQVCircle<U>& other) const
    {
        CQVFigure::Set(&other);
        center.Set(other.center.x, other.center.y);
        radius = CQVPoint<T>::StoreCoordinate(other.radius);
        angle = other.angle;
        startDegree = other.startDegree;
        deltaDegree = other.deltaDegree;
        radialShapeType = other.radialShapeType;
    }

    CQVPoint<T> center;
    mutable T radius;
    mutable double angle;
    mutable double startDegree;
    mutable double deltaDegree;
    mutable ERadialShapeType radialShapeType;
};

#define PIXORIA_EXTERN_CIRCLE(T) extern template class CQVCircle<T>;
PIXORIA_FIGURE_COORDINATE_TYPES(PIXORIA_EXTERN_CIRCLE)
#undef PIXORIA_EXTERN_CIRCLE
} // namespace Foundation
} // namespace PixoriaLib
