#include "CQVImageCodecPNG.h"

#include <typeinfo>

namespace PixoriaLib
{
namespace Base
{
CQVImageCodecPNG::~CQVImageCodecPNG() = default;

PIXORIA_DEFINE_CODEC(CQVImageCodecPNG)
} // namespace Base
} // namespace PixoriaLib
