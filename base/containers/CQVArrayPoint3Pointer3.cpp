// Arrays of arrays of arrays of pointers to TPoint3.
#define PIXORIA_ARRAY_TAKE_Point3(...) PIXORIA_INSTANTIATE_ARRAY_LEVEL3(__VA_ARGS__*)
#include "CQVArrayGroupInstantiation.h"
