// Export marker of the thumbnail library. The library is built with hidden visibility; the classes
// that programs link are marked with VANTORIUM_API.
#pragma once

#define VANTORIUM_API __attribute__((visibility("default")))
