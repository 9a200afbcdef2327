// The keyboard's focus: the reading order over layouts with rejected variants, the scroll that brings an item into
// the band, where the focus rests after a reject or restore at the start, middle and end of its row; and through the
// frame with the stand-in: Tab and X culling one variant after another with the log after each, the pointer taking
// the keys back, undo bringing the focus along, and the focus in the compare view.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "picker/focus.h"
#include "picker/help.h"
#include "picker/keys.h"
#include "picker/picker.h"
#include "drawcheck.h"
#include "named_catalogue.h"
#include "standin.h"
#include "workdir.h"

namespace {

void Dot(float cx, float cy, float r, float) { DrawRing({cx, cy}, 0, r, 0, 360, 3, {1, 2, 3, 4}); }

// The catalogue of the full shape with `rejected` (skin, slot pairs, -1 ends) flagged, and its layout.
class Items : public InWorkDir {
protected:
    void SetUp() override {
        InWorkDir::SetUp();
        NameFullCatalogue(table_, Dot);
    }
    Layout Lay() {
        Layout L;
        ComputeLayout(table_, bad, &L);
        return L;
    }
    // "s.v" of an item.
    std::string At(bool chip, int index) {
        const GridItem it = GridItemAt(Lay(), table_, bad, chip, index);
        return std::to_string(it.skin) + "." + std::to_string(it.slot);
    }
    std::string Focused(const Focus &f) { return (f.chip ? "chip " : "") + std::to_string(f.skin) + "." +
                                                 std::to_string(f.slot); }

    SkinDrawFn table_[SKIN_COUNT][VARIANT_SLOTS] = {};
};

}  // namespace

// ---- the reading order, the scroll, where the focus rests -------------------------------------------------------

TEST_F(Items, ReadingOrderRunsFamilyByFamilyRowByRowThenThroughTheChips) {
    bad[0][1] = bad[3][15] = 1;
    for (int v = 0; v < 8; v++) bad[2][v] = 1;  // a family wholly rejected: no previews of its own
    const Layout L = Lay();
    EXPECT_EQ(GridItemCount(L, false), 59 - 10);
    EXPECT_EQ(GridItemCount(L, true), 10);
    struct Case { bool chip; int index; const char *variant; int cx, cy; } cases[] = {
        {false, 0, "0.0", 367, 56 + 66},
        {false, 1, "0.2", 682, 56 + 66},
        {false, 4, "0.5", 367, 56 + 166},  // the second row
        {false, 6, "0.7", 997, 56 + 166},
        {false, 7, "1.0", 367, 342 + 66},  // the next family
        {false, 15, "3.0", 367, L.top[3] + 66},  // the rejected family left out
        {false, 29, "3.14", 997, L.top[3] + 366},
        {false, 30, "4.0", 367, L.top[4] + 66},
        {false, 48, "5.8", 367, L.top[5] + 266},  // the last preview
        {true, 0, "0.1", 367, L.top[6] + 60},      // the chips in the log's order
        {true, 1, "2.0", 367 + CHIP_SPACING, L.top[6] + 60},
        {true, 8, "2.7", 367, L.top[6] + 130},    // the chips' second row
        {true, 9, "3.15", 367 + CHIP_SPACING, L.top[6] + 130},
    };
    for (const Case &c : cases) {
        const GridItem it = GridItemAt(L, table_, bad, c.chip, c.index);
        EXPECT_EQ(At(c.chip, c.index), c.variant) << c.chip << " " << c.index;
        EXPECT_EQ(it.cx, c.cx) << c.variant;
        EXPECT_EQ(it.cy, c.cy) << c.variant;
    }

    // Tab and Shift+Tab: across the families, from the last preview to the first chip, and no further at the ends.
    struct StepCase { bool chip; int index, step; const char *to; } steps[] = {
        {false, 6, 1, "1.0"}, {false, 7, -1, "0.7"}, {false, 48, 1, "chip 0.1"}, {true, 0, -1, "5.8"},
        {false, 0, -1, "0.0"}, {true, 9, 1, "chip 3.15"}, {false, 47, 1, "5.8"},
    };
    for (const StepCase &c : steps) {
        Focus f = {};
        f.placed = true;
        f.chip = c.chip;
        f.index = c.index;
        FocusStep(&f, L, c.step);
        const GridItem it = GridItemAt(L, table_, bad, f.chip, f.index);
        f.skin = it.skin;
        f.slot = it.slot;
        EXPECT_EQ(Focused(f), c.to) << c.chip << " " << c.index << " " << c.step;
    }
}

TEST(FocusScroll, BringsTheItemWhollyIntoTheBandByTheLeastMove) {
    // An item covering content rows top..bottom, and the offset before and after.
    struct Case { const char *what; int top, bottom, scrollY, maxScroll, to; } cases[] = {
        {"wholly inside: no move", 300, 420, 100, 1492, 100},
        {"above the band: its top to the band's", 300, 420, 400, 1492, 244},
        {"below the band: its bottom to the window's", 1000, 1120, 100, 1492, 260},
        {"just inside at the top", 356, 476, 300, 1492, 300},
        {"just inside at the bottom", 1000, 1160, 300, 1492, 300},
        {"the first row: never above 0", 60, 180, 50, 1492, 4},
        {"the last: never past the end", 2250, 2320, 0, 1492, 1460},
        {"past the end of a shorter content", 2250, 2320, 0, 1400, 1400},
    };
    for (const Case &c : cases) {
        const GridItem it = {0, 0, 367, (c.top + c.bottom) / 2, c.top, c.bottom, 48};
        EXPECT_EQ(FocusScrollInto(it, c.scrollY, c.maxScroll), c.to) << c.what;
    }
}

TEST_F(Items, AfterARejectOrRestoreTheFocusRestsOnWhatTookItsPlace) {
    struct Case {
        const char *what;
        std::vector<std::pair<int, int>> rejected;  // before; {-1, -1}: all but the first
        bool chip;
        int index;                                   // the focus before
        std::pair<int, int> flip;                    // the variant rejected or restored
        const char *rests;                           // where the focus is found after
    } cases[] = {
        {"reject the first: the next one", {}, false, 0, {0, 0}, "0.1"},
        {"reject in the middle: the next kept one", {{0, 3}}, false, 2, {0, 2}, "0.4"},
        {"reject a family's last: the next family's first", {}, false, 7, {0, 7}, "1.0"},
        {"reject the last preview: the new last", {}, false, 58, {5, 8}, "5.7"},
        {"reject the only preview left: the first chip", {{-1, -1}}, false, 0, {0, 0}, "chip 0.0"},
        {"restore the first chip: the next", {{0, 1}, {2, 5}, {4, 4}}, true, 0, {0, 1}, "chip 2.5"},
        {"restore the middle chip: the next", {{0, 1}, {2, 5}, {4, 4}}, true, 1, {2, 5}, "chip 4.4"},
        {"restore the last chip: the new last", {{0, 1}, {2, 5}, {4, 4}}, true, 2, {4, 4}, "chip 2.5"},
        {"restore the only chip: the last preview", {{1, 1}}, true, 0, {1, 1}, "5.8"},
        {"another variant rejected before it: the focus keeps its variant", {}, false, 5, {0, 1}, "0.5"},
    };
    for (const Case &c : cases) {
        memset(bad, 0, sizeof bad);
        for (auto [s, v] : c.rejected) {
            if (s >= 0) bad[s][v] = 1;
            else memset(bad, 1, sizeof bad), bad[0][0] = 0;
        }
        Focus f = {};
        f.placed = true;
        f.chip = c.chip;
        f.index = c.index;
        f.skin = -1;
        ASSERT_TRUE(FocusResolve(&f, Lay(), table_, bad)) << c.what;  // on the item at the index
        bad[c.flip.first][c.flip.second] ^= 1;
        ASSERT_TRUE(FocusResolve(&f, Lay(), table_, bad)) << c.what;
        EXPECT_EQ(Focused(f), c.rests) << c.what;
    }
}

TEST_F(Items, UndoAndRedoTakeTheFocusToTheVariantInEitherRow) {
    Focus f = {};
    FocusOn(&f, 2, 3);
    EXPECT_FALSE(f.placed) << "a focus never placed stays unplaced";
    f.placed = true;
    ASSERT_TRUE(FocusResolve(&f, Lay(), table_, bad));
    EXPECT_EQ(Focused(f), "0.0");
    bad[2][3] = 1;  // a reject undone... or redone: the variant is now a chip
    FocusOn(&f, 2, 3);
    ASSERT_TRUE(FocusResolve(&f, Lay(), table_, bad));
    EXPECT_EQ(Focused(f), "chip 2.3");
    bad[2][3] = 0;
    FocusOn(&f, 2, 3);
    ASSERT_TRUE(FocusResolve(&f, Lay(), table_, bad));
    EXPECT_EQ(Focused(f), "2.3");
}

// ---- through the frame ------------------------------------------------------------------------------------

namespace {

const char kHeader[] =
    "# bad_skins.txt \xE2\x80\x94 rejected skin-idea picks (auto-generated by tallyloom.exe)\n"
    "# skin_index variant_index  skin_name  variant_label\n";

constexpr Color kRing = {250, 215, 120, 255};

class Focusing : public Items {
protected:
    void SetUp() override {
        Items::SetUp();
        Input() = ScriptedInput();
        st_ = std::make_unique<PickerState>();
        InitPicker(st_.get(), table_);
    }

    // One frame with the pointer at `at`; `keys` go down in it while `held` are down.
    std::vector<Call> Frame(Vector2 at, std::initializer_list<int> keys = {}, std::initializer_list<int> held = {},
                            bool click = false) {
        Input().time += 1.0 / 60.0;
        Input().mouse = at;
        Input().leftPressed = click;
        for (int k : keys) Input().keyPressed[k] = Input().keyDown[k] = true;
        for (int k : held) Input().keyDown[k] = true;
        ClearCalls();
        PickerFrame(st_.get());
        Input().leftPressed = false;
        memset(Input().keyPressed, 0, sizeof Input().keyPressed);
        memset(Input().keyDown, 0, sizeof Input().keyDown);
        return Calls();
    }
    std::vector<Call> Tab(Vector2 at) { return Frame(at, {KEY_TAB}); }
    std::vector<Call> ShiftTab(Vector2 at) { return Frame(at, {KEY_TAB}, {KEY_LEFT_SHIFT}); }

    // The focus rings the frame drew: their centres.
    static std::vector<Vector2> Rings(const std::vector<Call> &calls) {
        std::vector<Vector2> out;
        for (const Call &c : calls)
            if (c.op == Op::Ring && c.ncol == 1 && SameColor(c.col[0], kRing)) out.push_back({c.f[0], c.f[1]});
        return out;
    }
    // The active variant, "s.v", from the tooltip the frame showed for it.
    static std::string Tooltip(const std::vector<Call> &calls) {
        for (const Call &c : calls)
            if (c.op == Op::Text && c.text.compare(0, 6, "about ") == 0) {
                int s, v;
                if (sscanf(c.text.c_str(), "about %d %d", &s, &v) == 2)
                    return std::to_string(s) + "." + std::to_string(v);
            }
        return "";
    }
    static std::string Log(const char *lines) { return std::string(kHeader) + lines; }

    std::unique_ptr<PickerState> st_;
};

constexpr Vector2 kAside = {60, 300};  // in the band, over no preview

}  // namespace

TEST_F(Focusing, TabThenXRejectsOneVariantAfterAnotherWithTheLogAfterEach) {
    Frame(kAside);
    std::vector<Call> calls = Tab(kAside);
    ASSERT_EQ(Rings(calls).size(), 1u) << "one ring";
    EXPECT_EQ(Rings(calls)[0].x, 367);
    EXPECT_EQ(Rings(calls)[0].y, 122) << "on the first preview wholly in view";
    EXPECT_EQ(Tooltip(calls), "0.0") << "its description shows as the pointer's would";
    const char *logs[] = {"0 0  Skin0 V0\n", "0 0  Skin0 V0\n0 1  Skin0 V1\n",
                          "0 0  Skin0 V0\n0 1  Skin0 V1\n0 2  Skin0 V2\n"};
    for (const char *log : logs) {
        Frame(kAside, {KEY_X});
        EXPECT_EQ(ReadFile("bad_skins.txt"), Log(log));
        calls = Frame(kAside);
        ASSERT_EQ(Rings(calls).size(), 1u) << "the ring stays up: " << log;
        EXPECT_EQ(Rings(calls)[0].x, 367) << "on the slot it left";
    }
    EXPECT_EQ(Tooltip(calls), "0.3");
    // End scrolls the focus out of view: it moves to the nearest item wholly in view, in its column.
    calls = Frame(kAside, {KEY_END});
    ASSERT_EQ(Rings(calls).size(), 1u);
    EXPECT_EQ(Rings(calls)[0].x, 367);
    EXPECT_EQ(Tooltip(calls), "4.8") << "the last family but one's third row: the highest wholly in view";
    // Past the last preview, onto the first chip; U restores it and the focus moves to the chip that takes its place.
    for (int i = 0; i < 20 && Tooltip(calls) != "0.0"; i++) calls = Tab(kAside);
    ASSERT_EQ(Rings(calls).size(), 1u);
    EXPECT_EQ(Rings(calls)[0].x, 367) << "the first chip";
    Frame(kAside, {KEY_U});
    EXPECT_EQ(ReadFile("bad_skins.txt"), Log("0 1  Skin0 V1\n0 2  Skin0 V2\n"));
    EXPECT_EQ(Tooltip(Frame(kAside)), "0.1");
}

TEST_F(Focusing, MovingThePointerHandsTheKeysBackAndTabShowsTheRingAgainWhereItWas) {
    Frame(kAside);
    Tab(kAside);
    Tab(kAside);  // on 0.1
    const Vector2 over12 = {997, (float)(Lay().top[1] + 66)};  // preview 1.2 under the pointer
    std::vector<Call> calls = Frame(over12);
    EXPECT_TRUE(Rings(calls).empty()) << "the pointer moved: no ring";
    EXPECT_EQ(Tooltip(calls), "1.2");
    Frame(over12, {KEY_X});
    EXPECT_EQ(ReadFile("bad_skins.txt"), Log("1 2  Skin1 V2\n")) << "X acts under the pointer";

    // Tab shows the ring on the item under the pointer (1.3 slid under it), else where it was.
    calls = Tab(over12);
    ASSERT_EQ(Rings(calls).size(), 1u);
    EXPECT_EQ(Tooltip(calls), "1.3");
    calls = Frame(kAside);
    calls = Tab(kAside);
    EXPECT_EQ(Tooltip(calls), "1.3") << "nothing under the pointer: where it was";
    calls = ShiftTab(kAside);
    EXPECT_EQ(Tooltip(calls), "1.1");

    // A click hides the ring too, and acts under the pointer.
    Frame(kAside, {}, {}, true);
    EXPECT_TRUE(Rings(Frame(kAside)).empty());
    Frame(kAside, {KEY_X});
    EXPECT_EQ(ReadFile("bad_skins.txt"), Log("1 2  Skin1 V2\n")) << "X over nothing does nothing";
}

TEST_F(Focusing, TheRingStaysWhollyInsideTheBandAndScrollsWithTheFocus) {
    Frame(kAside);
    Tab(kAside);
    int previous = 0;
    for (int i = 1; i < 59 + 3; i++) {  // every preview, and Tab stops at the last chip... of none: the last preview
        const std::vector<Call> calls = Tab(kAside);
        ASSERT_EQ(Rings(calls).size(), 1u) << i;
        const Vector2 at = Rings(calls)[0];
        EXPECT_GE(at.y - 54, 56) << i;
        EXPECT_LE(at.y + 64, 860) << i;
        EXPECT_GE(st_->scrollY, previous) << "Tab only scrolls down, " << i;
        previous = st_->scrollY;
    }
    EXPECT_EQ(Tooltip(Frame(kAside)), "5.8") << "no chips: it stops at the last preview";
    // The wheel scrolls it out of view: the focus moves to the nearest item in view, and X acts there.
    const int before = st_->scrollY;
    Input().wheel = 10;
    std::vector<Call> calls = Frame(kAside);
    Input().wheel = 0;
    ASSERT_EQ(Rings(calls).size(), 1u);
    EXPECT_EQ(st_->scrollY, before - 500) << "the wheel scrolls as before";
    EXPECT_GE(Rings(calls)[0].y - 54, 56);
    EXPECT_LE(Rings(calls)[0].y + 64, 860);
    int s = -1, v = -1;
    ASSERT_EQ(sscanf(Tooltip(calls).c_str(), "%d.%d", &s, &v), 2);
    Frame(kAside, {KEY_X});
    EXPECT_EQ(ReadFile("bad_skins.txt"), Log(TextFormat("%d %d  Skin%d V%d\n", s, v, s, v))) << "X acts there";
}

TEST_F(Focusing, UndoAndRedoBringTheFocusToTheVariantTheyChanged) {
    Frame(kAside);
    Tab(kAside);
    Frame(kAside, {KEY_X});
    Frame(kAside, {KEY_X});  // 0.0 and 0.1 rejected, the focus on 0.2
    Frame(kAside, {KEY_Z}, {KEY_LEFT_CONTROL});
    EXPECT_EQ(Tooltip(Frame(kAside)), "0.1") << "undone: 0.1 is a preview again, focused";
    Frame(kAside, {KEY_Z}, {KEY_LEFT_CONTROL, KEY_LEFT_SHIFT});
    EXPECT_EQ(Tooltip(Frame(kAside)), "0.1") << "redone: the focus follows it to its chip";
    Frame(kAside, {KEY_U});
    EXPECT_EQ(ReadFile("bad_skins.txt"), Log("0 0  Skin0 V0\n"));
}

// The page's list of variants acts from outside the frame: a toggle rejects or restores as a click does (saved,
// undone by Ctrl+Z), and its focus shows the ring on the variant, in either row, the grid scrolled to it.
TEST_F(Focusing, FromOutsideTheWindowAVariantIsToggledAndFocused) {
    Frame(kAside);
    PickerToggle(st_.get(), 0, 1);
    EXPECT_EQ(ReadFile("bad_skins.txt"), Log("0 1  Skin0 V1\n")) << "rejected";
    PickerToggle(st_.get(), 4, 8);
    PickerToggle(st_.get(), 4, 8);
    EXPECT_EQ(ReadFile("bad_skins.txt"), Log("0 1  Skin0 V1\n")) << "rejected and restored";
    PickerToggle(st_.get(), 0, SKIN_COUNT * VARIANT_SLOTS);  // no such slot: nothing
    Frame(kAside, {KEY_Z}, {KEY_LEFT_CONTROL});
    EXPECT_EQ(ReadFile("bad_skins.txt"), Log("0 1  Skin0 V1\n4 8  Skin4 V8\n")) << "undo takes the restore back";

    struct Case { int skin, slot; const char *shown; } cases[] = {
        {5, 8, "5.8"},  // the last preview, far below the band
        {0, 1, "0.1"},  // a chip at the foot
        {0, 0, "0.0"},  // back at the top
    };
    for (const Case &c : cases) {
        FocusShowOn(&st_->focus, c.skin, c.slot, st_->scrollY);
        const std::vector<Call> calls = Frame(kAside);
        ASSERT_EQ(Rings(calls).size(), 1u) << c.shown;
        EXPECT_EQ(Tooltip(calls), c.shown);
        EXPECT_GT(Rings(calls)[0].y, 56) << c.shown << ": the grid scrolled to it";
        EXPECT_LT(Rings(calls)[0].y, 860) << c.shown;
    }
}

TEST_F(Focusing, CAndSpaceTakeTheFocusedVariantToo) {
    Frame(kAside);
    Tab(kAside);
    Tab(kAside);
    Frame(kAside, {KEY_C});
    EXPECT_EQ(st_->compare.count, 1);
    EXPECT_EQ(st_->compare.member[0].skin * 100 + st_->compare.member[0].slot, 1);
    Frame(kAside, {KEY_SPACE});
    EXPECT_EQ(st_->loupeSkin * 100 + st_->loupeSlot, 1) << "the loupe shows the focused variant";
}

TEST_F(Focusing, InTheCompareViewTabMovesBetweenTheMembersAndKeysActOnTheFocusedOne) {
    for (int v : {0, 1, 2}) Frame({(float)(367 + 315 * v), 122}, {KEY_C});
    Frame(kAside, {KEY_ENTER});
    ASSERT_TRUE(st_->compare.open);
    CompareCell cells[COMPARE_MAX];
    CompareCells(3, cells);
    std::vector<Call> calls = Tab(kAside);
    ASSERT_EQ(Rings(calls).size(), 1u);
    EXPECT_EQ(Rings(calls)[0].x, cells[0].cx) << "nothing under the pointer: the first member";
    calls = Tab(kAside);
    EXPECT_EQ(Rings(calls)[0].x, cells[1].cx);
    Frame(kAside, {KEY_X});
    EXPECT_EQ(ReadFile("bad_skins.txt"), Log("0 1  Skin0 V1\n")) << "X rejects the focused member";
    Frame(kAside, {KEY_U});
    EXPECT_EQ(ReadFile("bad_skins.txt"), Log("")) << "U restores it";
    Tab(kAside);
    calls = Tab(kAside);
    EXPECT_EQ(Rings(calls)[0].x, cells[2].cx) << "Tab stops at the last member";
    calls = ShiftTab(kAside);
    EXPECT_EQ(Rings(calls)[0].x, cells[1].cx);
    Frame(kAside, {KEY_C});
    EXPECT_EQ(st_->compare.count, 2) << "C takes the focused member out";
    EXPECT_EQ(st_->compare.member[1].slot, 2);
    CompareCells(2, cells);
    const Vector2 first = {cells[0].cx, cells[0].cy};
    calls = Frame(first);
    EXPECT_TRUE(Rings(calls).empty()) << "the pointer moved";
    Frame(first, {KEY_X});
    EXPECT_EQ(ReadFile("bad_skins.txt"), Log("0 0  Skin0 V0\n")) << "X under the pointer again";
    calls = Tab(first);
    ASSERT_EQ(Rings(calls).size(), 1u);
    EXPECT_EQ(Rings(calls)[0].x, first.x) << "Tab shows the ring on the member under the pointer";
    calls = Frame(first, {KEY_ESCAPE});
    EXPECT_FALSE(st_->compare.open);
    EXPECT_TRUE(Rings(calls).empty()) << "no ring left over the grid, where the focus was never placed";
}

TEST(Help, ListsTabAndShiftTabOnOneRow) {
    bool found = false;
    for (int r = 0; r < HelpRowCount(); r++) {
        char keys[64];
        const char *help = HelpRow(r, keys, sizeof keys);
        if (std::string(keys) == "Tab or Shift+Tab") found = strstr(help, "act on it") != nullptr;
    }
    EXPECT_TRUE(found);
}
