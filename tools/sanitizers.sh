#!/bin/bash
# Builds Velmora with AddressSanitizer and UndefinedBehaviorSanitizer (the release's clang) and runs every
# test there: the unit and GUI suites, the fuzzers' bounded runs (VELMORA_FUZZ_SECONDS each,
# 60 by default) and the whole-game leak check. Any report stops the test that raised it.
# Usage: tools/sanitizers.sh [extra ctest arguments, e.g. -R game]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
velmora_install_deps

flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-asan \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DVELMORA_BENCH=OFF \
    -DVELMORA_FUZZ=ON \
    -DVELMORA_FUZZ_SECONDS="${VELMORA_FUZZ_SECONDS:-60}"
cmake --build build-asan -j"$(nproc)"

# The runtime of clang 14 (Debian 12) guesses the size of a thread's dynamic TLS block from the
# 16 bytes before it, a layout glibc dropped long ago: a block that glibc's malloc places 16 bytes
# into a page gets a wild range, and the leak check at exit dies scanning it ("Tracer caught
# signal 11"), now and then. Without the guess the leak check still scans those blocks, as
# memory the loader allocated.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen
cd build-asan
ctest --output-on-failure -j"$(nproc)" "$@"
