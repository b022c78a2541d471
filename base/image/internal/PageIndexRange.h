// Lists of consecutive page indices for the operations on a range of pages.
#pragma once

#include <exception>

#include "CQVArray.h"
#include "CResult.h"

namespace PixoriaLib
{
namespace Base
{
// Appends the indices start .. start + count - 1 to list, for an image of pageCount pages (negative
// count: to the last page; cut at the last page). False with EResult_OutOfRange for a start past
// the last page and with EResult_NotEnoughMemory when the list cannot grow. A negative start is the
// caller's to refuse or replace.
inline bool MakePageRange(int pageCount, int start, int count, CQVArray<int>& list, CResult& failure)
{
    if(start >= pageCount)
    {
        failure = EResult_OutOfRange;
        return false;
    }
    if(count < 0 || count > pageCount - start)
        count = pageCount - start;
    try
    {
        list.Reserve(count);
        for(int i = 0; i < count; ++i)
            list.PushBack(start + i);
    }
    catch(const std::exception&)
    {
        failure = EResult_NotEnoughMemory;
        return false;
    }
    return true;
}
} // namespace Base
} // namespace PixoriaLib
