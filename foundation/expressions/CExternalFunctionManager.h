// The process-wide registry of plain functions that optional modules offer by name (the
// image-processing operations that figures use for skeletons and morphology, for example).
//
// A module registers its functions when it is loaded, from a static initialiser that calls
// RegisterFunction; LoadModule loads such a module by path. Callers look a function up by its exact,
// case-sensitive name and cast it to the signature that the name's contract gives
// (FigureModuleFunctions.h for the figure operations); the registry does not know the types.
//
// A lookup of a name nobody registered leaves an empty entry behind, which a later registration fills
// and UnregisterFunction removes. Every operation takes the registry's lock, so that lookups may run
// on worker threads while a module registers.
#pragma once

#include <map>
#include <mutex>
#include <string>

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
    virtual ~CExternalFunctionManager();

    // The single instance, made on first use and destroyed at process exit.
    static CExternalFunctionManager& GetInstance();

    // EResult_NullPointer for a null function; EResult_AlreadyCreated when the name holds a function
    // already (which stays).
    static CResult RegisterFunction(const Base::CQVString<wchar_t>& name, void* function);
    // EResult_DoesNotExist when the name has no entry (an empty one left by a lookup counts).
    static CResult UnregisterFunction(const Base::CQVString<wchar_t>& name);
    // Null when no function is registered under the name.
    static void* GetFunction(const Base::CQVString<wchar_t>& name);
    // Loads the shared library at path (which registers its functions as it loads) and keeps it loaded
    // for the life of the process. EResult_FailedToOpen when it cannot be loaded.
    static CResult LoadModule(const wchar_t* path);

private:
    CExternalFunctionManager();
    CExternalFunctionManager(const CExternalFunctionManager&) = delete;
    CExternalFunctionManager& operator=(const CExternalFunctionManager&) = delete;

    std::mutex m_lock;
    std::map<std::wstring, void*> m_functions;
};
} // namespace Foundation
} // namespace PixoriaLib
