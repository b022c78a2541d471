// The arrays of CMultiVar<int> and CMultiVar<unsigned int>: three levels of each and of its pointer.
#include "CMultiVar.h"
#include "CQVArrayImpl.h"

PIXORIA_INSTANTIATE_ARRAY_INSTANCES(PixoriaLib::Base::CMultiVar<int>)
PIXORIA_INSTANTIATE_ARRAY_INSTANCES(PixoriaLib::Base::CMultiVar<unsigned int>)
