// Arrays of arrays of arrays of TPoint.
#define PIXORIA_ARRAY_TAKE_Point(...) PIXORIA_INSTANTIATE_ARRAY_LEVEL3(__VA_ARGS__)
#include "CQVArrayGroupInstantiation.h"
