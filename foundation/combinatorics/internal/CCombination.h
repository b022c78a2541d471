// Every selection of k items out of n, in lexicographic order. Used inside the library only.
#pragma once

#include "CQVArray.h"
#include "CQVBase.h"

namespace PixoriaLib
{
namespace Foundation
{
class CCombination : public Base::CQVBase
{
public:
    CCombination();
    CCombination(const CCombination& other);
    CCombination& operator=(const CCombination& other);
    ~CCombination() override;

    PIXORIA_DECLARE_OBJECT()

    // Clears everything, then makes room for n items. EResult_InvalidParameter for a negative n,
    // EResult_NotEnoughMemory when memory runs out (the object is then empty).
    CResult SetItemCount(int itemCount);
    // k, the number of items in each selection.
    CResult SetSelectionCount(int selectionCount);
    // Replaces the results with every selection of k of the n items, each an ascending array of item
    // indices: n = 4, k = 2 gives {0,1} {0,2} {0,3} {1,2} {1,3} {2,3}. k = 0 gives one empty
    // selection; k above n or below 0 gives none.
    CResult Enumerate();
    const Base::CQVArray<Base::CQVArray<int>>& GetResults() const;
    // Both counts 0, no flags, no results.
    CResult Clear();

private:
    void Select(int start, int depth);

    int m_itemCount = 0;
    int m_selectionCount = 0;
    unsigned char* m_flags = nullptr; // one per item while enumerating
    Base::CQVArray<Base::CQVArray<int>> m_results;
};
} // namespace Foundation
} // namespace PixoriaLib
