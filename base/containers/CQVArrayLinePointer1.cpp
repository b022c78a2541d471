// Arrays of pointers to TLine.
#define PIXORIA_ARRAY_TAKE_Line(...) PIXORIA_INSTANTIATE_ARRAY_LEVEL1(__VA_ARGS__*)
#include "CQVArrayGroupInstantiation.h"
