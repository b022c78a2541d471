#!/bin/sh
# Installs the built tree into a fresh prefix, then builds and runs a client program against that
# prefix alone: with find_package(PixoriaLib) and with pkg-config.
set -eu
build_dir=$1; client_src=$2; work=$3; cxx=$4; flags=${5:-}

rm -rf "$work"
mkdir -p "$work"
prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

# CMake package
cmake -S "$client_src" -B "$work/cmake-build" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$work/cmake-build" >/dev/null
LD_LIBRARY_PATH="$prefix/lib" "$work/cmake-build/pixoria_client"

# pkg-config
PKG_CONFIG_PATH="$prefix/lib/pkgconfig" "$cxx" $flags -o "$work/pixoria_client_pc" "$client_src/main.cpp" \
  $(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs PixoriaLib)
LD_LIBRARY_PATH="$prefix/lib" "$work/pixoria_client_pc"
