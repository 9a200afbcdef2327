// The notes file: its name beside a log, which lines are notes, the exact bytes written, and the lines it
// cannot read, which every save keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/notes.h"
#include "workdir.h"

class NotesFile : public InWorkDir {
protected:
    NotesFile() : InWorkDir(true) {}
    void SetUp() override {
        InWorkDir::SetUp();
        memset(&notes, 0, sizeof notes);
    }
};

namespace {
const std::string kHeader =
    "# notes on skin variants, kept beside the rejection log (auto-generated; one line a note)\n"
    "# skin_index variant_index<TAB>note, with \\\\ \\t \\n for a backslash, a tab, a line feed\n";

int NotesHeld(const Notes &n) {
    int count = 0;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) count += HasNote(n, s, v);
    return count;
}
}  // namespace

TEST(NotesPath, IsTheLogsNameWithNotesBeforeItsTxt) {
    struct Case {
        const char *log, *notes;
    } cases[] = {
        {"bad_skins.txt", "bad_skins.notes.txt"},   {"ann.txt", "ann.notes.txt"},
        {"team/bo/bad_skins.txt", "team/bo/bad_skins.notes.txt"},
        {"ANN.TXT", "ANN.notes.TXT"},                {"log", "log.notes.txt"},
        {"dir.txt/log", "dir.txt/log.notes.txt"},    {"/.txt", "/.txt.notes.txt"},
    };
    for (const Case &c : cases) {
        char out[256];
        ASSERT_TRUE(NotesPathOf(c.log, out, sizeof out)) << c.log;
        EXPECT_STREQ(out, c.notes) << c.log;
    }
    char small[16];
    EXPECT_FALSE(NotesPathOf("bad_skins.txt", small, sizeof small));
}

TEST_F(NotesFile, ReadsOnlyWellFormedLinesAsNotes) {
    const std::string longest(NOTE_MAX, 'a');
    struct Case {
        const char *what;
        std::string line;
        int skin, slot;
        const char *note;  // null: the line is kept, not read
    } cases[] = {
        {"plain", "2 3\ttoo busy", 2, 3, "too busy"},
        {"escapes", "0 0\ta\\\\b\\tc\\nd", 0, 0, "a\\b\tc\nd"},
        {"UTF-8", "5 15\teyes \xE2\x80\x94 too small \xF0\x9F\x91\x80", 5, 15, "eyes \xE2\x80\x94 too small \xF0\x9F\x91\x80"},
        {"CR LF end", "1 2\tclash\r", 1, 2, "clash"},
        {"several CRs at the end", "1 2\tclash\r\r\r", 1, 2, "clash"},
        {"a CR inside", "1 2\tcl\rash", 1, 2, nullptr},
        {"280 bytes", "4 4\t" + longest, 4, 4, longest.c_str()},
        {"281 bytes", "4 4\t" + longest + "b", 4, 4, nullptr},
        {"skin out of range", "6 0\tx", 0, 0, nullptr},
        {"slot out of range", "0 16\tx", 0, 0, nullptr},
        {"spaces, not a tab", "0 1 x", 0, 1, nullptr},
        {"no text", "0 1\t", 0, 1, nullptr},
        {"unknown escape", "0 1\ta\\qb", 0, 1, nullptr},
        {"lone backslash at the end", "0 1\tab\\", 0, 1, nullptr},
        {"invalid UTF-8", "0 1\tbad \xC3(", 0, 1, nullptr},
        {"overlong encoding", "0 1\t\xC0\xAF", 0, 1, nullptr},
        {"surrogate", "0 1\t\xED\xA0\x80", 0, 1, nullptr},
        {"NUL", std::string("0 1\ta\0b", 7), 0, 1, nullptr},
        {"comment", "# 0 1\tx", 0, 1, nullptr},
        {"negative", "-0 1\tx", 0, 1, nullptr},
        {"leading zeros past three digits", "0000 1\tx", 0, 1, nullptr},
    };
    for (const Case &c : cases) {
        WriteFile(kNotesName, kHeader + c.line + "\n");
        const NotesRead got = ReadNotesFile(kNotesName, &notes);
        EXPECT_EQ(got.result, OPEN_DONE) << c.what;
        EXPECT_EQ(got.notes, c.note ? 1 : 0) << c.what;
        EXPECT_EQ(got.unreadable, c.note ? 0 : 1) << c.what;
        EXPECT_EQ(NotesHeld(notes), c.note ? 1 : 0) << c.what;
        if (c.note) {
            EXPECT_STREQ(notes.text[c.skin][c.slot], c.note) << c.what;
        }
    }
}

TEST_F(NotesFile, NoFileHoldsNoNotes) {
    strcpy(notes.text[1][1], "left over");
    const NotesRead got = ReadNotesFile(kNotesName, &notes);
    EXPECT_EQ(got.result, OPEN_MISSING);
    EXPECT_EQ(NotesHeld(notes), 0);
}

TEST_F(NotesFile, WritesHeaderThenNotesInCatalogueOrderEscaped) {
    ASSERT_TRUE(SetNote(&notes, 3, 4, "tab\there"));
    ASSERT_TRUE(SetNote(&notes, 0, 9, "two\nlines \\ one slash"));
    ASSERT_TRUE(SetNote(&notes, 3, 1, "clashes with Cartographer \xE2\x80\x94 palette"));
    ASSERT_EQ(SaveNotes(), SAVE_DONE);
    const std::string body = kHeader +
                             "0 9\ttwo\\nlines \\\\ one slash\n"
                             "3 1\tclashes with Cartographer \xE2\x80\x94 palette\n"
                             "3 4\ttab\\there\n";
    EXPECT_EQ(ReadBytes(kNotesName), WithLineEnds(body, TextLineEnd()));
    EXPECT_EQ(ReadFile("bad_skins.notes.txt.tmp"), "<missing>");

    // Read back, with either line end: the same notes.
    const Notes saved = notes;
    for (const char *end : {"\n", "\r\n"}) {
        WriteFile(kNotesName, WithLineEnds(body, end));
        LoadNotes();
        EXPECT_EQ(memcmp(&saved, &notes, sizeof notes), 0) << (end[1] ? "CR LF" : "LF");
    }
}

TEST_F(NotesFile, NoteTextsAreBoundedValidUtf8) {
    const std::string longest(NOTE_MAX, 'x');
    struct Case {
        const char *what;
        std::string text;
        bool note;
    } cases[] = {
        {"empty: no note", "", true},          {"280 bytes", longest, true},
        {"281 bytes", longest + "x", false},   {"two-byte character", "\xC3\xA9", true},
        {"cut character", "\xC3", false},      {"carriage return", "a\rb", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(IsNoteText(c.text.data(), c.text.size()), c.note) << c.what;
        strcpy(notes.text[0][0], "before");
        EXPECT_EQ(SetNote(&notes, 0, 0, c.text.c_str()), c.note) << c.what;
        EXPECT_STREQ(notes.text[0][0], c.note ? c.text.c_str() : "before") << c.what;
    }
    EXPECT_FALSE(SetNote(&notes, SKIN_COUNT, 0, "x"));
    EXPECT_FALSE(SetNote(&notes, 0, -1, "x"));
}

TEST_F(NotesFile, LinesItCannotReadSurviveEverySave) {
    const std::string overlong(5000, 'z');
    const std::string kept = "# a reviewer's own comment\n"
                             "9 9\tfrom another version\n"
                             "2 2\tsecond note on the same slot\n"
                             "0 1\tbad \xFF byte\n" +
                             std::string("0 2\tnul \0 inside\n", 17) + "3 3\t" + overlong + "\n";
    WriteFile(kNotesName, kHeader + "2 2\tfirst note\n\n" + kept + "1 0\tlast line, no line feed");
    NotesRead got = ReadNotesFile(kNotesName, &notes);
    EXPECT_EQ(got.notes, 2);
    EXPECT_EQ(got.unreadable, 6);
    EXPECT_EQ(LoadNotes(), OPEN_DONE);
    EXPECT_STREQ(notes.text[1][0], "last line, no line feed");

    // A note changed, one removed, one added: the notes are rewritten, the other lines follow as they were.
    SetNote(&notes, 2, 2, "changed");
    SetNote(&notes, 1, 0, "");
    SetNote(&notes, 0, 5, "new");
    ASSERT_EQ(SaveNotes(), SAVE_DONE);
    const std::string once = ReadFile(kNotesName);
    EXPECT_EQ(once, kHeader + "0 5\tnew\n2 2\tchanged\n" + kept);

    // Read and saved again: the same bytes, the same notes.
    got = ReadNotesFile(kNotesName, &notes);
    EXPECT_EQ(got.notes, 2);
    EXPECT_EQ(got.unreadable, 6);
    EXPECT_EQ(LoadNotes(), OPEN_DONE);
    ASSERT_EQ(SaveNotes(), SAVE_DONE);
    EXPECT_EQ(ReadFile(kNotesName), once);
}

// A save replaces only the lines the picker read as its own notes (or wrote last): a second note on a slot, a
// line added or changed by hand while it runs, stay, in their order, after its notes; where both name a slot, the
// picker's note comes first and is the one read at the next start.
TEST_F(NotesFile, ASaveKeepsEveryLineItDidNotRead) {
    struct Case {
        const char *what;
        std::string start;  // the file when the picker starts
        std::string added;  // appended to it by hand while the picker runs ("" : nothing)
        std::string edited; // or the whole file as a hand edit leaves it
        std::vector<std::pair<std::pair<int, int>, const char *>> edits;  // the picker's, one save each
        std::string after;  // the file after the last save
        std::vector<std::pair<std::pair<int, int>, const char *>> next;  // notes read at the next start
    } cases[] = {
        {"a teammate's second note, the first cleared",
         "0 0\tfirst note\n0 0\tsecond note (teammate)\n", "", "",
         {{{0, 0}, ""}, {{0, 1}, "sands: too plain"}},
         "0 1\tsands: too plain\n0 0\tsecond note (teammate)\n",
         {{{0, 0}, "second note (teammate)"}, {{0, 1}, "sands: too plain"}}},
        {"the same note twice, the first changed",
         "2 6\tsame\n2 6\tsame\n", "", "", {{{2, 6}, "changed"}, {{1, 1}, "x"}},
         "1 1\tx\n2 6\tchanged\n2 6\tsame\n", {{{2, 6}, "changed"}, {{1, 1}, "x"}}},
        {"a note added by hand on another variant",
         "0 0\tmine\n", "4 2\tby hand\n# and a comment\n", "", {{{1, 1}, "x"}},
         "0 0\tmine\n1 1\tx\n4 2\tby hand\n# and a comment\n",
         {{{0, 0}, "mine"}, {{1, 1}, "x"}, {{4, 2}, "by hand"}}},
        {"a note added by hand on the variant the picker notes",
         "", "1 1\tby hand\n", "", {{{1, 1}, "picker's"}},
         "1 1\tpicker's\n1 1\tby hand\n", {{{1, 1}, "picker's"}}},
        {"the picker's own line changed by hand",
         "0 0\tmine\n", "", "0 0\tmine, edited by hand\n", {{{3, 3}, "x"}},
         "0 0\tmine\n3 3\tx\n0 0\tmine, edited by hand\n", {{{0, 0}, "mine"}, {{3, 3}, "x"}}},
        {"a note removed by hand comes back while the picker holds it",
         "0 0\tmine\n5 5\tother\n", "", "5 5\tother\n", {{{3, 3}, "x"}},
         "0 0\tmine\n3 3\tx\n5 5\tother\n", {{{0, 0}, "mine"}, {{3, 3}, "x"}, {{5, 5}, "other"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(kNotesName, kHeader + c.start);
        ASSERT_EQ(LoadNotes(), OPEN_DONE);
        if (!c.edited.empty()) WriteFile(kNotesName, kHeader + c.edited);
        if (!c.added.empty()) WriteFile(kNotesName, ReadBytes(kNotesName) + c.added);
        for (const auto &e : c.edits) {
            ASSERT_TRUE(SetNote(&notes, e.first.first, e.first.second, e.second));
            ASSERT_EQ(SaveNotes(), SAVE_DONE);
        }
        EXPECT_EQ(ReadFile(kNotesName), kHeader + c.after);
        ASSERT_EQ(LoadNotes(), OPEN_DONE);
        Notes want = {};
        for (const auto &n : c.next) SetNote(&want, n.first.first, n.first.second, n.second);
        for (int s = 0; s < SKIN_COUNT; s++)
            for (int v = 0; v < VARIANT_SLOTS; v++) EXPECT_STREQ(notes.text[s][v], want.text[s][v]) << s << " " << v;
    }
}

// A notes file that is there but cannot be read as text is never replaced: the picker refuses to start on it, and
// a save meanwhile leaves it as it was. A UTF-8 byte-order mark is passed over, as in the log.
TEST_F(NotesFile, AUtf16FileIsNeitherReadNorReplaced) {
    struct Case {
        const char *what;
        std::string bytes;
        OpenResult read;
        int notes;
    } cases[] = {
        {"UTF-16 LE", std::string("\xFF\xFE" "0\0 \0" "0\0\t\0x\0\n\0", 14), OPEN_UTF16, 0},
        {"UTF-16 BE", std::string("\xFE\xFF\0" "0\0 \0" "0\0\t\0x\0\n", 14), OPEN_UTF16, 0},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" "0 0\tx\n", OPEN_DONE, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(kNotesName, c.bytes);
        EXPECT_EQ(LoadNotes(), c.read);
        EXPECT_EQ(NotesHeld(notes), c.notes);
        SetNote(&notes, 2, 2, "new");
        lastNotesSave = SAVE_DONE;
        testing::internal::CaptureStderr();
        EXPECT_EQ(SaveNotes(), c.read == OPEN_DONE ? SAVE_DONE : SAVE_NOT_READ);
        const std::string said = testing::internal::GetCapturedStderr();
        if (c.read == OPEN_DONE) {
            EXPECT_EQ(ReadFile(kNotesName), kHeader + "0 0\tx\n2 2\tnew\n");
        } else {
            EXPECT_EQ(ReadBytes(kNotesName), c.bytes) << "left as it was";
            EXPECT_NE(said.find("cannot write 'bad_skins.notes.txt': it cannot be read"), std::string::npos) << said;
        }
        EXPECT_EQ(ReadFile("bad_skins.notes.txt.tmp"), "<missing>");
    }
}

TEST_F(NotesFile, FiftyMegabytesOfJunkAreReadInFixedMemory) {
    // Junk without a line feed, junk lines of every byte, then a note: the note is read, the junk kept.
    std::string junk(32u << 20, '\xFF');
    for (size_t i = 0; i < (18u << 20); i++) junk += (char)(i * 2654435761u >> 24);
    junk += "\n4 2\tafter the junk\n";
    WriteFile(kNotesName, junk);
    const NotesRead got = ReadNotesFile(kNotesName, &notes);
    EXPECT_EQ(got.result, OPEN_DONE);
    EXPECT_GT(got.unreadable, 0);
    EXPECT_EQ(LoadNotes(), OPEN_DONE);
    EXPECT_STREQ(notes.text[4][2], "after the junk");
    ASSERT_EQ(SaveNotes(), SAVE_DONE);
    const std::string saved = ReadBytes(kNotesName);
    const std::string header = WithLineEnds(kHeader, TextLineEnd());  // CR LF on Windows
    EXPECT_EQ(saved.compare(0, header.size(), header), 0);
    EXPECT_GT(saved.size(), 50u << 20);
}

TEST_F(NotesFile, AFailedSaveKeepsTheNotesForTheNextOne) {
    // A folder where the temporary file goes: the save fails and leaves the old file.
    WriteFile(kNotesName, kHeader + "0 0\told\n");
    LoadNotes();
    std::filesystem::create_directory("bad_skins.notes.txt.tmp");
    SetNote(&notes, 0, 0, "newer");
    testing::internal::CaptureStderr();
    EXPECT_EQ(SaveNotes(), SAVE_NO_TEMP);
    SetNote(&notes, 5, 1, "added while it failed");
    EXPECT_EQ(SaveNotes(), SAVE_NO_TEMP);
    EXPECT_EQ(lastNotesSave, SAVE_NO_TEMP);
    EXPECT_EQ(ReadFile(kNotesName), kHeader + "0 0\told\n");
    // Said once for the reason, not once a save.
    const std::string failing = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(failing.begin(), failing.end(), '\n'), 1) << failing;
    EXPECT_NE(failing.find("cannot write 'bad_skins.notes.txt': cannot create 'bad_skins.notes.txt.tmp'"),
              std::string::npos) << failing;
    EXPECT_NE(failing.find("; notes kept in memory until a save succeeds\n"), std::string::npos) << failing;

    // At the end of a run that cannot save them, the file as it should be follows one line saying so.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveNotesAtExit());
    const std::string atExit = testing::internal::GetCapturedStderr();
    const std::string whole = kHeader + "0 0\tnewer\n5 1\tadded while it failed\n";
    const size_t said = atExit.find("the notes never reached 'bad_skins.notes.txt'; what it should hold follows");
    ASSERT_NE(said, std::string::npos) << atExit;
    EXPECT_EQ(atExit.substr(atExit.find('\n', said) + 1), whole);

    std::filesystem::remove("bad_skins.notes.txt.tmp");
    testing::internal::CaptureStderr();
    EXPECT_EQ(SaveNotes(), SAVE_DONE);
    SaveNotes();
    const std::string again = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadFile(kNotesName), whole);
    EXPECT_EQ(std::count(again.begin(), again.end(), '\n'), 1) << again;
    EXPECT_NE(again.find("'bad_skins.notes.txt' written again: every note is saved\n"), std::string::npos) << again;
    EXPECT_TRUE(SaveNotesAtExit()) << "nothing left to save";
}

TEST_F(NotesFile, NotesNeverTouchTheLog) {
    WriteFile("bad_skins.txt", "2 3  Midas Regent\n");
    SetNote(&notes, 2, 3, "too busy");
    ASSERT_EQ(SaveNotes(), SAVE_DONE);
    EXPECT_EQ(ReadBytes("bad_skins.txt"), "2 3  Midas Regent\n");
}
