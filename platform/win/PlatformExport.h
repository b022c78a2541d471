// Visibility of the window layer's functions and classes: the library hides everything else, but
// these are called from inline code of the GUI's headers and by the tests, so they are exported.
#pragma once

#define PIXORIA_PLATFORM_API __attribute__((visibility("default")))
#define PIXORIA_PLATFORM_BEGIN_EXPORTS _Pragma("GCC visibility push(default)")
#define PIXORIA_PLATFORM_END_EXPORTS _Pragma("GCC visibility pop")
