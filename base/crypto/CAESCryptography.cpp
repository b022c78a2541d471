#include "CAESCryptography.h"

#include <typeinfo>

namespace PixoriaLib
{
namespace Base
{
CAESCryptography::CAESCryptography() = default;

CAESCryptography::~CAESCryptography() = default;

long long CAESCryptography::GetClassType() const
{
    return static_cast<long long>(typeid(CAESCryptography).hash_code());
}
} // namespace Base
} // namespace PixoriaLib
