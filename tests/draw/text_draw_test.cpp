// Texts drawn with the user's font: which files are taken as fonts, the characters gathered for it, and the
// frame drawn with it (and, without one, with raylib's own font as always).
#include <gtest/gtest.h>

#include <stdio.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "draw/text_draw.h"
#include "picker/note_field.h"
#include "picker/picker.h"
#include "picker/view.h"
#include "named_catalogue.h"
#include "standin.h"
#include "tiny_fonts.h"
#include "workdir.h"

namespace {
// The smallest file that has a font's shape: the table directory with the tables every font has, each inside
// the file (and each empty). `lastLength` is the length the last table claims.
std::string FontShaped(unsigned lastLength = 12) {
    const char *tags[] = {"cmap", "glyf", "head", "hhea", "hmtx", "maxp"};
    std::string d = {0, 1, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 6; i++) {
        const unsigned length = i == 5 ? lastLength : 12;
        d += tags[i];
        d += std::string(4, '\0');  // checksum
        d += std::string(4, '\0');  // offset 0
        d += {(char)(length >> 24), (char)(length >> 16), (char)(length >> 8), (char)length};
    }
    return d;
}

// A font the check takes: the small TrueType font of the font check's tests.
std::string AFont() { return std::string((const char *)kTinyTrueType, sizeof kTinyTrueType); }

void Write(const char *path, const std::string &bytes) {
    FILE *f = fopen(path, "wb");
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

class TextFont : public InWorkDir {
protected:
    void TearDown() override {
        ForgetTextFont();
        InWorkDir::TearDown();
    }
};
}  // namespace

TEST_F(TextFont, OnlyAFontFileIsTaken) {
    std::filesystem::create_directory("folder");
    Write("notes.txt", "SKIN|0|Name|Sub\n");
    Write("empty.ttf", "");
    Write("short.ttf", FontShaped(1u << 20));             // a table that runs past the end: cut short
    Write("collection.ttc", "ttcf" + FontShaped().substr(4));  // several fonts in one: not taken
    Write("font.ttf", AFont());
    std::string damaged = AFont();
    damaged[0x22c + 10] = (char)0x75;  // .notdef's first contour ends at point 30000, far past its data
    Write("damaged.ttf", damaged);
    struct Case {
        const char *path;
        bool taken;
        const char *says;
    } cases[] = {
        {"missing.ttf", false, "--font 'missing.ttf' cannot be read: no such file, or no permission"},
        {"folder", false, "--font 'folder' cannot be read: not a file"},
        {"notes.txt", false, "--font 'notes.txt' is not a TrueType or OpenType font"},
        {"empty.ttf", false, "--font 'empty.ttf' is not a TrueType or OpenType font"},
        {"short.ttf", false, "--font 'short.ttf' is not a TrueType or OpenType font"},
        {"collection.ttc", false, "--font 'collection.ttc' is not a TrueType or OpenType font"},
        {"damaged.ttf", false, "--font 'damaged.ttf' is a damaged font: its glyph 0 lies outside its glyf table"},
        {"font.ttf", true, ""},
    };
    for (const Case &c : cases) {
        char why[200] = "";
        EXPECT_EQ(ReadTextFont(c.path, why, sizeof why), c.taken) << c.path;
        EXPECT_STREQ(why, c.says) << c.path;
        EXPECT_EQ(TextFontGiven(), c.taken) << c.path;  // a refused file leaves no font behind
    }
}

TEST_F(TextFont, GathersTheCharactersOfNamesAndNotesAndSaysWhenTheDefaultFontLacksOne) {
    struct Case {
        const char *text;
        bool beyond;
    } cases[] = {
        {"Plain names", false},
        {"Crème brûlée ÿ", false},  // Latin-1: the default font has them
        {"Ёлка", true},
        {"€", true},
    };
    for (const Case &c : cases) {
        ForgetTextFont();
        NeedTextCharacters(c.text);
        EXPECT_EQ(NeedsMoreThanDefaultFont(), c.beyond) << c.text;
    }

    // The font is made with printable ASCII and every character of the names and notes, each once.
    ForgetTextFont();
    Write("font.ttf", AFont());
    char why[200];
    ASSERT_TRUE(ReadTextFont("font.ttf", why, sizeof why));
    snprintf(skinMeta[2].name, sizeof skinMeta[2].name, "Ёлка");
    snprintf(notes.text[1][3], sizeof notes.text[1][3], "ёж Ё");
    NeedCatalogueCharacters();
    FontLoads().clear();
    BuildTextFont();
    TextMeasure("a size in use", 13);
    TextMeasure("and another", 20);
    ASSERT_EQ(FontLoads().size(), 2u);
    std::vector<int> want;
    for (int c = 32; c < 127; c++) want.push_back(c);
    for (int c : {0x401, 0x430, 0x436, 0x43A, 0x43B, 0x451}) want.push_back(c);  // Ё а ж к л ё
    for (const FontLoad &f : FontLoads()) EXPECT_EQ(f.codepoints, want) << f.size;

    // A note with a new character makes the font again; one with none does not.
    FontLoads().clear();
    NeedTextCharactersNow("ёж");
    EXPECT_TRUE(FontLoads().empty());
    NeedTextCharactersNow("Жук");
    ASSERT_EQ(FontLoads().size(), 2u);  // the sizes in use, made again
    EXPECT_EQ(FontLoads()[0].codepoints.size(), want.size() + 2);

    // A character typed into a note shows as it is typed, not once the note is kept.
    NoteField field = {};
    FontLoads().clear();
    EXPECT_TRUE(NoteFieldType(&field, 0x3A9));  // Ω
    ASSERT_EQ(FontLoads().size(), 2u);
    const std::vector<int> &made = FontLoads()[0].codepoints;
    EXPECT_NE(std::find(made.begin(), made.end(), 0x3A9), made.end());
}

namespace {
void Probe(float, float, float, float) {}

std::vector<Call> OneFrame(PickerState *st) {
    ClearCalls();
    PickerFrame(st);
    return Calls();
}
}  // namespace

TEST_F(TextFont, TheFrameDrawsEveryTextWithTheFontAtTheSizeItShows) {
    SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS] = {};
    NameFullCatalogue(table, Probe);
    Input() = ScriptedInput();
    FollowWindow();
    PickerState st;
    InitPicker(&st, table);

    // Without a font: raylib's DrawText, nothing else.
    const std::vector<Call> plain = OneFrame(&st);
    int texts = 0;
    for (const Call &c : plain) {
        EXPECT_NE(c.op, Op::TextEx) << c.text;
        texts += c.op == Op::Text;
    }
    ASSERT_GT(texts, 0);

    Write("font.ttf", AFont());
    char why[200];
    ASSERT_TRUE(ReadTextFont("font.ttf", why, sizeof why));
    BuildTextFont();
    struct Case {
        const char *what;
        int screenW, screenH;
        float scale;
    } cases[] = {
        {"1:1", 1500, 860, 1.0f},
        {"twice the size", 3000, 1720, 2.0f},
    };
    for (const Case &k : cases) {
        Input().screenW = k.screenW;
        Input().screenH = k.screenH;
        FollowWindow();
        const std::vector<Call> withFont = OneFrame(&st);
        int drawn = 0;
        for (const Call &c : withFont) {
            EXPECT_NE(c.op, Op::Text) << k.what << ": " << c.text;
            if (c.op != Op::TextEx) continue;
            drawn++;
            // Glyphs made at the pixel size the text shows at in the window.
            EXPECT_EQ(c.font, (int)(c.f[2] * k.scale + 0.5f)) << k.what << ": " << c.text;
            EXPECT_EQ(c.f[3], 0.0f) << k.what << ": " << c.text;  // the font's own spacing
        }
        EXPECT_EQ(drawn, texts) << k.what;
    }
    Input() = ScriptedInput();
    FollowWindow();
}
