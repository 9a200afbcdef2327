// The compare set and view: the set's rules, the cells' layout with every drawing inside its cell, and the view
// driven through the frame with the stand-in: deciding there with the log after each step, undo and redo, the keys
// that open and close it, and that the frame with the set empty is what it was.
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "picker/compare.h"
#include "picker/keys.h"
#include "picker/picker.h"
#include "drawcheck.h"
#include "extent.h"
#include "frame_fixture.h"
#include "standin.h"

// ---- the set ----------------------------------------------------------------------------------------------

TEST(CompareSet, AddsInOrderTakesOutRenumbersAndRefusesAFifth) {
    struct Step {
        const char *what;
        int skin, slot;
        double now;
        CompareChange change;
        const char *members;  // skin.slot of each member, in their numbers' order
        double noticeUntil;
    } steps[] = {
        {"the first is number 1", 0, 3, 1.0, CompareChange::Added, "0.3", 0.0},
        {"the second is number 2", 4, 0, 1.0, CompareChange::Added, "0.3 4.0", 0.0},
        {"the same slot of another family is another variant", 4, 3, 1.0, CompareChange::Added, "0.3 4.0 4.3", 0.0},
        {"the first taken out: the others move up", 0, 3, 1.0, CompareChange::Removed, "4.0 4.3", 0.0},
        {"added again, it comes last", 0, 3, 1.0, CompareChange::Added, "4.0 4.3 0.3", 0.0},
        {"four", 5, 8, 2.0, CompareChange::Added, "4.0 4.3 0.3 5.8", 0.0},
        {"a fifth changes nothing but the notice", 1, 1, 3.0, CompareChange::Full, "4.0 4.3 0.3 5.8", 5.0},
        {"a member still leaves when full", 4, 3, 4.0, CompareChange::Removed, "4.0 0.3 5.8", 5.0},
        {"and then another joins", 1, 1, 4.0, CompareChange::Added, "4.0 0.3 5.8 1.1", 5.0},
        {"the middle one out", 0, 3, 4.0, CompareChange::Removed, "4.0 5.8 1.1", 5.0},
    };
    Compare c = {};
    for (const Step &s : steps) {
        EXPECT_EQ(CompareToggle(&c, s.skin, s.slot, s.now), s.change) << s.what;
        std::string members;
        for (int m = 0; m < c.count; m++) {
            members += (m ? " " : "") + std::to_string(c.member[m].skin) + "." + std::to_string(c.member[m].slot);
            EXPECT_EQ(CompareNumber(&c, c.member[m].skin, c.member[m].slot), m + 1) << s.what;
        }
        EXPECT_EQ(members, s.members) << s.what;
        EXPECT_EQ(c.noticeUntil, s.noticeUntil) << s.what;
    }
    EXPECT_EQ(CompareNumber(&c, 0, 3), 0);
    EXPECT_EQ(CompareNumber(&c, 3, 0), 0);
    EXPECT_FALSE(c.open);
}

// ---- the cells ---------------------------------------------------------------------------------------------

namespace {
bool Inside(const Box &b, float left, float top, float right, float bottom) {
    return b.left >= left && b.top >= top && b.right <= right && b.bottom <= bottom;
}
}  // namespace

TEST(CompareCells, OneRowAsLargeAsTheBandAllows) {
    struct Case { int n; float r; } cases[] = {{2, 125}, {3, 92}, {4, 67}};  // four two by two: 47
    for (const Case &c : cases) {
        CompareCell cells[COMPARE_MAX];
        CompareCells(c.n, cells);
        for (int m = 0; m < c.n; m++) {
            EXPECT_EQ(cells[m].r, c.r) << c.n << " members, cell " << m;
            EXPECT_EQ(cells[m].y, cells[0].y) << c.n << " members: one row";
            EXPECT_EQ(cells[m].disc, (int)(1.6f * c.r));
        }
    }
}

TEST(CompareCells, NeitherOverlapEachOtherNorTheTitleBandAndHoldTheirCaptions) {
    for (int n = 2; n <= COMPARE_MAX; n++) {
        CompareCell cells[COMPARE_MAX];
        CompareCells(n, cells);
        for (int m = 0; m < n; m++) {
            const CompareCell &a = cells[m];
            EXPECT_GE(a.y, BAND_TOP) << n << "/" << m;
            EXPECT_GE(a.x, 0) << n << "/" << m;
            EXPECT_LE(a.x + a.w, SCREEN_W) << n << "/" << m;
            EXPECT_LE(a.y + a.h, SCREEN_H) << n << "/" << m;
            EXPECT_LE(a.captionTop + COMPARE_CAPTION_H, a.y + a.h) << n << "/" << m;
            for (int k = m + 1; k < n; k++) {
                const CompareCell &b = cells[k];
                const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
                EXPECT_TRUE(apart) << n << " members: cells " << m << " and " << k;
            }
        }
    }
}

// Every registered drawing at every cell's centre and radius stays inside the cell above its caption, over the
// loupe test's moments, each moment drawn in one of the cells in turn.
TEST(CompareCells, EveryDrawingStaysInsideItsCellAboveTheCaption) {
    for (int n = 2; n <= COMPARE_MAX; n++) {
        CompareCell cells[COMPARE_MAX];
        CompareCells(n, cells);
        for (const Registered &d : RegisteredDrawings()) {
            for (int k = 0; k < 1200; k++) {
                const CompareCell &c = cells[k % n];
                for (const Call &call : Record(d.fn, c.cx, c.cy, c.r, 0.0457f * (float)k)) {
                    const Box b = CallBox(call);
                    if (b.left > b.right) continue;  // no shape
                    ASSERT_TRUE(Inside(b, (float)c.x, (float)c.y, (float)(c.x + c.w), (float)c.captionTop))
                        << n << " members, cell " << k % n << ": skin " << d.skin << " slot " << d.slot << " at "
                        << 0.0457f * (float)k << " s, " << OpName(call.op) << " reaches " << b.left << "," << b.top
                        << " to " << b.right << "," << b.bottom;
                }
            }
        }
    }
}

// ---- through the frame -------------------------------------------------------------------------------------

namespace {

// A stand-in drawing that leaves a ring at its centre, of its radius, and remembers the time it was given.
std::vector<float> probeTimes;
void Probe(float cx, float cy, float r, float t) {
    probeTimes.push_back(t);
    DrawRing({cx, cy}, 0, r, 0, 360, 3, {1, 2, 3, 4});
}

class Comparing : public FrameFixture {
protected:
    Comparing() : FrameFixture(Probe) {}
    void BeforeFrame() override { probeTimes.clear(); }

    std::vector<Call> Click(Vector2 p) { return Frame(p.x, p.y, {}, {}, true); }
    std::vector<Call> Key(Vector2 p, int key, std::initializer_list<int> held = {}) {
        return Frame(p.x, p.y, {key}, held);
    }
    // C over preview k of each skin s given, in that order, each scrolled into view; then back to the top.
    void AddPreviews(std::initializer_list<std::pair<int, int>> previews) {
        for (const auto &p : previews) {
            Layout L;
            ComputeLayout(table_, bad, &L);
            st_->scrollY = std::min(L.top[p.first] + 100 * (p.second / 4) - BAND_TOP, L.maxScroll);
            Key(Preview(p.first, p.second), KEY_C);
        }
        st_->scrollY = 0;
    }
    // The centre of member m's cell in a view of n members.
    static Vector2 Member(int n, int m) {
        CompareCell cells[COMPARE_MAX];
        CompareCells(n, cells);
        return {cells[m].cx, cells[m].cy};
    }
    // The drawings' rings: one per member in the view.
    static std::vector<Call> Rings(const std::vector<Call> &calls) { return OfOp(calls, Op::Ring); }
};

}  // namespace

TEST_F(Comparing, CMarksPreviewsAndChipsWithTheirNumbersAndTheCounterSaysHowMany) {
    bad[3][2] = 1;  // a chip, reached at the bottom
    AddPreviews({{0, 1}, {1, 0}});
    std::vector<Call> calls = Frame(0, 0);
    EXPECT_TRUE(HasText(calls, "compare: 2 -- Enter shows them side by side"));
    // The badges at the top right of the discs: 0.7071 of the disc's 48 up and to the right.
    const Vector2 a = Preview(0, 1), b = Preview(1, 0);
    const std::vector<Call> discs = OfOp(calls, Op::CircleV);
    int badges = 0;
    for (const Call &c : discs) {
        if (c.f[2] != 9) continue;
        badges++;
        const Vector2 at = badges == 1 ? a : b;
        EXPECT_FLOAT_EQ(c.f[0], at.x + 0.7071f * 48);
        EXPECT_FLOAT_EQ(c.f[1], at.y - 0.7071f * 48);
    }
    EXPECT_EQ(badges, 2);
    EXPECT_TRUE(HasText(calls, "1"));
    EXPECT_TRUE(HasText(calls, "2"));

    Frame(0, 0, {KEY_END});
    Layout L;
    ComputeLayout(table_, bad, &L);
    const Vector2 chip = {(float)ChipColumnX(0), (float)(L.top[SKIN_COUNT] - st_->scrollY + 60)};
    Key(chip, KEY_C);
    Key(Preview(0, 1), KEY_HOME);
    Key(Preview(0, 1), KEY_C);  // the first leaves: the others move up
    EXPECT_EQ(CompareNumber(&st_->compare, 1, 0), 1);
    EXPECT_EQ(CompareNumber(&st_->compare, 3, 2), 2);
    calls = Frame(0, 0, {KEY_END});
    bool chipBadge = false;
    for (const Call &c : OfOp(calls, Op::CircleV))
        chipBadge |= c.f[2] == 9 && c.f[0] == chip.x + 0.7071f * 32 && c.f[1] == chip.y - 0.7071f * 32;
    EXPECT_TRUE(chipBadge);
    EXPECT_EQ(ReadFile("bad_skins.txt"), "<missing>");  // the set is not saved
}

TEST_F(Comparing, AFifthShowsANoticeForTwoSecondsAndChangesNothing) {
    AddPreviews({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    Input().time = 10.0;
    std::vector<Call> calls = Key(Preview(0, 4), KEY_C);
    EXPECT_EQ(st_->compare.count, 4);
    EXPECT_EQ(CompareNumber(&st_->compare, 0, 4), 0);
    calls = Frame(0, 0);
    EXPECT_TRUE(HasText(calls, "compare holds 4"));
    Input().time = 11.99;
    EXPECT_TRUE(HasText(Frame(0, 0), "compare holds 4"));
    Input().time = 12.0;
    calls = Frame(0, 0);
    EXPECT_FALSE(HasText(calls, "compare holds 4"));
    EXPECT_TRUE(HasText(calls, "compare: 4 -- Enter shows them side by side"));
}

TEST_F(Comparing, EnterOpensTheViewOnlyWithTwoOrMoreAndItHidesTheGrid) {
    const std::vector<Call> plain = Frame(0, 0);
    Frame(0, 0, {KEY_ENTER});
    EXPECT_FALSE(st_->compare.open) << "Enter with the set empty";
    AddPreviews({{2, 5}});
    Frame(0, 0, {KEY_ENTER});
    EXPECT_FALSE(st_->compare.open) << "Enter with one in the set";
    EXPECT_TRUE(HasText(Frame(0, 0), "compare: 1 -- C over another adds it"));

    AddPreviews({{4, 0}, {0, 7}});
    Frame(0, 0, {KEY_ENTER});
    ASSERT_TRUE(st_->compare.open);
    EXPECT_EQ(Input().exitKey, KEY_NULL) << "Escape must not quit while the view is open";
    const std::vector<Call> calls = Frame(0, 0);
    // The members in the order added, at their cells' centres and radius, on the one clock; nothing of the grid.
    CompareCell cells[COMPARE_MAX];
    CompareCells(3, cells);
    const std::vector<Call> rings = Rings(calls);
    ASSERT_EQ(rings.size(), 3u);
    for (int m = 0; m < 3; m++) {
        EXPECT_EQ(rings[m].f[0], cells[m].cx);
        EXPECT_EQ(rings[m].f[1], cells[m].cy);
        EXPECT_EQ(rings[m].f[3], cells[m].r);
    }
    const char *names[] = {"Skin2", "Skin4", "Skin0"}, *labels[] = {"V5", "V0", "V7"};
    for (int m = 0; m < 3; m++) {
        EXPECT_TRUE(HasText(calls, names[m])) << m;
        EXPECT_TRUE(HasText(calls, labels[m])) << m;
    }
    EXPECT_TRUE(HasText(calls, "about 2 5"));
    EXPECT_FALSE(HasText(calls, "Skin0  ()"));                      // no section header
    EXPECT_FALSE(HasText(calls, "REJECTED  (click to restore)"));
    EXPECT_EQ(OfOp(calls, Op::BeginScissor).size(), 0u);           // nor the band's clip, nor the scrollbar
    EXPECT_EQ(OfOp(calls, Op::Rectangle).size(), 0u);
    EXPECT_TRUE(HasText(calls, "0 / 59 rejected"));
    EXPECT_EQ(OfOp(plain, Op::Ring).size(), 24u);  // the grid showed three sections' previews before
}

TEST_F(Comparing, AClickInTheViewRejectsAndRestoresWithTheLogAfterEachAndUndoAndRedoWork) {
    AddPreviews({{0, 1}, {1, 4}, {5, 2}});
    Frame(0, 0, {KEY_ENTER});
    const Vector2 second = Member(3, 1), first = Member(3, 0);
    struct Row {
        const char *what;
        Vector2 at;
        int key;  // 0: a click
        std::initializer_list<int> held;
        const char *log;  // entry lines after the frame; null: not written
        bool struck;      // the second is crossed out in the next frame
    } rows[] = {
        {"a click on the second rejects it", second, 0, {}, "1 4  Skin1 V4\n", true},
        {"a click again restores it", second, 0, {}, "", false},
        {"X over it rejects it", second, KEY_X, {}, "1 4  Skin1 V4\n", true},
        {"X again does nothing: it is rejected", second, KEY_X, {}, nullptr, true},
        {"U over a kept one does nothing", first, KEY_U, {}, nullptr, true},
        {"U restores it", second, KEY_U, {}, "", false},
        {"Delete rejects the first", first, KEY_DELETE, {}, "0 1  Skin0 V1\n", false},
        {"undo", {0, 0}, KEY_Z, {KEY_LEFT_CONTROL}, "", false},
        {"undo the U", {0, 0}, KEY_Z, {KEY_LEFT_CONTROL}, "1 4  Skin1 V4\n", true},
        {"redo", {0, 0}, KEY_Y, {KEY_LEFT_CONTROL}, "", false},
        {"a click between the members does nothing", {(first.x + second.x) / 2, first.y}, 0, {}, nullptr, false},
        {"a click on the title band does nothing", {second.x, 30}, 0, {}, nullptr, false},
    };
    for (const Row &r : rows) {
        remove("bad_skins.txt");
        if (r.key) Key(r.at, r.key, r.held);
        else Click(r.at);
        EXPECT_EQ(ReadFile("bad_skins.txt"), r.log ? Log(r.log) : "<missing>") << r.what;
        const std::vector<Call> calls = Frame(0, 0);
        ASSERT_TRUE(st_->compare.open) << r.what;
        bool struck = false;
        for (const Call &c : OfOp(calls, Op::LineEx)) struck |= c.f[0] < second.x && c.f[2] > second.x;
        EXPECT_EQ(struck, r.struck) << r.what;
        EXPECT_EQ(st_->compare.count, 3) << r.what << ": deciding never changes the set";
    }
}

TEST_F(Comparing, ADecisionInTheViewIsTheGridsStepAndLeavesTheSameLog) {
    // The same reject made in the grid by a click and undone, then made in the view: the same bytes, one step.
    AddPreviews({{2, 3}, {4, 4}});
    Click(Preview(2, 3));
    const std::string grid = ReadFile("bad_skins.txt");
    Frame(0, 0, {KEY_Z}, {KEY_LEFT_CONTROL});
    Frame(0, 0, {KEY_ENTER});
    remove("bad_skins.txt");
    Click(Member(2, 0));
    EXPECT_EQ(ReadFile("bad_skins.txt"), grid);
    EXPECT_EQ(grid, Log("2 3  Skin2 V3\n"));
    EXPECT_EQ(st_->history.count, 1);  // the grid's step was replaced by the view's
    EXPECT_EQ(st_->history.done, 1);
}

TEST_F(Comparing, COverAMemberTakesItOutAndUnderTwoTheViewCloses) {
    AddPreviews({{0, 0}, {0, 1}, {0, 2}});
    Frame(0, 0, {KEY_ENTER});
    Key(Member(3, 1), KEY_C);
    ASSERT_TRUE(st_->compare.open);
    EXPECT_EQ(st_->compare.count, 2);
    EXPECT_EQ(CompareNumber(&st_->compare, 0, 2), 2);
    EXPECT_EQ(Rings(Frame(0, 0)).size(), 2u);
    Key(Member(2, 0), KEY_C);
    EXPECT_FALSE(st_->compare.open);
    EXPECT_EQ(st_->compare.count, 1);
    EXPECT_EQ(Input().exitKey, KEY_ESCAPE);
    EXPECT_EQ(CompareNumber(&st_->compare, 0, 2), 1);  // the grid's preview under the pointer was not toggled
    EXPECT_EQ(ReadFile("bad_skins.txt"), "<missing>");
}

TEST_F(Comparing, EnterOrEscapeClosesTheViewAndTheHelpPanelOpensOverIt) {
    AddPreviews({{0, 0}, {3, 9}});
    for (int key : {KEY_ENTER, KEY_ESCAPE}) {
        Frame(0, 0, {KEY_ENTER});
        ASSERT_TRUE(st_->compare.open);
        EXPECT_EQ(Input().exitKey, KEY_NULL);
        Frame(0, 0, {key});
        EXPECT_FALSE(st_->compare.open) << key;
        EXPECT_EQ(Input().exitKey, KEY_ESCAPE) << key << ": the next Escape quits";
    }
    // F1 over the view: the panel over it; Escape closes the panel only, and the view still keeps Escape from
    // quitting; the next Escape closes the view.
    Frame(0, 0, {KEY_ENTER});
    std::vector<Call> calls = Frame(0, 0, {KEY_F1});
    EXPECT_TRUE(st_->helpOpen);
    EXPECT_TRUE(HasText(calls, "Keys and clicks"));
    EXPECT_EQ(Rings(calls).size(), 2u);
    calls = Frame(0, 0, {KEY_ESCAPE});
    EXPECT_FALSE(st_->helpOpen);
    EXPECT_TRUE(st_->compare.open);
    EXPECT_EQ(Input().exitKey, KEY_NULL);
    Frame(0, 0, {KEY_ESCAPE});
    EXPECT_FALSE(st_->compare.open);
    EXPECT_EQ(Input().exitKey, KEY_ESCAPE);
    EXPECT_EQ(st_->compare.count, 2) << "closing keeps the set";
}

TEST_F(Comparing, TheLoupeAndTheGridsScrollingDoNothingWhileTheViewIsOpen) {
    AddPreviews({{0, 0}, {0, 1}});
    Frame(0, 0, {KEY_ENTER});
    const Vector2 m = Member(2, 0);
    Input().wheel = -3;
    Frame(m.x, m.y, {KEY_PAGE_DOWN}, {KEY_DOWN});
    Input().wheel = 0;
    Frame(m.x, m.y, {KEY_END});
    Frame(1491, 700, {}, {}, true);  // where the scrollbar's track is in the grid
    EXPECT_EQ(st_->scrollY, 0);
    EXPECT_FALSE(st_->dragging);
    std::vector<Call> calls = Frame(m.x, m.y, {KEY_SPACE}, {KEY_SPACE});
    EXPECT_EQ(st_->loupeSkin, -1);
    EXPECT_EQ(Rings(calls).size(), 2u);
    EXPECT_EQ(ReadFile("bad_skins.txt"), "<missing>");
    // A loupe open when the view opens goes.
    Frame(0, 0, {KEY_ESCAPE});
    const Vector2 p = Preview(0, 5);
    Frame(p.x, p.y, {KEY_SPACE}, {KEY_SPACE});
    ASSERT_EQ(st_->loupeSkin, 0);
    Input().keyDown[KEY_SPACE] = true;
    calls = Frame(p.x, p.y, {KEY_ENTER});
    Input().keyDown[KEY_SPACE] = false;
    EXPECT_EQ(st_->loupeSkin, -1);
    EXPECT_EQ(Rings(calls).size(), 2u);
}

TEST_F(Comparing, AllMembersRunOnTheOneClockPausedAndSteppedTogether) {
    AddPreviews({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    Frame(0, 0, {KEY_ENTER});
    struct Row { double now; int key; float t; } rows[] = {
        {5.0, 0, 5.0f}, {6.0, KEY_P, 6.0f}, {9.0, 0, 6.0f}, {9.5, KEY_RIGHT, (float)(6.0 + 1.0 / 60.0)},
        {9.6, KEY_LEFT, 6.0f}, {20.0, KEY_P, 6.0f}, {21.0, 0, 7.0f},
    };
    for (const Row &r : rows) {
        Input().time = r.now;
        r.key ? Frame(0, 0, {r.key}) : Frame(0, 0);
        ASSERT_EQ(probeTimes.size(), 4u) << r.now;
        for (float t : probeTimes) EXPECT_FLOAT_EQ(t, r.t) << r.now;
    }
}

TEST_F(Comparing, RejectingRestoringAndUndoingInTheGridNeverChangeTheSet) {
    AddPreviews({{1, 0}, {1, 1}});
    Click(Preview(1, 0));                        // rejected: now a chip
    Frame(0, 0, {KEY_Z}, {KEY_LEFT_CONTROL});    // undone
    Frame(0, 0, {KEY_Y}, {KEY_LEFT_CONTROL});    // redone
    EXPECT_EQ(st_->compare.count, 2);
    EXPECT_EQ(CompareNumber(&st_->compare, 1, 0), 1);
    EXPECT_EQ(CompareNumber(&st_->compare, 1, 1), 2);
    EXPECT_EQ(ReadFile("bad_skins.txt"), Log("1 0  Skin1 V0\n"));
}

TEST_F(Comparing, WithTheSetEmptyAgainTheFrameIsWhatItWas) {
    bad[4][1] = 1;
    Input().time = 3.25;
    const Vector2 p = Preview(1, 2);
    const std::vector<Call> before = Frame(p.x, p.y);
    EXPECT_FALSE(HasText(before, "compare: 0 -- C over another adds it"));

    Key(p, KEY_ENTER);            // nothing to compare
    Key(p, KEY_C);                // in
    Key(p, KEY_C);                // and out
    const Vector2 q = Preview(2, 0);
    Key(q, KEY_C);                // two in, the view opened and closed
    Key(p, KEY_C);
    Key(p, KEY_ENTER);
    EXPECT_TRUE(st_->compare.open);
    Key(p, KEY_ENTER);
    EXPECT_FALSE(st_->compare.open);
    Key(q, KEY_C);                // both out again
    Key(p, KEY_C);
    EXPECT_EQ(st_->compare.count, 0);
    EXPECT_TRUE(SameCalls(Frame(p.x, p.y), before));
    EXPECT_EQ(Input().exitKey, KEY_ESCAPE);
    EXPECT_EQ(ReadFile("bad_skins.txt"), "<missing>");
}

TEST_F(Comparing, TheViewsTextsStayInsideTheirCellsWithTheLongestDescriptions) {
    std::string longest = "Ring of twenty-eight colour-cycling dots turning round with a white pointer, a long tail";
    while (longest.size() + 7 < sizeof varMeta[0][0].description) longest += " sparks";
    for (int s = 0; s < 4; s++) strcpy(varMeta[s][0].description, longest.c_str());
    strcpy(skinMeta[2].name, "Constellation");
    AddPreviews({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    for (int n = 4; n >= 2; n--) {
        Frame(0, 0, {KEY_ENTER});
        ASSERT_TRUE(st_->compare.open);
        CompareCell cells[COMPARE_MAX];
        CompareCells(n, cells);
        int descriptionLines = 0;
        for (const Call &c : OfOp(Frame(0, 0), Op::Text)) {
            if (c.f[1] < BAND_TOP) continue;  // the title band's lines
            const Box b = CallBox(c);
            bool inside = false;
            for (int m = 0; m < n; m++) {
                const CompareCell &cell = cells[m];
                inside |= Inside(b, (float)cell.x, (float)cell.y, (float)(cell.x + cell.w), (float)(cell.y + cell.h));
            }
            EXPECT_TRUE(inside) << n << " members: \"" << c.text << "\" at " << b.left << "," << b.top;
            descriptionLines += c.f[2] == 13;
        }
        EXPECT_GE(descriptionLines, 2 * n) << n << " members: the description wraps";
        Frame(0, 0, {KEY_ESCAPE});
        AddPreviews({{n - 1, 0}});  // the last added leaves
    }
}

TEST_F(Comparing, CWithTheLoupeOpenTakesTheLoupesVariant) {
    const Vector2 a = Preview(1, 3), b = Preview(2, 6);
    Frame(a.x, a.y, {KEY_SPACE}, {KEY_SPACE});
    ASSERT_EQ(st_->loupeSkin, 1);
    Input().keyDown[KEY_SPACE] = true;
    Key(b, KEY_C);  // the pointer has moved on; the loupe still shows the first
    Input().keyDown[KEY_SPACE] = false;
    EXPECT_EQ(CompareNumber(&st_->compare, 1, 3), 1);
    EXPECT_EQ(CompareNumber(&st_->compare, 2, 6), 0);
    Key(b, KEY_C);  // loupe closed: the one under the pointer
    EXPECT_EQ(CompareNumber(&st_->compare, 2, 6), 2);
}
