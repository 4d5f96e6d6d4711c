#!/bin/bash
# Builds the web release from scratch with tools/web.sh, unpacks its zip and plays it end to end
# in Debian's headless Chromium (tests/web/giocatore.js): the layout held against the windows'
# designs and the accessible names against the Linux players'. Before it, the conformance suite
# on the page's own backend (tests/web/conformita.js).
#   tools/prova_web.sh [web build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
source tools/web_sito.sh
velmora_install_deps
web=${1:-build-test-web}
rm -rf "$web"
velmora_web_sito "$web"
# The web build's own suites under node: the runtime, the round model, the forms over the
# recording backend, and the release zip read back.
cmake --build "$web" -j2
(cd "$web" && ctest --output-on-failure --no-tests=error)
# The conformance suite on the page's own backend, then the whole game.
node tests/web/conformita.js --cartella "$web/tests/web"
node tests/web/giocatore.js --sito "$SITO" --disegno "$web/disegno.json" \
    --nomi "$web/nomi.json" --schermate "$web/schermate"
