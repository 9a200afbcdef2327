// The contact sheet: room for every drawing, cells that never meet, and what is painted for each set.
#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "sheet/sheet.h"
#include "drawcheck.h"
#include "standin.h"

namespace {

// ---------------------------------------------------------------------------------------------------------
// The drawings stay inside the reach the cells are spaced for
// ---------------------------------------------------------------------------------------------------------

struct Box {
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    void Add(float x, float y, float pad = 0.0f) {
        left = fminf(left, x - pad), right = fmaxf(right, x + pad);
        top = fminf(top, y - pad), bottom = fmaxf(bottom, y + pad);
    }
};

// Everything one recorded call may paint, as a box.
Box Covered(const Call &c) {
    Box b;
    const float *f = c.f;
    switch (c.op) {
    case Op::Circle: case Op::CircleV: case Op::CircleLines: case Op::CircleGradient: b.Add(f[0], f[1], f[2]); break;
    case Op::Ring: b.Add(f[0], f[1], f[3]); break;
    case Op::Ellipse: case Op::EllipseLines: b.Add(f[0] - f[2], f[1] - f[3]), b.Add(f[0] + f[2], f[1] + f[3]); break;
    case Op::Line: b.Add(f[0], f[1]), b.Add(f[2], f[3]); break;
    case Op::LineEx: b.Add(f[0], f[1], f[4] / 2), b.Add(f[2], f[3], f[4] / 2); break;
    case Op::Triangle: b.Add(f[0], f[1]), b.Add(f[2], f[3]), b.Add(f[4], f[5]); break;
    case Op::Rectangle: case Op::RectangleLines: case Op::RectangleGradientV: case Op::RectangleRounded:
        b.Add(f[0], f[1]), b.Add(f[0] + f[2], f[1] + f[3]);
        break;
    case Op::RectanglePro: b.Add(f[0], f[1], hypotf(f[2], f[3])); break;  // any turn about any point inside
    case Op::Text: b.Add(f[0], f[1]), b.Add(f[0] + StandinTextWidth(c.text.c_str(), (int)f[2]), f[1] + f[2]); break;
    default: break;
    }
    return b;
}

// Every variant, at every moment of its first minute and a few far later, keeps within the sheet's reach.
TEST(SheetReach, EveryDrawingStaysWithinTheReachItsCellAllows) {
    const float r = 100.0f, cx = 1000.0f, cy = 1000.0f;
    std::vector<float> moments;
    for (int i = 0; i < 2400; i++) moments.push_back(0.025f * (float)i);
    for (float t : {123.4f, 380.4f, 425.3f, 624.8f, 3600.0f}) moments.push_back(t);
    for (const Registered &d : RegisteredDrawings()) {
        Box worst;
        float atLeft = 0, atTop = 0, atRight = 0, atBottom = 0;
        for (float t : moments) {
            for (const Call &c : Record(d.fn, cx, cy, r, t)) {
                const Box b = Covered(c);
                if (b.left < worst.left) worst.left = b.left, atLeft = t;
                if (b.right > worst.right) worst.right = b.right, atRight = t;
                if (b.top < worst.top) worst.top = b.top, atTop = t;
                if (b.bottom > worst.bottom) worst.bottom = b.bottom, atBottom = t;
            }
        }
        SCOPED_TRACE("skin " + std::to_string(d.skin) + " slot " + std::to_string(d.slot));
        EXPECT_LE(cx - worst.left, SHEET_REACH_SIDE * r) << "left, t = " << atLeft;
        EXPECT_LE(worst.right - cx, SHEET_REACH_SIDE * r) << "right, t = " << atRight;
        EXPECT_LE(cy - worst.top, SHEET_REACH_UP * r) << "up, t = " << atTop;
        EXPECT_LE(worst.bottom - cy, SHEET_REACH_DOWN * r) << "down, t = " << atBottom;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------------------------------------

struct Rect {
    int left, top, right, bottom;  // right and bottom excluded
};
bool Overlap(const Rect &a, const Rect &b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// What a cell paints at its largest: the drawing's reach and the label under it, as wide as labelW.
Rect CellInk(const SheetLayout &L, int s, int k, int labelW) {
    int cx, cy;
    SheetCellCentre(L, s, k, &cx, &cy);
    const int side = (int)ceilf(SHEET_REACH_SIDE * L.radius), half = side > labelW / 2 ? side : (labelW + 1) / 2;
    return {cx - half, cy - (int)ceilf(SHEET_REACH_UP * L.radius), cx + half, cy + L.labelDy + L.labelSize};
}

// For many contents and every radius: every cell's drawing and label lie inside the sheet, below their
// family's header, and clear of every other cell's and header's.
TEST(SheetLayout, CellsNeverMeetEachOtherHeadersOrTheEdges) {
    struct Case {
        int count[SKIN_COUNT];
        int labelW;
    } cases[] = {
        {{8, 8, 8, 16, 10, 9}, 0},   // the full catalogue
        {{8, 8, 8, 16, 10, 9}, 90},  // labels wider than small drawings
        {{1, 0, 0, 0, 0, 0}, 0},     // one variant
        {{0, 3, 0, 0, 0, 9}, 40},    // families left out, a row and a bit
        {{0, 0, 0, 16, 0, 0}, 0},    // one family, two full rows
    };
    for (const Case &c : cases) {
        for (int radius = SHEET_RADIUS_MIN; radius <= SHEET_RADIUS_MAX; radius++) {
            SCOPED_TRACE("radius " + std::to_string(radius) + ", labels " + std::to_string(c.labelW));
            SheetLayout L;
            ComputeSheetLayout(c.count, radius, 0, c.labelW, &L);
            std::vector<Rect> ink;
            int lastBottom = L.titleY + L.titleSize;
            for (int s = 0; s < SKIN_COUNT; s++) {
                if (c.count[s] == 0) {
                    EXPECT_EQ(L.headerY[s], -1);
                    continue;
                }
                const Rect header = {L.margin, L.headerY[s], L.width - L.margin, L.headerY[s] + L.headerSize};
                ASSERT_GT(header.top, lastBottom) << "skin " << s;
                for (int k = 0; k < c.count[s]; k++) {
                    const Rect r = CellInk(L, s, k, c.labelW);
                    ASSERT_GE(r.left, 0);
                    ASSERT_LE(r.right, L.width);
                    ASSERT_GT(r.top, header.bottom) << "skin " << s << " cell " << k;
                    ASSERT_LE(r.bottom, L.height - L.margin);
                    for (const Rect &o : ink) ASSERT_FALSE(Overlap(r, o)) << "skin " << s << " cell " << k;
                    ink.push_back(r);
                    lastBottom = r.bottom > lastBottom ? r.bottom : lastBottom;
                }
            }
        }
    }
}

// The sheet is as wide as its widest family needs, up to eight cells a row, or as its widest text; it is as
// tall as its rows and headers; the largest possible sheet fits the software renderer's 16384-pixel textures.
TEST(SheetLayout, SizeFollowsFromTheContent) {
    struct Case {
        int count[SKIN_COUNT];
        int radius, textW;
        int columns, width, height;
    } cases[] = {
        // 9 rows of 180 px cells 158 wide; title and gap 60 px, each family's header 24 and gap 8, margins 20
        {{8, 8, 8, 16, 10, 9}, 30, 0, 8, 8 * 158 + 40, 60 + 6 * 32 + 9 * 180 + 20},
        {{7, 8, 8, 15, 10, 8}, 30, 0, 8, 8 * 158 + 40, 60 + 6 * 32 + 8 * 180 + 20},
        {{1, 0, 0, 1, 0, 1}, 30, 0, 1, 158 + 40, 60 + 3 * 32 + 3 * 180 + 20},
        {{1, 0, 0, 1, 0, 1}, 30, 500, 1, 500 + 40, 60 + 3 * 32 + 3 * 180 + 20},  // the title is wider
        {{0, 0, 0, 0, 0, 0}, 30, 0, 1, 158 + 40, 60 + 24 + 20},                   // a line saying so
        {{8, 8, 8, 16, 10, 9}, 120, 0, 8, 5112, 7420},
    };
    for (const Case &c : cases) {
        SheetLayout L;
        ComputeSheetLayout(c.count, c.radius, c.textW, 0, &L);
        EXPECT_EQ(L.columns, c.columns);
        EXPECT_EQ(L.width, c.width);
        EXPECT_EQ(L.height, c.height);
        EXPECT_LE(L.width, 16384);
        EXPECT_LE(L.height, 16384);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------------------------------------

// A drawing the tests can find: one ring, centred where it was drawn, of the drawing's radius.
void Marker(float cx, float cy, float r, float) { DrawRing({cx, cy}, 0, r, 0, 360, 3, {1, 2, 3, 4}); }

const Color kStrike = {255, 60, 60, 200};

class Sheet : public ::testing::Test {
protected:
    void SetUp() override {
        memset(table_, 0, sizeof table_);
        memset(flags_, 0, sizeof flags_);
        memset(skinMeta, 0, sizeof skinMeta);
        memset(varMeta, 0, sizeof varMeta);
        const int counts[SKIN_COUNT] = {8, 8, 8, 16, 10, 9};
        for (int s = 0; s < SKIN_COUNT; s++) {
            snprintf(skinMeta[s].name, sizeof skinMeta[s].name, "Skin%d", s);
            snprintf(skinMeta[s].subtitle, sizeof skinMeta[s].subtitle, "sub%d", s);
            for (int v = 0; v < counts[s]; v++) {
                table_[s][v] = Marker;
                // s and v are small: the label fits whatever the compiler assumes of them.
                snprintf(varMeta[s][v].label, sizeof varMeta[s][v].label, "L%d.%d", s % 10, v % 100);
            }
        }
    }
    // Plans and paints a sheet; its calls.
    std::vector<Call> Paint(SheetSet set, float t, int radius, SheetLayout *L) {
        PlanSheet(set, radius, t, table_, flags_, L);
        ClearCalls();
        PaintSheet(*L, set, t, table_, flags_);
        return Calls();
    }
    SkinDrawFn table_[SKIN_COUNT][VARIANT_SLOTS];
    unsigned char flags_[SKIN_COUNT][VARIANT_SLOTS];
};

std::vector<std::string> Texts(const std::vector<Call> &calls) {
    std::vector<std::string> out;
    for (const Call &c : calls)
        if (c.op == Op::Text) out.push_back(c.text);
    return out;
}

// With three variants rejected, each set shows its variants family by family in slot order, each drawing at its cell's centre with its
// label centred under it; only the sheet of all crosses out the rejected ones.
TEST_F(Sheet, EachSetShowsItsVariantsInSlotOrderAndOnlyAllCrossesOut) {
    flags_[0][1] = flags_[3][4] = flags_[5][8] = 1;
    flags_[0][12] = 1;  // a flag on a slot without a drawing: neither shown nor counted
    struct Case {
        SheetSet set;
        const char *title;
        int shown;
    } cases[] = {
        {SheetSet::Kept, "Kept designs: 56 of 59 variants, at t = 1.5 s", 56},
        {SheetSet::Rejected, "Rejected designs: 3 of 59 variants, at t = 1.5 s", 3},
        {SheetSet::All, "All designs: 59 variants, 3 rejected (crossed out), at t = 1.5 s", 59},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        SheetLayout L;
        const std::vector<Call> calls = Paint(c.set, 1.5f, 30, &L);
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[0].op, Op::ClearBackground);
        EXPECT_TRUE(SameColor(calls[0].col[0], {14, 12, 20, 255}));
        EXPECT_EQ(calls[1].op, Op::Text);
        EXPECT_EQ(calls[1].text, c.title);

        int shown = 0;
        for (int s = 0; s < SKIN_COUNT; s++) {
            int k = 0;
            for (int v = 0; v < VARIANT_SLOTS; v++) {
                if (!table_[s][v] || !InSheetSet(c.set, flags_[s][v])) continue;
                int cx, cy;
                SheetCellCentre(L, s, k++, &cx, &cy);
                // the marker at this centre, and what follows it up to the label
                size_t i = 0;
                while (i < calls.size() && !(calls[i].op == Op::Ring && calls[i].f[0] == cx && calls[i].f[1] == cy))
                    i++;
                ASSERT_LT(i, calls.size()) << "skin " << s << " slot " << v << " not drawn at its cell";
                EXPECT_EQ(calls[i].f[3], 30.0f);
                const bool crossed = calls[i + 1].op == Op::LineEx && SameColor(calls[i + 1].col[0], kStrike);
                EXPECT_EQ(crossed, c.set == SheetSet::All && flags_[s][v] != 0) << "skin " << s << " slot " << v;
                const Call &label = calls[i + (crossed ? 2 : 1)];
                ASSERT_EQ(label.op, Op::Text);
                EXPECT_EQ(label.text, varMeta[s][v].label);
                EXPECT_EQ((int)label.f[0], cx - StandinTextWidth(varMeta[s][v].label, 12) / 2);
                EXPECT_GT(label.f[1], cy + SHEET_REACH_DOWN * 30.0f);
                shown++;
            }
        }
        EXPECT_EQ(shown, c.shown);
        int rings = 0;
        for (const Call &call : calls) rings += call.op == Op::Ring;
        EXPECT_EQ(rings, c.shown);
    }
}

// A tally's picture: every variant, a badge "count/reviewers" where anyone rejected it, a cross where everyone
// did; the title says how many reviewers and who. Rejections cast on an earlier drawing are counted apart, as the
// table counts them: not in the count, the cross or the title, but after the count on the badge.
TEST_F(Sheet, TallyPictureMarksEachVariantWithItsCount) {
    static Tally T;
    memset(&T, 0, sizeof T);
    T.logs = 3;
    strcpy(T.reviewer[0], "ann");
    strcpy(T.reviewer[1], "bo");
    strcpy(T.reviewer[2], "Cy Lee");
    T.count[0][1] = 3;
    T.count[3][4] = 1;
    T.count[5][8] = 2;
    T.earlierCount[5][8] = 1;
    T.count[2][6] = 3;  // all three on an earlier drawing: a 0/3 row in the table
    T.earlierCount[2][6] = 3;
    T.count[0][12] = 3;  // a slot without a drawing: no cell, not counted
    flags_[1][0] = 1;    // the working directory's own flags play no part
    SheetLayout L;
    PlanSheet(SheetSet::Kept, 30, 0.5f, table_, flags_, &L, &T);
    ClearCalls();
    PaintSheet(L, SheetSet::Kept, 0.5f, table_, flags_, &T);
    const std::vector<Call> calls = Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[1].text,
              "Tally of 3 reviewers (ann, bo, Cy Lee): 3 of 59 variants rejected by someone, 1 by all (crossed out), "
              "at t = 0.5 s");
    const Color badge = {200, 30, 30, 255};

    int rings = 0, badges = 0;
    for (const Call &c : calls) rings += c.op == Op::Ring;
    EXPECT_EQ(rings, 59);
    for (int s = 0; s < SKIN_COUNT; s++) {
        int k = 0;
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            if (!table_[s][v]) continue;
            SCOPED_TRACE("skin " + std::to_string(s) + " slot " + std::to_string(v));
            int cx, cy;
            SheetCellCentre(L, s, k++, &cx, &cy);
            size_t i = 0;
            while (i < calls.size() && !(calls[i].op == Op::Ring && calls[i].f[0] == cx && calls[i].f[1] == cy)) i++;
            ASSERT_LT(i, calls.size());
            const bool crossed = calls[i + 1].op == Op::LineEx && SameColor(calls[i + 1].col[0], kStrike);
            const int earlier = T.earlierCount[s][v], now = T.count[s][v] - earlier;
            EXPECT_EQ(crossed, now == 3);
            const size_t after = i + (crossed ? 3 : 2);  // past the label
            const bool marked = after + 1 < calls.size() && calls[after].op == Op::Rectangle &&
                                SameColor(calls[after].col[0], badge);
            EXPECT_EQ(marked, T.count[s][v] > 0);
            if (!marked) continue;
            badges++;
            const std::string text =
                std::to_string(now) + "/3" + (earlier ? ", " + std::to_string(earlier) + " earlier" : "");
            const SheetBadge b = SheetBadgeAt(L, cx, cy, StandinTextWidth(text.c_str(), L.headerSize));
            EXPECT_EQ(calls[after].f[0], b.x);
            EXPECT_EQ(calls[after].f[1], b.y);
            EXPECT_EQ(calls[after + 1].text, text);
            // inside the cell, right of the centre and above the drawing's disc
            EXPECT_LE(b.x + b.w, cx + L.cellW / 2);
            EXPECT_GE(b.y, cy - L.centreDy);
            EXPECT_LE(b.y + b.h, cy - 1.6f * 30);
        }
    }
    EXPECT_EQ(badges, 4);
}

// A family with nothing in the set is left out whole; an empty set gets a sheet that says so.
TEST_F(Sheet, FamiliesWithoutVariantsInTheSetAreLeftOut) {
    for (int v = 0; v < VARIANT_SLOTS; v++) flags_[2][v] = 1;  // every Skin2 variant rejected
    SheetLayout L;
    std::vector<std::string> kept = Texts(Paint(SheetSet::Kept, 0, 30, &L));
    EXPECT_EQ(L.headerY[2], -1);
    for (int s = 0; s < SKIN_COUNT; s++) {
        const std::string header = "Skin" + std::to_string(s) + "  (sub" + std::to_string(s) + ")";
        const bool has = std::find(kept.begin(), kept.end(), header) != kept.end();
        EXPECT_EQ(has, s != 2) << header;
    }

    std::vector<std::string> rejected = Texts(Paint(SheetSet::Rejected, 0, 30, &L));
    EXPECT_EQ(rejected, (std::vector<std::string>{"Rejected designs: 8 of 59 variants, at t = 0 s", "Skin2  (sub2)",
                                                  "L2.0", "L2.1", "L2.2", "L2.3", "L2.4", "L2.5", "L2.6", "L2.7"}));

    memset(flags_, 0, sizeof flags_);
    EXPECT_EQ(Texts(Paint(SheetSet::Rejected, 0.25f, 30, &L)),
              (std::vector<std::string>{"Rejected designs: 0 of 59 variants, at t = 0.25 s",
                                        "No variant is rejected."}));
    memset(flags_, 1, sizeof flags_);
    EXPECT_EQ(Texts(Paint(SheetSet::Kept, 0, 30, &L)),
              (std::vector<std::string>{"Kept designs: 0 of 59 variants, at t = 0 s",
                                        "No variant is kept: every one is rejected."}));
}

// Texts grow with the radius, and a long header or title widens the sheet to fit it.
TEST_F(Sheet, TextsScaleWithTheRadiusAndFitTheSheet) {
    strcpy(skinMeta[4].subtitle, "a subtitle long enough to be wider than eight cells of the smallest sheet");
    for (int radius : {10, 30, 75, 120}) {
        SheetLayout L;
        const std::vector<Call> calls = Paint(SheetSet::All, 0, radius, &L);
        for (const Call &c : calls) {
            if (c.op != Op::Text) continue;
            SCOPED_TRACE(c.text);
            EXPECT_GE(c.f[0], L.margin);
            EXPECT_LE(c.f[0] + StandinTextWidth(c.text.c_str(), (int)c.f[2]), L.width - L.margin);
        }
        EXPECT_EQ(calls[1].f[2], radius <= 30 ? 20 : 2 * radius / 3);
    }
}

}  // namespace

// With the reviewers' notes a tally's picture grows a "Notes" list under the grid, one line per noted variant
// with a drawing, cut to the sheet's width; each noted cell wears a dot. Without notes nothing changes.
TEST_F(Sheet, TallyPictureListsTheNotesUnderTheGrid) {
    static Tally T;
    static TallyNotes N;
    memset(&T, 0, sizeof T);
    memset(&N, 0, sizeof N);
    T.logs = 2;
    strcpy(T.reviewer[0], "ann");
    strcpy(T.reviewer[1], "bo");
    T.count[2][6] = 1;
    SheetLayout plain, noted;
    PlanSheet(SheetSet::All, 30, 0.0f, table_, flags_, &plain, &T, &N);
    EXPECT_EQ(plain.notesY, -1);
    ClearCalls();
    PaintSheet(plain, SheetSet::All, 0.0f, table_, flags_, &T, &N);
    const std::vector<Call> without = Calls();
    ClearCalls();
    PaintSheet(plain, SheetSet::All, 0.0f, table_, flags_, &T);
    EXPECT_EQ(Calls().size(), without.size());

    strcpy(N.log[0].text[2][6], "too busy");
    strcpy(N.log[1].text[2][6], "eyes\ttoo small");
    strcpy(N.log[1].text[0][0], std::string(NOTE_MAX, 'w').c_str());  // wider than the sheet
    strcpy(N.log[1].text[0][12], "a slot without a drawing");
    PlanSheet(SheetSet::All, 30, 0.0f, table_, flags_, &noted, &T, &N);
    EXPECT_EQ(noted.notesLines, 2);
    EXPECT_EQ(noted.notesY, plain.height - plain.margin);
    EXPECT_GT(noted.height, plain.height);
    EXPECT_EQ(noted.width, plain.width);
    ClearCalls();
    PaintSheet(noted, SheetSet::All, 0.0f, table_, flags_, &T, &N);
    std::vector<std::string> lines;
    int dots = 0;
    for (const Call &c : Calls()) {
        if (c.op == Op::Text && c.f[1] >= noted.notesY) lines.push_back(c.text);
        if (c.op == Op::CircleV && SameColor(c.col[0], {250, 215, 120, 235})) dots++;  // the note mark
    }
    EXPECT_EQ(dots, 2);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Notes");
    const std::string start = std::string(skinMeta[0].name) + " " + varMeta[0][0].label + ":  bo: w";
    EXPECT_EQ(lines[1].substr(0, start.size()), start);
    EXPECT_EQ(lines[1].substr(lines[1].size() - 3), "...");
    EXPECT_LE(MeasureText(lines[1].c_str(), noted.labelSize), noted.width - 2 * noted.margin);
    EXPECT_EQ(lines[2], std::string(skinMeta[2].name) + " " + varMeta[2][6].label +
                            ":  ann: too busy | bo: eyes too small");
}
