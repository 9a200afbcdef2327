#!/usr/bin/env bash
# Notes in the real window: N over a preview, typing, Enter -> the notes file beside the log, whose bytes never
# change; Escape in the field drops the edit and the picker keeps running; after a restart the note shows in the
# tooltip under the description. A second note on a variant, and a line added by hand while the picker runs,
# survive the saves.
# Arguments: the picker executable, the source tree.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
src=$2
shot_dir=${E2E_SHOTS:-}

key() { tap_keys "$@"; }
typed() { xdotool type --delay 60 "$1"; sleep 0.3; }
shot() { import -window root "$WORK/$1.png"; [ -n "$shot_dir" ] && cp "$WORK/$1.png" "$shot_dir/$1.png"; }
log_bytes() { if [ -f "$D/bad_skins.txt" ]; then md5sum < "$D/bad_skins.txt"; else echo missing; fi; }
# Pixels of the note's colour (250, 225, 160 over the tooltip's dark box) in a region of screenshot $1.
note_pixels() {
    convert "$WORK/$1.png" -crop "$2" -depth 8 txt:- 2>/dev/null \
        | grep -c -E '\((2[3-5][0-9]),(2[0-2][0-9]),(1[3-6][0-9])\)'
}

NOTES_HEADER=$'# notes on skin variants, kept beside the rejection log (auto-generated; one line a note)\n# skin_index variant_index<TAB>note, with \\\\ \\t \\n for a backslash, a tab, a line feed\n'

start_x
D="$WORK/notes"; mkdir -p "$D"
cp "$src/skin_data.txt" "$D/"
start_app "$D"
before=$(log_bytes)

# 1. N over the first preview, a note typed with letters that are keys elsewhere (x rejects, c compares, p
#    pauses), Enter keeps it.
xdotool mousemove 367 122; sleep 0.3
key n
typed "too busy, x c p"
shot field
key Return
want="${NOTES_HEADER}0 0	too busy, x c p"
[ "$(cat "$D/bad_skins.notes.txt" 2>/dev/null)" = "$want" ] && pass "N, typing and Enter keep the note" \
    || fail "the notes file reads: $(cat -A "$D/bad_skins.notes.txt" 2>/dev/null)"
[ -z "$(tail -c 1 "$D/bad_skins.notes.txt")" ] && pass "the notes file ends in a line feed" || fail "no final line feed"
[ "$(log_bytes)" = "$before" ] && pass "the log's bytes did not change" || fail "the log changed"

# 2. Escape in the field drops the edit; the picker keeps running.
key n
typed "scrap this"
key Escape
sleep 0.5
app_alive && pass "Escape in the field keeps the picker running" || fail "Escape in the field ended the picker"
[ "$(cat "$D/bad_skins.notes.txt")" = "$want" ] && pass "the dropped edit left the note as it was" \
    || fail "after Escape the notes file reads: $(cat -A "$D/bad_skins.notes.txt")"
[ "$(log_bytes)" = "$before" ] && pass "the log's bytes still did not change" || fail "the log changed"

# 3. A second Escape quits; a restart shows the note in the tooltip of the first preview.
key Escape
wait_app
[ "$APP_STATUS" = "0" ] && pass "the next Escape quits" || fail "after the second Escape: $APP_STATUS"
start_app "$D"
xdotool mousemove 60 500; sleep 0.3
xdotool mousemove 367 122; sleep 0.5
shot tooltip
n=$(note_pixels tooltip 700x22+0+44)
[ "$n" -gt 40 ] && pass "after a restart the tooltip shows the note ($n pixels)" \
    || fail "no note in the tooltip after a restart ($n pixels)"
key Escape
wait_app

# 4. Two notes on the first variant (a teammate's second): the first cleared in the window, a line added to the
#    file by hand meanwhile, then a note on the second variant: the teammate's line and the hand's are kept.
D="$WORK/second-note"; mkdir -p "$D"
cp "$src/skin_data.txt" "$D/"
printf '%s0 0\tfirst note\n0 0\tsecond note (teammate)\n' "$NOTES_HEADER" >"$D/bad_skins.notes.txt"
start_app "$D"
xdotool mousemove 367 122; sleep 0.3
key n
key BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
key Return
want="${NOTES_HEADER}0 0	second note (teammate)"
[ "$(cat "$D/bad_skins.notes.txt")" = "$want" ] && pass "clearing the first note keeps the teammate's second" \
    || fail "after clearing the first note: $(cat -A "$D/bad_skins.notes.txt")"
printf '4 2\tadded by hand\n' >>"$D/bad_skins.notes.txt"
xdotool mousemove 682 122; sleep 0.3
key n
typed "sands: too plain"
key Return
want="${NOTES_HEADER}0 1	sands: too plain
0 0	second note (teammate)
4 2	added by hand"
[ "$(cat "$D/bad_skins.notes.txt")" = "$want" ] \
    && pass "a new note keeps the teammate's line and the one added by hand, in their order" \
    || fail "after a note on the second variant: $(cat -A "$D/bad_skins.notes.txt")"
key Escape
wait_app
[ "$APP_STATUS" = "0" ] && pass "and quits with status 0" || fail "status $APP_STATUS"

finish
