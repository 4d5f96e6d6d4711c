#!/bin/bash
# Measures Velmora against the floor of its toolkit - a bare Qt Widgets window built in the same
# tree - on this machine, under three sound set-ups, with no window manager, and prints one
# table: each figure's min, median and max over VELMORA_BENCH_RUNS runs (10 by default).
# Not a test: figures depend on the machine; docs/benchmarks.md keeps this machine's.
cd "$(dirname "$0")"
source bench/comune.sh
KEYS=${VELMORA_BENCH_KEYS:-10000}

CMAKE_BUILD_PARALLEL_LEVEL=$(nproc) cmake --workflow --preset bench >/dev/null
# libcanberra is the one the game ships; SDL2 alone and SDL2_mixer were measured against it.
CANDIDATI=(canberra sdl mixer)
B=$PWD/build-bench

work=$(mktemp -d)
pulse=
cleanup() {
    [ -n "$pulse" ] && kill "$pulse" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=xcb
# No client starts a sound server of its own, as a desktop's user session would.
printf 'autospawn = no\n' >"$work/client.conf"
export PULSE_CLIENTCONFIG="$work/client.conf"
unset PULSE_SERVER

# The three sound set-ups; each sets the environment of what runs after it.
#  nessuno: no sound server, the library's default driver: this machine, a kiosk, a lab image.
#  pulse:   a PulseAudio server with a null sink, as on most desktops, in a private runtime folder.
#  disco:   SDL's disk driver writing to nothing at a device's pace (no user has it); only
#           the SDL candidates use it: the game, over libcanberra, runs as with no server.
impianto() {
    unset SDL_AUDIODRIVER SDL_DISKAUDIOFILE
    export XDG_RUNTIME_DIR="$work/run-$1"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    case $1 in
    pulse)
        HOME="$XDG_RUNTIME_DIR" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
            -L "module-null-sink sink_name=velmora" -L module-native-protocol-unix \
            --log-target=file:"$work/pulse.log" &
        pulse=$!
        for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break; sleep 0.1; done
        [ -S "$XDG_RUNTIME_DIR/pulse/native" ] || { echo "PulseAudio did not start" >&2; exit 1; }
        ;;
    disco) export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null ;;
    esac
}
fine_impianto() {
    [ -n "$pulse" ] && { kill "$pulse"; wait "$pulse" 2>/dev/null || true; }
    pulse=
}


# Starts a program through misura_avvio; sets map, frame, pid, win.
launch() {
    read -r map frame pid win < <("$B/bench/misura_avvio" "$@" 2>>"$work/programs.log")
}
stop() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; sleep 0.2; }

# Start-up, alternating program, floor, the floor with the start window's texts and the floor
# with each candidate sound service, so that drift and the load of other work hit each alike.
# Each start comes after the same moment of an idle machine, as a user's start does: a program
# started right after another one starts several milliseconds sooner, which favoured whatever
# came second.
riposo() { sleep 1.5; }
avvio() {
    local s=$1 c
    for i in $(seq "$RUNS"); do
        riposo
        launch "$B/velmora"; echo "$map" >>"$work/$s.v_map"; echo "$frame" >>"$work/$s.v_frame"; stop
        riposo
        launch "$B/bench/finestra_nuda" 640 430
        echo "$map" >>"$work/$s.f_map"; echo "$frame" >>"$work/$s.f_frame"; stop
        riposo
        launch "$B/bench/finestra_nuda_testo" 640 430; echo "$frame" >>"$work/$s.t_frame"; stop
        for c in "${CANDIDATI[@]}"; do
            riposo
            launch "$B/bench/finestra_nuda_$c" 640 430; echo "$frame" >>"$work/$s.$c.frame"
            # Peak memory with the service's device open and a cue and the bell played.
            sleep 1.5
            hwm "$pid" >>"$work/$s.$c.rss"
            stop
        done
    done
}

# Peak memory: the start button, then keys and clicks enough to play the first round through
# whatever it holds (each pass of the digits 0-9 answers at least one box, the clicks move a
# lamb), then the peak resident size. The floor gets the same input in a window of the game
# window's size.
play() {
    local w=$1 x=$2 y=$3
    for _ in $(seq 60); do
        xdotool key --delay 0 0 1 2 3 4 5 6 7 8 9
        xdotool mousemove --window "$w" "$x" 443 click 1 mousemove --window "$w" "$y" 443 click 1
    done
    sleep 0.3
}
hwm() { awk '/VmHWM/ {printf "%.2f\n", $2/1024}' "/proc/$1/status"; }
rss() { awk '/VmRSS/ {printf "%.2f\n", $2/1024}' "/proc/$1/status"; }
memoria() {
    local s=$1
    for i in $(seq "$RUNS"); do
        launch "$B/velmora"
        xdotool mousemove --window "$win" 288 264 click 1
        game=$(window_of "$pid" 798)
        play "$game" 68 188
        hwm "$pid" >>"$work/$s.v_rss"
        # What the resident pages are, by kind, in the last run: the table's closing lines.
        [ "$i" = "$RUNS" ] && /usr/bin/python3 bench/ripartizione.py "$pid" >"$work/$s.v_smaps"
        stop
        launch "$B/bench/finestra_nuda" 798 596
        play "$win" 68 188
        hwm "$pid" >>"$work/$s.f_rss"
        rss "$pid" >>"$work/$s.f_rss_ora"
        [ "$i" = "$RUNS" ] && /usr/bin/python3 bench/ripartizione.py "$pid" >"$work/$s.f_smaps"
        stop
    done
}

# Sound onset of each candidate, 30 cues a run after the first; libcanberra has no disk driver.
inizio() {
    local s=$1 c
    for c in "${CANDIDATI[@]}"; do
        [ "$s" = disco ] && [ "$c" = canberra ] && continue
        for i in $(seq "$RUNS"); do
            "$B/bench/inizio_suono_$c" "$s" 30 2>/dev/null >>"$work/$s.$c.onset" || true
        done
    done
}

for s in nessuno pulse disco; do
    impianto "$s"
    avvio "$s"
    memoria "$s"
    [ "$s" = nessuno ] || inizio "$s"
    fine_impianto
done

# Key response and memory over a long session with a sound server, as on most desktops: each
# cue is a stream of its own there.
impianto pulse
# bench/giri.py plays 100 whole rounds right with X input only and reads the resident size after
# the first round and after the last.
for i in $(seq "$RUNS"); do
    launch "$B/velmora"
    xdotool mousemove --window "$win" 288 264 click 1
    game=$(window_of "$pid" 798)
    /usr/bin/python3 bench/giri.py "$pid" "$game" 100 >"$work/giri"
    awk 'NR == 1 {print $2}' "$work/giri" >>"$work/v_giro1"
    awk 'NR == 2 {print $2}' "$work/giri" >>"$work/v_giro100"
    stop
done
for i in $(seq "$RUNS"); do
    "$B/bench/bench_risposta" "$KEYS" >>"$work/v_resp"
    "$B/bench/bench_risposta" --pavimento "$KEYS" >>"$work/f_resp"
done
fine_impianto
"$B/bench/bench_modello" --benchmark_repetitions="$RUNS" --benchmark_format=csv 2>/dev/null |
    awk -F, 'NR>1 && $1 !~ /_(mean|median|stddev|cv)"?$/ {gsub(/"/, "", $1); print $1, $3}' >"$work/model"

col() { awk -v c="$1" '{print $c}' "$2"; }
echo
echo "Velmora against the floor, $(date +%F), $(nproc) cores, $RUNS runs each"
row "figure" "min" "median" "max" "goal"
for s in nessuno pulse disco; do
    case $s in
    nessuno) echo "-- no sound server, the library's default driver" ;;
    pulse) echo "-- a PulseAudio server with a null sink" ;;
    disco) echo "-- SDL's disk driver (a set-up no user has; the game ignores it)" ;;
    esac
    row "start-up to window mapped, ms" $(stats <"$work/$s.v_map") ""
    row "  floor (bare Qt window)" $(stats <"$work/$s.f_map") ""
    row "start-up to first frame, ms" $(stats <"$work/$s.v_frame") ""
    row "  floor (bare Qt window)" $(stats <"$work/$s.f_frame") ""
    row "  ratio to the floor (medians)" "" "$(ratio "$work/$s.v_frame" "$work/$s.f_frame")" "" "<= 1.25"
    row "  floor with the start window's texts" $(stats <"$work/$s.t_frame") ""
    row "  its ratio to the floor (medians)" "" "$(ratio "$work/$s.t_frame" "$work/$s.f_frame")" "" ""
    row "  the game's ratio to it (medians)" "" "$(ratio "$work/$s.v_frame" "$work/$s.t_frame")" "" ""
    row "peak RSS after the first round, MiB" $(stats <"$work/$s.v_rss") ""
    row "  floor (bare Qt window, same size)" $(stats <"$work/$s.f_rss") ""
    row "  above the floor (medians), MiB" "" "$(awk -v a="$(median <"$work/$s.v_rss")" -v b="$(median <"$work/$s.f_rss")" 'BEGIN {printf "%.2f", a-b}')" "" "<= 8"
    for c in "${CANDIDATI[@]}"; do
        row "  floor with $c: first frame, ms" $(stats <"$work/$s.$c.frame") ""
        row "  floor with $c: peak RSS, MiB" $(stats <"$work/$s.$c.rss") ""
        [ -s "$work/$s.$c.onset" ] || continue
        row "  $c onset, first cue, ms" $(col 1 "$work/$s.$c.onset" | stats) "<= 25"
        row "  $c onset, later cues (run medians), ms" $(col 2 "$work/$s.$c.onset" | stats) "<= 25"
        row "  $c onset, later cues (run maxima), ms" $(col 3 "$work/$s.$c.onset" | stats) ""
    done
done
echo "-- memory over 100 rounds and key response (a PulseAudio server with a null sink)"
row "RSS after round 1 of 100, MiB" $(stats <"$work/v_giro1") ""
row "RSS after round 100, MiB" $(stats <"$work/v_giro100") ""
row "  growth over 100 rounds (medians), MiB" "" "$(awk -v a="$(median <"$work/v_giro100")" -v b="$(median <"$work/v_giro1")" 'BEGIN {printf "%.2f", a-b}')" "" "<= 2"
row "  floor RSS (bare Qt window, same input)" $(stats <"$work/pulse.f_rss_ora") ""
row "  round 1 above the floor (medians), MiB" "" "$(awk -v a="$(median <"$work/v_giro1")" -v b="$(median <"$work/pulse.f_rss_ora")" 'BEGIN {printf "%.2f", a-b}')" "" "<= 8"
row "key release to handler return p50, ms" $(col 1 "$work/v_resp" | stats) ""
row "key release to handler return p99, ms" $(col 2 "$work/v_resp" | stats) "< 1"
row "  floor p99 (label set on release)" $(col 2 "$work/f_resp" | stats) ""
row "key release to next frame p50, ms" $(col 3 "$work/v_resp" | stats) ""
row "key release to next frame p99, ms" $(col 4 "$work/v_resp" | stats) "< 4"
row "  floor p99 (label set on release)" $(col 4 "$work/f_resp" | stats) ""
while read -r name; do
    row "model: $name, ns" $(awk -v n="$name" '$1 == n {print $2}' "$work/model" | stats) ""
done < <(awk '{print $1}' "$work/model" | awk '!seen[$0]++')
for s in nessuno pulse disco; do
    echo
    echo "Resident after the first round above the floor, by kind (set-up $s, last run, MiB):"
    /usr/bin/python3 bench/ripartizione.py --differenza "$work/$s.v_smaps" "$work/$s.f_smaps"
done
