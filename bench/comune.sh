# The benchmark scripts' start and table: sourced by bench.sh and bench_windows.sh from the top of
# the source tree, before they do anything else.
set -euo pipefail
source tools/deps.sh
velmora_install_deps
# A desktop of its own with no window manager: an X server, a session bus (without one Qt would
# start a helper on every launch) and the accessibility bus, as a user's session runs them.
if [ -z "${VELMORA_E2E:-}" ]; then
    exec /usr/bin/python3 tests/e2e/scrivania.py --senza-wm --schermo 1280x1024x24 -- "$0" "$@"
fi
RUNS=${VELMORA_BENCH_RUNS:-10}

# min median max of the numbers on standard input.
stats() { sort -g | awk '{v[NR]=$1} END {printf "%.2f %.2f %.2f", v[1], (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2), v[NR]}'; }
median() { stats | awk '{print $2}'; }
row() { printf '%-44s %10s %10s %10s   %s\n' "$@"; }
# The median of file a over that of file b, to two decimals.
ratio() { awk -v a="$(median <"$1")" -v b="$(median <"$2")" 'BEGIN {printf "%.2f", a/b}'; }

# The program's visible window of the given width, once it is there.
window_of() {
    local w
    for _ in $(seq 100); do
        for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
            xwininfo -id "$w" | grep -q "Width: $2\$" && { echo "$w"; return; }
        done
        sleep 0.05
    done
    return 1
}
