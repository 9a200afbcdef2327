#!/usr/bin/env bash
# Clips and smooth sheets, each run whole (hidden window, drawing, encoding, file): three variants picked with
# --only at radius 60, 3 s at 30 fps, smooth 2, as WebP and as GIF; all 59 at radius 30 for 3 s as WebP; the sheet
# of all 59 at radius 30 and 120, smooth 2. Median wall time, median processor time (user and system, all threads:
# above the wall time when both cores work), the largest peak resident set, the file's size, and the load average
# each row was taken at.
# Usage: bench/clips.sh BUILD_DIR [runs]  (run from a directory holding skin_data.txt, with a DISPLAY)
set -euo pipefail

build=$1
runs=${2:-3}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

me=clips.sh
# shellcheck source=bench/measure.sh
source "$(dirname "$0")/measure.sh"

# One row: what, its target, then the measures of the last run of "$@" and the file it wrote.
row() {
    local what=$1 target=$2 file=$3
    shift 3
    local load
    load=$(cut -d' ' -f1 /proc/loadavg)
    measure "$@"
    printf '   %-40s  %6.2f s  %7.2f s  %6d MB  %6d KB   load %-5s  (target %s)\n' "$what" "$t" "$c" \
        $((m / 1024)) $(($(stat -c %s "$file") / 1024)) "$load" "$target"
}

exe="$build/skin_picker"
printf '   %-40s  %8s  %9s  %9s  %9s\n' run time processor "peak RSS" file
row "3 variants, r 60, 3 s at 30 fps, WebP" "2 s, 200 MB" "$out/three.webp" \
    "$exe" --clip "$out/three.webp" --only 0:1,2:3,4:0
row "3 variants, r 60, 3 s at 30 fps, GIF" "1.3 s, 200 MB" "$out/three.gif" \
    "$exe" --clip "$out/three.gif" --only 0:1,2:3,4:0
row "all 59, r 30, 3 s at 30 fps, WebP" "10 s" "$out/all.webp" "$exe" --clip "$out/all.webp" --which all
row "sheet of all 59, r 30, smooth 2" "-" "$out/s30.png" "$exe" --sheet "$out/s30.png" --which all
row "sheet of all 59, r 120, smooth 2" "3 s, 420 MB" "$out/s120.png" \
    "$exe" --sheet "$out/s120.png" --which all --radius 120
