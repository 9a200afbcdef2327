// The frame's culling conveniences driven through the stand-in with scripted keys: undo and redo with the log
// after each, X and U under the pointer, paging keys and the scrollbar, pause and step, the loupe and the help
// panel; and that once they are put away the frame is what it was.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "picker/help.h"
#include "picker/idle.h"
#include "picker/keys.h"
#include "picker/loupe.h"
#include "picker/picker.h"
#include "drawcheck.h"
#include "extent.h"
#include "frame_fixture.h"
#include "standin.h"

namespace {

// A stand-in drawing that remembers the radius and time it was last drawn with and leaves a ring at its centre.
float probeR, probeT;
void Probe(float cx, float cy, float r, float t) {
    probeR = r;
    probeT = t;
    DrawRing({cx, cy}, 0, r, 0, 360, 3, {1, 2, 3, 4});
}

class Culling : public FrameFixture {
protected:
    Culling() : FrameFixture(Probe) {}

    std::vector<Call> Click(float x, float y) { return Frame(x, y, {}, {}, true); }
    std::vector<Call> Typed(const char *chars) {
        strncpy(Input().typed, chars, sizeof Input().typed);
        std::vector<Call> calls = Frame(0, 0);
        memset(Input().typed, 0, sizeof Input().typed);
        return calls;
    }
};

}  // namespace

// ---- undo and redo ---------------------------------------------------------------------------------------

TEST_F(Culling, UndoAndRedoRewriteTheLogAsTheClicksDid) {
    // Reject skin 0 slot 1 by a click and skin 1 slot 4 by X, restore skin 0 slot 1 from its chip with U; then
    // walk back to the start and forward again. Each row is one frame and the log it leaves.
    const Vector2 p01 = Preview(0, 1), p14 = Preview(1, 4);
    struct Row {
        const char *what;
        int key;
        std::initializer_list<int> held;
        const char *log;  // entry lines after the frame
    };
    Click(p01.x, p01.y);
    EXPECT_EQ(ReadFile("bad_skins.txt"), Log("0 1  Skin0 V1\n"));
    Frame(p14.x, p14.y, {KEY_X});
    EXPECT_EQ(ReadFile("bad_skins.txt"), Log("0 1  Skin0 V1\n1 4  Skin1 V4\n"));
    Frame(0, 0, {KEY_END});
    Frame(ChipColumnX(0), Lay().top[SKIN_COUNT] - st_->scrollY + 60, {KEY_U});  // chip 0 is skin 0 slot 1
    ASSERT_EQ(ReadFile("bad_skins.txt"), Log("1 4  Skin1 V4\n"));

    const Row rows[] = {
        {"undo the restore", KEY_Z, {KEY_LEFT_CONTROL}, "0 1  Skin0 V1\n1 4  Skin1 V4\n"},
        {"undo the X", KEY_Z, {KEY_RIGHT_CONTROL}, "0 1  Skin0 V1\n"},
        {"undo the click", KEY_Z, {KEY_LEFT_CONTROL}, ""},
        {"nothing left to undo: the log is not touched", KEY_Z, {KEY_LEFT_CONTROL}, nullptr},
        {"redo with Ctrl+Shift+Z", KEY_Z, {KEY_LEFT_CONTROL, KEY_LEFT_SHIFT}, "0 1  Skin0 V1\n"},
        {"redo with Ctrl+Y", KEY_Y, {KEY_LEFT_CONTROL}, "0 1  Skin0 V1\n1 4  Skin1 V4\n"},
        {"redo the restore", KEY_Z, {KEY_RIGHT_CONTROL, KEY_RIGHT_SHIFT}, "1 4  Skin1 V4\n"},
        {"nothing left to redo", KEY_Y, {KEY_LEFT_CONTROL}, nullptr},
        {"Z alone does nothing", KEY_Z, {}, nullptr},
        {"Ctrl+Shift+Y is no binding", KEY_Y, {KEY_LEFT_CONTROL, KEY_LEFT_SHIFT}, nullptr},
    };
    for (const Row &r : rows) {
        remove("bad_skins.txt");
        Frame(0, 0, {r.key}, r.held);
        EXPECT_EQ(ReadFile("bad_skins.txt"), r.log ? Log(r.log) : "<missing>") << r.what;
    }
    EXPECT_EQ(Lay().rejected, 1);
}

TEST_F(Culling, ANewDecisionAfterAnUndoDropsTheRedoSteps) {
    const Vector2 a = Preview(1, 0);
    Click(a.x, a.y);                         // reject skin 1 slot 0
    Frame(0, 0, {KEY_Z}, {KEY_LEFT_CONTROL});  // undone
    const Vector2 b = Preview(2, 3);
    Frame(b.x, b.y, {KEY_DELETE});           // reject skin 2 slot 3 instead
    remove("bad_skins.txt");
    Frame(0, 0, {KEY_Y}, {KEY_LEFT_CONTROL});
    EXPECT_EQ(ReadFile("bad_skins.txt"), "<missing>");
    Frame(0, 0, {KEY_Z}, {KEY_LEFT_CONTROL});
    EXPECT_EQ(ReadFile("bad_skins.txt"), Log(""));
    EXPECT_EQ(bad[1][0], 0);
}

TEST_F(Culling, UndoRepeatsWhileHeldButRejectDoesNot) {
    for (int k = 0; k < 3; k++) {
        const Vector2 p = Preview(0, 0);  // the next kept one moves into the first place
        Click(p.x, p.y);
    }
    ASSERT_EQ(Lay().rejected, 3);
    Input().keyRepeat[KEY_Z] = true;
    Frame(0, 0, {}, {KEY_LEFT_CONTROL});
    Frame(0, 0, {}, {KEY_LEFT_CONTROL});
    Input().keyRepeat[KEY_Z] = false;
    EXPECT_EQ(Lay().rejected, 1);
    Input().keyRepeat[KEY_X] = true;
    const Vector2 p = Preview(0, 0);
    Frame(p.x, p.y);
    Input().keyRepeat[KEY_X] = false;
    EXPECT_EQ(Lay().rejected, 1);
}

// ---- reject and restore under the pointer ----------------------------------------------------------------

TEST_F(Culling, XRejectsThePreviewAndURestoresTheChipUnderThePointer) {
    bad[4][2] = 1;  // one chip, skin 4 slot 2
    Frame(0, 0, {KEY_END});
    const int chipY = Lay().top[SKIN_COUNT] - st_->scrollY + 60;
    const Vector2 preview = Preview(5, 0);  // the last section is in view at the bottom
    struct Case {
        const char *what;
        float x, y;
        int key;
        std::initializer_list<int> held;
        bool b42, b50;  // the two flags after the frame
    } cases[] = {
        {"U over a preview does nothing", preview.x, preview.y, KEY_U, {}, true, false},
        {"X over a chip does nothing", (float)ChipColumnX(0), (float)chipY, KEY_X, {}, true, false},
        {"Shift+X is not X", preview.x, preview.y, KEY_X, {KEY_LEFT_SHIFT}, true, false},
        {"X away from every preview does nothing", 100, 300, KEY_X, {}, true, false},
        {"X over a preview rejects it", preview.x, preview.y, KEY_X, {}, true, true},
        {"U over the chip restores it", (float)ChipColumnX(0), (float)chipY, KEY_U, {}, false, true},
    };
    for (const Case &c : cases) {
        Frame(c.x, c.y, {c.key}, c.held);
        EXPECT_EQ(bad[4][2], c.b42) << c.what;
        EXPECT_EQ(bad[5][0], c.b50) << c.what;
    }
    EXPECT_EQ(ReadFile("bad_skins.txt"), Log("5 0  Skin5 V0\n"));
}

// ---- scrolling by keys and by the scrollbar ---------------------------------------------------------------

TEST_F(Culling, PagingKeysAndTheTrackMoveByABandLessARow) {
    // Full layout: maxScroll 1492, thumb 274 tall, 530 of track for it to travel.
    struct Case {
        const char *what;
        int start;
        int key;       // or 0
        float px, py;  // a click there when key is 0
        int end;
    } cases[] = {
        {"Page Down", 0, KEY_PAGE_DOWN, 0, 0, 704},
        {"Page Down at the end", 1000, KEY_PAGE_DOWN, 0, 0, 1492},
        {"Page Up", 1000, KEY_PAGE_UP, 0, 0, 296},
        {"Page Up at the top", 300, KEY_PAGE_UP, 0, 0, 0},
        {"Home", 900, KEY_HOME, 0, 0, 0},
        {"End", 10, KEY_END, 0, 0, 1492},
        {"track below the thumb", 0, 0, 1491, 700, 704},
        {"track above the thumb", 1492, 0, 1491, 100, 788},
        {"the grab area's left edge", 0, 0, SCROLLBAR_GRAB_X, 700, 704},
        {"left of the grab area: nothing", 0, 0, SCROLLBAR_GRAB_X - 1, 700, 0},
        {"the window's right edge", 0, 0, 1499, 700, 704},
    };
    for (const Case &c : cases) {
        st_->scrollY = c.start;
        if (c.key) Frame(0, 0, {c.key});
        else Click(c.px, c.py);
        EXPECT_EQ(st_->scrollY, c.end) << c.what;
    }
    EXPECT_EQ(ReadFile("bad_skins.txt"), "<missing>");
}

TEST_F(Culling, PagingFromBeyondAShorterEndStartsFromTheEnd) {
    st_->scrollY = 1492;
    for (int v = 0; v < 9; v++) bad[3][v] = 1;  // the content shrinks: maxScroll 1362
    Frame(0, 0, {KEY_PAGE_UP});
    EXPECT_EQ(st_->scrollY, 1362 - 704);
}

TEST_F(Culling, TheThumbTakenCarriesTheContentUntilLetGo) {
    // The thumb spans 56 to 330 at the top; take it 10 px below its top, 6 px left of the bar.
    Input().leftDown = true;
    Click(1484, 66);
    EXPECT_TRUE(st_->dragging);
    EXPECT_EQ(st_->scrollY, 0);
    struct Step { float y; int scroll; } steps[] = {{66 + 265, 746}, {66 + 530, 1492}, {900, 1492}, {10, 0}, {67, 3}};
    for (const Step &s : steps) {
        const std::vector<Call> calls = Frame(400, s.y);  // the pointer may stray over previews: none reacts
        EXPECT_EQ(st_->scrollY, s.scroll) << "pointer at " << s.y;
        EXPECT_EQ(OfOp(calls, Op::CircleLines).size(), 0u) << "pointer at " << s.y;
    }
    Input().leftDown = false;
    Frame(1484, 600);
    EXPECT_FALSE(st_->dragging);
    EXPECT_EQ(st_->scrollY, 3);
    EXPECT_EQ(ReadFile("bad_skins.txt"), "<missing>");
}

// ---- pause and step ---------------------------------------------------------------------------------------

TEST_F(Culling, PauseFreezesTheDrawingsTimeAndResumesWithoutAJump) {
    struct Row {
        const char *what;
        double now;
        int key;
        float t;  // the time the drawings got
    } rows[] = {
        {"running", 5.0, 0, 5.0f},
        {"P stops the clock where it is", 6.0, KEY_P, 6.0f},
        {"it stays there", 9.0, 0, 6.0f},
        {"Right steps forward 1/60 s", 9.5, KEY_RIGHT, (float)(6.0 + 1.0 / 60.0)},
        {"Left steps back", 9.6, KEY_LEFT, 6.0f},
        {"Left again", 9.7, KEY_LEFT, (float)(6.0 - 1.0 / 60.0)},
        {"P goes on from there", 20.0, KEY_P, (float)(6.0 - 1.0 / 60.0)},
        {"and runs", 21.0, 0, (float)(7.0 - 1.0 / 60.0)},
        {"Right while running does nothing", 22.0, KEY_RIGHT, (float)(8.0 - 1.0 / 60.0)},
    };
    for (const Row &r : rows) {
        Input().time = r.now;
        const std::vector<Call> calls = r.key ? Frame(0, 0, {r.key}) : Frame(0, 0);
        EXPECT_FLOAT_EQ(probeT, r.t) << r.what;
        EXPECT_EQ(HasText(calls, "paused"), st_->clock.paused) << r.what;
    }
}

// What the window is told after each frame: wait for input (1), draw on (0), or nothing (-1, unchanged).
int waiterCalls[64], waiterCount;
void NoteWaiter(bool on) {
    if (waiterCount < 64) waiterCalls[waiterCount++] = on ? 1 : 0;
}

TEST_F(Culling, PausedAndStillTheWindowWaitsAndEveryThingThatMovesWakesIt) {
    SetIdleWaiter(NoteWaiter);
    const Vector2 p = Preview(0, 1);
    Input().leftDown = false;
    struct Row {
        const char *what;
        int key;
        std::initializer_list<int> held;
        bool click;
        Vector2 at;
        int told;  // -1: the waiter is not called
    } rows[] = {
        {"running", 0, {}, false, {0, 0}, -1},
        {"P pauses: wait after this frame", KEY_P, {}, false, {0, 0}, 1},
        {"the pointer moves over a preview: still waiting", 0, {}, false, p, -1},
        {"Up held scrolls: frames again", 0, {KEY_UP}, false, {0, 0}, 0},
        {"Up let go", 0, {}, false, {0, 0}, 1},
        {"Right repeating steps", 0, {KEY_RIGHT}, false, {0, 0}, 0},
        {"let go", 0, {}, false, {0, 0}, 1},
        {"Space held: the loupe may open", 0, {KEY_SPACE}, false, {0, 0}, 0},
        {"let go", 0, {}, false, {0, 0}, 1},
        {"a click rejects: one more frame shows the new layout", 0, {}, true, Preview(0, 1), 0},
        {"then waits", 0, {}, false, {0, 0}, 1},
        {"C over a preview puts it in the compare set: one more frame shows its badge", KEY_C, {}, false,
         Preview(1, 2), 0},
        {"then waits", 0, {}, false, {0, 0}, 1},
        {"P resumes", KEY_P, {}, false, {0, 0}, 0},
        {"running", 0, {}, false, {0, 0}, -1},
    };
    for (const Row &r : rows) {
        waiterCount = 0;
        Frame(r.at.x, r.at.y, r.key ? std::initializer_list<int>{r.key} : std::initializer_list<int>{}, r.held,
              r.click);
        if (r.told < 0) EXPECT_EQ(waiterCount, 0) << r.what;
        else {
            ASSERT_EQ(waiterCount, 1) << r.what;
            EXPECT_EQ(waiterCalls[0], r.told) << r.what;
        }
    }
    EXPECT_EQ(ReadFile("bad_skins.txt"), Log("0 1  Skin0 V1\n"));
    SetIdleWaiter(nullptr);
}

TEST_F(Culling, WaitingChangesNoCallOfAFrame) {
    Input().time = 3.0;
    Frame(0, 0, {KEY_P});
    const Vector2 p = Preview(2, 3);
    const std::vector<Call> plain = Frame(p.x, p.y);
    SetIdleWaiter(NoteWaiter);
    const std::vector<Call> waiting = Frame(p.x, p.y);
    SetIdleWaiter(nullptr);
    EXPECT_TRUE(SameCalls(plain, waiting));
}

TEST_F(Culling, NeverPausedTheDrawingsGetTheWindowTimeItself) {
    for (double now : {0.0, 0.1, 1.0 / 60.0, 123.456789, 86400.0 + 1.0 / 3.0}) {
        Input().time = now;
        Frame(0, 0);
        const float want = (float)now;
        EXPECT_EQ(0, memcmp(&probeT, &want, sizeof want)) << now;
    }
}

// ---- the loupe --------------------------------------------------------------------------------------------

// Every registered drawing at the loupe's centre and radius stays inside the window, over many moments; one
// pixel more and some drawing would not.
TEST(Loupe, EveryDrawingFitsTheWindowAtTheLargestRadius) {
    EXPECT_GE(LOUPE_R, 160.0f);
    EXPECT_EQ(LOUPE_CY, 56 + 804 / 2);
    auto furthest = [](float r) {
        Box all = {INFINITY, INFINITY, -INFINITY, -INFINITY};
        for (const Registered &d : RegisteredDrawings())
            for (int k = 0; k < 1200; k++)
                for (const Call &c : Record(d.fn, (float)LOUPE_CX, (float)LOUPE_CY, r, 0.0457f * (float)k)) {
                    const Box b = CallBox(c);
                    if (b.left > b.right) continue;  // no shape
                    Grow(&all, b.left, b.top);
                    Grow(&all, b.right, b.bottom);
                }
        return all;
    };
    const Box at = furthest(LOUPE_R);
    EXPECT_GE(at.left, 0.0f);
    EXPECT_GE(at.top, 0.0f);
    EXPECT_LE(at.right, (float)SCREEN_W);
    EXPECT_LE(at.bottom, (float)SCREEN_H);
    const Box more = furthest(LOUPE_R + 1.0f);
    EXPECT_TRUE(more.left < 0 || more.top < 0 || more.right > SCREEN_W || more.bottom > SCREEN_H);
}

TEST_F(Culling, SpaceHeldShowsTheVariantUnderThePointerLargeAndClicksDoNothing) {
    const Vector2 p = Preview(2, 5);
    std::vector<Call> calls = Frame(p.x, p.y, {KEY_SPACE}, {KEY_SPACE});
    EXPECT_EQ(st_->loupeSkin, 2);
    EXPECT_EQ(st_->loupeSlot, 5);
    EXPECT_EQ(probeR, LOUPE_R);  // drawn last, at the loupe's size, in the middle of the scroll band
    const Call ring = OfOp(calls, Op::Ring).back();
    EXPECT_EQ(ring.f[0], 750);
    EXPECT_EQ(ring.f[1], 458);
    for (const char *text : {"Skin2", "V5", "about 2 5"}) {
        const std::vector<Call> texts = OfOp(calls, Op::Text);
        bool under = false;
        for (const Call &c : texts) under |= c.text == text && c.f[1] >= LOUPE_CAPTION_TOP && c.f[1] + c.f[2] <= 860;
        EXPECT_TRUE(under) << text;
    }
    // The whole window is dimmed before the drawing.
    bool dimmed = false;
    for (const Call &c : OfOp(calls, Op::Rectangle))
        dimmed |= c.f[0] == 0 && c.f[1] == 0 && c.f[2] == 1500 && c.f[3] == 860;
    EXPECT_TRUE(dimmed);

    // Held on while the pointer moves to another preview and clicks it: the same variant, nothing rejected.
    Input().keyDown[KEY_SPACE] = true;
    const Vector2 q = Preview(0, 0);
    Click(q.x, q.y);
    Input().keyDown[KEY_SPACE] = false;
    EXPECT_EQ(st_->loupeSkin, 2);
    EXPECT_EQ(bad[0][0], 0);
    EXPECT_EQ(ReadFile("bad_skins.txt"), "<missing>");

    // Released: gone, and a click counts again.
    calls = Frame(q.x, q.y);
    EXPECT_EQ(st_->loupeSkin, -1);
    EXPECT_EQ(probeR, 30.0f);
    Click(q.x, q.y);
    EXPECT_EQ(bad[0][0], 1);
}

TEST_F(Culling, SpaceOverNothingOpensNoLoupeUntilThePointerReachesAVariant) {
    std::vector<Call> calls = Frame(100, 400, {KEY_SPACE}, {KEY_SPACE});
    EXPECT_EQ(st_->loupeSkin, -1);
    EXPECT_EQ(OfOp(calls, Op::Rectangle).size(), 2u);  // the scrollbar only
    bad[3][0] = 1;  // a chip, reached at the bottom
    Frame(0, 0, {KEY_END}, {KEY_SPACE});
    Frame((float)ChipColumnX(0), (float)(Lay().top[SKIN_COUNT] - st_->scrollY + 60), {}, {KEY_SPACE});
    EXPECT_EQ(st_->loupeSkin, 3);
    EXPECT_EQ(st_->loupeSlot, 0);
}

TEST_F(Culling, TheLoupeGetsThePausedClock) {
    Input().time = 4.0;
    Frame(0, 0, {KEY_P});
    Input().time = 8.0;
    const Vector2 p = Preview(0, 0);
    Frame(p.x, p.y, {KEY_SPACE}, {KEY_SPACE});
    EXPECT_EQ(probeR, LOUPE_R);
    EXPECT_EQ(probeT, 4.0f);
}

// ---- the help panel ---------------------------------------------------------------------------------------

TEST(Help, EveryBindingIsOnThePanelOnce) {
    std::vector<std::string> rows;
    for (int r = 0; r < HelpRowCount(); r++) {
        char keys[64];
        const char *help = HelpRow(r, keys, sizeof keys);
        EXPECT_NE(help[0], '\0') << keys;
        rows.push_back(keys);
    }
    for (int i = 0; i < bindingCount; i++) {
        int found = 0;
        for (const std::string &row : rows) {
            const std::string in = bindings[i].input;
            // whole names only: "Z" is not found in "Ctrl+Z"
            for (size_t at = row.find(in); at != std::string::npos; at = row.find(in, at + 1)) {
                const bool startOk = at == 0 || (at >= 4 && row.compare(at - 4, 4, " or ") == 0);
                const bool endOk = at + in.size() == row.size() || row.compare(at + in.size(), 4, " or ") == 0;
                found += startOk && endOk;
            }
        }
        EXPECT_EQ(found, 1) << bindings[i].input;
    }
    char keys[64];
    EXPECT_STREQ(HelpRow(2, keys, sizeof keys), "Reject the preview under the pointer");
    EXPECT_STREQ(keys, "X or Delete");
}

TEST_F(Culling, HelpOpensOnF1OrQuestionMarkAndAnyKeyOrClickOnlyClosesIt) {
    const Vector2 p = Preview(0, 0);
    struct Case {
        const char *what;
        int key;     // or 0: a click
        bool right;  // the right button instead of the left
    } cases[] = {
        {"Escape", KEY_ESCAPE, false}, {"X", KEY_X, false},       {"Space", KEY_SPACE, false},
        {"P", KEY_P, false},           {"End", KEY_END, false},   {"a click on a preview", 0, false},
        {"a right click", 0, true},
    };
    for (const Case &c : cases) {
        for (bool typed : {false, true}) {
            std::vector<Call> calls = typed ? Typed("?") : Frame(0, 0, {KEY_F1});
            ASSERT_TRUE(st_->helpOpen) << c.what;
            EXPECT_TRUE(HasText(calls, "Keys and clicks")) << c.what;
            EXPECT_TRUE(HasText(calls, "Ctrl+Shift+Z or Ctrl+Y")) << c.what;
            EXPECT_EQ(Input().exitKey, KEY_NULL) << c.what << ": Escape must not quit while the panel is open";
            // The next frame: still open, then closed by the key or click, which does nothing else.
            EXPECT_TRUE(HasText(Frame(p.x, p.y), "Keys and clicks"));
            Input().rightPressed = c.right;
            calls = c.key ? Frame(p.x, p.y, {c.key}) : Frame(p.x, p.y, {}, {}, !c.right);
            Input().rightPressed = false;
            EXPECT_FALSE(st_->helpOpen) << c.what;
            EXPECT_EQ(Input().exitKey, KEY_ESCAPE) << c.what;
            EXPECT_FALSE(HasText(calls, "Keys and clicks")) << c.what;
            EXPECT_FALSE(st_->clock.paused) << c.what;
            EXPECT_EQ(st_->scrollY, 0) << c.what;
            EXPECT_EQ(st_->loupeSkin, -1) << c.what;
        }
    }
    EXPECT_EQ(bad[0][0], 0);
    EXPECT_EQ(ReadFile("bad_skins.txt"), "<missing>");
}

// ---- nothing stays behind -----------------------------------------------------------------------------------

TEST_F(Culling, OnceTheNewInputsAreLetGoTheFrameIsWhatItWas) {
    bad[4][1] = 1;
    Input().time = 3.25;
    const Vector2 p = Preview(1, 2);
    const std::vector<Call> before = Frame(p.x, p.y);
    EXPECT_FALSE(HasText(before, "paused"));

    Frame(p.x, p.y, {KEY_F1});                 // help opened
    Frame(p.x, p.y, {KEY_ESCAPE});             // and closed
    Frame(p.x, p.y, {KEY_SPACE}, {KEY_SPACE});  // loupe opened
    Frame(p.x, p.y, {KEY_PAGE_DOWN});          // released; paged down
    Frame(p.x, p.y, {KEY_HOME});               // and back
    Input().leftDown = true;                   // the thumb taken and let go where it was
    Click(1490, 60);
    Input().leftDown = false;
    Frame(p.x, p.y, {KEY_P});                  // paused and resumed at the same moment
    Frame(p.x, p.y, {KEY_P});
    EXPECT_TRUE(SameCalls(Frame(p.x, p.y), before));
    EXPECT_EQ(ReadFile("bad_skins.txt"), "<missing>");
}
