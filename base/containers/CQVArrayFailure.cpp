#include <stdexcept>
#include <string>

#include "CQVArray.h"

namespace PixoriaLib
{
namespace Base
{
namespace Detail
{
void ThrowArrayIndexOutOfRange(long long index, long long count)
{
    throw std::out_of_range("CQVArray: index " + std::to_string(index) + " is outside an array of " +
                            std::to_string(count) + " elements");
}

void ThrowArrayEmpty(const char* operation)
{
    throw std::out_of_range(std::string("CQVArray::") + operation + ": the array is empty");
}

void ThrowArrayLengthError(const char* operation, long long count)
{
    throw std::length_error(std::string("CQVArray::") + operation + ": " + std::to_string(count) +
                            " elements cannot be held");
}
} // namespace Detail
} // namespace Base
} // namespace PixoriaLib
