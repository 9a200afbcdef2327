#!/usr/bin/env bash
# Animated clips from the real program: refused options, a WebP and a GIF of picked variants, the files' kind,
# length and permissions, targets that cannot be written, and a log that is only read.
# Arguments: the picker executable, the source tree (for the shipped skin_data.txt).
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
SRC=$2

# Everything in a directory with its size and time, to show that nothing was written.
snapshot() { (cd "$1" && find . -mindepth 1 -printf '%p %s %T@\n' | sort); }

D="$WORK/d"; mkdir -p "$D"
cp "$SRC/skin_data.txt" "$D/"
printf '%s0 1  Chronovore Sands\n' "$HEADER" >"$D/bad_skins.txt"
LOG_SUM=$(md5sum <"$D/bad_skins.txt"); LOG_TIME=$(stat -c %Y.%N "$D/bad_skins.txt")

# 1. Refused command lines: one line on stderr, status 2, nothing written.
before=$(snapshot "$D")
refused=(
    "--clip x.png" "--clip x.webp --seconds 0" "--clip x.webp --seconds -1" "--clip x.webp --seconds abc"
    "--clip x.webp --seconds 21" "--clip x.gif --fps 0" "--clip x.gif --fps 61" "--clip x.gif --only 0-1"
    "--clip x.gif --only 9:0" "--clip x.gif --only 0:1,0:1" "--clip x.gif --smooth 0" "--sheet x.png --smooth 5"
    "--clip x.gif --sheet x.png" "--clip x.gif --only 0:1 --which all" "--seconds 2" "--msaa --clip x.gif"
)
for args in "${refused[@]}"; do
    # shellcheck disable=SC2086
    out=$(cd "$D" && DISPLAY= "$EXE" $args 2>"$WORK/err"); status=$?
    if [ "$status" = 2 ] && [ -z "$out" ] && [ "$(wc -l <"$WORK/err")" = 1 ]; then
        pass "refused: $args -> $(cat "$WORK/err")"
    else
        fail "refused: $args: status $status: $(cat "$WORK/err")"
    fi
done
[ "$(snapshot "$D")" = "$before" ] && pass "refused command lines write nothing" || fail "a refused command line wrote"

start_x

# 2. A clip of three picked variants in each format: its kind, frames, length and a new file's usual permissions.
clip() { (cd "$D" && umask 022 && "$EXE" "$@" >"$WORK/out" 2>"$WORK/err"); status=$?; }
clip --clip three.webp --only 0:1,2:3,4:0 --seconds 1 --fps 20
[ "$status" = 0 ] && [ "$(head -c 4 "$D/three.webp")" = RIFF ] && [ "$(tail -c +9 "$D/three.webp" | head -c 4)" = WEBP ] \
    && pass "WebP clip written" || fail "WebP clip: status $status, $(cat "$WORK/err")"
clip --clip three.gif --only 0:1,2:3,4:0 --seconds 1 --fps 20
delays=$(identify -format '%T\n' "$D/three.gif" 2>/dev/null | awk '{ s += $1 } END { print s }')
count=$(identify -format '%T\n' "$D/three.gif" 2>/dev/null | wc -l)
if [ "$status" = 0 ] && [ "$(head -c 6 "$D/three.gif")" = GIF89a ] && [ "$count" = 20 ] && [ "$delays" = 100 ] \
    && grep -q NETSCAPE2.0 "$D/three.gif" && [ "$(stat -c %a "$D/three.gif")" = 644 ] \
    && [ "$(stat -c %a "$D/three.webp")" = 644 ]; then
    pass "GIF clip: GIF89a, looping, $count frames in $delays hundredths, mode 644"
else
    fail "GIF clip: status $status, header $(head -c 6 "$D/three.gif"), $count frames, $delays cs, mode $(stat -c %a "$D/three.gif")"
fi

# 3. Targets that cannot be written: status 1, one line, nothing left, an old file kept.
printf 'an older clip' >"$D/old.gif"
mkdir -p "$D/folder.webp"
for target in "$WORK/no-such-dir/x.webp" "folder.webp"; do
    before=$(snapshot "$D")
    clip --clip "$target" --seconds 0.2
    [ "$status" = 1 ] && [ "$(wc -l <"$WORK/err")" = 1 ] && [ "$(snapshot "$D")" = "$before" ] \
        && pass "cannot write $target: $(cat "$WORK/err")" || fail "cannot write $target: status $status, $(cat "$WORK/err")"
done
# The disk fills up part-way (a file size limit of 1 KiB stands in for it).
before=$(snapshot "$D")
(cd "$D" && bash -c 'trap "" XFSZ; ulimit -f 1; exec "$0" --clip old.gif --seconds 0.5' "$EXE" >/dev/null 2>"$WORK/err"); status=$?
[ "$status" = 1 ] && [ "$(snapshot "$D")" = "$before" ] && [ "$(cat "$D/old.gif")" = "an older clip" ] \
    && [ "$(wc -l <"$WORK/err")" = 1 ] && pass "disk full: old clip kept, nothing left: $(cat "$WORK/err")" \
    || fail "disk full: status $status, $(cat "$WORK/err")"

# 4. S in the window's compare view: a clip of its two members in clips/ beside the log, while the window keeps
# drawing (its drawings move between screenshots) and the counter's line says how it goes.
key() { press_key "$1" 0.4 0.3; }
W="$WORK/window"; mkdir -p "$W/clips"
cp "$SRC/skin_data.txt" "$W/"
printf 'taken' >"$W/clips/Chronovore-Clock-Cartographer-Gauge.webp"  # never written over: a number is added
mkfifo "$W/clips/Chronovore-Clock-Cartographer-Gauge.webp.tmp"  # a name in use, looked at without opening it
start_app "$W"
for at in "367 122" "682 408"; do
    set -- $at
    xdotool mousemove "$1" "$2"; sleep 0.2
    key c
done
key Return
xdotool mousemove 749 30; sleep 0.5
key s
moved=0
for i in 1 2 3; do
    import -window root -crop 1500x800+0+60 +repage "$WORK/during$i.png"
    sleep 0.3
done
[ "$(compare -metric AE "$WORK/during1.png" "$WORK/during3.png" null: 2>&1)" != 0 ] && moved=1
[ "$moved" = 1 ] && pass "the window keeps drawing while the clip is made" || fail "the window stood still"
want="$W/clips/Chronovore-Clock-Cartographer-Gauge-2.webp"
for _ in $(seq 360); do [ -e "$want" ] && break; sleep 0.5; done  # three minutes: a loaded machine draws few frames a second
frames=$(identify "$want" 2>/dev/null | wc -l)
if [ -e "$want" ] && [ "$(cat "$W/clips/Chronovore-Clock-Cartographer-Gauge.webp")" = taken ] \
    && [ "$frames" -ge 2 ] && ! ls "$W/clips" | grep -v -x 'Chronovore-Clock-Cartographer-Gauge.webp.tmp' | grep -q '\.tmp$' \
    && [ -p "$W/clips/Chronovore-Clock-Cartographer-Gauge.webp.tmp" ]; then
    pass "S saved $(basename "$want"): $frames frames, the file in the way kept"
else
    fail "S: $(ls "$W/clips"), $frames frames; $(tail -n 3 "$W/out.log")"
fi
[ "$(identify -format '%w %h\n' "$want" 2>/dev/null | head -n 1)" = "$(identify -format '%W %H\n' "$want" 2>/dev/null | head -n 1)" ] \
    || fail "the first frame does not fill the clip"
key Escape; key Escape
wait "$APP_PID"; status=$?; APP_PID=""
[ "$status" = 0 ] && pass "the window closes with status 0" || fail "the window ended with status $status"

# 5. Not one clip touched the log.
[ "$(md5sum <"$D/bad_skins.txt")" = "$LOG_SUM" ] && [ "$(stat -c %Y.%N "$D/bad_skins.txt")" = "$LOG_TIME" ] \
    && pass "the log's bytes and time never changed" || fail "the log changed"
ls "$D" | grep -q '\.tmp$' && fail "a temporary file was left"

finish
