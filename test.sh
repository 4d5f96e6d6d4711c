#!/bin/bash
# Installs what is missing, builds from scratch with warnings as errors and runs every test:
# unit and GUI tests first (headless), then the end-to-end runs under a real X server.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
velmora_install_deps
rm -rf build-test
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR=ON
cmake --build build-test -j"$(nproc)"
cd build-test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -LE e2e
ctest --output-on-failure -L e2e
