#include "CQVImageCodecTIFF.h"

#include <typeinfo>

namespace PixoriaLib
{
namespace Base
{
CQVImageCodecTIFF::~CQVImageCodecTIFF() = default;

PIXORIA_DEFINE_CODEC(CQVImageCodecTIFF)
} // namespace Base
} // namespace PixoriaLib
