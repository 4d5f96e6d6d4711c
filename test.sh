#!/bin/bash
# Installs what is missing, builds from scratch with warnings as errors and runs every test:
# unit and GUI tests first (headless), then the end-to-end runs on a real X server and a real
# Wayland compositor, then the Windows build under Wine, then the web build in headless
# Chromium, then the Linux suites again in a sanitizer build.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
velmora_install_deps
rm -rf build-test
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR=ON
cmake --build build-test -j"$(nproc)"
cd build-test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -LE e2e
# Each end-to-end run brings up a test desktop of its own (tests/e2e/scrivania.py). The build
# leaves out a run on X11 or Wayland, and the held key on X11, where their tools are missing;
# here they were installed, so a missing one is a fault.
for prova in e2e_con-wm e2e_senza-wm e2e_senza-audio e2e_senza-suoni e2e_con-opzioni-qt \
    e2e_wayland monkey tasti_ripetizione_x11; do
    ctest -N -R "^$prova\$" | grep -q 'Total Tests: 1' ||
        { echo "test.sh: the build left out the test $prova; see CMake's messages" >&2; exit 1; }
done
ctest --output-on-failure --no-tests=error -L e2e
cd ..
# The Debian package, built as a user builds it: lintian, its files, apt, and a whole game
# played with the program unpacked from it.
tools/package.sh build-test-deb
/usr/bin/python3 tests/pacchetto/controlla_pacchetto.py build-test-deb/velmora_*.deb \
    build-test-deb/controllo
# The Windows build, cross-compiled with MinGW-w64, and its tests under Wine.
tools/prova_windows.sh
# The web build: its suites under node, then the page played in headless Chromium.
tools/prova_web.sh build-test-web
# The same suites again under AddressSanitizer and UndefinedBehaviorSanitizer, with the fuzzers;
# the ten-thousand-event monkey runs once, in the plain build above. So does the Wayland play:
# Qt 6.4's xdg-shell plugin leaks an activation token at every focus change
# (QWaylandXdgSurface::requestActivate), and its allocations' stacks stop at libwayland-client,
# too short for a suppression to name it.
tools/sanitizers.sh -E '^(monkey|e2e_wayland)$'
