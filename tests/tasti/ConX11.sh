#!/bin/bash
# Runs a command on a virtual X server of its own, with quick key repeat, then stops the server.
set -euo pipefail
numero=$(mktemp)
Xvfb -displayfd 3 -screen 0 640x480x24 -ardelay 100 -arinterval 25 -nolisten tcp \
    3>"$numero" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; rm -f "$numero"' EXIT
for _ in $(seq 100); do
    [ -s "$numero" ] && break
    sleep 0.1
done
DISPLAY=":$(head -n1 "$numero")" QT_QPA_PLATFORM=xcb "$@"
