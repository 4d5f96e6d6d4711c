#!/bin/bash
# Builds both Debian packages, velmora_<version>_amd64.deb and velmora_<version>_arm64.deb, by the
# presets deb and deb-arm64 from a fresh clone of this repository's HEAD inside a Debian 12 root, whatever
# this machine's release, so each installs on Debian 12 and 13 alike (and on Raspberry Pi OS,
# which is Debian 12); the arm64 one is cross-compiled (cmake/aarch64-linux-gnu.cmake). Then it
# tries them: the arm64 build's unit and GUI tests under qemu-user, the package check
# (tests/pacchetto/controlla_pacchetto.py) of the arm64 package in an arm64 Debian 12 root, and
# each package installed with one whole game in pristine Debian 12 and 13 roots of its
# architecture (tools/pristine-install.sh). It downloads from Debian's mirror and takes minutes,
# so ./test.sh does not run it. Run as root:
#   tools/pacchetti.sh [folder for the packages, build-pacchetti by default]
# The roots for building and for the package check are made once and kept in $VELMORA_CACHE with
# the packages downloaded into them (tools/radice.sh); the pristine ones are fresh copies.
set -euo pipefail
source "$(dirname "$0")/radice.sh"

# Runs a command inside the root $2 of release $3, in a mount namespace of its own, whose mounts
# go away with it.
if [ "${1:-}" = --dentro ]; then
    radice=$2 rilascio=$3
    shift 3
    velmora_monta "$radice" "$rilascio"
    velmora_nel "$radice" "$@"
    exit
fi

inizio=$SECONDS
cd "$(dirname "$0")/.."
source tools/deps.sh
uscita=$(realpath -m "${1:-build-pacchetti}")
command -v debootstrap >/dev/null && command -v git >/dev/null ||
    apt-get install -y -qq --no-install-recommends debootstrap git >/dev/null
velmora_qemu_arm64
qemu=$(velmora_versione_qemu)

# The amd64 tools the arm64 tests run beside the program (Qt's own, the X server of the held
# key, the sound server, the checks of the desktop file, the AppStream data and the Windows
# resources) and the arm64 libraries.
COSTRUZIONE=(
    "${VELMORA_PACCHETTI_GIOCO[@]}" "${VELMORA_PACCHETTI_PACCHETTO[@]}" git
    crossbuild-essential-arm64 "${VELMORA_SCRIVANIA[@]}" desktop-file-utils appstream
    binutils-mingw-w64-i686
    qt6-base-dev:arm64 libcanberra-dev:arm64 libcanberra-pulse:arm64 libgl-dev:arm64
    libxcb-xkb-dev:arm64 libfontconfig-dev:arm64 libpulse-dev:arm64 libgtest-dev:arm64
    libgmock-dev:arm64
)
CONTROLLO=("${VELMORA_SCRIVANIA[@]}" lintian binutils)

# Runs a command in the root $1 of release $2.
nella() {
    local radice=$1 rilascio=$2 esito=0
    shift 2
    unshare --mount --propagation private "$PWD/tools/pacchetti.sh" --dentro "$radice" \
        "$rilascio" "$@" || esito=$?
    velmora_ferma_nella_radice "$radice"
    return $esito
}

# The kept root $1 of release $2 (architecture $3, or this machine's), made from a copy of the
# bare one unless it is there, with the packages that follow installed; prints its path.
radice_tenuta() {
    local radice=$VELMORA_CACHE/$1 rilascio=$2 architettura=$3
    shift 3
    if [ ! -d "$radice" ]; then
        echo "== making the root $radice" >&2
        rm -rf "$radice.tmp"
        velmora_copia_radice "$rilascio" "$radice.tmp" "$architettura" >&2
        mv "$radice.tmp" "$radice"
    fi
    # A package named with its architecture (qt6-base-dev:arm64) is one of a foreign one.
    nella "$radice" "$rilascio" sh -c '
        case " $* " in *:arm64\ *) dpkg --add-architecture arm64 ;; esac
        apt-get update -qq && apt-get install -y -qq --no-install-recommends "$@" >/dev/null' \
        sh "$@" >&2
    echo "$radice"
}

fasi=() falliti=0
# Runs one stage and notes how it went and how long it took; the stages after a failed one
# still run.
fase() {
    local nome=$1 da=$SECONDS esito=0
    shift
    echo "== $nome"
    "$@" || esito=$?
    fasi+=("$(printf '%-58s %s in %d s' "$nome" "$([ $esito -eq 0 ] && echo passed ||
        echo FAILED)" $((SECONDS - da)))")
    [ $esito -eq 0 ] || falliti=$((falliti + 1))
}

costruisci() {
    local radice
    radice=$(radice_tenuta bookworm-costruzione bookworm "" "${COSTRUZIONE[@]}") || return
    rm -rf "$radice/opt/velmora"
    git clone -q --no-local . "$radice/opt/velmora"
    echo "== building $(git rev-parse --short HEAD) for amd64 and arm64 on Debian 12"
    nella "$radice" bookworm bash -c 'cd /opt/velmora && source tools/deps.sh &&
        velmora_install_deps pacchetto &&
        cmake --workflow --preset deb --fresh >/dev/null &&
        cmake --workflow --preset deb-arm64 --fresh >/dev/null' || return
    rm -rf "$uscita"
    mkdir -p "$uscita"
    # The two files are named by the architecture their package says: a build for the wrong one
    # would overwrite the other.
    local architettura cartella deb detta
    for architettura in amd64 arm64; do
        cartella=build-deb
        [ "$architettura" = amd64 ] || cartella=build-deb-$architettura
        deb=$(ls "$radice/opt/velmora/$cartella"/velmora_*.deb)
        detta=$(dpkg-deb --field "$deb" Architecture)
        if [ "$detta" != "$architettura" ]; then
            echo "FAIL: the $architettura build made a package for $detta"
            return 1
        fi
        cp "$deb" "$uscita/"
    done
    ls "$uscita"
    COSTRUZIONE_RADICE=$radice
}

# qemu-user refuses the clone Debian 12's Qt starts a program with (CLONE_VM, CLONE_VFORK and
# CLONE_PIDFD give EINVAL, so QProcess reports -2), under qemu 7.2 and 10 alike; the held key's
# test has xdotool press the key.
prove_arm64() {
    echo "skipped: tasti_ripetizione_x11, as under qemu $qemu Qt 6.4's QProcess starts nothing"
    nella "$COSTRUZIONE_RADICE" bookworm sh -c 'cd /opt/velmora &&
        CMAKE_BUILD_PARALLEL_LEVEL=$(nproc) CTEST_PARALLEL_LEVEL=$(nproc) \
            cmake --workflow --preset test-arm64 --fresh'
}

# The package check needs the program's libraries to play it unpacked: apt installs what the
# package depends on, then controlla_pacchetto.py asks it about the package itself.
controlla_arm64() {
    local radice deb
    deb=$(ls "$uscita"/velmora_*_arm64.deb) || return
    radice=$(radice_tenuta bookworm-arm64-controllo bookworm arm64 "${CONTROLLO[@]}") || return
    rm -rf "$radice/opt/velmora"
    mkdir -p "$radice/opt/velmora/tests"
    cp -r tests/e2e tests/pacchetto "$radice/opt/velmora/tests/"
    cp "$deb" "$radice/opt/velmora/"
    # The check expects the cues the build copied beside its package.
    cp -r "$COSTRUZIONE_RADICE/opt/velmora/build-deb-arm64/suoni" "$radice/opt/velmora/"
    nella "$radice" bookworm sh -c 'cd /opt/velmora &&
        apt-get satisfy -y -qq --no-install-recommends "$(dpkg-deb --field "$1" Depends)" \
            >/dev/null &&
        /usr/bin/python3 tests/pacchetto/controlla_pacchetto.py "$1" controllo' \
        sh "/opt/velmora/$(basename "$deb")"
}

fase "build both packages in Debian 12" costruisci
if [ -n "${COSTRUZIONE_RADICE:-}" ]; then
    fase "arm64 unit and GUI tests under qemu $qemu" prove_arm64
    fase "arm64 package check in Debian 12 arm64" controlla_arm64
    for architettura in arm64 amd64; do
        for rilascio in 12 13; do
            fase "$architettura package installed and played in Debian $rilascio" \
                tools/pristine-install.sh --rilascio $rilascio \
                "$uscita"/velmora_*_"$architettura".deb
        done
    done
else
    echo "the other stages try the packages: none was run"
fi

printf '%s\n' "${fasi[@]}"
echo "tools/pacchetti.sh: $((${#fasi[@]} - falliti)) of ${#fasi[@]} stages passed" \
    "in $((SECONDS - inizio)) s; the packages are in $uscita"
[ $falliti -eq 0 ]
