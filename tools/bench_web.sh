#!/bin/bash
# The web release's figures (docs/benchmarks.md): its size as a server sends it compressed, cue
# files aside; navigation to the start window's first frame against a plain page; key release to
# the judged frame. Builds the release with tools/web.sh unless the folder holds one already.
#   tools/bench_web.sh [web build folder] [Linux build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
velmora_install_deps
web=${1:-build-bench-web}
linux=${2:-build-test}
zip=$(find "$web" -maxdepth 2 -name 'velmora-*-web.zip' 2>/dev/null | head -n 1)
if [ -z "$zip" ]; then
    tools/web.sh "$web"
    zip=$(find "$web" -maxdepth 2 -name 'velmora-*-web.zip' | head -n 1)
fi
rm -rf "$web/banco"
unzip -q "$zip" -d "$web/banco"
sito=$(dirname "$(find "$web/banco" -name index.html | head -n 1)")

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
    "$grezzo_tot" "$gzip_tot" "$(echo "$gzip_tot / 1024" | bc -l)" "$brotli_tot" \
    "$(echo "$brotli_tot / 1024" | bc -l)"
echo "  the cues: $(du -cb "$sito"/suoni/* | tail -n 1 | cut -f1) bytes, fetched at their first play"

[ -f "$linux/CMakeCache.txt" ] || cmake -S . -B "$linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$linux" -j2 --target velmora_disegno >/dev/null
"$linux/tests/web/velmora_disegno" > "$web/disegno.json"
/usr/bin/python3 tests/web/nomi.py < "$web/disegno.json" > "$web/nomi.json"
mkdir -p "$web/npm"
cp tests/web/package.json tests/web/package-lock.json "$web/npm/"
(cd "$web/npm" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund >/dev/null)
NODE_PATH=$(realpath "$web/npm/node_modules") node tests/web/banco.js --sito "$sito" \
    --disegno "$web/disegno.json" --nomi "$web/nomi.json" --volte 25 --tasti 300
