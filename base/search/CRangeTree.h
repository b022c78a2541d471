// Index of a fixed set of axis-aligned boxes, answering which of them overlap a query box.
#pragma once

#include "CQVArray.h"
#include "CQVBase.h"
#include "CResult.h"
#include "PixoriaLibExport.h"
#include "TRange.h"
#include "TRange3.h"
#include "TRange4.h"

namespace PixoriaLib
{
namespace Base
{
namespace Search
{
template<typename R, typename T>
class CInternalRangeTree;
}

// Boxes R<T> (TRange, TRange3, TRange4 of int, long long, float or double) with lower as the low and
// upper as the high corner; boxes are never normalised. Boxes that only touch overlap. Results come
// in pre-order of the tree: indices into the build array, copies of the boxes, or both.
template<template<typename> class R, typename T>
class PIXORIALIB_API CRangeTree : public CQVBase
{
public:
    using Box = R<T>;

    CRangeTree();
    explicit CRangeTree(const CQVArray<Box>& boxes);
    explicit CRangeTree(const CQVArray<Box>* boxes);
    // A copy holds the same boxes and answers the same.
    CRangeTree(const CRangeTree& other);
    CRangeTree& operator=(const CRangeTree& other);
    ~CRangeTree() override;
    long long GetClassType() const override;

    // EResult_NullPointer for null (the tree is then empty); an empty array gives an empty tree and
    // EResult_OK.
    CResult Build(const CQVArray<Box>& boxes);
    CResult Build(const CQVArray<Box>* boxes);
    CResult Clear();
    long long GetCount() const;

    // EResult_NoData on an empty tree; outputs are emptied first.
    CResult GetIndicesInRange(const Box& query, CQVArray<unsigned int>& indices) const;
    CResult GetIndicesInRange(const Box& query, CQVArray<unsigned long long>& indices) const;
    CResult GetObjectsInRange(const Box& query, CQVArray<Box>& boxes) const;
    CResult GetObjectsAndIndicesInRange(const Box& query, CQVArray<Box>& boxes, CQVArray<unsigned int>& indices) const;
    CResult GetObjectsAndIndicesInRange(const Box& query, CQVArray<Box>& boxes,
                                        CQVArray<unsigned long long>& indices) const;

private:
    Search::CInternalRangeTree<Box, T>* m_tree;
};

#define PIXORIA_RANGETREE_INSTANCES(X)                                                                                 \
    X(TRange, int)                                                                                                     \
    X(TRange, long long)                                                                                               \
    X(TRange, float)                                                                                                   \
    X(TRange, double)                                                                                                  \
    X(TRange3, int)                                                                                                    \
    X(TRange3, long long)                                                                                              \
    X(TRange3, float)                                                                                                  \
    X(TRange3, double)                                                                                                 \
    X(TRange4, int)                                                                                                    \
    X(TRange4, long long)                                                                                              \
    X(TRange4, float)                                                                                                  \
    X(TRange4, double)

#define PIXORIA_EXTERN_RANGETREE(R, T) extern template class CRangeTree<R, T>;
PIXORIA_RANGETREE_INSTANCES(PIXORIA_EXTERN_RANGETREE)
#undef PIXORIA_EXTERN_RANGETREE
} // namespace Base
} // namespace PixoriaLib
