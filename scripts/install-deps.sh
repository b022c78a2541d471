#!/bin/sh
# Installs everything the project needs to build, test and run on Debian 12.
# Safe to run again: apt-get skips what is already there.
set -eu

PACKAGES="
  build-essential cmake ninja-build pkg-config git ca-certificates
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libpng-dev libjpeg62-turbo-dev libtiff-dev
  libcrypto++-dev libboost-dev libpolyclipping-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  libcurl4-openssl-dev libnanoflann-dev python3-scipy
  libopencv-dev
  libcairo2-dev libpango1.0-dev librsvg2-dev libfontconfig-dev fonts-liberation2
  libxcb1-dev libxcb-shm0-dev libxcb-randr0-dev libxcb-xkb-dev libxcb-xtest0-dev
  libxcb-icccm4-dev libxcb-ewmh-dev libxcb-cursor-dev libxcb-image0-dev
  libxcb-xfixes0-dev libxcb-render0-dev
  libxkbcommon-dev libxkbcommon-x11-dev
  xvfb xauth xclip x11-utils x11-xkb-utils openbox
  shared-mime-info file python3-pil python3-numpy python3-shapely python3-mpmath python3-sympy python3-opencv
  libgsl-dev libeigen3-dev libmuparser-dev
  libopencv-dev
  ffmpeg imagemagick libtiff-tools netpbm libjpeg-turbo-progs
"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done

if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  # shellcheck disable=SC2086
  $SUDO apt-get install -y --no-install-recommends $missing
fi
