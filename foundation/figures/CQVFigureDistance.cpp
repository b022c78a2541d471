// Distances of the root: one number from the pair of points the kinds find, and the index path of the
// nearest or farthest element of another figure.
#include <cmath>
#include <limits>

#include "CQVFigure.h"
#include "CQVFigureArray.h"
#include "CQVPointArray.h"
#include "CQVScalar.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
constexpr double Infinity = std::numeric_limits<double>::infinity();

enum class EExtreme
{
    Minimum,
    Maximum
};

// A measured distance: finite and not NaN. Unmeasurable distances take no part in a search.
bool IsMeasured(double distance)
{
    return std::isfinite(distance);
}

// Whether distance beats best: the last of equal minima wins, the first of equal maxima.
bool Beats(EExtreme extreme, double distance, double best)
{
    return extreme == EExtreme::Minimum ? distance <= best : distance > best;
}

double InitialBest(EExtreme extreme)
{
    return extreme == EExtreme::Minimum ? Infinity : -1.0;
}

double DistanceTo(const CQVFigure& from, const CQVFigure& to, EExtreme extreme)
{
    return extreme == EExtreme::Minimum ? from.GetMinimumDistance(to) : from.GetMaximumDistance(to);
}

void AppendIndex(CQVFigureArray& indices, long long index)
{
    indices.PushBack(CQVScalar<long long>(index));
}

// The winning element of array, appended to indices (-1 when none was measured); with descend the
// search goes on inside the winner. EResult_FailedToCalculate when no distance could be measured.
CResult SearchElements(const CQVFigure& self, const CQVFigureArray& array, CQVFigureArray& indices, bool descend,
                       EExtreme extreme)
{
    long long winner = -1;
    double best = InitialBest(extreme);
    for(long long i = 0; i < array.GetCount(); ++i)
    {
        const double distance = DistanceTo(self, *array.GetAt(i), extreme);
        if(IsMeasured(distance) && Beats(extreme, distance, best))
        {
            best = distance;
            winner = i;
        }
    }
    AppendIndex(indices, winner);
    if(winner < 0)
        return EResult_FailedToCalculate;
    if(!descend)
        return EResult_OK;
    const CQVFigure* element = array.GetAt(winner);
    if(element->GetDeclType() == EFigureDeclType_FigureArray)
    {
        if(const auto* nested = dynamic_cast<const CQVFigureArray*>(element))
            return SearchElements(self, *nested, indices, descend, extreme);
    }
    else if(element->GetDeclType() == EFigureDeclType_PointArray)
    {
        if(const auto* points = dynamic_cast<const CQVPointArray*>(element))
        {
            long long point = -1;
            double pointBest = InitialBest(extreme);
            for(long long i = 0; i < points->GetCount(); ++i)
            {
                const double distance = DistanceTo(self, *points->GetAt(i), extreme);
                if(IsMeasured(distance) && Beats(extreme, distance, pointBest))
                {
                    pointBest = distance;
                    point = i;
                }
            }
            AppendIndex(indices, point);
            if(point < 0)
                return EResult_FailedToCalculate;
        }
    }
    return EResult_OK;
}

CResult IndexOfDistance(const CQVFigure& self, const CQVFigure* other, CQVFigureArray* indices,
                        CQVFigureArray* subIndices, bool descend, EExtreme extreme)
{
    if(!other || !indices)
        return EResult_NullPointer;
    if(indices == subIndices)
        return EResult_FailedToProcess;
    indices->Clear();
    AppendIndex(*indices, 0);
    if(!subIndices)
        return EResult_OK;
    subIndices->Clear();
    const EFigureDeclType kind = other->GetDeclType();
    switch(kind)
    {
    case EFigureDeclType_Unknown:
    case EFigureDeclType_Scalar:
        return EResult_UnsupportedType;
    case EFigureDeclType_FigureArray:
    {
        const auto* array = dynamic_cast<const CQVFigureArray*>(other);
        if(!array || array->GetCount() == 0)
            return EResult_InvalidElement;
        return SearchElements(self, *array, *subIndices, descend, extreme);
    }
    case EFigureDeclType_PointArray:
    {
        const auto* points = dynamic_cast<const CQVPointArray*>(other);
        if(!points)
            return EResult_InvalidElement;
        long long winner = -1;
        double best = InitialBest(extreme);
        for(long long i = 0; i < points->GetCount(); ++i)
        {
            const double distance = DistanceTo(*points->GetAt(i), self, extreme);
            if(IsMeasured(distance) && Beats(extreme, distance, best))
            {
                best = distance;
                winner = i;
            }
        }
        AppendIndex(*subIndices, winner);
        return winner < 0 ? CResult(EResult_FailedToCalculate) : CResult(EResult_OK);
    }
    default:
        break;
    }
    if((kind >= EFigureDeclType_Point3 && kind <= EFigureDeclType_QuadrilateralSolid3) ||
       (kind >= EFigureDeclType_PointArray3 && kind <= EFigureDeclType_FigureText3))
        return EResult_UnknownError;
    AppendIndex(*subIndices, 0);
    return EResult_OK;
}

CResult Distance(const CQVFigure& self, const CQVFigure* other, double* distance, EExtreme extreme)
{
    if(!other || !distance)
        return EResult_NullPointer;
    *distance = Infinity;
    CQVPointArray points;
    points.GetContainer()->reserve(2);
    const CResult result = extreme == EExtreme::Minimum ? self.GetPointsOfMinimumDistance(other, &points)
                                                        : self.GetPointsOfMaximumDistance(other, &points);
    if(result.IsFail())
        return result;
    if(points.GetCount() != 2)
        return EResult_FailedToCalculate;
    *distance = points.GetAt(0)->GetDistance(points.GetAt(1));
    return result;
}
} // namespace

CResult CQVFigure::GetMinimumDistance(const CQVFigure* other, double* distance) const
{
    return Distance(*this, other, distance, EExtreme::Minimum);
}

CResult CQVFigure::GetMinimumDistance(const CQVFigure& other, double& distance) const
{
    return GetMinimumDistance(&other, &distance);
}

double CQVFigure::GetMinimumDistance(const CQVFigure* other) const
{
    double distance = Infinity;
    GetMinimumDistance(other, &distance);
    return distance;
}

double CQVFigure::GetMinimumDistance(const CQVFigure& other) const
{
    return GetMinimumDistance(&other);
}

CResult CQVFigure::GetMaximumDistance(const CQVFigure* other, double* distance) const
{
    return Distance(*this, other, distance, EExtreme::Maximum);
}

CResult CQVFigure::GetMaximumDistance(const CQVFigure& other, double& distance) const
{
    return GetMaximumDistance(&other, &distance);
}

double CQVFigure::GetMaximumDistance(const CQVFigure* other) const
{
    double distance = Infinity;
    GetMaximumDistance(other, &distance);
    return distance;
}

double CQVFigure::GetMaximumDistance(const CQVFigure& other) const
{
    return GetMaximumDistance(&other);
}

CResult CQVFigure::GetPointsOfMinimumDistance(const CQVFigure*, CQVPointArray*) const
{
    return EResult_DidNotImplement;
}

CResult CQVFigure::GetPointsOfMinimumDistance(const CQVFigure& other, CQVPointArray* points) const
{
    return GetPointsOfMinimumDistance(&other, points);
}

CResult CQVFigure::GetPointsOfMaximumDistance(const CQVFigure*, CQVPointArray*) const
{
    return EResult_DidNotImplement;
}

CResult CQVFigure::GetPointsOfMaximumDistance(const CQVFigure& other, CQVPointArray* points) const
{
    return GetPointsOfMaximumDistance(&other, points);
}

CResult CQVFigure::GetIndexOfMinimumDistance(const CQVFigure* other, CQVFigureArray* indices, bool, bool descend,
                                             CQVFigureArray* subIndices) const
{
    return IndexOfDistance(*this, other, indices, subIndices, descend, EExtreme::Minimum);
}

CResult CQVFigure::GetIndexOfMinimumDistance(const CQVFigure& other, CQVFigureArray& indices, bool descendThis,
                                             bool descend, CQVFigureArray* subIndices) const
{
    return GetIndexOfMinimumDistance(&other, &indices, descendThis, descend, subIndices);
}

CResult CQVFigure::GetIndexOfMaximumDistance(const CQVFigure* other, CQVFigureArray* indices, bool, bool descend,
                                             CQVFigureArray* subIndices) const
{
    return IndexOfDistance(*this, other, indices, subIndices, descend, EExtreme::Maximum);
}

CResult CQVFigure::GetIndexOfMaximumDistance(const CQVFigure& other, CQVFigureArray& indices, bool descendThis,
                                             bool descend, CQVFigureArray* subIndices) const
{
    return GetIndexOfMaximumDistance(&other, &indices, descendThis, descend, subIndices);
}
} // namespace Foundation
} // namespace PixoriaLib
