// The team's commands with notes: each reviewer's notes under the tally's rows, the noted-only rows after them,
// the merged notes file beside a merge, and the list of noted variants.
#include <gtest/gtest.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/team.h"
#include "catalogue/catalogue.h"
#include "catalogue/notes.h"
#include "workdir.h"

namespace {
// Writes small rejection logs and notes files for a few reviewers, reads them back as a tally, and
// compares the printed table, the merged notes file and the note list with exact text. The tally
// tests call ReadTeam first, which fills T and then N from T; the list test fills its own Notes
// directly. This header starts the notes files written here and must also start the merged one,
// byte for byte.
const std::string kNotesHeader =
    "# notes on skin variants, kept beside the rejection log (auto-generated; one line a note)\n"
    "# skin_index variant_index<TAB>note, with \\\\ \\t \\n for a backslash, a tab, a line feed\n";

// At file level so that the lambdas given to Printed can use T and N without capturing them.
// ReadTeam passes both to the readers again on each call.
Tally T;
TallyNotes N;

// dir does double duty: it is the directory that gets created and the reviewer's name in the
// expected output, such as "ann: too busy".
struct Reviewer {
    std::string dir, log, notes;  // notes: the notes file's lines after its header
    // Tells a missing notes file from one with nothing but its header, which is what empty notes
    // with true here produces.
    bool hasNotes;
};

}  // namespace

class TeamNotes : public InWorkDir {
protected:
    // Writes each reviewer's log (and notes file) in its directory and reads them all as --tally does.
    void ReadTeam(const std::vector<Reviewer> &team) {
        strcpy(skinMeta[0].name, "Chronovore");
        strcpy(skinMeta[2].name, "Midas");
        strcpy(varMeta[0][0].label, "Clock");
        strcpy(varMeta[2][6].label, "Regent");
        std::vector<const char *> args;
        // Has to be a reference: args keeps pointers into each dir string until ReadTally has run,
        // and a copy made per iteration would be destroyed before that.
        for (const Reviewer &r : team) {
            std::filesystem::create_directories(r.dir);
            WriteFile((r.dir + "/bad_skins.txt").c_str(), r.log);
            if (r.hasNotes) WriteFile((r.dir + "/bad_skins.notes.txt").c_str(), kNotesHeader + r.notes);
            args.push_back(r.dir.c_str());
        }
        int which = 0, other = 0;
        ASSERT_EQ(ReadTally(args.data(), (int)args.size(), &T, &which, &other), TallyProblem::None);
        ASSERT_EQ(ReadTallyNotes(T, &N, &which), TallyProblem::None);
    }

    template <typename F> std::string Printed(F write) {
        FILE *f = fopen("printed.txt", "w");
        write(f);
        // Closing comes before reading because the text may still be in the stream's buffer.
        fclose(f);
        return ReadFile("printed.txt");
    }
};

TEST_F(TeamNotes, TallyPrintsEachReviewersNoteUnderItsRow) {
    // In the third case bo's empty log still counts towards the total, so ann's rejection shows as
    // 1/2. Her note on 0 0, which nobody rejected, gives a 0/2 row with no names after it.
    struct Case {
        const char *what;
        std::vector<Reviewer> team;
        std::string table;
    } cases[] = {
        {"no notes files: the table as without notes",
         {{"ann", "2 6\n", "", false}, {"bo", "2 6\n0 0\n", "", false}},
         "2/2  2 6  Midas Regent        ann bo\n"
         "1/2  0 0  Chronovore Clock    bo\n"},
        {"notes under rejected rows, in the reviewers' order, escaped",
         {{"ann", "2 6\n", "2 6\ttoo busy\n", true}, {"bo", "2 6\n0 0\n", "0 0\tline\\none\n2 6\tbusy\\ttoo\n", true}},
         "2/2  2 6  Midas Regent        ann bo\n"
         "     ann: too busy\n"
         "     bo: busy\\ttoo\n"
         "1/2  0 0  Chronovore Clock    bo\n"
         "     bo: line\\none\n"},
        {"noted but rejected by nobody: a 0/N row after the others; a slot without a drawing is none",
         {{"ann", "2 6\n", "0 0\tkeep, but smaller\n0 9\tno drawing here\n", true}, {"bo", "", "", true}},
         "1/2  2 6  Midas Regent        ann\n"
         "0/2  0 0  Chronovore Clock\n"
         "     ann: keep, but smaller\n"},
    };
    for (const Case &c : cases) {
        ReadTeam(c.team);
        EXPECT_EQ(Printed([](FILE *f) { WriteTallyTable(f, T, fns, &N); }), c.table) << c.what;
        // Empties the directory between cases; otherwise a reviewer without a notes file could
        // pick up the one an earlier case left in the same place.
        for (const auto &entry : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(entry.path());
    }
}

TEST_F(TeamNotes, MergeWritesEveryReviewersNotesBesideItsLog) {
    // The notes on 0 0 are merged although nobody rejected it, and they come first in the result
    // though ann's file lists them last. The message counts variants, 2, not the three notes.
    ReadTeam({{"ann", "2 6\n", "2 6\ttoo busy\n0 0\ttab\\there\n", true},
              {"bo", "2 6\n", "2 6\teyes too small\n", true},
              {"cy", "", "", false}});
    int status = -1;
    EXPECT_EQ(Printed([&](FILE *f) { status = WriteMergedNotes(f, T, N, "merged.txt"); }),
              "merged.notes.txt: notes on 2 variants\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFile("merged.notes.txt"),
              kNotesHeader + "0 0\tann: tab\\there\n2 6\tann: too busy | bo: eyes too small\n");

    // Into a directory: beside its bad_skins.txt.
    std::filesystem::create_directory("out");
    EXPECT_EQ(WriteMergedNotes(stdout, T, N, "out"), 0);
    EXPECT_EQ(ReadFile("out/bad_skins.notes.txt"), ReadFile("merged.notes.txt"));

    // Joined notes longer than a note are cut on a whole character, with "...".
    std::string longNote;
    while (longNote.size() < NOTE_MAX - 4) longNote += "\xE2\x80\x94";
    // The loop adds three-byte dashes until at most three bytes are missing from NOTE_MAX - 1, so
    // bo's note fits on its own. With the 20 characters of "ann: too busy | bo: " before it, the
    // joined text is too long and has to be cut.
    strcpy(N.log[1].text[2][6], longNote.c_str());
    char joined[NOTE_MAX + 1];
    ASSERT_TRUE(JoinNotes(T, N, 2, 6, joined, sizeof joined));
    const std::string j = joined;
    EXPECT_LE(j.size(), (size_t)NOTE_MAX);
    EXPECT_EQ(j.substr(0, 18), "ann: too busy | bo");
    EXPECT_EQ(j.substr(j.size() - 3), "...");
    EXPECT_TRUE(IsNoteText(joined, j.size()));
}

TEST_F(TeamNotes, MergeWithoutNotesWritesNoNotesFile) {
    ReadTeam({{"ann", "2 6\n", "", false}, {"bo", "2 6\n", "", true}});
    EXPECT_EQ(Printed([](FILE *f) { WriteMergedNotes(f, T, N, "merged.txt"); }), "");
    EXPECT_FALSE(std::filesystem::exists("merged.notes.txt"));
    // One left from an earlier merge is brought up to date: no notes now.
    WriteFile("merged.notes.txt", kNotesHeader + "2 6\told\n");
    // The stale file is rewritten to its header and stays in place, whereas the call above, with
    // no file there, created none.
    EXPECT_EQ(WriteMergedNotes(stdout, T, N, "merged.txt"), 0);
    EXPECT_EQ(ReadFile("merged.notes.txt"), kNotesHeader);
}

TEST_F(TeamNotes, ListOfNotesForScripts) {
    strcpy(skinMeta[0].name, "Chronovore");
    strcpy(skinMeta[3].name, "BladeLegend");
    strcpy(varMeta[3][15].label, "Neon");
    // Static, so the lambda below can use it without a capture. The memset matters when the test
    // is repeated in one process, where the old texts would still be there.
    static Notes n;
    memset(&n, 0, sizeof n);
    strcpy(n.text[3][15], "too\tbright\nand \\ loud");
    strcpy(n.text[0][1], "kept, but why");
    strcpy(n.text[0][9], "no drawing in this slot");
    // Slot 0 1 has no label, and its empty field stays, which keeps the note in the fifth column.
    // The tab and line feed inside a note become two characters each, so a script can split on
    // tabs and lines.
    EXPECT_EQ(Printed([](FILE *f) { WriteNoteList(f, fns, n); }),
              "0\t1\tChronovore\t\tkept, but why\n"
              "3\t15\tBladeLegend\tNeon\ttoo\\tbright\\nand \\\\ loud\n");
}
