// Arrays of TPoint.
#define PIXORIA_ARRAY_TAKE_Point(...) PIXORIA_INSTANTIATE_ARRAY_LEVEL1(__VA_ARGS__)
#include "CQVArrayGroupInstantiation.h"
