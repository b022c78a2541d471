// Arrays of arrays of arrays of pointers to TRect.
#define PIXORIA_ARRAY_TAKE_Rect(...) PIXORIA_INSTANTIATE_ARRAY_LEVEL3(__VA_ARGS__*)
#include "CQVArrayGroupInstantiation.h"
