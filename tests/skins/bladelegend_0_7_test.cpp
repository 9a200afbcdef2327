// BladeLegend, slots 0-7: head placement, the values each emblem shows at known moments, the sword motif,
// and the animated alphas and phases over long runs.
#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include "draw/kit.h"
#include "drawcheck.h"
#include "skins/bladelegend/bladelegend.h"
#include "skins/bladelegend/katana.h"

namespace {

// Both fractions matter: truncation gives (40, 60) while the exact centre keeps 0.5 and 0.7 more,
// far beyond the tolerances used below. The 0.7 also tells truncation from rounding, which would
// give 61.
const float kCx = 40.5f, kCy = 60.7f;  // a centre off the pixel grid

// Point (x, y) in units of r from the test centre.
float Px(float r, float x) { return kCx + x * r; }
// Screen y grows downwards, so a negative y in units of r is above the centre: Py(30, -1.5) is
// 60.7 - 45 = 15.7.
float Py(float r, float y) { return kCy + y * r; }

// Times for the checks that must hold at any moment. They cover a Storm flash (0.05) and the end
// of its 2.2 cycle (2.19), then go far out. Near 123456.7 neighbouring floats are 1/128 apart, so
// tests over this list check ranges or sameness and not exact phases.
const float kLongRun[] = {0.0f,   0.05f,  0.5f,    1.3f,    2.19f,   7.7f,     33.3f,
                          123.4f, 999.9f, 4321.0f, 20000.5f, 86400.0f, 123456.7f};

}  // namespace

// The two kinds of disc are told apart by their op: Op::Circle carries a whole-pixel centre and
// Op::CircleV a float one. A skin that passed the exact centre to its head, or the truncated one
// to its glow, would differ by at least half a pixel.
TEST(BladeLegendRow, HeadSitsOnTheTruncatedCentreWhileEverythingElseKeepsTheExactOne) {
    struct Case {
        const char *name;
        SkinDrawFn fn;
        Color head;  // at t = 0
    } cases[] = {
        {"V1", BladeLegend_V1, {170, 27, 25, 255}},  // pulse 0.5 at t = 0
        {"V2", BladeLegend_V2, {100, 25, 25, 255}},
        {"V3", BladeLegend_V3, {139, 0, 0, 255}},
        {"V6", BladeLegend_V6, {25, 22, 28, 255}},
        {"Oni", BladeLegend_Oni, {232, 67, 58, 255}},
        {"Storm", BladeLegend_Storm, {92, 110, 133, 255}},
        {"VoidReaper", BladeLegend_VoidReaper, {36, 24, 51, 255}},
        {"Dragonfang", BladeLegend_Dragonfang, {47, 158, 120, 255}},
    };
    // Two radii, so that a size written in pixels that happens to fit r = 30 fails at r = 20.
    for (const Case &c : cases)
        for (float r : {30.0f, 20.0f}) {
            const std::vector<Call> calls = Record(c.fn, kCx, kCy, r, 0.0f);
            const std::vector<Call> heads = OfOp(calls, Op::Circle);
            // Each skin listed paints exactly one Op::Circle, its head. Other tests lean on this
            // when they take element 0 of the circles as the head. The assertion also stops the
            // test before heads[0] is read from an empty list.
            ASSERT_EQ(1u, heads.size()) << c.name;
            // Exact comparison is fine here, since small whole numbers are represented exactly in
            // a float.
            EXPECT_EQ(40.0f, heads[0].f[0]) << c.name;
            EXPECT_EQ(60.0f, heads[0].f[1]) << c.name;
            EXPECT_EQ(r, heads[0].f[2]) << c.name;
            EXPECT_TRUE(SameColor(c.head, heads[0].col[0])) << c.name << " r = " << r;
        }
    // The glow (or backdrop) disc stays on the exact centre.
    for (SkinDrawFn fn : {BladeLegend_V1, BladeLegend_V2, BladeLegend_V3, BladeLegend_V6, BladeLegend_Oni,
                          BladeLegend_Storm}) {
        // The glow must be the very first call, or it would cover what was painted before it.
        // VoidReaper and Dragonfang are absent because their first calls are an ellipse triangle
        // and a smoke puff, not a glow disc.
        const Call glow = Record(fn, kCx, kCy, 30.0f, 0.0f)[0];
        ASSERT_EQ(Op::CircleV, glow.op);
        EXPECT_EQ(kCx, glow.f[0]);
        EXPECT_EQ(kCy, glow.f[1]);
    }
}

TEST(BladeLegendRow, GlowDiscsAtTimeZero) {
    struct Case {
        const char *name;
        SkinDrawFn fn;
        float radius;  // at r = 30
        Color col;
    } cases[] = {
        {"V1", BladeLegend_V1, 39.0f, {255, 60, 40, 26}},
        {"V2 breathing, pulse 0.5", BladeLegend_V2, 40.8f, {255, 20, 20, 30}},
        {"V3 opaque backdrop", BladeLegend_V3, 40.5f, {35, 0, 0, 255}},
        {"V6 breathing, pulse 0.5", BladeLegend_V6, 37.2f, {150, 10, 10, 26}},
        {"Oni flicker at 30", BladeLegend_Oni, 40.5f, {255, 60, 40, 30}},
        {"Storm in a flash", BladeLegend_Storm, 39.0f, {120, 200, 255, 90}},
    };
    for (const Case &c : cases) {
        const Call glow = Record(c.fn, kCx, kCy, 30.0f, 0.0f)[0];
        ASSERT_EQ(Op::CircleV, glow.op) << c.name;
        EXPECT_NEAR(c.radius, glow.f[2], 1e-4f) << c.name;
        EXPECT_TRUE(SameColor(c.col, glow.col[0])) << c.name;
    }
}

// Each time is solved from the sine's argument: 1.5 pi / w makes sin(wt) = -1 and 0.5 pi / w makes
// it +1, while t = 0 gives the midpoint. Changing a skin's pulse speed means changing the divisor
// here as well.
TEST(BladeLegendRow, PulsesAtTheirExtremes) {
    const float pi = 3.14159265f;
    // V1: head red follows sin(3.2t).
    struct HeadCase {
        float t;
        Color want;
    } heads[] = {{0.0f, {170, 27, 25, 255}}, {1.5f * pi / 3.2f, {120, 20, 20, 255}}};
    // Red runs from 120 to 220, so the half pulse at t = 0 gives 170. The low point can be matched
    // exactly, because a tiny excess over 120 is lost when the value is cut to a whole number.
    for (const HeadCase &c : heads) {
        const Call head = OfOp(Record(BladeLegend_V1, kCx, kCy, 30.0f, c.t), Op::Circle)[0];
        EXPECT_TRUE(SameColor(c.want, head.col[0])) << "t = " << c.t;
    }
    const float top = 0.5f * pi / 3.2f;  // sin(3.2t) = 1: at most one short of the brightest red
    // At the top the same cut works the other way: a sine just short of 1 gives 219.99..., which
    // becomes 219. Hence the two bounds below instead of one equality.
    const Color bright = OfOp(Record(BladeLegend_V1, kCx, kCy, 30.0f, top), Op::Circle)[0].col[0];
    EXPECT_GE(bright.r, 219);
    EXPECT_LE(bright.r, 220);

    // V2: glow radius (1.3 + 0.12h)r and left pupil alpha 220 + 30h follow sin(4t).
    struct V2Case {
        float t, glow;
        // Inclusive bounds, equal where the value is certain: 220 + 30 * 0.5 = 235 at t = 0 and
        // 220 at the low point. Only the peak may fall one short, 249 instead of 250.
        int alphaLo, alphaHi;
    } v2[] = {{0.0f, 40.8f, 235, 235}, {1.5f * pi / 4.0f, 39.0f, 220, 220}, {0.5f * pi / 4.0f, 42.6f, 249, 250}};
    for (const V2Case &c : v2) {
        const std::vector<Call> calls = Record(BladeLegend_V2, kCx, kCy, 30.0f, c.t);
        EXPECT_NEAR(c.glow, calls[0].f[2], 1e-3f) << "t = " << c.t;
        // Filtered by red, green and blue only, since the alpha is what is being measured. The
        // glow (255, 20, 20) and the pommel (60, 40, 20) are discs too, but their colours keep
        // them out.
        const std::vector<Call> pupil = OfRgb(OfOp(calls, Op::CircleV), 255, 60, 40);
        ASSERT_EQ(1u, pupil.size());
        EXPECT_NEAR(Px(30, -0.30f), pupil[0].f[0], 1e-4f);
        EXPECT_GE(pupil[0].col[0].a, c.alphaLo) << "t = " << c.t;
        EXPECT_LE(pupil[0].col[0].a, c.alphaHi) << "t = " << c.t;
    }

    // V6: spear tip x = 0.1 cos(0.3t), y = -1.5; glow and eye alpha follow sin(1.5t).
    struct V6Case {
        // The times put the cosine at 1, -1 and 0: 0.3t is 0, pi and pi/2.
        float t, tipX;
    } tips[] = {{0.0f, 0.1f}, {pi / 0.3f, -0.1f}, {0.5f * pi / 0.3f, 0.0f}};
    for (const V6Case &c : tips) {
        const std::vector<Call> calls = Record(BladeLegend_V6, kCx, kCy, 30.0f, c.t);
        // Only the tip sways. The lower end stays at (0, 0.5), so the shaft pivots there, and its
        // thickness is 0.07r = 2.1.
        const std::vector<Call> shaft = OfRgb(OfOp(calls, Op::LineEx), 70, 50, 30);
        ASSERT_EQ(1u, shaft.size());
        EXPECT_NEAR(Px(30, c.tipX), shaft[0].f[0], 1e-3f) << "t = " << c.t;
        EXPECT_NEAR(Py(30, -1.5f), shaft[0].f[1], 1e-3f);
        EXPECT_NEAR(Px(30, 0.0f), shaft[0].f[2], 1e-4f);
        EXPECT_NEAR(Py(30, 0.5f), shaft[0].f[3], 1e-4f);
        EXPECT_NEAR(2.1f, shaft[0].f[4], 1e-4f);
    }
    const std::vector<Call> v6 = Record(BladeLegend_V6, kCx, kCy, 30.0f, 0.0f);
    const std::vector<Call> eyes = OfRgb(OfOp(v6, Op::CircleV), 220, 40, 30);
    ASSERT_EQ(2u, eyes.size());
    // The eye alpha swings between 200 and 240, so t = 0, at half pulse, gives 220.
    for (const Call &e : eyes) EXPECT_EQ(220, e.col[0].a);
    EXPECT_NEAR(Px(30, -0.22f), eyes[0].f[0], 1e-4f);
    EXPECT_NEAR(Px(30, 0.22f), eyes[1].f[0], 1e-4f);
}

// Checks the triangles that are not part of an ellipse fan, including the order of their vertices.
// The order decides whether a triangle is seen at all, so a mirrored shape cannot be made by
// negating x alone: the second Oni horn and the second Dragonfang fin also swap their last two
// vertices.
TEST(BladeLegendRow, PlainTrianglesHaveTheirVerticesAndShow) {
    struct Case {
        const char *name;
        SkinDrawFn fn;
        float t;
        Color col;
        float v[2][6];  // both triangles of that colour, vertices in units of r, in the order passed
        // How many rows of v are used. VoidReaper has a single blade, so its second row is left at
        // zero and is not read.
        int count;
    } cases[] = {
        {"V6 spear head, tip at (+0.1, -1.5) at t = 0", BladeLegend_V6, 0.0f, {140, 140, 150, 240},
         {{0.1f, -1.5f, -0.35f, -1.15f, 0.0f, -1.0f}, {0.1f, -1.5f, 0.2f, -1.0f, 0.55f, -1.15f}}, 2},
        {"Oni horns", BladeLegend_Oni, 0.0f, {242, 193, 78, 255},
         {{-0.55f, -0.75f, -0.15f, -0.85f, -0.40f, -1.55f}, {0.55f, -0.75f, 0.40f, -1.55f, 0.15f, -0.85f}}, 2},
        {"Storm bolt, no flash", BladeLegend_Storm, 1.0f, {174, 226, 255, 235},
         {{0.90f, -1.30f, 0.55f, -0.20f, 0.85f, -0.05f}, {0.55f, -0.20f, 0.60f, 1.15f, 0.85f, -0.05f}}, 2},
        {"VoidReaper scythe blade", BladeLegend_VoidReaper, 0.0f, {217, 194, 255, 235},
         {{0.85f, -1.35f, 0.10f, -1.25f, 0.70f, -0.80f}}, 1},
        {"Dragonfang side fins", BladeLegend_Dragonfang, 0.0f, {244, 239, 226, 255},
         {{-0.85f, 0.45f, -1.10f, -1.10f, -1.55f, -0.25f}, {0.85f, 0.45f, 1.55f, -0.25f, 1.10f, -1.10f}}, 2},
    };
    for (const Case &c : cases)
        for (float r : {30.0f, 20.0f}) {
            std::vector<Call> tris;
            // Selecting by full colour separates these triangles from the ellipse fans, which use
            // the same op. It also relies on the chosen time: Storm's bolt has this colour only
            // outside a flash, hence t = 1 in its row.
            for (const Call &k : OfOp(Record(c.fn, kCx, kCy, r, c.t), Op::Triangle))
                if (SameColor(k.col[0], c.col)) tris.push_back(k);
            ASSERT_EQ((size_t)c.count, tris.size()) << c.name;
            for (int i = 0; i < c.count; i++) {
                for (int a = 0; a < 6; a += 2) {
                    EXPECT_NEAR(Px(r, c.v[i][a]), tris[i].f[a], 1e-3f) << c.name << " triangle " << i;
                    EXPECT_NEAR(Py(r, c.v[i][a + 1]), tris[i].f[a + 1], 1e-3f) << c.name << " triangle " << i;
                }
                // Counter-clockwise winding on screen gives a negative cross product when y points
                // down. For the first spear half, edges (-0.45, 0.35) and (-0.1, 0.5) give -0.45 *
                // 0.5 + 0.35 * 0.1 = -0.19 in units of r squared. Swapping any two vertices flips
                // the sign.
                EXPECT_LT(Cross(tris[i]), 0.0f) << c.name << " triangle " << i << " is culled";
            }
        }
}

// Each blade is a dark wide stroke with a light narrow one on the same line, so the dark one must
// be painted first to remain as a border.
TEST(BladeLegendRow, V1BladesCrossDiagonallyBehindTheHead) {
    const float k = 0.70710678f;
    const std::vector<Call> calls = Record(BladeLegend_V1, kCx, kCy, 30.0f, 0.0f);
    const std::vector<Call> lines = OfOp(calls, Op::LineEx);
    // Four strokes for the two blades, then two cheek marks. The loop below relies on the blades
    // coming first.
    ASSERT_EQ(6u, lines.size());
    struct Case {
        // (ux, uy) is the unit direction of the blade. Every stroke runs from -0.55 to 1.35 along
        // it, so the lower end sticks out less than the upper one.
        float ux, uy, thick;
        Color col;
    } cases[] = {
        {k, -k, 6.0f, {70, 70, 80, 220}}, {k, -k, 2.4f, {210, 210, 220, 240}},
        {k, k, 6.0f, {70, 70, 80, 220}},  {k, k, 2.4f, {210, 210, 220, 240}},
    };
    for (int i = 0; i < 4; i++) {
        const Case &c = cases[i];
        EXPECT_NEAR(Px(30, -0.55f * c.ux), lines[i].f[0], 1e-3f) << "line " << i;
        EXPECT_NEAR(Py(30, -0.55f * c.uy), lines[i].f[1], 1e-3f) << "line " << i;
        EXPECT_NEAR(Px(30, 1.35f * c.ux), lines[i].f[2], 1e-3f) << "line " << i;
        EXPECT_NEAR(Py(30, 1.35f * c.uy), lines[i].f[3], 1e-3f) << "line " << i;
        EXPECT_NEAR(c.thick, lines[i].f[4], 1e-4f) << "line " << i;
        EXPECT_TRUE(SameColor(c.col, lines[i].col[0])) << "line " << i;
    }
    // The first blade's upper end is up and to the right, about (+0.95, -0.95).
    EXPECT_NEAR(Px(30, 0.9546f), lines[0].f[2], 0.01f);
    // A check independent of the loop above: 1.35 * 0.7071 = 0.9546, and the minus sign means up.
    // A mistake in the sign of the direction table would show here.
    EXPECT_NEAR(Py(30, -0.9546f), lines[0].f[3], 0.01f);
    // Both blades lie behind the head; the cheek marks are painted after it.
    size_t head = 0;
    while (calls[head].op != Op::Circle) head++;
    // Counts the strokes recorded before the head. Exactly 4 proves both things at once: no blade
    // stroke comes after the head, and neither cheek mark comes before it.
    int before = 0;
    for (size_t i = 0; i < head; i++) before += calls[i].op == Op::LineEx;
    EXPECT_EQ(4, before);
}

// V2 draws only a left eye; the bar takes the place of the right one.
TEST(BladeLegendRow, V2BarCoversTheRightEyeTurnedCounterClockwise) {
    const std::vector<Call> bars = OfOp(Record(BladeLegend_V2, kCx, kCy, 30.0f, 0.0f), Op::RectanglePro);
    ASSERT_EQ(1u, bars.size());
    // In order: x, y, width, height, origin x, origin y, rotation in degrees. The origin (5.1,
    // 3.0) is half the size, so the bar turns about its own middle and x, y is that middle. At r =
    // 30 it lies at (+0.30, -0.02), the mirror image of the left eye. With a zero origin the bar
    // would hang down and right of the eye.
    const float want[7] = {kCx + 9.0f, kCy - 0.6f, 10.2f, 6.0f, 5.1f, 3.0f, -12.0f};
    for (int a = 0; a < 7; a++) EXPECT_NEAR(want[a], bars[0].f[a], 1e-4f) << "argument " << a;
    EXPECT_TRUE(SameColor({15, 10, 10, 255}, bars[0].col[0]));
}

TEST(BladeLegendRow, V3IsTheSamePictureAtEveryTime) {
    // The picture at t = 0 is the reference; the other times must reproduce it call for call.
    const std::vector<Call> still = Record(BladeLegend_V3, kCx, kCy, 30.0f, 0.0f);
    for (float t : kLongRun) {
        const std::vector<Call> now = Record(BladeLegend_V3, kCx, kCy, 30.0f, t);
        ASSERT_EQ(still.size(), now.size());
        for (size_t i = 0; i < now.size(); i++) {
            // Compared bit for bit over the whole argument array, including slots that a call of
            // this kind does not use. No tolerance is needed, because a picture that ignores time
            // repeats the very same arithmetic.
            EXPECT_EQ(0, memcmp(still[i].f, now[i].f, sizeof now[i].f)) << "t = " << t << ", call " << i;
            EXPECT_TRUE(SameColor(still[i].col[0], now[i].col[0])) << "t = " << t << ", call " << i;
        }
    }
    // The crossed lines reach 1.3/sqrt(2) out along both diagonals.
    const std::vector<Call> lines = OfOp(still, Op::LineEx);
    ASSERT_EQ(2u, lines.size());
    const float f = 0.91923882f;
    // The first line runs from lower left to upper right, the second from upper left to lower
    // right, as y points down. Their thickness is 0.09r = 2.7.
    const float want[2][4] = {{-f, f, f, -f}, {-f, -f, f, f}};
    for (int i = 0; i < 2; i++) {
        for (int a = 0; a < 4; a += 2) {
            EXPECT_NEAR(Px(30, want[i][a]), lines[i].f[a], 1e-3f);
            EXPECT_NEAR(Py(30, want[i][a + 1]), lines[i].f[a + 1], 1e-3f);
        }
        EXPECT_NEAR(2.7f, lines[i].f[4], 1e-4f);
    }
}

// These circles are placed on whole pixels, so the expected values come from truncating each
// coordinate separately. At r = 30 the V6 rings are at 28.5, 33.0 and 37.5, giving 28, 33 and 37,
// which makes the gaps uneven: 5 pixels, then 4.
TEST(BladeLegendRow, WholePixelRingsAndRims) {
    struct Case {
        const char *name;
        SkinDrawFn fn;
        float r;
        int count;
        // Only the first count entries of x are compared, so the single rims leave the other two
        // at zero.
        float x[3], y, radius;
        Color col;
    } cases[] = {
        // x = trunc(40.5 - 0.4r + 0.15 i r), y = trunc(60.7 + 0.6r), radius trunc(0.08r)
        {"V6 rings", BladeLegend_V6, 30.0f, 3, {28, 33, 37}, 78, 2, {120, 120, 130, 200}},
        {"V6 rings", BladeLegend_V6, 20.0f, 3, {32, 35, 38}, 72, 1, {120, 120, 130, 200}},
        {"Storm rim one pixel inside the head", BladeLegend_Storm, 30.0f, 1, {40}, 60, 29, {160, 220, 255, 140}},
        {"Storm rim one pixel inside the head", BladeLegend_Storm, 20.0f, 1, {40}, 60, 19, {160, 220, 255, 140}},
        {"VoidReaper rim on the head's edge", BladeLegend_VoidReaper, 30.0f, 1, {40}, 60, 30, {160, 92, 255, 200}},
        {"VoidReaper rim on the head's edge", BladeLegend_VoidReaper, 20.0f, 1, {40}, 60, 20, {160, 92, 255, 200}},
    };
    for (const Case &c : cases) {
        // The time is not 0, where most of the other checks look. The V6 rings follow a formula
        // without a time term, so they stay put while the spear tip sways.
        const std::vector<Call> rings = OfOp(Record(c.fn, kCx, kCy, c.r, 1.0f), Op::CircleLines);
        ASSERT_EQ((size_t)c.count, rings.size()) << c.name;
        for (int i = 0; i < c.count; i++) {
            EXPECT_EQ(c.x[i], rings[i].f[0]) << c.name << " r = " << c.r << " ring " << i;
            EXPECT_EQ(c.y, rings[i].f[1]) << c.name << " r = " << c.r;
            EXPECT_EQ(c.radius, rings[i].f[2]) << c.name << " r = " << c.r;
            EXPECT_TRUE(SameColor(c.col, rings[i].col[0])) << c.name;
        }
    }
}

// The flash is on while the time into a 2.2 long cycle is strictly below 0.12. So 2.3, which is
// 0.10 into the second cycle, flashes and 2.33, at 0.13, does not. The glow, bolt, sparks and eyes
// must all switch at the same moment.
TEST(BladeLegendRow, StormFlashesForTheFirstTwelveHundredthsOfEveryCycle) {
    struct Case {
        float t;
        bool flash;
    } cases[] = {
        {0.0f, true},  {0.05f, true},  {0.119f, true}, {0.12f, false}, {1.0f, false}, {2.19f, false},
        {2.2f, true},  {2.3f, true},   {2.33f, false}, {4.4f, true},   {4.5f, true},  {4.53f, false},
    };
    const float r = 30.0f;
    for (const Case &c : cases) {
        const std::vector<Call> calls = Record(BladeLegend_Storm, kCx, kCy, r, c.t);
        // The first call is the glow, whose alpha has just two values: 90 in a flash and 35
        // otherwise.
        EXPECT_EQ(c.flash ? 90 : 35, calls[0].col[0].a) << "t = " << c.t;
        const Color bolt = c.flash ? Color{255, 255, 255, 255} : Color{174, 226, 255, 235};
        const std::vector<Call> tris = OfOp(calls, Op::Triangle);
        // The count must not depend on the flash, which changes the bolt's colour and the height
        // of the eyes but adds no triangles. The indices used for the eyes below rest on it.
        ASSERT_EQ(50u, tris.size());  // two bolt halves, then two eyes of 24
        EXPECT_TRUE(SameColor(bolt, tris[0].col[0])) << "t = " << c.t;
        EXPECT_TRUE(SameColor(bolt, tris[1].col[0])) << "t = " << c.t;

        // Sparks: three strokes from distance 1.0 to 1.35 at angle 2 pi Hash01(n) + 4t, in a flash only.
        const std::vector<Call> sparks = OfOp(calls, Op::LineEx);
        // Outside a flash the list must be empty, and the loop below then does nothing.
        ASSERT_EQ(c.flash ? 3u : 0u, sparks.size()) << "t = " << c.t;
        for (size_t n = 0; n < sparks.size(); n++) {
            // The sparks are numbered from 1, so the first uses Hash01(1). The hash gives each a
            // fixed starting angle and the 4t term turns all three together, which keeps their
            // spacing.
            const float a = 2.0f * 3.1415927f * Hash01((float)(n + 1)) + 4.0f * c.t;
            EXPECT_NEAR(kCx + r * cosf(a), sparks[n].f[0], 1e-3f) << "spark " << n + 1;
            EXPECT_NEAR(kCy + r * sinf(a), sparks[n].f[1], 1e-3f) << "spark " << n + 1;
            EXPECT_NEAR(kCx + 1.35f * r * cosf(a), sparks[n].f[2], 1e-3f) << "spark " << n + 1;
            EXPECT_NEAR(kCy + 1.35f * r * sinf(a), sparks[n].f[3], 1e-3f) << "spark " << n + 1;
            EXPECT_NEAR(1.35f, sparks[n].f[4], 1e-4f);
            EXPECT_TRUE(SameColor({220, 245, 255, 230}, sparks[n].col[0]));
        }

        // Eyes: the fan's quarter-turn point sits the vertical radius below each eye's centre.
        const float e = (c.flash ? 0.11f : 0.06f) * r;
        // Index 2 skips the bolt halves, and each eye takes 24 triangles. The fan has 24 steps to
        // a full turn, so rim point 6 is a quarter of the way round, straight below the centre as
        // y points down.
        for (int eye = 0; eye < 2; eye++) {
            const Call &k = tris[2 + 24 * eye + 5];  // centre, rim point 6, rim point 5
            EXPECT_NEAR(Px(r, eye ? 0.28f : -0.28f), k.f[0], 1e-4f);
            EXPECT_NEAR(Py(r, -0.06f), k.f[1], 1e-4f);
            // The distance from the centre to that rim point is the vertical radius itself: 3.3
            // pixels in a flash and 1.8 otherwise at r = 30.
            EXPECT_NEAR(e, k.f[3] - k.f[1], 1e-3f) << "t = " << c.t << " eye " << eye;
            EXPECT_TRUE(SameColor({207, 238, 255, 255}, k.col[0]));
        }
    }
}

// KatanaBehind takes the scale s, the guard point P, the angle and the blade length. Angle 0
// points up and positive angles turn clockwise. Two angles a quarter turn apart swap the roles of
// x and y, so a wrong sine, cosine or sign cannot pass both.
TEST(BladeLegendRow, KatanaGripGuardBladeAndEdge) {
    struct Line {
        float x1, y1, x2, y2, thick;
    };
    struct Case {
        const char *name;
        float theta;
        // In drawing order: grip, guard, blade, edge. The grip reaches 0.35s back from P, the
        // guard is 0.32s wide across it, and the blade runs L forward. The edge is offset sideways
        // by 0.03s at the guard and 0.02s at the tip, so it narrows towards the blade's middle
        // line.
        Line want[4];
    } cases[] = {
        // s = 10, P = (100, 200), L = 50
        {"straight up", 0.0f,
         {{100, 203.5f, 100, 200, 1.1f}, {98.4f, 200, 101.6f, 200, 0.9f}, {100, 200, 100, 150, 1.4f},
          {100.3f, 200, 100.2f, 150, 0.5f}}},
        {"a quarter turn clockwise: to the right", 1.5707964f,
         {{96.5f, 200, 100, 200, 1.1f}, {100, 198.4f, 100, 201.6f, 0.9f}, {100, 200, 150, 200, 1.4f},
          {100, 200.3f, 150, 200.2f, 0.5f}}},
    };
    const Color cols[4] = {{58, 47, 34, 255}, {200, 164, 74, 255}, {150, 150, 165, 235}, {235, 235, 245, 255}};
    for (const Case &c : cases) {
        // The function is called directly and not through Record, so the log has to be emptied
        // first; otherwise calls from earlier drawing would be counted among the four.
        ClearCalls();
        KatanaBehind(10.0f, 100.0f, 200.0f, c.theta, 50.0f);
        const std::vector<Call> calls = Calls();
        ASSERT_EQ(4u, calls.size()) << c.name;
        for (int i = 0; i < 4; i++) {
            const Line &w = c.want[i];
            const float got[5] = {calls[i].f[0], calls[i].f[1], calls[i].f[2], calls[i].f[3], calls[i].f[4]};
            const float exp[5] = {w.x1, w.y1, w.x2, w.y2, w.thick};
            ASSERT_EQ(Op::LineEx, calls[i].op);
            // The tolerance is needed for the quarter turn, where the cosine of the nearest float
            // to pi/2 is tiny but not zero.
            for (int a = 0; a < 5; a++) EXPECT_NEAR(exp[a], got[a], 1e-4f) << c.name << " line " << i << " arg " << a;
            EXPECT_TRUE(SameColor(cols[i], calls[i].col[0])) << c.name << " line " << i;
        }
    }
}

// Ties the skin to the sword motif: the tip must lie 1.6r from the guard point along the angle
// convention of KatanaBehind, and the blade thickness of 0.14r shows that the skin passes r as the
// scale.
TEST(BladeLegendRow, OniKatanasSpreadUpAndOutwardBehindTheHead) {
    const float r = 30.0f;
    const std::vector<Call> calls = Record(BladeLegend_Oni, kCx, kCy, r, 0.0f);
    const std::vector<Call> lines = OfOp(calls, Op::LineEx);
    ASSERT_EQ(13u, lines.size());  // two swords of four strokes, five teeth
    struct Case {
        const char *name;
        // Each sword records grip, guard, blade and edge, so the blades are strokes 2 and 4 + 2 =
        // 6.
        int blade;  // index of the blade stroke
        float px, theta;
    } cases[] = {{"left sword", 2, -0.6f, -0.75f}, {"right sword", 6, 0.6f, 0.75f}};
    for (const Case &c : cases) {
        const Call &b = lines[c.blade];
        EXPECT_NEAR(Px(r, c.px), b.f[0], 1e-4f) << c.name;
        EXPECT_NEAR(Py(r, 0.5f), b.f[1], 1e-4f) << c.name;
        // For the left sword, sin(-0.75) = -0.68 moves the tip about 33 pixels to the left of the
        // guard, and cos(0.75) = 0.73 lifts it about 35 pixels. The two swords differ only in the
        // signs of x and angle.
        EXPECT_NEAR(Px(r, c.px) + 1.6f * r * sinf(c.theta), b.f[2], 1e-3f) << c.name;
        EXPECT_NEAR(Py(r, 0.5f) - 1.6f * r * cosf(c.theta), b.f[3], 1e-3f) << c.name;
        EXPECT_NEAR(0.14f * r, b.f[4], 1e-4f) << c.name;
        EXPECT_TRUE(SameColor({150, 150, 165, 235}, b.col[0])) << c.name;
        // outward: the tip is further from the middle than the guard, and above it
        EXPECT_GT(fabsf(b.f[2] - kCx), fabsf(b.f[0] - kCx)) << c.name;
        EXPECT_LT(b.f[3], b.f[1]) << c.name;
    }
    // Teeth across the mouth at x = 0.1j, j = -2..2, after the head.
    for (int j = -2; j <= 2; j++) {
        const Call &tooth = lines[10 + j];
        EXPECT_NEAR(Px(r, 0.1f * j), tooth.f[0], 1e-4f);
        EXPECT_NEAR(Py(r, 0.26f), tooth.f[1], 1e-4f);
        EXPECT_NEAR(Py(r, 0.42f), tooth.f[3], 1e-4f);
        EXPECT_TRUE(SameColor({94, 15, 18, 255}, tooth.col[0]));
    }
    const std::vector<Call> mouth = OfOp(calls, Op::RectangleRounded);
    ASSERT_EQ(1u, mouth.size());
    // x, y, width, height, roundness and segment count. The box is centred on the middle, from
    // -0.26r to +0.26r, and runs from 0.26r to 0.42r down, the same span as the teeth. A change to
    // the mouth's height therefore has to be made to the teeth too.
    const float want[6] = {kCx - 7.8f, kCy + 7.8f, 15.6f, 4.8f, 0.5f, 6.0f};
    for (int a = 0; a < 6; a++) EXPECT_NEAR(want[a], mouth[0].f[a], 1e-4f) << "mouth argument " << a;
}

// An ember's phase p is the fraction of Hash01(i) + 0.35t. It rises from 1.6r below the centre to
// 1.8r above while its alpha falls from 200 to 0, so the jump back to the bottom happens when it
// is invisible.
TEST(BladeLegendRow, OniEmberJumpsBackToTheBottomWhenItsPhaseWraps) {
    const float r = 30.0f;
    for (int i = 0; i < 7; i++) {
        // For example, a hash of 0.3 would wrap at t = 0.7 / 0.35 = 2.
        const float wrap = (1.0f - Hash01((float)i)) / 0.35f;  // Hash01(i) + 0.35t reaches 1
        // The column comes from a second hash with its seed shifted by 9, so it is not tied to the
        // phase. It has no time term: an ember rises straight up and returns in the same column.
        const float column = Px(r, (Hash01((float)(i + 9)) - 0.5f) * 2.6f);
        // Disc 0 is the glow, so ember i is disc 1 + i. Looking 0.005 before and after the wrap
        // moves the phase by 0.00175, which over the 3.4r = 102 pixels of travel is 0.18 pixel,
        // within the 0.3 allowed.
        const Call top = OfOp(Record(BladeLegend_Oni, kCx, kCy, r, wrap - 0.005f), Op::CircleV)[1 + i];
        const Call bottom = OfOp(Record(BladeLegend_Oni, kCx, kCy, r, wrap + 0.005f), Op::CircleV)[1 + i];
        EXPECT_NEAR(column, top.f[0], 1e-3f) << "ember " << i;
        EXPECT_NEAR(column, bottom.f[0], 1e-3f) << "ember " << i;
        EXPECT_NEAR(Py(r, -1.8f), top.f[1], 0.3f) << "ember " << i;
        EXPECT_NEAR(Py(r, 1.6f), bottom.f[1], 0.3f) << "ember " << i;
        EXPECT_LE(top.col[0].a, 1) << "ember " << i;
        // The alpha just after the wrap is 200 * (1 - 0.00175) = 199.65, cut to 199.
        EXPECT_GE(bottom.col[0].a, 199) << "ember " << i;
        EXPECT_NEAR(1.5f, bottom.f[2], 1e-4f);
        EXPECT_EQ(255, bottom.col[0].r);
        EXPECT_EQ(179, bottom.col[0].g);
        EXPECT_EQ(71, bottom.col[0].b);
    }
}

// A particle's phase p is the fraction of Hash01(i) + 0.5t. It starts far out and transparent and
// ends at the centre nearly opaque, the opposite of the Oni embers, which fade as they go.
TEST(BladeLegendRow, VoidReaperParticlesSpiralFromTheOuterEllipseToTheCentre) {
    const float r = 30.0f;
    // Just after its phase wraps, a particle sits on the ellipse of radii 2r and 0.9r, invisible.
    for (int i = 0; i < 9; i++) {
        // The phase reaches 1 at t = 2(1 - hash). The added 0.001 steps past any rounding at the
        // wrap and leaves p near 0.0005, so the alpha 220p is about 0.1 and is cut to 0.
        const float t = 2.0f * (1.0f - Hash01((float)i)) + 1e-3f;
        // This skin has no glow disc, so the particles start at index 0, unlike the embers of Oni.
        const Call p = OfOp(Record(BladeLegend_VoidReaper, kCx, kCy, r, t), Op::CircleV)[i];
        // Dividing by the two radii turns the ellipse into a unit circle, so the check holds
        // whatever the particle's angle. The vertical radius is 0.45 * 2r = 0.9r.
        const float ex = (p.f[0] - kCx) / (2.0f * r), ey = (p.f[1] - kCy) / (0.9f * r);
        EXPECT_NEAR(1.0f, ex * ex + ey * ey, 2e-3f) << "particle " << i;
        EXPECT_EQ(0, p.col[0].a) << "particle " << i;
        EXPECT_NEAR(1.5f, p.f[2], 1e-4f);
    }
    // At any time: distance 2(1 - p) along angle 0.6t + 2 pi Hash01(i + 40), squashed to 0.45 vertically.
    for (float t : {0.0f, 0.7f, 3.9f, 61.0f}) {
        const std::vector<Call> parts = OfOp(Record(BladeLegend_VoidReaper, kCx, kCy, r, t), Op::CircleV);
        ASSERT_EQ(9u, parts.size());
        for (int i = 0; i < 9; i++) {
            // Halfway, at p = 0.5, the particle is at distance 1.0r: up to 30 pixels sideways but
            // only 13.5 vertically, with alpha 110.
            const float p = fmodf(Hash01((float)i) + 0.5f * t, 1.0f);
            // The angle uses seeds shifted by 40, apart from those of the phase, so particles at a
            // similar distance do not line up.
            const float a = 0.6f * t + 2.0f * 3.1415927f * Hash01((float)(i + 40));
            const float d = 2.0f * (1.0f - p);
            EXPECT_NEAR(kCx + d * cosf(a) * r, parts[i].f[0], 2e-3f) << "t = " << t << " particle " << i;
            EXPECT_NEAR(kCy + 0.45f * d * sinf(a) * r, parts[i].f[1], 2e-3f) << "t = " << t << " particle " << i;
            // fmodf keeps p below 1, so the truncated alpha reaches at most 219.
            EXPECT_EQ((int)(220.0f * p), parts[i].col[0].a) << "t = " << t << " particle " << i;
        }
    }
}

// The tilt follows 0.25 sin(0.7t), and the three times put the sine at 0, 1 and -1. The fill and
// the outline are separate shapes, so both are read to show that they turn together.
TEST(BladeLegendRow, VoidReaperEllipseRocksByAQuarterRadian) {
    const float r = 30.0f, pi = 3.14159265f;
    struct Case {
        float t, rho;
    } cases[] = {{0.0f, 0.0f}, {0.5f * pi / 0.7f, 0.25f}, {1.5f * pi / 0.7f, -0.25f}};
    for (const Case &c : cases) {
        const std::vector<Call> calls = Record(BladeLegend_VoidReaper, kCx, kCy, r, c.t);
        // The fill's first fan triangle ends on the rim point on the turned long axis.
        ASSERT_EQ(Op::Triangle, calls[0].op);
        // At the largest tilt the rim point is 55.5 * cos(0.25) = 53.8 to the right and 55.5 *
        // sin(0.25) = 13.7 below the centre.
        EXPECT_NEAR(kCx + 1.85f * r * cosf(c.rho), calls[0].f[4], 1e-3f) << "t = " << c.t;
        EXPECT_NEAR(kCy + 1.85f * r * sinf(c.rho), calls[0].f[5], 1e-3f) << "t = " << c.t;
        EXPECT_TRUE(SameColor({26, 8, 48, 255}, calls[0].col[0]));
        // The outline follows: its first segment starts there too.
        const std::vector<Call> outline = OfRgb(OfOp(calls, Op::LineEx), 160, 92, 255);
        // The outline has 32 segments and the fill 24, so most of their rim points differ. Both
        // start on the long axis, which makes point 0 the one to compare.
        ASSERT_EQ(32u, outline.size());
        EXPECT_NEAR(calls[0].f[4], outline[0].f[0], 1e-3f);
        EXPECT_NEAR(calls[0].f[5], outline[0].f[1], 1e-3f);
        EXPECT_NEAR(1.35f, outline[0].f[4], 1e-4f);
    }
}

// The four puffs are a quarter of a cycle apart. As its phase p grows, a puff drifts right and up,
// widens and fades: at p = 0.5 it is at (0.95, 0.225) with radius 0.225r = 6.75.
TEST(BladeLegendRow, DragonfangPuffsAtTimeZero) {
    const float r = 30.0f;
    struct Case {
        float p;
        // 90(1 - p) cut to a whole number: 67.5 gives 67 and 22.5 gives 22.
        int alpha;
    } cases[] = {{0.0f, 90}, {0.25f, 67}, {0.5f, 45}, {0.75f, 22}};
    const std::vector<Call> calls = Record(BladeLegend_Dragonfang, kCx, kCy, r, 0.0f);
    for (int i = 0; i < 4; i++) {
        const Case &c = cases[i];
        // The puffs are the first four calls, behind everything else this skin paints.
        const Call &puff = calls[i];
        ASSERT_EQ(Op::CircleV, puff.op);
        EXPECT_NEAR(Px(r, 0.5f + 0.9f * c.p), puff.f[0], 1e-4f) << "puff " << i;
        EXPECT_NEAR(Py(r, 0.4f - 0.35f * c.p), puff.f[1], 1e-4f) << "puff " << i;
        EXPECT_NEAR((0.1f + 0.25f * c.p) * r, puff.f[2], 1e-4f) << "puff " << i;
        EXPECT_TRUE(SameColor({159, 184, 173, (unsigned char)c.alpha}, puff.col[0])) << "puff " << i;
    }
    // The first puff starts at (+0.5, +0.4), radius 0.1r.
    EXPECT_NEAR(kCx + 15.0f, calls[0].f[0], 1e-4f);
    EXPECT_NEAR(kCy + 12.0f, calls[0].f[1], 1e-4f);
    EXPECT_NEAR(3.0f, calls[0].f[2], 1e-4f);
}

// The rows are 0.3r apart and the arcs in a row 0.36r. Shifting the middle row by half of that,
// 0.18r, sets its arcs between those of the rows above and below, like overlapping scales.
TEST(BladeLegendRow, DragonfangScalesInThreeRowsTheMiddleOneShifted) {
    const float r = 30.0f, pi = 3.1415927f;
    const std::vector<Call> arcs = OfRgb(OfOp(Record(BladeLegend_Dragonfang, kCx, kCy, r, 0.0f), Op::LineEx), 10, 50, 38);
    // Five arcs in each of three rows, each made of 24 short strokes.
    ASSERT_EQ(15u * 24u, arcs.size());
    const float offset[3] = {0.0f, 0.18f, 0.0f};
    for (int i = 0; i < 3; i++)
        for (int j = -2; j <= 2; j++) {
            const float x = Px(r, 0.36f * j + offset[i]), y = Py(r, 0.1f + 0.3f * i);
            // Arcs are recorded row by row and from left to right, so row 1, j = 0 is arc 7 and
            // begins at stroke 168.
            const Call &first = arcs[(i * 5 + j + 2) * 24];
            const Call &last = arcs[(i * 5 + j + 2) * 24 + 23];
            // The arc runs from 0.15 pi to 0.85 pi, which with y pointing down is the lower side
            // of the circle. Its radius is 0.18r = 5.4, so neighbouring arcs in a row are one
            // diameter apart. Checking the first start and the last end pins both angles.
            EXPECT_NEAR(x + 5.4f * cosf(0.15f * pi), first.f[0], 1e-3f) << "row " << i << " arc " << j;
            EXPECT_NEAR(y + 5.4f * sinf(0.15f * pi), first.f[1], 1e-3f) << "row " << i << " arc " << j;
            EXPECT_NEAR(x + 5.4f * cosf(0.85f * pi), last.f[2], 1e-3f) << "row " << i << " arc " << j;
            EXPECT_NEAR(y + 5.4f * sinf(0.85f * pi), last.f[3], 1e-3f) << "row " << i << " arc " << j;
            EXPECT_NEAR(0.6f, first.f[4], 1e-4f);
            EXPECT_EQ(160, first.col[0].a);
        }
}

// Guards the wrapping of phases. At t = 123456.7 an ember's 0.35t is about 43210; used without
// taking its fraction, it would throw 200(1 - p) far outside what an alpha can hold.
TEST(BladeLegendRow, AnimatedAlphasStayInTheirRangesOverLongRuns) {
    struct Case {
        const char *name;
        SkinDrawFn fn;
        Op op;
        Color rgb;  // alpha ignored
        // Inclusive bounds. Embers and puffs fade from their full value at p = 0, so 200 and 90
        // can occur, while the particles grow with p, which stays below 1, and so end at 219.
        int lo, hi;
    } cases[] = {
        {"V2 left pupil", BladeLegend_V2, Op::CircleV, {255, 60, 40, 0}, 220, 250},
        {"V6 eyes", BladeLegend_V6, Op::CircleV, {220, 40, 30, 0}, 200, 240},
        {"Oni glow", BladeLegend_Oni, Op::CircleV, {255, 60, 40, 0}, 20, 40},
        {"Oni embers", BladeLegend_Oni, Op::CircleV, {255, 179, 71, 0}, 0, 200},
        {"VoidReaper particles", BladeLegend_VoidReaper, Op::CircleV, {201, 160, 255, 0}, 0, 219},
        {"Dragonfang puffs", BladeLegend_Dragonfang, Op::CircleV, {159, 184, 173, 0}, 0, 90},
        {"Storm glow", BladeLegend_Storm, Op::CircleV, {120, 200, 255, 0}, 35, 90},
    };
    for (const Case &c : cases)
        for (float t : kLongRun) {
            const std::vector<Call> hits = OfRgb(OfOp(Record(c.fn, kCx, kCy, 30.0f, t), c.op), c.rgb.r, c.rgb.g, c.rgb.b);
            // Without this an empty selection, after a colour change for instance, would pass with
            // nothing checked.
            ASSERT_FALSE(hits.empty()) << c.name;
            for (const Call &k : hits) {
                EXPECT_GE(k.col[0].a, c.lo) << c.name << " t = " << t;
                EXPECT_LE(k.col[0].a, c.hi) << c.name << " t = " << t;
            }
        }
    // V1's head red stays within 120..220 and the others with it.
    for (float t : kLongRun) {
        // Green and blue rise with red on the same pulse, from 20 to 35 and from 20 to 30.
        const Color head = OfOp(Record(BladeLegend_V1, kCx, kCy, 30.0f, t), Op::Circle)[0].col[0];
        EXPECT_GE(head.r, 120);
        EXPECT_LE(head.r, 220);
        EXPECT_GE(head.g, 20);
        EXPECT_LE(head.g, 35);
        EXPECT_GE(head.b, 20);
        EXPECT_LE(head.b, 30);
    }
}

namespace {

// A layer: consecutive calls of one kind in one red, green and blue; alpha -1 means animated, not checked.
struct Layer {
    Op op;
    unsigned char r, g, b;
    // a is an int so that -1 fits beside the alphas 0 to 255. n is the number of consecutive
    // calls, such as 48 for two ellipses of 24 triangles in one colour.
    int a, n;
};

}  // namespace

// Later calls cover earlier ones, so the order of the layers is the picture's depth. A new layer
// starts wherever the op or colour changes, which is why V1's two blades take four entries: dark,
// light, dark, light.
TEST(BladeLegendRow, LayersArePaintedInOrderWithTheirColours) {
    struct Case {
        const char *name;
        SkinDrawFn fn;
        std::vector<Layer> layers;  // at t = 0
    } cases[] = {
        {"V1", BladeLegend_V1,
         {{Op::CircleV, 255, 60, 40, 26, 1},
          {Op::LineEx, 70, 70, 80, 220, 1}, {Op::LineEx, 210, 210, 220, 240, 1},
          {Op::LineEx, 70, 70, 80, 220, 1}, {Op::LineEx, 210, 210, 220, 240, 1},
          {Op::Circle, 170, 27, 25, 255, 1},
          {Op::Triangle, 20, 5, 5, 255, 48},
          {Op::CircleV, 255, 120, 90, 255, 2},
          {Op::LineEx, 230, 40, 30, 230, 2}}},
        {"V2: the blade in front of the head", BladeLegend_V2,
         {{Op::CircleV, 255, 20, 20, 30, 1},
          {Op::Circle, 100, 25, 25, 255, 1},
          {Op::LineEx, 90, 90, 100, 255, 1}, {Op::LineEx, 220, 220, 230, 255, 1},
          {Op::CircleV, 60, 40, 20, 255, 1},
          {Op::Triangle, 10, 5, 5, 255, 24},
          {Op::CircleV, 255, 60, 40, 235, 1},
          {Op::RectanglePro, 15, 10, 10, 255, 1}}},
        {"V3", BladeLegend_V3,
         {{Op::CircleV, 35, 0, 0, 255, 1},
          {Op::LineEx, 60, 60, 65, 230, 2},
          {Op::Circle, 139, 0, 0, 255, 1},
          {Op::CircleV, 175, 10, 10, 140, 1},
          {Op::Triangle, 255, 215, 0, 255, 48}}},
        {"V6: the spear in front of the head", BladeLegend_V6,
         {{Op::CircleV, 150, 10, 10, 26, 1},
          {Op::Circle, 25, 22, 28, 255, 1},
          {Op::Triangle, 10, 8, 10, 220, 24},
          {Op::CircleV, 220, 40, 30, 220, 2},
          {Op::LineEx, 70, 50, 30, 255, 1},
          {Op::Triangle, 140, 140, 150, 240, 2},
          {Op::CircleLines, 120, 120, 130, 200, 3}}},
        {"Oni: swords and embers behind the head", BladeLegend_Oni,
         {{Op::CircleV, 255, 60, 40, 30, 1},
          {Op::LineEx, 58, 47, 34, 255, 1}, {Op::LineEx, 200, 164, 74, 255, 1},
          {Op::LineEx, 150, 150, 165, 235, 1}, {Op::LineEx, 235, 235, 245, 255, 1},
          {Op::LineEx, 58, 47, 34, 255, 1}, {Op::LineEx, 200, 164, 74, 255, 1},
          {Op::LineEx, 150, 150, 165, 235, 1}, {Op::LineEx, 235, 235, 245, 255, 1},
          {Op::CircleV, 255, 179, 71, -1, 7},
          {Op::Circle, 232, 67, 58, 255, 1},
          {Op::Triangle, 242, 193, 78, 255, 2},
          {Op::Triangle, 255, 248, 208, 255, 48},
          {Op::RectangleRounded, 255, 255, 255, 255, 1},
          {Op::LineEx, 94, 15, 18, 255, 5}}},
        {"Storm in a flash", BladeLegend_Storm,
         {{Op::CircleV, 120, 200, 255, 90, 1},
          {Op::Triangle, 255, 255, 255, 255, 2},
          {Op::LineEx, 220, 245, 255, 230, 3},
          {Op::Circle, 92, 110, 133, 255, 1},
          {Op::CircleLines, 160, 220, 255, 140, 1},
          {Op::Triangle, 207, 238, 255, 255, 48}}},
        {"VoidReaper: scythe behind the head", BladeLegend_VoidReaper,
         {{Op::Triangle, 26, 8, 48, 255, 24},
          {Op::LineEx, 160, 92, 255, 220, 32},
          {Op::CircleV, 201, 160, 255, -1, 9},
          {Op::LineEx, 61, 43, 85, 255, 1},
          {Op::Triangle, 217, 194, 255, 235, 1},
          {Op::Circle, 36, 24, 51, 255, 1},
          {Op::CircleLines, 160, 92, 255, 200, 1},
          {Op::Triangle, 201, 160, 255, 255, 48}}},
        {"Dragonfang: no glow, puffs first", BladeLegend_Dragonfang,
         {{Op::CircleV, 159, 184, 173, -1, 4},
          {Op::Triangle, 244, 239, 226, 255, 2},
          {Op::Circle, 47, 158, 120, 255, 1},
          {Op::LineEx, 10, 50, 38, 160, 15 * 24},
          {Op::CircleV, 255, 210, 74, 255, 2},
          {Op::Triangle, 20, 20, 10, 255, 48}}},
    };
    for (const Case &c : cases) {
        const std::vector<Call> calls = Record(c.fn, kCx, kCy, 30.0f, 0.0f);
        // k runs through the whole recording and is not reset between layers, so each layer begins
        // where the one before it ended. V1 takes 1 + 4 + 1 + 48 + 2 + 2 = 58 calls.
        size_t k = 0;
        for (size_t i = 0; i < c.layers.size(); i++) {
            const Layer &w = c.layers[i];
            for (int m = 0; m < w.n; m++, k++) {
                ASSERT_LT(k, calls.size()) << c.name << ": ends inside layer " << i;
                const Call &got = calls[k];
                const Color col = got.col[0];
                // Stops at the first mismatch, because one missing or extra call shifts every
                // later one and would only repeat the same failure.
                ASSERT_TRUE(got.op == w.op && col.r == w.r && col.g == w.g && col.b == w.b)
                    << c.name << ": call " << k << " is " << OpName(got.op) << " (" << (int)col.r << ", "
                    << (int)col.g << ", " << (int)col.b << "), expected layer " << i << ", " << OpName(w.op);
                // The embers, particles and puffs carry -1, since each disc in the layer has its
                // own phase and therefore its own alpha.
                if (w.a >= 0) {
                    EXPECT_EQ(w.a, col.a) << c.name << ": call " << k;
                }
            }
        }
        // The layers must use up the recording exactly; a new shape at the end of a skin fails
        // here until it gets a layer of its own.
        EXPECT_EQ(k, calls.size()) << c.name << ": calls after the last layer";
    }
}

TEST(BladeLegendRow, FaceDetailsSitWhereDrawn) {
    // Filled ellipses: centre, radii and turn, read from the fan. Triangle 0 ends on the rim point along the
    // turned long axis, (x + rx cos q, y + rx sin q); triangle 5 starts its rim at a quarter turn further,
    // (x - ry sin q, y + ry cos q).
    struct Oval {
        const char *name;
        SkinDrawFn fn;
        Color col;
        // Pairs of eyes share a colour and the left one is painted first, so 0 is left and 1 is
        // right.
        int which;  // 0 for the first of that colour, 1 for the second
        float x, y, rx, ry, rot;
    } ovals[] = {
        {"V1 left socket", BladeLegend_V1, {20, 5, 5, 255}, 0, -0.30f, -0.02f, 0.20f, 0.13f, -0.25f},
        {"V1 right socket", BladeLegend_V1, {20, 5, 5, 255}, 1, 0.30f, -0.02f, 0.20f, 0.13f, 0.25f},
        {"V2 left socket", BladeLegend_V2, {10, 5, 5, 255}, 0, -0.30f, -0.02f, 0.16f, 0.12f, -0.2f},
        {"V3 left slit", BladeLegend_V3, {255, 215, 0, 255}, 0, -0.28f, -0.02f, 0.15f, 0.035f, -0.15f},
        {"V3 right slit", BladeLegend_V3, {255, 215, 0, 255}, 1, 0.28f, -0.02f, 0.15f, 0.035f, 0.15f},
        {"V6 hood", BladeLegend_V6, {10, 8, 10, 220}, 0, 0.0f, -0.15f, 0.65f, 0.55f, 0.0f},
        {"Oni left eye", BladeLegend_Oni, {255, 248, 208, 255}, 0, -0.30f, -0.28f, 0.17f, 0.10f, 0.0f},
        {"Oni right eye", BladeLegend_Oni, {255, 248, 208, 255}, 1, 0.30f, -0.28f, 0.17f, 0.10f, 0.0f},
        {"Storm left eye, wide in a flash", BladeLegend_Storm, {207, 238, 255, 255}, 0, -0.28f, -0.06f, 0.15f, 0.11f,
         0.0f},
        {"VoidReaper left eye", BladeLegend_VoidReaper, {201, 160, 255, 255}, 0, -0.28f, -0.02f, 0.11f, 0.035f, -0.1f},
        {"VoidReaper right eye", BladeLegend_VoidReaper, {201, 160, 255, 255}, 1, 0.28f, -0.02f, 0.11f, 0.035f, 0.1f},
        {"Dragonfang left pupil", BladeLegend_Dragonfang, {20, 20, 10, 255}, 0, -0.30f, -0.28f, 0.045f, 0.09f, 0.0f},
        {"Dragonfang right pupil", BladeLegend_Dragonfang, {20, 20, 10, 255}, 1, 0.30f, -0.28f, 0.045f, 0.09f, 0.0f},
    };
    for (const Oval &o : ovals)
        for (float r : {30.0f, 20.0f}) {
            std::vector<Call> fan;
            // The full colour picks out the wanted fans, leaving aside others such as V6's spear
            // head or Oni's horns. Time 0 matters as well: Storm's eyes have this height only in a
            // flash.
            for (const Call &k : OfOp(Record(o.fn, kCx, kCy, r, 0.0f), Op::Triangle))
                if (SameColor(k.col[0], o.col)) fan.push_back(k);
            // A fan is 24 triangles, so the second oval needs at least 48 of that colour before
            // its triangles can be read.
            ASSERT_GE(fan.size(), 24u * (o.which + 1)) << o.name;
            const Call &t0 = fan[24 * o.which], &t5 = fan[24 * o.which + 5];
            const float x = Px(r, o.x), y = Py(r, o.y);
            EXPECT_NEAR(x, t0.f[0], 1e-3f) << o.name << " r = " << r;
            EXPECT_NEAR(y, t0.f[1], 1e-3f) << o.name << " r = " << r;
            // For V1's left socket at r = 30, the radius of 6 and turn of -0.25 put this point
            // 5.81 right of the centre and 1.48 above it. The right socket has the opposite turn,
            // so the pair is a mirror image.
            EXPECT_NEAR(x + o.rx * r * cosf(o.rot), t0.f[4], 1e-3f) << o.name << " r = " << r;
            EXPECT_NEAR(y + o.rx * r * sinf(o.rot), t0.f[5], 1e-3f) << o.name << " r = " << r;
            // The quarter-turn point fixes the second radius and the direction of the turn: for
            // the same socket, with ry = 3.9, it is 0.96 to the right and 3.78 below the centre.
            EXPECT_NEAR(x - o.ry * r * sinf(o.rot), t5.f[2], 1e-3f) << o.name << " r = " << r;
            EXPECT_NEAR(y + o.ry * r * cosf(o.rot), t5.f[3], 1e-3f) << o.name << " r = " << r;
        }

    // Discs (x, y, radius) and strokes (x1, y1, x2, y2, thickness), in units of r.
    struct Mark {
        const char *name;
        SkinDrawFn fn;
        Op op;
        Color col;
        int which;
        // A disc fills only the first three values; the other two stay zero.
        float v[5];
    } marks[] = {
        {"V1 left pupil", BladeLegend_V1, Op::CircleV, {255, 120, 90, 255}, 0, {-0.30f, -0.02f, 0.05f}},
        {"V1 right pupil", BladeLegend_V1, Op::CircleV, {255, 120, 90, 255}, 1, {0.30f, -0.02f, 0.05f}},
        {"V1 left cheek", BladeLegend_V1, Op::LineEx, {230, 40, 30, 230}, 0, {-0.55f, 0.28f, -0.20f, 0.42f, 0.08f}},
        {"V1 right cheek", BladeLegend_V1, Op::LineEx, {230, 40, 30, 230}, 1, {0.20f, 0.42f, 0.55f, 0.28f, 0.08f}},
        {"V2 blade body", BladeLegend_V2, Op::LineEx, {90, 90, 100, 255}, 0, {0.60f, 1.10f, -0.50f, -1.30f, 0.36f}},
        {"V2 blade core", BladeLegend_V2, Op::LineEx, {220, 220, 230, 255}, 0, {0.60f, 1.10f, -0.50f, -1.30f, 0.14f}},
        {"V2 pommel at the lower end", BladeLegend_V2, Op::CircleV, {60, 40, 20, 255}, 0, {0.60f, 1.10f, 0.14f}},
        {"V3 red core", BladeLegend_V3, Op::CircleV, {175, 10, 10, 140}, 0, {0.0f, 0.0f, 0.55f}},
        {"V6 left eye", BladeLegend_V6, Op::CircleV, {220, 40, 30, 220}, 0, {-0.22f, -0.05f, 0.045f}},
        {"V6 right eye", BladeLegend_V6, Op::CircleV, {220, 40, 30, 220}, 1, {0.22f, -0.05f, 0.045f}},
        {"VoidReaper scythe shaft", BladeLegend_VoidReaper, Op::LineEx, {61, 43, 85, 255}, 0,
         {0.65f, 0.90f, 0.85f, -1.35f, 0.09f}},
        {"Dragonfang left eye", BladeLegend_Dragonfang, Op::CircleV, {255, 210, 74, 255}, 0, {-0.30f, -0.28f, 0.10f}},
        {"Dragonfang right eye", BladeLegend_Dragonfang, Op::CircleV, {255, 210, 74, 255}, 1, {0.30f, -0.28f, 0.10f}},
    };
    for (const Mark &m : marks)
        for (float r : {30.0f, 20.0f}) {
            std::vector<Call> hits;
            for (const Call &k : OfOp(Record(m.fn, kCx, kCy, r, 0.0f), m.op))
                if (SameColor(k.col[0], m.col)) hits.push_back(k);
            // Makes sure that the item numbered which exists before it is read.
            ASSERT_GT(hits.size(), (size_t)m.which) << m.name;
            const Call &k = hits[m.which];
            const bool line = m.op == Op::LineEx;
            // Positions are shifted by the centre, but a radius or thickness is a length and is
            // only scaled by r. Passing one through Px would add 40.5 to it.
            const float want[5] = {Px(r, m.v[0]), Py(r, m.v[1]), line ? Px(r, m.v[2]) : m.v[2] * r,
                                   line ? Py(r, m.v[3]) : 0.0f, line ? m.v[4] * r : 0.0f};
            // Strokes have five arguments to compare and discs three.
            for (int a = 0; a < (line ? 5 : 3); a++) {
                EXPECT_NEAR(want[a], k.f[a], 1e-3f) << m.name << " r = " << r << " argument " << a;
            }
        }
}
