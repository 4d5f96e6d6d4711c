#!/bin/bash
# Debian roots for the tools that try Velmora on a release as a new machine has it: a bare
# minbase root per release, made once by debootstrap from Debian's mirror and kept in
# $VELMORA_CACHE (/var/cache/velmora by default) with the packages downloaded into it; each run
# works in a fresh copy. Sourced by tools/pristine-install.sh and tools/test-release.sh; root only.

VELMORA_CACHE=${VELMORA_CACHE:-/var/cache/velmora}

# The test desktop a root plays a whole game on (tests/pacchetto/gioca_installato.py): the X
# server, its window manager and key presser, the accessibility bus the player reads, the player's
# Python and a sound server.
VELMORA_SCRIVANIA=(xvfb xauth x11-utils openbox xdotool dbus-daemon dbus-bin at-spi2-core
    python3-gi python3-pyatspi python3-pil pulseaudio)

# Debian 12 and 13 by number or by name; prints the release's name.
velmora_nome_rilascio() {
    case "$1" in
    12 | bookworm) echo bookworm ;;
    13 | trixie) echo trixie ;;
    *)
        echo "unknown Debian release '$1': give 12, 13, bookworm or trixie" >&2
        return 1
        ;;
    esac
}

# The Debian mirror this machine's apt uses for its own release's main suite, read from its apt
# sources in either format (one-line .list and deb822 .sources); fails if there is none.
velmora_specchio() {
    local suite
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources \
        2>/dev/null | awk -v suite="$suite" '
        # One-line form: deb [options] URI suite components...
        $1 == "deb" { sub(/^deb +(\[[^]]*\] +)?/, ""); if ($2 == suite) { print $1; exit } }
        # deb822 form: stanzas of fields, parted by blank lines.
        /^URIs:/ { uri = $2 }
        /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == suite) trovata = 1 }
        /^[[:space:]]*$/ { if (trovata && uri) { print uri; exit } uri = ""; trovata = 0 }
        END { if (trovata && uri) print uri }' | head -n 1 | grep . ||
        { echo "no Debian mirror for $suite in this machine's apt sources" >&2; return 1; }
}

# Makes the bare root of release $1 unless it is there, from the machine's mirror through its
# apt proxy, if it has one; prints its path. Its architecture is this machine's, or $2 (arm64),
# whose programs run under qemu-user.
velmora_radice_nuda() {
    local nuda=$VELMORA_CACHE/$1${2:+-$2}-minbase specchio http_proxy=
    if [ ! -d "$nuda" ]; then
        specchio=$(velmora_specchio)
        eval "$(apt-config shell http_proxy Acquire::http::Proxy)"
        [ -z "${2:-}" ] || velmora_qemu_arm64
        echo "== making the bare Debian root $nuda from $specchio" >&2
        mkdir -p "$VELMORA_CACHE"
        rm -rf "$nuda.tmp"
        http_proxy=$http_proxy debootstrap --variant=minbase ${2:+--arch="$2"} "$1" "$nuda.tmp" \
            "$specchio" >&2
        mv "$nuda.tmp" "$nuda"
    fi
    echo "$nuda"
}

# Has the kernel run arm64 programs through this machine's qemu-user: installs it if missing,
# mounts binfmt_misc where no init system did and registers qemu there. The interpreter is
# opened when registered, so the programs of a root of another release run under it too.
velmora_qemu_arm64() {
    local binfmt=/proc/sys/fs/binfmt_misc
    [ -e /usr/lib/binfmt.d/qemu-aarch64.conf ] ||
        apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=900 \
            qemu-user-static >/dev/null
    [ -e $binfmt/register ] || mount -t binfmt_misc binfmt_misc $binfmt
    [ -e $binfmt/qemu-aarch64 ] || cat /usr/lib/binfmt.d/qemu-aarch64.conf >$binfmt/register
    echo 1 >$binfmt/qemu-aarch64
}

# The version of the qemu-user that runs arm64 programs here, as "7.2.x".
velmora_versione_qemu() {
    local interprete
    interprete=$(awk '$1 == "interpreter" { print $2 }' /proc/sys/fs/binfmt_misc/qemu-aarch64)
    "$(readlink -f "$interprete")" --version | awk 'NR == 1 { print $3 }'
}

# A fresh copy of the bare root of release $1 in the new folder $2 (of architecture $3 if
# given, as velmora_radice_nuda's), given this machine's access
# to the package registries: its resolver, its apt settings for reaching the mirror (proxy,
# validity checks of a snapshot), the certificate authorities it trusts beyond Debian's (a
# proxy's own, say), which the root's ca-certificates adds to its bundle when it is installed,
# and its npm settings (registry, proxy, CA file).
velmora_copia_radice() {
    local nuda
    nuda=$(velmora_radice_nuda "$1" "${3:-}")
    cp -a "$nuda" "$2"
    cp /etc/resolv.conf "$2/etc/resolv.conf"
    apt-config dump | grep -E '^Acquire::((https?|ftp)::Proxy|Check-Valid-Until|Check-Date)[ :]' \
        >"$2/etc/apt/apt.conf.d/50velmora-accesso" || true
    if compgen -G '/usr/local/share/ca-certificates/*' >/dev/null; then
        mkdir -p "$2/usr/local/share/ca-certificates"
        cp -a /usr/local/share/ca-certificates/. "$2/usr/local/share/ca-certificates/"
    fi
    velmora_copia_npmrc "$2"
    mkdir -p "$VELMORA_CACHE/archivi-$1"
}

# The root $1's npm settings: this machine's own, global then user, in root's user file, with
# any CA file they name copied to the same place (a bundle the root makes itself is left).
velmora_copia_npmrc() {
    local radice=$1 globale cafile
    command -v npm >/dev/null || return 0
    globale=$(npm config get globalconfig 2>/dev/null || true)
    cat "$globale" "$HOME/.npmrc" 2>/dev/null >"$radice/root/.npmrc" || true
    cafile=$(npm config get cafile 2>/dev/null || true)
    if [ -f "$cafile" ] && [ "$cafile" != /etc/ssl/certs/ca-certificates.crt ]; then
        mkdir -p "$radice$(dirname "$cafile")"
        cp "$cafile" "$radice$cafile"
    fi
}

# Mounts what programs in the root $1 need, and the release's package cache; call it in a mount
# namespace of its own (unshare --mount --propagation private), whose mounts go away with it.
velmora_monta() {
    local radice=$1 rilascio=$2
    # The root a mount point of its own, as a machine's / is: in it, `unshare --mount` (the Orca
    # tests' own PID namespace) can make its mounts private.
    mount --bind "$radice" "$radice"
    mount -t proc proc "$radice/proc"
    mount --rbind /dev "$radice/dev"
    mount --rbind /sys "$radice/sys"
    mount -t tmpfs tmpfs "$radice/tmp"
    mount --bind "$VELMORA_CACHE/archivi-$rilascio" "$radice/var/cache/apt/archives"
}

# Runs a command as root inside the root $1, with a clean environment.
velmora_nel() {
    local radice=$1
    shift
    # An arm64 program runs under qemu-user as on a Raspberry Pi 4's CPU: under qemu's default
    # one, Debian 13's arm64 libraries run three times slower. Other programs ignore it.
    chroot "$radice" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive QEMU_CPU=cortex-a72 "$@"
}

# Stops whatever still runs inside the root $1 (a daemon a failed test left behind).
velmora_ferma_nella_radice() {
    local processo
    for processo in /proc/[0-9]*; do
        [ "$(readlink "$processo/root" 2>/dev/null)" = "$1" ] && kill -9 "${processo#/proc/}" 2>/dev/null
    done
    return 0
}
