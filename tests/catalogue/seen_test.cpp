// The seen file: which lines are fingerprints of this kind of build, the exact bytes written, the lines of
// other kinds and the lines it cannot read, which every save keeps; and the picker's marks made from it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "catalogue/seen.h"
#include "draw/fingerprint.h"
#include "workdir.h"

// Checks the seen file from the bytes on disk up to the marks the picker shows. The first tests
// pass a local table through ReadSeenFile and SaveSeenFile and compare whole files; the later ones
// use the globals seen and drawnPrint, where LoadSeen fills the first from disk and a mark means
// that the two disagree on a slot. Those globals outlive a test, so the fixture clears them before
// each one. A new start of the picker is played by clearing seen and calling LoadSeen again, with
// drawnPrint changed in between to stand for a new build.
class SeenFile : public InWorkDir {
protected:
    SeenFile() : InWorkDir(true) {}
    void SetUp() override {
        InWorkDir::SetUp();
        memset(&seen, 0, sizeof seen);
        memset(drawnPrint, 0, sizeof drawnPrint);
        lastSeenSave = SAVE_DONE;
    }
};

namespace {
const std::string kHeader =
    "# the drawing of each variant its reviewer last saw, kept beside the rejection log (auto-generated)\n"
    "# skin_index variant_index<TAB>fingerprint, under the kind of build that made it: compared only within one "
    "kind\n";
const std::string kOurs = std::string("# build: ") + kBuildKind + " " + kFingerprintRecipe + "\n";
// Picked to differ from this build's kind on whatever platform the tests run, so that its section
// is foreign everywhere.
const std::string kOther = std::string("# build: ") + (strcmp(kBuildKind, "web") == 0 ? "linux-x86_64" : "web") + "\n";

// Zero stands for no fingerprint, so counting the nonzero slots of the whole table also finds one
// stored in the wrong slot.
int PrintsHeld(const Seen &s) {
    int n = 0;
    for (int skin = 0; skin < SKIN_COUNT; skin++)
        for (int v = 0; v < VARIANT_SLOTS; v++) n += s.print[skin][v] != 0;
    return n;
}
}  // namespace

TEST(SeenPath, IsTheLogsNameWithSeenBeforeItsTxt) {
    struct Case {
        const char *log, *seen;
    } cases[] = {
        {"bad_skins.txt", "bad_skins.seen.txt"}, {"ann.txt", "ann.seen.txt"},
        {"team/bo/bad_skins.txt", "team/bo/bad_skins.seen.txt"}, {"ANN.TXT", "ANN.seen.TXT"},
        {"log", "log.seen.txt"}, {"dir.txt/log", "dir.txt/log.seen.txt"},
    };
    for (const Case &c : cases) {
        char out[256];
        ASSERT_TRUE(SeenPathOf(c.log, out, sizeof out)) << c.log;
        EXPECT_STREQ(out, c.seen) << c.log;
    }
    // The name bad_skins.seen.txt has 18 characters and needs 19 bytes with its terminator, so
    // this buffer is short by exactly one.
    char small[18];
    EXPECT_FALSE(SeenPathOf("bad_skins.txt", small, sizeof small));
}

TEST_F(SeenFile, ReadsOnlyWellFormedLinesOfThisKindAsFingerprints) {
    // Each case changes one thing about a good line. The NUL case gives its length, 20, because
    // the string would otherwise end before the NUL; the "-2" case cuts the line feed off the
    // build line to lengthen its name, which shows that the name must match whole and not by its
    // beginning.
    struct Case {
        const char *what;
        std::string lines;  // after the header
        int skin, slot;
        Fingerprint print;  // 0: nothing named, the line kept
    } cases[] = {
        {"plain", kOurs + "2 3\t0123456789abcdef", 2, 3, 0x0123456789abcdefull},
        {"CR LF end", kOurs + "5 15\tffffffffffffffff\r", 5, 15, 0xffffffffffffffffull},
        {"upper-case hex", kOurs + "2 3\t0123456789ABCDEF", 2, 3, 0},
        {"15 digits", kOurs + "2 3\t0123456789abcde", 2, 3, 0},
        {"17 digits", kOurs + "2 3\t0123456789abcdef0", 2, 3, 0},
        {"all zeros", kOurs + "2 3\t0000000000000000", 2, 3, 0},
        {"skin out of range", kOurs + "6 0\t0123456789abcdef", 0, 0, 0},
        {"slot out of range", kOurs + "0 16\t0123456789abcdef", 0, 0, 0},
        {"a number beyond int", kOurs + "99999999999 1\t0123456789abcdef", 0, 1, 0},
        {"leading zeros", kOurs + "0002 3\t0123456789abcdef", 2, 3, 0},
        {"a space, not a tab", kOurs + "2 3 0123456789abcdef", 2, 3, 0},
        {"a trailing space", kOurs + "2 3\t0123456789abcdef ", 2, 3, 0},
        {"invalid UTF-8", kOurs + "2 3\t0123456789abcd\xC3(", 2, 3, 0},
        {"a NUL", kOurs + std::string("2 3\t0123456789abcde\0", 20), 2, 3, 0},
        {"before any build line", "2 3\t0123456789abcdef", 2, 3, 0},
        {"another kind's", kOther + "2 3\t0123456789abcdef", 2, 3, 0},
        {"this kind's of the first recipe (the kind alone)", std::string("# build: ") + kBuildKind +
         "\n2 3\t0123456789abcdef", 2, 3, 0},
        {"a kind that only starts as this one", kOurs.substr(0, kOurs.size() - 1) + "-2\n2 3\t0123456789abcdef", 2,
         3, 0},
        {"this kind after another's", kOther + "2 3\t1111111111111111\n" + kOurs + "2 3\t0123456789abcdef", 2, 3,
         0x0123456789abcdefull},
        {"a second line for a slot: the first names it", kOurs + "2 3\t0123456789abcdef\n2 3\t1111111111111111", 2,
         3, 0x0123456789abcdefull},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(kSeenName, kHeader + c.lines + "\n");
        // Left unset on purpose of the check below: the count over the whole table holds only if
        // ReadSeenFile also clears the slots that no line names.
        Seen s;
        const SeenRead got = ReadSeenFile(kSeenName, &s);
        EXPECT_EQ(got.result, OPEN_DONE);
        EXPECT_EQ(s.print[c.skin][c.slot], c.print);
        // A refused line such as "6 0" has no slot of its own to look at, so the whole table is
        // counted to show that it landed nowhere.
        EXPECT_EQ(PrintsHeld(s), c.print != 0 ? 1 : 0);
        EXPECT_EQ(got.prints, c.print != 0 ? 1 : 0);
        EXPECT_GT(got.kept + got.prints, 0);
    }
}

TEST_F(SeenFile, WritesHeaderKindThenFingerprintsInCatalogueOrder) {
    Seen s = {};
    s.print[5][15] = 0xabcdef0123456789ull;
    // A small value shows the padding: 1 must be written as sixteen digits, since the reader
    // refuses fifteen.
    s.print[0][3] = 1;
    ASSERT_EQ(SaveSeenFile(kSeenName, s), SAVE_DONE);
    EXPECT_EQ(ReadFile(kSeenName), kHeader + kOurs + "0 3\t0000000000000001\n5 15\tabcdef0123456789\n");
    Seen back;
    const SeenRead got = ReadSeenFile(kSeenName, &back);
    EXPECT_EQ(got.prints, 2);
    EXPECT_EQ(got.kept, 0);
    EXPECT_EQ(memcmp(&back, &s, sizeof s), 0);
    EXPECT_EQ(ReadFile("bad_skins.seen.txt.tmp"), "<missing>");
}

// Another kind's section and every line that names nothing are copied through in their order; this kind's lines
// that are kept stay in this kind's section, so that no save ever moves one into another kind's.
TEST_F(SeenFile, ASaveKeepsOtherKindsAndLinesItCannotRead) {
    // This kind has two sections here, with a foreign one between them. Slot 0 0 stands twice in
    // the first: the line of ones is read, the line of twos is kept as text. The foreign 0 0 and 1
    // 1 must not reach the table.
    const std::string before = "stray line before any kind\n" + kOurs + "0 0\t1111111111111111\n" +
                               "0 0\t2222222222222222\n" + "junk of this kind\n" + kOther + "0 0\t3333333333333333\n" +
                               "1 1\t4444444444444444\n" + kOurs + "1 2\t5555555555555555\n" +
                               "more junk of this kind\n";
    WriteFile(kSeenName, kHeader + before);
    Seen s;
    const SeenRead got = ReadSeenFile(kSeenName, &s);
    EXPECT_EQ(got.prints, 2);
    EXPECT_EQ(s.print[0][0], 0x1111111111111111ull);
    EXPECT_EQ(s.print[1][2], 0x5555555555555555ull);
    EXPECT_EQ(s.print[1][1], 0u) << "another kind's is never read";
    s.print[0][0] = 0xaaaaaaaaaaaaaaaaull;
    s.print[2][0] = 0xbbbbbbbbbbbbbbbbull;
    ASSERT_EQ(SaveSeenFile(kSeenName, s), SAVE_DONE);
    // The fingerprints of both own sections are gathered under the first build line, so 1 2 moves
    // up from the second and the new 2 0 joins it. The kept lines follow where they were. The
    // second build line of this kind stays, because without it the last junk line would fall into
    // the foreign section.
    const std::string want = kHeader + "stray line before any kind\n" + kOurs + "0 0\taaaaaaaaaaaaaaaa\n" +
                             "1 2\t5555555555555555\n" + "2 0\tbbbbbbbbbbbbbbbb\n" + "0 0\t2222222222222222\n" +
                             "junk of this kind\n" + kOther + "0 0\t3333333333333333\n" + "1 1\t4444444444444444\n" +
                             kOurs + "more junk of this kind\n";
    EXPECT_EQ(ReadFile(kSeenName), want);
    Seen again;
    // An equal count shows that the save neither lost a kept line nor turned a fingerprint it
    // wrote into one.
    EXPECT_EQ(ReadSeenFile(kSeenName, &again).kept, got.kept);
    EXPECT_EQ(memcmp(&again, &s, sizeof s), 0);
    const std::string once = ReadBytes(kSeenName);
    ASSERT_EQ(SaveSeenFile(kSeenName, again), SAVE_DONE);
    EXPECT_EQ(ReadBytes(kSeenName), once) << "a second save changes no byte";
}

TEST_F(SeenFile, AFileThatCannotBeReadIsNeitherReadNorReplaced) {
    // The UTF-16 texts hold NULs, so their length of 14 bytes is given. Their literals are split
    // so that a digit after an escape is not taken as part of it.
    struct Case {
        const char *what;
        std::string bytes;
        OpenResult read;
        SaveResult save;
    } cases[] = {
        {"UTF-16 LE", std::string("\xFF\xFE" "0\0 \0" "0\0\t\0" "1\0\n\0", 14), OPEN_UTF16, SAVE_NOT_READ},
        {"UTF-16 BE", std::string("\xFE\xFF\0" "0\0 \0" "0\0\t\0" "1\0\n", 14), OPEN_UTF16, SAVE_NOT_READ},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + kOurs + "0 0\t0000000000000001\n", OPEN_DONE, SAVE_DONE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(kSeenName, c.bytes);
        // Differs from the 1 in the readable file, so that case has one change to count; the
        // UTF-16 files yield no fingerprint to compare with, and so no change.
        drawnPrint[0][0] = 7;
        EXPECT_EQ(LoadSeen(), c.read);
        EXPECT_EQ(CountChangedDrawings(), c.read == OPEN_DONE ? 1 : 0) << "nothing marked by mistake";
        // Each case starts as if the last save had succeeded, since the message is expected for
        // both UTF-16 files and not just for the first.
        lastSeenSave = SAVE_DONE;
        testing::internal::CaptureStderr();
        EXPECT_EQ(SaveSeen(), c.save);
        const std::string said = testing::internal::GetCapturedStderr();
        if (c.save != SAVE_DONE) {
            EXPECT_EQ(ReadBytes(kSeenName), c.bytes) << "left as it was";
            EXPECT_NE(said.find("cannot write 'bad_skins.seen.txt': it cannot be read"), std::string::npos) << said;
        }
    }
    // A directory under the file's own name gets a result of its own, from the read and from the
    // save alike.
    std::filesystem::remove(kSeenName);
    std::filesystem::create_directory(kSeenName);
    Seen s;
    EXPECT_EQ(ReadSeenFile(kSeenName, &s).result, OPEN_NOT_REGULAR);
    EXPECT_EQ(SaveSeenFile(kSeenName, s), SAVE_NOT_REGULAR);
}

TEST_F(SeenFile, TenMegabytesOfJunkAreReadInFixedMemoryAndNameNothing) {
    // The build line comes first, so the junk stands in this kind's section, where a line that
    // happened to be well formed would count. Four megabytes without a line feed make one huge
    // line; the six that follow are scattered byte values with line feeds among them.
    std::string junk = kOurs + std::string(4u << 20, '\xFF');
    for (size_t i = 0; i < (6u << 20); i++) junk += (char)(i * 2654435761u >> 24);
    // The leading line feed ends the last junk line; without it the good line would be the tail of
    // junk and name nothing.
    junk += "\n4 2\t00000000000000ff\n";
    WriteFile(kSeenName, junk);
    Seen s;
    const SeenRead got = ReadSeenFile(kSeenName, &s);
    EXPECT_EQ(got.result, OPEN_DONE);
    EXPECT_GT(got.kept, 0);
    EXPECT_EQ(s.print[4][2], 0xffu);
    for (int skin = 0; skin < SKIN_COUNT; skin++)
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            if (skin == 4 && v == 2) continue;
            EXPECT_EQ(s.print[skin][v], 0u) << skin << " " << v;
        }
    ASSERT_EQ(SaveSeenFile(kSeenName, s), SAVE_DONE);
    // The junk alone is ten megabytes, so a larger file shows that the save carried it over
    // instead of dropping it.
    EXPECT_GT(ReadBytes(kSeenName).size(), 10u << 20);
}

// The picker's marks: a first run marks nothing; a variant is marked while what its reviewer last saw differs
// from its drawing now, until it is seen; the end of a run sees every unmarked variant and keeps the marks.
TEST_F(SeenFile, MarksComeFromTheFileAndLastUntilSeen) {
    drawnPrint[0][0] = 0x10, drawnPrint[0][1] = 0x11, drawnPrint[3][2] = 0x32, drawnPrint[5][0] = 0x50;
    EXPECT_EQ(LoadSeen(), OPEN_MISSING);
    EXPECT_EQ(CountChangedDrawings(), 0) << "a first run marks nothing";
    // With no file before, the end of the run records all four drawings as seen, which gives the
    // next start something to compare with.
    ASSERT_TRUE(SaveSeenAtExit());
    EXPECT_EQ(ReadFile(kSeenName), kHeader + kOurs + "0 0\t0000000000000010\n0 1\t0000000000000011\n" +
                                       "3 2\t0000000000000032\n5 0\t0000000000000050\n");

    // The drawings of [0][1] and [3][2] change; [5][0] has gone from the build.
    drawnPrint[0][1] = 0x99, drawnPrint[3][2] = 0x98, drawnPrint[5][0] = 0;
    // Forgets the table in memory, so that the marks below can come only from the file.
    memset(&seen, 0, sizeof seen);
    EXPECT_EQ(LoadSeen(), OPEN_DONE);
    // A mark needs a fingerprint on both sides: 5 0 has one in the file but no drawing, 2 2 has
    // neither. Indexes outside the table answer false.
    struct Case {
        int skin, slot;
        bool changed;
    } cases[] = {{0, 0, false}, {0, 1, true},   {3, 2, true},  {5, 0, false},
                 {2, 2, false}, {-1, 0, false}, {0, 16, false}};
    for (const Case &c : cases) EXPECT_EQ(DrawingChanged(c.skin, c.slot), c.changed) << c.skin << " " << c.slot;
    EXPECT_EQ(CountChangedDrawings(), 2);

    MarkDrawingSeen(0, 1);
    MarkDrawingSeen(-1, 0);  // out of range: nothing
    EXPECT_FALSE(DrawingChanged(0, 1));
    EXPECT_EQ(CountChangedDrawings(), 1);
    ASSERT_EQ(SaveSeen(), SAVE_DONE);
    // The end of the run must not take 3 2 as seen: its line keeps 0x32 although the drawing is
    // now 0x98. Slot 0 1 was marked seen, so it holds 0x99.
    ASSERT_TRUE(SaveSeenAtExit());
    EXPECT_EQ(ReadFile(kSeenName), kHeader + kOurs + "0 0\t0000000000000010\n0 1\t0000000000000099\n" +
                                       "3 2\t0000000000000032\n5 0\t0000000000000050\n")
        << "the marked one keeps what was seen; the gone one its line";

    memset(&seen, 0, sizeof seen);
    LoadSeen();
    EXPECT_TRUE(DrawingChanged(3, 2)) << "still marked at the next start";
    EXPECT_EQ(CountChangedDrawings(), 1);
}

// A seen file from before the fingerprints' recipe was named: its fingerprints were made at one size only, so they
// differ from every drawing's now. They mark nothing, and stay in the file, for that older picker, after this
// build's own section.
TEST_F(SeenFile, AnOlderRecipesFingerprintsMarkNothingAndAreKept) {
    drawnPrint[0][0] = 0x10, drawnPrint[2][3] = 0x23;
    // The build line names the kind without the recipe. Both values differ from the drawings set
    // above, so reading them as this build's would give two changes instead of none.
    const std::string older =
        std::string("# build: ") + kBuildKind + "\n0 0\t00000000000000f0\n2 3\t00000000000000f1\n";
    WriteFile(kSeenName, kHeader + older);
    EXPECT_EQ(LoadSeen(), OPEN_DONE);
    EXPECT_EQ(CountChangedDrawings(), 0);
    ASSERT_TRUE(SaveSeenAtExit());
    EXPECT_EQ(ReadFile(kSeenName), kHeader + kOurs + "0 0\t0000000000000010\n2 3\t0000000000000023\n" + older);
}

TEST_F(SeenFile, AnEndWithNothingNewWritesNothing) {
    drawnPrint[1][1] = 0x11;
    WriteFile(kSeenName, kHeader + kOurs + "1 1\t0000000000000011\n");
    const auto before = std::filesystem::last_write_time(kSeenName);
    // Sets the time an hour back, so that even a rewrite with the same bytes would show, however
    // coarse the file system's clock is.
    std::filesystem::last_write_time(kSeenName, before - std::chrono::hours(1));
    LoadSeen();
    ASSERT_TRUE(SaveSeenAtExit());
    EXPECT_EQ(std::filesystem::last_write_time(kSeenName), before - std::chrono::hours(1));
}

TEST_F(SeenFile, AFailedEndSaveSaysWhatTheFileShouldHold) {
    drawnPrint[2][4] = 0x24;
    // There is no file yet, so 2 4 is unmarked and the end of the run has a fingerprint to save.
    LoadSeen();
    // A directory at the temporary file's name makes the save fail before the seen file itself is
    // touched.
    std::filesystem::create_directory("bad_skins.seen.txt.tmp");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveSeenAtExit());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("the seen drawings never reached 'bad_skins.seen.txt'"), std::string::npos) << said;
    EXPECT_NE(said.find(kHeader + kOurs + "2 4\t0000000000000024\n"), std::string::npos) << said;
    EXPECT_EQ(ReadFile(kSeenName), "<missing>");
}
