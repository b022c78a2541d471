#include "CQVImageCodecBMP.h"

#include <typeinfo>

namespace PixoriaLib
{
namespace Base
{
CQVImageCodecBMP::~CQVImageCodecBMP() = default;

PIXORIA_DEFINE_CODEC(CQVImageCodecBMP)
} // namespace Base
} // namespace PixoriaLib
