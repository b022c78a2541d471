// Where the system facts are read from: the machine, or fixed texts that a test supplies.
#pragma once

#include "PixoriaLibExport.h"
#include "SystemFacts.h"

namespace PixoriaLib
{
namespace Base
{
// Null restores the machine's files. Set before the first query: the gathered facts are kept.
PIXORIALIB_API void SetSystemFactsFilesForTesting(const Sys::CSystemFactsFiles* files);
const Sys::CSystemFactsFiles& SystemFactsFiles();
} // namespace Base
} // namespace PixoriaLib
