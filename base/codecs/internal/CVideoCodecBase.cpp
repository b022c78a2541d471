#include "CVideoCodecBase.h"

#include <typeinfo>

namespace PixoriaLib
{
namespace Base
{
CVideoCodecBase::~CVideoCodecBase() = default;

long long CVideoCodecBase::GetClassType() const
{
    return static_cast<long long>(typeid(CVideoCodecBase).hash_code());
}
} // namespace Base
} // namespace PixoriaLib
