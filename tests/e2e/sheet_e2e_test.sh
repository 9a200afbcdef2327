#!/usr/bin/env bash
# The command line and contact sheets from the real program: help, version, refused options, sheets of each
# set drawn off screen under Xvfb, -C, and targets that cannot be written.
# Arguments: the picker executable, the source tree (for the shipped skin_data.txt and the version).
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
SRC=$2

# Width and height of a PNG, "W H".
png_size() { identify -format '%w %h' "$1" 2>/dev/null; }

# Everything in a directory with its size and time, to show that nothing was written.
snapshot() { (cd "$1" && find . -mindepth 1 -printf '%p %s %T@\n' | sort); }

# The sheet's layout at radius 30, as the program lays it out: cells 158 x 180 in rows of up to eight, the
# drawing's centre 81 below a cell's top; 20 px margins, 60 px for the title, 24 px for a family's header and
# 8 px after its rows. Counts per family in, "W H" out.
sheet_size_r30() {
    local y=60 cols=1 c
    for c in "$@"; do [ "$c" -gt "$cols" ] && cols=$c; done
    [ "$cols" -gt 8 ] && cols=8
    for c in "$@"; do [ "$c" -gt 0 ] && y=$((y + 24 + 180 * ((c + cols - 1) / cols) + 8)); done
    echo "$((40 + 158 * cols)) $((y + 20))"
}

# For each point "x y" on stdin, in one pass over the picture: "x y brightest red": the brightest grey level
# (0-255) in the 61 x 61 square centred there, and whether the pixel 25 px up and left, where the strike of a
# crossed-out drawing runs, is strongly red (1) or not (0).
cell_report() {
    local png=$1 x y args=()
    while read -r x y; do
        args+=(\( +clone -crop "61x61+$((x - 30))+$((y - 30))" +repage -colorspace gray
               -print "$x $y %[fx:round(maxima*255)] " +delete \)
               \( +clone -print "%[fx:p{$((x - 25)),$((y - 25))}.r*255 >= 180 && p{$((x - 25)),$((y - 25))}.g*255 <= 90]\n" +delete \))
    done
    convert "$png" "${args[@]}" null: 2>/dev/null
}

# Checks that every cell of a radius-30 sheet with these counts holds a drawing (something far brighter than
# background and disc, which stay below grey 30) and that the crossed-out cells are those listed in $want_crossed
# ("x,y" each, in painting order).
check_cells() {
    local png=$1 what=$2 bare="" crossed="" n=0 x y bright red
    shift 2
    while read -r x y bright red; do
        n=$((n + 1))
        [ "$bright" -ge 60 ] || bare="$bare $x,$y"
        [ "$red" = 1 ] && crossed="$crossed $x,$y"
    done < <(cell_centres_r30 "$@" | cell_report "$png")
    [ "$n" -gt 0 ] && [ -z "$bare" ] && pass "$what: all $n cells hold a drawing" || fail "$what: empty cells at$bare"
    [ "$crossed" = "$want_crossed" ] && pass "$what: crossed out:${crossed:- none}" \
        || fail "$what: crossed out at$crossed, want$want_crossed"
}

D="$WORK/d"; mkdir -p "$D"
cp "$SRC/skin_data.txt" "$D/"
# Chronovore slot 1, BladeLegend slot 4 and Ascendant slot 2 rejected; a flag on a slot without a drawing.
printf '%s0 1  Chronovore Sands\n0 9  Chronovore \n3 4  BladeLegend Oni\n5 2  Ascendant Column\n' "$HEADER" >"$D/bad_skins.txt"
LOG_SUM=$(md5sum <"$D/bad_skins.txt"); LOG_TIME=$(stat -c %Y.%N "$D/bad_skins.txt")

# 1. --help and --version: stdout, status 0, no window needed, nothing written.
before=$(snapshot "$D")
out=$(cd "$D" && DISPLAY= "$EXE" --help 2>"$WORK/err"); status=$?
[ "$status" = 0 ] && grep -q '^Usage: skin_picker \[options\]' <<<"$out" && [ ! -s "$WORK/err" ] \
    && pass "--help: usage on stdout, status 0" || fail "--help: status $status, output '$out'"
for opt in --help --version -C --dir --sheet --which --time --radius; do
    grep -q -- " $opt" <<<"$out" || fail "--help does not mention $opt"
done
version=$(sed -nE 's/^project\(.* VERSION ([0-9.]+).*/\1/p' "$SRC/CMakeLists.txt")
out=$(cd "$D" && DISPLAY= "$EXE" --version 2>"$WORK/err"); status=$?
[ "$status" = 0 ] && [ "$out" = "skin_picker $version" ] && [ ! -s "$WORK/err" ] \
    && pass "--version: '$out'" || fail "--version: status $status, output '$out'"
[ "$(snapshot "$D")" = "$before" ] && pass "help and version write nothing" || fail "help or version wrote a file"

# 2. Refused command lines: one line on stderr pointing to --help, status 2, nothing written, no window.
refused=(
    "--bogus" "stray" "--sheet" "--sheet $D/x.jpg" "--help=yes"
    "--sheet $D/x.png --which best" "--sheet $D/x.png --time -1" "--sheet $D/x.png --time nan"
    "--sheet $D/x.png --time inf" "--sheet $D/x.png --time 2s" "--sheet $D/x.png --radius 9"
    "--sheet $D/x.png --radius 121" "--sheet $D/x.png --radius 30.5" "--radius 40"
    "-C $WORK/no-such-dir" "--dir $D/skin_data.txt --sheet x.png"
)
for args in "${refused[@]}"; do
    # shellcheck disable=SC2086
    out=$(cd "$D" && DISPLAY= "$EXE" $args 2>"$WORK/err"); status=$?
    lines=$(wc -l <"$WORK/err")
    if [ "$status" = 2 ] && [ -z "$out" ] && [ "$lines" = 1 ] && grep -q -- '--help' "$WORK/err"; then
        pass "refused: $args -> $(cat "$WORK/err")"
    else
        fail "refused: $args: status $status, $lines line(s) on stderr: $(cat "$WORK/err")"
    fi
done
[ "$(snapshot "$D")" = "$before" ] && pass "refused command lines write nothing" || fail "a refused command line wrote"

# 3. Without a display a sheet is drawn by the software program beside the picker (software_pictures_test); a
#    picker without it beside it needs a display for sheets, as the window does: it says so and writes nothing.
mkdir -p "$WORK/alone"; cp "$EXE" "$WORK/alone/"
(cd "$D" && DISPLAY= WAYLAND_DISPLAY= timeout 20 "$WORK/alone/$(basename "$EXE")" --sheet nodisplay.png >/dev/null \
    2>"$WORK/err"); status=$?
[ "$status" = 1 ] && [ ! -e "$D/nodisplay.png" ] && [ ! -e "$D/nodisplay.png.tmp" ] \
    && pass "no display, no software program: status 1, $(cat "$WORK/err")" \
    || fail "no display, no software program: status $status, $(cat "$WORK/err")"

start_x

# 4. The three sets from the known log: sizes from the counts, a drawing in every cell, crosses only on the
#    rejected variants of the sheet of all.
sheet() {  # directory, then the program's arguments; status and stderr in $status and $WORK/err
    local dir=$1
    shift
    (cd "$dir" && timeout 120 "$EXE" "$@" >"$WORK/out" 2>"$WORK/err"); status=$?
}
sheet "$D" --sheet kept.png
[ "$status" = 0 ] && [ ! -s "$WORK/err" ] && pass "kept sheet written, nothing said" \
    || fail "kept sheet: status $status, $(cat "$WORK/err")"
[ "$(png_size "$D/kept.png")" = "$(sheet_size_r30 7 8 8 15 10 8)" ] && pass "kept sheet: $(png_size "$D/kept.png")" \
    || fail "kept sheet is $(png_size "$D/kept.png"), not $(sheet_size_r30 7 8 8 15 10 8)"
want_crossed=""
check_cells "$D/kept.png" "kept sheet" 7 8 8 15 10 8
[ "$(png_pixel "$D/kept.png" 5 5)" = "14,12,20" ] && pass "kept sheet: the picker's background" \
    || fail "kept sheet background is $(png_pixel "$D/kept.png" 5 5)"

sheet "$D" --sheet all.png --which all
[ "$status" = 0 ] && [ "$(png_size "$D/all.png")" = "$(sheet_size_r30 8 8 8 16 10 9)" ] \
    && pass "sheet of all: $(png_size "$D/all.png")" || fail "sheet of all: status $status, $(png_size "$D/all.png")"
# Chronovore's second cell, BladeLegend's fifth, Ascendant's third
want_crossed=" 257,165 731,801 415,1585"
check_cells "$D/all.png" "sheet of all" 8 8 8 16 10 9
# where a tenth Ascendant would be, the check sees nothing
[ "$(echo 257 1765 | cell_report "$D/all.png" | cut -d' ' -f3)" -lt 30 ] && pass "sheet of all: bare where no cell is" \
    || fail "sheet of all: something drawn past the last cell"

sheet "$D" --sheet rejected.png --which rejected
read -r rw rh <<<"$(png_size "$D/rejected.png")"; read -r aw ah <<<"$(png_size "$D/all.png")"
[ "$status" = 0 ] && [ "$rh" = "$(sheet_size_r30 1 0 0 1 0 1 | cut -d' ' -f2)" ] && [ $((rw * rh)) -lt $((aw * ah)) ] \
    && pass "rejected sheet: $rw x $rh, smaller than all" || fail "rejected sheet: status $status, $rw x $rh"
want_crossed=""
check_cells "$D/rejected.png" "rejected sheet" 1 0 0 1 0 1

# 5. --radius changes the size; --time changes the picture, not its size.
sheet "$D" --sheet r20.png --which all --radius 20
[ "$status" = 0 ] && [ "$(png_size "$D/r20.png")" = "904 1406" ] && pass "radius 20: 904 x 1406" \
    || fail "radius 20: status $status, $(png_size "$D/r20.png")"
sheet "$D" --sheet t.png --which all --time 2.5
[ "$status" = 0 ] && [ "$(png_size "$D/t.png")" = "$(png_size "$D/all.png")" ] \
    && ! cmp -s "$D/t.png" "$D/all.png" && pass "time 2.5: same size, another moment" \
    || fail "time 2.5: status $status, $(png_size "$D/t.png")"
sheet "$D" --sheet t0.png --which all --time 0
cmp -s "$D/t0.png" "$D/all.png" && pass "the same sheet twice is the same file" || fail "two runs differ"

# While a larger sheet is drawn, its window exists but is never shown.
(cd "$D" && exec "$EXE" --sheet large.png --which all --radius 60 --smooth 1 >/dev/null 2>&1) &
pid=$!; seen=0; shown=0
while kill -0 "$pid" 2>/dev/null; do
    [ -n "$(xdotool search --name "Skin Design Picker" 2>/dev/null)" ] && seen=$((seen + 1))
    [ -n "$(xdotool search --onlyvisible --name "Skin Design Picker" 2>/dev/null)" ] && shown=$((shown + 1))
    sleep 0.05
done
wait "$pid"; status=$?
[ "$status" = 0 ] && [ "$seen" -gt 0 ] && [ "$shown" = 0 ] && pass "the sheet's window is never shown ($seen looks)" \
    || fail "sheet window: status $status, found $seen times, shown $shown times"

# The PNG is 8-bit RGB (its header's bit depth and colour type), and its decoded pixels, unsmoothed, are those
# raylib's own writer gave the same sheet: a small one and the larger one above.
png_header() { od -An -tu1 -j24 -N2 "$1" | tr -s ' ' | sed 's/^ //'; }
[ -x "${RAYLIB_SHEET:-}" ] || fail "RAYLIB_SHEET does not name raylib's sheet writer (ctest sets it)"
sheet "$D" --sheet small.png --which rejected --radius 20 --time 3.25 --smooth 1
for args in "small.png --which rejected --radius 20 --time 3.25" "large.png --which all --radius 60"; do
    read -r png rest <<<"$args"
    # shellcheck disable=SC2086
    (cd "$D" && "$RAYLIB_SHEET" --sheet "raylib-$png" $rest 2>"$WORK/err"); status=$?
    differ=$(compare -metric AE "$D/$png" "$D/raylib-$png" null: 2>&1)
    if [ "$status" = 0 ] && [ "$(png_header "$D/$png")" = "8 2" ] && [ "$differ" = 0 ] \
        && [ "$(png_size "$D/$png")" = "$(png_size "$D/raylib-$png")" ]; then
        pass "$png: 8-bit RGB, $(png_size "$D/$png"), every pixel as raylib's writer made it"
    else
        fail "$png: header '$(png_header "$D/$png")', $differ pixels differ from raylib's writer (status $status)"
    fi
done

# 6. -C DIR: names, log and the sheet's relative path all in DIR, wherever the program starts.
E="$WORK/elsewhere"; mkdir -p "$E"
printf '%s0 0  x\n0 2  x\n0 3  x\n' "$HEADER" >"$E/bad_skins.txt"   # another log, and no names file
sheet "$E" -C "$D" --sheet fromC.png
[ "$status" = 0 ] && [ -e "$D/fromC.png" ] && [ ! -e "$E/fromC.png" ] && cmp -s "$D/fromC.png" "$D/kept.png" \
    && pass "-C: read and wrote in DIR" || fail "-C: status $status, $(cat "$WORK/err")"
grep -q "skin_data.txt not found" "$WORK/err" "$WORK/out" && fail "-C: looked for the names file outside DIR"

# 7. Targets that cannot be written: one line, status 1, nothing partial or temporary left, an old file kept.
printf 'an older picture' >"$D/old.png"
mkdir -p "$D/folder.png"
printf 'in the way' >"$D/blocked.png.tmp"
printf 'an older picture' >"$D/blocked.png"
exec 8<"$D/blocked.png.tmp"; flock -x 8  # held as another run writing the same picture holds it
for target in "$WORK/no-such-dir/x.png" "folder.png" "blocked.png"; do
    before=$(snapshot "$D")
    sheet "$D" --sheet "$target"
    if [ "$status" = 1 ] && [ "$(wc -l <"$WORK/err")" = 1 ] && [ "$(snapshot "$D")" = "$before" ] \
        && [ ! -e "$WORK/no-such-dir" ]; then
        pass "cannot write $target: $(cat "$WORK/err")"
    else
        fail "cannot write $target: status $status, $(cat "$WORK/err")"
    fi
done
# Once that run is gone (killed half-way), what it left is no longer in the way.
exec 8<&-
sheet "$D" --sheet blocked.png
[ "$status" = 0 ] && [ ! -e "$D/blocked.png.tmp" ] && cmp -s "$D/blocked.png" "$D/kept.png" \
    && pass "a leftover of a killed run is removed and the picture written" \
    || fail "a leftover of a killed run: status $status, $(cat "$WORK/err")"
# The disk fills up part-way (a file size limit of 1 KiB stands in for it).
before=$(snapshot "$D")
(cd "$D" && bash -c 'trap "" XFSZ; ulimit -f 1; exec "$0" --sheet old.png' "$EXE" >/dev/null 2>"$WORK/err"); status=$?
[ "$status" = 1 ] && [ "$(snapshot "$D")" = "$before" ] && [ "$(cat "$D/old.png")" = "an older picture" ] \
    && pass "disk full: old picture kept, nothing left: $(cat "$WORK/err")" \
    || fail "disk full: status $status, $(cat "$WORK/err")"
# A directory this user may not write to (root's power over permissions dropped when the tests run as root).
R="$WORK/readonly"; mkdir -p "$R"; cp "$D/skin_data.txt" "$D/bad_skins.txt" "$R/"
chmod 555 "$R"; as_user=("${NO_OVERRIDE[@]}")
before=$(snapshot "$R")
(cd "$R" && "${as_user[@]}" "$EXE" --sheet ro.png >/dev/null 2>"$WORK/err"); status=$?
[ "$status" = 1 ] && [ "$(snapshot "$R")" = "$before" ] && pass "read-only directory: $(cat "$WORK/err")" \
    || fail "read-only directory: status $status, $(cat "$WORK/err")"
chmod 755 "$R"
# A read-only picture in a directory the user may write to keeps its content.
printf 'kept' >"$R/locked.png"; chmod 444 "$R/locked.png"
before=$(snapshot "$R")
(cd "$R" && "${as_user[@]}" "$EXE" --sheet locked.png >/dev/null 2>"$WORK/err"); status=$?
[ "$status" = 1 ] && [ "$(snapshot "$R")" = "$before" ] && pass "read-only picture: $(cat "$WORK/err")" \
    || fail "read-only picture: status $status, $(cat "$WORK/err")"
# An existing picture is replaced whole and keeps its permissions.
chmod 600 "$D/old.png"
sheet "$D" --sheet old.png --which rejected
[ "$status" = 0 ] && cmp -s "$D/old.png" "$D/rejected.png" && [ ! -e "$D/old.png.tmp" ] \
    && [ "$(stat -c %a "$D/old.png")" = 600 ] && pass "an existing picture is replaced, its permissions kept" \
    || fail "replacing: status $status, mode $(stat -c %a "$D/old.png"), $(cat "$WORK/err")"

# 8. Not one sheet touched the log.
[ "$(md5sum <"$D/bad_skins.txt")" = "$LOG_SUM" ] && [ "$(stat -c %Y.%N "$D/bad_skins.txt")" = "$LOG_TIME" ] \
    && pass "the log's bytes and time never changed" || fail "the log changed"
ls "$D" | grep -q '\.tmp$' && fail "a temporary file was left"

finish
