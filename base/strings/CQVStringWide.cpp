// CQVString<wchar_t>.
#include "CQVStringImpl.h"

namespace PixoriaLib
{
namespace Base
{
template class CQVString<wchar_t>;
} // namespace Base
} // namespace PixoriaLib
