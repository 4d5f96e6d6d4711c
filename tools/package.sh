#!/bin/bash
# Builds the Debian package velmora_<version>_<arch>.deb from a clean Release build with
# Debian's hardening flags, and prints its path.
#   tools/package.sh [build folder, build-deb by default]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
velmora_install_deps
cartella=$(realpath -m "${1:-build-deb}")
# The folder is removed and made again: never the sources or a folder that holds them.
if [[ "$PWD/" == "${cartella%/}/"* ]]; then
    echo "tools/package.sh: $cartella holds the sources" >&2
    exit 1
fi
rm -rf "$cartella"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$cartella" -DCMAKE_BUILD_TYPE=Release -DVELMORA_DEB=ON \
    -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$cartella" -j"$(nproc)"
(cd "$cartella" && cpack >/dev/null)
ls "$cartella"/velmora_*.deb
