// Objects that the library makes when it is loaded, for its own use.
#pragma once

namespace PixoriaLib
{
namespace Base
{
class CQVImageCodecList;

// The codec list, made at load; the codec manager reads it.
extern CQVImageCodecList* const g_codecList;
} // namespace Base
} // namespace PixoriaLib
