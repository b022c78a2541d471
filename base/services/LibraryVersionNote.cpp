// The library's own version note, read back by CProcessUtilities::GetModuleFileVersion.
#include "PixoriaLibVersion.h"
#include "PixoriaVersionNote.h"

PIXORIA_DEFINE_VERSION_NOTE(PIXORIALIB_FILE_VERSION_TEXT, PIXORIALIB_PRODUCT_VERSION_TEXT);
