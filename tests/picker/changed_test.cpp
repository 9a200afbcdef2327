// Drawings changed since the reviewer last saw them, through the frame with the stand-in: the mark on a changed
// variant's preview and chip and the count on the counter's line, D and Shift+D walking the changed variants in
// reading order with a wrap, M taking a mark away without deciding, every decision taking its variant's mark away,
// and a frame with no change drawing exactly what it drew before there were fingerprints.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/notes.h"
#include "catalogue/seen.h"
#include "draw/look.h"
#include "picker/compare.h"
#include "picker/picker.h"
#include "frame_fixture.h"

namespace {

void Dot(float cx, float cy, float r, float) { DrawRing({cx, cy}, 0, r, 0, 360, 3, {1, 2, 3, 4}); }

constexpr Vector2 kAside = {60, 300};    // in the band, over no preview
constexpr Vector2 kOver01 = {682, 122};  // preview 0.1

class Changed : public FrameFixture {
public:  // the cases' steps below drive the frame too
    Changed() : FrameFixture(Dot) {}
    void SetUp() override {
        FrameFixture::SetUp();
        memset(&notes, 0, sizeof notes);
        SeenAsDrawn();
    }
    void TearDown() override {
        memset(drawnPrint, 0, sizeof drawnPrint);
        memset(&seen, 0, sizeof seen);
        memset(&notes, 0, sizeof notes);
        FrameFixture::TearDown();
    }
    // Every drawing seen as it is drawn now: nothing marked.
    void SeenAsDrawn() {
        for (int s = 0; s < SKIN_COUNT; s++)
            for (int v = 0; v < VARIANT_SLOTS; v++) seen.print[s][v] = drawnPrint[s][v] = table_[s][v] ? 100 + v : 0;
    }
    // The variants whose drawing changed since they were seen.
    static void Redrawn(std::initializer_list<SkinSlot> changed) {
        for (SkinSlot c : changed) drawnPrint[c.skin][c.slot] += 1000;
    }

    // One frame with the pointer at `at`, `typed` what raylib reports as characters.
    std::vector<Call> Frame(Vector2 at, std::initializer_list<int> keys = {}, std::initializer_list<int> held = {},
                            bool click = false, const char *typed = "") {
        strncpy(Input().typed, typed, sizeof Input().typed - 1);
        std::vector<Call> calls = FrameFixture::Frame(at.x, at.y, keys, held, click);
        memset(Input().typed, 0, sizeof Input().typed);
        return calls;
    }
    // Where variant [s][v] stands in the window now, as "x,y": its preview, else its chip.
    std::string Place(SkinSlot sv) {
        const Layout L = Lay();
        for (int chip = 0; chip < 2; chip++)
            for (int i = 0; i < GridItemCount(L, chip == 1); i++) {
                const GridItem it = GridItemAt(L, table_, bad, chip == 1, i);
                if (it.skin == sv.skin && it.slot == sv.slot)
                    return std::to_string(it.cx) + "," + std::to_string(it.cy - st_->scrollY);
            }
        return "none";
    }
    // Where the first chip is on screen now.
    Vector2 FirstChip() {
        const GridItem chip = GridItemAt(Lay(), table_, bad, true, 0);
        return {(float)chip.cx, (float)(chip.cy - st_->scrollY)};
    }
    // The focused variant, "s.v", while the ring shows.
    std::string Focused() const {
        return st_->focus.shown ? std::to_string(st_->focus.skin) + "." + std::to_string(st_->focus.slot) : "none";
    }

    // The changed marks painted: the centre of the disc each sits on, found from the mark's place on its rim
    // (down and to the left), as "x,y" rounded.
    static std::vector<std::string> Marks(const std::vector<Call> &calls) {
        std::vector<std::string> out;
        for (const Call &c : calls) {
            if (c.op != Op::Triangle || !SameColor(c.col[0], kChangedMark)) continue;
            const float x = c.f[0], bottom = c.f[3];
            const float half = (c.f[4] - c.f[2]) / 2.0f;
            const float y = bottom - 0.85f * half;
            const float d = half > 5.5f ? 0.7071f * PREVIEW_HALF : 0.7071f * CHIP_HALF;
            out.push_back(std::to_string((int)lroundf(x + d)) + "," + std::to_string((int)lroundf(y - d)));
        }
        return out;
    }
    static std::string Counter(const std::vector<Call> &calls) {
        for (const Call &c : calls)
            if (c.op == Op::Text && c.text.find(" rejected") != std::string::npos && c.text.find("SKIN") == std::string::npos)
                return c.text;
        return "";
    }
};

}  // namespace

TEST_F(Changed, AChangedVariantWearsTheMarkOnItsPreviewAndChipAndTheCounterCountsThem) {
    struct Case {
        const char *what;
        std::initializer_list<SkinSlot> changed;
        std::initializer_list<SkinSlot> rejected;
        std::vector<SkinSlot> marked;  // in painting order: previews, then chips
        const char *counter;
        bool atEnd;  // scrolled to the end, where the last family and the chips are
    } cases[] = {
        {"none", {}, {}, {}, "0 / 59 rejected", false},
        {"one preview", {{0, 1}}, {}, {{0, 1}}, "0 / 59 rejected, 1 changed since the last review", false},
        {"two previews beside one rejected and unchanged", {{0, 0}, {0, 5}}, {{0, 2}}, {{0, 0}, {0, 5}},
         "1 / 59 rejected, 2 changed since the last review", false},
        {"a chip and a preview", {{5, 8}, {5, 7}}, {{5, 8}}, {{5, 7}, {5, 8}},
         "1 / 59 rejected, 2 changed since the last review", true},
    };
    for (const Case &c : cases) {
        SeenAsDrawn();
        memset(bad, 0, sizeof bad);
        for (SkinSlot r : c.rejected) bad[r.skin][r.slot] = 1;
        Redrawn(c.changed);
        Frame(kAside);
        const std::vector<Call> calls = c.atEnd ? Frame(kAside, {KEY_END}) : Frame(kAside);
        std::vector<std::string> want;
        for (SkinSlot m : c.marked) want.push_back(Place(m));
        std::vector<std::string> got = Marks(calls);
        EXPECT_EQ(got, want) << c.what;
        EXPECT_EQ(Counter(calls), c.counter) << c.what;
        Frame(kAside, {KEY_HOME});
    }
}

TEST_F(Changed, WithNothingChangedTheFrameIsWhatItIsWithoutFingerprints) {
    std::vector<Call> without, with;
    for (int round = 0; round < 2; round++) {
        if (round == 0) {
            memset(drawnPrint, 0, sizeof drawnPrint);
            memset(&seen, 0, sizeof seen);
        } else {
            SeenAsDrawn();
        }
        memset(bad, 0, sizeof bad);
        bad[1][2] = 1;
        Input() = ScriptedInput();
        InitPicker(st_.get(), table_);
        // D and M with nothing changed do nothing either.
        Frame(kOver01);
        Frame(kOver01, {KEY_D});
        Frame(kOver01, {KEY_M});
        (round == 0 ? without : with) = Frame(kOver01);
    }
    ASSERT_FALSE(with.empty());
    EXPECT_TRUE(SameRecording(without, with));
}

TEST_F(Changed, DAndShiftDWalkTheChangedVariantsInReadingOrderAndWrap) {
    bad[5][8] = 1;  // the last family's last variant is a chip
    Redrawn({{2, 3}, {0, 1}, {5, 8}});
    Frame(kAside);
    struct Step {
        bool back;
        const char *focused;
    } steps[] = {
        {false, "0.1"}, {false, "2.3"}, {false, "5.8"}, {false, "0.1"},  // on through the chips, then round
        {true, "5.8"},  {true, "2.3"},  {true, "0.1"},  {true, "5.8"},
    };
    for (const Step &s : steps) {
        if (s.back) Frame(kAside, {KEY_D}, {KEY_LEFT_SHIFT});
        else Frame(kAside, {KEY_D});
        EXPECT_EQ(Focused(), s.focused) << (s.back ? "Shift+D" : "D");
        EXPECT_GE(st_->focus.centre.y, (float)BAND_TOP) << s.focused << ": scrolled into view";
        EXPECT_LE(st_->focus.centre.y, (float)SCREEN_H) << s.focused;
    }
    // From the pointer's item when the ring is hidden: D over 0.0 goes to 0.1.
    Frame(kOver01, {KEY_HOME});
    Frame({367, 122}, {KEY_D});
    EXPECT_EQ(Focused(), "0.1");
}

TEST_F(Changed, MarkingSeenTakesTheMarkAwayAndDecidesNothing) {
    Redrawn({{0, 1}, {0, 2}});
    Frame(kOver01);
    std::vector<Call> calls = Frame(kOver01, {KEY_M});
    EXPECT_EQ(Marks(calls), std::vector<std::string>{"997,122"}) << "0.1's mark is gone in the same frame";
    EXPECT_EQ(Counter(calls), "0 / 59 rejected, 1 changed since the last review");
    EXPECT_EQ(seen.print[0][1], drawnPrint[0][1]);
    EXPECT_EQ(bad[0][1], 0) << "nothing decided";
    EXPECT_EQ(ReadFile("bad_skins.txt"), "<missing>") << "the log is not written";
    // On the focus ring's variant: D to 0.2, M.
    Frame(kAside);
    Frame(kAside, {KEY_D});
    calls = Frame(kAside, {KEY_M});
    EXPECT_TRUE(Marks(calls).empty());
    EXPECT_EQ(Counter(calls), "0 / 59 rejected");
}

TEST_F(Changed, EveryDecisionOnAChangedVariantTakesItsMarkAway) {
    struct Case {
        const char *what;
        void (*act)(Changed *t);
    } cases[] = {
        {"a click rejects", [](Changed *t) { t->Frame(kOver01, {}, {}, true); }},
        {"X rejects", [](Changed *t) { t->Frame(kOver01, {KEY_X}); }},
        {"U restores", [](Changed *t) {
             bad[0][1] = 1;
             t->Frame(kAside, {KEY_END});
             const Vector2 at = t->FirstChip();
             t->Frame(at);
             t->Frame(at, {KEY_U});
         }},
        {"a note kept", [](Changed *t) {
             t->Frame(kOver01, {KEY_N}, {}, false, "n");
             t->Frame(kOver01, {}, {}, false, "busy");
             t->Frame(kOver01, {KEY_ENTER});
         }},
        {"an undo", [](Changed *t) {
             bad[0][1] = 0;
             t->Frame(kOver01, {KEY_X});
             seen.print[0][1] = 1;  // changed again since the reject
             t->Frame(kOver01, {KEY_Z}, {KEY_LEFT_CONTROL});
         }},
    };
    for (const Case &c : cases) {
        memset(bad, 0, sizeof bad);
        memset(&notes, 0, sizeof notes);
        SeenAsDrawn();
        Redrawn({{0, 1}});
        Input() = ScriptedInput();
        InitPicker(st_.get(), table_);
        Frame(kAside);
        ASSERT_TRUE(DrawingChanged(0, 1)) << c.what;
        c.act(this);
        EXPECT_FALSE(DrawingChanged(0, 1)) << c.what;
        EXPECT_EQ(CountChangedDrawings(), 0) << c.what;
    }
}

namespace {
void Earlier(float cx, float cy, float r, float) { DrawRing({cx, cy}, 0, r, 0, 360, 3, {9, 9, 9, 9}); }
SkinDrawFn EarlierOf01(int skin, int slot) { return skin == 0 && slot == 1 ? Earlier : nullptr; }

// The rings of the drawings painted in colour `c`: their centres' x.
std::vector<float> DrawnAt(const std::vector<Call> &calls, Color c) {
    std::vector<float> out;
    for (const Call &k : calls)
        if (k.op == Op::Ring && SameColor(k.col[0], c)) out.push_back(k.f[0]);
    return out;
}
}  // namespace

TEST_F(Changed, BShowsTheDrawingBeforeTheLastSwapBesideTheDrawingNowAndGivesTheCompareSetBack) {
    constexpr Vector2 kOver02 = {997, 122};
    Redrawn({{0, 1}});
    // Without live designs, and on a variant the last swap did not change, the counter's line says why not (from
    // the next frame, as every key's effect after the picture).
    Frame(kOver01);
    Frame(kOver01, {KEY_B});
    EXPECT_TRUE(HasText(Frame(kOver01), kBeforeNowNotLiveText));
    st_->beforeDrawing = EarlierOf01;
    Frame(kOver02, {KEY_B});
    EXPECT_TRUE(HasText(Frame(kOver02), kBeforeNowUnchangedText));
    EXPECT_FALSE(st_->compare.open);

    Frame(kOver02, {KEY_C});  // a compare set of one, kept aside while B's view shows
    Frame(kOver01, {KEY_B});
    std::vector<Call> calls = Frame(kOver01);
    ASSERT_TRUE(st_->compare.open);
    EXPECT_TRUE(HasText(calls, "before"));
    EXPECT_TRUE(HasText(calls, "now"));
    const std::vector<float> earlier = DrawnAt(calls, {9, 9, 9, 9}), now = DrawnAt(calls, {1, 2, 3, 4});
    ASSERT_EQ(earlier.size(), 1u);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_LT(earlier[0], now[0]) << "before on the left, now on the right";
    EXPECT_EQ(Marks(calls).size(), 1u) << "the mark on the drawing now only";

    Frame(kOver01, {KEY_ESCAPE});
    calls = Frame(kOver01);
    EXPECT_FALSE(st_->compare.open);
    EXPECT_EQ(st_->compare.count, 1) << "the compare set is back";
    EXPECT_EQ(st_->compare.before, nullptr);
    EXPECT_EQ(CompareNumber(&st_->compare, 0, 2), 1);

    // In the compare view, B on a member shows its before and now; Escape goes back to the compare view.
    Frame(kOver01, {KEY_C});
    Frame(kOver01, {KEY_ENTER});
    ASSERT_TRUE(st_->compare.open);
    CompareCell cells[COMPARE_MAX];
    CompareCells(2, cells);
    const Vector2 onNewest = {cells[1].cx, cells[1].cy};  // (0, 1), added second
    Frame(onNewest, {KEY_B});
    calls = Frame(onNewest);
    EXPECT_NE(st_->compare.before, nullptr);
    EXPECT_TRUE(HasText(calls, "before"));
    EXPECT_EQ(DrawnAt(calls, {9, 9, 9, 9}).size(), 1u);
    Frame(onNewest, {KEY_ESCAPE});
    Frame(onNewest);
    EXPECT_TRUE(st_->compare.open) << "the compare view is back";
    EXPECT_EQ(st_->compare.count, 2);
    EXPECT_EQ(st_->compare.before, nullptr);
}
