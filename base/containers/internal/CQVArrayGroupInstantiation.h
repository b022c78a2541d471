// Instantiates the arrays of one group of PIXORIA_ARRAY_ELEMENT_TYPES. The including file defines
// PIXORIA_ARRAY_TAKE_<Group>(...) for the group it builds (as one of the PIXORIA_INSTANTIATE_ARRAY_*
// macros, with the element type as argument); the entries of every other group expand to nothing.
// Included once by each CQVArray<Group><Level>.cpp.
#include "CQVArrayImpl.h"

#ifndef PIXORIA_ARRAY_TAKE_Scalar
#define PIXORIA_ARRAY_TAKE_Scalar(...)
#endif
#ifndef PIXORIA_ARRAY_TAKE_Pair
#define PIXORIA_ARRAY_TAKE_Pair(...)
#endif
#ifndef PIXORIA_ARRAY_TAKE_Point
#define PIXORIA_ARRAY_TAKE_Point(...)
#endif
#ifndef PIXORIA_ARRAY_TAKE_Point3
#define PIXORIA_ARRAY_TAKE_Point3(...)
#endif
#ifndef PIXORIA_ARRAY_TAKE_Point4
#define PIXORIA_ARRAY_TAKE_Point4(...)
#endif
#ifndef PIXORIA_ARRAY_TAKE_Line
#define PIXORIA_ARRAY_TAKE_Line(...)
#endif
#ifndef PIXORIA_ARRAY_TAKE_Rect
#define PIXORIA_ARRAY_TAKE_Rect(...)
#endif
#ifndef PIXORIA_ARRAY_TAKE_Quad
#define PIXORIA_ARRAY_TAKE_Quad(...)
#endif
#ifndef PIXORIA_ARRAY_TAKE_Range
#define PIXORIA_ARRAY_TAKE_Range(...)
#endif
#ifndef PIXORIA_ARRAY_TAKE_Space
#define PIXORIA_ARRAY_TAKE_Space(...)
#endif
#ifndef PIXORIA_ARRAY_TAKE_Solid
#define PIXORIA_ARRAY_TAKE_Solid(...)
#endif
#ifndef PIXORIA_ARRAY_TAKE_Opaque
#define PIXORIA_ARRAY_TAKE_Opaque(...)
#endif

#define PIXORIA_ARRAY_TAKE(Group, ...) PIXORIA_ARRAY_TAKE_##Group(__VA_ARGS__)
PIXORIA_ARRAY_ELEMENT_TYPES(PIXORIA_ARRAY_TAKE)
