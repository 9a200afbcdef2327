// A steady frame allocates nothing on the heap: after the first frame, frames with the pointer hovering
// previews and chips and the content scrolling by wheel and arrow keys make no allocation, in the picker or in
// any drawing. Clicks are left out: a click rewrites the log, and opening a file allocates.
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include "alloc_counter.h"
#include "catalogue/catalogue.h"
#include "picker/picker.h"
#include "draw/kit.h"
#include "standin.h"

namespace {

// A drawing made of every motif of the kit and a colour from HSV.
void KitDrawing(float cx, float cy, float r, float t) {
    DrawCircleV({cx, cy}, 1.2f * r, ColorFromHSV(40.0f * t, 0.5f, 0.9f));
    Star4(cx + 0.5f * r, cy - 0.5f * r, 0.2f * r, {255, 255, 255, 230});
    HaloArc(cx, cy, 0.9f * r, 0.8f * r, 0.0f, 2.0f * t, 2.0f, {200, 180, 90, 200});
    EllipseLinesRot(cx, cy, 0.7f * r, 0.4f * r, t, 1.5f, {90, 120, 200, 255});
    EllipseRotF(cx, cy, 0.3f * r, 0.2f * r, -t, {240, 230, 200, 255});
}

// The full catalogue's shape (8, 8, 8, 16, 10 and 9 variants) with the kit drawing in every slot.
struct KitCatalogue {
    SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS] = {};
    KitCatalogue() {
        const int counts[SKIN_COUNT] = {8, 8, 8, 16, 10, 9};
        for (int s = 0; s < SKIN_COUNT; s++)
            for (int v = 0; v < counts[s]; v++) table[s][v] = KitDrawing;
    }
};

class SteadyFrame : public ::testing::Test {
protected:
    void SetUp() override {
        Input() = ScriptedInput();
        memset(bad, 0, sizeof bad);
        for (int s = 0; s < SKIN_COUNT; s++) {
            snprintf(skinMeta[s].name, sizeof skinMeta[s].name, "Family%d", s);
            snprintf(skinMeta[s].subtitle, sizeof skinMeta[s].subtitle, "subtitle of family %d", s);
            for (int v = 0; v < VARIANT_SLOTS; v++) {
                snprintf(varMeta[s][v].label, sizeof varMeta[s][v].label, "V%d", v + 1);
                snprintf(varMeta[s][v].description, sizeof varMeta[s][v].description,
                         "variant %d of family %d, a description long enough for a tooltip", v + 1, s);
            }
        }
    }
    void TearDown() override {
        SetRecording(true);
        memset(bad, 0, sizeof bad);
        memset(skinMeta, 0, sizeof skinMeta);
        memset(varMeta, 0, sizeof varMeta);
    }
};

struct Driven {
    long allocations;
    int hoveredFrames;  // frames that showed a tooltip
    int scrolledTo;     // the largest scroll offset reached
    int maxScroll;
};

// Rejects the first variant of every family so chips show, runs one frame, then counts allocations across
// `frames` more: the pointer visits each preview and chip position in turn, the wheel turns down every third
// frame and the Down key is held every fifth, then both go back up.
Driven DriveFrames(const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS], int frames) {
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++)
            if (table[s][v]) {
                bad[s][v] = 1;
                break;
            }
    totalVariants = CountVariants(table);
    static PickerState st;
    InitPicker(&st, table);
    Layout L;
    ComputeLayout(table, bad, &L);

    Input().mouse = {367, 122};
    PickerFrame(&st);

    Driven out = {0, 0, 0, L.maxScroll};
    SetRecording(false);
    StartCountingAllocations();
    for (int i = 0; i < frames; i++) {
        const bool down = i < frames / 2;
        Input().time += 1.0 / 60.0;
        Input().mouse = i % 2 ? Vector2{(float)(367 + 315 * (i / 2 % 4)), 122.0f + 100.0f * (i / 8 % 7)}
                              : Vector2{(float)ChipColumnX(i / 2 % 8), 600.0f + 70.0f * (i / 16 % 3)};
        Input().wheel = i % 3 == 0 ? (down ? -1.0f : 1.0f) : 0.0f;
        Input().keyDown[KEY_DOWN] = down && i % 5 == 0;
        Input().keyDown[KEY_UP] = !down && i % 5 == 0;
        PickerFrame(&st);
        if (st.hoverText[0]) out.hoveredFrames++;
        if (st.scrollY > out.scrolledTo) out.scrolledTo = st.scrollY;
    }
    out.allocations = StopCountingAllocations();
    SetRecording(true);
    return out;
}

}  // namespace

// The counter itself: an allocation made while counting is seen, whichever way it is made.
TEST_F(SteadyFrame, CounterSeesEveryKindOfAllocation) {
    struct Case {
        const char *name;
        void (*allocate)();
    } cases[] = {
        {"malloc", [] { void *volatile p = malloc(24); free(p); }},
        {"calloc", [] { void *volatile p = calloc(3, 8); free(p); }},
        {"new", [] { int *volatile p = new int(7); delete p; }},
        {"new[]", [] { int *volatile p = new int[9]; delete[] p; }},
        {"the stand-in recording a call", [] {
             std::vector<Call>().swap(Calls());
             DrawCircle(1, 2, 3, {});
             ClearCalls();
         }},
    };
    for (const Case &c : cases) {
        StartCountingAllocations();
        c.allocate();
        EXPECT_GE(StopCountingAllocations(), 1) << c.name;
    }
}

TEST_F(SteadyFrame, HoverAndScrollAllocateNothing) {
    static const KitCatalogue kit;
    struct Case {
        const char *name;
        const SkinDrawFn (*table)[VARIANT_SLOTS];
    } cases[] = {
        {"the registered drawings", fns},
        {"kit drawings in every slot of a full catalogue", kit.table},
    };
    for (const Case &c : cases) {
        memset(bad, 0, sizeof bad);
        Input() = ScriptedInput();
        const Driven d = DriveFrames(c.table, 240);
        EXPECT_EQ(d.allocations, 0) << c.name;
        if (CountVariants(c.table) == 0) continue;  // nothing to hover or scroll
        EXPECT_GT(d.hoveredFrames, 0) << c.name << ": the pointer never hovered a variant";
        if (d.maxScroll > 0) {
            EXPECT_GT(d.scrolledTo, 0) << c.name << ": the content never scrolled";
        }
    }
}

// The loupe, the paused marker and the help panel, each held for a while, allocate nothing either.
TEST_F(SteadyFrame, LoupePauseAndHelpAllocateNothing) {
    totalVariants = CountVariants(fns);
    static PickerState st;
    InitPicker(&st, fns);
    Input().mouse = {367, 122};
    PickerFrame(&st);
    struct Case {
        const char *name;
        int pressed;  // in the first frame
        int held;     // in every frame
    } cases[] = {
        {"the loupe", KEY_SPACE, KEY_SPACE},
        {"paused", KEY_P, 0},
        {"the help panel", KEY_F1, 0},
    };
    for (const Case &c : cases) {
        SetRecording(false);
        StartCountingAllocations();
        for (int i = 0; i < 60; i++) {
            Input().time += 1.0 / 60.0;
            Input().keyPressed[c.pressed] = i == 0;
            if (c.held) Input().keyDown[c.held] = true;
            PickerFrame(&st);
        }
        const long allocations = StopCountingAllocations();
        SetRecording(true);
        Input().keyPressed[c.pressed] = false;
        Input().keyDown[c.held] = false;
        EXPECT_EQ(allocations, 0) << c.name;
    }
    EXPECT_TRUE(st.clock.paused);
    EXPECT_TRUE(st.helpOpen);
}

// The compare set's badges and counter, and its view with four members, the pointer moving over them and one of
// them rejected, allocate nothing either.
TEST_F(SteadyFrame, CompareSetAndViewAllocateNothing) {
    totalVariants = CountVariants(fns);
    static PickerState st;
    InitPicker(&st, fns);
    for (int s = 0; s < 4; s++) CompareToggle(&st.compare, s, 1, 0.0);
    bad[2][1] = 1;
    Input().mouse = {367, 122};
    PickerFrame(&st);  // the badges in the grid
    struct Case {
        const char *name;
        int pressed;  // in the first frame
    } cases[] = {{"the set marked in the grid", 0}, {"the view", KEY_ENTER}};
    for (const Case &c : cases) {
        SetRecording(false);
        StartCountingAllocations();
        for (int i = 0; i < 60; i++) {
            Input().time += 1.0 / 60.0;
            Input().keyPressed[c.pressed] = i == 0;
            Input().mouse = {(float)(100 + 23 * i), (float)(200 + 5 * i)};
            PickerFrame(&st);
        }
        const long allocations = StopCountingAllocations();
        SetRecording(true);
        Input().keyPressed[c.pressed] = false;
        EXPECT_EQ(allocations, 0) << c.name;
    }
    EXPECT_TRUE(st.compare.open);
}
