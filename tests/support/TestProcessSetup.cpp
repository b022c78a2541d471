// Set-up shared by every test program: the display is the headless one, and the leak checker of
// sanitized builds ignores the caches that the font libraries keep until the process ends.
#include <cstdlib>

namespace
{
struct SHeadlessDisplay
{
    SHeadlessDisplay() { setenv("PIXORIA_BACKEND", "headless", 0); }
};
const SHeadlessDisplay g_headlessDisplay;
} // namespace

extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libpango-1.0.so\n"
           "leak:libpangoft2-1.0.so\n"
           "leak:libpangocairo-1.0.so\n"
           "leak:libharfbuzz.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n"
           "leak:libfreetype.so\n"
           // libx265 3.5 loses one parameter block of about 1 KiB in every encoder it opens.
           "leak:libx265.so\n";
}
