// The 2-component instances of the k-d trees.
#include "internal/CKDTreeImpl.h"

namespace PixoriaLib
{
namespace Base
{
template class CKDTree<TPoint, int>;
template class CKDTree<TPoint, long long>;
template class CKDTree<TPoint, float>;
template class CKDTree<TPoint, double>;
template class CKDTreeGroup<TPoint, int>;
template class CKDTreeGroup<TPoint, long long>;
template class CKDTreeGroup<TPoint, float>;
template class CKDTreeGroup<TPoint, double>;
} // namespace Base
} // namespace PixoriaLib
