// The arrays of CMultiVar<long long> and CMultiVar<unsigned long long>: three levels of each and of its pointer.
#include "CMultiVar.h"
#include "CQVArrayImpl.h"

PIXORIA_INSTANTIATE_ARRAY_INSTANCES(PixoriaLib::Base::CMultiVar<long long>)
PIXORIA_INSTANTIATE_ARRAY_INSTANCES(PixoriaLib::Base::CMultiVar<unsigned long long>)
