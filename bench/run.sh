#!/usr/bin/env bash
# Builds the timing programs (build-bench/, option PICKER_BUILD_BENCH) and runs them under a private Xvfb:
#   bench_draw     each registered variant's drawing at r = 30 into a raylib that only counts calls
#   bench_frame    the picker's frame at the heaviest scroll position against its raylib calls replayed, with the
#                  program's allocator settings and with glibc's defaults, each with its peak resident set; then
#                  frames presented per second with the 60 fps cap at scroll positions across the whole range
#   the page       (when make web and make test-web have run) frames per second of the page in headless Chromium
#                  at bench_frame's heaviest position, against the program's count there with the 60 fps cap
#   bench_startup  start-up to the first presented frame: a bare window showing the picker's first frame from its
#                  recorded calls (left by bench_frame), the picker, and a bare raylib window
#   still frames   the picker's processor time per second animating, paused and still, and paused while the
#                  pointer moves over it
#   sheets.sh      contact sheets at radius 30 and 120: raylib's own PNG writer against the program's streamed one
#   clips.sh       clips of three variants (WebP, GIF) and of all 59, and smooth sheets at radius 30 and 120
#   software.sh    sheets, a clip and the tally's sheet with no display (the software renderer) against the driver
#   live.sh        live edits: a family's source and the drawing kit, from the save to the swap, and their parts
# Usage: bench/run.sh [frame batches] [frames per batch] [start-up runs] [seconds at each capped position]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
batches=${1:-40}
per_batch=${2:-10}
starts=${3:-15}
pace=${4:-3}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPICKER_BUILD_BENCH=ON -DPICKER_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j 2 >/dev/null

bash "$root/bench/recorded_calls.sh" "$build"

# A private X server on the first free display from :40, wide enough for bench_frame's four windows side by side
# (none covers another), with the pointer, which starts at the screen's centre, over none of the program's two,
# and tall enough for the picker to open at full size.
display=40
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 6040x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
work=$(mktemp -d)
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"

# The programs read the shipped names file from the working directory; nothing here clicks, so no log is written.
cp "$root/skin_data.txt" "$work/"
cd "$work"

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
echo "== variant drawings at r = 30, our arithmetic only (time per drawing; calls = raylib calls per drawing)"
"$build/bench/bench_draw" --benchmark_min_time=0.05s 2>/dev/null | grep -v -E '^(-+|Run on|CPU Caches|  L[0-9]|Load Average|\*\*\*)' || true
echo
echo "== frame, medians of single frames (DISPLAY $DISPLAY)"
"$build/bench/bench_frame" "$batches" "$per_batch" "$pace" | tee "$work/frame.txt"
echo "load average now: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
bash "$root/tests/web/bench.sh" "$work/frame.txt" "$pace"
echo
echo "== start-up"
"$build/bench/bench_startup" "$starts" "$build/bench/startup_replay" "$build/bench/startup_picker" \
    "$build/bench/startup_bare"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "== processor time per second of the picker's window, all its threads (cores busy)"
"$build/skin_picker" >/dev/null 2>&1 &
picker=$!
win=$(xdotool search --sync --onlyvisible --name "Skin Design Picker" | head -n 1)
xdotool windowmove "$win" 0 0
xdotool mousemove 750 20
sleep 1
ticks() { sed 's/.*) //' "/proc/$picker/stat" | awk '{print $12 + $13}'; }
# Processor time over `pace` seconds while the command in $@ runs (or sleeps), as cores busy.
busy() {
    local t0 t1 c0 c1
    t0=$(date +%s.%N); c0=$(ticks)
    "$@"
    t1=$(date +%s.%N); c1=$(ticks)
    awk -v c=$((c1 - c0)) -v hz="$(getconf CLK_TCK)" -v t0="$t0" -v t1="$t1" 'BEGIN {printf "%.3f", c / hz / (t1 - t0)}'
}
sweep() {  # the pointer across the previews, a move every 16 ms
    local end=$(($(date +%s) + pace)) x=200
    while [ "$(date +%s)" -lt "$end" ]; do
        xdotool mousemove "$x" 400; x=$(( x >= 1300 ? 200 : x + 7 )); sleep 0.016
    done
}
echo "animating:                    $(busy sleep "$pace")"
xdotool windowfocus --sync "$win"; xdotool keydown p; sleep 0.15; xdotool keyup p; sleep 0.5
echo "paused and still:             $(busy sleep "$pace")"
echo "paused, the pointer moving:   $(busy sweep)"
kill "$picker"; wait "$picker" 2>/dev/null || true
echo "load average now: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "== contact sheets of all 59 variants, whole runs: median time of 3, peak resident memory"
bash "$root/bench/sheets.sh" "$build"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "== clips and smooth sheets, whole runs: median time of 3, peak resident memory, load average beside each"
bash "$root/bench/clips.sh" "$build"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "== pictures with no display (software renderer) against the driver's: median time of 3, peak resident memory"
bash "$root/bench/software.sh" "$build"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "== live edits: from the save to the new drawing, and the parts"
bash "$root/bench/live.sh"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
