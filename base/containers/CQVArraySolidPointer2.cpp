// Arrays of arrays of pointers to TRange4, TTriangularSolid3 and TQuadrilateralSolid3.
#define PIXORIA_ARRAY_TAKE_Solid(...) PIXORIA_INSTANTIATE_ARRAY_LEVEL2(__VA_ARGS__*)
#include "CQVArrayGroupInstantiation.h"
