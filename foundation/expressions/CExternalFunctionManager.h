// The registry of plain functions that optional modules offer by name (image-processing operations
// that figures use for skeletons and morphology, for example).
//
// A module registers its functions when it is loaded, from a static initialiser that calls
// RegisterFunction; LoadModule loads such a module by path. Callers look a function up by name and
// cast it to the signature that the name's contract gives (FigureModuleFunctions.h for the figure
// operations). Look-ups may run on any thread while another registers.
#pragma once

#include "CQVString.h"
#include "CResult.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Foundation
{
class PIXORIALIB_API CExternalFunctionManager
{
public:
    using Function = void (*)();

    // Null when no module registered the name.
    static Function GetFunction(const Base::CQVString<wchar_t>& name);
    // Replaces an earlier registration of the name. Null function: EResult_NullPointer; empty name:
    // EResult_EmptyElement.
    static CResult RegisterFunction(const Base::CQVString<wchar_t>& name, Function function);
    // EResult_NoData when the name was not registered.
    static CResult UnregisterFunction(const Base::CQVString<wchar_t>& name);
    // Loads the shared library at path (which registers its functions as it loads) and keeps it loaded
    // for the life of the process. EResult_FailedToOpen when it cannot be loaded.
    static CResult LoadModule(const wchar_t* path);
};
} // namespace Foundation
} // namespace PixoriaLib
