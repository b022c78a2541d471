// Arrays of untyped pointers and of CQVBase pointers, at all three levels.
#define PIXORIA_ARRAY_TAKE_Opaque(...) PIXORIA_INSTANTIATE_ARRAY_LEVELS(__VA_ARGS__)
#include "CQVArrayGroupInstantiation.h"
