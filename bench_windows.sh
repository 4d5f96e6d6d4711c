#!/bin/bash
# Measures the Windows release under Wine on this machine: start-up from the program's start to
# its first frame, velmora.exe as unpacked from the release zip against a bare Win32 window
# (bench/FinestraNudaWin32.cpp) under the same Wine in the same run, each figure's min, median
# and max over VELMORA_BENCH_RUNS runs (10 by default), alternating the two; and the zip's size.
# Both run in one throwaway prefix whose wine server and services are up before the first run,
# as Windows' own are on a user's machine. Then a long session: VELMORA_BENCH_GIRI whole rounds
# (300 by default) played with X input, the program's GDI objects by kind and its memory after
# the first round and after the last. Own Xvfb, no window manager. Not a test.
cd "$(dirname "$0")"
source bench/comune.sh

source tools/deps.sh
velmora_install_deps
export CMAKE_BUILD_PARALLEL_LEVEL=$(nproc)
cmake --workflow --preset bench-windows >/dev/null
cmake --preset bench >/dev/null
cmake --build --preset bench --target misura_avvio >/dev/null
zip=$(ls build-bench-win/velmora-*-win64.zip)
misura=$PWD/build-bench/bench/misura_avvio
nuda=$PWD/build-bench-win/bench/finestra_nuda_win32.exe

work=$(mktemp -d)
export VELMORA_WINEPREFIX=$work/prefisso WINEPREFIX=$work/prefisso
trap 'wineserver --kill 2>/dev/null || true; wineserver --wait 2>/dev/null || true; rm -rf "$work"' EXIT
tools/wine.sh --prepara
# The prefix's server came up headless; this desktop's comes up before the first run.
wineserver --kill
wineserver --wait
wineserver --persistent
wine cmd.exe /c exit </dev/null >/dev/null 2>&1
mkdir "$work/velmora"
(cd "$work/velmora" && unzip -q "$zip")


# Starts a Windows program through misura_avvio from `cartella`; sets map, frame, pid, win.
launch() {
    local cartella=$1
    shift
    read -r map frame pid win < <(cd "$cartella" && "$misura" /usr/bin/wine "$@" 2>>"$work/programs.log")
}
stop() {
    kill "$pid" 2>/dev/null || true
    while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
}

for i in $(seq "$RUNS"); do
    launch "$work/velmora" ./velmora.exe; echo "$frame" >>"$work/v_frame"; echo "$map" >>"$work/v_map"; stop
    launch "$work" "$nuda" 640 430; echo "$frame" >>"$work/f_frame"; echo "$map" >>"$work/f_map"; stop
done

row "figure" "min" "median" "max" "unit"
row "start to window mapped: velmora.exe" $(stats <"$work/v_map") ms
row "start to first frame: velmora.exe" $(stats <"$work/v_frame") ms
row "start to window mapped: bare Win32 window" $(stats <"$work/f_map") ms
row "start to first frame: bare Win32 window" $(stats <"$work/f_frame") ms
ratio=$(ratio "$work/v_frame" "$work/f_frame")
row "first frame, velmora.exe / bare window" "" "$ratio" "" "x (goal <= 1.25)"
row "$(basename "$zip")" "" "$(stat -c %s "$zip")" "" bytes

# Long session: bench/giri.py plays the rounds right with X input only, as bench.sh does on
# Linux. Wine 8 has no GetGuiResources: the program runs with Wine's GDI trace, and
# bench/oggetti_gdi.py counts the objects it holds, by kind, from the allocations and frees
# logged up to each reading (the log of the programs' errors, where no other run wrote any),
# taken with the program at rest. Memory from /proc of the program's process, which is Wine's.
GIRI=${VELMORA_BENCH_GIRI:-300}
WINEDEBUG=trace+gdi launch "$work/velmora" ./velmora.exe
xdotool mousemove --window "$win" 288 264 click 1
game=$(window_of "$pid" 798)
/usr/bin/python3 bench/giri.py --registro "$work/programs.log" "$pid" "$game" "$GIRI" >"$work/giri"
stop
read -r _ rss1 priv1 fine1 < <(sed -n 1p "$work/giri")
read -r _ rssn privn finen < <(sed -n 2p "$work/giri")
echo
echo "Long session: $GIRI rounds"
row "figure" "round 1" "round $GIRI" "growth" "goal"
cresce() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%+g", b - a}'; }
row "working set (VmRSS), MiB" "$rss1" "$rssn" "$(cresce "$rss1" "$rssn")" "<= +2"
row "private resident pages, MiB" "$priv1" "$privn" "$(cresce "$priv1" "$privn")" "<= +2"
/usr/bin/python3 bench/oggetti_gdi.py "$work/programs.log" "$fine1" "$finen" | while read -r tipo a b; do
    row "GDI objects: $tipo" "$a" "$b" "$(cresce "$a" "$b")" "+0"
done
