#!/bin/sh
# Installs the dependencies, builds everything and runs every test: once in the release
# configuration and once with AddressSanitizer and UndefinedBehaviorSanitizer.
# Usage: scripts/test.sh [--release-only]
set -eu
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

jobs=$(nproc)
run_configuration() {
  build_dir=$1; shift
  cmake -S . -B "$build_dir" -G Ninja "$@"
  cmake --build "$build_dir" --parallel "$jobs"
  ctest --test-dir "$build_dir" --parallel "$jobs" --output-on-failure --timeout 900
}

run_configuration build/release -DCMAKE_BUILD_TYPE=Release
if [ "${1:-}" != "--release-only" ]; then
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_configuration build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIXORIA_SANITIZE=ON \
      -DPIXORIA_BUILD_BENCHMARKS=OFF
fi
