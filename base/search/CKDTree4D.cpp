// The 4-component instances of the k-d trees.
#include "internal/CKDTreeImpl.h"

namespace PixoriaLib
{
namespace Base
{
template class CKDTree<TPoint4, int>;
template class CKDTree<TPoint4, long long>;
template class CKDTree<TPoint4, float>;
template class CKDTree<TPoint4, double>;
template class CKDTreeGroup<TPoint4, int>;
template class CKDTreeGroup<TPoint4, long long>;
template class CKDTreeGroup<TPoint4, float>;
template class CKDTreeGroup<TPoint4, double>;
} // namespace Base
} // namespace PixoriaLib
