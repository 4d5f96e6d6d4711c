#!/bin/bash
# Installs the Debian package with apt, without recommended packages, into a pristine Debian 12
# or 13 root of its architecture made by debootstrap (an arm64 one runs under qemu-user); plays
# a whole game there under Xvfb against /usr/games/velmora; then removes the package and checks
# that nothing of it is left. The one package built on Debian 12 serves both releases. It
# downloads from Debian's mirror, so ./test.sh does not run it. Run as root:
#   tools/pristine-install.sh [--rilascio 12|13] [velmora_<version>_<arch>.deb]
# (Debian 12 unless told; builds the package if none is given). The bare root and the
# downloaded packages are kept between runs (tools/radice.sh); every run starts from a fresh
# copy of that root.
set -euo pipefail
source "$(dirname "$0")/radice.sh"

# The part that runs in a mount namespace of its own, whose mounts go away with it.
if [ "${1:-}" = --dentro ]; then
    radice=$2 rilascio=$3 pacchetto=$4
    velmora_monta "$radice" "$rilascio"
    nel() { velmora_nel "$radice" "$@"; }
    nel apt-get update -qq
    echo "== installing $pacchetto without recommended packages"
    nel apt-get install -y -q --no-install-recommends "/opt/velmora/$pacchetto"
    nel dpkg-query -L velmora >"$radice/opt/velmora/file-del-pacchetto"
    # Installed after the game, so nothing they bring can stand in for a dependency it lacks
    # when apt resolves it.
    echo "== installing the test desktop"
    nel apt-get install -y -q --no-install-recommends "${VELMORA_SCRIVANIA[@]}"
    echo "== playing /usr/games/velmora"
    nel /usr/bin/python3 /opt/velmora/tests/pacchetto/gioca_installato.py \
        --programma /usr/games/velmora --schermate /opt/velmora/schermate
    echo "== removing the package"
    nel apt-get remove -y -q velmora
    stato=$(nel dpkg-query -W -f='${db:Status-Status}' velmora 2>/dev/null || true)
    rimasti=0
    if [ -n "$stato" ] && [ "$stato" != not-installed ]; then
        echo "FAIL: dpkg still lists velmora as $stato"
        rimasti=1
    fi
    # A folder of the package may stay only where another package owns it too.
    while read -r file; do
        [ -e "$radice$file" ] || [ -L "$radice$file" ] || continue
        if [ -d "$radice$file" ] && [ ! -L "$radice$file" ] &&
            nel dpkg-query -S "$file" >/dev/null 2>&1; then
            continue
        fi
        echo "FAIL: $file is still there"
        rimasti=1
    done <"$radice/opt/velmora/file-del-pacchetto"
    [ $rimasti -eq 0 ] && echo "removed: dpkg no longer knows velmora and none of its files is left"
    exit $rimasti
fi

inizio=$SECONDS
rilascio=bookworm
if [ "${1:-}" = --rilascio ]; then
    rilascio=$(velmora_nome_rilascio "$2")
    shift 2
fi
deb=${1:+$(realpath "$1")}
cd "$(dirname "$0")/.."
command -v debootstrap >/dev/null ||
    apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=900 debootstrap >/dev/null
if [ -z "$deb" ]; then
    source tools/deps.sh
    velmora_install_deps pacchetto
    CMAKE_BUILD_PARALLEL_LEVEL=$(nproc) cmake --workflow --preset deb --fresh >/dev/null
    deb=$(ls "$PWD"/build-deb/velmora_*.deb)
fi

# A package of another architecture (arm64) goes into a root of its own, run under qemu-user.
architettura=$(dpkg-deb --field "$deb" Architecture)
[ "$architettura" != "$(dpkg --print-architecture)" ] || architettura=

lavoro=$(mktemp -d /var/tmp/velmora-pulita.XXXXXX)
trap 'rm -rf "$lavoro"' EXIT
radice=$lavoro/radice
velmora_copia_radice "$rilascio" "$radice" "$architettura"
mkdir -p "$radice/opt/velmora/tests"
cp -r tests/e2e tests/pacchetto "$radice/opt/velmora/tests/"
cp "$deb" "$radice/opt/velmora/"

esito=0
unshare --mount --propagation private "$PWD/tools/pristine-install.sh" \
    --dentro "$radice" "$rilascio" "$(basename "$deb")" || esito=$?
velmora_ferma_nella_radice "$radice"
echo "pristine install of $(basename "$deb") on $rilascio:" \
    "$([ $esito -eq 0 ] && echo passed || echo FAILED) in $((SECONDS - inizio)) s"
exit $esito
