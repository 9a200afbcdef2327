// The guard around calls into family modules: a drawing that crashes is abandoned, the frame goes on with raylib's
// matrices, view, batch and blend mode as it expects them, and the crash is handed on with its slot, moment and
// size. The stand-in's rlgl keeps what a drawing may leave changed.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>

#include <vector>

#include "live/live_guard.h"
#include "raylib.h"
#include "rlgl.h"
#include "standin.h"

namespace {
std::vector<DrawCrash> crashes;
int drawn;

void Fine(float, float, float, float) { drawn++; }
void Aborts(float, float, float, float) {
    rlPushMatrix();
    rlTranslatef(40.0f, 0.0f, 0.0f);
    rlPushMatrix();
    BeginBlendMode(BLEND_ADDITIVE);
    abort();
}
void WritesWhereNothingIs(float, float, float r, float) {
    rlTranslatef(7.0f, 7.0f, 0.0f);  // the view itself changed, nothing pushed
    int *volatile nowhere = r < 0.0f ? &drawn : (int *)16;  // the unmapped first page, as a null struct's field
    *nowhere = 1;
}
int Deeper(int n) {
    volatile char room[4096];
    room[0] = (char)n;
    return n < 0 ? 0 : Deeper(n + 1) + room[0];  // never ends for a start at 0: the stack runs out first
}
void OverflowsTheStack(float, float, float, float) { drawn += Deeper(0); }
void RaisesAnArithmeticFault(float, float, float, float) { raise(SIGFPE); }  // as a division by zero traps

SkinDrawFn rows[SKIN_COUNT][VARIANT_SLOTS];
void Take(const DrawCrash &c) { crashes.push_back(c); }
}  // namespace

TEST(LiveGuard, ACrashingDrawingIsAbandonedAndTheFrameGoesOn) {
    struct Case {
        const char *what;
        SkinDrawFn draw;
        int signal;
    } cases[] = {
        {"an abort, with matrices pushed and a blend mode set", Aborts, SIGABRT},
        {"a write where nothing is mapped, the view moved", WritesWhereNothingIs, SIGSEGV},
        {"a stack overflow", OverflowsTheStack, SIGSEGV},
        {"an arithmetic fault", RaisesAnArithmeticFault, SIGFPE},
    };
    ASSERT_TRUE(GuardStart(rows, Take));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        rows[2][5] = c.draw;
        rows[2][6] = Fine;
        SkinDrawFn shown[SKIN_COUNT][VARIANT_SLOTS];
        GuardFill(shown);
        ASSERT_NE(shown[2][5], nullptr);
        EXPECT_EQ(shown[2][4], nullptr) << "an empty slot stays empty";
        EXPECT_NE(shown[2][5], c.draw) << "the picker never calls a module directly";

        crashes.clear();
        drawn = 0;
        Gl() = StandinGl();
        Gl().view.m12 = 3.0f;  // the frame's own view
        shown[2][5](100.0f, 200.0f, 125.0f, 63.5f);
        shown[2][6](100.0f, 200.0f, 125.0f, 63.5f);  // the frame goes on

        ASSERT_EQ(crashes.size(), 1u);
        EXPECT_EQ(crashes[0].skin, 2);
        EXPECT_EQ(crashes[0].slot, 5);
        EXPECT_EQ(crashes[0].r, 125.0f);
        EXPECT_EQ(crashes[0].t, 63.5f);
        EXPECT_EQ(crashes[0].signal, c.signal);
        EXPECT_EQ(drawn, 1) << "the next drawing is drawn";
        EXPECT_EQ(Gl().depth, 0) << "the matrices the drawing pushed are taken off";
        EXPECT_EQ(Gl().view.m12, 3.0f) << "the frame's view is back";
        EXPECT_EQ(Gl().view.m13, 0.0f);
        EXPECT_EQ(Gl().blend, BLEND_ALPHA);
        EXPECT_EQ(Gl().flushes, 1) << "what the batch held is drawn, the cut-off shape ended";
    }
    // A guard caught every crash and is gone again: the next call is guarded afresh.
    rows[2][5] = Fine;
    drawn = 0;
    crashes.clear();
    SkinDrawFn shown[SKIN_COUNT][VARIANT_SLOTS];
    GuardFill(shown);
    shown[2][5](0, 0, 30, 0);
    EXPECT_EQ(drawn, 1);
    EXPECT_TRUE(crashes.empty());
    rows[2][5] = rows[2][6] = nullptr;
}

TEST(LiveGuard, TheDrawingsBeforeTheLastSwapHaveGuardsOfTheirOwn) {
    ASSERT_TRUE(GuardStart(rows, Take));
    static SkinDrawFn before[SKIN_COUNT][VARIANT_SLOTS];
    rows[1][3] = Fine;
    before[1][3] = Aborts;
    SkinDrawFn shown[SKIN_COUNT][VARIANT_SLOTS], shownBefore[SKIN_COUNT][VARIANT_SLOTS];
    GuardFill(shown);
    GuardFillBefore(before, shownBefore);
    ASSERT_NE(shownBefore[1][3], nullptr);
    EXPECT_NE(shownBefore[1][3], shown[1][3]) << "a slot of its own, not the one drawn now";
    EXPECT_EQ(shownBefore[1][4], nullptr);

    crashes.clear();
    drawn = 0;
    Gl() = StandinGl();
    shownBefore[1][3](10.0f, 20.0f, 30.0f, 1.5f);
    shown[1][3](10.0f, 20.0f, 30.0f, 1.5f);
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_TRUE(crashes[0].before) << "the crash is the earlier drawing's";
    EXPECT_EQ(crashes[0].slot, 3);
    EXPECT_EQ(drawn, 1) << "the drawing now is drawn";
    EXPECT_EQ(Gl().depth, 0);

    before[1][3] = nullptr;  // the earlier drawings dropped: the guard draws nothing
    shownBefore[1][3](10.0f, 20.0f, 30.0f, 1.5f);
    EXPECT_EQ(crashes.size(), 1u);
    rows[1][3] = nullptr;
}
