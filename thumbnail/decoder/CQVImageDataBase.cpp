#include "CQVImageDataBase.h"

namespace VantoriumThumbnail
{
CQVImageDataBase::~CQVImageDataBase() = default;
} // namespace VantoriumThumbnail
