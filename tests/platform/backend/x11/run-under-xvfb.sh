#!/bin/sh
# Runs a test program on a private Xvfb server (24-bit screen of 1280 x 1024). Exits with 77, which
# ctest reports as skipped, when xvfb-run is not installed (scripts/install-deps.sh installs it).
# With --window-manager first, openbox manages the server's windows while the program runs (77
# when openbox is not installed).
manager=""
if [ "${1:-}" = "--window-manager" ]; then
  shift
  if ! command -v openbox >/dev/null 2>&1; then
    echo "openbox is missing: the X11 window manager tests are skipped (scripts/install-deps.sh installs it)"
    exit 77
  fi
  manager=openbox
fi
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is missing: the X11 backend tests are skipped (scripts/install-deps.sh installs it)"
  exit 77
fi
# Start the search for a free display number at a place of our own, so that test runs started
# together rarely race for the same number.
start=$(( 200 + $$ % 700 ))
if [ -z "$manager" ]; then
  exec xvfb-run -a -n "$start" -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
fi
# The window manager runs beside the program and ends with it. The program starts once the window
# manager has finished starting (it runs the --startup command then), at most 20 seconds later.
exec xvfb-run -a -n "$start" -s "-screen 0 1280x1024x24 -nolisten tcp" sh -c '
  ready=$(mktemp -u /tmp/pixoria-window-manager-XXXXXX)
  openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
  manager=$!
  waited=0
  while [ ! -e "$ready" ] && [ $waited -lt 200 ]; do sleep 0.1; waited=$((waited + 1)); done
  rm -f "$ready"
  "$@"
  status=$?
  kill "$manager" 2>/dev/null
  wait "$manager" 2>/dev/null
  exit $status' run-with-window-manager "$@"
