// The team's commands with the seen file beside each log: a rejection cast on an earlier drawing than this
// build's is told apart in the tally, the variants drawn anew since a review are listed, and a merge keeps what
// the newest look at each variant saw.
#include <gtest/gtest.h>
#include <string.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/team.h"
#include "catalogue/catalogue.h"
#include "catalogue/seen.h"
#include "draw/fingerprint.h"
#include "workdir.h"

using TeamSeen = InWorkDir;

namespace {
Tally T;

const std::string kOurs = std::string("# build: ") + kBuildKind + " " + kFingerprintRecipe + "\n";
const std::string kOther = strcmp(kBuildKind, "web") == 0 ? "# build: linux-x86_64\n" : "# build: web\n";

void Name() {
    strcpy(skinMeta[0].name, "Chronovore");
    strcpy(skinMeta[2].name, "Midas");
    strcpy(skinMeta[3].name, "BladeLegend");
    strcpy(varMeta[0][0].label, "Clock");
    strcpy(varMeta[2][6].label, "Regent");
    strcpy(varMeta[3][15].label, "Neon");
}

// What this build draws for a variant, and a drawing it no longer draws.
Fingerprint Now(int s, int v) { return FingerprintDrawing(fns[s][v]); }
Fingerprint Earlier(int s, int v) { return Now(s, v) ^ 0x5a5a5a5a5a5a5a5aull; }

std::string Line(int s, int v, Fingerprint p) {
    char buf[64];
    snprintf(buf, sizeof buf, "%d %d\t%016llx\n", s, v, (unsigned long long)p);
    return buf;
}

void Write(const std::string &path, const std::string &bytes) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    FILE *f = fopen(path.c_str(), "wb");
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

// Reads the logs in the given directories as --tally does; the exit status.
int ReadTeam(const std::vector<std::string> &dirs) {
    Options opt = {};
    opt.task = Task::Tally;
    for (size_t i = 0; i < dirs.size(); i++) opt.logs[i] = dirs[i].c_str();
    opt.logCount = (int)dirs.size();
    return ReadTeamLogs(opt, &T);
}

std::string Text(const char *path) {
    FILE *f = fopen(path, "r");
    if (!f) return "<missing>";
    std::string out;
    char buf[512];
    for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
    fclose(f);
    return out;
}

template <typename F> std::string Printed(F write) {
    FILE *f = fopen("printed.txt", "w");
    write(f);
    fclose(f);
    return Text("printed.txt");
}
}  // namespace

// A vote counts for the drawing now unless its log's seen file says its reviewer saw another drawing of this kind
// of build; an earlier vote is named on a line of its own, and a variant with earlier votes only sorts last.
TEST_F(TeamSeen, TallyTellsVotesOnAnEarlierDrawingApart) {
    Name();
    Write("ann/bad_skins.txt", "2 6\n0 0\n3 15\n");
    Write("ann/bad_skins.seen.txt", kOurs + Line(2, 6, Earlier(2, 6)) + Line(0, 0, Now(0, 0)) +
                                        Line(3, 15, Earlier(3, 15)));
    Write("bo/bad_skins.txt", "2 6\n");  // no seen file: every vote on the drawing now
    Write("cy/bad_skins.txt", "2 6\n0 0\n");
    Write("cy/bad_skins.seen.txt", kOther + Line(2, 6, Earlier(2, 6)) + kOurs + Line(0, 0, Earlier(0, 0)));
    ASSERT_EQ(ReadTeam({"ann", "bo", "cy"}), 0);
    EXPECT_EQ(Printed([](FILE *f) { WriteTallyTable(f, T, fns); }),
              "2/3  2 6  Midas Regent        bo cy\n"
              "     ann: rejected, on an earlier drawing\n"
              "1/3  0 0  Chronovore Clock    ann\n"
              "     cy: rejected, on an earlier drawing\n"
              "0/3  3 15  BladeLegend Neon\n"
              "     ann: rejected, on an earlier drawing\n");
    EXPECT_EQ(T.count[2][6], 3) << "a merge still counts every vote";
}

TEST_F(TeamSeen, ASeenFileThatCannotBeReadStopsTheTally) {
    Write("ann/bad_skins.txt", "2 6\n");
    Write("bo/bad_skins.txt", "2 6\n");
    Write("bo/bad_skins.seen.txt", std::string("\xFF\xFE" "2\0 \0" "6\0", 8));
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadTeam({"ann", "bo"}), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "skin_picker: the seen file 'bo/bad_skins.seen.txt' is saved as UTF-16; save it as UTF-8 and run "
              "again\n");
}

// --list changed: the variants whose drawing differs from the one the log's reviewer last saw.
TEST_F(TeamSeen, ListOfChangedVariants) {
    Name();
    const std::string seen = "# a line it cannot read\n" + kOurs + Line(0, 0, Now(0, 0)) +
                             Line(2, 6, Earlier(2, 6)) + Line(0, 9, 0x1234) + Line(3, 15, Earlier(3, 15)) + kOther +
                             Line(0, 0, Earlier(0, 0));
    const std::string want = "2\t6\tMidas\tRegent\n3\t15\tBladeLegend\tNeon\n";
    Write("team/ann.txt", "");
    Write("team/ann.seen.txt", seen);
    Options opt = {};
    opt.task = Task::List;
    opt.listChanged = true;
    opt.listLog = "team/ann.txt";
    int status = -1;
    EXPECT_EQ(Printed([&](FILE *f) { status = WriteChangedList(f, opt, fns, &T); }), want);
    EXPECT_EQ(status, 0);

    opt.listLog = nullptr;  // the log here
    EXPECT_EQ(Printed([&](FILE *f) { status = WriteChangedList(f, opt, fns, &T); }), "") << "no seen file yet";
    Write(kSeenName, seen);
    EXPECT_EQ(Printed([&](FILE *f) { status = WriteChangedList(f, opt, fns, &T); }), want);
    EXPECT_EQ(status, 0);
}

// The merge's seen file: per variant what the newest look saw, other kinds' lines from the newest file that has
// them; none at all when no log has a seen file.
TEST_F(TeamSeen, MergeKeepsTheNewestLook) {
    Write("ann/bad_skins.txt", "2 6\n0 0\n");
    Write("ann/bad_skins.seen.txt", kOurs + Line(2, 6, 0xa26) + Line(0, 0, 0xa00) + kOther + Line(0, 0, 0xa0));
    Write("bo/bad_skins.txt", "2 6\n");
    Write("bo/bad_skins.seen.txt", kOurs + Line(2, 6, 0xb26) + kOther + Line(2, 6, 0xb0));
    Write("cy/bad_skins.txt", "0 0\n");
    const auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time("ann/bad_skins.seen.txt", now - std::chrono::hours(2));
    std::filesystem::last_write_time("bo/bad_skins.seen.txt", now - std::chrono::hours(1));
    ASSERT_EQ(ReadTeam({"bo", "ann", "cy"}), 0);
    int status = -1;
    EXPECT_EQ(Printed([&](FILE *f) { status = WriteMergedLog(f, T, MergeRule::Any, "merged.txt", fns); }),
              "merged.txt: 2 variants rejected by at least one of 3 reviewers\n"
              "merged.seen.txt: the drawings last seen of 2 variants\n");
    EXPECT_EQ(status, 0);
    const std::string merged = Text("merged.seen.txt");
    EXPECT_NE(merged.find(kOurs + Line(0, 0, 0xa00) + Line(2, 6, 0xb26) + kOther + Line(2, 6, 0xb0)),
              std::string::npos)
        << merged;

    // A seen file at the merge's place that must not be replaced stops it before anything is written.
    std::filesystem::create_directory("other.seen.txt");
    testing::internal::CaptureStderr();
    EXPECT_EQ(WriteMergedLog(stdout, T, MergeRule::Any, "other.txt", fns), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(std::filesystem::exists("other.txt"));

    // No seen files: none written, nothing more said.
    std::filesystem::remove("ann/bad_skins.seen.txt");
    std::filesystem::remove("bo/bad_skins.seen.txt");
    ASSERT_EQ(ReadTeam({"bo", "ann", "cy"}), 0);
    EXPECT_EQ(Printed([&](FILE *f) { status = WriteMergedLog(f, T, MergeRule::Any, "plain.txt", fns); }),
              "plain.txt: 2 variants rejected by at least one of 3 reviewers\n");
    EXPECT_FALSE(std::filesystem::exists("plain.seen.txt"));
}
