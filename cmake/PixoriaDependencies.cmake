# Outside libraries, all from Debian's packages. Each becomes an imported target here; a layer links
# only what its one adapter file for that library needs.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(CRYPTOPP REQUIRED IMPORTED_TARGET libcrypto++)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
find_package(OpenMP REQUIRED)

# Drawing and text of the window layer (platform/draw): Cairo, Pango on Cairo with fontconfig,
# librsvg for SVG, and Clipper 6 for polygon clipping and offsetting.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(POLYCLIPPING REQUIRED IMPORTED_TARGET polyclipping)

# Image file codecs (base/codecs): libjpeg-turbo and libtiff.
pkg_check_modules(LIBJPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(LIBTIFF REQUIRED IMPORTED_TARGET libtiff-4)

# Video files (base/codecs video reader and writer): FFmpeg's demuxers, muxers, codecs and scaler.
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)

# The X11 display backend (platform/backend/x11): xcb with its extensions and utility libraries,
# xkbcommon for the keyboard, and libpng for the clipboard's PNG pictures.
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET
  xcb xcb-shm xcb-randr xcb-xkb xcb-xfixes xcb-render xcb-icccm xcb-cursor)
pkg_check_modules(XKBCOMMON REQUIRED IMPORTED_TARGET xkbcommon xkbcommon-x11)
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
