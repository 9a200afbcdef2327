# Font files for the --font tests, shared by the desktop and the Windows programs' tests. Source it after lib.sh.
#   FONT          a font with Cyrillic letters (fonts-dejavu-core, a test package)
#   BAD_FONTS     the names of the files make_bad_fonts leaves in a folder, none of them a usable font
#   make_bad_fonts DIR     a folder named like a font, a names file, an empty file and a font cut short, in DIR
#                          (missing.ttf stays absent)
#   make_label_pair SRC DIR   DIR/cyr and DIR/ask, each with SRC's names file whose first label is "Час" or "???":
#                          raylib's own font draws every Cyrillic letter as '?', so their sheets are the same
#                          without --font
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
