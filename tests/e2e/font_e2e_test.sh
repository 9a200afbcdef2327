#!/usr/bin/env bash
# --font: files that are not fonts refused before anything is opened or written, and a sheet drawn with a font
# that has the names' script (without it, a Cyrillic label is drawn as the same question marks as "???").
# Arguments: the picker executable, the source tree.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
SRC=$2
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
[ -r "$FONT" ] || { echo "FAIL: $FONT is missing (scripts/setup.sh --test installs fonts-dejavu-core)"; exit 1; }

snapshot() { (cd "$1" && find . -mindepth 1 -printf '%p %s %T@\n' | sort); }

D="$WORK/d"; mkdir -p "$D" "$WORK/fonts/folder.ttf"
cp "$SRC/skin_data.txt" "$D/"
printf 'SKIN|0|Chronovore|Time-eater\n' >"$WORK/fonts/names.ttf"
: >"$WORK/fonts/empty.ttf"
head -c 4000 "$FONT" >"$WORK/fonts/cut.ttf"

# 1. Not a font: one line naming the file, status 2, nothing written, no window (a display or none).
start_x
before=$(snapshot "$D")
for font in missing.ttf folder.ttf names.ttf empty.ttf cut.ttf; do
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
mkdir -p "$WORK/cyr" "$WORK/ask"
sed 's/^VARIANT|0|0|Clock|/VARIANT|0|0|Час|/' "$SRC/skin_data.txt" >"$WORK/cyr/skin_data.txt"
sed 's/^VARIANT|0|0|Clock|/VARIANT|0|0|???|/' "$SRC/skin_data.txt" >"$WORK/ask/skin_data.txt"
grep -q '^VARIANT|0|0|Час|' "$WORK/cyr/skin_data.txt" || fail "the names file's first label was not replaced"
for d in cyr ask; do
    (cd "$WORK/$d" && timeout 60 "$EXE" --sheet plain.png >/dev/null 2>plain.err) || fail "$d: plain sheet failed"
    (cd "$WORK/$d" && timeout 60 "$EXE" --sheet font.png --font "$FONT" >/dev/null 2>font.err) \
        || fail "$d: sheet with --font failed: $(cat "$WORK/$d/font.err")"
done
cmp -s "$WORK/cyr/plain.png" "$WORK/ask/plain.png" && pass "without --font: Cyrillic drawn as ???, same bytes" \
    || fail "without --font the Cyrillic sheet differs from the ??? one"
cmp -s "$WORK/cyr/font.png" "$WORK/ask/font.png" && fail "with --font the two sheets are the same" \
    || pass "with --font: the Cyrillic label is drawn"
cmp -s "$WORK/ask/plain.png" "$WORK/ask/font.png" && fail "--font changed nothing on the sheet" \
    || pass "--font draws the sheet's texts"
if [ "$(wc -l <"$WORK/cyr/plain.err")" = 1 ] && grep -q -- '--font' "$WORK/cyr/plain.err" && [ ! -s "$WORK/ask/plain.err" ]; then
    pass "the names' script said once: $(cat "$WORK/cyr/plain.err")"
else
    fail "stderr without --font: '$(cat "$WORK/cyr/plain.err")' / '$(cat "$WORK/ask/plain.err")'"
fi
[ ! -s "$WORK/cyr/font.err" ] && pass "with --font nothing said" || fail "with --font: $(cat "$WORK/cyr/font.err")"

finish
