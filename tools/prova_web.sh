#!/bin/bash
# Builds the web release from scratch with tools/web.sh, unpacks its zip and plays it end to end
# in Debian's headless Chromium (tests/web/giocatore.js): the layout held against the windows'
# designs, which velmora_disegno prints from a Linux build (the one given, configured here when
# missing), and the accessible names against the Linux players'.
#   tools/prova_web.sh [web build folder] [Linux build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
velmora_install_deps
web=${1:-build-test-web}
linux=${2:-build-test}
rm -rf "$web"
tools/web.sh "$web"
zip=$(find "$web" -maxdepth 2 -name 'velmora-*-web.zip' | head -n 1)
[ -n "$zip" ] || { echo "tools/web.sh made no velmora-*-web.zip in $web" >&2; exit 1; }
unzip -q "$zip" -d "$web/zip"
sito=$(dirname "$(find "$web/zip" -name index.html | head -n 1)")

[ -f "$linux/CMakeCache.txt" ] || cmake -S . -B "$linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR=ON
cmake --build "$linux" -j2 --target velmora_disegno
"$linux/tests/web/velmora_disegno" > "$web/disegno.json"
/usr/bin/python3 tests/web/nomi.py < "$web/disegno.json" > "$web/nomi.json"

# The player's packages, as the lock file pins them, in the build folder; no browser download.
mkdir -p "$web/npm"
cp tests/web/package.json tests/web/package-lock.json "$web/npm/"
(cd "$web/npm" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund)
NODE_PATH=$(realpath "$web/npm/node_modules") node tests/web/giocatore.js --sito "$sito" \
    --disegno "$web/disegno.json" --nomi "$web/nomi.json" --schermate "$web/schermate"
