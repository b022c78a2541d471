// Arrays of arrays of TRect.
#define PIXORIA_ARRAY_TAKE_Rect(...) PIXORIA_INSTANTIATE_ARRAY_LEVEL2(__VA_ARGS__)
#include "CQVArrayGroupInstantiation.h"
