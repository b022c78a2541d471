// Arrays of arrays of arrays of TLine.
#define PIXORIA_ARRAY_TAKE_Line(...) PIXORIA_INSTANTIATE_ARRAY_LEVEL3(__VA_ARGS__)
#include "CQVArrayGroupInstantiation.h"
