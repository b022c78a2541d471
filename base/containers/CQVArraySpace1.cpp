// Arrays of TLine3, TQuad3 and TRange3.
#define PIXORIA_ARRAY_TAKE_Space(...) PIXORIA_INSTANTIATE_ARRAY_LEVEL1(__VA_ARGS__)
#include "CQVArrayGroupInstantiation.h"
