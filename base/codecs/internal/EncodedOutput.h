// Handing a finished file that an encoder built in its own malloc block over to a file data object.
#pragma once

#include <cstdlib>

#include "CQVImageFileData.h"

namespace PixoriaLib
{
namespace Base
{
namespace EncodedOutput
{
// The data takes over block (size bytes, from malloc) as its buffer: its old buffer is released as
// the data releases it and its decode source dropped; the only-current-page flag stays. bufferField
// and sizeField are the data's fields (CQVImageCodecBase::GetBuffer / GetBufferSize). False (block
// freed, data emptied) when even the swap cannot be made.
inline bool HandOver(CQVImageFileData& data, signed char** bufferField, long long* sizeField, unsigned char* block,
                     long long size)
{
    const bool onlyCurrentPage = data.IsOnlyCurrentPage();
    // Alloc releases the old buffer the way the data owns it and drops the decode source over it.
    const bool made = data.Alloc(0).IsOK();
    data.SetOnlyCurrentPage(onlyCurrentPage);
    if(!made)
    {
        std::free(block);
        return false;
    }
    std::free(*bufferField);
    *bufferField = reinterpret_cast<signed char*>(block);
    *sizeField = size;
    return true;
}
} // namespace EncodedOutput
} // namespace Base
} // namespace PixoriaLib
