// Member definitions of CKDTree and CKDTreeGroup, included by the files that instantiate them.
#pragma once

#include <new>
#include <typeinfo>

#include "CInternalKDTree.h"
#include "CKDTree.h"
#include "CKDTreeGroup.h"
#include "SearchResults.h"

namespace PixoriaLib
{
namespace Base
{
namespace Search
{
// The queries shared by both trees; filter is null for CKDTree.
template<typename Point, typename T>
class CKDTreeQueries
{
public:
    using Tree = CInternalKDTree<Point, T>;

    template<typename Index>
    static CResult Neighbors(const Tree& tree, const CGroupFilter* filter, const Point& q, long long k,
                             CQVArray<Point>* points, CQVArray<Index>* indices)
    {
        if(points)
            points->Clear();
        if(indices)
            indices->Clear();
        if(tree.IsEmpty())
            return EResult_NoData;
        if(k <= 0)
            return EResult_InvalidParameter;
        return Fill(tree, tree.NearestNeighbors(q, k, filter), points, indices);
    }

    template<typename Index>
    static CResult Radius(const Tree& tree, const CGroupFilter* filter, const Point& q, T radius, long long maxCount,
                          CQVArray<Point>* points, CQVArray<Index>* indices)
    {
        if(points)
            points->Clear();
        if(indices)
            indices->Clear();
        if(tree.IsEmpty())
            return EResult_NoData;
        return Fill(tree, tree.InRadius(q, radius, maxCount, filter), points, indices);
    }

    template<typename Index>
    static CResult Range(const Tree& tree, const CGroupFilter* filter, const Point& lower, const Point& upper,
                         long long maxCount, CQVArray<Point>* points, CQVArray<Index>* indices)
    {
        if(points)
            points->Clear();
        if(indices)
            indices->Clear();
        if(tree.IsEmpty())
            return EResult_NoData;
        return Fill(tree, tree.InRange(lower, upper, maxCount, filter), points, indices);
    }

private:
    template<typename Index>
    static CResult Fill(const Tree& tree, const std::vector<std::int32_t>& found, CQVArray<Point>* points,
                        CQVArray<Index>* indices)
    {
        try
        {
            if(points)
                FillPoints(*points, found, tree.Elements());
            if(indices)
                FillIndices(*indices, found);
        }
        catch(const std::bad_alloc&)
        {
            if(points)
                points->Clear();
            if(indices)
                indices->Clear();
            return EResult_NotEnoughMemory;
        }
        return EResult_OK;
    }
};
} // namespace Search

// ---- CKDTree ----------------------------------------------------------------------------------------

#define PIXORIA_KDTREE template<template<typename> class P, typename T>

PIXORIA_KDTREE CKDTree<P, T>::CKDTree() : m_tree(new Search::CInternalKDTree<Point, T>())
{
}

PIXORIA_KDTREE CKDTree<P, T>::CKDTree(const CQVArray<Point>& points) : CKDTree()
{
    Build(&points);
}

PIXORIA_KDTREE CKDTree<P, T>::CKDTree(const CQVArray<Point>* points) : CKDTree()
{
    Build(points);
}

PIXORIA_KDTREE CKDTree<P, T>::CKDTree(const CKDTree& other)
    : CQVBase(other), m_tree(new Search::CInternalKDTree<Point, T>(*other.m_tree))
{
}

PIXORIA_KDTREE CKDTree<P, T>& CKDTree<P, T>::operator=(const CKDTree& other)
{
    if(this != &other)
    {
        CQVBase::operator=(other);
        *m_tree = *other.m_tree;
    }
    return *this;
}

PIXORIA_KDTREE CKDTree<P, T>::~CKDTree()
{
    delete m_tree;
}

PIXORIA_KDTREE long long CKDTree<P, T>::GetClassType() const
{
    return static_cast<long long>(typeid(CKDTree<P, T>).hash_code());
}

PIXORIA_KDTREE CResult CKDTree<P, T>::Build(const CQVArray<Point>& points)
{
    return Build(&points);
}

PIXORIA_KDTREE CResult CKDTree<P, T>::Build(const CQVArray<Point>* points)
{
    m_tree->Clear();
    if(!points)
        return EResult_NullPointer;
    m_tree->Build(points->GetBuffer(), points->GetCount());
    return EResult_OK;
}

PIXORIA_KDTREE CResult CKDTree<P, T>::Clear()
{
    m_tree->Clear();
    return EResult_OK;
}

PIXORIA_KDTREE long long CKDTree<P, T>::GetCount() const
{
    return m_tree->GetCount();
}

PIXORIA_KDTREE unsigned int CKDTree<P, T>::GetNearestIndex(const Point& q) const
{
    return m_tree->Nearest(q).second;
}

PIXORIA_KDTREE const typename CKDTree<P, T>::Point& CKDTree<P, T>::GetNearestPoint(const Point& q) const
{
    return m_tree->Nearest(q).first;
}

PIXORIA_KDTREE typename CKDTree<P, T>::Element CKDTree<P, T>::GetNearestPointAndIndex(const Point& q) const
{
    return m_tree->Nearest(q);
}

#define PIXORIA_KDTREE_QUERIES(Class, FilterExpression)                                                                \
    PIXORIA_KDTREE CResult Class<P, T>::GetNearestNeighborsIndices(const Point& q, long long k,                        \
                                                                   CQVArray<unsigned int>& indices) const              \
    {                                                                                                                  \
        return Search::CKDTreeQueries<Point, T>::template Neighbors<unsigned int>(*m_tree, FilterExpression, q, k,     \
                                                                                  nullptr, &indices);                  \
    }                                                                                                                  \
    PIXORIA_KDTREE CResult Class<P, T>::GetNearestNeighborsIndices(const Point& q, long long k,                        \
                                                                   CQVArray<unsigned long long>& indices) const        \
    {                                                                                                                  \
        return Search::CKDTreeQueries<Point, T>::template Neighbors<unsigned long long>(*m_tree, FilterExpression, q,  \
                                                                                        k, nullptr, &indices);         \
    }                                                                                                                  \
    PIXORIA_KDTREE CResult Class<P, T>::GetNearestNeighborsPoints(const Point& q, long long k,                         \
                                                                  CQVArray<Point>& points) const                       \
    {                                                                                                                  \
        return Search::CKDTreeQueries<Point, T>::template Neighbors<unsigned int>(*m_tree, FilterExpression, q, k,     \
                                                                                  &points, nullptr);                   \
    }                                                                                                                  \
    PIXORIA_KDTREE CResult Class<P, T>::GetNearestNeighborsPointsAndIndices(                                           \
        const Point& q, long long k, CQVArray<Point>& points, CQVArray<unsigned int>& indices) const                   \
    {                                                                                                                  \
        return Search::CKDTreeQueries<Point, T>::template Neighbors<unsigned int>(*m_tree, FilterExpression, q, k,     \
                                                                                  &points, &indices);                  \
    }                                                                                                                  \
    PIXORIA_KDTREE CResult Class<P, T>::GetNearestNeighborsPointsAndIndices(                                           \
        const Point& q, long long k, CQVArray<Point>& points, CQVArray<unsigned long long>& indices) const             \
    {                                                                                                                  \
        return Search::CKDTreeQueries<Point, T>::template Neighbors<unsigned long long>(*m_tree, FilterExpression, q,  \
                                                                                        k, &points, &indices);         \
    }                                                                                                                  \
    PIXORIA_KDTREE CResult Class<P, T>::GetIndicesInRadius(const Point& q, T radius, CQVArray<unsigned int>& indices,  \
                                                           long long maxCount) const                                   \
    {                                                                                                                  \
        return Search::CKDTreeQueries<Point, T>::template Radius<unsigned int>(*m_tree, FilterExpression, q, radius,   \
                                                                               maxCount, nullptr, &indices);           \
    }                                                                                                                  \
    PIXORIA_KDTREE CResult Class<P, T>::GetIndicesInRadius(                                                            \
        const Point& q, T radius, CQVArray<unsigned long long>& indices, long long maxCount) const                     \
    {                                                                                                                  \
        return Search::CKDTreeQueries<Point, T>::template Radius<unsigned long long>(                                  \
            *m_tree, FilterExpression, q, radius, maxCount, nullptr, &indices);                                        \
    }                                                                                                                  \
    PIXORIA_KDTREE CResult Class<P, T>::GetPointsInRadius(const Point& q, T radius, CQVArray<Point>& points,           \
                                                          long long maxCount) const                                    \
    {                                                                                                                  \
        return Search::CKDTreeQueries<Point, T>::template Radius<unsigned int>(*m_tree, FilterExpression, q, radius,   \
                                                                               maxCount, &points, nullptr);            \
    }                                                                                                                  \
    PIXORIA_KDTREE CResult Class<P, T>::GetPointsAndIndicesInRadius(                                                   \
        const Point& q, T radius, CQVArray<Point>& points, CQVArray<unsigned int>& indices, long long maxCount) const  \
    {                                                                                                                  \
        return Search::CKDTreeQueries<Point, T>::template Radius<unsigned int>(*m_tree, FilterExpression, q, radius,   \
                                                                               maxCount, &points, &indices);           \
    }                                                                                                                  \
    PIXORIA_KDTREE CResult Class<P, T>::GetPointsAndIndicesInRadius(const Point& q, T radius, CQVArray<Point>& points, \
                                                                    CQVArray<unsigned long long>& indices,             \
                                                                    long long maxCount) const                          \
    {                                                                                                                  \
        return Search::CKDTreeQueries<Point, T>::template Radius<unsigned long long>(                                  \
            *m_tree, FilterExpression, q, radius, maxCount, &points, &indices);                                        \
    }                                                                                                                  \
    PIXORIA_KDTREE CResult Class<P, T>::GetIndicesInRange(const Point& lower, const Point& upper,                      \
                                                          CQVArray<unsigned int>& indices, long long maxCount) const   \
    {                                                                                                                  \
        return Search::CKDTreeQueries<Point, T>::template Range<unsigned int>(*m_tree, FilterExpression, lower, upper, \
                                                                              maxCount, nullptr, &indices);            \
    }                                                                                                                  \
    PIXORIA_KDTREE CResult Class<P, T>::GetIndicesInRange(                                                             \
        const Point& lower, const Point& upper, CQVArray<unsigned long long>& indices, long long maxCount) const       \
    {                                                                                                                  \
        return Search::CKDTreeQueries<Point, T>::template Range<unsigned long long>(                                   \
            *m_tree, FilterExpression, lower, upper, maxCount, nullptr, &indices);                                     \
    }                                                                                                                  \
    PIXORIA_KDTREE CResult Class<P, T>::GetPointsInRange(const Point& lower, const Point& upper,                       \
                                                         CQVArray<Point>& points, long long maxCount) const            \
    {                                                                                                                  \
        return Search::CKDTreeQueries<Point, T>::template Range<unsigned int>(*m_tree, FilterExpression, lower, upper, \
                                                                              maxCount, &points, nullptr);             \
    }                                                                                                                  \
    PIXORIA_KDTREE CResult Class<P, T>::GetPointsAndIndicesInRange(                                                    \
        const Point& lower, const Point& upper, CQVArray<Point>& points, CQVArray<unsigned int>& indices,              \
        long long maxCount) const                                                                                      \
    {                                                                                                                  \
        return Search::CKDTreeQueries<Point, T>::template Range<unsigned int>(*m_tree, FilterExpression, lower, upper, \
                                                                              maxCount, &points, &indices);            \
    }                                                                                                                  \
    PIXORIA_KDTREE CResult Class<P, T>::GetPointsAndIndicesInRange(                                                    \
        const Point& lower, const Point& upper, CQVArray<Point>& points, CQVArray<unsigned long long>& indices,        \
        long long maxCount) const                                                                                      \
    {                                                                                                                  \
        return Search::CKDTreeQueries<Point, T>::template Range<unsigned long long>(                                   \
            *m_tree, FilterExpression, lower, upper, maxCount, &points, &indices);                                     \
    }                                                                                                                  \
    PIXORIA_KDTREE CResult Class<P, T>::OperateAdd(const Point& offset)                                                \
    {                                                                                                                  \
        if(m_tree->IsEmpty())                                                                                          \
            return EResult_NoData;                                                                                     \
        m_tree->OperateAdd(offset);                                                                                    \
        return EResult_OK;                                                                                             \
    }                                                                                                                  \
    PIXORIA_KDTREE CResult Class<P, T>::OperateMultiply(const Point& factors)                                          \
    {                                                                                                                  \
        if(m_tree->IsEmpty())                                                                                          \
            return EResult_NoData;                                                                                     \
        m_tree->OperateMultiply(factors);                                                                              \
        return EResult_OK;                                                                                             \
    }

PIXORIA_KDTREE_QUERIES(CKDTree, nullptr)

// ---- CKDTreeGroup -----------------------------------------------------------------------------------

PIXORIA_KDTREE CKDTreeGroup<P, T>::CKDTreeGroup()
    : m_tree(new Search::CInternalKDTree<Point, T>()), m_filter(new Search::CGroupFilter())
{
}

PIXORIA_KDTREE CKDTreeGroup<P, T>::CKDTreeGroup(const CQVArray<Point>& points, const CQVArray<long long>& groups)
    : CKDTreeGroup()
{
    Build(&points, &groups);
}

PIXORIA_KDTREE CKDTreeGroup<P, T>::CKDTreeGroup(const CQVArray<Point>* points, const CQVArray<long long>* groups)
    : CKDTreeGroup()
{
    Build(points, groups);
}

PIXORIA_KDTREE CKDTreeGroup<P, T>::CKDTreeGroup(const CKDTreeGroup& other)
    : CQVBase(other), m_tree(new Search::CInternalKDTree<Point, T>(*other.m_tree)),
      m_filter(new Search::CGroupFilter(*other.m_filter))
{
}

PIXORIA_KDTREE CKDTreeGroup<P, T>& CKDTreeGroup<P, T>::operator=(const CKDTreeGroup& other)
{
    if(this != &other)
    {
        CQVBase::operator=(other);
        *m_tree = *other.m_tree;
        *m_filter = *other.m_filter;
    }
    return *this;
}

PIXORIA_KDTREE CKDTreeGroup<P, T>::~CKDTreeGroup()
{
    delete m_filter;
    delete m_tree;
}

PIXORIA_KDTREE long long CKDTreeGroup<P, T>::GetClassType() const
{
    return static_cast<long long>(typeid(CKDTreeGroup<P, T>).hash_code());
}

PIXORIA_KDTREE CResult CKDTreeGroup<P, T>::Build(const CQVArray<Point>& points, const CQVArray<long long>& groups)
{
    return Build(&points, &groups);
}

PIXORIA_KDTREE CResult CKDTreeGroup<P, T>::Build(const CQVArray<Point>* points, const CQVArray<long long>* groups)
{
    Clear();
    if(!points || !groups)
        return EResult_NullPointer;
    if(points->GetCount() != groups->GetCount())
        return EResult_CountMismatch;
    const long long* numbers = groups->GetBuffer();
    m_filter->groups.assign(numbers, numbers + groups->GetCount());
    m_tree->Build(points->GetBuffer(), points->GetCount());
    return EResult_OK;
}

PIXORIA_KDTREE CResult CKDTreeGroup<P, T>::Clear()
{
    m_tree->Clear();
    m_filter->groups.clear();
    m_filter->excluded.clear();
    return EResult_OK;
}

PIXORIA_KDTREE long long CKDTreeGroup<P, T>::GetCount() const
{
    return m_tree->GetCount();
}

PIXORIA_KDTREE CResult CKDTreeGroup<P, T>::AddExcludedGroupNumber(long long group)
{
    m_filter->excluded.insert(group);
    return EResult_OK;
}

PIXORIA_KDTREE CResult CKDTreeGroup<P, T>::RemoveExcludedGroupNumber(long long group)
{
    m_filter->excluded.erase(group);
    return EResult_OK;
}

PIXORIA_KDTREE CResult CKDTreeGroup<P, T>::ClearExcludedGroupNumbers()
{
    m_filter->excluded.clear();
    return EResult_OK;
}

PIXORIA_KDTREE_QUERIES(CKDTreeGroup, m_filter)

#undef PIXORIA_KDTREE_QUERIES
#undef PIXORIA_KDTREE
} // namespace Base
} // namespace PixoriaLib
