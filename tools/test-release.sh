#!/bin/bash
# Runs the whole suite, ./test.sh of a fresh clone of this repository's HEAD, inside a fresh
# Debian root made by debootstrap (Debian 13 unless told), as on a new machine of that release:
# ./test.sh installs what it needs there from Debian's mirror. So ./test.sh does not run it.
# Run as root:
#   tools/test-release.sh [12|13] [--tieni]
# --tieni keeps the root afterwards and prints where it is. The bare root and the downloaded
# packages are kept between runs (tools/radice.sh).
set -euo pipefail
source "$(dirname "$0")/radice.sh"

# The part that runs in a mount namespace of its own, whose mounts go away with it.
if [ "${1:-}" = --dentro ]; then
    radice=$2 rilascio=$3
    velmora_monta "$radice" "$rilascio"
    # The suite's own set-up installs what it needs, as on a user's new machine.
    velmora_nel "$radice" sh -c 'cd /opt/velmora && ./test.sh'
    exit
fi

inizio=$SECONDS
rilascio=$(velmora_nome_rilascio "${1:-13}")
tieni=${2:-}
cd "$(dirname "$0")/.."
command -v debootstrap >/dev/null && command -v git >/dev/null ||
    apt-get install -y -qq --no-install-recommends debootstrap git >/dev/null

lavoro=$(mktemp -d /var/tmp/velmora-rilascio.XXXXXX)
[ "$tieni" = --tieni ] || trap 'rm -rf "$lavoro"' EXIT
radice=$lavoro/radice
velmora_copia_radice "$rilascio" "$radice"
git clone -q --no-local . "$radice/opt/velmora"
echo "== ./test.sh of $(git rev-parse --short HEAD) on Debian $rilascio"

esito=0
unshare --mount --propagation private "$PWD/tools/test-release.sh" --dentro "$radice" \
    "$rilascio" || esito=$?
velmora_ferma_nella_radice "$radice"
[ "$tieni" = --tieni ] && echo "the root is kept in $radice"
echo "./test.sh on $rilascio: $([ $esito -eq 0 ] && echo passed || echo FAILED)" \
    "in $((SECONDS - inizio)) s"
exit $esito
