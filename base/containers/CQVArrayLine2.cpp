// Arrays of arrays of TLine.
#define PIXORIA_ARRAY_TAKE_Line(...) PIXORIA_INSTANTIATE_ARRAY_LEVEL2(__VA_ARGS__)
#include "CQVArrayGroupInstantiation.h"
