#!/bin/bash
# Runs a Windows program under Wine in the prefix VELMORA_WINEPREFIX names (by default one of
# this user's in /tmp), with no X display: tests are headless. A prefix without this script's
# mark is deleted and made again, so a WINEPREFIX the caller has set is never used: it may be
# the user's own.
#   wine.sh program.exe [arguments]
#   wine.sh --prepara        only makes sure the prefix and its server are up
# The first call creates the prefix, then starts a wine server that stays up until
# `wineserver --kill` (with WINEPREFIX set to that prefix) ends it, and Wine's own services with it.
# Started apart, with no standard streams of ours, those services never hold a caller's pipe
# open after the program has ended, and no test meets a server on its way out. A lock makes
# tests started side by side wait for one another here; wine's daemons never inherit it.
set -euo pipefail
# Debian's Wine loader sits at a fixed address with the heap after it, at a random distance of up
# to 1 GiB: now and then the heap takes the page Wine keeps for its shared user data, and the
# program never starts ("failed to map the shared user data: c0000018"). Without that
# randomization, which every process Wine starts inherits, it never does.
if (((0x$(cat /proc/self/personality) & 0x0040000) == 0)); then
    exec setarch -R "$0" "$@"
fi
export WINEPREFIX="${VELMORA_WINEPREFIX:-${TMPDIR:-/tmp}/velmora-wine-$(id -u)}"
# Wine's errors only, the loader's among them: a program that never started says why.
export WINEDEBUG="${WINEDEBUG:--all,err+all}"
export WINEARCH=win64
unset DISPLAY

# Runs one step of the set-up with its output kept aside, shown only if the step fails, so that a
# failed set-up says what failed rather than ending the caller in silence.
velmora_passo() {
    local stato=0
    "$@" </dev/null >"$WINEPREFIX.log" 2>&1 9>&- || stato=$?
    if [ $stato -ne 0 ]; then
        echo "wine.sh: '$*' ended with status $stato in $WINEPREFIX; it printed:" >&2
        cat "$WINEPREFIX.log" >&2
    fi
    return $stato
}

velmora_prepara() {
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 9>"$WINEPREFIX.lock"
    flock 9
    if [ ! -f "$WINEPREFIX/.velmora-pronto" ]; then
        rm -rf "$WINEPREFIX"
        # No Mono or Gecko: nothing here uses .NET or HTML, and their installers would ask.
        WINEDLLOVERRIDES="mscoree=;mshtml=" velmora_passo wineboot --init
        velmora_passo wineserver --wait
        touch "$WINEPREFIX/.velmora-pronto"
    fi
    # Windows keeps its fonts in the Fonts folder, the forms' MS Sans Serif among them; Debian's
    # Wine leaves the prefix's empty and finds its own fonts (fonts-wine) nowhere else.
    local fonts=$WINEPREFIX/drive_c/windows/Fonts
    if [ -f /usr/share/wine/fonts/sserife.fon ] && [ ! -e "$fonts/sserife.fon" ]; then
        ln -sf /usr/share/wine/fonts/* "$fonts/"
    fi
    # Status 2: a server is up already, and so are the services it started with.
    if wineserver --persistent </dev/null >/dev/null 2>&1 9>&-; then
        velmora_passo wine cmd.exe /c exit
    fi
    exec 9>&-
}

velmora_prepara
[ "${1:-}" = "--prepara" ] && exit 0
exec wine "$@"
