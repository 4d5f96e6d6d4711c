#!/bin/bash
# Runs a Windows program under Wine with no display at all, through Wine's null graphics driver:
# windows are made and take messages, nothing is shown. The prefix is one of its own, made by
# tools/wine.sh and switched to that driver once, under a lock, so tests side by side share it.
#   senza_schermo.sh program.exe [arguments]
set -euo pipefail
export WINEPREFIX="${TMPDIR:-/tmp}/velmora-wine-senza-schermo-$(id -u)"
vino="$(dirname "$0")/../../tools/wine.sh"
"$vino" --prepara
exec 9>"$WINEPREFIX.lock"
flock 9
if [ ! -f "$WINEPREFIX/.velmora-senza-schermo" ]; then
    DISPLAY= wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /t REG_SZ /d null /f >/dev/null 2>&1
    wineserver --wait
    touch "$WINEPREFIX/.velmora-senza-schermo"
fi
exec 9>&-
exec "$vino" "$@"
