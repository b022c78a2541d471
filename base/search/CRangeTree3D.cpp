// The 3-axis instances of the range tree.
#include "internal/CRangeTreeImpl.h"

namespace PixoriaLib
{
namespace Base
{
template class CRangeTree<TRange3, int>;
template class CRangeTree<TRange3, long long>;
template class CRangeTree<TRange3, float>;
template class CRangeTree<TRange3, double>;
} // namespace Base
} // namespace PixoriaLib
