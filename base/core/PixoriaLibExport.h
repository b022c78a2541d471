// Symbol visibility of PixoriaLib. The library is built with hidden visibility; every class and
// function that client programs use carries PIXORIALIB_API.
#pragma once

#define PIXORIALIB_API __attribute__((visibility("default")))
#define PIXORIALIB_LOCAL __attribute__((visibility("hidden")))
