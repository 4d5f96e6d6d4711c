#!/bin/bash
# Builds the web release with Debian's Emscripten: velmora-<version>-web.zip, the page and the
# program as WebAssembly with its cues, for any static web server; prints its path.
#   tools/web.sh [build folder, build-web by default] [more CMake options]
set -euo pipefail
cd "$(dirname "$0")/.."
# Emscripten's tools run on node and look for their modules among Debian's.
export NODE_PATH=/usr/share/nodejs
cartella=$(realpath -m "${1:-build-web}")
shift || true
# The tests run under node as it is: emcmake would add a flag this node no longer takes.
emcmake cmake -S . -B "$cartella" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" "$@" >/dev/null
cmake --build "$cartella" -j2 --target velmora_web_zip
ls -t "$cartella"/velmora-*-web.zip | head -n 1
