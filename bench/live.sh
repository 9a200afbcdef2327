#!/usr/bin/env bash
# Live edits, from the save to the new drawing on the screen, and what takes the time. A copy of the project gets
# a live build of its own (as make live makes it); the picker runs --live in it on $DISPLAY, and the script edits
# Chronovore's source (the first variant's centre cap, a new colour each time) and then the drawing kit (a comment:
# every family is built, checked and swapped again). For each edit the picker's own line gives the parts (noticed,
# build, check, swap) and the new colour is read back from the X server every 5 ms (bench/pixel_watch.c). Then
# the build's parts one at a time, as the build tool runs them: its own start with nothing to do (most of it the
# start of cmake, which checks that no source was added to a family's folder), the family's source compiled and the
# module linked.
# Usage: bench/live.sh [family edits] [kit edits]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
edits=${1:-5}
kits=${2:-3}
work=$(mktemp -d)
picker=""
trap '[ -n "$picker" ] && kill "$picker" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
[ -n "${DISPLAY:-}" ] || { echo "live.sh: no display (run it from bench/run.sh)" >&2; exit 1; }

P="$work/project"
mkdir -p "$P"
cp -r "$root/CMakeLists.txt" "$root/cmake" "$root/src" "$root/skin_data.txt" "$P/"
[ -e "$root/.deps" ] && ln -s "$(readlink -f "$root/.deps")" "$P/.deps"
B="$P/build-live"
t0=$(date +%s)
# BENCH_LIVE_CMAKE_ARGS: more settings for it (a compiler launcher for the first build, say: the picker's own
# builds then run with CCACHE_DISABLE=1, so every edit is compiled).
# shellcheck disable=SC2086
cmake -S "$P" -B "$B" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPICKER_LIVE=ON -DPICKER_BUILD_TESTS=OFF \
    ${BENCH_LIVE_CMAKE_ARGS:-} >/dev/null
cmake --build "$B" -j 2 >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
echo "the live build of a copy: $(($(date +%s) - t0)) s"
# The pixel's watcher: one connection to the X server, a read every 5 ms (a screenshot program per read would take
# a core of its own from the picker and its build).
cc -O2 -o "$work/pixel_watch" "$root/bench/pixel_watch.c" -lX11

median() { sort -n | awk '{v[NR] = $1} END {if (NR) printf "%.2f", v[int((NR + 1) / 2)]; else print "-"}'; }
now() { date +%s.%N; }
swaps() { grep -c "swapped in" "$work/out.log" || true; }
wait_swaps() {  # until the picker has said "swapped in" $1 times in all; 120 s at most
    for _ in $(seq 1200); do [ "$(swaps)" -ge "$1" ] && return 0; sleep 0.1; done
    echo "live.sh: no swap after an edit; the picker said:" >&2; tail -n 20 "$work/out.log" >&2; exit 1
}

export CCACHE_DISABLE=1
for _ in 1 2 3; do  # a window that could not be opened under a busy X server: started again
    (cd "$P" && exec "$B/skin_picker" --live 2>"$work/out.log" >/dev/null) &
    picker=$!
    for _ in $(seq 1200); do
        [ "$(grep -c "drawn from its module" "$work/out.log")" -ge 6 ] && break 2
        kill -0 "$picker" 2>/dev/null || break
        sleep 0.1
    done
    wait "$picker" 2>/dev/null || true; picker=""
done
[ -n "$picker" ] || { echo "live.sh: the picker did not start:" >&2; cat "$work/out.log" >&2; exit 1; }
win=$(xdotool search --onlyvisible --name "Skin Design Picker" | head -n 1)
xdotool windowmove "$win" 0 0; sleep 0.5
xdotool mousemove 750 400 click 5; sleep 0.5  # one wheel unit down: Chronovore_V1's cap at (367, 72)
xdotool mousemove 1400 20
sleep 1

echo "load average before the edits: $(cut -d' ' -f1-3 /proc/loadavg)"
src="$P/src/skins/chronovore/chronovore.cpp"
colours=("10, 250, 10" "250, 10, 250")
: >"$work/seen"; : >"$work/reads"
for ((i = 0; i < edits; i++)); do
    colour=${colours[$((i % 2))]}
    want=${colour//, /,}
    n=$(($(swaps) + 1))
    sed -i "s/DrawCircleV({cx, cy}, 0.07f \* r, {[0-9, ]*});/DrawCircleV({cx, cy}, 0.07f * r, {$colour, 255});/" "$src"
    saved=$(stat -c %.9Y "$src")
    # The new colour read from the X server (30 s at most): when it was first seen and after how many reads.
    if watched=$("$work/pixel_watch" 367 72 "$want" 30); then
        read -r seen reads <<<"$watched"
        awk -v a="$saved" -v b="$seen" -v k="$reads" 'BEGIN {printf "%.3f\n", (b - a) / k}' >>"$work/reads"
        awk -v a="$saved" -v b="$seen" 'BEGIN {printf "%.3f\n", b - a}' >>"$work/seen"
    fi
    wait_swaps "$n"
    sleep 1.5
done
load_family=$(cut -d' ' -f1-3 /proc/loadavg)
grep "Chronovore swapped in" "$work/out.log" | tail -n "$edits" >"$work/family"

for ((i = 0; i < kits; i++)); do
    n=$(($(swaps) + 6))
    echo "// edited for the timing, round $i" >>"$P/src/draw/kit.cpp"
    wait_swaps "$n"
    sleep 1.5
done
load_kit=$(cut -d' ' -f1-3 /proc/loadavg)
# Each kit edit's time: the last of its six families to be swapped in.
grep "swapped in" "$work/out.log" | tail -n $((kits * 6)) \
    | awk '{for (i = 1; i <= NF; i++) if ($i == "after") print $(i - 2)}' \
    | awk '{m = $1 > m ? $1 : m} NR % 6 == 0 {print m; m = 0}' >"$work/kit"
grep "swapped in" "$work/out.log" | tail -n $((kits * 6)) >"$work/kitlines"
kill "$picker"; wait "$picker" 2>/dev/null || true; picker=""

# A part of the picker's lines ("noticed 0.05 s," ...): the median over the family edits.
part() { sed -E "s/.*[(; ]$1 ([0-9.]+) s.*/\1/" "$work/family" | median; }
# The frame's pace during the builds and checks (the build runs at a lower priority so that it holds): the
# median and the lowest of the picker's "N frames a second meanwhile".
fps() {
    local f
    f=$(sed -E 's/.*; ([0-9]+) frames a second meanwhile.*/\1/' "$1")
    echo "median $(median <<<"$f" | cut -d. -f1), lowest $(sort -n <<<"$f" | head -n 1)"
}
total=$(sed -E 's/.* swapped in ([0-9.]+) s after.*/\1/' "$work/family" | median)
echo "== one family's edit (Chronovore's source), median of $edits, load average $load_family"
echo "from the save to the swap:                $total s"
echo "  noticing the save:                      $(part noticed) s"
echo "  the build (tool, compile, link):        $(part build) s"
echo "  the module's check:                     $(part check) s"
echo "  handed over and swapped in:             $(part swap) s"
echo "from the save to the new colour on the X server:  $(median <"$work/seen") s (read back every $(median <"$work/reads") s)"
echo "  frames a second while it was built and checked: $(fps "$work/family")"
echo "== the kit's edit (all six families), median of $kits, load average $load_kit"
echo "from the save to the last family swapped in: $(median <"$work/kit") s"
echo "  the build (the kit compiled, six modules linked): $(sed -E 's/.*[(; ]build ([0-9.]+) s.*/\1/' "$work/kitlines" | median) s"
echo "  the six modules' checks, one after another:       $(sed -E 's/.*[(; ]check ([0-9.]+) s.*/\1/' "$work/kitlines" \
    | awk '{c += $1} NR % 6 == 0 {print c; c = 0}' | median) s"
echo "  frames a second while it was built and checked:   $(fps "$work/kitlines")"

# The build's parts, as the build tool runs them (the picker's line has them together).
runs=5
timed() {  # median seconds of $runs runs of the shell command $1
    local k s
    for ((k = 0; k < runs; k++)); do
        s=$(now); (cd "$B" && sh -c "$1") >/dev/null 2>&1 || true
        awk -v a="$s" -v b="$(now)" 'BEGIN {print b - a}'
    done | median
}
commands=$(ninja -C "$B" -t commands family_chronovore)
compile=$(grep -F -- "-c $P/src/skins/chronovore/chronovore.cpp" <<<"$commands" | tail -n 1)
link=$(tail -n 1 <<<"$commands")
echo "== the build's parts, median of $runs, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "the build tool with nothing to do:        $(timed "ninja family_chronovore") s"
echo "  of which the check that no source was added (cmake's glob check): $(timed "cmake -P CMakeFiles/VerifyGlobs.cmake") s"
echo "cmake --build with nothing to do:         $(timed "cmake --build . --target family_chronovore") s"
echo "compiling chronovore.cpp:                 $(timed "$compile") s"
echo "linking the module, putting it in place:  $(timed "$link") s"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
