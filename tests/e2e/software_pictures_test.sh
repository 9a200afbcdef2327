#!/usr/bin/env bash
# Pictures with no display at all: a sheet, a clip and the tally's sheet drawn by the software program that the
# picker hands them to when DISPLAY is unset (or names no server), against the same pictures drawn by the graphics
# driver under Xvfb.
# Same size; pixels within the two renderers' small differences (lines one pixel wide, edges, glyphs' edges); the
# same refusals; the software program itself refuses the window.
# Arguments: the picker executable, the source tree (for the shipped skin_data.txt).
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
SRC=$2
SOFT="$(dirname "$EXE")/skin_picker_software"
[ -x "$SOFT" ] || { fail "no skin_picker_software beside $EXE"; finish; }

D="$WORK/d"; mkdir -p "$D"
cp "$SRC/skin_data.txt" "$D/"
printf '%s0 1  Chronovore Sands\n3 4  BladeLegend Ember\n' "$HEADER" >"$D/bad_skins.txt"
mkdir -p "$D/ann" "$D/bo"
printf '%s2 6  Midas Regent\n0 0  Chronovore Clock\n' "$HEADER" >"$D/ann/bad_skins.txt"
printf '%s2 6  Midas Regent\n' "$HEADER" >"$D/bo/bad_skins.txt"
LOG_SUM=$(md5sum <"$D/bad_skins.txt")

# The tolerance, measured on this machine between Mesa's driver under Xvfb and the software renderer: the root mean
# square difference was 0.008 of full scale for smooth pictures (0.015 unsmoothed), and 0.1 % of the pixels were
# off by more than a tenth (the ends of thick lines, one-pixel circles, glyphs' edges). Allowed: 0.02 and 0.5 %.
MAX_RMSE=0.02
MAX_OFF=0.005

# Runs the picker in $D with the display ($1 = driver) or without one ($1 = software), then its arguments; status,
# stdout and stderr in $status, $WORK/out and $WORK/err.
run() {
    local how=$1
    shift
    if [ "$how" = driver ]; then
        (cd "$D" && timeout 120 "$EXE" "$@" >"$WORK/out" 2>"$WORK/err"); status=$?
    else
        (cd "$D" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 120 "$EXE" "$@" >"$WORK/out" 2>"$WORK/err"); status=$?
    fi
}

# "W H" of a picture (the first frame of a clip).
size_of() { identify -format '%w %h\n' "$1" 2>/dev/null | head -n 1; }

# Compares the pictures $1 (driver) and $2 (software) under the name $3: same size, within the tolerance.
same_picture() {
    local rmse off
    rmse=$(compare -metric RMSE "$1" "$2" null: 2>&1 | sed -E 's/.*\(([^)]*)\).*/\1/')
    off=$(compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1 | awk -v w="$(size_of "$1")" \
          '{split(w, s, " "); printf "%.5f", $1 / (s[1] * s[2])}')
    if [ "$(size_of "$1")" = "$(size_of "$2")" ] && [ -n "$rmse" ] && [ -n "$off" ] \
        && awk -v r="$rmse" -v o="$off" -v mr="$MAX_RMSE" -v mo="$MAX_OFF" 'BEGIN {exit !(r <= mr && o <= mo)}'; then
        pass "$3: $(size_of "$2"), RMSE $rmse, $off of the pixels off by more than 10 %"
    else
        fail "$3: driver $(size_of "$1"), software $(size_of "$2"), RMSE $rmse, $off off"
    fi
}

# 1. Each picture with no display, then with one: written, nothing said, nothing on stdout.
pictures=(
    "sheet.png --sheet sheet.png --which all"
    "smooth1.png --sheet smooth1.png --smooth 1"
    "smooth4.png --sheet smooth4.png --which rejected --smooth 4 --radius 60"
    "bands.png --sheet bands.png --which all --radius 60 --time 1.5"  # drawn in three bands
    "tally.png --tally ann bo --sheet tally.png"
    "clip.webp --clip clip.webp --only 0:0,2:2 --seconds 1"
)
for entry in "${pictures[@]}"; do
    read -r file args <<<"$entry"
    # shellcheck disable=SC2086
    run software $args
    mv "$D/$file" "$D/soft-$file" 2>/dev/null
    [ "$status" = 0 ] && [ ! -s "$WORK/out" ] && [ ! -s "$WORK/err" ] && [ -s "$D/soft-$file" ] \
        && pass "no display: $args" || fail "no display: $args: status $status, $(cat "$WORK/out" "$WORK/err")"
done

start_x
for entry in "${pictures[@]}"; do
    read -r file args <<<"$entry"
    # shellcheck disable=SC2086
    run driver $args
    [ "$status" = 0 ] || fail "with a display: $args: status $status, $(cat "$WORK/err")"
done

# 2. The same pictures: every sheet, and the clip frame by frame (the first, one in the middle, the last).
for entry in "${pictures[@]}"; do
    read -r file args <<<"$entry"
    case $file in
    *.png) same_picture "$D/$file" "$D/soft-$file" "$file" ;;
    *.webp)
        frames=$(identify "$D/$file" | wc -l); soft_frames=$(identify "$D/soft-$file" | wc -l)
        [ "$frames" = 30 ] && [ "$soft_frames" = 30 ] && pass "clip: $frames frames each" \
            || fail "clip: $frames frames with the driver, $soft_frames without"
        convert "$D/$file" -coalesce "$WORK/driver-%02d.png"
        convert "$D/soft-$file" -coalesce "$WORK/soft-%02d.png"
        for k in 00 15 29; do same_picture "$WORK/driver-$k.png" "$WORK/soft-$k.png" "clip frame $k"; done ;;
    esac
done

# 3. The same refusals: a target that cannot be written says the same line with the same status either way.
mkdir -p "$D/folder.png"
for target in "$WORK/no-such-dir/x.png" folder.png; do
    run driver --sheet "$target"; driver_status=$status; driver_err=$(cat "$WORK/err")
    run software --sheet "$target"
    [ "$status" = "$driver_status" ] && [ "$status" != 0 ] && [ "$(cat "$WORK/err")" = "$driver_err" ] \
        && pass "refused alike: $driver_err" || fail "refusals differ: $driver_status '$driver_err', $status '$(cat "$WORK/err")'"
done

# 4. A DISPLAY that names no server (one left over from a session that has ended): the pictures go to the software
#    program as with none, the same bytes, nothing said, and no window tried (no "could not open a window").
none=199
while [ -e "/tmp/.X11-unix/X$none" ]; do none=$((none + 1)); done
for entry in "${pictures[@]}"; do
    read -r file args <<<"$entry"
    case $file in *.webp) continue ;; esac
    # shellcheck disable=SC2086
    (cd "$D" && DISPLAY=":$none" timeout 120 "$EXE" $args >"$WORK/out" 2>"$WORK/err"); status=$?
    [ "$status" = 0 ] && [ ! -s "$WORK/out" ] && [ ! -s "$WORK/err" ] && cmp -s "$D/$file" "$D/soft-$file" \
        && pass "DISPLAY=:$none (no server): $args, drawn by the software program" \
        || fail "DISPLAY=:$none: $args: status $status, $(cat "$WORK/out" "$WORK/err")"
done

# 5. The software program draws pictures only: the window is refused in one line, status 2.
out=$(cd "$D" && env -u DISPLAY "$SOFT" 2>"$WORK/err"); status=$?
[ "$status" = 2 ] && [ -z "$out" ] && [ "$(wc -l <"$WORK/err")" = 1 ] && pass "software program, no window: $(cat "$WORK/err")" \
    || fail "software program's window: status $status, $(cat "$WORK/err")"

[ "$(md5sum <"$D/bad_skins.txt")" = "$LOG_SUM" ] && pass "the log never changed" || fail "the log changed"
finish
