#!/usr/bin/env bash
# The log under faults, met through the real picker: after each, the file on disk is the old complete log or
# the new complete log, never torn, and the picker keeps running; a save that fails is shown and its picks are
# printed at the end rather than lost.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
start_x

names() {  # a names file with long names and labels, so a full log runs to kilobytes
    for s in 0 1 2 3 4 5; do
        printf 'SKIN|%d|Skin number %d with a long display name\n' "$s" "$s"
        for v in $(seq 0 15); do printf 'VARIANT|%d|%d|Lbl%04d|Variant %d of skin %d\n' "$s" "$v" "$v" "$v" "$s"; done
    done
}
all_flags() { printf '%s' "$HEADER"; for s in 0 1 2 3 4 5; do for v in $(seq 0 15); do printf '%d %d  x y\n' "$s" "$v"; done; done; }

# 1. The log path is a directory: no file to read or write, so the picker refuses to start, saying which, and
#    leaves it as it was.
d="$WORK/dir"; mkdir -p "$d/bad_skins.txt"; names >"$d/skin_data.txt"
(cd "$d" && exec timeout 20 "$EXE" >"$d/out.log" 2>&1); status=$?
[ "$status" = 1 ] && [ "$(wc -l <"$d/out.log")" = 1 ] && grep -q "bad_skins.txt" "$d/out.log" \
    && pass "log is a directory: refused, $(cat "$d/out.log")" \
    || { fail "log is a directory: status $status"; cat "$d/out.log"; }
[ -d "$d/bad_skins.txt" ] && [ -z "$(ls -A "$d/bad_skins.txt")" ] && [ ! -e "$d/bad_skins.txt.tmp" ] \
    && [ ! -e "$d/bad_skins.txt.lock" ] && pass "log is a directory: left as it was, no hold taken" \
    || fail "log is a directory: changed"

# 2. A directory the user may not write to (as a user without rights when the tests run as root): the title line
#    says the log cannot be written, stderr says why, and at the end the picks are printed so none is lost.
d="$WORK/readonly"; mkdir -p "$d"; names >"$d/skin_data.txt"; printf '%s0 1  x y\n' "$HEADER" >"$d/bad_skins.txt"
old=$(md5sum <"$d/bad_skins.txt")
start_app_readonly "$d"
[ "$(pixel 1400 9)" = "14,12,20" ] && pass "read-only directory: no notice before a save" \
    || fail "read-only directory: the title band at (1400, 9) is $(pixel 1400 9) before any save"
click_at 367 122
app_alive && pass "read-only directory: still running" || { fail "read-only directory: the picker died"; cat "$d/out.log"; }
[ "$(md5sum <"$d/bad_skins.txt")" = "$old" ] && pass "read-only directory: old log kept" || fail "read-only: log changed"
sleep 0.3
IFS=, read -r r g b <<<"$(pixel 1400 9)"
[ "$r" -gt 120 ] && [ "$g" -lt 60 ] && pass "read-only directory: the title band shows the notice ($r,$g,$b)" \
    || fail "read-only directory: no notice in the title band ($r,$g,$b)"
import -window root -crop 1500x56+0+0 "$WORK/notice.png" 2>/dev/null
grep -q "cannot write 'bad_skins.txt': .*picks kept in memory" "$d/out.log" \
    && pass "read-only directory: said on stderr: $(grep "cannot write" "$d/out.log")" \
    || { fail "read-only directory: nothing said on stderr"; cat "$d/out.log"; }
press_key Escape; wait_app
[ "$APP_STATUS" = 1 ] && pass "read-only directory: the picks never saved end it with status 1" \
    || fail "read-only directory: status $APP_STATUS"
# the log it should hold, printed whole after the line that says why
sed -n '/never reached/,$p' "$d/out.log" | tail -n +2 >"$WORK/printed"
[ "$(cat "$WORK/printed")" = "${HEADER}0 0  Skin number 0 with a long display name Lbl0000
0 1  Skin number 0 with a long display name Lbl0001" ] && pass "read-only directory: the picks printed at the end" \
    || { fail "read-only directory: the picks were not printed"; cat "$d/out.log"; }
chmod 755 "$d"

# 3. The disk fills up part-way through a save (a file size limit of 1 KiB stands in for it).
d="$WORK/full"; mkdir -p "$d"; names >"$d/skin_data.txt"; all_flags >"$d/bad_skins.txt"
sed -i '/^0 0 /d' "$d/bad_skins.txt"   # the first preview stays, to be clicked
old=$(md5sum <"$d/bad_skins.txt")
start_app "$d" bash -c 'trap "" XFSZ; ulimit -f 1; exec "$0"'
click_at 367 122
app_alive && pass "disk full: still running" || fail "disk full: the picker died"
[ "$(md5sum <"$d/bad_skins.txt")" = "$old" ] && pass "disk full: old log kept whole" || fail "disk full: log changed"
[ ! -e "$d/bad_skins.txt.tmp" ] && pass "disk full: no temporary file left" || fail "disk full: temporary file left"
press_key Escape; wait_app >/dev/null

# 4. Killed in the middle of a storm of saves: every click on the first preview rejects whichever variant
#    has moved into its place, and each one rewrites the log.
d="$WORK/storm"; mkdir -p "$d"; names >"$d/skin_data.txt"
for round in 1 2 3; do
    rm -f "$d/bad_skins.txt"
    start_app "$d"
    xdotool mousemove 367 122
    for i in $(seq $((3 + round * 2))); do xdotool mousedown 1; sleep 0.04; xdotool mouseup 1; sleep 0.03; done
    kill -KILL "$APP_PID"; wait "$APP_PID" 2>/dev/null; APP_PID=""
    if [ -e "$d/bad_skins.txt" ]; then
        whole_log "$d/bad_skins.txt" && pass "storm $round: log whole ($(($(wc -l <"$d/bad_skins.txt") - 2)) entries)" \
            || { fail "storm $round: torn log"; cat -A "$d/bad_skins.txt"; }
    else
        fail "storm $round: no log written"
    fi
done
# 5. A notes file the user may not write, beside a log that can be written (as a user without rights when the
#    tests run as root): a note's save fails, the title line says the notes cannot be written and stderr says why
#    once; a save that works again takes the notice away; at the end the notes that never reached the file are
#    printed whole after one line saying so.
NOTES_HEADER=$'# notes on skin variants, kept beside the rejection log (auto-generated; one line a note)\n# skin_index variant_index<TAB>note, with \\\\ \\t \\n for a backslash, a tab, a line feed\n'
note_first() {  # N over the first preview, $1 typed, Enter
    xdotool mousemove 367 122; sleep 0.3
    xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
    xdotool key n; sleep 0.3; xdotool type --delay 60 "$1"; sleep 0.2; xdotool key Return; sleep 0.5
}
d="$WORK/notes"; mkdir -p "$d"; names >"$d/skin_data.txt"
printf '%s0 1\told note\n' "$NOTES_HEADER" >"$d/bad_skins.notes.txt"; chmod 444 "$d/bad_skins.notes.txt"
start_app "$d" "${NO_OVERRIDE[@]}"
note_first "first"
IFS=, read -r r g b <<<"$(pixel 1400 9)"
[ "$r" -gt 120 ] && [ "$g" -lt 60 ] && pass "read-only notes: the title band shows the notice ($r,$g,$b)" \
    || fail "read-only notes: no notice in the title band ($r,$g,$b)"
[ "$(grep -c "cannot write 'bad_skins.notes.txt': it is read-only; notes kept in memory" "$d/out.log")" = 1 ] \
    && pass "read-only notes: said once on stderr" || { fail "read-only notes: not said once"; cat "$d/out.log"; }
[ "$(cat "$d/bad_skins.notes.txt")" = "${NOTES_HEADER}0 1	old note" ] && pass "read-only notes: the file kept" \
    || fail "read-only notes: the file changed"
chmod 666 "$d/bad_skins.notes.txt"
note_first "+"
[ "$(pixel 1400 9)" = "14,12,20" ] && pass "read-only notes: the notice gone once a save works" \
    || fail "read-only notes: the title band at (1400, 9) is $(pixel 1400 9) after a save that works"
grep -q "'bad_skins.notes.txt' written again: every note is saved" "$d/out.log" \
    && pass "read-only notes: stderr says the file is written again" || fail "read-only notes: no line for the save"
chmod 444 "$d/bad_skins.notes.txt"
note_first "!"
press_key Escape; wait_app
[ "$APP_STATUS" = 1 ] && pass "read-only notes: the notes never saved end it with status 1" \
    || fail "read-only notes: status $APP_STATUS"
sed -n '/the notes never reached .bad_skins.notes.txt./,$p' "$d/out.log" | tail -n +2 >"$WORK/printed"
{ printf '%s' "$NOTES_HEADER"; grep -P '^0 0\t.*!$' "$WORK/printed"; printf '0 1\told note\n'; } >"$WORK/want"
[ "$(wc -l <"$WORK/printed")" = 4 ] && cmp -s "$WORK/printed" "$WORK/want" \
    && pass "read-only notes: the notes printed at the end: $(sed -n 3p "$WORK/printed")" \
    || { fail "read-only notes: the notes were not printed"; cat "$d/out.log"; }
chmod 755 "$d"
finish
