#!/bin/bash
# Installs the Debian packages Velmora needs, on Debian 12 or 13; a no-op when all are there.
# Sourced by run.sh, test.sh and the tools:
#   velmora_install_deps gioco   what building and playing the game need (run.sh)
#   velmora_install_deps pacchetto  that and what building its Debian package needs (preset deb)
#   velmora_install_deps         that and everything the tests, benchmarks and packages need
# Names that differ between releases are left to Debian's own defaults: `clang` and
# `libclang-rt-dev` bring each release's default clang and its sanitizer runtimes.

VELMORA_PACCHETTI_GIOCO=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n libgl-dev
    libcanberra-dev libcanberra-pulse libxcb-xkb-dev libfontconfig-dev
    # the stand-in for Arial, the bell played when a cue file is bad, native Wayland
    fonts-liberation2 sound-theme-freedesktop qt6-wayland
)

VELMORA_PACCHETTI_PACCHETTO=(dpkg-dev file)

VELMORA_PACCHETTI_PROVE=(
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    # the sound tests hear the cues through a private sound server
    libpulse-dev pulseaudio
    # the benchmarks: the sound services measured against ours
    libsdl2-dev libvorbis-dev libsdl2-mixer-dev libxdamage-dev
    # the sanitizer build and the fuzzers; llvm's symbolizer names the functions in a report,
    # and the leak suppressions match on those names
    clang libclang-rt-dev llvm
    # the end-to-end runs on X11 and on Wayland, read over the accessibility bus
    xvfb xauth openbox xdotool x11-utils imagemagick
    sway wayvnc grim
    dbus dbus-x11 at-spi2-core python3-pyatspi python3-gi
    binutils-mingw-w64-i686 desktop-file-utils appstream python3-pil
    dpkg-dev file lintian debootstrap
    g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64 wine wine64 unzip
    # Wine's own fonts: Debian's Wine leaves a test prefix's Fonts folder empty
    fonts-wine
    # the Windows installer, made and read back
    msitools wixl
    # the web build, and its play in headless Chromium driven from node (npm: see below); npm
    # reaches its registry over TLS, trusting the authorities ca-certificates gathers
    emscripten chromium nodejs ca-certificates
    # the web release's size as a server sends it, brotli-compressed
    brotli
    # the game heard as a child hears it: Orca in Italian, speaking through speech-dispatcher
    # and espeak-ng; the Italian locale it needs is built from the locales package (below)
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng locales
)

velmora_install_deps() {
    local voluti=("${VELMORA_PACCHETTI_GIOCO[@]}")
    if [ "${1:-}" = pacchetto ]; then
        voluti+=("${VELMORA_PACCHETTI_PACCHETTO[@]}")
    elif [ "${1:-}" != gioco ]; then
        voluti+=("${VELMORA_PACCHETTI_PROVE[@]}")
        # Debian ships npm apart from nodejs; other builds of nodejs bring their own and
        # conflict with Debian's.
        command -v npm >/dev/null || voluti+=(npm)
    fi
    local missing=()
    local p
    for p in "${voluti[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && { [ -n "${1:-}" ] || velmora_locale_italiana; return; }
    if [ "$(id -u)" -ne 0 ]; then
        echo "Velmora needs these Debian packages; install them as root:" >&2
        echo "  apt-get install ${missing[*]}" >&2
        return 1
    fi
    echo "Installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq -o DPkg::Lock::Timeout=600 && apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}" >/dev/null || return
    [ -n "${1:-}" ] || velmora_locale_italiana
}

# Orca speaks Italian only where the it_IT.UTF-8 locale is built; Debian builds none by itself.
# Only the whole suite's set-up builds it: the game and its package need no locale.
velmora_locale_italiana() {
    locale -a | grep -qx 'it_IT.utf8' && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "The Orca tests need the it_IT.UTF-8 locale; build it as root:" >&2
        echo "  localedef -i it_IT -f UTF-8 it_IT.UTF-8" >&2
        return 1
    fi
    localedef -i it_IT -f UTF-8 it_IT.UTF-8
}
