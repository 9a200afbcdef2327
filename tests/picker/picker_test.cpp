// The picker screen driven frame by frame through the stand-in: layout figures, scrolling, clicks, tooltip.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/notes.h"
#include "catalogue/rejection_log.h"
#include "picker/picker.h"
#include "picker/save_notice.h"
#include "picker/tap_latch.h"
#include "drawcheck.h"
#include "standin.h"
#include "workdir.h"

namespace {

// A stand-in drawing that leaves one ring the tests can find, centred where it was drawn.
void Marker(float cx, float cy, float r, float) { DrawRing({cx, cy}, 0, r, 0, 360, 3, {1, 2, 3, 4}); }

// The full catalogue's shape: 8, 8, 8, 16, 10 and 9 variants from slot 0.
struct FakeCatalogue {
    SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS] = {};
    explicit FakeCatalogue(std::initializer_list<int> counts) {
        int s = 0;
        for (int c : counts) {
            for (int v = 0; v < c; v++) table[s][v] = Marker;
            s++;
        }
    }
};
const std::initializer_list<int> kFullShape = {8, 8, 8, 16, 10, 9};

class Picker : public InWorkDir {
protected:
    void SetUp() override {
        InWorkDir::SetUp();
        Input() = ScriptedInput();
        Use(kFullShape);
    }
    void Use(std::initializer_list<int> counts) {
        cat_ = FakeCatalogue(counts);
        InitPicker(&st_, cat_.table);
        totalVariants = CountVariants(cat_.table);
    }
    Layout Lay() {
        Layout L;
        ComputeLayout(cat_.table, bad, &L);
        return L;
    }
    // One frame with the pointer at (x, y), the button going down in it or not.
    std::vector<Call> Frame(float x, float y, bool press = false) {
        Input().mouse = {x, y};
        Input().leftPressed = press;
        ClearCalls();
        PickerFrame(&st_);
        Input().leftPressed = false;
        return Calls();
    }
    static std::vector<Call> Texts(const std::vector<Call> &calls, const std::string &text) {
        std::vector<Call> out;
        for (const Call &c : calls)
            if (c.op == Op::Text && c.text == text) out.push_back(c);
        return out;
    }

    FakeCatalogue cat_{kFullShape};
    PickerState st_;
};

}  // namespace

TEST_F(Picker, FullCatalogueLaysOutAsDesigned) {
    const Layout L = Lay();
    const int tops[] = {56, 342, 628, 914, 1400, 1786, 2172};
    const int heights[] = {286, 286, 286, 486, 386, 386};
    for (int s = 0; s <= SKIN_COUNT; s++) EXPECT_EQ(L.top[s], tops[s]) << "section " << s;
    for (int s = 0; s < SKIN_COUNT; s++) EXPECT_EQ(L.height[s], heights[s]) << "section " << s;
    EXPECT_EQ(L.rejectedHeight, 160);
    EXPECT_EQ(L.contentHeight, 2332);
    EXPECT_EQ(L.maxScroll, 1492);
}

TEST_F(Picker, RejectedSectionGrowsByRowsOfEight) {
    struct Case { int rejected, height; } cases[] = {{0, 160}, {1, 160}, {8, 160}, {9, 230}, {16, 230}, {17, 300}};
    for (const Case &c : cases) {
        memset(bad, 0, sizeof bad);
        for (int i = 0; i < c.rejected; i++) bad[3 + i / 16][i % 16] = 1;  // BladeLegend's sixteen, then on
        const Layout L = Lay();
        EXPECT_EQ(L.rejected, c.rejected);
        EXPECT_EQ(L.rejectedHeight, c.height) << c.rejected << " rejected";
    }
}

TEST_F(Picker, AllRejectedSkinKeepsAOneRowSection) {
    for (int v = 0; v < 8; v++) bad[0][v] = 1;
    const Layout L = Lay();
    EXPECT_EQ(L.count[0], 0);
    EXPECT_EQ(L.height[0], 186);
    const std::vector<Call> calls = Frame(0, 0);
    EXPECT_EQ(Texts(calls, "  ()").size(), 4u);            // the headers in view (tops 56, 242, 528, 814)
    EXPECT_EQ(OfOp(calls, Op::Line)[0].f[1], 56 + 186 - 4);  // the first separator
}

TEST_F(Picker, FlagOnASlotWithoutADrawingIsNeitherShownNorCounted) {
    bad[0][9] = 1;
    const Layout L = Lay();
    EXPECT_EQ(L.rejected, 0);
    EXPECT_EQ(L.contentHeight, 2332);
    EXPECT_EQ(Texts(Frame(0, 0), "0 / 59 rejected").size(), 1u);
}

TEST_F(Picker, OnePressRejectsOnceAndSavesOnce) {
    // First preview of Chronovore: centre (367, 56 + 66).
    Frame(367, 122, true);
    EXPECT_EQ(bad[0][0], 1);
    ASSERT_NE(ReadFile("bad_skins.txt"), "<missing>");
    remove("bad_skins.txt");
    // The button stays down: no new press, no new save, and the preview has moved away.
    for (int i = 0; i < 5; i++) Frame(367, 122, false);
    EXPECT_EQ(ReadFile("bad_skins.txt"), "<missing>");
    EXPECT_EQ(Lay().rejected, 1);
    EXPECT_EQ(Lay().count[0], 7);
}

TEST_F(Picker, ClickOnAChipRestoresTheVariant) {
    Use({2, 0, 0, 0, 0, 0});  // 56 + 186 * 6 + 160 = 1332 tall
    Frame(682, 122, true);    // reject slot 1
    ASSERT_EQ(bad[0][1], 1);
    Input().wheel = -100;     // scroll to the bottom
    Frame(0, 0);
    Input().wheel = 0;
    const Layout L = Lay();
    ASSERT_EQ(st_.scrollY, L.maxScroll);
    const int ry = L.top[SKIN_COUNT] - st_.scrollY;
    const std::vector<Call> calls = Frame(367, ry + 60, true);  // chip 0
    EXPECT_EQ(bad[0][1], 0);
    EXPECT_NE(ReadFile("bad_skins.txt").find("# skin_index"), std::string::npos);
    EXPECT_EQ(ReadFile("bad_skins.txt").find("0 1"), std::string::npos);
    // The chip was drawn at r = 20 with its strike from upper left to lower right.
    bool chip = false;
    for (const Call &c : OfOp(calls, Op::Ring)) chip |= c.f[0] == 367 && c.f[1] == ry + 60 && c.f[3] == 20;
    EXPECT_TRUE(chip);
    const std::vector<Call> strikes = OfOp(calls, Op::LineEx);
    ASSERT_EQ(strikes.size(), 1u);
    EXPECT_EQ(strikes[0].f[0], 367 - 22);
    EXPECT_EQ(strikes[0].f[3], ry + 60 + 22);
    EXPECT_EQ(strikes[0].f[4], 3);
}

TEST_F(Picker, ChipColumnsFitTheWindowClearOfTheScrollbar) {
    EXPECT_EQ(ChipColumnX(0), 367);
    // The longest chip label: a 10-byte name, a blank and a 7-byte label at size 11, with room for the widest glyphs
    // of the default font (up to 9 pixels a byte at this size).
    const int longest = 18 * 9;
    for (int col = 1; col < 8; col++) EXPECT_GT(ChipColumnX(col), ChipColumnX(col - 1) + 64);
    EXPECT_LT(ChipColumnX(7) + longest / 2, 1490);
    EXPECT_LT(ChipColumnX(7) + 32, 1490);
}

TEST_F(Picker, NineRejectionsWrapTheChipsIntoASecondRow) {
    for (int v = 0; v < 9; v++) bad[3][v] = 1;
    Input().wheel = -100;
    Frame(0, 0);
    Input().wheel = 0;
    const int ry = Lay().top[SKIN_COUNT] - st_.scrollY;
    std::vector<Call> chips;
    for (const Call &c : OfOp(Frame(0, 0), Op::Ring))
        if (c.f[3] == 20) chips.push_back(c);
    ASSERT_EQ(chips.size(), 9u);
    for (int d = 0; d < 9; d++) {
        EXPECT_EQ(chips[d].f[0], ChipColumnX(d % 8));
        EXPECT_EQ(chips[d].f[1], ry + 60 + 70 * (d / 8));
    }
}

TEST_F(Picker, WheelAndArrowsScrollByTheirSteps) {
    struct Case {
        const char *what;
        int start;
        float wheel;
        bool down, up;
        int frames, end;
    } cases[] = {
        {"one wheel unit toward the user", 0, -1.0f, false, false, 1, 50},
        {"one wheel unit away from the user", 500, 1.0f, false, false, 1, 450},
        {"half a unit", 0, -0.5f, false, false, 1, 25},
        {"below 0.02 units moves nothing", 100, -0.019f, false, false, 1, 100},
        {"Down held ten frames", 0, 0, true, false, 10, 80},
        {"Up held three frames", 100, 0, false, true, 3, 76},
        {"both keys cancel", 100, 0, true, true, 10, 100},
        {"clamped at the top", 10, 1.0f, false, false, 1, 0},
        {"clamped at the bottom", 1480, -1.0f, false, false, 1, 1492},
    };
    for (const Case &c : cases) {
        st_.scrollY = c.start;
        Input().wheel = c.wheel;
        Input().keyDown[KEY_DOWN] = c.down;
        Input().keyDown[KEY_UP] = c.up;
        for (int i = 0; i < c.frames; i++) Frame(0, 0);
        EXPECT_EQ(st_.scrollY, c.end) << c.what;
    }
}

TEST_F(Picker, EmptyCatalogueShowsSixEmptySectionsAndNoneYet) {
    Use({0, 0, 0, 0, 0, 0});  // 56 + 6 * 186 + 160 = 1332: taller than the view even with nothing in it
    EXPECT_EQ(Lay().maxScroll, 1332 - 840);
    std::vector<Call> calls = Frame(0, 0);
    EXPECT_EQ(Texts(calls, "0 / 0 rejected").size(), 1u);
    EXPECT_EQ(OfOp(calls, Op::Rectangle).size(), 2u);  // scrollbar track and thumb
    Input().wheel = -20;
    calls = Frame(0, 0);
    EXPECT_EQ(st_.scrollY, 492);
    EXPECT_EQ(Texts(calls, "REJECTED  (click to restore)").size(), 1u);
    const std::vector<Call> none = Texts(calls, "(none yet)");
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].f[1], 1172 - 492 + 46);
    EXPECT_EQ(OfOp(calls, Op::Ring).size(), 0u);
}

TEST_F(Picker, ShorterContentPullsTheScrollBackInTheNextFrame) {
    const int before = Lay().maxScroll;
    st_.scrollY = before;
    for (int v = 0; v < 9; v++) bad[3][v] = 1;  // BladeLegend loses two rows, the rejected section gains one
    Frame(0, 0);
    EXPECT_EQ(Lay().maxScroll, 1492 - 200 + 70);
    EXPECT_LT(Lay().maxScroll, before);
    EXPECT_EQ(st_.scrollY, Lay().maxScroll);
}

TEST_F(Picker, ScrollbarThumbShowsTheShareInView) {
    struct Case { int scrollY, top; } cases[] = {{0, 56}, {1492, 860 - 274}, {746, 56 + 265}};
    for (const Case &c : cases) {
        st_.scrollY = c.scrollY;
        const std::vector<Call> rects = OfOp(Frame(0, 0), Op::Rectangle);
        ASSERT_EQ(rects.size(), 2u);  // track, thumb
        EXPECT_EQ(rects[0].f[1], 56);
        EXPECT_EQ(rects[0].f[3], 804);
        EXPECT_EQ(rects[1].f[3], 274);
        EXPECT_EQ(rects[1].f[1], c.top) << "scrollY " << c.scrollY;
    }
}

TEST_F(Picker, TooltipStaysInsideTheWindow) {
    const std::string longText(119, 'x');  // 119 bytes: wider than half the window at size 13
    const int w = StandinTextWidth(longText.c_str(), 13);
    struct Case {
        const char *what;
        int slot;
        float px;
        const char *text;
        int x;
    } cases[] = {
        {"centred over a preview", 1, 682, "short", 682 - StandinTextWidth("short", 13) / 2 - 8},
        {"near the left edge starts at 4", 0, 367, longText.c_str(), 4},
        {"near the right edge ends at 1500", 3, 1312, longText.c_str(), 1484 - w},
    };
    for (const Case &c : cases) {
        strcpy(varMeta[0][c.slot].description, c.text);
        const std::vector<Call> calls = Frame(c.px, 122);
        const std::vector<Call> boxes = OfOp(calls, Op::RectangleLines);
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes[0].f[0], c.x) << c.what;
        EXPECT_EQ(boxes[0].f[1], 122 - 57 - 22) << c.what;
        EXPECT_EQ(Texts(calls, c.text).size(), 1u) << c.what;
    }
    EXPECT_EQ(1484 - w + w + 16, 1500);
}

TEST_F(Picker, EmptyDescriptionShowsNoTooltip) {
    const std::vector<Call> calls = Frame(367, 122);
    EXPECT_EQ(OfOp(calls, Op::CircleLines).size(), 1u);  // hovered
    EXPECT_EQ(OfOp(calls, Op::RectangleLines).size(), 0u);
}

TEST_F(Picker, PointerOverTheTitleBandReachesNothingBeneathIt) {
    strcpy(varMeta[0][4].description, "hidden under the band");
    // Scroll so the second Chronovore row (content centre 222) sits at screen y 70: its hit square starts at 22.
    st_.scrollY = 152;
    Input().wheel = 0;
    const std::vector<Call> calls = Frame(367, 40, true);
    EXPECT_EQ(bad[0][4], 0);
    EXPECT_EQ(OfOp(calls, Op::CircleLines).size(), 0u);
    EXPECT_EQ(OfOp(calls, Op::RectangleLines).size(), 0u);
    EXPECT_EQ(ReadFile("bad_skins.txt"), "<missing>");
    // The same preview below the band edge does react.
    Frame(367, 60, true);
    EXPECT_EQ(bad[0][4], 1);
}

namespace {

// One expected call: its kind, its arguments (none listed: not checked), its colour and its text.
struct Want {
    Op op;
    std::vector<float> args;
    bool hasColor = false;
    Color col = {};
    const char *text = nullptr;
};
Want W(Op op) { return {op, {}, false, {}, nullptr}; }
Want W(Op op, std::vector<float> args) { return {op, std::move(args), false, {}, nullptr}; }
Want W(Op op, std::vector<float> args, Color col, const char *text = nullptr) {
    return {op, std::move(args), true, col, text};
}

void ExpectCalls(const std::vector<Call> &calls, const std::vector<Want> &want) {
    ASSERT_EQ(calls.size(), want.size());
    for (size_t i = 0; i < want.size(); i++) {
        const Call &c = calls[i];
        const Want &w = want[i];
        ASSERT_EQ(std::string(OpName(c.op)), OpName(w.op)) << "call " << i;
        if (!w.args.empty()) {
            ASSERT_EQ((size_t)c.n, w.args.size()) << "call " << i;
            for (size_t k = 0; k < w.args.size(); k++) EXPECT_EQ(c.f[k], w.args[k]) << "call " << i << " arg " << k;
        }
        if (w.hasColor) {
            EXPECT_TRUE(SameColor(c.col[0], w.col))
                << "call " << i << " " << OpName(c.op) << ": " << (int)c.col[0].r << "," << (int)c.col[0].g << ","
                << (int)c.col[0].b << "," << (int)c.col[0].a;
        }
        if (w.text) {
            EXPECT_EQ(c.text, w.text) << "call " << i;
        }
    }
}

}  // namespace

TEST_F(Picker, AFramePaintsInOrder) {
    // One variant, hovered, with a tooltip: 56 + 6 * 186 + 160 = 1332 tall, so the scrollbar shows.
    Use({1, 0, 0, 0, 0, 0});
    strcpy(skinMeta[0].name, "Chronovore");
    strcpy(skinMeta[0].subtitle, "Time");
    strcpy(varMeta[0][0].label, "Clock");
    strcpy(varMeta[0][0].description, "A clock");
    const std::vector<Call> calls = Frame(367, 122);

    const Color sep = {40, 36, 55, 255}, header = {205, 195, 225, 225};
    const int labelW = StandinTextWidth("Clock", 12), tipW = StandinTextWidth("A clock", 13);
    const float tipX = 367 - tipW / 2 - 8;
    std::vector<Want> want = {
        W(Op::BeginDrawing),
        W(Op::ClearBackground, {}, {14, 12, 20, 255}),
        W(Op::Text, {40, 10, 15}, {230, 225, 240, 255},
          "SKIN DESIGN PICKER -- click a preview to REJECT it (logged to bad_skins.txt); click a rejected chip "
          "below to restore it"),
        W(Op::Text, {40, 30, 13}, {170, 120, 120, 220}, "0 / 1 rejected"),
        W(Op::BeginScissor, {0, 56, 1500, 804}),
        W(Op::Text, {40, 56 + 14, 16}, header, "Chronovore  (Time)"),
        W(Op::Line, {0, 56 + 186 - 4, 1500, 56 + 186 - 4}, sep),
        W(Op::CircleV, {367, 122, 48}, {255, 80, 80, 20}),
        W(Op::Ring),  // the drawing
        W(Op::Text, {367.0f - labelW / 2, 122 + 52, 12}, {160, 155, 180, 200}, "Clock"),
        W(Op::CircleLines, {367, 122, 48}, {255, 90, 90, 220}),
    };
    // The empty sections below start at 242, 428, 614 and 800; the one at 986 and the rejected section at 1172
    // lie below the window.
    for (int top = 242; top <= 800; top += 186) {
        want.push_back(W(Op::Text, {40, (float)top + 14, 16}, header, "  ()"));
        want.push_back(W(Op::Line, {0, (float)top + 186 - 4, 1500, (float)top + 186 - 4}, sep));
    }
    const float thumb = (int)(804.0f / 1352.0f * 804.0f);  // 478
    const std::vector<Want> tail = {
        W(Op::EndScissor),
        W(Op::Rectangle, {1490, 56, 4, 804}, {255, 255, 255, 25}),
        W(Op::Rectangle, {1490, 56, 4, thumb}, {255, 255, 255, 110}),
        W(Op::Rectangle, {tipX, 122 - 57 - 22, tipW + 16.0f, 22}, {10, 8, 18, 235}),
        W(Op::RectangleLines, {tipX, 122 - 57 - 22, tipW + 16.0f, 22}, {255, 255, 255, 60}),
        W(Op::Text, {tipX + 8, 122 - 57 - 18, 13}, {235, 230, 245, 255}, "A clock"),
        W(Op::EndDrawing),
    };
    want.insert(want.end(), tail.begin(), tail.end());
    EXPECT_EQ(thumb, 478);
    ExpectCalls(calls, want);
}

TEST_F(Picker, AChipPaintsCrossedOutUnderItsSkinAndLabel) {
    // Constellation slot 0 rejected; its section keeps three rows, so the layout is the full one with one chip:
    // at the bottom the rejected section starts at 2172 - 1492 = 680 on screen and chip 0 sits at (367, 740).
    strcpy(skinMeta[4].name, "Constellation");
    strcpy(varMeta[4][0].label, "Veil");
    strcpy(varMeta[4][0].description, "A veil");
    bad[4][0] = 1;
    st_.scrollY = 1492;
    const int w = StandinTextWidth("Constellat Veil", 11);  // the name cut to ten bytes
    struct Case {
        const char *what;
        float px, py;
        bool hovered;
        Color disc;
    } cases[] = {
        {"pointer away", 10, 700, false, {255, 255, 255, 6}},
        {"pointer on the chip", 367 + 31, 740 + 31, true, {120, 255, 120, 25}},
    };
    for (const Case &c : cases) {
        const std::vector<Call> calls = Frame(c.px, c.py);
        ASSERT_EQ(st_.scrollY, 1492) << c.what;
        const bool hovered = c.hovered;
        // From the rejected section's header to the end of the scissor.
        size_t at = 0;
        while (at < calls.size() && calls[at].text != "REJECTED  (click to restore)") at++;
        ASSERT_LT(at, calls.size()) << c.what;
        std::vector<Call> section;
        for (size_t i = at; i < calls.size() && calls[i].op != Op::EndScissor; i++) section.push_back(calls[i]);
        std::vector<Want> want = {
            W(Op::Text, {40, 680 + 14, 16}, {225, 140, 140, 225}, "REJECTED  (click to restore)"),
            W(Op::Line, {0, 680 + 160 - 2, 1500, 680 + 160 - 2}, {40, 36, 55, 255}),
            W(Op::CircleV, {367, 740, 32}, c.disc),
            W(Op::Ring, {367, 740, 0, 20, 0, 360, 3}),  // the drawing at r = 20
            W(Op::LineEx, {367 - 22, 740 - 22, 367 + 22, 740 + 22, 3}, {255, 60, 60, 200}),
            W(Op::Text, {367.0f - w / 2, 740 + 34, 11}, {170, 165, 190, 200}, "Constellat Veil"),
        };
        if (hovered) want.push_back(W(Op::CircleLines, {367, 740, 32}, {120, 255, 120, 220}));
        ExpectCalls(section, want);
        // The tooltip sits on the chip: its box spans 740 - 60 to 740 - 38.
        const std::vector<Call> boxes = OfOp(calls, Op::RectangleLines);
        ASSERT_EQ(boxes.size(), hovered ? 1u : 0u) << c.what;
        if (hovered) {
            EXPECT_EQ(boxes[0].f[1], 740 - 60);
        }
    }
}

TEST_F(Picker, SectionsWhollyOutsideTheBandAreSkipped) {
    const char *names[] = {"S0", "S1", "S2", "S3", "S4", "S5"};
    for (int s = 0; s < SKIN_COUNT; s++) strcpy(skinMeta[s].name, names[s]);
    // Section tops 56, 342, 628, 914, 1400, 1786, rejected 2172; a section is drawn while its bottom is at or
    // below 56 and its top at or above 860 on screen.
    struct Case {
        const char *what;
        int scrollY;
        const char *header;
        bool drawn;
    } cases[] = {
        {"first section's bottom at 56", 286, "S0  ()", true},
        {"first section's bottom at 55", 287, "S0  ()", false},
        {"fourth section's top at 860", 54, "S3  ()", true},
        {"fourth section's top at 861", 53, "S3  ()", false},
        {"rejected section's top at 860", 1312, "REJECTED  (click to restore)", true},
        {"rejected section's top at 861", 1311, "REJECTED  (click to restore)", false},
    };
    for (const Case &c : cases) {
        st_.scrollY = c.scrollY;
        const std::vector<Call> calls = Frame(0, 0);
        ASSERT_EQ(st_.scrollY, c.scrollY) << c.what;
        EXPECT_EQ(Texts(calls, c.header).size(), c.drawn ? 1u : 0u) << c.what;
    }
}

TEST_F(Picker, ATapBetweenFramesActsOnceInTheNextFrame) {
    // Pressed and released before the frame: raylib reports nothing, the latch a click, and the log is saved.
    TapLatchEvent(TAP_BUTTON_LEFT, TAP_ACTION_PRESS);
    TapLatchEvent(TAP_BUTTON_LEFT, TAP_ACTION_RELEASE);
    Frame(367, 122);
    EXPECT_EQ(bad[0][0], 1);
    EXPECT_NE(ReadFile("bad_skins.txt").find("\n0 0   \n"), std::string::npos);

    // Two taps before one frame reject the variant under the pointer once, not also the one that takes its place.
    for (int i = 0; i < 2; i++) {
        TapLatchEvent(TAP_BUTTON_LEFT, TAP_ACTION_PRESS);
        TapLatchEvent(TAP_BUTTON_LEFT, TAP_ACTION_RELEASE);
    }
    Frame(367, 122);
    Frame(367, 122);
    EXPECT_EQ(bad[0][1], 1);
    EXPECT_EQ(bad[0][2], 0);
}

TEST_F(Picker, AFailedSaveIsShownOverTheTitleUntilASaveSucceeds) {
    struct Case {
        const char *what;
        bool log, notesFile;  // which file's save fails
        const char *text;
    } cases[] = {
        {"the log", true, false, kSaveNoticeText},
        {"the notes file", false, true, kNotesSaveNoticeText},
        {"both", true, true, kBothSaveNoticeText},
    };
    memset(&notes, 0, sizeof notes);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The temporary file cannot be created where a folder holds its name: a click's save fails, or a note's.
        if (c.log) {
            ASSERT_TRUE(std::filesystem::create_directory("bad_skins.txt.tmp"));
        }
        if (c.notesFile) {
            ASSERT_TRUE(std::filesystem::create_directory("bad_skins.notes.txt.tmp"));
        }
        Frame(367, 122, true);
        ASSERT_TRUE(SetNote(&notes, 2, 3, c.what));
        SaveNotes();
        const std::vector<Call> failed = Frame(10, 300);
        const std::vector<Call> notice = Texts(failed, c.text);
        ASSERT_EQ(notice.size(), 1u);
        EXPECT_EQ(notice[0].f[1], 10.0f) << "on the title line";

        // The notice is its strip and its text, over the title and counter, and nothing else in the frame changes.
        const SaveResult logSave = lastBadSkinsSave, notesSave = lastNotesSave;
        lastBadSkinsSave = lastNotesSave = SAVE_DONE;
        const std::vector<Call> plain = Frame(10, 300);
        lastBadSkinsSave = logSave, lastNotesSave = notesSave;
        ASSERT_EQ(failed.size(), plain.size() + 2);
        size_t at = 0;
        while (at < plain.size() && SameRecording({failed[at]}, {plain[at]})) at++;
        EXPECT_EQ(failed[at].op, Op::Rectangle);
        EXPECT_EQ(failed[at + 1].text, c.text);
        std::vector<Call> without = failed;
        without.erase(without.begin() + (long)at, without.begin() + (long)at + 2);
        EXPECT_TRUE(SameRecording(without, plain));

        // The next save of each that can write catches up with every pick and note, and the notice goes.
        std::filesystem::remove("bad_skins.txt.tmp");
        std::filesystem::remove("bad_skins.notes.txt.tmp");
        Frame(367, 122, true);  // the next preview has moved into the place of the one before
        SaveNotes();
        EXPECT_EQ(lastBadSkinsSave, SAVE_DONE);
        EXPECT_EQ(lastNotesSave, SAVE_DONE);
        unsigned char saved[SKIN_COUNT][VARIANT_SLOTS] = {};
        ASSERT_EQ(ReadLogFile("bad_skins.txt", saved), OPEN_DONE);
        EXPECT_EQ(memcmp(saved, bad, sizeof bad), 0);
        EXPECT_NE(ReadFile(kNotesName).find(std::string("\n2 3\t") + c.what + "\n"), std::string::npos);
        for (const char *text : {kSaveNoticeText, kNotesSaveNoticeText, kBothSaveNoticeText})
            EXPECT_TRUE(Texts(Frame(10, 300), text).empty()) << text;
    }
}
