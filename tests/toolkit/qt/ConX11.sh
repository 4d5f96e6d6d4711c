#!/bin/bash
# Runs a command on a test desktop of its own with no window manager and quick key repeat.
set -euo pipefail
exec /usr/bin/python3 "$(dirname "$0")/../../e2e/scrivania.py" --senza-wm --schermo 640x480x24 \
    --xvfb="-ardelay 100 -arinterval 25" -- env QT_QPA_PLATFORM=xcb "$@"
