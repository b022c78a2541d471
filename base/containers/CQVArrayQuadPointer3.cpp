// Arrays of arrays of arrays of pointers to TQuad.
#define PIXORIA_ARRAY_TAKE_Quad(...) PIXORIA_INSTANTIATE_ARRAY_LEVEL3(__VA_ARGS__*)
#include "CQVArrayGroupInstantiation.h"
