// Arrays of arrays of arrays of numbers and characters.
#define PIXORIA_ARRAY_TAKE_Scalar(...) PIXORIA_INSTANTIATE_ARRAY_LEVEL3(__VA_ARGS__)
#include "CQVArrayGroupInstantiation.h"
