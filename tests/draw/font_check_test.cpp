// The font check: a table of fonts with bytes changed where raylib's font loader would follow them outside the
// file (each of them crashed it, or would have), refused with the reason; the fonts as made, taken.
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "draw/font_check.h"
#include "tiny_fonts.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Font files store numbers high byte first, so the bytes 00 01 00 00 read as 65536. Each byte is
// widened before its shift, since a byte of 0x80 or more shifted by 24 would not fit a signed int.
// Nothing checks `at`: all four bytes must lie inside `f`.
uint32_t Get32(const Bytes &f, size_t at) {
    return (uint32_t)f[at] << 24 | (uint32_t)f[at + 1] << 16 | (uint32_t)f[at + 2] << 8 | f[at + 3];
}
unsigned Get16(const Bytes &f, size_t at) { return (unsigned)f[at] << 8 | f[at + 1]; }
// Keeps only the low 16 bits of `v`: -5 cast to uint16_t is 65531 and is stored as FF FB.
void Put16(Bytes &f, size_t at, unsigned v) {
    f[at] = (unsigned char)(v >> 8);
    f[at + 1] = (unsigned char)v;
}
void Put32(Bytes &f, size_t at, uint32_t v) {
    Put16(f, at, v >> 16);
    Put16(f, at + 2, v & 0xFFFF);
}

// Where the table `tag` starts.
size_t TableAt(const Bytes &f, const char *tag) {
    // The table count is at byte 4 and the 16-byte directory records start at byte 12: a tag, a
    // checksum, the table's offset at +8 and its length at +12. The third record is thus at 44,
    // its offset at 52. Tags have no terminator, hence memcmp over four bytes.
    for (unsigned i = 0; i < Get16(f, 4); i++)
        if (!memcmp(&f[12 + 16 * i], tag, 4)) return Get32(f, 12 + 16 * i + 8);
    // ADD_FAILURE marks the test failed but does not stop it, so the caller goes on with offset 0,
    // the start of the file.
    ADD_FAILURE() << "no table " << tag;
    return 0;
}

// The directory record of the table `tag`: its length is at +12.
size_t RecordOf(const Bytes &f, const char *tag) {
    // The same walk as TableAt, but it gives the record's own place, so that a test can change a
    // table's declared length without touching its data.
    for (unsigned i = 0; i < Get16(f, 4); i++)
        if (!memcmp(&f[12 + 16 * i], tag, 4)) return 12 + 16 * i;
    ADD_FAILURE() << "no table " << tag;
    return 0;
}

// The offset of glyph `g` in the glyph index, by its format.
size_t LocaEntry(const Bytes &f, unsigned g) {
    // The field at +50 of head tells the width of the index entries: 1 means four bytes, otherwise
    // two are taken. Glyph 37's entry is then 148 or 74 bytes into loca.
    const bool longOffsets = Get16(f, TableAt(f, "head") + 50) == 1;
    return TableAt(f, "loca") + g * (longOffsets ? 4 : 2);
}
size_t GlyphAt(const Bytes &f, unsigned g) {
    const bool longOffsets = Get16(f, TableAt(f, "head") + 50) == 1;
    const size_t e = LocaEntry(f, g);
    // Two-byte entries hold half the offset, so 0x0010 stands for byte 32 of glyf; four-byte
    // entries hold it in full.
    return TableAt(f, "glyf") + (longOffsets ? Get32(f, e) : Get16(f, e) * 2u);
}

// The character map subtable record of platform `p`, encoding `e`.
size_t MapRecord(const Bytes &f, unsigned p, unsigned e) {
    // cmap has its record count at +2 and 8-byte records from +4: platform, encoding, then a
    // four-byte offset.
    const size_t cmap = TableAt(f, "cmap");
    for (unsigned i = 0; i < Get16(f, cmap + 2); i++)
        if (Get16(f, cmap + 4 + 8 * i) == p && Get16(f, cmap + 4 + 8 * i + 2) == e) return cmap + 4 + 8 * i;
    ADD_FAILURE() << "no map " << p << "/" << e;
    return 0;
}
// A record's offset counts from the start of cmap, not of the file, so the table's own start is
// added. The record is found by its present platform: once a case renumbers it, looking it up
// under the old one fails.
size_t MapAt(const Bytes &f, unsigned p, unsigned e) { return TableAt(f, "cmap") + Get32(f, MapRecord(f, p, e) + 4); }

// Gives one string for both outcomes. `why` starts empty, so a refusal that wrote no reason comes
// back as "" and matches no expected text.
std::string Check(const Bytes &f) {
    char why[200] = "";
    return CheckFontFile(f.data(), f.size(), why, sizeof why) ? "taken" : why;
}

// The expected reasons spell these numbers out as "glyph 2" and "glyph 3", so they must change
// together with the font.
const unsigned kA = 2, kAring = 3;  // the TrueType font's glyphs

}  // namespace

// Each case damages its own copy of a small valid font through `change`, then compares how the
// reason begins. The two unchanged fonts come first: they show that a refusal further down is due
// to the change and not to the font itself.
TEST(FontCheck, RefusesEveryOffsetTheLoaderWouldFollowOutside) {
    struct Case {
        const char *name;
        bool cff;
        // A plain function pointer is enough because the lambdas capture nothing; each finds its
        // place in the font again from the bytes it is given.
        void (*change)(Bytes &);
        const char *said;  // the start of the reason, or "taken"
    } cases[] = {
        {"the TrueType font as made", false, [](Bytes &) {}, "taken"},
        {"the CFF font as made", true, [](Bytes &) {}, "taken"},
        {"another kind of file", false, [](Bytes &f) { memcpy(&f[0], "wOFF", 4); },
         "is not a TrueType or OpenType font"},
        {"a table past the end", false, [](Bytes &f) { Put32(f, 12 + 12, 0x7FFFFFFF); },
         "is not a TrueType or OpenType font"},
        {"every map's offset far out", false,
         [](Bytes &f) {
             // Every record is moved, so no other map is left to fall back on.
             const size_t cmap = TableAt(f, "cmap");
             for (unsigned i = 0; i < Get16(f, cmap + 2); i++) Put32(f, cmap + 4 + 8 * i + 4, 0x7FFFFF00);
         },
         "is a damaged font: its character map (cmap) lies outside"},
        {"no Unicode map", false,
         [](Bytes &f) {
             // The first field of a record is its platform. Platform 1 is Macintosh, so none is
             // left under Unicode (0) or Windows (3).
             const size_t cmap = TableAt(f, "cmap");
             for (unsigned i = 0; i < Get16(f, cmap + 2); i++) Put16(f, cmap + 4 + 8 * i, 1);
         },
         "is a damaged font: it has no Unicode character map"},
        {"a map of a kind the loader cannot read", false, [](Bytes &f) { Put16(f, MapAt(f, 3, 10), 14); },
         "is a damaged font: its character map is of a kind"},
        {"format 12: more groups than the table holds", false,
         [](Bytes &f) { Put32(f, MapAt(f, 3, 10) + 12, 0x10000000); },
         "is a damaged font: its character map (cmap) lies outside"},
        {"format 12: a group naming glyphs far past the font's", false,
         [](Bytes &f) { Put32(f, MapAt(f, 3, 10) + 16 + 8, 60000); },
         "is a damaged font: its horizontal metrics (hmtx) are cut short"},
        {"format 4 (the format 12 map not Unicode): segments past the table", false,
         [](Bytes &f) {
             // Renumbering the format 12 map's platform takes it out of the choice, which leaves
             // the format 4 map under 3/1 to be read. Without this the change below would go
             // unnoticed.
             Put16(f, MapRecord(f, 3, 10), 1);
             // The field at +6 is twice the segment count, so 0xFFFE claims 32767 segments.
             Put16(f, MapAt(f, 3, 1) + 6, 0xFFFE);
         },
         "is a damaged font: its character map (cmap) lies outside"},
        {"format 4: a search of forty steps", false,
         [](Bytes &f) {
             Put16(f, MapRecord(f, 3, 10), 1);
             // The field at +10 is the number of halving steps in the segment search.
             Put16(f, MapAt(f, 3, 1) + 10, 40);
         },
         "is a damaged font: its character map's search runs past"},
        {"format 4: the search's first step far out", false,
         [](Bytes &f) {
             Put16(f, MapRecord(f, 3, 10), 1);
             // The field at +12 is the distance in bytes of the search's first jump, here 65534.
             Put16(f, MapAt(f, 3, 1) + 12, 0xFFFE);
         },
         "is a damaged font: its character map (cmap) lies outside"},
        {"no long metrics", false, [](Bytes &f) { Put16(f, TableAt(f, "hhea") + 34, 0); },
         "is a damaged font: its horizontal metrics (hmtx) are cut short"},
        {"more long metrics than the table holds", false, [](Bytes &f) { Put16(f, TableAt(f, "hhea") + 34, 65535); },
         "is a damaged font: its horizontal metrics (hmtx) are cut short"},
        {"ascent equal to descent", false,
         [](Bytes &f) { Put16(f, TableAt(f, "hhea") + 4, Get16(f, TableAt(f, "hhea") + 6)); },
         "is a damaged font: its ascent is not above its descent"},
        {"more glyphs than the glyph index holds", false,
         [](Bytes &f) {
             // With one long metric, 5000 glyphs need 4 + 4999 * 2 = 10002 bytes of hmtx, so the
             // metrics are the reason expected here.
             Put16(f, TableAt(f, "maxp") + 4, 5000);
             Put16(f, TableAt(f, "hhea") + 34, 1);
         },
         "is a damaged font: its horizontal metrics (hmtx) are cut short"},
        {"a glyph index of an unknown kind", false, [](Bytes &f) { Put16(f, TableAt(f, "head") + 50, 2); },
         "is a damaged font: its glyph index (loca) is of an unknown kind"},
        {"a glyph's offset past its table", false, [](Bytes &f) { Put16(f, LocaEntry(f, kA), 0xFFF0); },
         "is a damaged font: its glyph 2 lies outside its glyf table"},
        {"a glyph with more points than its data", false,
         [](Bytes &f) { Put16(f, GlyphAt(f, kA) + 10 + 2 * (Get16(f, GlyphAt(f, kA)) - 1), 60000); },
         "is a damaged font: its glyph 2 lies outside its glyf table"},
        {"a glyph with more contours than its data", false, [](Bytes &f) { Put16(f, GlyphAt(f, kA), 30000); },
         "is a damaged font: its glyph 2 lies outside its glyf table"},
        {"a glyph's box 30000 units wide", false,
         [](Bytes &f) { Put16(f, GlyphAt(f, kA) + 6, 30000); },
         "is a damaged font: its glyph 2 has a box of"},
        {"a glyph's box upside down", false,
         [](Bytes &f) { Put16(f, GlyphAt(f, kA) + 8, (unsigned)(uint16_t)-5); },
         "is a damaged font: its glyph 2 has a box of"},
        {"a composite made of itself", false, [](Bytes &f) { Put16(f, GlyphAt(f, kAring) + 12, kAring); },
         "is a damaged font: its glyph 3 is made of itself"},
        {"a composite whose components run past the table", false,
         [](Bytes &f) {
             const size_t at = GlyphAt(f, kAring) + 10;  // the first component says another follows, for ever
             Put16(f, at, Get16(f, at) | 32);
             // A component is two bytes of flags, two of glyph number, then its offsets: four
             // bytes if flag 1 says words, otherwise two.
             size_t second = at + 4 + ((Get16(f, at) & 1) ? 4 : 2);
             const unsigned flags = Get16(f, at);
             // A scale may follow: two bytes for one factor (flag 8), four for separate x and y
             // (64), eight for a full matrix (128). With word offsets and one factor the second
             // component starts 4 + 4 + 2 = 10 bytes after the first.
             second += (flags & 8) ? 2 : (flags & 64) ? 4 : (flags & 128) ? 8 : 0;
             // Flag 32 says that another component follows. Set on the second one too, it leads
             // the walk on into whatever bytes come next.
             Put16(f, second, Get16(f, second) | 32);
         },
         "is a damaged font: its glyph 3 lies outside its glyf table"},
        {"a composite's part scaled and moved beyond 16 bits", false,
         [](Bytes &f) {
             const size_t first = GlyphAt(f, kAring) + 10;
             unsigned flags = Get16(f, first);
             size_t second = first + 4 + ((flags & 1) ? 4 : 2);
             second += (flags & 8) ? 2 : (flags & 64) ? 4 : (flags & 128) ? 8 : 0;
             flags = Get16(f, second);
             // The fixed positions below hold only for this layout: x at +4, y at +6, scale at +8.
             // A failed ASSERT returns from this lambda alone, and the case then runs on the font
             // as it stands.
             ASSERT_EQ(flags & (1 | 2 | 8), 1u | 2u | 8u) << "the half-size A: offset in words, one scale";
             Put16(f, second + 6, 32000);  // y
             // The scale is a signed number with 14 fraction bits, so 0x7FFF is 32767 / 16384,
             // just under 2. A y of 32000 leaves only 767 units below the 16-bit maximum.
             Put16(f, second + 8, 0x7FFF);  // a scale of 2
         },
         "is a damaged font: its glyph 3 places a part beyond a glyph's coordinates"},
        {"CFF: its header's size past the table", true, [](Bytes &f) { f[TableAt(f, "CFF ") + 2] = 250; },
         "is a damaged font: its CFF outlines lie outside their table"},
        {"CFF: more glyphs than outlines", true,
         [](Bytes &f) {
             Put16(f, TableAt(f, "maxp") + 4, 5);
             // The declared length grows along with the glyph count so that the metrics suffice
             // and the outline count is what gets refused.
             Put32(f, RecordOf(f, "hmtx") + 12, 12);  // the metrics of the fifth glyph in the file's padding
         },
         "is a damaged font: its CFF outlines are fewer than its glyphs"},
    };
    const Bytes trueType(kTinyTrueType, kTinyTrueType + sizeof kTinyTrueType);
    const Bytes cff(kTinyCff, kTinyCff + sizeof kTinyCff);
    for (const Case &c : cases) {
        // A fresh copy for each case, so that no change carries over into the next.
        Bytes f = c.cff ? cff : trueType;
        c.change(f);
        const std::string said = Check(f);
        // Only the start is compared, as several reasons go on with details; the full text is
        // printed on failure.
        EXPECT_EQ(said.compare(0, strlen(c.said), c.said), 0) << c.name << ": " << said;
        EXPECT_EQ(said.find('\n'), std::string::npos) << c.name;
    }
}

// The loader reads a CFF table as if it ran on for 512 MB: cut anywhere, the table is refused.
TEST(FontCheck, ACffTableCutShortIsRefused) {
    const Bytes cff(kTinyCff, kTinyCff + sizeof kTinyCff);
    const size_t record = RecordOf(cff, "CFF ");
    // Only the length in the directory shrinks, from 0 up to one byte short of the real one; the
    // table's bytes stay in the file. The bound is read from the unchanged `cff`. Which reason is
    // given does not matter here, only that there is one.
    for (uint32_t length = 0; length < Get32(cff, record + 12); length++) {
        Bytes f = cff;
        Put32(f, record + 12, length);
        EXPECT_NE(Check(f), "taken") << "the CFF table cut to " << length << " bytes";
    }
}

// A CFF glyph's drawing program is run as the loader runs it: a path far larger than the font, or a program that
// would run for ever (subroutines calling each other over and over), is refused.
TEST(FontCheck, HostileCffDrawingProgramsAreRefused) {
    struct Case {
        const unsigned char *font;
        size_t size;
        const char *said;
    } cases[] = {
        {kCffFarPath, sizeof kCffFarPath,
         "is a damaged font: its glyph 2 draws a path far larger than the font's height"},
        {kCffLongProgram, sizeof kCffLongProgram, "is a damaged font: its glyph 2 draws for too long"},
    };
    // The whole reason must match here, not just its start.
    for (const Case &c : cases) EXPECT_EQ(Check(Bytes(c.font, c.font + c.size)), c.said);
}

// The font the loader's crashes were found with (Debian 12's DejaVu Sans, fonts-dejavu-core): as installed it is
// taken; with the glyph index entry of B or of Cyrillic zhe set far out, refused naming the glyph.
TEST(FontCheck, DejaVuSansWithItsGlyphIndexChanged) {
    FILE *in = fopen("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "rb");
    if (!in) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    Bytes font;
    // `c` is an int so that a byte of 0xFF, read as 255, is not taken for EOF, which is negative.
    for (int c; (c = fgetc(in)) != EOF;) font.push_back((unsigned char)c);
    fclose(in);
    EXPECT_EQ(Check(font), "taken");
    struct Case { unsigned glyph; const char *said; } cases[] = {
        {37, "is a damaged font: its glyph 37 lies outside its glyf table"},    // B
        {971, "is a damaged font: its glyph 971 lies outside its glyf table"},  // zhe
    };
    for (const Case &c : cases) {
        Bytes f = font;
        // Four bytes are written, which is exactly one entry in an index of long offsets. Glyph
        // 37's entry also marks where glyph 36 ends, yet the reason has to name 37.
        Put32(f, LocaEntry(f, c.glyph), 0x40000000);
        EXPECT_EQ(Check(f), c.said);
    }
}
