// The k-d tree for points that belong to numbered groups, some of which the queries pass over.
#pragma once

#include "CKDTree.h"

namespace PixoriaLib
{
namespace Base
{
namespace Search
{
class CGroupFilter;
}

// Every stored point carries a group number; the points of the excluded groups are invisible to
// every query. The excluded set changes without a rebuild; Build and Clear empty it. Queries,
// result codes and the meaning of the maximum count are those of CKDTree.
template<template<typename> class P, typename T>
class PIXORIALIB_API CKDTreeGroup : public CQVBase
{
public:
    using Point = P<T>;

    CKDTreeGroup();
    CKDTreeGroup(const CQVArray<Point>& points, const CQVArray<long long>& groups);
    CKDTreeGroup(const CQVArray<Point>* points, const CQVArray<long long>* groups);
    // A copy holds the same points, group numbers and excluded set.
    CKDTreeGroup(const CKDTreeGroup& other);
    CKDTreeGroup& operator=(const CKDTreeGroup& other);
    ~CKDTreeGroup() override;
    long long GetClassType() const override;

    // EResult_NullPointer for a null array, EResult_CountMismatch when the counts differ; the tree
    // is then empty.
    CResult Build(const CQVArray<Point>& points, const CQVArray<long long>& groups);
    CResult Build(const CQVArray<Point>* points, const CQVArray<long long>* groups);
    CResult Clear();
    // All stored points, excluded or not.
    long long GetCount() const;

    CResult AddExcludedGroupNumber(long long group);
    CResult RemoveExcludedGroupNumber(long long group);
    CResult ClearExcludedGroupNumbers();

    CResult GetNearestNeighborsIndices(const Point& q, long long k, CQVArray<unsigned int>& indices) const;
    CResult GetNearestNeighborsIndices(const Point& q, long long k, CQVArray<unsigned long long>& indices) const;
    CResult GetNearestNeighborsPoints(const Point& q, long long k, CQVArray<Point>& points) const;
    CResult GetNearestNeighborsPointsAndIndices(const Point& q, long long k, CQVArray<Point>& points,
                                                CQVArray<unsigned int>& indices) const;
    CResult GetNearestNeighborsPointsAndIndices(const Point& q, long long k, CQVArray<Point>& points,
                                                CQVArray<unsigned long long>& indices) const;

    CResult GetIndicesInRadius(const Point& q, T radius, CQVArray<unsigned int>& indices,
                               long long maxCount = -1) const;
    CResult GetIndicesInRadius(const Point& q, T radius, CQVArray<unsigned long long>& indices,
                               long long maxCount = -1) const;
    CResult GetPointsInRadius(const Point& q, T radius, CQVArray<Point>& points, long long maxCount = -1) const;
    CResult GetPointsAndIndicesInRadius(const Point& q, T radius, CQVArray<Point>& points,
                                        CQVArray<unsigned int>& indices, long long maxCount = -1) const;
    CResult GetPointsAndIndicesInRadius(const Point& q, T radius, CQVArray<Point>& points,
                                        CQVArray<unsigned long long>& indices, long long maxCount = -1) const;

    CResult GetIndicesInRange(const Point& lower, const Point& upper, CQVArray<unsigned int>& indices,
                              long long maxCount = -1) const;
    CResult GetIndicesInRange(const Point& lower, const Point& upper, CQVArray<unsigned long long>& indices,
                              long long maxCount = -1) const;
    CResult GetPointsInRange(const Point& lower, const Point& upper, CQVArray<Point>& points,
                             long long maxCount = -1) const;
    CResult GetPointsAndIndicesInRange(const Point& lower, const Point& upper, CQVArray<Point>& points,
                                       CQVArray<unsigned int>& indices, long long maxCount = -1) const;
    CResult GetPointsAndIndicesInRange(const Point& lower, const Point& upper, CQVArray<Point>& points,
                                       CQVArray<unsigned long long>& indices, long long maxCount = -1) const;

    CResult OperateAdd(const Point& offset);
    CResult OperateMultiply(const Point& factors);

private:
    Search::CInternalKDTree<Point, T>* m_tree;
    Search::CGroupFilter* m_filter;
};

#define PIXORIA_EXTERN_TREE(Tree, P, T) extern template class Tree<P, T>;
PIXORIA_KDTREE_INSTANCES(PIXORIA_EXTERN_TREE, CKDTreeGroup)
#undef PIXORIA_EXTERN_TREE
} // namespace Base
} // namespace PixoriaLib
