#include "SystemFactsSource.h"

#include <atomic>

namespace PixoriaLib
{
namespace Base
{
namespace
{
std::atomic<const Sys::CSystemFactsFiles*> g_files{nullptr};
}

void SetSystemFactsFilesForTesting(const Sys::CSystemFactsFiles* files)
{
    g_files.store(files);
}

const Sys::CSystemFactsFiles& SystemFactsFiles()
{
    const Sys::CSystemFactsFiles* files = g_files.load();
    return files ? *files : Sys::RealSystemFactsFiles();
}
} // namespace Base
} // namespace PixoriaLib
