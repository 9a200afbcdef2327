// Constellation row: the facts of each emblem that a slip in a constant, a sign or a painting order would
// change. Expected values are worked out by hand from the design, not by calling the drawings twice.
#include <gtest/gtest.h>
#include <math.h>

#include "draw/kit.h"
#include "drawcheck.h"
#include "skins/constellation/constellation.h"

namespace {

// Ux and Uy subtract this centre, so they only make sense for drawings recorded at CX, CY. Being
// whole numbers, both survive the truncation to int unchanged, which lets the tests compare
// integer positions with EXPECT_EQ.
const float CX = 367.0f, CY = 466.0f;  // a whole-pixel centre, as the picker's previews have

struct Rgb {
    unsigned char r, g, b;
};
// Alpha is left out on purpose: many parts fade with time or along their length, so colour without
// alpha is what identifies a part. Where alpha matters a test checks it separately or uses
// SameColor.
bool Is(Color c, Rgb k) { return c.r == k.r && c.g == k.g && c.b == k.b; }

// Index of the only DrawCircle of a drawing: every emblem here has exactly one, its head disc.
size_t HeadIndex(const std::vector<Call> &calls) {
    // The count is checked with EXPECT, so a wrong number of discs fails the test but does not
    // stop it. With several discs the last index is returned; with none the result is
    // calls.size(), which is not a valid index.
    size_t at = calls.size(), n = 0;
    for (size_t i = 0; i < calls.size(); i++)
        if (calls[i].op == Op::Circle) at = i, n++;
    EXPECT_EQ(1u, n) << "head discs";
    return at;
}

// Calls of one kind and colour (alpha ignored), with their indices in painting order.
struct Found {
    // Position in the full recording, not among the matches. Comparing it with HeadIndex tells
    // whether a part was painted before the head disc, and so lies behind it, or after it.
    size_t at;
    Call c;
};
// Looks at the first colour of a call only. The copies keep their painting order, so the nth match
// can be read as the nth part of a kind as long as the emblem paints those parts in a fixed order.
std::vector<Found> Find(const std::vector<Call> &calls, Op op, Rgb col) {
    std::vector<Found> out;
    for (size_t i = 0; i < calls.size(); i++)
        if (calls[i].op == op && Is(calls[i].col[0], col)) out.push_back({i, calls[i]});
    return out;
}

// A recorded position in units of r from the centre.
float Ux(float x, float r) { return (x - CX) / r; }
// Screen y grows downwards, so a negative result lies above the centre and a positive one below
// it.
float Uy(float y, float r) { return (y - CY) / r; }

}  // namespace

// ---- shared structure: head disc, glow disc, eyes ------------------------------------------------------------

TEST(ConstellationHead, ColourRadiusAndTruncatedCentre) {
    // Radii are written out per size because they are truncated to whole pixels: for V7 and V8 a
    // factor of 0.85 gives 25.5, hence 25, at r = 30 and exactly 17 at r = 20.
    struct Case {
        const char *name;
        SkinDrawFn fn;
        Rgb col;
        int radius30, radius20;
        float dy;  // raised by this many r
    } cases[] = {
        {"V7", Constellation_V7, {40, 20, 60}, 25, 17, -0.2f},
        {"V8", Constellation_V8, {5, 3, 10}, 25, 17, 0.0f},
        {"Nebula", Constellation_Nebula, {42, 34, 88}, 30, 20, 0.0f},
        {"Supernova", Constellation_Supernova, {58, 42, 102}, 30, 20, 0.0f},
        {"AstralDragon", Constellation_AstralDragon, {44, 36, 102}, 30, 20, 0.0f},
        {"Comet", Constellation_Comet, {40, 48, 110}, 30, 20, 0.0f},
        {"Orrery", Constellation_Orrery, {74, 58, 122}, 30, 20, 0.0f},
        {"GalaxyVeil", Constellation_GalaxyVeil, {51, 42, 110}, 30, 20, 0.0f},
        {"Eclipse", Constellation_Eclipse, {22, 17, 25}, 30, 20, -0.1f},
        {"StarForge", Constellation_StarForge, {90, 74, 134}, 30, 20, 0.0f},
    };
    // Rounding instead of truncating would give 368 and 467 here, so the two cannot be confused.
    // With a whole-pixel centre both would pass.
    const float cx = 367.6f, cy = 466.7f;  // a fractional centre shows the truncation
    for (const Case &c : cases)
        for (float r : {30.0f, 20.0f}) {
            const std::vector<Call> calls = Record(c.fn, cx, cy, r, 0.7f);
            const Call &h = calls[HeadIndex(calls)];
            EXPECT_TRUE(Is(h.col[0], c.col) && h.col[0].a == 255) << c.name;
            EXPECT_EQ(367.0f, h.f[0]) << c.name << " r = " << r;
            // The offset is added before the cast. For V7 at r = 30 that is 466.7 - 6 = 460.7, cut
            // to 460; for the eclipse it is 463.7, cut to 463.
            EXPECT_EQ((float)(int)(cy + c.dy * r), h.f[1]) << c.name << " r = " << r;
            // The expected value is an int and the recorded one a float; exact equality holds only
            // if the drawing passed a whole number.
            EXPECT_EQ(r == 30.0f ? c.radius30 : c.radius20, h.f[2]) << c.name << " r = " << r;
        }
}

// The head's y is cut to an int while the glow keeps its float, so the two can drift apart by a
// pixel. At r = 30 both belong at 466 - 6 = 460; a sum that came out a hair below 460 would be cut
// to 459 and leave the head off its glow.
TEST(ConstellationHead, RaisedHeadOfV7SitsOnItsGlowWholePixelsAboveTheCentre) {
    for (float r : {30.0f, 20.0f}) {
        const std::vector<Call> calls = Record(Constellation_V7, CX, CY, r, 0.0f);
        const Call &glow = calls[0], &head = calls[HeadIndex(calls)];
        // 0.2 r worked out for each size, 6 at r = 30 and 4 at r = 20, so the exact comparison
        // below does not repeat the drawing's own float product.
        const float above = r == 30.0f ? 6.0f : 4.0f;
        EXPECT_EQ(CX, head.f[0]);
        EXPECT_EQ(CY - above, head.f[1]) << "r = " << r;
        EXPECT_EQ(Op::CircleV, glow.op);
        EXPECT_EQ(head.f[0], glow.f[0]);
        EXPECT_FLOAT_EQ(head.f[1], glow.f[1]) << "r = " << r;
    }
}

TEST(ConstellationGlow, OnlyFourEmblemsBeginWithATranslucentDisc) {
    struct Case {
        const char *name;
        SkinDrawFn fn;
        bool glow;
        // Read only where glow is true; the other rows leave these and the colour at zero. The
        // eclipse glow has dy 0 although its disc is raised by 0.1 r, so it is centred on the
        // emblem and not on the disc.
        float dy, radius;
        Color col;
    } cases[] = {
        {"V7", Constellation_V7, true, -0.2f, 1.05f, {160, 90, 220, 30}},
        {"V8", Constellation_V8, true, 0.0f, 1.4f, {255, 140, 60, 16}},
        {"Nebula", Constellation_Nebula, true, 0.0f, 1.4f, {120, 90, 255, 36}},
        {"Eclipse", Constellation_Eclipse, true, 0.0f, 1.75f, {255, 200, 110, 52}},
        {"Supernova", Constellation_Supernova, false, 0, 0, {}},
        {"AstralDragon", Constellation_AstralDragon, false, 0, 0, {}},
        {"Comet", Constellation_Comet, false, 0, 0, {}},
        {"Orrery", Constellation_Orrery, false, 0, 0, {}},
        {"GalaxyVeil", Constellation_GalaxyVeil, false, 0, 0, {}},
        {"StarForge", Constellation_StarForge, false, 0, 0, {}},
    };
    for (const Case &c : cases) {
        // The glow has to be the very first call, since anything painted before it would be tinted
        // by it. For the emblems without one, the check is that the recording opens with some
        // other kind of call.
        const Call first = Record(c.fn, CX, CY, 30.0f, 0.0f)[0];
        if (!c.glow) {
            EXPECT_NE(Op::CircleV, first.op) << c.name;
            continue;
        }
        ASSERT_EQ(Op::CircleV, first.op) << c.name;
        EXPECT_FLOAT_EQ(CX, first.f[0]) << c.name;
        EXPECT_FLOAT_EQ(CY + c.dy * 30.0f, first.f[1]) << c.name;
        EXPECT_NEAR(c.radius * 30.0f, first.f[2], 1e-3f) << c.name;
        EXPECT_TRUE(SameColor(c.col, first.col[0])) << c.name;
    }
}

// Each eye is a fan of 24 triangles sharing the eye's centre as first vertex. Triangle j passes
// the centre, then q(j + 1), then q(j), where q(j) is the outline point at 15 degrees times j. The
// two fans are the last 48 triangles of a drawing, which is how they are told apart from veils or
// corona spikes.
TEST(ConstellationEyes, MirroredFlatEllipsesLeftFirstAtTheEnd) {
    struct Case {
        const char *name;
        SkinDrawFn fn;
        float x, y, rx, ry;  // left eye, units of r
        Color col;
    } cases[] = {
        {"Nebula", Constellation_Nebula, -0.3f, 0.32f, 0.1f, 0.05f, {207, 216, 255, 220}},
        {"Supernova", Constellation_Supernova, -0.3f, -0.4f, 0.09f, 0.045f, {255, 226, 192, 255}},
        {"AstralDragon", Constellation_AstralDragon, -0.28f, -0.06f, 0.1f, 0.05f, {207, 224, 255, 255}},
        {"Comet", Constellation_Comet, -0.28f, -0.06f, 0.09f, 0.045f, {223, 234, 255, 255}},
        {"Orrery", Constellation_Orrery, -0.3f, 0.32f, 0.09f, 0.045f, {255, 233, 184, 255}},
        {"GalaxyVeil", Constellation_GalaxyVeil, -0.3f, -0.22f, 0.15f, 0.075f, {242, 238, 255, 255}},
        {"Eclipse", Constellation_Eclipse, -0.28f, -0.16f, 0.09f, 0.045f, {255, 224, 158, 255}},
        {"StarForge", Constellation_StarForge, -0.28f, -0.06f, 0.1f, 0.05f, {255, 233, 184, 255}},
    };
    const float r = 30.0f;
    for (const Case &c : cases) {
        const std::vector<Call> tri = OfOp(Record(c.fn, CX, CY, r, 1.3f), Op::Triangle);
        // Guards the subtraction below: the indices are unsigned, so with fewer than 48 triangles
        // they would wrap round to huge values.
        ASSERT_GE(tri.size(), 48u) << c.name;
        const size_t left = tri.size() - 48, right = tri.size() - 24;
        for (size_t k : {left, right}) {
            // Only the centre is mirrored. The radii are measured towards positive x and y for
            // both eyes, so the right eye must be a shifted copy of the left; a reflected fan
            // would reverse the order of its vertices as well.
            const float side = k == left ? 1.0f : -1.0f;
            EXPECT_NEAR(side * c.x, Ux(tri[k].f[0], r), 1e-4f) << c.name;
            EXPECT_NEAR(c.y, Uy(tri[k].f[1], r), 1e-4f) << c.name;
            EXPECT_NEAR(c.rx, (tri[k].f[4] - tri[k].f[0]) / r, 1e-4f) << c.name;      // q(0) on the x axis
            // Triangle 5 holds q(6) as its second vertex, and 6 steps of 15 degrees make the
            // quarter turn that reaches the lowest point, so the difference in y is the vertical
            // radius.
            EXPECT_NEAR(c.ry, (tri[k + 5].f[3] - tri[k + 5].f[1]) / r, 1e-4f) << c.name;  // q(6) straight below
            EXPECT_TRUE(SameColor(c.col, tri[k].col[0])) << c.name;
        }
    }
    // The strand head has round dots for eyes, the ringed core none at all.
    const std::vector<Call> dots = OfOp(Record(Constellation_V7, CX, CY, r, 1.3f), Op::CircleV);
    // The two dots are the last CircleV calls, left one first. Their y of -0.22 is close to the
    // raised head's own centre at -0.2.
    for (int k = 0; k < 2; k++) {
        const Call &d = dots[dots.size() - 2 + k];
        EXPECT_NEAR(k == 0 ? -0.24f : 0.24f, Ux(d.f[0], r), 1e-4f);
        EXPECT_NEAR(-0.22f, Uy(d.f[1], r), 1e-4f);
        EXPECT_NEAR(0.06f * r, d.f[2], 1e-4f);
        EXPECT_TRUE(SameColor({230, 220, 255, 230}, d.col[0]));
    }
    // No triangle at all, not merely none at the end, so this also fails if the ringed core gains
    // some other triangle.
    EXPECT_TRUE(OfOp(Record(Constellation_V8, CX, CY, r, 1.3f), Op::Triangle).empty());
}

// ---- whole-pixel radii -----------------------------------------------------------------------------------

TEST(ConstellationRadii, TruncatedOutlineRadii) {
    // Both orrery values fit a factor of 0.85: 25.5 is cut to 25 at r = 30, and r = 20 gives 17.
    // The eclipse rim uses the full r. Having both sizes pins the factor more closely than one
    // truncated value could.
    struct Case {
        const char *name;
        SkinDrawFn fn;
        float r;
        int radius;
        float dy;
        Rgb col;
    } cases[] = {
        {"Orrery rim", Constellation_Orrery, 30.0f, 25, 0.0f, {232, 194, 106}},
        {"Orrery rim", Constellation_Orrery, 20.0f, 17, 0.0f, {232, 194, 106}},
        {"Eclipse rim", Constellation_Eclipse, 30.0f, 30, -0.1f, {255, 232, 184}},
        {"Eclipse rim", Constellation_Eclipse, 20.0f, 20, -0.1f, {255, 232, 184}},
    };
    for (const Case &c : cases) {
        const std::vector<Call> calls = Record(c.fn, CX, CY, c.r, 0.4f);
        const std::vector<Found> rim = Find(calls, Op::CircleLines, c.col);
        ASSERT_EQ(1u, rim.size()) << c.name;
        EXPECT_EQ(c.radius, rim[0].c.f[2]) << c.name << " r = " << c.r;
        EXPECT_EQ(CX, rim[0].c.f[0]) << c.name;
        // The eclipse rim follows its raised disc: 466 - 3 = 463 at r = 30 and 466 - 2 = 464 at r
        // = 20.
        EXPECT_EQ((float)(int)(CY + c.dy * c.r), rim[0].c.f[1]) << c.name;
    }
    // The eclipse rim is as large as the disc and painted just before it, so only its outer edge shows.
    const std::vector<Call> ecl = Record(Constellation_Eclipse, CX, CY, 30.0f, 0.4f);
    // An outline painted after the disc would lie on top of its edge. The equal radius and y keep
    // the two concentric, so no gap opens on one side.
    const size_t disc = HeadIndex(ecl);
    EXPECT_EQ(Op::CircleLines, ecl[disc - 1].op);
    EXPECT_EQ(ecl[disc].f[2], ecl[disc - 1].f[2]);
    EXPECT_EQ(ecl[disc].f[1], ecl[disc - 1].f[1]);
}

TEST(ConstellationRadii, SupernovaRingsAtTimeZero) {
    const std::vector<Call> rings = OfOp(Record(Constellation_Supernova, CX, CY, 30.0f, 0.0f), Op::CircleLines);
    ASSERT_EQ(3u, rings.size());
    // A ring grows from 0.3 r by 1.75 r over its phase, and the three phases are a third apart. At
    // r = 30 that gives 9, 9 + 17.5 = 26.5 cut to 26, and 9 + 35 = 44.
    const int radius[3] = {9, 26, 44};
    // 200 times what is left of the phase: 200, then 133.3 and 66.7, both cut down and not
    // rounded.
    const unsigned char alpha[3] = {200, 133, 66};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(radius[i], rings[i].f[2]) << "ring " << i;
        EXPECT_EQ(alpha[i], rings[i].col[0].a) << "ring " << i;
        EXPECT_TRUE(Is(rings[i].col[0], {255, 176, 102}));
        EXPECT_EQ(CX, rings[i].f[0]);
        EXPECT_EQ(CY, rings[i].f[1]);
    }
}

TEST(ConstellationRadii, SupernovaRingsSpanTheirWholePixelRangeAndFadeAsTheyGrow) {
    struct Case {
        float r;
        // The phase stays below 1, so the upper end is never quite reached. At r = 30 the limit is
        // 9 + 52.5 = 61.5 and 61 still occurs; at r = 20 it is exactly 6 + 35 = 41, so 40 is the
        // largest whole radius.
        int lo, hi;
    } cases[] = {{30.0f, 9, 61}, {20.0f, 6, 40}};
    for (const Case &c : cases) {
        // Start values outside the possible range, so that the first ring replaces both.
        int lo = 1000, hi = -1;
        for (int k = 0; k < 1000; k++) {
            // The step must be small enough not to jump over a whole radius, or the extremes could
            // be missed. A ring runs 0.45 cycles a second, so one step moves it about 0.12 pixels
            // at r = 30, and the 5 seconds cover about 2.2 cycles.
            const float t = 0.005f * (float)k;  // past two full cycles
            for (const Call &ring : OfOp(Record(Constellation_Supernova, CX, CY, c.r, t), Op::CircleLines)) {
                const int rad = (int)ring.f[2];
                lo = rad < lo ? rad : lo;
                hi = rad > hi ? rad : hi;
                // alpha 200 at the smallest radius down to 0 at the largest
                const float grown = (ring.f[2] - c.lo) / (1.75f * c.r);
                // The phase is recovered from a radius that was already truncated, so it can be
                // short by up to one pixel's worth. That pixel is worth 200 / (1.75 r) in alpha,
                // about 3.8 at r = 30; the further 1.5 covers the truncation of alpha itself.
                EXPECT_NEAR(200.0f * (1.0f - grown), (float)ring.col[0].a, 200.0f / (1.75f * c.r) + 1.5f)
                    << "t = " << t << ", r = " << c.r;
            }
        }
        EXPECT_EQ(c.lo, lo) << "r = " << c.r;
        EXPECT_EQ(c.hi, hi) << "r = " << c.r;
    }
}

// ---- bodies in front of and behind the head -------------------------------------------------------------

TEST(ConstellationDepth, CometPassesBehindOnTheLowerHalfOfItsOrbit) {
    // The comet's angle is 1.6 t, and it is behind while the sine is positive. The times sit close
    // to the changes: t = 1.9 gives 3.04, just short of half a turn, and 4.3 gives 6.88, a little
    // past a full one. At t = 0 the sine is exactly 0, which counts as in front.
    struct Case {
        float t;
        bool behind;
    } cases[] = {{0.0f, false}, {1.0f, true}, {1.9f, true}, {2.5f, false}, {3.5f, false}, {4.3f, true}};
    const float r = 30.0f;
    for (const Case &c : cases) {
        const std::vector<Call> calls = Record(Constellation_Comet, CX, CY, r, c.t);
        const size_t head = HeadIndex(calls);
        const std::vector<Found> comet = Find(calls, Op::CircleV, {255, 255, 255});
        const std::vector<Found> tail = Find(calls, Op::CircleV, {127, 184, 255});
        ASSERT_EQ(1u, comet.size()) << "t = " << c.t;
        ASSERT_EQ(10u, tail.size()) << "t = " << c.t;
        EXPECT_EQ(c.behind, comet[0].at < head) << "t = " << c.t;
        // The side is chosen once, from the comet's head, and the tail goes with it. At t = 4.3
        // the head is 0.60 past a full turn while the tenth dot, 1.1 further back, is already on
        // the upper half, yet it must still be painted behind.
        EXPECT_EQ(c.behind, tail[9].at < head) << "t = " << c.t;
        if (!c.behind) {
            // Being the last call of the drawing puts the comet over the eyes, which are
            // themselves painted late.
            EXPECT_EQ(calls.size() - 1, comet[0].at) << "in front of the eyes too, t = " << c.t;
        }
        EXPECT_EQ(tail[9].at + 1, comet[0].at) << "the tail first, then the comet's head";
    }
}

TEST(ConstellationDepth, CometAtTimeZeroAndItsTail) {
    const float r = 30.0f;
    const std::vector<Call> calls = Record(Constellation_Comet, CX, CY, r, 0.0f);
    const Call head = Find(calls, Op::CircleV, {255, 255, 255})[0].c;
    EXPECT_NEAR(1.75f, Ux(head.f[0], r), 1e-4f);
    EXPECT_NEAR(-0.2f, Uy(head.f[1], r), 1e-4f);
    EXPECT_NEAR(0.15f * r, head.f[2], 1e-4f);
    const std::vector<Found> tail = Find(calls, Op::CircleV, {127, 184, 255});
    struct Dot {
        int k;
        // Alpha falls as 150 (1 - k / 10), so dot 5 has 75 and dot 10 has 0. The radius shrinks by
        // k / 12 instead, so the tenth dot still has a small positive radius although it is fully
        // transparent.
        unsigned char alpha;
    } dots[] = {{1, 135}, {2, 120}, {5, 75}, {9, 15}, {10, 0}};
    for (const Dot &d : dots) {
        // Dots are numbered from 1 in the formulas and painted nearest first, hence the shift by
        // one.
        const Call &c = tail[d.k - 1].c;
        EXPECT_EQ(d.alpha, c.col[0].a) << "dot " << d.k;
        EXPECT_NEAR((1.0f - d.k / 12.0f) * 0.14f * r, c.f[2], 1e-4f) << "dot " << d.k;
        const float a = -0.11f * d.k;  // trailing behind, on the upper half at t = 0
        EXPECT_NEAR(1.75f * cosf(a), Ux(c.f[0], r), 1e-4f) << "dot " << d.k;
        EXPECT_NEAR(0.8f * sinf(a) - 0.2f, Uy(c.f[1], r), 1e-4f) << "dot " << d.k;
        EXPECT_LT(c.f[1], head.f[1]) << "the tail curves up, dot " << d.k;
    }
}

TEST(ConstellationDepth, OrreryPlanetsEachOnceOnTheRightSideOfTheHead) {
    // Planet A turns at 1.1 t and planet B the other way at -0.7 t; each is behind while its own
    // sine is positive. At t = 5 the angles are 5.5 and -3.5, so only B is behind; at t = 6 they
    // are 6.6 and -4.2, and both are.
    struct Case {
        float t;
        bool aBehind, bBehind;
    } cases[] = {{0.0f, false, false}, {1.0f, true, false}, {3.5f, false, false}, {5.0f, false, true},
                 {6.0f, true, true}};
    const float r = 30.0f;
    for (const Case &c : cases) {
        const std::vector<Call> calls = Record(Constellation_Orrery, CX, CY, r, c.t);
        const size_t head = HeadIndex(calls);
        const std::vector<Found> a = Find(calls, Op::CircleV, {255, 176, 102});
        const std::vector<Found> b = Find(calls, Op::CircleV, {143, 216, 255});
        // Exactly one: the planets are placed either before or after the head, and a choice made
        // differently in the two places would paint a planet twice or not at all.
        ASSERT_EQ(1u, a.size()) << "t = " << c.t;
        ASSERT_EQ(1u, b.size()) << "t = " << c.t;
        EXPECT_EQ(c.aBehind, a[0].at < head) << "t = " << c.t;
        EXPECT_EQ(c.bBehind, b[0].at < head) << "t = " << c.t;
        EXPECT_NEAR(0.11f * r, a[0].c.f[2], 1e-4f);
        EXPECT_NEAR(0.09f * r, b[0].c.f[2], 1e-4f);
        // both orbit outlines (32 segments each) come before either planet
        const std::vector<Found> orbits = Find(calls, Op::LineEx, {220, 180, 110});
        ASSERT_EQ(64u, orbits.size());
        // Compares the last orbit segment with whichever planet comes first, so neither planet can
        // be crossed by an orbit line.
        EXPECT_LT(orbits.back().at, a[0].at < b[0].at ? a[0].at : b[0].at);
    }
    // At t = 0 both sit on their orbits' right ends, in front.
    const std::vector<Call> calls = Record(Constellation_Orrery, CX, CY, r, 0.0f);
    const Call a = Find(calls, Op::CircleV, {255, 176, 102})[0].c, b = Find(calls, Op::CircleV, {143, 216, 255})[0].c;
    // The orbits are tilted opposite ways: the right end of A's lies below the centre and that of
    // B's above it. The wider tolerance matches expected values given to two decimals.
    EXPECT_NEAR(1.70f, Ux(a.f[0], r), 0.005f);
    EXPECT_NEAR(0.43f, Uy(a.f[1], r), 0.005f);
    EXPECT_NEAR(1.64f, Ux(b.f[0], r), 0.005f);
    EXPECT_NEAR(-0.60f, Uy(b.f[1], r), 0.005f);
}

TEST(ConstellationDepth, DragonChainSplitsIntoABackAndAFrontPassAtTimeZero) {
    // At t = 0 point i lies at angle 2.3 pi i / 8: points 1, 2, 3, 7 and 8 have sin > 0 (behind),
    // 0 (sin exactly 0), 4, 5 and 6 are in front. Links join only neighbours of one set.
    const float r = 30.0f;
    const std::vector<Call> calls = Record(Constellation_AstralDragon, CX, CY, r, 0.0f);
    const size_t head = HeadIndex(calls);
    // Position of chain point i in units of r, with s running from 0 at the first point to 1 at
    // the last. The sine of th also decides between back and front. The 0.35 s lifts the chain as
    // it goes: point 0 is at (1.35, 0.25), and by point 8 the lift has taken the full 0.35 off y.
    auto point = [](int i) {
        const float s = i / 8.0f, th = 2.3f * KIT_PI * s, d = 1.35f + 0.2f * sinf(9.0f * s);
        return Vector2{d * cosf(th), 0.55f * d * sinf(th) - 0.35f * s + 0.25f};
    };
    struct Hub {
        int i;
        bool behind;
        float size;
    } hubs[] = {{1, true, 0.09f}, {2, true, 0.09f}, {3, true, 0.09f}, {7, true, 0.09f}, {8, true, 0.16f},
                {0, false, 0.09f}, {4, false, 0.09f}, {5, false, 0.09f}, {6, false, 0.09f}};
    // Point 8 is white and larger, so it is missing from this list of eight and is fetched
    // separately below.
    std::vector<Found> stars = Find(calls, Op::CircleV, {207, 224, 255});
    const std::vector<Found> end = Find(calls, Op::CircleV, {255, 255, 255});
    ASSERT_EQ(8u, stars.size());
    ASSERT_EQ(1u, end.size());
    // Without this insertion the four front points would each be compared with the hub listed
    // before them. The stored indices stay those of the full recording, so the comparison with the
    // head still holds.
    stars.insert(stars.begin() + 4, end[0]);  // painting order: 1 2 3 7 8 | head | 0 4 5 6
    for (size_t k = 0; k < 9; k++) {
        const Hub &h = hubs[k];
        const Vector2 p = point(h.i);
        EXPECT_EQ(h.behind, stars[k].at < head) << "point " << h.i;
        EXPECT_NEAR(p.x, Ux(stars[k].c.f[0], r), 1e-4f) << "point " << h.i;
        EXPECT_NEAR(p.y, Uy(stars[k].c.f[1], r), 1e-4f) << "point " << h.i;
        // The recorded circle is only the bright hub, 0.3 of the star's size: 0.027 r for ordinary
        // points and 0.048 r for the end star.
        EXPECT_NEAR(0.3f * h.size * r, stars[k].c.f[2], 1e-4f) << "point " << h.i;
    }
    // A fixed value for point 0, which is at index 5 after the insertion. It does not go through
    // the lambda, so a mistake in the lambda cannot hide here.
    EXPECT_NEAR(1.35f, Ux(stars[5].c.f[0], r), 1e-4f);
    EXPECT_NEAR(0.25f, Uy(stars[5].c.f[1], r), 1e-4f);

    // Nine points have eight neighbouring pairs. The pairs 0-1, 3-4 and 6-7 have one end behind
    // and one in front, so they are left out and five links remain.
    struct Link {
        int from;
        bool behind;
    } links[] = {{1, true}, {2, true}, {7, true}, {4, false}, {5, false}};
    const std::vector<Found> lines = Find(calls, Op::LineEx, {150, 190, 255});
    ASSERT_EQ(5u, lines.size());
    for (size_t k = 0; k < 5; k++) {
        const Vector2 p = point(links[k].from), q = point(links[k].from + 1);
        const Call &c = lines[k].c;
        EXPECT_EQ(links[k].behind, lines[k].at < head) << "link from " << links[k].from;
        EXPECT_NEAR(p.x, Ux(c.f[0], r), 1e-4f);
        EXPECT_NEAR(p.y, Uy(c.f[1], r), 1e-4f);
        EXPECT_NEAR(q.x, Ux(c.f[2], r), 1e-4f);
        EXPECT_NEAR(q.y, Uy(c.f[3], r), 1e-4f);
        EXPECT_NEAR(0.03f * r, c.f[4], 1e-4f);
        EXPECT_EQ(110, c.col[0].a);
        // a link follows the star at its start: that star's hub is the call just before it
        EXPECT_EQ(Op::CircleV, calls[lines[k].at - 1].op);
        EXPECT_NEAR(p.x, Ux(calls[lines[k].at - 1].f[0], r), 1e-4f);
    }
}

// ---- strands and tails fade out --------------------------------------------------------------------------

TEST(ConstellationStrands, FiveStrandsThinAndFadeWithFixedHues) {
    // The hues go up in steps of 15 degrees from 280 to 340 at one saturation, which is why the
    // lowest channel is 114 throughout. Red is full from the third strand on, and blue then falls.
    const Rgb hue[5] = {{208, 114, 255}, {243, 114, 255}, {255, 114, 231}, {255, 114, 196}, {255, 114, 161}};
    const float r = 30.0f;
    // The large times show that the colours do not drift with time and that the sway stays bounded
    // when the sine gets a big argument.
    for (float t : {0.0f, 2.3f, 1000.5f, 54321.7f}) {
        const std::vector<Call> seg = OfOp(Record(Constellation_V7, CX, CY, r, t), Op::LineEx);
        ASSERT_EQ(40u, seg.size());
        for (int i = 0; i < 5; i++) {
            // A strand is 8 consecutive segments. Segment j takes its alpha and width from its
            // lower end, (j + 1) / 8 of the way down: alpha is 180 x 7/8 = 157.5, cut to 157, for
            // the first and 0 for the last, while the width goes from 0.925 to 0.4 of 0.035 r.
            const Call &first = seg[i * 8], &last = seg[i * 8 + 7];
            EXPECT_TRUE(Is(first.col[0], hue[i]) && Is(last.col[0], hue[i])) << "strand " << i << ", t = " << t;
            EXPECT_EQ(157, first.col[0].a);
            EXPECT_EQ(0, last.col[0].a);
            EXPECT_NEAR(-0.6f + 0.3f * i, Ux(first.f[0], r), 1e-4f) << "hangs from its own place";
            EXPECT_NEAR(0.3f, Uy(first.f[1], r), 1e-4f);
            EXPECT_NEAR(1.4f, Uy(last.f[3], r), 1e-4f);
            EXPECT_NEAR(0.925f * 0.035f * r, first.f[4], 1e-4f);
            EXPECT_NEAR(0.4f * 0.035f * r, last.f[4], 1e-4f);
            for (int j = 1; j < 8; j++) {
                // Exact equality on purpose: the end of one segment has to be reused as the start
                // of the next, since a small difference could show as a crack. The loop starts at
                // 1 because segment 0 has no predecessor.
                EXPECT_EQ(seg[i * 8 + j - 1].f[2], seg[i * 8 + j].f[0]) << "segments join";
                EXPECT_LE(fabsf(Ux(seg[i * 8 + j].f[2], r) - (-0.6f + 0.3f * i)), 0.12f + 1e-4f) << "sway";
            }
        }
    }
}

// ---- triangles that must face the viewer -----------------------------------------------------------------

TEST(ConstellationTriangles, VeilsAndCoronaShowAtEveryTime) {
    // raylib draws a triangle only if its vertices run counter-clockwise on screen, which with y
    // pointing down gives a negative cross product. A triangle wound the other way simply
    // vanishes, and moving corners could cause that at some times only.
    struct Case {
        const char *name;
        SkinDrawFn fn;
        size_t count;  // before the eyes
    } cases[] = {{"GalaxyVeil", Constellation_GalaxyVeil, 4}, {"Eclipse", Constellation_Eclipse, 10}};
    for (const Case &c : cases)
        for (int k = 0; k <= 400; k++) {
            // Even k sweep the first 25 seconds and odd k the same span 5000 seconds later. The
            // step is a power of two, so the times stay exact as floats even with the large
            // offset.
            const float t = 0.0625f * (float)k + (k % 2 ? 5000.0f : 0.0f);
            const std::vector<Call> tri = OfOp(Record(c.fn, CX, CY, 30.0f, t), Op::Triangle);
            // The exact total ensures that the first c.count triangles are the veils or spikes;
            // the remaining 48 are the two eyes.
            ASSERT_EQ(c.count + 48, tri.size()) << c.name;
            for (size_t i = 0; i < c.count; i++) EXPECT_LT(Cross(tri[i]), 0.0f) << c.name << " " << i << " t = " << t;
        }
}

TEST(ConstellationTriangles, VeilCornersAndCoronaSpikeReach) {
    // The time is chosen so that the sway is far from zero: w is about 0.22 here. At t = 0 a wrong
    // sign of w would go unnoticed.
    const float r = 30.0f, t = 0.9f, w = 0.25f * sinf(1.2f * t);
    const std::vector<Call> tri = OfOp(Record(Constellation_GalaxyVeil, CX, CY, r, t), Op::Triangle);
    // vertices in passing order, units of r
    const float want[4][6] = {
        {-0.2f, -1.1f, -2.2f + w, -0.6f, -2.2f - w, 1.6f},
        {-0.2f, -1.1f, -2.2f - w, 1.6f, -0.5f, 1.9f},
        {0.2f, -1.1f, 2.2f + w, 1.6f, 2.2f - w, -0.6f},
        {0.2f, -1.1f, 0.5f, 1.9f, 2.2f + w, 1.6f},
    };
    const Color col[4] = {{120, 80, 255, 60}, {255, 90, 200, 55}, {60, 150, 255, 60}, {255, 90, 200, 55}};
    for (int k = 0; k < 4; k++) {
        for (int v = 0; v < 3; v++) {
            EXPECT_NEAR(want[k][2 * v], Ux(tri[k].f[2 * v], r), 1e-4f) << "veil " << k << " vertex " << v;
            EXPECT_NEAR(want[k][2 * v + 1], Uy(tri[k].f[2 * v + 1], r), 1e-4f) << "veil " << k << " vertex " << v;
        }
        EXPECT_TRUE(SameColor(col[k], tri[k].col[0])) << "veil " << k;
    }
    // Corona spikes: base 0.98 from the disc centre, tips between 1.65 and 2.35.
    for (float tt : {0.0f, 0.8f, 3.3f, 777.7f}) {
        const std::vector<Call> spikes = OfOp(Record(Constellation_Eclipse, CX, CY, r, tt), Op::Triangle);
        for (int i = 0; i < 10; i++) {
            const Call &s = spikes[i];
            // The disc centre is at y = -0.1, so adding 0.1 measures from there and not from the
            // emblem's centre. The base at 0.98 lies just inside the disc's edge at 1.0, which
            // leaves no gap between disc and spike.
            const float base = hypotf(Ux(s.f[0], r), Uy(s.f[1], r) + 0.1f);
            // The tip is the third vertex. For spike 0 at t = 0 the sine is 0 and the tip is at
            // 2.0; the other spikes are 2.6 rad apart in phase, so they do not pulse together.
            const float tip = hypotf(Ux(s.f[4], r), Uy(s.f[5], r) + 0.1f);
            EXPECT_NEAR(0.98f, base, 1e-4f);
            EXPECT_NEAR(1.0f + 0.35f * sinf(2.6f * i + 2.0f * tt) + 1.0f, tip, 2e-4f) << "spike " << i;
            EXPECT_TRUE(SameColor({255, 200, 110, 130}, s.col[0]));
        }
    }
}

// ---- pseudo-random placements ----------------------------------------------------------------------------

TEST(ConstellationPlacement, FirstStarMoteAndSparkLandWhereTheHashPutsThem) {
    const float r = 30.0f;
    struct Case {
        const char *name;
        SkinDrawFn fn;
        Rgb col;
        // Needed because an emblem may use one colour on both sides of the disc; the search then
        // stops at the first hub on the wanted side.
        bool afterHead;  // the first such hub after the head disc, else the first before it
        float x, y;
        // False for the spark, whose y here is a mere placeholder. Its height changes with its age
        // and is covered by the forge tests.
        bool checkY;
    } cases[] = {
        {"Comet face star", Constellation_Comet, {223, 234, 255}, true, 0.42f, -0.48f, true},
        {"GalaxyVeil mote", Constellation_GalaxyVeil, {238, 230, 255}, false, -1.46f, 0.13f, true},
        {"StarForge spark", Constellation_StarForge, {255, 216, 118}, false, 0.67f, 0.0f, false},
    };
    for (const Case &c : cases) {
        const std::vector<Call> calls = Record(c.fn, CX, CY, r, 0.0f);
        const size_t head = HeadIndex(calls);
        const Call *hub = nullptr;
        for (const Found &f : Find(calls, Op::CircleV, c.col))
            if ((f.at > head) == c.afterHead) {
                // Points into calls and not into the Found entry, since the list from Find is a
                // temporary that is gone once the loop ends.
                hub = &calls[f.at];
                break;
            }
        ASSERT_NE(nullptr, hub) << c.name;
        EXPECT_NEAR(c.x, Ux(hub->f[0], r), 0.006f) << c.name;
        if (c.checkY) {
            EXPECT_NEAR(c.y, Uy(hub->f[1], r), 0.006f) << c.name;
        }
    }
}

TEST(ConstellationPlacement, MotesAndFaceStarsTwinkleWithinTheirRange) {
    for (float t : {0.0f, 0.31f, 2.0f, 1000.5f, 77777.7f}) {
        const std::vector<Call> veil = Record(Constellation_GalaxyVeil, CX, CY, 30.0f, t);
        const std::vector<Found> motes = Find(veil, Op::CircleV, {238, 230, 255});
        ASSERT_EQ(10u, motes.size());
        for (size_t i = 0; i < motes.size(); i++) {
            const Call &m = motes[i].c;
            EXPECT_GE(m.col[0].a, 76) << "t = " << t;
            // The side depends on the index alone, so a mote must never cross the middle at any
            // time.
            EXPECT_EQ(i % 2 == 0, m.f[0] < CX) << "even motes on the left, t = " << t;
            EXPECT_NEAR(0.045f * 30.0f, m.f[2], 1e-4f);
        }
        const std::vector<Call> comet = Record(Constellation_Comet, CX, CY, 30.0f, t);
        const std::vector<Found> stars = Find(comet, Op::CircleV, {223, 234, 255});
        ASSERT_EQ(5u, stars.size());
        for (const Found &s : stars) {
            // Works back from the hub's radius to the star's brightness b, which scales size and
            // alpha alike. A hub at full brightness is 0.3 x 0.07 x 30 = 0.63 pixels; alpha must
            // then be 255 b, give or take the truncation.
            const float b = s.c.f[2] / (0.3f * 0.07f * 30.0f);  // the hub is 0.3 of the star's size
            EXPECT_GE(b, 0.4f - 1e-4f);
            EXPECT_LE(b, 1.0f + 1e-4f);
            EXPECT_NEAR(255.0f * b, (float)s.c.col[0].a, 1.01f) << "t = " << t;
            EXPECT_LE(fabsf(Ux(s.c.f[0], 30.0f)), 0.75f);
            EXPECT_LE(fabsf(Uy(s.c.f[1], 30.0f)), 0.75f);
        }
    }
}

// ---- the star forge --------------------------------------------------------------------------------------

TEST(ConstellationForge, BlockInWholePixels) {
    struct Case {
        // The centre's y varies to show that the sum is truncated and not its parts. At r = 30,
        // 466.7 + 34.5 = 501.2 gives 501, whereas cutting both first would give 500. At r = 20 the
        // offset is a whole 23, so both centres end at 489.
        float r, cy;
        float x, y, w, h;
    } cases[] = {
        {30.0f, 466.0f, 343, 500, 48, 10},  // top edge trunc(466 + 34.5)
        {30.0f, 466.7f, 343, 501, 48, 10},
        {20.0f, 466.0f, 351, 489, 32, 7},
        {20.0f, 466.7f, 351, 489, 32, 7},
    };
    for (const Case &c : cases) {
        const std::vector<Call> rect = OfOp(Record(Constellation_StarForge, CX, c.cy, c.r, 0.5f), Op::Rectangle);
        ASSERT_EQ(1u, rect.size());
        EXPECT_EQ(c.x, rect[0].f[0]) << "r = " << c.r << ", cy = " << c.cy;
        EXPECT_EQ(c.y, rect[0].f[1]) << "r = " << c.r << ", cy = " << c.cy;
        EXPECT_EQ(c.w, rect[0].f[2]) << "r = " << c.r;
        EXPECT_EQ(c.h, rect[0].f[3]) << "r = " << c.r;
        EXPECT_TRUE(SameColor({74, 67, 86, 255}, rect[0].col[0]));
    }
}

TEST(ConstellationForge, StrikesForASixthOfASecondEveryFiveThirds) {
    struct Case {
        float t;
        bool strike;
        // Zero marks a row whose exact angle is not checked. It cannot be mistaken for a real one,
        // as the swing keeps between about -63 and -5.7 degrees and a strike is at +51.6.
        float degrees;  // hammer angle, 0 = handle straight up
    } cases[] = {
        {0.0f, true, 51.566204f},           // 0.9 rad while striking
        {0.16f, true, 51.566204f},
        {0.17f, false, 0},
        {0.41666667f, false, -63.025357f},  // a quarter cycle: swung back to -1.1 rad
        {1.25f, false, -5.7295780f},        // three quarters: -0.1 rad
        {1.65f, false, 0},
        {1.68f, true, 51.566204f},
        {1.85f, false, 0},
        {3.34f, true, 51.566204f},
        {1000.05f, true, 51.566204f},       // n = 600
        {1000.3f, false, 0},
    };
    const float r = 30.0f;
    for (const Case &c : cases) {
        const std::vector<Call> calls = Record(Constellation_StarForge, CX, CY, r, c.t);
        const std::vector<Found> flash = Find(calls, Op::CircleV, {255, 230, 150});
        EXPECT_EQ(c.strike ? 1u : 0u, flash.size()) << "t = " << c.t;
        if (c.strike) {
            EXPECT_NEAR(0.0f, Ux(flash[0].c.f[0], r), 1e-4f);
            EXPECT_NEAR(1.0f, Uy(flash[0].c.f[1], r), 1e-4f);
            EXPECT_NEAR(0.85f * r, flash[0].c.f[2], 1e-4f);
            EXPECT_EQ(110, flash[0].c.col[0].a);
        }
        // The dot must be the final call, over everything else. It doubles its radius exactly
        // while the flash is shown, so both have to follow the same strike condition.
        const Call dot = calls.back();
        ASSERT_EQ(Op::CircleV, dot.op);
        EXPECT_TRUE(SameColor({255, 216, 118, 230}, dot.col[0]));
        EXPECT_NEAR(0.33f, Uy(dot.f[1], r), 1e-4f);
        EXPECT_NEAR((c.strike ? 0.12f : 0.06f) * r, dot.f[2], 1e-4f) << "t = " << c.t;

        const std::vector<Call> heads = OfOp(calls, Op::RectanglePro);
        ASSERT_EQ(1u, heads.size());
        const Call &h = heads[0];
        if (c.degrees != 0.0f) {
            EXPECT_NEAR(c.degrees, h.f[6], 1e-3f) << "t = " << c.t;
            const float a = c.degrees * KIT_PI / 180.0f;
            // The head's centre is 0.8 r from the pivot at (1.0, 0.6), with 0 degrees pointing
            // straight up. At a quarter cycle the angle is -1.1 rad, which puts it at about (0.29,
            // 0.24).
            EXPECT_NEAR(1.0f + 0.8f * sinf(a), Ux(h.f[0], r), 1e-4f) << "t = " << c.t;
            EXPECT_NEAR(0.6f - 0.8f * cosf(a), Uy(h.f[1], r), 1e-4f) << "t = " << c.t;
        } else {
            // Between strikes the angle is -0.6 rad plus or minus 0.5, that is from -1.1 to -0.1
            // rad; these bounds are the same limits in degrees with a little slack.
            EXPECT_GE(h.f[6], -63.03f) << "t = " << c.t;
            EXPECT_LE(h.f[6], -5.72f) << "t = " << c.t;
        }
        EXPECT_NEAR(0.5f * r, h.f[2], 1e-4f);
        EXPECT_NEAR(0.3f * r, h.f[3], 1e-4f);
        // The rotation origin is half the width and half the height, so the rectangle turns about
        // its own centre and its position is that centre. Any other origin would pull the head off
        // the end of the handle.
        EXPECT_NEAR(0.25f * r, h.f[4], 1e-4f);
        EXPECT_NEAR(0.15f * r, h.f[5], 1e-4f);
        // the handle runs from the pivot to the head's centre
        const std::vector<Found> handle = Find(calls, Op::LineEx, {110, 88, 68});
        ASSERT_EQ(1u, handle.size());
        EXPECT_NEAR(1.0f, Ux(handle[0].c.f[0], r), 1e-4f);
        EXPECT_NEAR(0.6f, Uy(handle[0].c.f[1], r), 1e-4f);
        // Both ends come from the same point, so they have to agree to float precision and not
        // just within the usual tolerance.
        EXPECT_FLOAT_EQ(h.f[0], handle[0].c.f[2]);
        EXPECT_FLOAT_EQ(h.f[1], handle[0].c.f[3]);
    }
}

TEST(ConstellationForge, SparksRiseFadeAndTurnPaleBlue) {
    const float r = 30.0f;
    for (float t : {0.0f, 0.4f, 1.1f, 2.9f, 1000.5f, 43210.9f}) {
        const std::vector<Call> calls = Record(Constellation_StarForge, CX, CY, r, t);
        const size_t head = HeadIndex(calls);
        int sparks = 0;
        for (size_t i = 0; i < head; i++) {
            const Call &c = calls[i];
            // Sparks are recognised as the circles before the head that are not the flash. Lines
            // are skipped, so the arms of a star-shaped spark do not count a second time.
            if (c.op != Op::CircleV || Is(c.col[0], {255, 230, 150})) continue;  // hubs only, not the flash
            sparks++;
            const bool gold = Is(c.col[0], {255, 216, 118});
            EXPECT_TRUE(gold || Is(c.col[0], {207, 224, 255})) << "t = " << t;
            EXPECT_NEAR(0.3f * (gold ? 0.06f : 0.09f) * r, c.f[2], 1e-4f);
            // Alpha falls with age and the colour changes when 0.6 of it is left: 255 x 0.6 = 153.
            // Both sides allow 153 itself, since truncation can put either colour on that value.
            EXPECT_TRUE(gold ? c.col[0].a >= 153 : c.col[0].a <= 153) << "gold while young, t = " << t;
            const float y = Uy(c.f[1], r);
            EXPECT_GE(y, 0.30f) << "t = " << t;
            EXPECT_LE(y, 1.0f + 1e-4f) << "t = " << t;
            EXPECT_LE(fabsf(Ux(c.f[0], r)), 1.0f);
        }
        // The number stays at 8 because a spark that has burnt out starts again at the block.
        EXPECT_EQ(8, sparks) << "t = " << t;
    }
}

// ---- the remaining emblems' moving parts -----------------------------------------------------------------

TEST(ConstellationMotion, RingsArcsCloudsAndCirclingStar) {
    const float r = 30.0f, t = 1.7f;
    // ringed core: two full rings, three arcs along a flat ellipse, a core from the untruncated head radius
    const std::vector<Call> v8 = Record(Constellation_V8, CX, CY, r, t);
    const std::vector<Call> rings = OfOp(v8, Op::Ring);
    ASSERT_EQ(2u, rings.size());
    // Inner and outer radii. The second ring lies wholly within the width of the first, so it
    // shows as a narrower band over it.
    const float ring[2][2] = {{1.05f, 1.3f}, {1.1f, 1.2f}};
    for (int k = 0; k < 2; k++) {
        EXPECT_NEAR(ring[k][0] * r, rings[k].f[2], 1e-4f);
        EXPECT_NEAR(ring[k][1] * r, rings[k].f[3], 1e-4f);
        EXPECT_EQ(0.0f, rings[k].f[4]);
        EXPECT_EQ(360.0f, rings[k].f[5]);
        EXPECT_EQ(48.0f, rings[k].f[6]);
    }
    const std::vector<Found> arcs = Find(v8, Op::LineEx, {200, 140, 255});
    ASSERT_EQ(72u, arcs.size());
    for (int i = 0; i < 3; i++) {
        // The arcs start 2.1 rad apart, span 1.2 rad and turn together at 0.5 rad a second. At t =
        // 1.7 the first runs from 0.85 to 2.05 rad. Checking its first and last points fixes both
        // the span and the number of segments.
        const float a0 = 2.1f * i + 0.5f * t, a1 = a0 + 1.2f;
        const Call &first = arcs[i * 24].c, &last = arcs[i * 24 + 23].c;
        EXPECT_NEAR(1.15f * cosf(a0), Ux(first.f[0], r), 1e-4f) << "arc " << i;
        EXPECT_NEAR(0.5f * sinf(a0), Uy(first.f[1], r), 1e-4f) << "arc " << i;
        EXPECT_NEAR(1.15f * cosf(a1), Ux(last.f[2], r), 1e-4f) << "arc " << i;
        EXPECT_NEAR(0.5f * sinf(a1), Uy(last.f[3], r), 1e-4f) << "arc " << i;
        EXPECT_LT(arcs[i * 24 + 23].at, HeadIndex(v8));
    }
    // 0.255 is 0.3 of the head's 0.85. Taken from the truncated head radius, the core would be 0.3
    // x 25 = 7.5 pixels at this size instead of 7.65.
    EXPECT_NEAR(0.255f * r, v8.back().f[2], 1e-4f);
    EXPECT_TRUE(SameColor({0, 0, 0, 255}, v8.back().col[0]));

    // nebula clouds: a sixth of a turn apart, each in and out on its own phase, palette repeating every three
    const std::vector<Call> neb = Record(Constellation_Nebula, CX, CY, r, t);
    const Rgb pal[3] = {{255, 80, 180}, {80, 160, 255}, {160, 80, 255}};
    const std::vector<Call> discs = OfOp(neb, Op::CircleV);
    for (int i = 0; i < 6; i++) {
        const Call &c = discs[1 + i];  // after the glow
        // For cloud 0 at t = 1.7 the angle is 0.68 rad and the distance 0.4 + 0.2 sin(1.19), about
        // 0.59. The index enters both phases, so neighbouring clouds do not move in and out
        // together.
        const float a = KIT_PI / 3.0f * i + 0.4f * t, d = 0.4f + 0.2f * sinf(i + 0.7f * t);
        EXPECT_NEAR(d * cosf(a), Ux(c.f[0], r), 1e-4f) << "cloud " << i;
        EXPECT_NEAR(d * sinf(a), Uy(c.f[1], r), 1e-4f) << "cloud " << i;
        EXPECT_NEAR(0.36f * r, c.f[2], 1e-4f);
        EXPECT_TRUE(Is(c.col[0], pal[i % 3]) && c.col[0].a == 70) << "cloud " << i;
    }
    // nebula star between 0.27r and 0.35r, the eclipse star between 0.2r and 0.28r on the rim
    for (float tt : {0.0f, 0.71f, 1.43f, 2.1f, 900.3f}) {
        const std::vector<Call> n = Record(Constellation_Nebula, CX, CY, r, tt);
        const float nsize = (0.25f + 0.1f * (0.6f + 0.4f * sinf(2.2f * tt)));
        const std::vector<Found> arm = Find(n, Op::LineEx, {255, 255, 255});
        ASSERT_EQ(2u, arm.size());
        // The first arm is the horizontal one and runs from left to right, so half its length is
        // the star's size.
        EXPECT_NEAR(nsize, (arm[0].c.f[2] - arm[0].c.f[0]) / (2.0f * r), 1e-4f);
        EXPECT_NEAR(-0.05f, Uy(arm[0].c.f[1], r), 1e-4f);

        const std::vector<Call> e = Record(Constellation_Eclipse, CX, CY, r, tt);
        const std::vector<Found> star = Find(e, Op::CircleV, {255, 255, 255});
        ASSERT_EQ(1u, star.size());
        const float esize = star[0].c.f[2] / (0.3f * r);
        EXPECT_NEAR(0.18f + 0.1f * (0.6f + 0.4f * sinf(5.0f * tt)), esize, 1e-4f);
        // The star circles the raised disc's centre, hence the -0.1 in y. Its radius of 1.02 keeps
        // it on the rim, and unlike the comet it is painted after the disc all the way round.
        EXPECT_NEAR(1.02f * cosf(0.9f * tt), Ux(star[0].c.f[0], r), 1e-4f);
        EXPECT_NEAR(1.02f * sinf(0.9f * tt) - 0.1f, Uy(star[0].c.f[1], r), 1e-4f);
        EXPECT_GT(star[0].at, HeadIndex(e));
    }
    // supernova core and hot centre pulse together
    for (float tt : {0.0f, 0.5236f, 1.5708f}) {
        const float s = 0.5f + 0.5f * sinf(3.0f * tt);
        const std::vector<Call> sn = Record(Constellation_Supernova, CX, CY, r, tt);
        const Call core = Find(sn, Op::CircleV, {255, 160, 80})[0].c;
        const Call hot = Find(sn, Op::CircleV, {255, 242, 221})[0].c;
        EXPECT_NEAR((0.35f + 0.15f * s) * r, core.f[2], 1e-4f);
        EXPECT_EQ((int)(60.0f + 140.0f * s), core.col[0].a);
        EXPECT_NEAR((0.18f + 0.08f * s) * r, hot.f[2], 1e-4f);
        EXPECT_NEAR(0.03f, Uy(hot.f[1], r), 1e-4f);
    }
}

// At t = 0 most phases vanish, so a wrong speed or phase offset would pass every check above. At t = 2.7 each
// moving part has a place of its own; the numbers below were worked out by hand from the design's formulas.
TEST(ConstellationMotion, MovingPartsAtALaterTime) {
    struct Case {
        const char *name;
        SkinDrawFn fn;
        Op op;
        Rgb col;
        // Counts only calls of the same colour, so it need not equal the part's own number. The
        // dragon's point 4 is 7, after 0, 1, 5, 6, 7, 2 and 3, because the white end star is not
        // counted; spark 6 is 1, after spark 0.
        size_t nth;   // among the calls of this kind and colour, in painting order
        bool behind;  // painted before the head disc
        float x, y;   // units of r: centre, or the end point of a line
        float size;   // units of r: radius, or thickness of a line
        int alpha;
        float tol;  // wider where a place comes from Hash01
    } cases[] = {
        // comet at angle 4.32, on the upper half: in front, tail trailing
        {"comet head", Constellation_Comet, Op::CircleV, {255, 255, 255}, 0,
         false, -0.66919f, -0.93920f, 0.15f, 255, 1e-3f},
        {"comet tail dot 3", Constellation_Comet, Op::CircleV, {127, 184, 255}, 2,
         false, -1.15706f, -0.80018f, 0.105f, 105, 1e-3f},
        // planet A at 2.97 rad (behind), B at -1.89 rad (in front)
        {"planet A", Constellation_Orrery, Op::CircleV, {255, 176, 102}, 0,
         true, -1.69393f, -0.33560f, 0.11f, 255, 1e-3f},
        {"planet B", Constellation_Orrery, Op::CircleV, {143, 216, 255}, 0,
         false, -0.75354f, -0.46279f, 0.09f, 255, 1e-3f},
        // dragon: back set 0 1 5 6 7 8, front set 2 3 4 (hubs are 0.3 of the star size)
        {"dragon end star", Constellation_AstralDragon, Op::CircleV, {255, 255, 255}, 0,
         true, -1.14084f, 0.10038f, 0.048f, 255, 1e-3f},
        {"dragon point 5", Constellation_AstralDragon, Op::CircleV, {207, 224, 255}, 2,
         true, 1.51670f, 0.13425f, 0.027f, 230, 1e-3f},
        {"dragon point 4", Constellation_AstralDragon, Op::CircleV, {207, 224, 255}, 7,
         false, 1.07220f, -0.50879f, 0.027f, 230, 1e-3f},
        // forge at f = 0.62: sparks 1-5 gold, 0, 6 and 7 pale blue
        {"spark 2", Constellation_StarForge, Op::CircleV, {255, 216, 118}, 1,
         true, -0.79688f, 0.40496f, 0.018f, 173, 0.01f},
        {"spark 6", Constellation_StarForge, Op::CircleV, {207, 224, 255}, 1,
         true, -0.87109f, 0.41530f, 0.027f, 73, 0.01f},
        {"mote 5", Constellation_GalaxyVeil, Op::CircleV, {238, 230, 255}, 5,
         true, 1.80740f, 0.58594f, 0.045f, 206, 0.01f},
        {"mote 6", Constellation_GalaxyVeil, Op::CircleV, {238, 230, 255}, 6,
         true, -1.05881f, -0.71563f, 0.045f, 109, 0.01f},
        {"face star 2", Constellation_Comet, Op::CircleV, {223, 234, 255}, 2,
         false, 0.50317f, 0.65332f, 0.015770f, 191, 0.01f},
        {"face star 4", Constellation_Comet, Op::CircleV, {223, 234, 255}, 4,
         false, -0.59766f, 0.37939f, 0.012914f, 156, 0.01f},
        // strand 2 (hue 310) at its middle, strand 4 (hue 340) at its tip
        {"strand 2 middle", Constellation_V7, Op::LineEx, {255, 114, 231}, 3,
         false, 0.00297f, 0.85f, 0.0245f, 90, 1e-3f},
        {"strand 4 tip", Constellation_V7, Op::LineEx, {255, 114, 161}, 7, false, 0.68885f, 1.4f, 0.014f, 0, 1e-3f},
        // shock rings at phases 0.215, 0.548 and 0.882: 20, 37 and 55 pixels
        {"ring 0", Constellation_Supernova, Op::CircleLines, {255, 176, 102}, 0,
         false, 0, 0, 20.0f / 30.0f, 156, 1e-4f},
        {"ring 1", Constellation_Supernova, Op::CircleLines, {255, 176, 102}, 1, false, 0, 0, 37.0f / 30.0f, 90, 1e-4f},
        {"ring 2", Constellation_Supernova, Op::CircleLines, {255, 176, 102}, 2, false, 0, 0, 55.0f / 30.0f, 23, 1e-4f},
    };
    const float r = 30.0f, t = 2.7f;
    for (const Case &c : cases) {
        const std::vector<Call> calls = Record(c.fn, CX, CY, r, t);
        const std::vector<Found> found = Find(calls, c.op, c.col);
        // Stops the test before the list is indexed, so a missing part is reported by name and
        // does not read past the end.
        ASSERT_LT(c.nth, found.size()) << c.name;
        const Found &k = found[c.nth];
        const bool line = c.op == Op::LineEx;
        EXPECT_EQ(c.behind, k.at < HeadIndex(calls)) << c.name;
        // A line is checked at its far end and a disc at its centre, so the fields differ: 2, 3
        // and 4 hold end point and thickness, 0, 1 and 2 hold centre and radius.
        EXPECT_NEAR(c.x, Ux(k.c.f[line ? 2 : 0], r), c.tol) << c.name;
        EXPECT_NEAR(c.y, Uy(k.c.f[line ? 3 : 1], r), c.tol) << c.name;
        EXPECT_NEAR(c.size, k.c.f[line ? 4 : 2] / r, 1e-4f) << c.name;
        // One step of slack, because alpha is truncated to a byte and a tiny float difference can
        // move it to the next value.
        EXPECT_NEAR(c.alpha, k.c.col[0].a, 1) << c.name;
    }
}
