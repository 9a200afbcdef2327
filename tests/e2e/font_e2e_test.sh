#!/usr/bin/env bash
# --font: files that are not fonts refused before anything is opened or written, and a sheet drawn with a font
# that has the names' script (without it, a Cyrillic label is drawn as the same question marks as "???").
# Arguments: the picker executable, the source tree.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
source "$here/font_files.sh"
SRC=$2

snapshot() { (cd "$1" && find . -mindepth 1 -printf '%p %s %T@\n' | sort); }

D="$WORK/d"; mkdir -p "$D"
cp "$SRC/skin_data.txt" "$D/"
make_bad_fonts "$WORK/fonts"

# 1. Not a font: one line naming the file, status 2, nothing written, no window (a display or none).
start_x
before=$(snapshot "$D")
for font in $BAD_FONTS; do
    for args in "--sheet out.png" "--clip out.gif" ""; do
        # shellcheck disable=SC2086
        out=$(cd "$D" && timeout 20 "$EXE" --font "$WORK/fonts/$font" $args 2>"$WORK/err"); status=$?
        lines=$(wc -l <"$WORK/err")
        if [ "$status" = 2 ] && [ -z "$out" ] && [ "$lines" = 1 ] && grep -q -- "--font '.*$font'" "$WORK/err"; then
            pass "refused: --font $font ${args:-(the window)} -> $(cat "$WORK/err")"
        else
            fail "refused: --font $font $args: status $status, $lines line(s): $(cat "$WORK/err")"
        fi
    done
done
[ "$(snapshot "$D")" = "$before" ] && pass "refused fonts write nothing" || fail "a refused font left a file"

# 2. A sheet whose first label is Cyrillic, beside one whose label is "???": the same picture with raylib's own
#    font (which draws each Cyrillic letter as '?'), and the start says once that --font draws them; different
#    pictures with a font that has the letters, and nothing said.
make_label_pair "$SRC" "$WORK"
for d in cyr ask; do
    (cd "$WORK/$d" && timeout 60 "$EXE" --sheet plain.png >/dev/null 2>plain.err) || fail "$d: plain sheet failed"
    (cd "$WORK/$d" && timeout 60 "$EXE" --sheet font.png --font "$FONT" >/dev/null 2>font.err) \
        || fail "$d: sheet with --font failed: $(cat "$WORK/$d/font.err")"
done
compare_label_sheets "$WORK"
if [ "$(wc -l <"$WORK/cyr/plain.err")" = 1 ] && grep -q -- '--font' "$WORK/cyr/plain.err" && [ ! -s "$WORK/ask/plain.err" ]; then
    pass "the names' script said once: $(cat "$WORK/cyr/plain.err")"
else
    fail "stderr without --font: '$(cat "$WORK/cyr/plain.err")' / '$(cat "$WORK/ask/plain.err")'"
fi
[ ! -s "$WORK/cyr/font.err" ] && pass "with --font nothing said" || fail "with --font: $(cat "$WORK/cyr/font.err")"

# A font that lacks some of the names' characters: the start names them, once, on stderr (they show as '?').
mkdir -p "$WORK/cjk"
sed 's/^VARIANT|0|0|Clock|/VARIANT|0|0|Час|中文 /' "$SRC/skin_data.txt" >"$WORK/cjk/skin_data.txt"
(cd "$WORK/cjk" && timeout 60 "$EXE" --sheet s.png --font "$FONT" >"$WORK/cjk/out" 2>"$WORK/cjk/err") \
    || fail "the sheet with characters the font lacks failed: $(cat "$WORK/cjk/err")"
if [ "$(wc -l <"$WORK/cjk/err")" = 1 ] && grep -q "has no glyph for 2 characters of the names or notes (shown as ?): 中 文$" \
    "$WORK/cjk/err" && [ ! -s "$WORK/cjk/out" ]; then
    pass "the characters the font lacks said once: $(cat "$WORK/cjk/err")"
else
    fail "characters the font lacks: '$(cat "$WORK/cjk/err")' / stdout '$(cat "$WORK/cjk/out")'"
fi

# 3. The line about the default font is said once when any text the run draws needs more than it, wherever that
#    text comes from, and not for texts it never draws: the case, how often the line is said, the command. Each case
#    runs in a folder of the shipped names with the files its case says.
#      names        a Cyrillic label in the names file
#      notes        a Cyrillic note beside the log (the window draws notes; a sheet of one log does not)
#      tally-notes  a Cyrillic note beside one of the tally's logs (its sheet draws them; its table on stdout is no
#                   drawing)
#      plain        nothing beyond the default font
warn_case() {  # $1: the case, $2: the folder; fills it
    mkdir -p "$2/ann" "$2/bo"
    cp "$SRC/skin_data.txt" "$2/"
    printf '2 6\n' >"$2/ann/bad_skins.txt"; printf '2 6\n' >"$2/bo/bad_skins.txt"
    case $1 in
    names) sed -i 's/^VARIANT|0|0|Clock|/VARIANT|0|0|Час|/' "$2/skin_data.txt" ;;
    notes) printf '0 0\tЧас идёт\n' >"$2/bad_skins.notes.txt" ;;
    tally-notes) printf '2 6\tзолото\n' >"$2/ann/bad_skins.notes.txt" ;;
    esac
}
n=0
while IFS='|' read -r kind said command; do
    n=$((n + 1)); W="$WORK/warn-$n"; warn_case "$kind" "$W"
    if [ "$command" = window ]; then
        start_app "$W"
        kill "$APP_PID"; wait "$APP_PID" 2>/dev/null; APP_PID=""
        err="$W/out.log"
    else
        # shellcheck disable=SC2086
        (cd "$W" && timeout 60 "$EXE" $command </dev/null >/dev/null 2>"$W/err"); err="$W/err"
    fi
    lines=$(grep -c -- "default font cannot draw.*--font FILE" "$err")
    [ "$lines" = "$said" ] && pass "$kind, $command: the line said $said time(s)" \
        || fail "$kind, $command: the line said $lines time(s), not $said: $(cat "$err")"
done <<'CASES'
names|1|--sheet s.png
names|1|--clip c.gif --seconds 0.1 --fps 10
names|1|window
notes|1|window
notes|0|--sheet s.png
tally-notes|1|--tally ann bo --sheet t.png
tally-notes|0|--tally ann bo
plain|0|window
plain|0|--sheet s.png
plain|0|--tally ann bo --sheet t.png
CASES

finish
