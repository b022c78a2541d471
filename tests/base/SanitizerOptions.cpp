// Under AddressSanitizer an allocation that cannot be served returns null, as the C library's does,
// so that the tests can see the library report running out of memory. (The sanitizer runtime looks
// the function up in the program, so it must be visible.)
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}
