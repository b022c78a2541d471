// Every ordered selection of k distinct indices out of 0 to n - 1 (the k-permutations of n), all at
// once and in lexicographic order: n = 3, k = 2 gives (0, 1) (0, 2) (1, 0) (1, 2) (2, 0) (2, 1).
//
// Calling order: SetElementCount (or Create) with n, SetSelectionCount (or SetLength) with k,
// Generate, then GetPermutations. SetElementCount sets k back to 0. The list holds n!/(n - k)! entries
// when 0 <= k <= n (one empty entry for k = 0) and none otherwise; the caller keeps that number within
// memory (n = 10, k = 10 already gives 3,628,800 entries). An object is used by one thread at a time.
#pragma once

#include "CQVArray.h"
#include "CQVBase.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Foundation
{
class PIXORIALIB_API CPermutation : public Base::CQVBase
{
public:
    CPermutation();
    CPermutation(const CPermutation& other);
    CPermutation& operator=(const CPermutation& other);
    ~CPermutation() override;

    PIXORIA_DECLARE_OBJECT()

    // Resets the object (n and k to 0, the list emptied), then takes n. A negative n, like memory
    // running out, throws std::bad_alloc and leaves the object reset.
    void SetElementCount(int elementCount);
    // k; affects the next Generate only.
    void SetSelectionCount(int selectionCount);
    // Replaces the list by the k-permutations of n.
    void Generate();
    // The object's own list, changed by the next SetElementCount, Generate or Clear.
    Base::CQVArray<Base::CQVArray<int>>& GetPermutations();

    // The same operations under their other names: Create is SetElementCount, SetLength is
    // SetSelectionCount; Clear sets n and k to 0 and empties the list.
    void Create(int elementCount);
    void SetLength(int length);
    void Clear();

private:
    // Appends every permutation that extends the current path, which holds depth indices.
    void GenerateAtDepth(int depth, int selectionCount);

    int m_elementCount = 0;
    int m_selectionCount = 0;
    // One byte per index: 1 while the index stands in the current path.
    unsigned char* m_used = nullptr;
    Base::CQVArray<int> m_path;
    Base::CQVArray<Base::CQVArray<int>> m_permutations;
};
} // namespace Foundation
} // namespace PixoriaLib
