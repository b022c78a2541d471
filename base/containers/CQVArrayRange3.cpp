// Arrays of arrays of arrays of TRange.
#define PIXORIA_ARRAY_TAKE_Range(...) PIXORIA_INSTANTIATE_ARRAY_LEVEL3(__VA_ARGS__)
#include "CQVArrayGroupInstantiation.h"
