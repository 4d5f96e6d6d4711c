#!/bin/bash
# Installs what is missing, builds Velmora (the workflow linux of CMakePresets.json) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
velmora_install_deps gioco
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake --preset linux >/dev/null
cmake --build --preset linux
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Velmora needs a graphical display (DISPLAY or WAYLAND_DISPLAY is not set)." >&2
    exit 1
fi
exec build/velmora
