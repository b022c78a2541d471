// CQVString<char>.
#include "CQVStringImpl.h"

namespace PixoriaLib
{
namespace Base
{
template class CQVString<char>;
} // namespace Base
} // namespace PixoriaLib
