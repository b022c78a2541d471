// Region operations of the root: both figures become regions and the region kind combines them; the
// figure array and the region override the members that take a region or a figure array.
#include "CQVFigure.h"
#include "internal/FigureDispatch.h"

namespace PixoriaLib
{
namespace Foundation
{
// The masters for a region or a figure array operand. A figure array or region that reaches the root
// has no operation of its own yet: it answers EResult_DidNotImplement instead of asking itself again.
#define PIXORIA_REGION_CONTAINER_MASTER(Name, Kind)                                                                    \
    CResult CQVFigure::Name(const Kind* operand, CQVFigureArray* result) const                                         \
    {                                                                                                                  \
        switch(GetDeclType())                                                                                          \
        {                                                                                                              \
        case EFigureDeclType_FigureArray:                                                                              \
        case EFigureDeclType_Region:                                                                                   \
            return EResult_DidNotImplement;                                                                            \
        case EFigureDeclType_PointArray:                                                                               \
            return EResult_InvalidObject;                                                                              \
        default:                                                                                                       \
        {                                                                                                              \
            const CQVRegion region(this);                                                                              \
            return region.Name(operand, result);                                                                       \
        }                                                                                                              \
        }                                                                                                              \
    }                                                                                                                  \
    CResult CQVFigure::Name(const Kind& operand, CQVFigureArray* result) const                                         \
    {                                                                                                                  \
        return Name(&operand, result);                                                                                 \
    }

// The masters for the other operand kinds: the operand becomes a region.
#define PIXORIA_REGION_KIND_MASTER(Name, Kind)                                                                         \
    CResult CQVFigure::Name(const Kind* operand, CQVFigureArray* result) const                                         \
    {                                                                                                                  \
        switch(GetDeclType())                                                                                          \
        {                                                                                                              \
        case EFigureDeclType_FigureArray:                                                                              \
        {                                                                                                              \
            const CQVRegion other(operand);                                                                            \
            return Name(other, result);                                                                                \
        }                                                                                                              \
        case EFigureDeclType_PointArray:                                                                               \
            return EResult_InvalidObject;                                                                              \
        default:                                                                                                       \
        {                                                                                                              \
            const CQVRegion region(this);                                                                              \
            const CQVRegion other(operand);                                                                            \
            return region.Name(other, result);                                                                         \
        }                                                                                                              \
        }                                                                                                              \
    }                                                                                                                  \
    CResult CQVFigure::Name(const Kind& operand, CQVFigureArray* result) const                                         \
    {                                                                                                                  \
        return Name(&operand, result);                                                                                 \
    }

#define PIXORIA_REGION_CONVERTED(Name, Kind, T)                                                                        \
    CResult CQVFigure::Name(const Kind<T>* operand, CQVFigureArray* result) const                                      \
    {                                                                                                                  \
        const Kind<double> converted(operand);                                                                         \
        return Name(&converted, result);                                                                               \
    }                                                                                                                  \
    CResult CQVFigure::Name(const Kind<T>& operand, CQVFigureArray* result) const                                      \
    {                                                                                                                  \
        const Kind<double> converted(operand);                                                                         \
        return Name(&converted, result);                                                                               \
    }

#define PIXORIA_REGION_TYPED(Name, Kind)                                                                               \
    PIXORIA_REGION_KIND_MASTER(Name, Kind<double>)                                                                     \
    PIXORIA_REGION_CONVERTED(Name, Kind, float)                                                                        \
    PIXORIA_REGION_CONVERTED(Name, Kind, long long)                                                                    \
    PIXORIA_REGION_CONVERTED(Name, Kind, int)

#define PIXORIA_REGION_FAMILY(Name)                                                                                    \
    PIXORIA_REGION_CONTAINER_MASTER(Name, CQVFigureArray)                                                              \
    PIXORIA_REGION_KIND_MASTER(Name, CQVComplexRegion)                                                                 \
    PIXORIA_REGION_CONTAINER_MASTER(Name, CQVRegion)                                                                   \
    PIXORIA_REGION_TYPED(Name, CQVDoughnut)                                                                            \
    PIXORIA_REGION_TYPED(Name, CQVEllipse)                                                                             \
    PIXORIA_REGION_TYPED(Name, CQVCircle)                                                                              \
    PIXORIA_REGION_TYPED(Name, CQVQuad)                                                                                \
    PIXORIA_REGION_TYPED(Name, CQVRoundRect)                                                                           \
    PIXORIA_REGION_TYPED(Name, CQVRect)                                                                                \
    CResult CQVFigure::Name(const CQVFigure* operand, CQVFigureArray* result) const                                    \
    {                                                                                                                  \
        return DispatchRegionOperation(                                                                                \
            operand, result, [&](const auto* typed) -> CResult { return Name(typed, result); },                        \
            [&](const CQVRegion& region) -> CResult { return Name(region, result); });                                 \
    }                                                                                                                  \
    CResult CQVFigure::Name(const CQVFigure& operand, CQVFigureArray* result) const                                    \
    {                                                                                                                  \
        return Name(&operand, result);                                                                                 \
    }

namespace
{
// Routes a region operation: rectangles, circles, ellipses, doughnuts, complex regions, regions and
// figure arrays to their members; point lists are refused; every other kind goes through a region.
template<typename Member, typename RegionMember>
CResult DispatchRegionOperation(const CQVFigure* operand, CQVFigureArray* result, Member&& member,
                                RegionMember&& regionMember)
{
    if(!operand || !result)
        return EResult_NullPointer;
    if(result->GetDeclType() != EFigureDeclType_FigureArray)
        return EResult_InvalidParameter;
    CResult answer = EResult_UnknownError;
    VisitFigure(*operand, [&](const auto* typed) {
        using K = std::remove_cv_t<std::remove_pointer_t<decltype(typed)>>;
        if constexpr(IsKindOf<K, CQVRect> || IsKindOf<K, CQVRoundRect> || IsKindOf<K, CQVQuad> ||
                     IsKindOf<K, CQVCircle> || IsKindOf<K, CQVEllipse> || IsKindOf<K, CQVDoughnut> ||
                     std::is_same_v<K, CQVComplexRegion> || std::is_same_v<K, CQVFigureArray> ||
                     std::is_same_v<K, CQVRegion>)
            answer = member(typed);
        else if constexpr(std::is_same_v<K, CQVPointArray>)
            answer = EResult_DidNotImplement;
        else
        {
            const CQVRegion region(typed);
            answer = regionMember(region);
        }
    });
    return answer;
}
} // namespace

PIXORIA_REGION_FAMILY(GetRegionOfIntersection)
PIXORIA_REGION_FAMILY(GetRegionOfUnion)
PIXORIA_REGION_FAMILY(GetRegionOfSubtraction)
PIXORIA_REGION_FAMILY(GetRegionOfExclusiveOr)
} // namespace Foundation
} // namespace PixoriaLib
