// The 2-axis instances of the range tree.
#include "internal/CRangeTreeImpl.h"

namespace PixoriaLib
{
namespace Base
{
template class CRangeTree<TRange, int>;
template class CRangeTree<TRange, long long>;
template class CRangeTree<TRange, float>;
template class CRangeTree<TRange, double>;
} // namespace Base
} // namespace PixoriaLib
