#!/bin/bash
# Builds the Windows release, cross-compiled with Debian's MinGW-w64: velmora-<version>-win64.zip
# (velmora.exe and its "suoni" folder) and the installer velmora-<version>-win64.msi holding the
# same files, made with Debian's wixl; prints both paths.
#   tools/windows.sh [build folder, build-win by default]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
velmora_install_deps
cartella=$(realpath -m "${1:-build-win}")
cmake -S . -B "$cartella" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$cartella" -j2 --target velmora_zip velmora_msi
ls -t "$cartella"/velmora-*-win64.zip | head -n 1
ls -t "$cartella"/velmora-*-win64.msi | head -n 1
