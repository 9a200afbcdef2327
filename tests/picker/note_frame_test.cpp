// Notes through the frame with the stand-in: N opens the field on the variant the keys act on (the pointer's, the
// focus ring's, the loupe's, the compare view's member), every key typed while it is open is a letter or nothing,
// a note kept and undone rewrites the notes file and never the log, and a noted variant wears its mark and shows
// its note in the tooltip.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/notes.h"
#include "draw/look.h"
#include "picker/compare.h"
#include "picker/picker.h"
#include "drawcheck.h"
#include "named_catalogue.h"
#include "standin.h"
#include "workdir.h"

namespace {

void Dot(float cx, float cy, float r, float) { DrawRing({cx, cy}, 0, r, 0, 360, 3, {1, 2, 3, 4}); }

const std::string kNotesHeader =
    "# notes on skin variants, kept beside the rejection log (auto-generated; one line a note)\n"
    "# skin_index variant_index<TAB>note, with \\\\ \\t \\n for a backslash, a tab, a line feed\n";

constexpr Vector2 kOver00 = {367, 122};  // preview 0.0
constexpr Vector2 kOver01 = {682, 122};  // preview 0.1
constexpr Vector2 kAside = {60, 300};    // in the band, over no preview
constexpr Vector2 kFirstChip = {-1, 0};  // where the first chip stands then
constexpr Vector2 kSecondMember = {-2, 0};  // the compare view's second member

class Noting : public InWorkDir {
public:  // the cases' steps below drive the frame too
    void SetUp() override {
        InWorkDir::SetUp();
        NameFullCatalogue(table_, Dot);
        Fresh();
    }
    // A new picker: no flags, no notes, no files.
    void Fresh() {
        memset(bad, 0, sizeof bad);
        memset(&notes, 0, sizeof notes);
        remove("bad_skins.txt");
        remove(kNotesName);
        Input() = ScriptedInput();
        st_ = std::make_unique<PickerState>();
        InitPicker(st_.get(), table_);
    }
    void TearDown() override {
        memset(&notes, 0, sizeof notes);
        InWorkDir::TearDown();
    }

    // One frame with the pointer at `at`: `keys` go down in it while `held` are down, `typed` is what raylib reports
    // as characters, and the left button goes down with `click`.
    std::vector<Call> Frame(Vector2 at, std::initializer_list<int> keys = {}, const char *typed = "",
                            std::initializer_list<int> held = {}, bool click = false) {
        Input().time += 1.0 / 60.0;
        Input().mouse = at;
        Input().leftPressed = click;
        for (int k : keys) Input().keyPressed[k] = Input().keyDown[k] = true;
        for (int k : held) Input().keyDown[k] = true;
        strncpy(Input().typed, typed, sizeof Input().typed - 1);
        ClearCalls();
        PickerFrame(st_.get());
        Input().leftPressed = false;
        memset(Input().keyPressed, 0, sizeof Input().keyPressed);
        memset(Input().keyDown, 0, sizeof Input().keyDown);
        memset(Input().typed, 0, sizeof Input().typed);
        return Calls();
    }
    // N over `at`, as raylib reports it: the key and its character.
    std::vector<Call> PressN(Vector2 at, std::initializer_list<int> held = {}) { return Frame(at, {KEY_N}, "n", held); }

    static bool HasText(const std::vector<Call> &calls, const std::string &text) {
        for (const Call &c : calls)
            if (c.op == Op::Text && c.text == text) return true;
        return false;
    }
    // The note marks painted: their centres.
    static std::vector<Vector2> Marks(const std::vector<Call> &calls) {
        std::vector<Vector2> out;
        for (const Call &c : calls)
            if (c.op == Op::CircleV && c.ncol == 1 && SameColor(c.col[0], kNoteMark)) out.push_back({c.f[0], c.f[1]});
        return out;
    }
    std::string Noted() const {
        return st_->note.open ? std::to_string(st_->note.skin) + "." + std::to_string(st_->note.slot) : "closed";
    }

    SkinDrawFn table_[SKIN_COUNT][VARIANT_SLOTS] = {};
    std::unique_ptr<PickerState> st_;
};

}  // namespace

TEST_F(Noting, ANoteKeptUndoneAndRedoneRewritesTheNotesFileAndNeverTheLog) {
    Frame(kOver00);
    PressN(kOver00);
    ASSERT_EQ(Noted(), "0.0");
    EXPECT_STREQ(st_->note.text, "") << "the N that opened it is not typed";
    EXPECT_EQ(Input().exitKey, KEY_NULL) << "Escape drops the edit, not the window";
    Frame(kOver00, {}, "too busy");
    EXPECT_TRUE(HasText(Frame(kOver00), "too busy")) << "the field shows what was typed";
    Frame(kOver00, {KEY_ENTER});
    EXPECT_EQ(Noted(), "closed");
    EXPECT_EQ(Input().exitKey, KEY_ESCAPE);

    struct Step {
        const char *what;
        std::initializer_list<int> keys, held;
        std::string notes;
    } steps[] = {
        {"kept", {}, {}, kNotesHeader + "0 0\ttoo busy\n"},
        {"undone", {KEY_Z}, {KEY_LEFT_CONTROL}, kNotesHeader},
        {"redone", {KEY_Y}, {KEY_LEFT_CONTROL}, kNotesHeader + "0 0\ttoo busy\n"},
    };
    for (const Step &s : steps) {
        Frame(kAside, s.keys, "", s.held);
        EXPECT_EQ(ReadFile(kNotesName), s.notes) << s.what;
        EXPECT_EQ(ReadFile("bad_skins.txt"), "<missing>") << s.what << ": the log is never written for a note";
    }

    // The noted preview wears its mark, up and to the left on its disc; its tooltip has the note under the
    // description.
    const std::vector<Call> calls = Frame(kOver00);
    ASSERT_EQ(Marks(calls).size(), 1u);
    EXPECT_LT(Marks(calls)[0].x, kOver00.x);
    EXPECT_LT(Marks(calls)[0].y, kOver00.y);
    EXPECT_TRUE(HasText(calls, "about 0 0"));
    EXPECT_TRUE(HasText(calls, "too busy"));
    EXPECT_FALSE(HasText(Frame(kOver01), "too busy")) << "another variant's tooltip";

    // Emptied and kept: the note is removed, and that too is a step.
    PressN(kOver00);
    ASSERT_STREQ(st_->note.text, "too busy");
    for (int i = 0; i < 8; i++) Frame(kOver00, {KEY_BACKSPACE});
    Frame(kOver00, {KEY_ENTER});
    EXPECT_EQ(ReadFile(kNotesName), kNotesHeader);
    EXPECT_TRUE(Marks(Frame(kOver00)).empty());
    Frame(kAside, {KEY_Z}, "", {KEY_LEFT_CONTROL});
    EXPECT_EQ(ReadFile(kNotesName), kNotesHeader + "0 0\ttoo busy\n");
    EXPECT_EQ(ReadFile("bad_skins.txt"), "<missing>");
}

TEST_F(Noting, WhileTheFieldIsOpenEveryKeyIsALetterOrNothingAndNoClickDecides) {
    Frame(kOver00);
    PressN(kOver00);
    struct Key {
        const char *what;
        int key;
        const char *typed;
        std::initializer_list<int> held;
    } keys[] = {
        {"X", KEY_X, "x", {}},          {"Delete", KEY_DELETE, "", {}}, {"U", KEY_U, "u", {}},
        {"C", KEY_C, "c", {}},          {"P", KEY_P, "p", {}},          {"a digit", KEY_ONE, "1", {}},
        {"Space", KEY_SPACE, " ", {}},  {"Tab", KEY_TAB, "", {}},       {"?", KEY_SLASH, "?", {KEY_LEFT_SHIFT}},
        {"F1", KEY_F1, "", {}},         {"End", KEY_END, "", {}},       {"Ctrl+Z", KEY_Z, "", {KEY_LEFT_CONTROL}},
        {"N", KEY_N, "n", {}},
    };
    std::string typed;
    for (const Key &k : keys) {
        const std::vector<Call> calls = Frame(kOver00, {k.key}, k.typed, k.held);
        typed += k.typed;
        EXPECT_EQ(Noted(), "0.0") << k.what;
        EXPECT_EQ(st_->note.text, typed) << k.what;
        EXPECT_EQ(ReadFile("bad_skins.txt"), "<missing>") << k.what << " rejected";
        EXPECT_EQ(st_->compare.count, 0) << k.what;
        EXPECT_FALSE(st_->clock.paused) << k.what;
        EXPECT_FALSE(st_->helpOpen) << k.what;
        EXPECT_EQ(st_->scrollY, 0) << k.what;
        EXPECT_FALSE(HasText(calls, "about 0 0")) << k.what << ": the preview under the pointer reacts";
    }

    // A click in the box types nothing; one on a preview keeps the note and rejects nothing.
    Frame({750, 800}, {}, "", {}, true);
    EXPECT_EQ(Noted(), "0.0");
    Frame(kOver01, {}, "", {}, true);
    EXPECT_EQ(Noted(), "closed");
    EXPECT_EQ(std::string(notes.text[0][0]), typed);
    EXPECT_EQ(ReadFile("bad_skins.txt"), "<missing>");
    EXPECT_EQ(bad[0][1], 0);
    EXPECT_EQ(Input().exitKey, KEY_ESCAPE);

    // Escape drops the edit and closes the field, not the window; the next Escape is the window's again.
    PressN(kOver00);
    Frame(kOver00, {}, "zz");
    Frame(kOver00, {KEY_ESCAPE});
    EXPECT_EQ(Noted(), "closed");
    EXPECT_EQ(std::string(notes.text[0][0]), typed);
    EXPECT_EQ(Input().exitKey, KEY_ESCAPE);
}

TEST_F(Noting, NOpensOnTheVariantTheKeysActOn) {
    struct Case {
        const char *what;
        void (*before)(Noting *t);  // brings the frame to where N is pressed
        Vector2 at;
        std::initializer_list<int> held;
        const char *noted;
    } cases[] = {
        {"the preview under the pointer", [](Noting *) {}, {997, 408}, {}, "1.2"},
        {"nothing under the pointer", [](Noting *) {}, kAside, {}, "closed"},
        {"the focus ring's, the pointer aside",
         [](Noting *t) {
             t->Frame(kAside);
             t->Frame(kAside, {KEY_TAB});
             t->Frame(kAside, {KEY_TAB});
         },
         kAside, {}, "0.1"},
        {"the loupe's, the pointer moved off it",
         [](Noting *t) {
             t->Frame(kOver01, {}, "", {KEY_SPACE});
             t->Frame(kOver01, {}, "", {KEY_SPACE});
         },
         kAside, {KEY_SPACE}, "0.1"},
        {"a chip",
         [](Noting *t) {
             t->Frame(kOver00, {}, "", {}, true);
             t->Frame(kAside, {KEY_END});
         },
         kFirstChip, {}, "0.0"},
        {"the compare view's member under the pointer",
         [](Noting *t) {
             t->Frame(kOver00, {KEY_C}, "c");
             t->Frame(kOver01, {KEY_C}, "c");
             t->Frame(kAside, {KEY_ENTER});
         },
         kSecondMember, {}, "0.1"},
    };
    for (const Case &c : cases) {
        Fresh();
        c.before(this);
        Vector2 at = c.at;
        if (at.x == kFirstChip.x) {
            Layout L;
            ComputeLayout(table_, bad, &L);
            at = {367, (float)(L.top[SKIN_COUNT] - st_->scrollY + 60)};
        } else if (at.x == kSecondMember.x) {
            CompareCell cells[COMPARE_MAX];
            CompareCells(2, cells);
            at = {cells[1].cx, cells[1].cy};
        }
        PressN(at, c.held);
        EXPECT_EQ(Noted(), c.noted) << c.what;
        // Whatever it opened on, Escape drops it and leaves the rest as it was.
        const bool comparing = st_->compare.open;
        Frame(at, {KEY_ESCAPE}, "", c.held);
        EXPECT_EQ(Noted(), "closed") << c.what;
        EXPECT_EQ(st_->compare.open, comparing) << c.what;
        EXPECT_EQ(Input().exitKey, comparing ? KEY_NULL : KEY_ESCAPE) << c.what;
    }
}

TEST_F(Noting, TheLoupesHeldSpaceIsNotTypedButALaterSpaceIs) {
    Frame(kOver00, {}, "", {KEY_SPACE});
    PressN(kOver00, {KEY_SPACE});
    ASSERT_EQ(Noted(), "0.0");
    Frame(kOver00, {}, "  ", {KEY_SPACE});  // the held key's repeats
    Frame(kOver00, {}, "a");                // let go
    Frame(kOver00, {KEY_SPACE}, " b", {});
    EXPECT_STREQ(st_->note.text, "a b");
}

// The caret blinks on the window's clock: paused drawings do not stop it.
TEST_F(Noting, TheCaretBlinksWhileTheAnimationIsPaused) {
    Frame(kOver00, {KEY_P}, "p");  // paused
    PressN(kOver00);
    ASSERT_EQ(Noted(), "0.0");
    auto caretShown = [](const std::vector<Call> &calls) {
        for (const Call &c : calls)
            if (c.op == Op::Rectangle && c.f[2] == 2.0f) return true;
        return false;
    };
    int shown = 0, hidden = 0;
    for (int i = 0; i < 90; i++) (caretShown(Frame(kOver00)) ? shown : hidden)++;  // a second and a half
    EXPECT_GT(shown, 20);
    EXPECT_GT(hidden, 20);
}
