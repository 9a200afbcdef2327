// The drawing kit: the four shape motifs, call by call, and the single-precision Hash01.
#include <gtest/gtest.h>
#include <math.h>

#include <vector>

#include "draw/kit.h"
#include "drawcheck.h"

namespace {

const Color kInk = {12, 34, 56, 78};

std::vector<Call> Draw(void (*fn)()) {
    ClearCalls();
    fn();
    std::vector<Call> out;
    out.swap(Calls());
    return out;
}

// The value itself, hidden from the compiler so a cosine or sine of it is the library's, not folded at build time.
float Opaque(float v) {
    volatile float x = v;
    return x;
}

// Start and end of a recorded DrawLineEx.
Vector2 From(const Call &c) { return {c.f[0], c.f[1]}; }
Vector2 To(const Call &c) { return {c.f[2], c.f[3]}; }

}  // namespace

// ---- Star4 ---------------------------------------------------------------------------------------------

TEST(Star4, HorizontalArmThenVerticalArmThenHubInOneColour) {
    const std::vector<Call> calls = Draw([] { Star4(100.0f, 50.0f, 8.0f, kInk); });
    ASSERT_EQ(calls.size(), 3u);
    struct Want { Op op; float f[5]; } want[] = {
        {Op::LineEx, {92.0f, 50.0f, 108.0f, 50.0f, 2.8f}},   // arms reach size, 0.35 size wide
        {Op::LineEx, {100.0f, 42.0f, 100.0f, 58.0f, 2.8f}},
        {Op::CircleV, {100.0f, 50.0f, 2.4f}},                // hub 0.6 size across, wider than the arms
    };
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(calls[i].op, want[i].op) << "call " << i;
        for (int a = 0; a < calls[i].n; a++) EXPECT_NEAR(calls[i].f[a], want[i].f[a], 1e-4f) << "call " << i;
        EXPECT_TRUE(SameColor(calls[i].col[0], kInk)) << "call " << i;
    }
}

TEST(Star4, SizeZeroLeavesNothingToSee) {
    const std::vector<Call> calls = Draw([] { Star4(100.0f, 50.0f, 0.0f, kInk); });
    ASSERT_EQ(calls.size(), 3u);
    for (const Call &c : OfOp(calls, Op::LineEx)) {
        EXPECT_EQ(c.f[4], 0.0f);                             // no thickness
        EXPECT_EQ(From(c).x, To(c).x);                       // and no length
        EXPECT_EQ(From(c).y, To(c).y);
    }
    EXPECT_EQ(calls[2].f[2], 0.0f);
}

// ---- HaloArc -------------------------------------------------------------------------------------------

TEST(HaloArc, TwentyFourJoinedSegmentsOnTheEllipseFromA0ToA1) {
    const float x = 200.0f, y = 120.0f, rx = 30.0f, ry = 12.0f;
    struct Case { float a0, a1; } cases[] = {
        {0.0f, 1.5f},      // quarter-ish, clockwise on screen
        {2.0f, -1.0f},     // runs backwards when a1 < a0
        {-0.7f, 4.1f},     // crosses angle 0
    };
    for (const Case &k : cases) {
        ClearCalls();
        HaloArc(x, y, rx, ry, k.a0, k.a1, 2.5f, kInk);
        const std::vector<Call> calls = Calls();
        ASSERT_EQ(calls.size(), 24u);
        // The first point is exact: theta(0) is a0 itself.
        EXPECT_EQ(From(calls[0]).x, x + rx * cosf(Opaque(k.a0)));
        EXPECT_EQ(From(calls[0]).y, y + ry * sinf(Opaque(k.a0)));
        for (int i = 1; i <= 24; i++) {
            const Call &c = calls[i - 1];
            ASSERT_EQ(c.op, Op::LineEx);
            const double th = k.a0 + (double)i / 24.0 * (k.a1 - k.a0);
            EXPECT_NEAR(To(c).x, x + rx * cos(th), 2e-3) << "a0 " << k.a0 << " i " << i;
            EXPECT_NEAR(To(c).y, y + ry * sin(th), 2e-3) << "a0 " << k.a0 << " i " << i;
            EXPECT_EQ(c.f[4], 2.5f);
            EXPECT_TRUE(SameColor(c.col[0], kInk));
            if (i > 1) {  // each segment starts where the last one ended
                EXPECT_EQ(From(c).x, To(calls[i - 2]).x);
                EXPECT_EQ(From(c).y, To(calls[i - 2]).y);
            }
        }
    }
}

TEST(HaloArc, EqualEndsDrawNothingAndAFullTurnCloses) {
    ClearCalls();
    HaloArc(200.0f, 120.0f, 30.0f, 12.0f, 0.9f, 0.9f, 2.0f, kInk);
    for (const Call &c : Calls()) {
        EXPECT_EQ(From(c).x, To(c).x);
        EXPECT_EQ(From(c).y, To(c).y);
    }

    ClearCalls();
    HaloArc(200.0f, 120.0f, 30.0f, 12.0f, 0.9f, 0.9f + 2.0f * KIT_PI, 2.0f, kInk);
    const std::vector<Call> full = Calls();
    ASSERT_EQ(full.size(), 24u);
    EXPECT_NEAR(To(full[23]).x, From(full[0]).x, 1e-3f);
    EXPECT_NEAR(To(full[23]).y, From(full[0]).y, 1e-3f);
    // and it goes all the way round: the middle segment ends opposite the start
    EXPECT_NEAR(To(full[11]).x, 200.0f - 30.0f * cosf(0.9f), 1e-3f);
    EXPECT_NEAR(To(full[11]).y, 120.0f - 12.0f * sinf(0.9f), 1e-3f);
}

// ---- EllipseLinesRot -----------------------------------------------------------------------------------

TEST(EllipseLinesRot, ThirtyTwoSegmentsRoundTheTurnedEllipseClosingOnAnExactFirstPoint) {
    const float x = 300.0f, y = 80.0f, rx = 20.0f, ry = 9.0f;
    for (float rot : {0.0f, 0.4f, 1.5707964f, -2.2f}) {
        ClearCalls();
        EllipseLinesRot(x, y, rx, ry, rot, 1.5f, kInk);
        const std::vector<Call> calls = Calls();
        ASSERT_EQ(calls.size(), 32u);
        // point 0 lies on the turned x axis, with nothing from the y radius mixed in
        EXPECT_EQ(From(calls[0]).x, x + rx * cosf(Opaque(rot)));
        EXPECT_EQ(From(calls[0]).y, y + rx * sinf(Opaque(rot)));
        for (int i = 1; i <= 32; i++) {
            const double th = 2.0 * M_PI * i / 32.0, a = rx * cos(th), b = ry * sin(th);
            const Call &c = calls[i - 1];
            EXPECT_NEAR(To(c).x, x + a * cos(rot) - b * sin(rot), 2e-3) << "rot " << rot << " i " << i;
            EXPECT_NEAR(To(c).y, y + a * sin(rot) + b * cos(rot), 2e-3) << "rot " << rot << " i " << i;
            EXPECT_EQ(c.f[4], 1.5f);
            if (i > 1) {
                EXPECT_EQ(From(c).x, To(calls[i - 2]).x);
            }
        }
        EXPECT_NEAR(To(calls[31]).x, From(calls[0]).x, 1e-3f);
        EXPECT_NEAR(To(calls[31]).y, From(calls[0]).y, 1e-3f);
    }
}

TEST(EllipseLinesRot, PositiveRotationTurnsClockwiseOnScreen) {
    ClearCalls();
    EllipseLinesRot(0.0f, 0.0f, 10.0f, 4.0f, KIT_PI / 2.0f, 1.0f, kInk);
    // the long axis now points down the screen
    EXPECT_NEAR(From(Calls()[0]).x, 0.0f, 1e-5f);
    EXPECT_NEAR(From(Calls()[0]).y, 10.0f, 1e-5f);
}

TEST(EllipseLinesRot, EqualRadiiDrawTheSameCircleWhateverTheRotation) {
    const float x = 50.0f, y = 60.0f, rad = 15.0f;
    ClearCalls();
    EllipseLinesRot(x, y, rad, rad, 0.0f, 1.0f, kInk);
    const std::vector<Call> upright = Calls();
    for (float rot : {0.3f, 1.0f, 2.9f, -4.0f}) {
        ClearCalls();
        EllipseLinesRot(x, y, rad, rad, rot, 1.0f, kInk);
        const std::vector<Call> turned = Calls();
        ASSERT_EQ(turned.size(), upright.size());
        for (size_t i = 0; i < turned.size(); i++) {
            const Vector2 p = To(turned[i]);
            EXPECT_NEAR(hypotf(p.x - x, p.y - y), rad, 1e-3f) << "rot " << rot;
            // every point of the turned circle is a point of the upright one
            float nearest = 1e9f;
            for (const Call &u : upright) nearest = fminf(nearest, hypotf(To(u).x - p.x, To(u).y - p.y));
            EXPECT_LT(nearest, 2.0f * rad * sinf(KIT_PI / 32.0f) + 1e-3f) << "rot " << rot;
        }
    }
}

// ---- EllipseRotF ---------------------------------------------------------------------------------------

TEST(EllipseRotF, FanOfTwentyFourTrianglesCentreNextRimPointThisRimPoint) {
    const float x = 120.0f, y = 90.0f, rx = 11.0f, ry = 6.0f, rot = 0.7f;
    ClearCalls();
    EllipseRotF(x, y, rx, ry, rot, kInk);
    const std::vector<Call> tris = Calls();
    ASSERT_EQ(tris.size(), 24u);
    auto q = [&](int i) {
        const double th = 2.0 * M_PI * i / 24.0, a = rx * cos(th), b = ry * sin(th);
        return Vector2{(float)(x + a * cos(rot) - b * sin(rot)), (float)(y + a * sin(rot) + b * cos(rot))};
    };
    for (int j = 0; j < 24; j++) {
        const Call &c = tris[j];
        ASSERT_EQ(c.op, Op::Triangle);
        EXPECT_EQ(c.f[0], x);
        EXPECT_EQ(c.f[1], y);
        EXPECT_NEAR(c.f[2], q(j + 1).x, 2e-3f) << "j " << j;
        EXPECT_NEAR(c.f[3], q(j + 1).y, 2e-3f) << "j " << j;
        EXPECT_NEAR(c.f[4], q(j).x, 2e-3f) << "j " << j;
        EXPECT_NEAR(c.f[5], q(j).y, 2e-3f) << "j " << j;
        EXPECT_TRUE(SameColor(c.col[0], kInk));
    }
    // the first rim point is exact
    EXPECT_EQ(tris[0].f[4], x + rx * cosf(Opaque(rot)));
    EXPECT_EQ(tris[0].f[5], y + rx * sinf(Opaque(rot)));
}

TEST(EllipseRotF, ShowsForLikeSignedRadiiAndIsCulledWhenMirrored) {
    // sign of every triangle's cross: -1 shows, +1 culled, 0 degenerate
    struct Case { float rx, ry; int sign; } cases[] = {
        {9.0f, 5.0f, -1}, {5.0f, 9.0f, -1}, {-9.0f, -5.0f, -1},
        {-9.0f, 5.0f, +1}, {9.0f, -5.0f, +1},
        {0.0f, 5.0f, 0}, {9.0f, 0.0f, 0},
    };
    for (const Case &k : cases)
        for (float rot : {0.0f, 1.1f, 3.0f, -2.4f}) {
            ClearCalls();
            EllipseRotF(40.0f, 40.0f, k.rx, k.ry, rot, kInk);
            for (const Call &c : Calls()) {
                const float cr = Cross(c);
                if (k.sign < 0) {
                    EXPECT_LT(cr, -1e-3f) << k.rx << " " << k.ry << " rot " << rot;
                } else if (k.sign > 0) {
                    EXPECT_GT(cr, 1e-3f) << k.rx << " " << k.ry << " rot " << rot;
                } else {
                    EXPECT_NEAR(cr, 0.0f, 1e-3f) << k.rx << " " << k.ry << " rot " << rot;
                }
            }
        }
}

TEST(EllipseRotF, BothRadiiNegativeCoverTheSameEllipseAsBothPositive) {
    ClearCalls();
    EllipseRotF(40.0f, 40.0f, 9.0f, 5.0f, 0.5f, kInk);
    const std::vector<Call> pos = Calls();
    ClearCalls();
    EllipseRotF(40.0f, 40.0f, -9.0f, -5.0f, 0.5f, kInk);
    const std::vector<Call> neg = Calls();
    ASSERT_EQ(pos.size(), 24u);
    ASSERT_EQ(neg.size(), 24u);
    // negating both radii is a half turn: triangle j lands on triangle j + 12
    for (int j = 0; j < 24; j++)
        for (int a = 0; a < 6; a++) EXPECT_NEAR(neg[j].f[a], pos[(j + 12) % 24].f[a], 2e-3f) << "j " << j;
}

// ---- Hash01 --------------------------------------------------------------------------------------------

namespace {

// The formula evaluated here, in single precision and in the written order; `volatile` keeps the compiler
// from folding the sine at build time with a different rounding than the library's.
float HashHere(float n) {
    volatile float in = n;
    const float s = sinf(127.1f * in + 311.7f);
    const float v = s * 43758.547f;
    return v - floorf(v);
}

// The same formula in double precision.
double HashDouble(double n) {
    const double s = sin(127.1 * n + 311.7);
    const double v = s * 43758.5453;
    return v - floor(v);
}

const float kHashInputs[] = {0, 1, 2, 3, 4, 5, 7, 11, 13, 27, 40, 41, 64, 99, 100, 123, 250, 511, 1000, 4095, -1, -7};

}  // namespace

TEST(Hash01, MatchesTheSinglePrecisionFormulaEvaluatedInOrder) {
    for (float n : kHashInputs) EXPECT_EQ(Hash01(n), HashHere(n)) << "n = " << n;
}

TEST(Hash01, StaysInTheHalfOpenUnitRange) {
    for (int n = -500; n <= 3000; n++) {
        const float h = Hash01((float)n);
        EXPECT_GE(h, 0.0f) << "n = " << n;
        EXPECT_LT(h, 1.0f) << "n = " << n;
    }
}

TEST(Hash01, DoublePrecisionWouldGiveOtherNumbers) {
    // The float constants and the float sine argument shift the sine by far more than 1/43758, so a
    // double evaluation lands on unrelated values: single precision is part of the formula.
    bool anyDiffers = false;
    for (float n : kHashInputs)
        if (fabs(HashDouble(n) - Hash01(n)) > 0.01) anyDiffers = true;
    EXPECT_TRUE(anyDiffers);
    EXPECT_GT(fabs(HashDouble(0.0) - Hash01(0.0f)), 0.01);  // already at n = 0
}
