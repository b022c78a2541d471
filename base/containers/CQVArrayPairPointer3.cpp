// Arrays of arrays of arrays of pointers to pairs and complex numbers.
#define PIXORIA_ARRAY_TAKE_Pair(...) PIXORIA_INSTANTIATE_ARRAY_LEVEL3(__VA_ARGS__*)
#include "CQVArrayGroupInstantiation.h"
