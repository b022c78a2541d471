// The arrays of CMultiVar<float> and CMultiVar<double>: three levels of each and of its pointer.
#include "CMultiVar.h"
#include "CQVArrayImpl.h"

PIXORIA_INSTANTIATE_ARRAY_INSTANCES(PixoriaLib::Base::CMultiVar<float>)
PIXORIA_INSTANTIATE_ARRAY_INSTANCES(PixoriaLib::Base::CMultiVar<double>)
