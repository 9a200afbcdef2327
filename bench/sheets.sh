#!/usr/bin/env bash
# Contact sheets of all 59 variants at radius 30 and 120, each run whole (hidden window, drawing, PNG file):
# raylib's own writer (the whole picture read back, flipped, converted, encoded in memory) against the
# program's streamed one. Median wall time, median processor time (user and system, all threads; less bent by a
# busy machine) and the largest peak resident set of a few runs of each, the file's size, and the streamed run's
# share of the other's time and memory.
# Usage: bench/sheets.sh BUILD_DIR [runs]  (run from a directory holding skin_data.txt, with a DISPLAY)
set -euo pipefail

build=$1
runs=${2:-3}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

me=sheets.sh
# shellcheck source=bench/measure.sh
source "$(dirname "$0")/measure.sh"

# One row: radius, writer, the measures, the file; then anything to add.
row() {
    printf '   %-6s  %-16s  %6.2f s  %7.2f s  %6d MB  %5d KB%s\n' "$1" "$2" "$3" "$4" $(($5 / 1024)) \
        $(($(stat -c %s "$6") / 1024)) "${7:-}"
}

printf '   %-6s  %-16s  %8s  %9s  %9s  %8s\n' radius writer time processor "peak RSS" file
for radius in 30 120; do
    measure "$build/raylib_sheet" --sheet "$out/raylib.png" --which all --radius "$radius"
    t0=$t m0=$m
    row "$radius" "raylib's writer" "$t" "$c" "$m" "$out/raylib.png"
    measure "$build/skin_picker" --sheet "$out/streamed.png" --which all --radius "$radius" --smooth 1
    row "$radius" streamed "$t" "$c" "$m" "$out/streamed.png" \
        "$(awk -v t="$t" -v t0="$t0" -v m="$m" -v m0="$m0" \
               'BEGIN {printf "   (%.2f of the time, %.2f of the memory)", t / t0, m / m0}')"
done
