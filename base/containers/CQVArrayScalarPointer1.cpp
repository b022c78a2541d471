// Arrays of pointers to numbers and characters.
#define PIXORIA_ARRAY_TAKE_Scalar(...) PIXORIA_INSTANTIATE_ARRAY_LEVEL1(__VA_ARGS__*)
#include "CQVArrayGroupInstantiation.h"
