// Arrays of pointers to TPoint3.
#define PIXORIA_ARRAY_TAKE_Point3(...) PIXORIA_INSTANTIATE_ARRAY_LEVEL1(__VA_ARGS__*)
#include "CQVArrayGroupInstantiation.h"
