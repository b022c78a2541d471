#!/bin/sh
# Runs a test program on a private Xvfb server (24-bit screen of 1280 x 1024). Exits with 77, which
# ctest reports as skipped, when xvfb-run is not installed (scripts/install-deps.sh installs it).
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is missing: the X11 backend tests are skipped (scripts/install-deps.sh installs it)"
  exit 77
fi
# Start the search for a free display number at a place of our own, so that test runs started
# together rarely race for the same number.
start=$(( 200 + $$ % 700 ))
exec xvfb-run -a -n "$start" -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
