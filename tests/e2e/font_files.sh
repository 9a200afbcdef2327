# Font files for the --font tests, shared by the desktop and the Windows programs' tests. Source it after lib.sh.
#   FONT          a font with Cyrillic letters (fonts-dejavu-core, a test package)
#   BAD_FONTS     the names of the files make_bad_fonts leaves in a folder, none of them a usable font
#   make_bad_fonts DIR     a folder named like a font, a names file, an empty file, a font cut short and the
#                          damaged fonts of make_crafted_fonts, in DIR (missing.ttf stays absent)
#   make_label_pair SRC DIR   DIR/cyr and DIR/ask, each with SRC's names file whose first label is "Час" or "???":
#                          raylib's own font draws every Cyrillic letter as '?', so their sheets are the same
#                          without --font
#   compare_label_sheets DIR [HOW]   the sheets plain.png and font.png (written without and with --font) in
#                          DIR/cyr and DIR/ask: the same bytes without the font, different with it; HOW says how
#                          the font was named, in the passing line
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
[ -r "$FONT" ] || { echo "FAIL: $FONT is missing (scripts/setup.sh --test installs fonts-dejavu-core)"; exit 1; }
BAD_FONTS="missing.ttf folder.ttf names.ttf empty.ttf cut.ttf cmap-far.ttf loca-b.ttf loca-zhe.ttf self.ttf"

make_bad_fonts() {
    mkdir -p "$1/folder.ttf"
    printf 'SKIN|0|Chronovore|Time-eater\n' >"$1/names.ttf"
    : >"$1/empty.ttf"
    head -c 4000 "$FONT" >"$1/cut.ttf"
    make_crafted_fonts "$1"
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

# Fonts made from $FONT with a few bytes changed, each of which crashed raylib's font loader once (it follows
# offsets inside the tables without bounds), and one made of itself; none of them may be loaded.
#   cmap-far.ttf   every character map subtable's offset 0x7FFFFF00
#   loca-b.ttf     the glyph index (loca) entry of the glyph for B set to 0x40000000
#   loca-zhe.ttf   the same for Cyrillic zhe (U+0436), a glyph only a note or a name asks for
#   self.ttf       the glyph for A a composite whose one component is A
make_crafted_fonts() {
    perl -e '
        use strict; use warnings;
        my ($src, $dir) = @ARGV;
        open my $fh, "<:raw", $src or die "$src: $!"; local $/; my $font = <$fh>; close $fh;
        my %table;
        for my $i (0 .. unpack("n", substr($font, 4, 2)) - 1) {
            my ($tag, undef, $off, $len) = unpack("a4 N N N", substr($font, 12 + 16 * $i, 16));
            $table{$tag} //= [$off, $len];
        }
        my $long = unpack("n", substr($font, $table{head}[0] + 50, 2));
        sub glyph_of {  # the glyph of a character by the format 4 subtable (platform 3, encoding 1)
            my ($f, $t, $c) = @_;
            my $cmap = $t->{cmap}[0];
            for my $i (0 .. unpack("n", substr($f, $cmap + 2, 2)) - 1) {
                my ($p, $e, $o) = unpack("n n N", substr($f, $cmap + 4 + 8 * $i, 8));
                next unless $p == 3 && $e == 1;
                my $m = $cmap + $o; my $segs = unpack("n", substr($f, $m + 6, 2)) / 2;
                for my $s (0 .. $segs - 1) {
                    my $end = unpack("n", substr($f, $m + 14 + 2 * $s, 2));
                    next if $c > $end;
                    my $start = unpack("n", substr($f, $m + 16 + 2 * $segs + 2 * $s, 2));
                    my $delta = unpack("s>", substr($f, $m + 16 + 4 * $segs + 2 * $s, 2));
                    my $ro_at = $m + 16 + 6 * $segs + 2 * $s; my $ro = unpack("n", substr($f, $ro_at, 2));
                    return 0 if $c < $start;
                    return ($c + $delta) & 0xFFFF if $ro == 0;
                    return unpack("n", substr($f, $ro_at + $ro + 2 * ($c - $start), 2));
                }
            }
            die "no format 4 map";
        }
        sub put { my ($name, $f) = @_; open my $o, ">:raw", "$dir/$name" or die; print $o $f; close $o; }
        my $f = $font; my $cmap = $table{cmap}[0];
        my $maps = unpack("n", substr($f, $cmap + 2, 2));
        substr($f, $cmap + 4 + 8 * $_ + 4, 4) = pack("N", 0x7FFFFF00) for 0 .. $maps - 1;
        put("cmap-far.ttf", $f);
        die "short loca offsets" unless $long == 1;
        for ([ "loca-b.ttf", ord("B") ], [ "loca-zhe.ttf", 0x436 ]) {
            $f = $font; substr($f, $table{loca}[0] + 4 * glyph_of($font, \%table, $_->[1]), 4) = pack("N", 0x40000000);
            put($_->[0], $f);
        }
        my $a = glyph_of($font, \%table, ord("A"));
        my $at = $table{glyf}[0] + unpack("N", substr($font, $table{loca}[0] + 4 * $a, 4));
        $f = $font; substr($f, $at, 2) = pack("n", 0xFFFF);             # one component: A, at (0, 0)
        substr($f, $at + 10, 8) = pack("n n n n", 0x0003, $a, 0, 0);
        put("self.ttf", $f);
    ' "$FONT" "$1"
}
