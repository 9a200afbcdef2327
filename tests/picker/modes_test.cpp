// The modes over the grid through the frame with the stand-in: while one is open every key that acts on a variant
// acts on that mode's variant or on nothing, Escape is decided by the topmost open mode, and the open note field
// takes every character that arrives in a frame, however many.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "catalogue/notes.h"
#include "picker/help.h"
#include "picker/key_latch.h"
#include "frame_fixture.h"

namespace {

void Dot(float cx, float cy, float r, float) { DrawRing({cx, cy}, 0, r, 0, 360, 3, {1, 2, 3, 4}); }

class Modes : public FrameFixture {
protected:
    Modes() : FrameFixture(Dot) {}
    void SetUp() override {
        FrameFixture::SetUp();
        memset(bad, 0, sizeof bad);
        memset(&notes, 0, sizeof notes);
    }
    void TearDown() override {
        // Runs even when a failed ASSERT ends the test early, so events fed to the latch but not
        // yet spent cannot reach the next test.
        KeyLatchForget();
        memset(&notes, 0, sizeof notes);
        FrameFixture::TearDown();
    }
    // Shows the first four slots of skin 0 only: "x..." is 0.0 rejected, and a flag on another
    // skin would not appear.
    std::string Flags() {
        std::string out;
        for (int v = 0; v < 4; v++) out += bad[0][v] ? 'x' : '.';
        return out;
    }
    std::string Loupe() { return std::to_string(st_->loupeSkin) + "." + std::to_string(st_->loupeSlot); }
};

constexpr Vector2 kAside = {60, 300};  // in the band, over no preview

}  // namespace

TEST_F(Modes, WhileTheLoupeShowsTheKeysActOnItsVariantAndNotOnWhatIsBehindIt) {
    const Vector2 first = Preview(0, 0), second = Preview(0, 1);
    struct Step {
        const char *what;
        Vector2 at;
        int key;           // pressed in this frame while Space is held, or 0
        const char *flags; // 0.0 to 0.3 after it: x rejected
        const char *loupe;
    } steps[] = {
        {"Space over the first preview opens the loupe on it", first, 0, "....", "0.0"},
        {"the pointer moves onto the second behind it", second, 0, "....", "0.0"},
        {"X rejects the loupe's variant", second, KEY_X, "x...", "0.0"},
        {"X again: it is rejected already, nothing else is", second, KEY_X, "x...", "0.0"},
        {"U restores it", second, KEY_U, "....", "0.0"},
        {"C puts it in the compare set", second, KEY_C, "....", "0.0"},
    };
    // Space is held in every step, so one loupe stays open throughout. U has something to restore
    // only because X came before it.
    for (const Step &s : steps) {
        if (s.key) Frame(s.at.x, s.at.y, {s.key}, {KEY_SPACE});
        else Frame(s.at.x, s.at.y, {}, {KEY_SPACE});
        EXPECT_EQ(Flags(), s.flags) << s.what;
        EXPECT_EQ(Loupe(), s.loupe) << s.what;
    }
    ASSERT_EQ(st_->compare.count, 1);
    // Zero only for 0.0: had C taken the preview under the pointer, 0.1, the sum would be 1.
    EXPECT_EQ(st_->compare.member[0].skin * 100 + st_->compare.member[0].slot, 0);
    EXPECT_EQ(Input().exitKey, KEY_ESCAPE) << "the loupe leaves Escape to quit";
}

TEST_F(Modes, TabWhileTheLoupeShowsLeavesTheFocusWhereTheLoupeTookIt) {
    Frame(kAside.x, kAside.y);
    Frame(kAside.x, kAside.y, {KEY_TAB});
    Frame(kAside.x, kAside.y, {}, {KEY_SPACE});
    ASSERT_EQ(Loupe(), "0.0") << "the loupe takes the focused variant";
    // Had this Tab moved the focus on and X followed it, the flags below would read ".x..".
    Frame(kAside.x, kAside.y, {KEY_TAB}, {KEY_SPACE});
    Frame(kAside.x, kAside.y, {KEY_X}, {KEY_SPACE});
    EXPECT_EQ(Flags(), "x...") << "X rejects the variant in the loupe, and the ring did not move on";
}

TEST_F(Modes, TheOpenNoteFieldTakesEveryCharacterOfAFrameFromTheLatch) {
    const Vector2 first = Preview(0, 0);
    Frame(first.x, first.y, {KEY_N});
    ASSERT_TRUE(st_->note.open);
    const std::string sent = "forty characters sent at once, all kept!";
    ASSERT_EQ(sent.size(), 40u);
    for (char c : sent) KeyLatchChar((unsigned char)c);
    // Both sources are filled on purpose: a field reading only raylib's queue would stop after
    // sixteen characters, and one reading both would repeat them.
    strcpy(Input().typed, "forty characters");  // raylib's queue holds the first sixteen of the same
    Frame(first.x, first.y);
    memset(Input().typed, 0, sizeof Input().typed);
    EXPECT_EQ(std::string(st_->note.text), sent);
}

TEST_F(Modes, EscapeBelongsToTheTopmostOpenMode) {
    const Vector2 first = Preview(0, 0);
    Frame(first.x, first.y, {KEY_C});
    Frame(Preview(0, 1).x, Preview(0, 1).y, {KEY_C});
    // exitKey is the key on which raylib asks the window to close; KEY_NULL turns that off and
    // leaves Escape to the open mode. The modes are stacked and then closed from the top, so after
    // Q the answer is still KEY_NULL: the compare view is open beneath the panel.
    struct Step { const char *what; int key; int exitKey; } steps[] = {
        {"nothing open: Escape quits", 0, KEY_ESCAPE},
        {"the compare view takes it", KEY_ENTER, KEY_NULL},
        {"the help panel over the view", KEY_F1, KEY_NULL},
        {"the panel closes: the view has it again", KEY_Q, KEY_NULL},
        {"the view closes: Escape quits again", KEY_ENTER, KEY_ESCAPE},
    };
    for (const Step &s : steps) {
        if (s.key) Frame(kAside.x, kAside.y, {s.key});
        else Frame(kAside.x, kAside.y);
        EXPECT_EQ(Input().exitKey, s.exitKey) << s.what;
    }
}

TEST_F(Modes, KeysTypedRightAfterNInTheSameFrameGoIntoTheFieldItOpens) {
    // Keys pressed and let go between two frames, in order, each with its character, as the latch sees them.
    struct Case {
        const char *what;
        const char *keys;   // one letter a key
        const char *flags;  // 0.0 to 0.3 afterwards
        const char *text;   // in the open field
        int compared;
        bool paused;
    } cases[] = {
        {"n then x c s p: typed, none acts", "nxcsp", "....", "xcsp", 0, false},
        {"x before n acts, what follows n is typed", "xnp", "x...", "p", 0, false},
        {"n alone opens the field empty", "n", "....", "", 0, false},
    };
    const Vector2 first = Preview(0, 0);
    for (const Case &c : cases) {
        memset(bad, 0, sizeof bad);
        memset(&notes, 0, sizeof notes);
        InitPicker(st_.get(), table_);
        Frame(first.x, first.y);
        for (const char *k = c.keys; *k; k++) {
            // raylib numbers its letter keys in alphabetical order, so 'n' gives KEY_A + 13, which
            // is KEY_N. The scripts must keep to lower-case letters.
            const int key = KEY_A + (*k - 'a');
            KeyLatchEvent(key, KEY_LATCH_PRESS, 0);
            KeyLatchChar((unsigned char)*k);
            KeyLatchEvent(key, KEY_LATCH_RELEASE, 0);
            // Queued, but neither down nor pressed, because the key is already up again when the
            // frame polls.
            Input().keyQueued[key] = true;
        }
        Frame(first.x, first.y);
        memset(Input().keyQueued, 0, sizeof Input().keyQueued);
        // A second frame without new input: a key wrongly kept from the first would act or be
        // typed now and show in the checks below.
        Frame(first.x, first.y);
        EXPECT_EQ(Flags(), c.flags) << c.what;
        ASSERT_TRUE(st_->note.open) << c.what;
        EXPECT_EQ(st_->note.skin * 100 + st_->note.slot, 0) << c.what << ": on the variant under the pointer";
        EXPECT_STREQ(st_->note.text, c.text) << c.what;
        EXPECT_EQ(st_->compare.count, c.compared) << c.what;
        EXPECT_EQ(st_->clock.paused, c.paused) << c.what;
        EXPECT_FALSE(st_->clip.asked) << c.what;
        KeyLatchForget();
    }
}

TEST(HelpPanel, EveryRowEndsInsideThePanelAndThePanelInsideTheWindow) {
    ClearCalls();
    PaintHelp();
    const std::vector<Call> calls = Calls();
    const Call *panel = nullptr;
    // The panel is known by its fill colour alone, so a new colour in the help code has to be
    // changed here too. The pointer stays valid because calls is a local copy.
    for (const Call &c : calls)
        if (c.op == Op::Rectangle && SameColor(c.col[0], {22, 19, 32, 250})) panel = &c;
    ASSERT_NE(panel, nullptr);
    const float left = panel->f[0], right = panel->f[0] + panel->f[2];
    EXPECT_GE(left, 0.0f);
    EXPECT_LE(right, (float)SCREEN_W);
    int texts = 0;
    for (const Call &c : calls) {
        if (c.op != Op::Text) continue;
        texts++;
        EXPECT_GE(c.f[0], left) << c.text;
        EXPECT_LE(c.f[0] + (float)StandinTextWidth(c.text.c_str(), (int)c.f[2]), right - 12.0f) << c.text;
    }
    // Two texts a row and two besides. The count also keeps the loop above from passing because
    // nothing was written.
    EXPECT_EQ(texts, 2 + 2 * HelpRowCount());
}

TEST_F(Modes, UOnAPreviewSaysWhyItRestoresNothing) {
    Frame(kAside.x, kAside.y);
    Frame(kAside.x, kAside.y, {KEY_TAB});  // the focus on the first preview
    std::vector<Call> calls = Frame(kAside.x, kAside.y, {KEY_U});
    EXPECT_EQ(Flags(), "....");
    // Looked for in the frame after the key's, so the message has to outlast the frame that caused
    // it.
    EXPECT_TRUE(HasText(Frame(kAside.x, kAside.y), kNotRejectedText)) << "the counter's line says why";
    // Moves the scripted clock past the notice's end without running the frames between.
    Input().time += NOTICE_SECONDS;
    EXPECT_FALSE(HasText(Frame(kAside.x, kAside.y), kNotRejectedText)) << "for a while";
    calls = Frame(kAside.x, kAside.y, {KEY_X});
    Frame(kAside.x, kAside.y, {KEY_END});
    EXPECT_FALSE(HasText(Frame(kAside.x, kAside.y), kNotRejectedText)) << "nothing to say without U";
}
