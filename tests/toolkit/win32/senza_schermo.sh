#!/bin/bash
# Runs a Windows program under Wine with no display at all, through Wine's null graphics driver:
# windows are made and take messages, nothing is shown. The prefix is one of its own beside the
# caller's (tools/wine.sh's), made by tools/wine.sh and switched to that driver once, under a
# lock, so tests side by side share it (the test wine_prefixes_removed ends it with the others).
# Wine's desktop process finds no display to start on: a program that makes a window prints Wine's
# three errors saying so (winediag, systray), which are this set-up's, not the program's.
#   senza_schermo.sh program.exe [arguments]
set -euo pipefail
export VELMORA_WINEPREFIX="${VELMORA_WINEPREFIX:-${TMPDIR:-/tmp}/velmora-wine-$(id -u)}-senza-schermo"
export WINEPREFIX=$VELMORA_WINEPREFIX
vino="$(dirname "$0")/../../../tools/wine.sh"
"$vino" --prepara
exec 9>"$WINEPREFIX.lock"
flock 9
if [ ! -f "$WINEPREFIX/.velmora-senza-schermo" ]; then
    DISPLAY= wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /t REG_SZ /d null /f \
        </dev/null >/dev/null 2>&1 9>&-
    # Wine's services came up with no driver: end them and the server, tools/wine.sh starts them
    # again with the null one.
    wineserver --kill 9>&-
    wineserver --wait 9>&-
    touch "$WINEPREFIX/.velmora-senza-schermo"
fi
exec 9>&-
exec "$vino" "$@"
