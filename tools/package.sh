#!/bin/bash
# Builds the Debian package velmora_<version>_<arch>.deb from a clean Release build with
# Debian's hardening flags, and prints its path.
#   tools/package.sh [build folder, build-deb by default]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
velmora_install_deps
cartella=${1:-build-deb}
rm -rf "$cartella"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$cartella" -DCMAKE_BUILD_TYPE=Release -DVELMORA_DEB=ON \
    -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$cartella" -j"$(nproc)"
(cd "$cartella" && cpack >/dev/null)
ls "$PWD/$cartella"/velmora_*.deb
