#!/bin/bash
# Builds the Windows side from scratch with the MinGW-w64 cross compiler, warnings as errors, and
# runs its tests under Wine. The unit tests share one throwaway prefix and its wine server
# (tools/wine.sh), the Win32 backend's tests one beside it with no display at all
# (tests/toolkit/win32/senza_schermo.sh); the end-to-end runs bring up a desktop each and share a
# third prefix; the installer's test makes and removes a prefix of its own. The prefixes and their
# servers go at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
velmora_install_deps
build=${1:-build-test-win}
rm -rf "$build"
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR=ON
# The installer too, which its tests install.
cmake --build "$build" -j"$(nproc)" --target all velmora_msi

prefissi=$(mktemp -d)
chiudi() {
    for p in unita unita-senza-schermo e2e; do
        WINEPREFIX=$prefissi/$p wineserver --kill 2>/dev/null || true
        WINEPREFIX=$prefissi/$p wineserver --wait 2>/dev/null || true
    done
    rm -rf "$prefissi"
}
trap chiudi EXIT

export VELMORA_WINEPREFIX=$prefissi/unita
(cd "$build" && ctest --output-on-failure -j"$(nproc)" -LE e2e)

export VELMORA_WINEPREFIX=$prefissi/e2e
(cd "$build" && ctest --output-on-failure --no-tests=error -L e2e)
