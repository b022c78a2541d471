// Fit of the line to points, with rounds that reject the points far from the previous line.
#pragma once

#include "CQVFigureArray.h"
#include "CQVPointArray.h"
#include "CQVQuad.h"
#include "LineSupport.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace LineDetail
{
// Residuals below it count as 0, so that points on the line within rounding always stay.
constexpr double ResidualFloor = 3125.0 / 1048576.0;

// The fit runs on a line of double coordinates; the fitted line changes only when the fit succeeds.
// Every round measures all points against the previous line, so a point rejected once may return.
template<typename T, typename U>
CResult FitPoints(const CQVLine<T>& line, const Base::CQVArray<Base::TPoint<U>>* points, long long count, double factor,
                  Base::CQVArray<long long>* outliers)
{
    if(!points)
        return EResult_NullPointer;
    CQVLine<double> fitted;
    CResult result = fitted.Set(points);
    if(result.IsFail())
        return result;
    const long long total = points->GetCount();
    if(total > 3 && count > 0)
    {
        const std::vector<Base::TPoint<U>>& all = *points->GetContainer();
        std::vector<double> residuals(static_cast<size_t>(total));
        Base::CQVArray<Base::TPoint<U>> inliers;
        std::vector<Base::TPoint<U>>& kept = *inliers.GetContainer();
        kept.reserve(static_cast<size_t>(total));
        for(long long round = 0; round < count; ++round)
        {
            double a = 0.0, b = 0.0, c = 0.0;
            fitted.GetLineEquation(&a, &b, &c);
            const double norm = std::sqrt(a * a + b * b);
            double sum = 0.0;
            for(size_t i = 0; i < all.size(); ++i)
            {
                const double residual =
                    std::fabs(a * static_cast<double>(all[i].x) + b * static_cast<double>(all[i].y) + c) / norm;
                residuals[i] = residual < ResidualFloor ? 0.0 : residual;
                sum += residuals[i];
            }
            const double threshold = sum / static_cast<double>(total) * factor;
            if(outliers)
            {
                outliers->Clear();
                outliers->Reserve(total);
            }
            kept.clear();
            for(size_t i = 0; i < all.size(); ++i)
            {
                if(residuals[i] <= threshold)
                    kept.push_back(all[i]);
                else if(outliers)
                    outliers->GetContainer()->push_back(static_cast<long long>(i));
            }
            inliers.UpdateContainerInfo();
            if(outliers)
            {
                outliers->ShrinkToFit();
                outliers->UpdateContainerInfo();
            }
            // Every point rejected: there is no line to take, and the line stays as it was.
            if(kept.empty())
                return EResult_NoResult;
            result = fitted.Set(&inliers);
            if(result.IsFail())
                return result;
        }
    }
    line.SetEnds(fitted.start.x, fitted.start.y, fitted.end.x, fitted.end.y);
    return EResult_OK;
}
} // namespace LineDetail

#define PIXORIA_LINE_FIT_LIST(U)                                                                                       \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::Fit(const Base::CQVArray<Base::TPoint<U>>* points, long long count, double factor,             \
                            Base::CQVArray<long long>* outliers) const                                                 \
    {                                                                                                                  \
        return LineDetail::FitPoints(*this, points, count, factor, outliers);                                          \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::Fit(const Base::CQVArray<Base::TPoint<U>>& points, long long count, double factor,             \
                            Base::CQVArray<long long>* outliers) const                                                 \
    {                                                                                                                  \
        return Fit(&points, count, factor, outliers);                                                                  \
    }

PIXORIA_LINE_FIT_LIST(int)
PIXORIA_LINE_FIT_LIST(long long)
PIXORIA_LINE_FIT_LIST(float)
PIXORIA_LINE_FIT_LIST(double)
#undef PIXORIA_LINE_FIT_LIST

template<typename T>
CResult CQVLine<T>::Fit(const CQVPointArray* points, long long count, double factor,
                        Base::CQVArray<long long>* outliers) const
{
    if(!points)
        return EResult_NullPointer;
    Base::CQVArray<Base::TPoint<double>> list;
    std::vector<Base::TPoint<double>>& coordinates = *list.GetContainer();
    coordinates.reserve(static_cast<size_t>(points->GetCount()));
    for(const CQVPoint<double>& point : *points->GetContainer())
        coordinates.emplace_back(point.x, point.y);
    list.UpdateContainerInfo();
    const CResult result = Fit(&list, count, factor, outliers);
    return result.IsFail() ? result : CResult(EResult_OK);
}

template<typename T>
CResult CQVLine<T>::Fit(const CQVPointArray& points, long long count, double factor,
                        Base::CQVArray<long long>* outliers) const
{
    return Fit(&points, count, factor, outliers);
}

// One representative point per element: its centre, its centre of gravity or the centre of its minimum
// enclosing rectangle; another choice gives no points (EResult_LackOfBasicData).
template<typename T>
CResult CQVLine<T>::Fit(const CQVFigureArray* figures, long long count, double factor, ECenterType center,
                        Base::CQVArray<long long>* outliers) const
{
    if(!figures)
        return EResult_NullPointer;
    Base::CQVArray<Base::TPoint<double>> list;
    std::vector<Base::TPoint<double>>& coordinates = *list.GetContainer();
    coordinates.reserve(static_cast<size_t>(figures->GetCount()));
    for(const CQVFigure* element : *figures->GetContainer())
    {
        if(center == ECenterType_RectangleBoundaryCenter)
        {
            const CQVPoint<double> point = element->GetCenter();
            coordinates.emplace_back(point.x, point.y);
        }
        else if(center == ECenterType_CenterOfGravity)
        {
            const CQVPoint<double> point = element->GetCenterOfGravity();
            coordinates.emplace_back(point.x, point.y);
        }
        else if(center == ECenterType_MinimumEnclosingRectangle)
        {
            const CQVQuad<double> quad = element->GetMinimumEnclosingRectangle();
            coordinates.emplace_back((quad.points[0].x + quad.points[2].x) * 0.5,
                                     (quad.points[0].y + quad.points[2].y) * 0.5);
        }
    }
    list.UpdateContainerInfo();
    const CResult result = Fit(&list, count, factor, outliers);
    return result.IsFail() ? result : CResult(EResult_OK);
}

template<typename T>
CResult CQVLine<T>::Fit(const CQVFigureArray& figures, long long count, double factor, ECenterType center,
                        Base::CQVArray<long long>* outliers) const
{
    return Fit(&figures, count, factor, center, outliers);
}
} // namespace Foundation
} // namespace PixoriaLib
