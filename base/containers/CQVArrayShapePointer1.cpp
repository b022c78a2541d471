// Arrays of pointers to TLine, TRect and TQuad.
#define PIXORIA_ARRAY_TAKE_Shape(...) PIXORIA_INSTANTIATE_ARRAY_LEVEL1(__VA_ARGS__*)
#include "CQVArrayGroupInstantiation.h"
