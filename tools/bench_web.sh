#!/bin/bash
# The web release's figures (docs/benchmarks.md): its size as a server sends it compressed, cue
# files aside; navigation to the start window's first frame against a plain page; a first visit
# over a slow link to the start window and to the game ready for play, alternated with the same
# visit to an older unpacked release if one is given; a first visit on a phone (Chromium's CPU and
# slow 4G throttling), its first-contentful-paint and Speed Index against the plain page; key
# release and a tap to the judged frame.
# Measures the release of the web build's test tree (the preset web-test, built unless it is),
# unpacked by its test web_site_unpacked.
#   tools/bench_web.sh [older unpacked release]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
velmora_install_deps
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake --preset web-test >/dev/null
cmake --build --preset web-test >/dev/null
ctest --preset web-test -R '^web_site_unpacked$' >/dev/null
web=build-test-web
sito=$web/sito
export NODE_PATH=$PWD/$web/npm/node_modules

echo "Transfer size, every file but the cues, each compressed on its own:"
gzip_tot=0 brotli_tot=0 grezzo_tot=0
while IFS= read -r file; do
    grezzo=$(stat -c %s "$file")
    g=$(gzip -9 -c "$file" | wc -c)
    b=$(brotli -q 11 -c "$file" | wc -c)
    printf '  %-28s %8d bytes, gzip -9 %8d, brotli %8d\n' "${file#"$sito"/}" "$grezzo" "$g" "$b"
    grezzo_tot=$((grezzo_tot + grezzo)) gzip_tot=$((gzip_tot + g)) brotli_tot=$((brotli_tot + b))
done < <(find "$sito" -type f ! -path "$sito/suoni/*" | sort)
printf '  total %d bytes; gzip -9 %d bytes (%.1f KB), brotli %d bytes (%.1f KB); goal <= 300 KB\n' \
    "$grezzo_tot" "$gzip_tot" "$((gzip_tot * 10 / 1024))e-1" "$brotli_tot" \
    "$((brotli_tot * 10 / 1024))e-1"
echo "  the cues: $(du -cb "$sito"/suoni/* | tail -n 1 | cut -f1) bytes, fetched at their first play"

node tests/web/misura.js --sito "$sito" \
    --disegno "$web/disegno.json" --nomi "$web/nomi.json" --volte 25 --tasti 300 --tocchi 300 \
    --lente 3 --telefono 15 ${1:+--sito-prima "$1"}
