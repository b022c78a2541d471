// Member definitions of CRangeTree, included by the files that instantiate it.
#pragma once

#include <new>
#include <typeinfo>

#include "CInternalRangeTree.h"
#include "CRangeTree.h"

namespace PixoriaLib
{
namespace Base
{
#define PIXORIA_RANGETREE template<template<typename> class R, typename T>

PIXORIA_RANGETREE CRangeTree<R, T>::CRangeTree() : m_tree(new Search::CInternalRangeTree<Box, T>())
{
}

PIXORIA_RANGETREE CRangeTree<R, T>::CRangeTree(const CQVArray<Box>& boxes) : CRangeTree()
{
    Build(&boxes);
}

PIXORIA_RANGETREE CRangeTree<R, T>::CRangeTree(const CQVArray<Box>* boxes) : CRangeTree()
{
    Build(boxes);
}

PIXORIA_RANGETREE CRangeTree<R, T>::CRangeTree(const CRangeTree& other)
    : CQVBase(other), m_tree(new Search::CInternalRangeTree<Box, T>(*other.m_tree))
{
}

PIXORIA_RANGETREE CRangeTree<R, T>& CRangeTree<R, T>::operator=(const CRangeTree& other)
{
    if(this != &other)
    {
        CQVBase::operator=(other);
        *m_tree = *other.m_tree;
    }
    return *this;
}

PIXORIA_RANGETREE CRangeTree<R, T>::~CRangeTree()
{
    delete m_tree;
}

PIXORIA_RANGETREE long long CRangeTree<R, T>::GetClassType() const
{
    return static_cast<long long>(typeid(CRangeTree<R, T>).hash_code());
}

PIXORIA_RANGETREE CResult CRangeTree<R, T>::Build(const CQVArray<Box>& boxes)
{
    return Build(&boxes);
}

PIXORIA_RANGETREE CResult CRangeTree<R, T>::Build(const CQVArray<Box>* boxes)
{
    m_tree->Clear();
    if(!boxes)
        return EResult_NullPointer;
    m_tree->Build(boxes->GetBuffer(), boxes->GetCount());
    return EResult_OK;
}

PIXORIA_RANGETREE CResult CRangeTree<R, T>::Clear()
{
    m_tree->Clear();
    return EResult_OK;
}

PIXORIA_RANGETREE long long CRangeTree<R, T>::GetCount() const
{
    return m_tree->GetCount();
}

namespace Search
{
template<typename Box, typename T, typename Index>
CResult QueryRangeTree(const CInternalRangeTree<Box, T>& tree, const Box& query, CQVArray<Box>* boxes,
                       CQVArray<Index>* indices)
{
    if(boxes)
        boxes->Clear();
    if(indices)
        indices->Clear();
    if(tree.IsEmpty())
        return EResult_NoData;
    try
    {
        const auto found = tree.Overlapping(query);
        if(boxes)
        {
            boxes->Reserve(static_cast<long long>(found.size()));
            for(const auto* node : found)
                boxes->PushBack(node->box);
        }
        if(indices)
        {
            indices->Reserve(static_cast<long long>(found.size()));
            for(const auto* node : found)
                indices->PushBack(static_cast<Index>(node->index));
        }
    }
    catch(const std::bad_alloc&)
    {
        if(boxes)
            boxes->Clear();
        if(indices)
            indices->Clear();
        return EResult_NotEnoughMemory;
    }
    return EResult_OK;
}
} // namespace Search

PIXORIA_RANGETREE CResult CRangeTree<R, T>::GetIndicesInRange(const Box& query, CQVArray<unsigned int>& indices) const
{
    return Search::QueryRangeTree<Box, T, unsigned int>(*m_tree, query, nullptr, &indices);
}

PIXORIA_RANGETREE CResult CRangeTree<R, T>::GetIndicesInRange(const Box& query,
                                                              CQVArray<unsigned long long>& indices) const
{
    return Search::QueryRangeTree<Box, T, unsigned long long>(*m_tree, query, nullptr, &indices);
}

PIXORIA_RANGETREE CResult CRangeTree<R, T>::GetObjectsInRange(const Box& query, CQVArray<Box>& boxes) const
{
    return Search::QueryRangeTree<Box, T, unsigned int>(*m_tree, query, &boxes, nullptr);
}

PIXORIA_RANGETREE CResult CRangeTree<R, T>::GetObjectsAndIndicesInRange(const Box& query, CQVArray<Box>& boxes,
                                                                        CQVArray<unsigned int>& indices) const
{
    return Search::QueryRangeTree<Box, T, unsigned int>(*m_tree, query, &boxes, &indices);
}

PIXORIA_RANGETREE CResult CRangeTree<R, T>::GetObjectsAndIndicesInRange(const Box& query, CQVArray<Box>& boxes,
                                                                        CQVArray<unsigned long long>& indices) const
{
    return Search::QueryRangeTree<Box, T, unsigned long long>(*m_tree, query, &boxes, &indices);
}

#undef PIXORIA_RANGETREE
} // namespace Base
} // namespace PixoriaLib
