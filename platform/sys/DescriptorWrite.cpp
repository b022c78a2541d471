#include "DescriptorWrite.h"

#include <cerrno>
#include <unistd.h>

namespace PixoriaLib
{
namespace Sys
{
long long WriteToDescriptor(int descriptor, const void* source, long long bytes)
{
    if(descriptor < 0 || bytes < 0)
        return -1;
    const unsigned char* data = static_cast<const unsigned char*>(source);
    long long total = 0;
    while(total < bytes)
    {
        const ssize_t put = ::write(descriptor, data + total, static_cast<size_t>(bytes - total));
        if(put < 0)
        {
            if(errno == EINTR)
                continue;
            break;
        }
        if(put == 0)
            break;
        total += put;
    }
    return total;
}
} // namespace Sys
} // namespace PixoriaLib
