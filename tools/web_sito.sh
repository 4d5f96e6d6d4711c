# Sourced by tools/prova_web.sh and tools/bench_web.sh: the web release unpacked and served from a
# build folder, with what its players in headless Chromium read beside it.
#   velmora_web_sito FOLDER   builds the release there (warnings as errors) unless it holds
#                              one, unpacks it into FOLDER/sito, prints the windows' designs
#                              (FOLDER/disegno.json) and the names the Linux players expect
#                              (FOLDER/nomi.json), installs the players' npm packages as the lock
#                              file pins them (no browser download) and exports SITO and
#                              NODE_PATH for them.
velmora_web_sito() {
    local web=$1 zip
    zip=$(find "$web" -maxdepth 2 -name 'velmora-*-web.zip' 2>/dev/null | head -n 1 || true)
    if [ -z "$zip" ]; then
        tools/web.sh "$web" -DVELMORA_WERROR=ON >/dev/null
        zip=$(find "$web" -maxdepth 2 -name 'velmora-*-web.zip' | head -n 1)
        [ -n "$zip" ] || { echo "tools/web.sh made no velmora-*-web.zip in $web" >&2; return 1; }
    fi
    rm -rf "$web/sito"
    unzip -q "$zip" -d "$web/sito"
    SITO=$(dirname "$(find "$web/sito" -name index.html | head -n 1)")
    # The designs from the forms themselves, over the recording backend, run under node.
    cmake --build "$web" -j2 --target velmora_disegno >/dev/null
    node "$web/tests/web/velmora_disegno.js" > "$web/disegno.json"
    /usr/bin/python3 tests/web/nomi.py < "$web/disegno.json" > "$web/nomi.json"
    mkdir -p "$web/npm"
    cp tests/web/package.json tests/web/package-lock.json "$web/npm/"
    (cd "$web/npm" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund >/dev/null)
    NODE_PATH=$(realpath "$web/npm/node_modules")
    export SITO NODE_PATH
}
