# Outside libraries, all from Debian's packages. Each becomes an imported target here; a layer links
# only what its one adapter file for that library needs.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(CRYPTOPP REQUIRED IMPORTED_TARGET libcrypto++)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
find_package(OpenMP REQUIRED)
