// The names file: which lines set which texts, and how long texts are cut.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue.h"
#include "standin.h"
#include "workdir.h"

using SkinData = InWorkDir;

TEST_F(SkinData, SkinRecordsSetOrClearBothTexts) {
    struct Case {
        const char *what, *file;
        int skin;
        const char *name, *subtitle;
    } cases[] = {
        {"plain record", "SKIN|2|Midas|Gold and crowns\n", 2, "Midas", "Gold and crowns"},
        {"index past the last skin", "SKIN|2|A|B\nSKIN|7|X|Y\n", 2, "A", "B"},
        {"negative index", "SKIN|0|A|B\nSKIN|-1|X|Y\n", 0, "A", "B"},
        {"index only clears both", "SKIN|2|A|B\nSKIN|2\n", 2, "", ""},
        {"name only clears the subtitle", "SKIN|2|A|B\nSKIN|2|Midas\n", 2, "Midas", ""},
        {"later record wins", "SKIN|1|A|B\nSKIN|1|C|D\n", 1, "C", "D"},
        {"runs of separators collapse", "SKIN||3||Name|||Sub|\n", 3, "Name", "Sub"},
        {"atoi reads the leading number", "SKIN| +4xyz|N|S\n", 4, "N", "S"},
        {"non-number index is skin 0", "SKIN|x|N|S\n", 0, "N", "S"},
        {"CR LF endings are stripped", "SKIN|5|Ascendant|Halo\r\n", 5, "Ascendant", "Halo"},
        {"CRs and LFs in any mix", "SKIN|5|Ascendant|Halo\r\r\n\n", 5, "Ascendant", "Halo"},
        {"a leading blank is not a record", " SKIN|1|A|B\n", 1, "", ""},
        {"a comment is not a record", "#SKIN|1|A|B\n", 1, "", ""},
        {"the prefix is upper case", "skin|1|A|B\n", 1, "", ""},
        {"45-byte name keeps 39 bytes", "SKIN|0|123456789012345678901234567890123456789012345|S\n", 0,
         "123456789012345678901234567890123456789", "S"},
    };
    for (const Case &c : cases) {
        memset(skinMeta, 0, sizeof skinMeta);
        WriteFile("skin_data.txt", c.file);
        LoadSkinData();
        EXPECT_STREQ(skinMeta[c.skin].name, c.name) << c.what;
        EXPECT_STREQ(skinMeta[c.skin].subtitle, c.subtitle) << c.what;
    }
}

// As editors save the names file: a UTF-8 byte-order mark is skipped, so the first record counts; UTF-16 is not
// read, with a warning that says to save it as UTF-8.
TEST_F(SkinData, AByteOrderMarkIsSkippedAndUtf16IsRefusedWithAWarning) {
    struct Case {
        const char *what;
        std::string bytes;
        const char *name;
        bool warns;
    } cases[] = {
        {"a mark before the first record", "\xEF\xBB\xBFSKIN|0|Chronovore|Clocks\n", "Chronovore", false},
        {"UTF-16, little-endian", std::string("\xFF\xFES\0K\0I\0N\0|\0" "0\0|\0X\0\n\0", 20), "", true},
        {"UTF-16, big-endian", std::string("\xFE\xFF\0S\0K\0I\0N\0|\0" "0\0|\0X\0\n", 20), "", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        memset(skinMeta, 0, sizeof skinMeta);
        LogLines().clear();
        WriteFile("skin_data.txt", c.bytes);
        LoadSkinData();
        EXPECT_STREQ(skinMeta[0].name, c.name);
        const bool warned = !LogLines().empty() && LogLines()[0].text.find("save it as UTF-8") != std::string::npos;
        EXPECT_EQ(warned, c.warns);
    }
}

TEST_F(SkinData, VariantRecordsSetLabelAndDescription) {
    struct Case {
        const char *what, *file;
        int skin, slot;
        const char *label, *description;
    } cases[] = {
        {"plain record", "VARIANT|2|0|Coin|A spinning coin\n", 2, 0, "Coin", "A spinning coin"},
        {"empty field moves the rest forward", "VARIANT|2|3||Some description\n", 2, 3, "Some de", ""},
        {"8-byte label keeps 7", "VARIANT|1|1|ABCDEFGH|d\n", 1, 1, "ABCDEFG", "d"},
        {"slot 16 is skipped", "VARIANT|1|16|L|D\n", 1, 15, "", ""},
        {"negative slot is skipped", "VARIANT|1|-1|L|D\n", 1, 0, "", ""},
        {"skin 6 is skipped", "VARIANT|6|0|L|D\n", 5, 0, "", ""},
        {"no slot field is skipped", "VARIANT|1\n", 1, 0, "", ""},
        {"non-number skin is skin 0", "VARIANT|x|2|L|D\n", 0, 2, "L", "D"},
        {"slot without a drawing keeps its texts", "VARIANT|0|9|L|D\n", 0, 9, "L", "D"},
        {"later record replaces both", "VARIANT|4|4|A|B\nVARIANT|4|4|C\n", 4, 4, "C", ""},
        {"extra fields are ignored", "VARIANT|3|2|L|D|more|more\n", 3, 2, "L", "D"},
    };
    for (const Case &c : cases) {
        memset(varMeta, 0, sizeof varMeta);
        WriteFile("skin_data.txt", c.file);
        LoadSkinData();
        EXPECT_STREQ(varMeta[c.skin][c.slot].label, c.label) << c.what;
        EXPECT_STREQ(varMeta[c.skin][c.slot].description, c.description) << c.what;
    }
}

TEST_F(SkinData, LongLinesArriveIn255BytePieces) {
    // 300 bytes: a 255-byte piece, then a 45-byte piece that is a record of its own.
    std::string first = "VARIANT|0|1|Long|" + std::string(255 - 17, 'd');
    std::string second = "VARIANT|0|2|Tail|t";
    second += std::string(45 - second.size(), 'u');
    WriteFile("skin_data.txt", first + second + "\n");
    LoadSkinData();
    EXPECT_STREQ(varMeta[0][1].label, "Long");
    EXPECT_EQ(strlen(varMeta[0][1].description), 119u);  // cut to the field
    EXPECT_STREQ(varMeta[0][2].label, "Tail");
    EXPECT_EQ(varMeta[0][2].description[0], 't');
}

TEST_F(SkinData, EveryFieldStaysTerminatedWhateverTheInput) {
    std::string garbage;
    for (int i = 0; i < 3000; i++) garbage += (char)((i * 37 + 11) % 256);
    WriteFile("skin_data.txt", "SKIN|1|" + std::string(300, 'n') + "\n" + garbage + "\nVARIANT|1|1|" +
                                   std::string(200, 'l') + "|" + std::string(200, 'd') + "\n");
    LoadSkinData();
    for (int s = 0; s < SKIN_COUNT; s++) {
        EXPECT_EQ(skinMeta[s].name[39], 0);
        EXPECT_EQ(skinMeta[s].subtitle[79], 0);
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            EXPECT_EQ(varMeta[s][v].label[7], 0);
            EXPECT_EQ(varMeta[s][v].description[119], 0);
        }
    }
}

TEST_F(SkinData, MissingFileWarnsOnceAndLeavesTextsBlank) {
    LogLines().clear();
    LoadSkinData();
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_EQ(LogLines()[0].level, LOG_WARNING);
    EXPECT_EQ(LogLines()[0].text, "skin_data.txt not found next to the exe \xE2\x80\x94 names will be blank");
    EXPECT_STREQ(skinMeta[0].name, "");
}

TEST_F(SkinData, IndicesBeyondTheIntRangeNameNothing) {
    // atoi would wrap 4294967296 onto 0 and relabel Chronovore's first variant; a number that does not fit names
    // no skin and no slot. Everything else reads as before: a field that is no number is 0.
    struct Case {
        const char *what, *file;
        int skin, slot;  // where "Wrap" lands, or -1
    } cases[] = {
        {"skin past the int range", "VARIANT|4294967296|0|Wrap|x\n", -1, -1},
        {"slot past the int range", "VARIANT|0|4294967296|Wrap|x\n", -1, -1},
        {"slot below the int range", "VARIANT|0|-4294967296|Wrap|x\n", -1, -1},
        {"the largest int is no skin", "VARIANT|2147483647|0|Wrap|x\n", -1, -1},
        {"leading zeros still fit", "VARIANT|000000000000000000002|00000000000000000003|Wrap|x\n", 2, 3},
        {"a field that is no number is 0", "VARIANT|zero|1|Wrap|x\n", 0, 1},
    };
    for (const Case &c : cases) {
        memset(varMeta, 0, sizeof varMeta);
        WriteFile("skin_data.txt", std::string("VARIANT|0|0|Clock|d\n") + c.file);
        EXPECT_EQ(LoadSkinData(), OPEN_DONE) << c.what;
        int wraps = 0;
        for (int s = 0; s < SKIN_COUNT; s++)
            for (int v = 0; v < VARIANT_SLOTS; v++) wraps += strcmp(varMeta[s][v].label, "Wrap") == 0;
        EXPECT_EQ(wraps, c.skin < 0 ? 0 : 1) << c.what;
        if (c.skin >= 0) {
            EXPECT_STREQ(varMeta[c.skin][c.slot].label, "Wrap") << c.what;
        }
        if (c.skin != 0 || c.slot != 0) {
            EXPECT_STREQ(varMeta[0][0].label, "Clock") << c.what;
        }
    }
    // A skin record the same way.
    memset(skinMeta, 0, sizeof skinMeta);
    WriteFile("skin_data.txt", "SKIN|0|Chronovore|Time\nSKIN|4294967296|Wrap|x\n");
    LoadSkinData();
    EXPECT_STREQ(skinMeta[0].name, "Chronovore");
}

// Every text field keeps whole characters: a 2-, 3- or 4-byte character that the field's limit would split is
// left out whole, one that ends at the limit stays.
TEST_F(SkinData, TextsAreCutAtTheLastWholeCharacterThatFits) {
    struct Field {
        const char *what;
        size_t limit;
        const char *record;  // the text goes last
        const char *(*stored)();
    } fields[] = {
        {"label", 7, "VARIANT|1|2|", [] { return (const char *)varMeta[1][2].label; }},
        {"name", 39, "SKIN|1|", [] { return (const char *)skinMeta[1].name; }},
        {"subtitle", 79, "SKIN|1|N|", [] { return (const char *)skinMeta[1].subtitle; }},
        {"description", 119, "VARIANT|1|2|L|", [] { return (const char *)varMeta[1][2].description; }},
    };
    const std::string characters[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x8E\xA8"};  // é, €, an emoji
    for (const Field &f : fields)
        for (const std::string &c : characters)
            for (size_t start = f.limit - c.size(); start < f.limit; start++) {  // ends at the limit, or past it
                const std::string text = std::string(start, 'a') + c + "zz";
                WriteFile("skin_data.txt", f.record + text + "\n");
                LoadSkinData();
                const bool whole = start + c.size() <= f.limit;
                const std::string want = whole ? text.substr(0, f.limit) : text.substr(0, start);
                EXPECT_EQ(std::string(f.stored()), want)
                    << f.what << ", " << c.size() << "-byte character at byte " << start;
            }
}

// Bytes that are not UTF-8 are kept as the file has them, as far as they fit; only a character cut by a limit goes.
TEST_F(SkinData, BytesThatAreNotUtf8StayAsTheyAre) {
    struct Case {
        const char *what;
        std::string label, stored;
    } cases[] = {
        {"a lead byte without its continuation, at the limit", "abcdef\xC3G", "abcdef\xC3"},
        {"a lead byte that ends the field", "abcdef\xE2", "abcdef\xE2"},
        {"a character the file itself cut short", "abc\xE2\x82", "abc\xE2\x82"},
        {"stray continuation bytes across the limit", "abcdef\x80\x80", "abcdef\x80"},
        {"an overlong form's lead byte", "abcdef\xC0\x80", "abcdef\xC0"},
        {"a surrogate's first bytes", "abcde\xED\xA0\x80", "abcde\xED\xA0"},
        {"a lead byte past U+10FFFF", "abcd\xF5\x80\x80\x80", "abcd\xF5\x80\x80"},
        {"bytes of another encoding, inside the limit", "ab\xFF\xFE" "cd", "ab\xFF\xFE" "cd"},
        {"Latin-1 across the limit", "caf\xE9 caf\xE9", "caf\xE9 ca"},
    };
    for (const Case &c : cases) {
        WriteFile("skin_data.txt", "VARIANT|1|2|" + c.label + "|d\n");
        LoadSkinData();
        EXPECT_EQ(std::string(varMeta[1][2].label), c.stored) << c.what;
    }
}

// A line longer than the buffer comes in pieces; a piece that ends inside a character leaves it out, as a field's
// limit does, and the next piece starts where it always did.
TEST_F(SkinData, APieceOfALongLineEndsAtAWholeCharacter) {
    struct Case {
        const char *what;
        std::string end, next;  // the piece's last bytes (up to byte 255 of the line), the next piece's first
        size_t dropped;         // bytes of `end` the description leaves out
    } cases[] = {
        {"a 2-byte character across the piece's end", "\xC3", "\xA9", 1},
        {"a 3-byte character across it, one byte in", "\xE2", "\x82\xAC", 1},
        {"a 3-byte character across it, two bytes in", "\xE2\x82", "\xAC", 2},
        {"a 4-byte character across it, three bytes in", "\xF0\x9F\x8E", "\xA8", 3},
        {"a character that ends the piece", "\xC3\xA9", "x", 0},
        {"a stray lead byte before ASCII", "\xC3", "G", 0},
    };
    for (const Case &c : cases) {
        // The label's field is long (kept to 7 bytes), so the description reaches the piece's end below its limit.
        const std::string head = "VARIANT|0|1|" + std::string(130, 'L') + "|";
        const std::string piece = head + std::string(255 - head.size() - c.end.size(), 'd') + c.end;
        ASSERT_EQ(piece.size(), 255u);
        WriteFile("skin_data.txt", piece + c.next + "tail\nVARIANT|0|2|Next|n\n");
        LoadSkinData();
        const std::string stored = piece.substr(head.size(), piece.size() - head.size() - c.dropped);
        EXPECT_EQ(std::string(varMeta[0][1].description), stored) << c.what;
        EXPECT_STREQ(varMeta[0][2].label, "Next") << c.what;
    }
}
