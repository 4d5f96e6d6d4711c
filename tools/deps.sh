#!/bin/bash
# Installs the Debian 12 packages Velmora needs to build, test and run; a no-op when all are there.
# Sourced by run.sh and test.sh.

VELMORA_PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n libgl-dev
    libcanberra-dev libcanberra-pulse libxcb-xkb-dev libfontconfig-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    # the sound tests hear the cues through a private sound server
    libpulse-dev pulseaudio
    # the benchmarks: the sound services measured against ours
    libsdl2-dev libvorbis-dev libsdl2-mixer-dev libxdamage-dev
    clang-14 libclang-rt-14-dev
    fonts-liberation2 sound-theme-freedesktop
    xvfb xauth openbox xdotool x11-utils imagemagick
    dbus dbus-x11 at-spi2-core python3-pyatspi python3-gi
    binutils-mingw-w64-i686 desktop-file-utils appstream python3-pil
    dpkg-dev file lintian debootstrap
    g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64 wine wine64 unzip
)

velmora_install_deps() {
    local missing=()
    local p
    for p in "${VELMORA_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Velmora needs these Debian packages; install them as root:" >&2
        echo "  apt-get install ${missing[*]}" >&2
        return 1
    fi
    echo "Installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq -o DPkg::Lock::Timeout=600 && apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}" >/dev/null
}
