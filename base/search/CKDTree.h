// Exact spatial index over a fixed set of points.
#pragma once

#include <utility>

#include "CQVArray.h"
#include "CQVBase.h"
#include "CResult.h"
#include "PixoriaLibExport.h"
#include "TPoint.h"
#include "TPoint3.h"
#include "TPoint4.h"

namespace PixoriaLib
{
namespace Base
{
namespace Search
{
template<typename P, typename T>
class CInternalKDTree;
}

// A k-d tree over points P<T> (TPoint, TPoint3, TPoint4 of int, long long, float or double), built
// once and then queried for the nearest point, the k nearest points, the points within a radius and
// the points inside a box. Results are indices into the build array, copies of the points, or both.
// Queries only read the tree and may run at once; Build, Clear, OperateAdd, OperateMultiply and
// assignment must not overlap any other call on the same tree.
//
// Squared distances of integer trees are computed exactly (no coordinate difference wraps); those of
// float and double trees in the arithmetic of the type.
template<template<typename> class P, typename T>
class PIXORIALIB_API CKDTree : public CQVBase
{
public:
    using Point = P<T>;
    using Element = std::pair<Point, unsigned int>;

    CKDTree();
    explicit CKDTree(const CQVArray<Point>& points);
    explicit CKDTree(const CQVArray<Point>* points);
    // A copy holds the same points and answers the same.
    CKDTree(const CKDTree& other);
    CKDTree& operator=(const CKDTree& other);
    ~CKDTree() override;
    long long GetClassType() const override;

    // EResult_NullPointer for null (the tree is then empty); an empty array gives an empty tree and
    // EResult_OK.
    CResult Build(const CQVArray<Point>& points);
    CResult Build(const CQVArray<Point>* points);
    CResult Clear();
    long long GetCount() const;

    // The nearest stored point; on an empty tree index 0xFFFFFFFF and a point of NaN components
    // (zeros for the integer types). The reference lives until the next Build, Clear or destruction.
    unsigned int GetNearestIndex(const Point& q) const;
    const Point& GetNearestPoint(const Point& q) const;
    Element GetNearestPointAndIndex(const Point& q) const;

    // The k nearest points, nearest first (all points when k >= GetCount). EResult_NoData on an
    // empty tree, EResult_InvalidParameter for k <= 0; outputs are emptied first.
    CResult GetNearestNeighborsIndices(const Point& q, long long k, CQVArray<unsigned int>& indices) const;
    CResult GetNearestNeighborsIndices(const Point& q, long long k, CQVArray<unsigned long long>& indices) const;
    CResult GetNearestNeighborsPoints(const Point& q, long long k, CQVArray<Point>& points) const;
    CResult GetNearestNeighborsPointsAndIndices(const Point& q, long long k, CQVArray<Point>& points,
                                                CQVArray<unsigned int>& indices) const;
    CResult GetNearestNeighborsPointsAndIndices(const Point& q, long long k, CQVArray<Point>& points,
                                                CQVArray<unsigned long long>& indices) const;

    // Points at distance <= radius, in pre-order of the tree; maxCount < 0: no limit, otherwise
    // the walk stops once that many are held. EResult_NoData on an empty tree.
    CResult GetIndicesInRadius(const Point& q, T radius, CQVArray<unsigned int>& indices,
                               long long maxCount = -1) const;
    CResult GetIndicesInRadius(const Point& q, T radius, CQVArray<unsigned long long>& indices,
                               long long maxCount = -1) const;
    CResult GetPointsInRadius(const Point& q, T radius, CQVArray<Point>& points, long long maxCount = -1) const;
    CResult GetPointsAndIndicesInRadius(const Point& q, T radius, CQVArray<Point>& points,
                                        CQVArray<unsigned int>& indices, long long maxCount = -1) const;
    CResult GetPointsAndIndicesInRadius(const Point& q, T radius, CQVArray<Point>& points,
                                        CQVArray<unsigned long long>& indices, long long maxCount = -1) const;

    // Points with lower <= point <= upper on every axis (the box is not normalised).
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

    // Moves or scales every stored point componentwise, keeping the tree; EResult_NoData on an
    // empty tree.
    CResult OperateAdd(const Point& offset);
    CResult OperateMultiply(const Point& factors);

private:
    Search::CInternalKDTree<Point, T>* m_tree;
};

#define PIXORIA_KDTREE_INSTANCES(X, Tree)                                                                              \
    X(Tree, TPoint, int)                                                                                               \
    X(Tree, TPoint, long long)                                                                                         \
    X(Tree, TPoint, float)                                                                                             \
    X(Tree, TPoint, double)                                                                                            \
    X(Tree, TPoint3, int)                                                                                              \
    X(Tree, TPoint3, long long)                                                                                        \
    X(Tree, TPoint3, float)                                                                                            \
    X(Tree, TPoint3, double)                                                                                           \
    X(Tree, TPoint4, int)                                                                                              \
    X(Tree, TPoint4, long long)                                                                                        \
    X(Tree, TPoint4, float)                                                                                            \
    X(Tree, TPoint4, double)

#define PIXORIA_EXTERN_TREE(Tree, P, T) extern template class Tree<P, T>;
PIXORIA_KDTREE_INSTANCES(PIXORIA_EXTERN_TREE, CKDTree)
#undef PIXORIA_EXTERN_TREE
} // namespace Base
} // namespace PixoriaLib
