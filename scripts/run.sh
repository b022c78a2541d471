#!/bin/sh
# Installs the dependencies, builds the library and programs, and installs them into ./dist
# (or the prefix given as the first argument).
set -eu
cd "$(dirname "$0")/.."
prefix=${1:-"$(pwd)/dist"}

./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release --parallel "$(nproc)"
cmake --install build/release --prefix "$prefix"
echo "PixoriaLib installed into $prefix"
