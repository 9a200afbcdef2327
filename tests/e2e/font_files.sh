# Font files for the --font tests, shared by the desktop and the Windows programs' tests. Source it after lib.sh.
#   FONT          a font with Cyrillic letters (fonts-dejavu-core, a test package)
#   BAD_FONTS     the names of the files make_bad_fonts leaves in a folder, none of them a usable font
#   make_bad_fonts DIR     a folder named like a font, a names file, an empty file and a font cut short, in DIR
#                          (missing.ttf stays absent)
#   make_label_pair SRC DIR   DIR/cyr and DIR/ask, each with SRC's names file whose first label is "Час" or "???":
#                          raylib's own font draws every Cyrillic letter as '?', so their sheets are the same
#                          without --font
#   compare_label_sheets DIR [HOW]   the sheets plain.png and font.png (written without and with --font) in
#                          DIR/cyr and DIR/ask: the same bytes without the font, different with it; HOW says how
#                          the font was named, in the passing line
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
[ -r "$FONT" ] || { echo "FAIL: $FONT is missing (scripts/setup.sh --test installs fonts-dejavu-core)"; exit 1; }
BAD_FONTS="missing.ttf folder.ttf names.ttf empty.ttf cut.ttf"

make_bad_fonts() {
    mkdir -p "$1/folder.ttf"
    printf 'SKIN|0|Chronovore|Time-eater\n' >"$1/names.ttf"
    : >"$1/empty.ttf"
    head -c 4000 "$FONT" >"$1/cut.ttf"
}

make_label_pair() {
    mkdir -p "$2/cyr" "$2/ask"
    sed 's/^VARIANT|0|0|Clock|/VARIANT|0|0|Час|/' "$1/skin_data.txt" >"$2/cyr/skin_data.txt"
    sed 's/^VARIANT|0|0|Clock|/VARIANT|0|0|???|/' "$1/skin_data.txt" >"$2/ask/skin_data.txt"
    grep -q '^VARIANT|0|0|Час|' "$2/cyr/skin_data.txt" || fail "the names file's first label was not replaced"
}

compare_label_sheets() {
    cmp -s "$1/cyr/plain.png" "$1/ask/plain.png" && pass "without --font: Cyrillic drawn as ???, same bytes" \
        || fail "without --font the Cyrillic sheet differs from the ??? one"
    cmp -s "$1/cyr/font.png" "$1/ask/font.png" && fail "with --font the two sheets are the same" \
        || pass "with --font${2:-}: the Cyrillic label is drawn"
    cmp -s "$1/ask/plain.png" "$1/ask/font.png" && fail "--font changed nothing on the sheet" \
        || pass "--font draws the sheet's texts"
}
