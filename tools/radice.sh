#!/bin/bash
# Debian roots for the tools that try Velmora on a release as a new machine has it: a bare
# minbase root per release, made once by debootstrap from Debian's mirror and kept in
# $VELMORA_CACHE (/var/cache/velmora by default) with the packages downloaded into it; each run
# works in a fresh copy. Sourced by tools/pristine-install.sh and tools/test-release.sh; root only.

VELMORA_CACHE=${VELMORA_CACHE:-/var/cache/velmora}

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

# Makes the bare root of release $1 unless it is there; prints its path.
velmora_radice_nuda() {
    local nuda=$VELMORA_CACHE/$1-minbase
    if [ ! -d "$nuda" ]; then
        echo "== making the bare Debian root $nuda" >&2
        mkdir -p "$VELMORA_CACHE"
        rm -rf "$nuda.tmp"
        debootstrap --variant=minbase "$1" "$nuda.tmp" http://deb.debian.org/debian >&2
        mv "$nuda.tmp" "$nuda"
    fi
    echo "$nuda"
}

# A fresh copy of the bare root of release $1 in the new folder $2, able to reach the mirror.
velmora_copia_radice() {
    local nuda
    nuda=$(velmora_radice_nuda "$1")
    cp -a "$nuda" "$2"
    cp /etc/resolv.conf "$2/etc/resolv.conf"
    mkdir -p "$VELMORA_CACHE/archivi-$1"
}

# Mounts what programs in the root $1 need, and the release's package cache; call it in a mount
# namespace of its own (unshare --mount --propagation private), whose mounts go away with it.
velmora_monta() {
    local radice=$1 rilascio=$2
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
    chroot "$radice" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}

# Stops whatever still runs inside the root $1 (a daemon a failed test left behind).
velmora_ferma_nella_radice() {
    local processo
    for processo in /proc/[0-9]*; do
        [ "$(readlink "$processo/root" 2>/dev/null)" = "$1" ] && kill -9 "${processo#/proc/}" 2>/dev/null
    done
    return 0
}
