// Every member of CQVLine<T>, for the sources that instantiate it (one per coordinate type).
#pragma once

#include "LineConstructionImpl.h"
#include "LineFitImpl.h"
#include "LineGeometryImpl.h"
#include "LineLifecycleImpl.h"
#include "LineMeasuresImpl.h"
#include "LineRasterImpl.h"
#include "LineRelationsImpl.h"
#include "LineWarpImpl.h"
