// Arrays of arrays of arrays of TLine3, TQuad3 and TRange3.
#define PIXORIA_ARRAY_TAKE_Space(...) PIXORIA_INSTANTIATE_ARRAY_LEVEL3(__VA_ARGS__)
#include "CQVArrayGroupInstantiation.h"
