// The arrays of CQVString<char>: three levels of the string and of its pointer.
#include "CQVArrayImpl.h"
#include "CQVString.h"

PIXORIA_INSTANTIATE_ARRAY_INSTANCES(PixoriaLib::Base::CQVString<char>)
