#!/bin/bash
# Installs the Debian package with apt, without recommended packages, into a pristine Debian 12
# root made by debootstrap; plays a whole game there under Xvfb against /usr/games/velmora; then
# removes the package and checks that nothing of it is left. It downloads from Debian's mirror,
# so ./test.sh does not run it. Run as root:
#   tools/pristine-install.sh [velmora_<version>_<arch>.deb]   (builds the package if none given)
# The bare root and the downloaded packages are kept between runs in $VELMORA_CACHE
# (/var/cache/velmora by default); every run starts from a fresh copy of that root.
set -euo pipefail

# The part that runs in a mount namespace of its own, whose mounts go away with it.
if [ "${1:-}" = --dentro ]; then
    radice=$2 archivi=$3 pacchetto=$4
    mount -t proc proc "$radice/proc"
    mount --rbind /dev "$radice/dev"
    mount --rbind /sys "$radice/sys"
    mount --bind "$archivi" "$radice/var/cache/apt/archives"
    nel() {
        chroot "$radice" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
            DEBIAN_FRONTEND=noninteractive "$@"
    }
    nel apt-get update -qq
    echo "== installing $pacchetto without recommended packages"
    nel apt-get install -y -q --no-install-recommends "/opt/velmora/$pacchetto"
    nel dpkg-query -L velmora >"$radice/opt/velmora/file-del-pacchetto"
    # Installed after the game, so nothing they bring can stand in for a dependency it lacks
    # when apt resolves it.
    echo "== installing the test desktop"
    nel apt-get install -y -q --no-install-recommends xvfb xauth x11-utils openbox xdotool \
        dbus-daemon dbus-bin at-spi2-core python3-gi python3-pyatspi python3-pil pulseaudio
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
cd "$(dirname "$0")/.."
source tools/deps.sh
velmora_install_deps
if [ $# -ge 1 ]; then
    deb=$(realpath "$1")
else
    tools/package.sh build-deb >/dev/null
    deb=$(ls "$PWD"/build-deb/velmora_*.deb)
fi
cache=${VELMORA_CACHE:-/var/cache/velmora}
nuda=$cache/bookworm-minbase
if [ ! -d "$nuda" ]; then
    echo "== making the bare Debian 12 root in $nuda"
    mkdir -p "$cache"
    rm -rf "$nuda.tmp"
    debootstrap --variant=minbase bookworm "$nuda.tmp" http://deb.debian.org/debian
    mv "$nuda.tmp" "$nuda"
fi
mkdir -p "$cache/archivi"

lavoro=$(mktemp -d /var/tmp/velmora-pulita.XXXXXX)
trap 'rm -rf "$lavoro"' EXIT
radice=$lavoro/radice
cp -a "$nuda" "$radice"
cp /etc/resolv.conf "$radice/etc/resolv.conf"
mkdir -p "$radice/opt/velmora/tests"
cp -r tests/e2e tests/pacchetto "$radice/opt/velmora/tests/"
cp "$deb" "$radice/opt/velmora/"

esito=0
unshare --mount --propagation private "$0" --dentro "$radice" "$cache/archivi" \
    "$(basename "$deb")" || esito=$?
echo "pristine install of $(basename "$deb"): $([ $esito -eq 0 ] && echo passed || echo FAILED)" \
    "in $((SECONDS - inizio)) s"
exit $esito
