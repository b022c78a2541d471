#include "FigurePaths.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "CQVRegion.h"

namespace PixoriaLib
{
namespace Foundation
{
using Geometry::SIntegerPath;
using Geometry::SIntegerPaths;
using Geometry::SIntegerPoint;

namespace
{
SIntegerPath ToPath(const CQVPointArray& points)
{
    SIntegerPath path;
    path.reserve(static_cast<size_t>(points.GetCount()));
    for(const CQVPoint<double>& point : *points.GetContainer())
        path.push_back(SIntegerPoint{std::llround(point.x * PathScale), std::llround(point.y * PathScale)});
    return path;
}

// Orients path so that its signed area has the given sign.
void Orient(SIntegerPath& path, bool positive)
{
    if((Geometry::TwiceSignedArea(path) > 0.0) != positive)
        std::reverse(path.begin(), path.end());
}

struct SBounds
{
    long long left;
    long long top;
    long long right;
    long long bottom;
};

SBounds BoundsOf(const SIntegerPath& path)
{
    SBounds bounds{path.front().x, path.front().y, path.front().x, path.front().y};
    for(const SIntegerPoint& point : path)
    {
        bounds.left = std::min(bounds.left, point.x);
        bounds.top = std::min(bounds.top, point.y);
        bounds.right = std::max(bounds.right, point.x);
        bounds.bottom = std::max(bounds.bottom, point.y);
    }
    return bounds;
}

// Whether point lies inside path (even-odd crossing test).
bool Contains(const SIntegerPath& path, const SIntegerPoint& point)
{
    bool inside = false;
    for(size_t i = 0, j = path.size() - 1; i < path.size(); j = i++)
    {
        const SIntegerPoint& a = path[i];
        const SIntegerPoint& b = path[j];
        if((a.y > point.y) != (b.y > point.y))
        {
            const double x =
                static_cast<double>(b.x - a.x) * static_cast<double>(point.y - a.y) / static_cast<double>(b.y - a.y) +
                static_cast<double>(a.x);
            if(static_cast<double>(point.x) < x)
                inside = !inside;
        }
    }
    return inside;
}

CQVRegion ToRegion(const SIntegerPath& path)
{
    CQVRegion region;
    CQVPointArray::Container& points = *region.GetContainer();
    points.reserve(path.size());
    for(const SIntegerPoint& point : path)
        points.emplace_back(static_cast<double>(point.x) / PathScale, static_cast<double>(point.y) / PathScale);
    region.UpdateContainerInfo();
    return region;
}
} // namespace

CResult FigureToPaths(const CQVFigure* figure, SIntegerPaths& paths)
{
    if(!figure)
        return EResult_NullPointer;
    if(const auto* array = dynamic_cast<const CQVFigureArray*>(figure))
    {
        for(long long i = 0; i < array->GetCount(); ++i)
        {
            const CResult result = FigureToPaths(array->GetAt(i), paths);
            if(result.IsFail())
                return result;
        }
        return EResult_OK;
    }
    if(const auto* points = dynamic_cast<const CQVPointArray*>(figure))
    {
        SIntegerPath outline = ToPath(*points);
        if(outline.size() >= 3)
        {
            Orient(outline, true);
            paths.push_back(std::move(outline));
        }
        if(const CQVFigureArray* holes = figure->GetHoles())
        {
            for(long long i = 0; i < holes->GetCount(); ++i)
            {
                const auto* hole = dynamic_cast<const CQVPointArray*>(holes->GetAt(i));
                if(!hole)
                    continue;
                SIntegerPath path = ToPath(*hole);
                if(path.size() >= 3)
                {
                    Orient(path, false);
                    paths.push_back(std::move(path));
                }
            }
        }
        return EResult_OK;
    }
    CQVRegion region;
    const CResult converted = region.Set(figure);
    if(converted.IsFail())
        return converted;
    return FigureToPaths(&region, paths);
}

CResult PathsToRegions(const SIntegerPaths& paths, CQVFigureArray* result)
{
    if(!result)
        return EResult_NullPointer;
    result->Clear();
    std::vector<const SIntegerPath*> outers;
    std::vector<const SIntegerPath*> holes;
    for(const SIntegerPath& path : paths)
    {
        if(path.size() < 3)
            continue;
        (Geometry::TwiceSignedArea(path) < 0.0 ? holes : outers).push_back(&path);
    }
    std::vector<CQVRegion> regions;
    regions.reserve(outers.size());
    for(const SIntegerPath* outer : outers)
        regions.push_back(ToRegion(*outer));
    for(const SIntegerPath* hole : holes)
    {
        // The hole belongs to the smallest outline that holds its first point.
        long long owner = -1;
        double ownerArea = 0.0;
        for(size_t i = 0; i < outers.size(); ++i)
        {
            const double area = Geometry::TwiceSignedArea(*outers[i]);
            if(Contains(*outers[i], hole->front()) && (owner < 0 || area < ownerArea))
            {
                owner = static_cast<long long>(i);
                ownerArea = area;
            }
        }
        if(owner >= 0)
            regions[static_cast<size_t>(owner)].AddHole(ToRegion(*hole));
    }
    for(const CQVRegion& region : regions)
        result->PushBack(region);
    result->UpdateContainerInfo();
    return EResult_OK;
}

bool HasOverlappingPathBounds(const SIntegerPaths& paths)
{
    std::vector<SBounds> bounds;
    for(const SIntegerPath& path : paths)
    {
        if(!path.empty())
            bounds.push_back(BoundsOf(path));
    }
    for(size_t i = 0; i < bounds.size(); ++i)
    {
        for(size_t j = i + 1; j < bounds.size(); ++j)
        {
            if(bounds[i].left <= bounds[j].right && bounds[j].left <= bounds[i].right &&
               bounds[i].top <= bounds[j].bottom && bounds[j].top <= bounds[i].bottom)
                return true;
        }
    }
    return false;
}
} // namespace Foundation
} // namespace PixoriaLib
