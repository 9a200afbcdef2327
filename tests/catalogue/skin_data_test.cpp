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
