// The 4-axis instances of the range tree.
#include "internal/CRangeTreeImpl.h"

namespace PixoriaLib
{
namespace Base
{
template class CRangeTree<TRange4, int>;
template class CRangeTree<TRange4, long long>;
template class CRangeTree<TRange4, float>;
template class CRangeTree<TRange4, double>;
} // namespace Base
} // namespace PixoriaLib
