#!/bin/bash
# Installs what is missing, builds from scratch with warnings as errors and runs every test, one
# CMake workflow (CMakePresets.json) a stage: the Linux build's unit, GUI and end-to-end tests
# (the plays side by side, each on a test desktop of its own: X11 and Wayland), the Debian
# package and its checks, the Windows build with its tests under Wine, the web build under node
# and in headless Chromium, then the Linux suites again under the sanitizers with the fuzzers.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
velmora_install_deps
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
rm -rf build-test build-deb build-test-win build-test-web
# The ten-thousand-event monkey runs once, in the plain build. So does the Wayland play: Qt 6.4's
# xdg-shell plugin leaks an activation token at every focus change
# (QWaylandXdgSurface::requestActivate), and its allocations' stacks stop at libwayland-client,
# too short for a suppression to name it (the test preset sanitizers leaves both out).
for stadio in test deb-test windows-test web-test sanitizers; do
    cmake --workflow --preset "$stadio"
done
