// The arrays of images (and of image pointers), three levels of nesting each.
#include "CQVArrayImpl.h"
#include "CQVImage.h"

PIXORIA_INSTANTIATE_ARRAY_INSTANCES(PixoriaLib::Base::CQVImage)
