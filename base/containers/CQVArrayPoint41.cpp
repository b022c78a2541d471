// Arrays of TPoint4.
#define PIXORIA_ARRAY_TAKE_Point4(...) PIXORIA_INSTANTIATE_ARRAY_LEVEL1(__VA_ARGS__)
#include "CQVArrayGroupInstantiation.h"
