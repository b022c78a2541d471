// The 3-component instances of the k-d trees.
#include "internal/CKDTreeImpl.h"

namespace PixoriaLib
{
namespace Base
{
template class CKDTree<TPoint3, int>;
template class CKDTree<TPoint3, long long>;
template class CKDTree<TPoint3, float>;
template class CKDTree<TPoint3, double>;
template class CKDTreeGroup<TPoint3, int>;
template class CKDTreeGroup<TPoint3, long long>;
template class CKDTreeGroup<TPoint3, float>;
template class CKDTreeGroup<TPoint3, double>;
} // namespace Base
} // namespace PixoriaLib
