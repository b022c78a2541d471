// Arrays of arrays of pointers to TRange.
#define PIXORIA_ARRAY_TAKE_Range(...) PIXORIA_INSTANTIATE_ARRAY_LEVEL2(__VA_ARGS__*)
#include "CQVArrayGroupInstantiation.h"
