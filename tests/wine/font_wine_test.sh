#!/usr/bin/env bash
# --font in the Windows program under Wine: files that are not fonts refused by one line with status 2, nothing
# written; a sheet whose first label is Cyrillic drawn with the font (without it, byte for byte the sheet of "???");
# the window with the font, its names drawn and a click on a preview reaching the log. The font's paths are spelled
# as Windows users write them (backslashes, a drive letter) and one lies in a folder named in Cyrillic, where a
# sheet named in Cyrillic is written too.
# Arguments: skin_picker.exe, the source tree.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/lib.sh"
source "$here/../e2e/font_files.sh"
source "$here/wine_lib.sh"
SRC=$2

start_wine 1920x1080
wineserver -p </dev/null >/dev/null 2>&1
wine cmd /c exit 0 </dev/null >/dev/null 2>&1

# The path $1 as Windows spells it: Wine's drive Z: is the root, every separator a backslash.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

snapshot() { (cd "$1" && find . -mindepth 1 -printf '%p %s %T@\n' | sort); }

D="$WORK/d"; mkdir -p "$D"
cp "$SRC/skin_data.txt" "$D/"
make_bad_fonts "$WORK/fonts"
CYR_DIR="$WORK/Шрифты"; mkdir -p "$CYR_DIR"
cp "$FONT" "$CYR_DIR/"

# 1. Not a font: one line naming the file, status 2, nothing written, for a sheet and for the window; the path once
#    whole with a drive letter, once relative.
before=$(snapshot "$D")
for font in $BAD_FONTS; do
    for spelling in "$(windows_path "$WORK/fonts/$font")" "..\\fonts\\$font"; do
        for args in "--sheet out.png" ""; do
            # shellcheck disable=SC2086
            out=$(cd "$D" && timeout 120 wine "$EXE" --font "$spelling" $args 2>"$WORK/err"); status=$?
            err=$(tr -d '\r' <"$WORK/err")
            if [ "$status" = 2 ] && [ -z "$out" ] && [ "$(grep -c . <<<"$err")" = 1 ] \
                && grep -qF -- "--font '$spelling'" <<<"$err"; then
                pass "refused: --font $spelling ${args:-(the window)} -> $err"
            else
                fail "refused: --font $spelling $args: status $status: $err"
            fi
        done
    done
done
[ "$(snapshot "$D")" = "$before" ] && pass "refused fonts write nothing" || fail "a refused font left a file"

# 2. A sheet whose first label is Cyrillic beside one whose label is "???": the same bytes without --font (and the
#    start says once that --font draws them), different with the font from the Cyrillic folder, by either spelling.
make_label_pair "$SRC" "$WORK"
for d in cyr ask; do
    (cd "$WORK/$d" && timeout 120 wine "$EXE" --sheet plain.png >/dev/null 2>plain.err) \
        || fail "$d: plain sheet failed (status $?): $(cat "$WORK/$d/plain.err")"
    (cd "$WORK/$d" && timeout 120 wine "$EXE" --sheet font.png --font '..\Шрифты\DejaVuSans.ttf' >/dev/null \
        2>font.err) || fail "$d: sheet with --font failed (status $?): $(cat "$WORK/$d/font.err")"
done
compare_label_sheets "$WORK" " (a folder named in Cyrillic)"
if [ "$(grep -c . "$WORK/cyr/plain.err")" = 1 ] && grep -q -- '--font' "$WORK/cyr/plain.err" \
    && [ ! -s "$WORK/ask/plain.err" ]; then
    pass "the names' script said once: $(tr -d '\r' <"$WORK/cyr/plain.err")"
else
    fail "stderr without --font: '$(cat "$WORK/cyr/plain.err")' / '$(cat "$WORK/ask/plain.err")'"
fi
[ ! -s "$WORK/cyr/font.err" ] && pass "with --font nothing said" || fail "with --font: $(cat "$WORK/cyr/font.err")"
(cd "$WORK/cyr" && timeout 120 wine "$EXE" --sheet whole.png --font "$(windows_path "$CYR_DIR/DejaVuSans.ttf")" \
    >/dev/null 2>&1) && cmp -s "$WORK/cyr/whole.png" "$WORK/cyr/font.png" \
    && pass "the same font by a whole Windows path: the same sheet" || fail "the font by a whole Windows path"
(cd "$WORK/cyr" && timeout 120 wine "$EXE" -C '..\Шрифты' --sheet 'лист.png' >/dev/null 2>"$WORK/err") \
    && [ "$(head -c 4 "$CYR_DIR/лист.png" | tail -c 3)" = PNG ] \
    && pass "-C into the folder named in Cyrillic: a sheet named in Cyrillic written there" \
    || fail "-C into the Cyrillic folder: $(cat "$WORK/err"); $(ls "$CYR_DIR")"

# 3. The window with the font: its names drawn (the screenshot), a click on the Cyrillic preview reaching the log.
start_app "$WORK/cyr" bash -c 'exec wine "$0" --font "..\Шрифты\DejaVuSans.ttf"'
import -window root "$WORK/window.png"
[ -n "${E2E_SHOTS:-}" ] && cp "$WORK/window.png" "$E2E_SHOTS/wine-font.png"
[ "$(pixel 1300 20)" = "14,12,20" ] && pass "the window opened with the font" || fail "background is $(pixel 1300 20)"
# Chronovore slot 0, labelled Час
click_logs 367 122 "$WORK/cyr" "0 0  Chronovore Час" "a click rejects 0 0, its Cyrillic label in the log"
escape_ends

finish
