// Chronovore emblems: painting order, whole-pixel sizes, the pose at t = 0, the swings' reach, which triangles show.
#include <gtest/gtest.h>
#include <math.h>

#include <string>
#include <vector>

#include "drawcheck.h"
#include "skins/chronovore/chronovore.h"

namespace {

// Both values are whole numbers, so subtracting them from a whole-pixel coordinate gives an exact
// small integer in float, and those offsets can be compared with EXPECT_EQ. Between 256 and 512
// neighbouring floats lie about 3e-5 apart, so positions scaled by r are compared with a tolerance
// instead.
const float CX = 367.0f, CY = 466.0f;  // a whole-pixel centre, as the picker gives
const float PI_F = 3.1415927f;

// One letter per call, in painting order.
std::string Letters(const std::vector<Call> &calls) {
    // The string is as long as the recording, so comparing it whole catches a missing, extra or
    // reordered call at once. It holds only the kinds of call; positions, sizes and colours are
    // left to the other tests.
    std::string s;
    for (const Call &c : calls) {
        switch (c.op) {
        case Op::CircleV: s += 'V'; break;
        case Op::Circle: s += 'C'; break;
        case Op::CircleLines: s += 'O'; break;
        case Op::LineEx: s += 'L'; break;
        case Op::Line: s += 'l'; break;
        case Op::Triangle: s += 'T'; break;
        case Op::Text: s += 'X'; break;
        // A kind without a letter still takes a place in the string. An unexpected call therefore
        // fails the comparison instead of vanishing from it.
        default: s += '?'; break;
        }
    }
    return s;
}

std::string Rep(char c, int n) { return std::string(n, c); }

// Both eyes are one run of T, so the order test can't tell where the first ends;
// EyesAreMirroredLeftFirst splits the run at 24.
const std::string kEllipseEyes = Rep('T', 48);  // two filled ellipses of 24 triangles each

// Turn an offset in units of r into screen pixels. Screen y grows downwards, so a negative y lies
// above the centre: Oy(-0.5, 30) = 466 - 15 = 451.
float Ox(float x, float r) { return CX + x * r; }
float Oy(float y, float r) { return CY + y * r; }

}  // namespace

// Records each emblem at two times and compares the whole letter string, so the number and order
// of calls must not depend on t. The other tests rely on this, as they pick calls by index: in the
// first drawing the twelve ticks take LineEx indices 0 to 11, which puts the hands at 12 and 13.
TEST(Chronovore, EachEmblemPaintsItsLayersInOrder) {
    struct Case { const char *name; SkinDrawFn fn; std::string letters; } cases[] = {
        {"V1 glow, ticks, head, dial, rim, hands, cap", Chronovore_V1, "V" + Rep('L', 12) + "CVOLLV"},
        {"V2 glow, bulbs, sand, grains, eyes", Chronovore_V2, "VTTTTVVVVV"},
        {"V3 glow, head, base, scale, arm, weight, eyes", Chronovore_V3, "VCT" + Rep('L', 7) + "LV" + kEllipseEyes},
        {"V4 glow, head, beads, dial, rim, ticks, hand, top line", Chronovore_V4,
         "VC" + Rep('V', 16) + "VO" + Rep('L', 12) + "LL"},
        {"V5 glow, page, rings, corner, number, rule, eyes", Chronovore_V5, "VC" + Rep('O', 5) + "TXl" + kEllipseEyes},
        {"V6 glow, head, rings, wedge, upright, eyes", Chronovore_V6, "VCOOTL" + kEllipseEyes},
        {"V7 glow, head, teeth, rod, bob, eyes", Chronovore_V7, "VC" + Rep('L', 14) + "LVVV"},
        {"V8 glow, head, ring, pointer, eyes", Chronovore_V8, "VC" + Rep('V', 28) + "TVV"},
    };
    for (const Case &c : cases)
        for (float t : {0.0f, 2.7f}) EXPECT_EQ(Letters(Record(c.fn, CX, CY, 30.0f, t)), c.letters) << c.name;
}

// The glow must be the first call, and the head is the one Circle call where the drawing has a
// head. Two radii are tried so that a size fixed in pixels can't pass for one that scales with r.
TEST(Chronovore, GlowAndHeadDiscs) {
    struct Case { SkinDrawFn fn; float glow; Color glowCol; bool head; Color headCol; } cases[] = {
        {Chronovore_V1, 1.3f, {200, 150, 60, 26}, true, {170, 125, 50, 255}},  // head at t = 0: p = 0.5
        {Chronovore_V2, 1.25f, {255, 210, 110, 20}, false, {}},
        {Chronovore_V3, 1.25f, {200, 150, 60, 20}, true, {90, 60, 30, 255}},
        {Chronovore_V4, 1.25f, {200, 160, 70, 20}, true, {80, 60, 35, 255}},
        {Chronovore_V5, 1.2f, {200, 170, 120, 18}, true, {225, 215, 195, 255}},
        {Chronovore_V6, 1.2f, {230, 200, 120, 20}, true, {190, 170, 120, 255}},
        {Chronovore_V7, 1.25f, {200, 150, 60, 18}, true, {90, 65, 35, 255}},
        {Chronovore_V8, 1.35f, {200, 150, 255, 18}, true, {55, 40, 60, 255}},
    };
    // Counts from 0 in table order, so slot 0 in a failure message is Chronovore_V1.
    int slot = 0;
    for (const Case &c : cases) {
        for (float r : {30.0f, 20.0f}) {
            // The centre is moved by 0.6 to tell truncation from rounding: 367.6 truncates to 367
            // but would round to 368. With a whole-pixel centre both would give the same head
            // position.
            const std::vector<Call> calls = Record(c.fn, CX + 0.6f, CY + 0.6f, r, 0.0f);
            ASSERT_EQ(calls[0].op, Op::CircleV) << "slot " << slot;
            EXPECT_NEAR(calls[0].f[2], c.glow * r, 1e-4f) << "slot " << slot;
            EXPECT_TRUE(SameColor(calls[0].col[0], c.glowCol)) << "slot " << slot;
            const std::vector<Call> heads = OfOp(calls, Op::Circle);
            // Has to stop the test on a mismatch, because heads[0] is read below. A drawing
            // without a head must record no Circle call at all, so its expected size is 0 and the
            // loop moves on.
            ASSERT_EQ(heads.size(), c.head ? 1u : 0u) << "slot " << slot;
            if (!c.head) continue;
            EXPECT_EQ(heads[0].f[0], CX);  // centre truncated to whole pixels
            EXPECT_EQ(heads[0].f[1], CY);
            EXPECT_EQ(heads[0].f[2], r);
            EXPECT_TRUE(SameColor(heads[0].col[0], c.headCol)) << "slot " << slot;
        }
        slot++;
    }
}

// The red channel runs from 140 to 200, green from 100 to 150 and blue from 40 to 60, each as the
// dark value plus p times the span. The case at t = 0.3 pins the truncation: 140 + 46.9 gives 186
// and 40 + 15.6 gives 55, where rounding would give 187 and 56.
TEST(Chronovore, ClockHeadPulsesBetweenDarkAndBrightBrass) {
    // p = 0.5 + 0.5 sin 2t: 0 at t = 3pi/4, 1 at t = pi/4
    struct Case { float t; Color want; } cases[] = {
        {0.0f, {170, 125, 50, 255}},
        {PI_F / 4.0f, {200, 150, 60, 255}},
        {3.0f * PI_F / 4.0f, {140, 100, 40, 255}},
        {0.3f, {186, 139, 55, 255}},  // p = 0.7823: 46.9, 39.1, 15.6 truncated
    };
    for (const Case &c : cases) {
        const Call head = OfOp(Record(Chronovore_V1, CX, CY, 30.0f, c.t), Op::Circle)[0];
        EXPECT_TRUE(SameColor(head.col[0], c.want)) << "t = " << c.t << " got " << (int)head.col[0].r << ","
                                                   << (int)head.col[0].g << "," << (int)head.col[0].b;
    }
}

// Checks the calls whose coordinates come out as whole pixels, stored as offsets from the centre.
// Truncation acts on the absolute coordinate and so moves a fraction left or up on either side:
// 367 - 16.5 = 350.5 becomes 350, which is 17 left, while 367 + 16.5 = 383.5 becomes 383, only 16
// right. That is where the lopsided rows come from. Radii lose their fraction too: 0.62 * 30 =
// 18.6 gives 18.
TEST(Chronovore, OutlinesAndTextUseWholePixels) {
    // Every 1-pixel circle outline: centre offset from a whole-pixel centre and radius, at r = 30 and r = 20.
    struct Ring { float dx, dy, rad; };
    struct Case { const char *what; SkinDrawFn fn; float r; std::vector<Ring> rings; } cases[] = {
        {"clock dial rim", Chronovore_V1, 30, {{0, 0, 18}}},
        {"clock dial rim", Chronovore_V1, 20, {{0, 0, 12}}},
        {"watch rim, a pixel below the centre", Chronovore_V4, 30, {{0, 1, 18}}},
        {"watch rim, a pixel below the centre", Chronovore_V4, 20, {{0, 1, 12}}},
        {"binding rings, one pixel lopsided", Chronovore_V5, 30,
         {{-17, -29, 1}, {-9, -29, 1}, {0, -29, 1}, {8, -29, 1}, {16, -29, 1}}},
        {"binding rings, one pixel lopsided", Chronovore_V5, 20,
         {{-12, -19, 1}, {-6, -19, 1}, {0, -19, 1}, {5, -19, 1}, {11, -19, 1}}},
        {"shadow dial rings", Chronovore_V6, 30, {{0, 0, 22}, {0, 0, 15}}},
        {"shadow dial rings", Chronovore_V6, 20, {{0, 0, 15}, {0, 0, 10}}},
    };
    for (const Case &c : cases) {
        const std::vector<Call> got = OfOp(Record(c.fn, CX, CY, c.r, 1.0f), Op::CircleLines);
        // Stops before the loop, which indexes the expected rings by the recorded count.
        ASSERT_EQ(got.size(), c.rings.size()) << c.what;
        for (size_t i = 0; i < got.size(); i++) {
            EXPECT_EQ(got[i].f[0] - CX, c.rings[i].dx) << c.what << " r = " << c.r << " ring " << i;
            EXPECT_EQ(got[i].f[1] - CY, c.rings[i].dy) << c.what << " r = " << c.r << " ring " << i;
            EXPECT_EQ(got[i].f[2], c.rings[i].rad) << c.what << " r = " << c.r << " ring " << i;
        }
    }

    // The filled dials under the rims keep their float radius.
    for (SkinDrawFn fn : {Chronovore_V1, Chronovore_V4})
        for (float r : {30.0f, 20.0f}) {
            const std::vector<Call> discs = OfOp(Record(fn, CX, CY, r, 0.0f), Op::CircleV);
            bool found = false;
            // Searches by radius because the dial's place among the discs differs: it comes right
            // after the glow in the first clock, but after the glow and sixteen beads in the
            // watch.
            for (const Call &d : discs) found = found || fabsf(d.f[2] - 0.62f * r) < 1e-4f;
            EXPECT_TRUE(found) << "r = " << r;
        }

    // The day number: "31", font size 15 in a preview and 10 in a chip; the rule a pixel line a page wide.
    struct Page { float r; float tx, ty; int size; float lx0, lx1, ly; } pages[] = {
        {30, -7, -5, 15, -15, 15, 10},    // cx - 6.6 -> 360.4 -> 360; cy - 4.5 -> 461.5 -> 461
        {20, -5, -3, 10, -10, 10, 7},
    };
    for (const Page &p : pages) {
        const std::vector<Call> calls = Record(Chronovore_V5, CX, CY, p.r, 0.0f);
        const Call text = OfOp(calls, Op::Text)[0];
        EXPECT_EQ(text.text, "31");
        EXPECT_EQ(text.f[0] - CX, p.tx) << "r = " << p.r;
        EXPECT_EQ(text.f[1] - CY, p.ty) << "r = " << p.r;
        EXPECT_EQ(text.f[2], p.size) << "r = " << p.r;
        // For a line, f holds x and y of the start and then of the end, so f[0] and f[2] are the
        // two x values.
        const Call rule = OfOp(calls, Op::Line)[0];
        EXPECT_EQ(rule.f[0] - CX, p.lx0);
        EXPECT_EQ(rule.f[2] - CX, p.lx1);
        EXPECT_EQ(rule.f[1] - CY, p.ly);
        EXPECT_EQ(rule.f[3] - CY, p.ly);
    }
}

// Pins phases and start angles, which the turning and swinging tests build on. The grains show the
// phase offsets: 0.6 i wrapped at 1 gives 0, 0.6 and 0.2, so they start at -0.5, 0.1 and -0.3. Dot
// 7 of 28 is 7 / 28 of a turn, 90 degrees, which with y growing downwards puts it straight below
// the centre.
TEST(Chronovore, PoseAtTimeZero) {
    const float r = 30.0f;
    // Points of interest: (drawing, call kind, index among calls of that kind, argument of x, expected x, y).
    struct Case { const char *what; SkinDrawFn fn; Op op; int idx; int arg; float x, y; } cases[] = {
        {"clock short hand along +x", Chronovore_V1, Op::LineEx, 12, 2, 0.3f, 0.0f},
        {"clock long hand along +x", Chronovore_V1, Op::LineEx, 13, 2, 0.48f, 0.0f},
        {"first grain", Chronovore_V2, Op::CircleV, 1, 0, 0.0f, -0.5f},
        {"second grain", Chronovore_V2, Op::CircleV, 2, 0, 0.0f, 0.1f},
        {"third grain", Chronovore_V2, Op::CircleV, 3, 0, 0.0f, -0.3f},
        {"upper sand right corner", Chronovore_V2, Op::Triangle, 2, 0, 0.275f, -0.9f},
        {"upper sand left corner", Chronovore_V2, Op::Triangle, 2, 2, -0.275f, -0.9f},
        {"lower sand left corner", Chronovore_V2, Op::Triangle, 3, 0, -0.275f, 0.9f},
        {"lower sand right corner", Chronovore_V2, Op::Triangle, 3, 2, 0.275f, 0.9f},
        {"arm weight upright", Chronovore_V3, Op::CircleV, 1, 0, 0.0f, -0.55f},
        {"middle scale tick straight up", Chronovore_V3, Op::LineEx, 3, 2, 0.0f, 0.05f - 0.72f},
        {"watch hand along +x", Chronovore_V4, Op::LineEx, 12, 2, 0.4f, 0.05f},
        {"watch top line upright", Chronovore_V4, Op::LineEx, 13, 2, 0.0f, -1.1f},
        {"top line foot", Chronovore_V4, Op::LineEx, 13, 0, 0.0f, -0.62f},
        {"calendar corner half open", Chronovore_V5, Op::Triangle, 0, 2, 0.55f - 0.175f, -0.55f},
        {"shadow far point along +x", Chronovore_V6, Op::Triangle, 0, 2, 0.7f, 0.0f},
        {"pendulum bob centred", Chronovore_V7, Op::CircleV, 1, 0, 0.0f, 0.75f},
        {"pendulum rod top", Chronovore_V7, Op::LineEx, 14, 0, 0.0f, -0.1f},
        {"ring dot 0 at angle 0", Chronovore_V8, Op::CircleV, 1, 0, 1.18f, 0.0f},
        {"pointer tip on dot 0", Chronovore_V8, Op::Triangle, 0, 0, 1.18f, 0.0f},
        {"dot 7 a quarter turn on", Chronovore_V8, Op::CircleV, 8, 0, 0.0f, 1.18f},
        {"clock short hand from the centre", Chronovore_V1, Op::LineEx, 12, 0, 0.0f, 0.0f},
        {"arm from the pivot", Chronovore_V3, Op::LineEx, 7, 0, 0.0f, 0.05f},
        {"watch hand from the dial centre", Chronovore_V4, Op::LineEx, 12, 0, 0.0f, 0.05f},
        {"upright foot", Chronovore_V6, Op::LineEx, 0, 0, 0.0f, 0.0f},
        {"upright top", Chronovore_V6, Op::LineEx, 0, 2, 0.0f, -0.55f},
    };
    for (const Case &c : cases) {
        const std::vector<Call> of = OfOp(Record(c.fn, CX, CY, r, 0.0f), c.op);
        // Guards the indexing below: a drawing with too few calls of this kind fails here by name
        // instead of reading past the end.
        ASSERT_LT(c.idx, (int)of.size()) << c.what;
        EXPECT_NEAR(of[c.idx].f[c.arg], Ox(c.x, r), 1e-3f) << c.what;
        EXPECT_NEAR(of[c.idx].f[c.arg + 1], Oy(c.y, r), 1e-3f) << c.what;
    }
}

// The eyes are painted last, so they are found by counting back from the end of the recording. A
// layer added after them would break this lookup. The time 1.3 is arbitrary, as the expected
// places hold no term in t.
TEST(Chronovore, EyesAreMirroredLeftFirst) {
    const float r = 30.0f;
    // Holds the right eye's position; the left one gets -x. For disc eyes rx is the radius and ry
    // is not read.
    struct Case { SkinDrawFn fn; bool ellipse; float x, y, rx, ry; Color col; } cases[] = {
        {Chronovore_V2, false, 0.28f, -0.15f, 0.09f, 0.09f, {255, 235, 180, 255}},
        {Chronovore_V3, true, 0.28f, -0.05f, 0.09f, 0.13f, {40, 25, 10, 255}},
        {Chronovore_V5, true, 0.28f, -0.02f, 0.09f, 0.12f, {70, 55, 35, 255}},
        {Chronovore_V6, true, 0.28f, -0.02f, 0.09f, 0.12f, {60, 45, 25, 255}},
        {Chronovore_V7, false, 0.28f, -0.35f, 0.08f, 0.08f, {40, 25, 10, 255}},
        {Chronovore_V8, false, 0.26f, -0.02f, 0.08f, 0.08f, {230, 210, 255, 240}},
    };
    for (const Case &c : cases) {
        const std::vector<Call> calls = Record(c.fn, CX, CY, r, 1.3f);
        for (int side = 0; side < 2; side++) {
            const float sx = side == 0 ? -c.x : c.x;
            if (c.ellipse) {
                // the eyes are the last 48 triangles; each fan starts at its centre, q(0) at (x + rx, y)
                const Call &first = calls[calls.size() - 48 + 24 * side];
                const Call &quarter = calls[calls.size() - 48 + 24 * side + 5];  // its q(6) is straight down
                EXPECT_NEAR(first.f[0], Ox(sx, r), 1e-3f);
                EXPECT_NEAR(first.f[1], Oy(c.y, r), 1e-3f);
                EXPECT_NEAR(first.f[4] - first.f[0], c.rx * r, 1e-3f);
                EXPECT_NEAR(quarter.f[3] - quarter.f[1], c.ry * r, 1e-3f);
                EXPECT_TRUE(SameColor(first.col[0], c.col));
            } else {
                // With side 0 this is the last call but one and with side 1 the last, so the left
                // eye must be painted before the right.
                const Call &eye = calls[calls.size() - 2 + side];
                ASSERT_EQ(eye.op, Op::CircleV);
                EXPECT_NEAR(eye.f[0], Ox(sx, r), 1e-3f);
                EXPECT_NEAR(eye.f[1], Oy(c.y, r), 1e-3f);
                EXPECT_NEAR(eye.f[2], c.rx * r, 1e-4f);
                EXPECT_TRUE(SameColor(eye.col[0], c.col));
            }
        }
    }
}

// Samples about 20 seconds of motion and tracks the furthest point on each side. The height must
// stay the same throughout, so the point slides along a level line and does not follow an arc.
TEST(Chronovore, SwingsSlideSidewaysWithinTheirReach) {
    const float r = 30.0f;
    // The swinging point, its fixed height, and how far it reaches each side.
    struct Case { const char *what; SkinDrawFn fn; Op op; int idx; int arg; float y, reach; } cases[] = {
        {"arm weight", Chronovore_V3, Op::CircleV, 1, 0, -0.55f, 0.55f * sinf(0.6f)},
        {"pendulum bob", Chronovore_V7, Op::CircleV, 1, 0, 0.75f, 0.55f * sinf(0.5f)},
        {"top line end", Chronovore_V4, Op::LineEx, 13, 2, -1.1f, 0.4f * sinf(0.3f)},
    };
    for (const Case &c : cases) {
        // Starting at 0 is harmless: a swing that stayed on one side would leave the other bound
        // at 0 and fail the full-reach checks.
        float lo = 0.0f, hi = 0.0f;
        for (int k = 0; k < 4000; k++) {
            const float t = 0.005f * (float)k;
            const Call p = OfOp(Record(c.fn, CX, CY, r, t), c.op)[c.idx];
            const float dx = (p.f[c.arg] - CX) / r;
            EXPECT_NEAR(p.f[c.arg + 1], Oy(c.y, r), 1e-3f) << c.what << " t = " << t;
            lo = fminf(lo, dx);
            hi = fmaxf(hi, dx);
        }
        // The upper limits allow only float noise, while the full-reach checks accept 99 percent
        // because the samples can step past the exact peak. Both pairs are needed: the first alone
        // would pass for a point that never moves.
        EXPECT_LE(hi, c.reach + 1e-5f) << c.what;
        EXPECT_GE(lo, -c.reach - 1e-5f) << c.what;
        EXPECT_GT(hi, 0.99f * c.reach) << c.what << " swings its full reach";
        EXPECT_LT(lo, -0.99f * c.reach) << c.what << " swings its full reach";
    }
}

TEST(Chronovore, HandsAndRingTurnClockwise) {
    const float r = 30.0f, t = 0.5f;
    struct Case { const char *what; SkinDrawFn fn; Op op; int idx; int arg; float ox, oy, angle, dist; } cases[] = {
        {"clock short hand", Chronovore_V1, Op::LineEx, 12, 2, 0, 0, 0.6f * t, 0.3f},
        {"clock long hand", Chronovore_V1, Op::LineEx, 13, 2, 0, 0, 2.4f * t, 0.48f},
        {"watch hand", Chronovore_V4, Op::LineEx, 12, 2, 0, 0.05f, 1.2f * t, 0.4f},
        {"ring dot 0", Chronovore_V8, Op::CircleV, 1, 0, 0, 0, 0.8f * t, 1.18f},
        {"pointer tip", Chronovore_V8, Op::Triangle, 0, 0, 0, 0, 0.8f * t, 1.18f},
    };
    for (const Case &c : cases) {
        const Call p = OfOp(Record(c.fn, CX, CY, r, t), c.op)[c.idx];
        EXPECT_NEAR(p.f[c.arg], Ox(c.ox + c.dist * cosf(c.angle), r), 1e-3f) << c.what;
        EXPECT_NEAR(p.f[c.arg + 1], Oy(c.oy + c.dist * sinf(c.angle), r), 1e-3f) << c.what;  // +y: clockwise
    }
}

// Checks each grain against a sawtooth: the phase climbs by 2.5 per second and wraps at 1, so a
// fall lasts 1 / 2.5 = 0.4 s and then restarts at -0.5. The three grains share that speed and
// differ only in phase.
TEST(Chronovore, GrainsFallFromTheTopBulbAndNeverReachTheBottomOfTheirPath) {
    const float r = 30.0f;
    for (int k = 0; k < 3000; k++) {
        const float t = 0.0137f * (float)k;
        const std::vector<Call> discs = OfOp(Record(Chronovore_V2, CX, CY, r, t), Op::CircleV);
        for (int i = 0; i < 3; i++) {
            // Disc 0 is the glow, so grain i is disc 1 + i; the two discs after the grains are the
            // eyes.
            const float y = (discs[1 + i].f[1] - CY) / r;
            // Kept in float on purpose of comparison with the recorded value: close to a wrap, two
            // sums that round differently can fall on either side of 1, and the heights would then
            // differ by almost a whole fall.
            const float v = fmodf(0.6f * (float)i + 2.5f * t, 1.0f);
            EXPECT_NEAR(y, -0.5f + v, 1e-4f) << "t = " << t << " grain " << i;
            EXPECT_GE(y, -0.5f - 1e-5f) << "t = " << t << " grain " << i;
            EXPECT_LT(y, 0.5f + 1e-5f) << "t = " << t << " grain " << i;
        }
    }
    // one fall takes 0.4 s: a fifth of the way through, grain 0 is 0.5 down
    const std::vector<Call> at = OfOp(Record(Chronovore_V2, CX, CY, r, 0.2f), Op::CircleV);
    EXPECT_NEAR(at[1].f[1], CY, 1e-3f);
}

// Neighbouring dots are 300 / 28 = 10.7 degrees of hue apart, so dot 27 has 289.3 and the ring
// jumps by the remaining 70.7 degrees back to dot 0. The hue belongs to the dot index, so the
// colours also travel with the ring as it turns.
TEST(Chronovore, RingHuesStepAcrossThreeHundredDegreesAndDrift) {
    // dot i at time t has hue 300 i / 28 + 20 t, wrapped to [0, 360)
    for (float t : {0.0f, 1.5f, 17.9f, 40.0f}) {
        const std::vector<Call> discs = OfOp(Record(Chronovore_V8, CX, CY, 30.0f, t), Op::CircleV);
        for (int i = 0; i < 28; i++) {
            const double hue = fmod(300.0 * i / 28.0 + 20.0 * t, 360.0);
            const Color want = ColorFromHSV((float)hue, 0.6f, 1.0f);
            const Color got = discs[1 + i].col[0];
            // One step of slack per channel, since a tiny difference in the hue can move a channel
            // across a whole number before it is cut to 8 bits.
            EXPECT_NEAR(got.r, want.r, 1) << "t = " << t << " dot " << i;
            EXPECT_NEAR(got.g, want.g, 1) << "t = " << t << " dot " << i;
            EXPECT_NEAR(got.b, want.b, 1) << "t = " << t << " dot " << i;
        }
    }
    // dot 0 starts at hue 0: full red with the other two channels at 1 - 0.6, which in floats is just
    // under 0.4 and truncates to 101
    const Color red = OfOp(Record(Chronovore_V8, CX, CY, 30.0f, 0.0f), Op::CircleV)[1].col[0];
    EXPECT_TRUE(SameColor(red, Color{255, 101, 101, 255}));
}

// raylib's DrawTriangle expects its corners counter-clockwise, and with back-face culling on, the
// other order is not drawn. With y growing downwards that order makes the edge product negative.
// The upper bulb, in units of r, has edges (-1.5, 0) and (-0.75, 0.95), giving -1.5 * 0.95 =
// -1.425.
TEST(Chronovore, WhichTrianglesShow) {
    // (drawing, triangle index, times): each must run counter-clockwise on screen with some area.
    const std::vector<float> sweep = {0.0f, 0.4f, 1.1f, 2.0f, 3.6f, 4.4f, 5.9f, 7.0f, 8.8f, 10.5f, 12.2f, 25.0f};
    struct Case { const char *what; SkinDrawFn fn; int idx; std::vector<float> times; } cases[] = {
        {"upper bulb", Chronovore_V2, 0, sweep},
        {"lower bulb", Chronovore_V2, 1, sweep},
        {"upper sand", Chronovore_V2, 2, sweep},
        {"lower sand", Chronovore_V2, 3, sweep},
        {"base under the arm", Chronovore_V3, 0, sweep},
        {"turning corner", Chronovore_V5, 0, sweep},
        {"pointer", Chronovore_V8, 0, sweep},
        // the shadow wedge on both halves of its turn: theta = t / 2 from 0 to about 2 pi
        {"shadow wedge", Chronovore_V6, 0, {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f,
                                             11.0f, 12.0f, 12.5f, 4.2f, 4.3f, 10.5f}},
    };
    for (const Case &c : cases)
        for (float t : c.times)
            for (float r : {30.0f, 20.0f}) {
                const Call tri = OfOp(Record(c.fn, CX, CY, r, t), Op::Triangle)[c.idx];
                EXPECT_LT(Cross(tri), -1e-3f) << c.what << " t = " << t << " r = " << r;
            }

    // The sand goes flat only at its turning points, the corner only when it is shut.
    struct Flat { const char *what; SkinDrawFn fn; int idx; float t; } flats[] = {
        {"upper sand empty", Chronovore_V2, 2, 3.0f * PI_F},
        {"lower sand empty", Chronovore_V2, 3, PI_F},
        {"corner shut", Chronovore_V5, 0, PI_F},
    };
    for (const Flat &f : flats) {
        const Call tri = OfOp(Record(f.fn, CX, CY, 30.0f, f.t), Op::Triangle)[f.idx];
        // The tolerance is in square pixels and covers PI_F being only a rounded pi, so the
        // triangle is merely very nearly flat at that time.
        EXPECT_NEAR(Cross(tri), 0.0f, 1e-2f) << f.what;
    }
}

// Proves that the reordering changes only the order of the corners and not their places, and that
// it happens on the right part of the turn. The winding test alone would accept a wedge of another
// shape.
TEST(Chronovore, ShadowWedgeKeepsItsThreeCornersOnBothHalvesOfTheTurn) {
    // Whichever way round it is passed, the wedge joins the foot of the upright, the point just right of it
    // and the far point on the 0.7 by 0.35 ellipse.
    const float r = 30.0f;
    for (float th : {0.3f, 1.4f, 2.5f, 3.3f, 4.4f, 5.6f}) {
        // The wedge's angle is t / 2, so a time of 2 th gives the angle th.
        const Call w = OfOp(Record(Chronovore_V6, CX, CY, r, 2.0f * th), Op::Triangle)[0];
        EXPECT_EQ(w.f[0], CX);
        EXPECT_EQ(w.f[1], CY);
        const float nearX = Ox(0.06f, r), nearY = Oy(-0.05f, r);
        const float farX = Ox(0.7f * cosf(th), r), farY = Oy(0.35f * sinf(th), r);
        // The first corner stays put in both orders; only the second and third trade places, which
        // is enough to reverse the winding.
        const bool given = fabsf(w.f[2] - nearX) < 1e-3f && fabsf(w.f[3] - nearY) < 1e-3f &&
                           fabsf(w.f[4] - farX) < 1e-3f && fabsf(w.f[5] - farY) < 1e-3f;
        const bool swapped = fabsf(w.f[4] - nearX) < 1e-3f && fabsf(w.f[5] - nearY) < 1e-3f &&
                             fabsf(w.f[2] - farX) < 1e-3f && fabsf(w.f[3] - farY) < 1e-3f;
        EXPECT_TRUE(given || swapped) << "theta = " << th;
        // the order as listed runs counter-clockwise between about 2.11 and 5.25 and is kept there
        const bool listedShows = th > 2.11f && th < 5.25f;
        EXPECT_EQ(given, listedShows) << "theta = " << th;
    }
}

TEST(Chronovore, EveryLayerHasItsColourAndSize) {
    // Layers in painting order: call kind, how many calls in a row, colour, and the radius (discs) or thickness
    // (thick lines) in units of r. A size below zero is not checked here (whole-pixel outlines, text, triangles);
    // a colour of all zeros is not checked (the pulsing clock head, the hue ring).
    struct Layer { Op op; int count; Color col; float size; };
    // Works as a marker because no listed layer is painted in fully transparent black. It skips
    // the colour check alone; the clock head and the hue ring still have their sizes checked.
    const Color kAnyCol = {0, 0, 0, 0};
    const Color tickBright = {230, 190, 110, 150}, tickDim = {180, 140, 80, 80};
    // Every third tick is bright, at indices 0, 3, 6 and 9, which are the quarter marks. The pair
    // is one bright tick followed by two dim ones, and repeating it four times makes up the
    // twelve.
    const Layer tick3[] = {{Op::LineEx, 1, tickBright, 0.05f}, {Op::LineEx, 2, tickDim, 0.05f}};
    struct Case { const char *name; SkinDrawFn fn; std::vector<Layer> layers; } cases[] = {
        {"V1", Chronovore_V1, {{Op::CircleV, 1, {200, 150, 60, 26}, 1.3f},
                               tick3[0], tick3[1], tick3[0], tick3[1], tick3[0], tick3[1], tick3[0], tick3[1],
                               {Op::Circle, 1, kAnyCol, 1.0f},
                               {Op::CircleV, 1, {60, 42, 20, 200}, 0.62f},
                               {Op::CircleLines, 1, {230, 190, 110, 200}, -1},
                               {Op::LineEx, 1, {245, 220, 160, 255}, 0.09f},
                               {Op::LineEx, 1, {245, 220, 160, 220}, 0.06f},
                               {Op::CircleV, 1, {255, 235, 180, 255}, 0.07f}}},
        {"V2", Chronovore_V2, {{Op::CircleV, 1, {255, 210, 110, 20}, 1.25f},
                               {Op::Triangle, 2, {60, 50, 70, 180}, -1},
                               {Op::Triangle, 2, {235, 190, 110, 255}, -1},
                               {Op::CircleV, 3, {235, 190, 110, 255}, 0.04f},
                               {Op::CircleV, 2, {255, 235, 180, 255}, 0.09f}}},
        {"V3", Chronovore_V3, {{Op::CircleV, 1, {200, 150, 60, 20}, 1.25f},
                               {Op::Circle, 1, {90, 60, 30, 255}, 1.0f},
                               {Op::Triangle, 1, {150, 110, 45, 255}, -1},
                               {Op::LineEx, 7, {230, 200, 140, 200}, 0.03f},
                               {Op::LineEx, 1, {40, 30, 15, 255}, 0.045f},
                               {Op::CircleV, 1, {215, 180, 90, 255}, 0.1f},
                               {Op::Triangle, 48, {40, 25, 10, 255}, -1}}},
        {"V4", Chronovore_V4, {{Op::CircleV, 1, {200, 160, 70, 20}, 1.25f},
                               {Op::Circle, 1, {80, 60, 35, 255}, 1.0f},
                               {Op::CircleV, 16, {210, 180, 110, 200}, 0.045f},
                               {Op::CircleV, 1, {235, 222, 190, 255}, 0.62f},
                               {Op::CircleLines, 1, {110, 85, 40, 255}, -1},
                               {Op::LineEx, 12, {90, 70, 30, 220}, 0.025f},
                               {Op::LineEx, 1, {40, 30, 15, 255}, 0.05f},
                               {Op::LineEx, 1, {210, 180, 110, 200}, 0.035f}}},
        {"V5", Chronovore_V5, {{Op::CircleV, 1, {200, 170, 120, 18}, 1.2f},
                               {Op::Circle, 1, {225, 215, 195, 255}, 1.0f},
                               {Op::CircleLines, 5, {120, 100, 70, 220}, -1},
                               {Op::Triangle, 1, {245, 240, 225, 255}, -1},
                               {Op::Text, 1, {90, 70, 40, 220}, -1},
                               {Op::Line, 1, {120, 100, 70, 180}, -1},
                               {Op::Triangle, 48, {70, 55, 35, 255}, -1}}},
        {"V6", Chronovore_V6, {{Op::CircleV, 1, {230, 200, 120, 20}, 1.2f},
                               {Op::Circle, 1, {190, 170, 120, 255}, 1.0f},
                               {Op::CircleLines, 2, {120, 95, 55, 160}, -1},
                               {Op::Triangle, 1, {50, 38, 20, 180}, -1},
                               {Op::LineEx, 1, {70, 55, 30, 255}, 0.06f},
                               {Op::Triangle, 48, {60, 45, 25, 255}, -1}}},
        {"V7", Chronovore_V7, {{Op::CircleV, 1, {200, 150, 60, 18}, 1.25f},
                               {Op::Circle, 1, {90, 65, 35, 255}, 1.0f},
                               {Op::LineEx, 14, {170, 130, 60, 220}, 0.07f},
                               {Op::LineEx, 1, {60, 45, 20, 255}, 0.05f},
                               {Op::CircleV, 1, {215, 180, 90, 255}, 0.16f},
                               {Op::CircleV, 2, {40, 25, 10, 255}, 0.08f}}},
        {"V8", Chronovore_V8, {{Op::CircleV, 1, {200, 150, 255, 18}, 1.35f},
                               {Op::Circle, 1, {55, 40, 60, 255}, 1.0f},
                               {Op::CircleV, 28, kAnyCol, 0.045f},
                               {Op::Triangle, 1, {255, 255, 255, 230}, -1},
                               {Op::CircleV, 2, {230, 210, 255, 240}, 0.08f}}},
    };
    const float r = 30.0f;
    for (const Case &c : cases) {
        const std::vector<Call> calls = Record(c.fn, CX, CY, r, 1.0f);
        // Runs on across layers and is not reset, so a wrong count in one layer shifts all later
        // ones and shows up as a mismatch of kind, colour or size.
        size_t i = 0;
        for (size_t l = 0; l < c.layers.size(); l++) {
            const Layer &L = c.layers[l];
            for (int k = 0; k < L.count; k++, i++) {
                ASSERT_LT(i, calls.size()) << c.name << " layer " << l;
                const Call &got = calls[i];
                ASSERT_EQ(got.op, L.op) << c.name << " layer " << l << " call " << i;
                if (!SameColor(L.col, kAnyCol)) {
                    EXPECT_TRUE(SameColor(got.col[0], L.col))
                        << c.name << " layer " << l << " call " << i << " got " << (int)got.col[0].r << ","
                        << (int)got.col[0].g << "," << (int)got.col[0].b << "," << (int)got.col[0].a;
                }
                if (L.size >= 0) {
                    // Thick lines keep their thickness after the four coordinates, discs their
                    // radius after the two of the centre. Dividing by r brings both back to the
                    // table's units.
                    const float size = got.op == Op::LineEx ? got.f[4] : got.f[2];
                    EXPECT_NEAR(size / r, L.size, 1e-5f) << c.name << " layer " << l << " call " << i;
                }
            }
        }
        // The loop above stops at the end of the table, so extra calls painted after the last
        // layer would go unseen without this.
        EXPECT_EQ(i, calls.size()) << c.name << " paints more than its layers";
    }
}

// Places every member of a repeated run, where the pose test picks out single points. The scale
// starts 0.66 to the left of straight up and takes steps of 0.22, so tick 3 is upright and tick 6
// ends 0.66 to the right.
TEST(Chronovore, TicksBeadsTeethAndDotsSitAtTheirAnglesAndDistances) {
    // Call k of a run sits at angle a0 + k step about a centre offset (ox, oy): a line from distance d1 to d2,
    // or a disc at distance d1.
    const float r = 30.0f, t = 0.5f;
    // Discs have one point, so their d2 is not read. For them first is 1 to step over the glow.
    // The order of d1 and d2 matters for lines: the hour ticks are passed from 0.54 inwards to
    // 0.46, the rim ticks outwards.
    struct Case { const char *what; SkinDrawFn fn; Op op; int first, count; float ox, oy, a0, step, d1, d2; } cases[] = {
        {"clock rim ticks", Chronovore_V1, Op::LineEx, 0, 12, 0, 0, 0, PI_F / 6, 1.18f, 1.3f},
        {"scale over the pivot", Chronovore_V3, Op::LineEx, 0, 7, 0, 0.05f, -0.66f - PI_F / 2, 0.22f, 0.62f, 0.72f},
        {"bead ring", Chronovore_V4, Op::CircleV, 1, 16, 0, 0, 0, PI_F / 8, 1.05f, 0},
        {"hour ticks, outer end first", Chronovore_V4, Op::LineEx, 0, 12, 0, 0.05f, 0, PI_F / 6, 0.54f, 0.46f},
        {"rim teeth", Chronovore_V7, Op::LineEx, 0, 14, 0, 0, 0, PI_F / 7, 0.98f, 1.14f},
        {"hue ring, turned by 0.8 t", Chronovore_V8, Op::CircleV, 1, 28, 0, 0, 0.8f * t, 2 * PI_F / 28, 1.18f, 0},
    };
    for (const Case &c : cases) {
        const std::vector<Call> of = OfOp(Record(c.fn, CX, CY, r, t), c.op);
        ASSERT_LE(c.first + c.count, (int)of.size()) << c.what;
        for (int k = 0; k < c.count; k++) {
            const Call &got = of[c.first + k];
            const float a = c.a0 + c.step * (float)k;
            EXPECT_NEAR(got.f[0], Ox(c.ox + c.d1 * cosf(a), r), 2e-3f) << c.what << " " << k;
            EXPECT_NEAR(got.f[1], Oy(c.oy + c.d1 * sinf(a), r), 2e-3f) << c.what << " " << k;
            if (c.op == Op::LineEx) {
                EXPECT_NEAR(got.f[2], Ox(c.ox + c.d2 * cosf(a), r), 2e-3f) << c.what << " " << k;
                EXPECT_NEAR(got.f[3], Oy(c.oy + c.d2 * sinf(a), r), 2e-3f) << c.what << " " << k;
            }
        }
    }
}

// Stricter than the winding test: starting the same triangle at another corner keeps its winding
// but fails here. Fixing each corner also pins the shape and size.
TEST(Chronovore, TriangleCornersInTheOrderPassed) {
    // Vertices in units of r, as passed. The sands at t = 0 are 0.275 wide, the corner's legs 0.175 long; the
    // wedge at theta = 3 is in the half of its turn where the order as listed already shows.
    const float r = 30.0f;
    // the pointer at t = 0.5: g = 0.4, its back corners at angles g + 0.3 and g - 0.3 from the tip
    const float qx = 1.18f * cosf(0.4f), qy = 1.18f * sinf(0.4f);
    struct Case { const char *what; SkinDrawFn fn; int idx; float t; float v[6]; } cases[] = {
        {"upper bulb", Chronovore_V2, 0, 0.0f, {0.75f, -0.95f, -0.75f, -0.95f, 0, 0}},
        {"lower bulb", Chronovore_V2, 1, 0.0f, {-0.75f, 0.95f, 0.75f, 0.95f, 0, 0}},
        {"upper sand", Chronovore_V2, 2, 0.0f, {0.275f, -0.9f, -0.275f, -0.9f, 0, -0.2f}},
        {"lower sand", Chronovore_V2, 3, 0.0f, {-0.275f, 0.9f, 0.275f, 0.9f, 0, 0.2f}},
        {"base under the pivot", Chronovore_V3, 0, 0.0f, {-0.55f, 0.75f, 0.55f, 0.75f, 0, 0.05f}},
        {"turning corner", Chronovore_V5, 0, 0.0f, {0.55f, -0.55f, 0.375f, -0.55f, 0.55f, -0.375f}},
        {"shadow wedge", Chronovore_V6, 0, 6.0f, {0, 0, 0.06f, -0.05f, 0.7f * cosf(3.0f), 0.35f * sinf(3.0f)}},
        {"pointer", Chronovore_V8, 0, 0.5f,
         {qx, qy, qx - 0.16f * cosf(0.7f), qy - 0.16f * sinf(0.7f), qx - 0.16f * cosf(0.1f), qy - 0.16f * sinf(0.1f)}},
    };
    for (const Case &c : cases) {
        const Call tri = OfOp(Record(c.fn, CX, CY, r, c.t), Op::Triangle)[c.idx];
        for (int k = 0; k < 3; k++) {
            // The array v holds x and y in pairs, so corner k is at 2k and 2k + 1, the same layout
            // as the triangle's f.
            EXPECT_NEAR(tri.f[2 * k], Ox(c.v[2 * k], r), 1e-3f) << c.what << " vertex " << k + 1;
            EXPECT_NEAR(tri.f[2 * k + 1], Oy(c.v[2 * k + 1], r), 1e-3f) << c.what << " vertex " << k + 1;
        }
    }
}
