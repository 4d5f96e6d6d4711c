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
# Twice the cores: most of a stage's time is its plays, which wait on their desktops.
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$((2 * $(nproc)))}
rm -rf build-test build-deb build-test-win build-test-web

# Runs the stages named after the lane one after another, each line of their output marked with
# the lane; fails at the first stage that fails.
corsia() {
    local nome=$1 stadio
    shift
    for stadio in "$@"; do
        cmake --workflow --preset "$stadio" || { echo "stage $stadio FAILED"; return 1; }
    done 2>&1 | sed -u "s/^/[$nome] /"
}

# Two lanes at once, so that one lane's builds use the cores while the other's plays wait. The
# ten-thousand-event monkey runs once, in the plain build. So does the Wayland play: Qt 6.4's
# xdg-shell plugin leaks an activation token at every focus change
# (QWaylandXdgSurface::requestActivate), and its allocations' stacks stop at libwayland-client,
# too short for a suppression to name it (the test preset sanitizers leaves both out).
corsia linux test deb-test sanitizers &
linux=$!
corsia windows windows-test &
windows=$!
esito=0
wait $linux || esito=1
wait $windows || esito=1
# The web stage last, alone: Orca 43 passes the page's keys on only if Chromium reports the
# page loaded before the start window's focus, which a busy machine can turn round.
corsia web web-test || esito=1
[ $esito -eq 0 ] && echo "every stage passed" || echo "a stage FAILED: see the lines marked FAILED"
exit $esito
