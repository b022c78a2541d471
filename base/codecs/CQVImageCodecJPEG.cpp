#include "CQVImageCodecJPEG.h"

#include <typeinfo>

namespace PixoriaLib
{
namespace Base
{
CQVImageCodecJPEG::~CQVImageCodecJPEG() = default;

PIXORIA_DEFINE_CODEC(CQVImageCodecJPEG)
} // namespace Base
} // namespace PixoriaLib
