// The Midas row: where each head sits in the painting order, the landmarks of each ornament, the drops whose
// phase starts negative (and whose alpha then wraps), the whole-pixel sizes that do not scale, and the motions.
#include <gtest/gtest.h>
#include <math.h>

#include <set>

#include "drawcheck.h"
#include "skins/midas/midas.h"

namespace {

// The centre and radius are whole numbers, so truncating the centre to pixels does not move it. Ux
// and Uy have them built in: a recording made at another centre or radius must be compared in raw
// pixels instead, as the tests at 367.6 or r = 20 do.
const float CX = 367.0f, CY = 466.0f, R = 30.0f;

// Takes ints so that a test can pass a computed alpha without a narrowing error. The casts keep
// the low 8 bits, so an out-of-range expectation would wrap silently: pass 49 for a drop whose
// alpha is 305, not 305.
Color C(int r, int g, int b, int a) { return {(unsigned char)r, (unsigned char)g, (unsigned char)b, (unsigned char)a}; }

::testing::AssertionResult ColorIs(Color got, Color want) {
    // Returning an AssertionResult lets EXPECT_TRUE print both colours on failure. The channels
    // are cast to int there because a stream would print an unsigned char as a character.
    if (SameColor(got, want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << (int)got.r << ", " << (int)got.g << ", " << (int)got.b
                                         << ", " << (int)got.a << "), want (" << (int)want.r << ", " << (int)want.g
                                         << ", " << (int)want.b << ", " << (int)want.a << ")";
}

// Offsets of a recorded point from the centre, in units of r.
float Ux(float x) { return (x - CX) / R; }
// Screen y grows downwards, so a negative result is above the centre: a crown edge at -1.55 is
// 46.5 pixels above it at R = 30.
float Uy(float y) { return (y - CY) / R; }

// This is 0.006 pixels at R = 30, about 200 times the spacing of floats near 466, so it absorbs
// rounding in the float arithmetic but still catches a shape truncated to a whole pixel by
// mistake, unless its position was almost whole already.
const float kU = 2e-4f;  // tolerance for a position or length in units of r

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Heads
// ---------------------------------------------------------------------------------------------------------

TEST(MidasHead, OneHeadOnWholePixelsAtItsPlaceInThePaintingOrder) {
    // A non-integer centre shows the truncation; pulsing gold is (255, 212, 40) at t = 0, (255, 225, 51) at t = 1.
    struct Case { const char *name; SkinDrawFn fn; float t; size_t before; Color col; } cases[] = {
        {"V1 after halo and three drops", Midas_V1, 0.0f, 4, C(255, 212, 40, 255)},
        {"V1 pulsing", Midas_V1, 1.0f, 4, C(255, 225, 51, 255)},
        {"V2 after halo", Midas_V2, 0.0f, 1, C(190, 150, 60, 255)},
        {"V3 after crown, drops and sparkles", Midas_V3, 1.0f, 22, C(255, 225, 51, 255)},
        {"V4 first", Midas_V4, 0.0f, 0, C(225, 180, 50, 255)},
        {"V5 first", Midas_V5, 0.0f, 0, C(180, 150, 60, 255)},
        {"V6 first", Midas_V6, 0.0f, 0, C(200, 160, 55, 255)},
        {"V7 first", Midas_V7, 0.0f, 0, C(235, 200, 80, 255)},
        {"V8 after wings and sparkles", Midas_V8, 0.0f, 9, C(255, 200, 60, 255)},
    };
    // The `before` numbers add up what is painted underneath the head. In V3, calls 0 to 11 are
    // the crown, 12 to 16 the drops and 17 to 21 the sparkles, which makes 22; in V8, four wing
    // triangles and five sparkles make 9.
    for (const Case &c : cases) {
        // With x = 367.6, rounding would give 368 and truncation gives 367, so the exact
        // comparison of f[0] below tells the two apart. The y of 466.4 gives 466 either way.
        const std::vector<Call> calls = Record(c.fn, 367.6f, 466.4f, 30.0f, c.t);
        // This has to come before the search: the loop below has no bound of its own and would run
        // past the end of the vector if no Circle had been recorded.
        ASSERT_EQ(1u, OfOp(calls, Op::Circle).size()) << c.name;
        // Ends up as the index of the head, which is also the number of calls painted before it
        // and therefore lying beneath it.
        size_t at = 0;
        while (calls[at].op != Op::Circle) at++;
        EXPECT_EQ(c.before, at) << c.name;
        EXPECT_EQ(367.0f, calls[at].f[0]) << c.name;
        EXPECT_EQ(466.0f, calls[at].f[1]) << c.name;
        EXPECT_EQ(30.0f, calls[at].f[2]) << c.name;
        EXPECT_TRUE(ColorIs(calls[at].col[0], c.col)) << c.name;
    }
}

namespace {

// A disc a drawing paints as its call number `call` at time t: centre and radius in units of r, and colour.
struct DiscCase {
    // Used purely to label failures, since the checks run in a loop and the line number alone
    // would not tell which case failed.
    const char *name;
    SkinDrawFn fn;
    float t;
    // Zero-based index among calls of all kinds, not just discs. Adding, removing or reordering a
    // call in a drawing shifts the index of what follows it, so the cases for that drawing must be
    // renumbered.
    size_t call;
    float x, y, rad;
    Color col;
};

// The ASSERT macros need a function returning void, and they leave this function rather than the
// test. A caller looping over a table therefore still checks its remaining cases after one has
// failed.
void ExpectDisc(const DiscCase &c) {
    const std::vector<Call> calls = Record(c.fn, CX, CY, R, c.t);
    // Guards the indexing below: a drawing that has lost calls is reported by name instead of
    // reading beyond the recording.
    ASSERT_LT(c.call, calls.size()) << c.name;
    const Call &d = calls[c.call];
    // The kind is settled before the arguments are read, because f[0] to f[2] mean centre and
    // radius for a CircleV, while the same slots of a LineEx hold end points.
    ASSERT_EQ(Op::CircleV, d.op) << c.name;
    EXPECT_NEAR(c.x, Ux(d.f[0]), kU) << c.name;
    EXPECT_NEAR(c.y, Uy(d.f[1]), kU) << c.name;
    EXPECT_NEAR(c.rad, d.f[2] / R, kU) << c.name;
    EXPECT_TRUE(ColorIs(d.col[0], c.col)) << c.name;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Landmarks: discs, lines and eyes where the designs put them
// ---------------------------------------------------------------------------------------------------------

TEST(MidasLandmarks, DiscsSitWhereTheDesignsPutThem) {
    const float kTilt = 1.7453293f;  // 0.9 t = pi/2: the balance at its steepest, k = sin 0.18
    // k is about 0.179, so an end of the beam moves 0.30k = 0.054 r, or 1.6 pixels. The left end
    // rises to -1.254, taking the coins from -1.08 to -1.134, while the orb on the right sinks
    // from -1.20 to -1.146.
    const float k = sinf(0.18f);
    // Call numbers follow from the painting order. V1's pupils are 53 and 54 because 4 calls
    // precede the head, the head is one more, and the two eyes take 24 triangles each: 4 + 1 + 48
    // = 53. V5's stud n is call n, as its head is call 0; studs are 36 degrees apart, so the third
    // is two steps round at 72 degrees and the sixth is opposite the first.
    const DiscCase cases[] = {
        {"V1 halo", Midas_V1, 0.0f, 0, 0.0f, 0.0f, 1.38f, C(255, 210, 60, 20)},
        {"V1 left pupil", Midas_V1, 0.0f, 53, -0.32f, -0.05f, 0.07f, C(140, 90, 10, 255)},
        {"V1 right pupil", Midas_V1, 0.0f, 54, 0.32f, -0.05f, 0.07f, C(140, 90, 10, 255)},
        {"V2 halo", Midas_V2, 0.0f, 0, 0.0f, 0.0f, 1.25f, C(255, 200, 60, 16)},
        {"V2 left eye glow, alpha 227 at t = 0", Midas_V2, 0.0f, 5, -0.30f, -0.02f, 0.10f, C(255, 120, 20, 227)},
        {"V2 right eye glow", Midas_V2, 0.0f, 6, 0.30f, -0.02f, 0.10f, C(255, 120, 20, 227)},
        {"V2 left eye core", Midas_V2, 0.0f, 7, -0.30f, -0.02f, 0.05f, C(255, 230, 200, 255)},
        {"V2 right eye core", Midas_V2, 0.0f, 8, 0.30f, -0.02f, 0.05f, C(255, 230, 200, 255)},
        {"V3 outer left gem, blue", Midas_V3, 0.0f, 3, -0.44f, -1.85f, 0.06f, C(60, 140, 255, 255)},
        {"V3 inner left gem, green", Midas_V3, 0.0f, 5, -0.22f, -1.85f, 0.06f, C(60, 220, 120, 255)},
        {"V3 middle gem, red and higher", Midas_V3, 0.0f, 7, 0.0f, -1.97f, 0.06f, C(220, 40, 60, 255)},
        {"V3 inner right gem, green", Midas_V3, 0.0f, 9, 0.22f, -1.85f, 0.06f, C(60, 220, 120, 255)},
        {"V3 outer right gem, blue", Midas_V3, 0.0f, 11, 0.44f, -1.85f, 0.06f, C(60, 140, 255, 255)},
        {"V3 first sparkle at t = 0", Midas_V3, 0.0f, 17, 1.25f, -0.20f, 0.03f, C(255, 200, 80, 190)},
        {"V5 first stud, straight right", Midas_V5, 0.0f, 1, 0.88f, 0.0f, 0.05f, C(110, 90, 30, 220)},
        {"V5 third stud, 72 degrees clockwise", Midas_V5, 0.0f, 3, 0.88f * cosf(1.2566371f),
         0.88f * sinf(1.2566371f), 0.05f, C(110, 90, 30, 220)},
        {"V5 sixth stud, straight left", Midas_V5, 0.0f, 6, -0.88f, 0.0f, 0.05f, C(110, 90, 30, 220)},
        {"V5 dial face", Midas_V5, 0.0f, 11, 0.0f, 0.0f, 0.5f, C(60, 48, 15, 230)},
        {"V5 hub", Midas_V5, 0.0f, 14, 0.0f, 0.0f, 0.06f, C(250, 225, 140, 255)},
        {"V6 first coin, level beam", Midas_V6, 0.0f, 4, -0.63f, -1.08f, 0.09f, C(255, 225, 90, 220)},
        {"V6 first coin, left end up", Midas_V6, kTilt, 4, -0.63f, -1.08f - 0.30f * k, 0.09f, C(255, 225, 90, 220)},
        {"V6 third coin, left end up", Midas_V6, kTilt, 6, -0.47f, -1.08f - 0.30f * k, 0.09f, C(255, 225, 90, 220)},
        {"V6 orb, right end down", Midas_V6, kTilt, 7, 0.55f, -1.20f + 0.30f * k, 0.09f, C(255, 215, 70, 255)},
        {"V6 orb core", Midas_V6, kTilt, 8, 0.55f, -1.20f + 0.30f * k, 0.05f, C(255, 245, 200, 255)},
        {"V7 left gem", Midas_V7, 0.0f, 3, -0.27f, -1.64f, 0.05f, C(220, 40, 60, 255)},
        {"V7 middle gem", Midas_V7, 0.0f, 5, 0.0f, -1.64f, 0.05f, C(220, 40, 60, 255)},
        {"V7 left eye", Midas_V7, 0.0f, 10, -0.28f, -0.02f, 0.06f, C(120, 90, 10, 255)},
        {"V7 right eye", Midas_V7, 0.0f, 11, 0.28f, -0.02f, 0.06f, C(120, 90, 10, 255)},
        {"V8 first sparkle at t = 0", Midas_V8, 0.0f, 4, 1.3f, -0.30f, 0.035f, C(255, 200, 80, 200)},
    };
    for (const DiscCase &c : cases) ExpectDisc(c);
}

TEST(MidasLandmarks, LinesRunWhereTheDesignsPutThem) {
    // The ends are compared in the order they are passed, so a drawing that swaps them fails
    // although the painted line would look the same. Both halves of V6's beam, for instance, must
    // start at the top of the post (0, -1.20) and run outwards.
    struct Case { const char *name; SkinDrawFn fn; size_t call; float x1, y1, x2, y2, thick; Color col; } cases[] = {
        {"V2 upper left crack", Midas_V2, 2, -0.50f, -0.60f, -0.10f, -0.10f, 0.035f, C(100, 75, 25, 200)},
        {"V2 upper right crack", Midas_V2, 3, 0.30f, -0.50f, 0.05f, 0.10f, 0.035f, C(100, 75, 25, 200)},
        {"V2 lower crack, thinner", Midas_V2, 4, -0.05f, 0.10f, -0.40f, 0.50f, 0.03f, C(100, 75, 25, 200)},
        {"V6 post", Midas_V6, 1, 0.0f, -0.80f, 0.0f, -1.20f, 0.05f, C(110, 80, 20, 255)},
        {"V6 left half of the beam", Midas_V6, 2, 0.0f, -1.20f, -0.55f, -1.20f, 0.035f, C(110, 80, 20, 255)},
        {"V6 right half of the beam", Midas_V6, 3, 0.0f, -1.20f, 0.55f, -1.20f, 0.035f, C(110, 80, 20, 255)},
        {"V7 first bar", Midas_V7, 8, -0.5f, 0.6f, 0.5f, -0.2f, 0.05f, C(200, 160, 40, 240)},
        {"V7 second bar", Midas_V7, 9, 0.5f, 0.6f, -0.5f, -0.2f, 0.05f, C(200, 160, 40, 240)},
    };
    for (const Case &c : cases) {
        // Time is fixed at 0, when V6's beam is level. A case at another time would need the tilt
        // added to the y of the beam's outer ends, as the disc cases do for the coins and the orb.
        const std::vector<Call> calls = Record(c.fn, CX, CY, R, 0.0f);
        ASSERT_LT(c.call, calls.size()) << c.name;
        const Call &l = calls[c.call];
        ASSERT_EQ(Op::LineEx, l.op) << c.name;
        EXPECT_NEAR(c.x1, Ux(l.f[0]), kU) << c.name;
        EXPECT_NEAR(c.y1, Uy(l.f[1]), kU) << c.name;
        EXPECT_NEAR(c.x2, Ux(l.f[2]), kU) << c.name;
        EXPECT_NEAR(c.y2, Uy(l.f[3]), kU) << c.name;
        EXPECT_NEAR(c.thick, l.f[4] / R, kU) << c.name;
        EXPECT_TRUE(ColorIs(l.col[0], c.col)) << c.name;
    }
}

TEST(MidasLandmarks, EllipseEyesSitLeftFirstThenMirrored) {
    // Each eye is a fan of 24 triangles (centre, next rim point, this rim point); the rim starts at (x + rx, y)
    // and the sixth triangle's next point is the bottom (x, y + ry).
    struct Case { const char *name; SkinDrawFn fn; size_t firstTriangle; float x, y, rx, ry; Color col; } cases[] = {
        {"V1 pale", Midas_V1, 0, -0.32f, -0.05f, 0.16f, 0.20f, C(255, 240, 180, 255)},
        {"V3 pale, after five spikes", Midas_V3, 5, -0.30f, -0.05f, 0.13f, 0.17f, C(255, 240, 190, 255)},
        {"V4 dark", Midas_V4, 0, -0.28f, -0.05f, 0.10f, 0.14f, C(120, 85, 10, 255)},
        {"V6 dark", Midas_V6, 0, -0.28f, -0.02f, 0.10f, 0.13f, C(110, 80, 10, 255)},
        {"V8 pale, after four wing triangles", Midas_V8, 4, -0.30f, -0.05f, 0.13f, 0.17f, C(255, 240, 190, 255)},
    };
    for (const Case &c : cases) {
        // Filtering to triangles first makes firstTriangle a position among triangles, unlike the
        // call numbers in the disc and line tables. V3's eyes start at 5 here because the five
        // crown spikes come first, however many discs lie between them.
        const std::vector<Call> tris = OfOp(Record(c.fn, CX, CY, R, 0.0f), Op::Triangle);
        // Demands that the two fans of 24 are the last triangles of the drawing, and also keeps
        // the indices below in range: the highest used is firstTriangle + 29.
        ASSERT_EQ(c.firstTriangle + 48, tris.size()) << c.name;
        for (int side = 0; side < 2; side++) {
            // Only the centre is mirrored. Both fans start at their own right-hand side, x + rx,
            // so the right eye is a shifted copy of the left one rather than a reversed fan.
            const float x = side == 0 ? c.x : -c.x;
            const Call &first = tris[c.firstTriangle + 24 * side];
            // A triangle spans 360 / 24 = 15 degrees, so the sixth one's next rim point is at 6 *
            // 15 = 90 degrees. With y downwards that is the bottom of the ellipse, where x equals
            // the centre's and y is ry further down; this pins both the vertical radius and the
            // direction of the fan.
            const Call &sixth = tris[c.firstTriangle + 24 * side + 5];
            EXPECT_NEAR(x, Ux(first.f[0]), kU) << c.name << " side " << side;
            EXPECT_NEAR(c.y, Uy(first.f[1]), kU) << c.name << " side " << side;
            EXPECT_NEAR(x + c.rx, Ux(first.f[4]), kU) << c.name << " side " << side;
            EXPECT_NEAR(c.y, Uy(first.f[5]), kU) << c.name << " side " << side;
            EXPECT_NEAR(x, Ux(sixth.f[2]), kU) << c.name << " side " << side;
            EXPECT_NEAR(c.y + c.ry, Uy(sixth.f[3]), kU) << c.name << " side " << side;
            EXPECT_TRUE(ColorIs(first.col[0], c.col)) << c.name << " side " << side;
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Drops: a phase that starts negative, and an alpha that keeps only its low 8 bits
// ---------------------------------------------------------------------------------------------------------

TEST(MidasDrops, DropsAtKnownTimes) {
    // Offsets in units of r; V3's drops hang from the band edge Y = -1.55 + 0.05 sin 1.2t.
    struct Case { const char *name; SkinDrawFn fn; float t; size_t call; float x, y, rad; int alpha; } cases[] = {
        {"V1 left, phase -1.3: above its start, alpha 305 keeps 49", Midas_V1, 0.0f, 1, -0.55f, 0.135f, 0.16005f, 49},
        {"V1 middle at its start", Midas_V1, 0.0f, 2, 0.0f, 0.85f, 0.11f, 210},
        {"V1 right, phase 1.3", Midas_V1, 0.0f, 3, 0.55f, 1.565f, 0.05995f, 114},
        {"V1 middle just before it starts again", Midas_V1, 1.37f, 2, 0.0f, 2.0556f, 0.025608f, 48},
        {"V1 middle just after it starts again", Midas_V1, 1.38f, 2, 0.0f, 0.8544f, 0.109692f, 209},
        {"V1 left, many cycles on", Midas_V1, 10.0f, 1, -0.55f, 1.675f, 0.05225f, 99},
        {"V3 outer left, phase -1.8: alpha 338 keeps 82", Midas_V3, 0.0f, 12, -0.44f, -2.37f, 0.1155f, 82},
        {"V3 inner left, phase -0.9: alpha 279 keeps 23", Midas_V3, 0.0f, 13, -0.22f, -1.785f, 0.09525f, 23},
        {"V3 middle at its start under the band", Midas_V3, 0.0f, 14, 0.0f, -1.2f, 0.075f, 220},
        {"V3 inner right", Midas_V3, 0.0f, 15, 0.22f, -0.615f, 0.05475f, 160},
        {"V3 outer right", Midas_V3, 0.0f, 16, 0.44f, -0.03f, 0.0345f, 101},
        {"V3 outer left at 0.8 s: alpha 264 keeps 8", Midas_V3, 0.8f, 12, -0.44f, -1.6010404f, 0.0903f, 8},
        {"V3 inner left at 0.8 s, phase now positive", Midas_V3, 0.8f, 13, -0.22f, -1.0160404f, 0.07005f, 205},
        {"V3 outer right at 0.8 s, started again", Midas_V3, 0.8f, 16, 0.44f, -0.8210404f, 0.0633f, 185},
    };
    // A row is traced like this: V1's left drop at t = 10 has phase -1.3 + 16 = 14.7, which fmod
    // by 2.2 leaves as 1.5. So y = 0.85 + 0.55 * 1.5 = 1.675, the scale is 1 - 0.35 * 1.5 = 0.475,
    // the radius 0.11 * 0.475 = 0.05225, and the alpha 210 * 0.475 = 99.75, truncated to 99.
    for (const Case &c : cases) {
        const std::vector<Call> calls = Record(c.fn, CX, CY, R, c.t);
        const Call &d = calls[c.call];
        ASSERT_EQ(Op::CircleV, d.op) << c.name;
        EXPECT_NEAR(c.x, Ux(d.f[0]), kU) << c.name;
        EXPECT_NEAR(c.y, Uy(d.f[1]), kU) << c.name;
        EXPECT_NEAR(c.rad, d.f[2] / R, kU) << c.name;
        // The alpha must match exactly, after truncation and wrapping. V3's outer left drop at 0.8
        // s has phase -0.68 and scale 1.204, so 220 * 1.204 = 264.88 becomes 264 and then 264 -
        // 256 = 8.
        EXPECT_TRUE(ColorIs(d.col[0], C(255, 215, 60, c.alpha))) << c.name;
    }
}

TEST(MidasDrops, EarlyDropsRiseAboveTheirStartAndWrapTheirAlphaUntilStatedTimes) {
    // Drop i of a row: phase p = p0 + speed t, u = fmod(p, period) with the sign of p, scale s = 1 - shrink u.
    // While p < 0 the drop sits above its start and is larger than its base size; while alpha0 s > 255 the
    // alpha keeps only its low 8 bits. Times within 15 ms of the stated bounds are left out (they are rounded).
    struct Case {
        // p0 is the phase at t = 0 and speed its gain per second. Shrink, size and fall apply per
        // unit of phase u: the scale drops by shrink, and the drop moves down by fall, in units of
        // r.
        const char *name; SkinDrawFn fn; size_t call; float p0, speed, period, shrink, alpha0, size, fall;
        // tNegative is when the phase reaches zero, 1.3 / 1.6 = 0.8125 for V1. tWrapped is when
        // the alpha falls below 256: V1 needs a scale of 256 / 210, which is u = -0.626, so t =
        // (1.3 - 0.626) / 1.6 = 0.42. Changing a phase, speed, shrink or alpha means recomputing
        // both.
        bool hangsFromBand; float tNegative, tWrapped;
    } cases[] = {
        {"V1 left drop", Midas_V1, 1, -1.3f, 1.6f, 2.2f, 0.35f, 210.0f, 0.11f, 0.55f, false, 0.8125f, 0.42f},
        {"V3 drop i = -2", Midas_V3, 12, -1.8f, 1.4f, 2.4f, 0.3f, 220.0f, 0.075f, 0.65f, true, 1.29f, 0.90f},
        {"V3 drop i = -1", Midas_V3, 13, -0.9f, 1.4f, 2.4f, 0.3f, 220.0f, 0.075f, 0.65f, true, 0.64f, 0.25f},
    };
    for (const Case &c : cases) {
        int negatives = 0, wrapped = 0;
        // Steps of 5 ms up to 2 s pass both bounds but stop before a drop starts again: the phases
        // end at 1.9, 1.0 and 1.9, below their periods of 2.2 and 2.4. The comparisons thus never
        // meet the jump in u, where float and double arithmetic could fall on different sides.
        for (int n = 0; n <= 400; n++) {
            const double t = 0.005 * n;
            if (fabs(t - c.tNegative) < 0.015 || fabs(t - c.tWrapped) < 0.015) continue;
            // Copied into a local Call rather than held by reference, so the checks below do not
            // depend on how long the returned vector lives.
            const Call d = Record(c.fn, CX, CY, R, (float)t)[c.call];
            // V3's drops start 0.35 below the band edge, which bobs with time, so the start has to
            // be recomputed at each step: -1.20 at t = 0. V1's start stays at 0.85.
            const double start = c.hangsFromBand ? -1.55 + 0.05 * sin(1.2 * t) + 0.35 : 0.85;
            // fmod takes the sign of its first argument, so a phase of -1.3 stays -1.3 instead of
            // becoming 0.9. That is what puts an early drop above its start; a modulo that
            // returned positive values would fail this test.
            const double u = fmod(c.p0 + c.speed * t, c.period);
            // The alpha before it is cut to 8 bits, with the fraction dropped as in the drawing.
            // It can exceed 255 here, 305 for V1 at t = 0.
            const int full = (int)(c.alpha0 * (1.0 - c.shrink * u));
            // Both flags come from the stated times and not from u or full. The checks below then
            // confirm the times themselves, where flags derived from the formula would agree with
            // it whatever the table said.
            const bool negative = t < c.tNegative, wraps = t < c.tWrapped;
            negatives += negative;
            wrapped += wraps;
            EXPECT_EQ(negative, Uy(d.f[1]) < start) << c.name << " at t = " << t;
            EXPECT_EQ(negative, d.f[2] / R > c.size) << c.name << " at t = " << t;
            EXPECT_NEAR(start + c.fall * u, Uy(d.f[1]), kU) << c.name << " at t = " << t;
            EXPECT_EQ(wraps, full > 255) << c.name << " at t = " << t;
            // One step of slack is needed because the drawing is given a float time and this
            // formula uses doubles, so the two can truncate to neighbouring whole numbers. A jump
            // between 255 and 0 cannot slip in, as times near tWrapped were skipped.
            EXPECT_NEAR(wraps ? full - 256 : full, d.col[0].a, 1) << c.name << " at t = " << t;
        }
        // These two counts guard against a sweep that proves nothing: if the stated times were
        // wrong enough for no sample to be early or wrapped, the comparisons above could pass
        // without touching either case.
        EXPECT_GT(negatives, 0) << c.name;
        EXPECT_GT(wrapped, 0) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Whole-pixel sizes, which do not scale with r
// ---------------------------------------------------------------------------------------------------------

TEST(MidasPixels, TruncatedSizesAtPreviewAndChipRadius) {
    // nth counts among calls of the given kind, and arg is the slot in that call's f. The two
    // sizes are plain pixels. They need not be in the ratio 3 to 2: two thirds of V7's band height
    // of 8 is 5.33, drawn as 5, and two thirds of V4's 4 is 2.67, drawn as 2.
    struct Case { const char *name; SkinDrawFn fn; Op op; size_t nth; int arg; float at30, at20; } cases[] = {
        {"V3 band width", Midas_V3, Op::Rectangle, 0, 2, 33, 22},
        {"V3 band height", Midas_V3, Op::Rectangle, 0, 3, 9, 6},
        {"V3 outline width", Midas_V3, Op::RectangleLines, 0, 2, 33, 22},
        {"V3 outline height", Midas_V3, Op::RectangleLines, 0, 3, 9, 6},
        {"V7 band width", Midas_V7, Op::Rectangle, 0, 2, 24, 16},
        {"V7 band height", Midas_V7, Op::Rectangle, 0, 3, 8, 5},
        {"V4 first coin, vertical radius", Midas_V4, Op::Ellipse, 0, 3, 4, 2},
        {"V4 last coin, vertical radius", Midas_V4, Op::Ellipse, 5, 3, 4, 2},
        {"V4 glow, horizontal radius", Midas_V4, Op::Ellipse, 6, 2, 18, 12},
        {"V4 glow, vertical radius", Midas_V4, Op::Ellipse, 6, 3, 5, 3},
        {"V5 dial rim", Midas_V5, Op::CircleLines, 0, 2, 15, 10},
    };
    // Three times are tried so that a size which began to pulse or bob with t would fail. Equality
    // is exact because small whole numbers have exact float values.
    for (const Case &c : cases)
        for (float t : {0.0f, 0.7f, 3.3f}) {
            const std::vector<Call> big = OfOp(Record(c.fn, CX, CY, 30.0f, t), c.op);
            const std::vector<Call> small = OfOp(Record(c.fn, CX, CY, 20.0f, t), c.op);
            ASSERT_LT(c.nth, big.size()) << c.name;
            ASSERT_LT(c.nth, small.size()) << c.name;
            EXPECT_EQ(c.at30, big[c.nth].f[c.arg]) << c.name << " at t = " << t;
            EXPECT_EQ(c.at20, small[c.nth].f[c.arg]) << c.name << " at t = " << t;
        }
}

// The fractions .7 and .9 separate truncation from rounding, which would give 368 and 467. For the
// glow they also fix the order of the steps: adding first gives 492.4 and so 492, whereas
// truncating the centre first would give 466 + 25.5 = 491.5 and so 491.
TEST(MidasPixels, ShapesOnWholePixelsKeepTheirTruncatedCentres) {
    const std::vector<Call> rim = OfOp(Record(Midas_V5, 367.7f, 466.9f, R, 0.0f), Op::CircleLines);
    ASSERT_EQ(1u, rim.size());
    EXPECT_EQ(367.0f, rim[0].f[0]);
    EXPECT_EQ(466.0f, rim[0].f[1]);
    EXPECT_TRUE(ColorIs(rim[0].col[0], C(220, 190, 90, 200)));

    // The glow: trunc(cx), trunc(cy + 0.85r) = trunc(466.9 + 25.5).
    const std::vector<Call> ell = OfOp(Record(Midas_V4, 367.7f, 466.9f, R, 0.0f), Op::Ellipse);
    // Six coins come first, at indices 0 to 5, and the glow is the seventh ellipse. The reads of
    // ell[6] rely on this check.
    ASSERT_EQ(7u, ell.size());
    EXPECT_EQ(367.0f, ell[6].f[0]);
    EXPECT_EQ(492.0f, ell[6].f[1]);
    EXPECT_TRUE(ColorIs(ell[6].col[0], C(255, 215, 70, 120)));
}

// ---------------------------------------------------------------------------------------------------------
// Crowns
// ---------------------------------------------------------------------------------------------------------

TEST(MidasCrowns, SpikesStandOnTheUnroundedBandEdge) {
    // Y is the band's top edge in units of r; the rectangle's top is truncated, the spikes' bases are not.
    // V3's band has an outline on the same four integers, V7's none; V3's spikes are paler than its band.
    const Color v3Outline = C(160, 110, 10, 220), none = C(0, 0, 0, 0);
    struct Case {
        // Y, left, X and H are in units of r, but width and height are in pixels because the
        // rectangle takes them already truncated. V7 fills three of the five slots of X and H; the
        // rest are zero, and `spikes` keeps the loop from reading them.
        const char *name; SkinDrawFn fn; float t, Y, left, width, height; int spikes; float X[5], H[5];
        Color band, spike, outline;
    } cases[] = {
        {"V3 at t = 0, half a pixel off", Midas_V3, 0.0f, -1.55f, -0.55f, 33, 9, 5,
         {-0.44f, -0.22f, 0.0f, 0.22f, 0.44f}, {0.30f, 0.30f, 0.42f, 0.30f, 0.30f}, C(255, 215, 60, 255),
         C(255, 225, 90, 255), v3Outline},
        {"V3 at t = 1", Midas_V3, 1.0f, -1.5033980f, -0.55f, 33, 9, 5,
         {-0.44f, -0.22f, 0.0f, 0.22f, 0.44f}, {0.30f, 0.30f, 0.42f, 0.30f, 0.30f}, C(255, 215, 60, 255),
         C(255, 225, 90, 255), v3Outline},
        {"V7 at t = 0, on the pixel", Midas_V7, 0.0f, -1.40f, -0.4f, 24, 8, 3,
         {-0.27f, 0.0f, 0.27f}, {0.24f, 0.24f, 0.24f}, C(255, 215, 60, 255), C(255, 215, 60, 255), none},
        {"V7 at t = 1, most of a pixel off", Midas_V7, 1.0f, -1.3401503f, -0.4f, 24, 8, 3,
         {-0.27f, 0.0f, 0.27f}, {0.24f, 0.24f, 0.24f}, C(255, 215, 60, 255), C(255, 215, 60, 255), none},
    };
    for (const Case &c : cases) {
        const std::vector<Call> calls = Record(c.fn, CX, CY, R, c.t);
        // The spikes are found as the first triangles of the drawing, which holds as long as the
        // crown is painted before the eye fans. Painting V3's eyes earlier would make the loop
        // below compare eye triangles with spikes.
        const std::vector<Call> rect = OfOp(calls, Op::Rectangle), tris = OfOp(calls, Op::Triangle);
        const std::vector<Call> outline = OfOp(calls, Op::RectangleLines);
        ASSERT_EQ(1u, rect.size()) << c.name;
        // Kept as a float in pixels and left unrounded. V3 at t = 0 gives 466 - 46.5 = 419.5,
        // against a rectangle top of 419; V7 at t = 1 gives about 425.8, against 425.
        const float edge = CY + c.Y * R;
        // floorf stands in for the drawing's truncation; the two agree because the coordinates are
        // positive. V3's left edge is 367 - 16.5 = 350.5, hence 350.
        EXPECT_EQ(floorf(CX + c.left * R), rect[0].f[0]) << c.name;
        EXPECT_EQ(floorf(edge), rect[0].f[1]) << c.name;
        EXPECT_EQ(c.width, rect[0].f[2]) << c.name;
        EXPECT_EQ(c.height, rect[0].f[3]) << c.name;
        EXPECT_TRUE(ColorIs(rect[0].col[0], c.band)) << c.name;
        // An outline colour with alpha 0 marks a crown without an outline, and then no
        // RectangleLines call may appear at all, not even an invisible one.
        if (c.outline.a == 0) {
            EXPECT_TRUE(outline.empty()) << c.name;
        } else {
            ASSERT_EQ(1u, outline.size()) << c.name;
            for (int a = 0; a < 4; a++) EXPECT_EQ(rect[0].f[a], outline[0].f[a]) << c.name << " argument " << a;
            EXPECT_TRUE(ColorIs(outline[0].col[0], c.outline)) << c.name;
        }
        for (int s = 0; s < c.spikes; s++) {
            // A spike's first two points are its base and the third is its tip. The base is
            // checked by its height and its midpoint, so its width is left free here.
            const Call &k = tris[s];
            EXPECT_TRUE(ColorIs(k.col[0], c.spike)) << c.name << " spike " << s;
            EXPECT_NEAR(edge, k.f[1], 2e-3f) << c.name << " spike " << s;
            EXPECT_NEAR(edge, k.f[3], 2e-3f) << c.name << " spike " << s;
            // Bounds the visible mismatch: a spike's base may lie below the top of the band by
            // less than a pixel, so the band's own rows cover the gap and no background shows
            // between them.
            EXPECT_LT(k.f[1] - rect[0].f[1], 1.0f) << c.name << " spike " << s;
            EXPECT_NEAR(c.X[s], (Ux(k.f[0]) + Ux(k.f[2])) / 2.0f, kU) << c.name << " spike " << s;
            EXPECT_NEAR(c.X[s], Ux(k.f[4]), kU) << c.name << " spike " << s;
            // The tip is measured from the unrounded edge, so a crown moves smoothly although its
            // band steps by whole pixels. V3's middle spike at t = 0 ends at -1.55 - 0.42 = -1.97,
            // which is where its red gem is centred.
            EXPECT_NEAR(c.Y - c.H[s], Uy(k.f[5]), kU) << c.name << " spike " << s;
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Sparkles
// ---------------------------------------------------------------------------------------------------------

TEST(MidasSparkles, CircleClockwiseOnAFlattenedOrbitThatBreathes) {
    // Sparkle 0 starts at the right (t = 0, already in the landmarks) and a quarter of a turn later, at
    // t = pi/4, is below the centre: clockwise on screen. Its distance d swells and shrinks with sin 3t
    // (1.25 + 0.18 sin(3pi/4) = 1.37728 at a quarter turn, 1.07 at half a turn), and the orbit is squashed
    // vertically (V3 by 0.55 about -0.20, V8 by 0.60 about -0.30). Sparkle 2 starts 2.6 rad on at t = 0.
    const Color v3 = C(255, 200, 80, 190), v8 = C(255, 200, 80, 200);
    // The heights combine distance and squash. V3 a quarter turn on is 1.37728 * 0.55 - 0.20 =
    // 0.5575; V8, with a distance of 1.3 + 0.2 sin(3pi/4) = 1.44142, is 1.44142 * 0.60 - 0.30 =
    // 0.56485. Sparkle 2 breathes out of step with sparkle 0: its V3 distance at t = 0 is 1.25 +
    // 0.18 sin 2 = 1.41367, not 1.25.
    const DiscCase cases[] = {
        {"V3 sparkle 0 a quarter turn on, below", Midas_V3, 0.78539819f, 17, 0.0f, 0.55750f, 0.03f, v3},
        {"V3 sparkle 0 half a turn on, left and close", Midas_V3, 1.5707964f, 17, -1.07f, -0.20f, 0.03f, v3},
        {"V3 sparkle 0 three quarters on, above", Midas_V3, 2.3561945f, 17, 0.0f, -0.95750f, 0.03f, v3},
        {"V3 sparkle 2 at t = 0", Midas_V3, 0.0f, 19, -1.21136f, 0.20081f, 0.03f, v3},
        {"V8 sparkle 0 a quarter turn on, below", Midas_V8, 0.78539819f, 4, 0.0f, 0.56485f, 0.035f, v8},
        {"V8 sparkle 0 half a turn on, left and close", Midas_V8, 1.5707964f, 4, -1.10f, -0.30f, 0.035f, v8},
        {"V8 sparkle 0 three quarters on, above", Midas_V8, 2.3561945f, 4, 0.0f, -1.16485f, 0.035f, v8},
        {"V8 sparkle 2 at t = 0", Midas_V8, 0.0f, 6, -1.26979f, 0.15834f, 0.035f, v8},
    };
    for (const DiscCase &c : cases) ExpectDisc(c);
}

// ---------------------------------------------------------------------------------------------------------
// Coins, dial and wings
// ---------------------------------------------------------------------------------------------------------

TEST(MidasCoins, CentresOnWholePixelsAndTheLastCoinStartsAgain) {
    // At t = 0.2 coin 5's phase 1.08 has wrapped to 0.08, so it is back near the top. At t = 1.1 coin 0 is at
    // l = 0.99, near the bottom and drifted furthest left: 0.5 * 0.99 * sin(-0.7) * 30 = -9.57 pixels; coin 5
    // at l = 0.89 has drifted 0.5 * 0.89 * sin(0.7) * 30 = 8.60 pixels right.
    struct Case { float t; int i; float x, y, rh; } cases[] = {
        {0.2f, 0, 365, 437, 2}, {0.2f, 1, 364, 448, 2}, {0.2f, 2, 365, 459, 4}, {0.2f, 3, 368, 470, 2},
        {0.2f, 5, 367, 431, 4}, {1.1f, 0, 357, 486, 3}, {1.1f, 5, 375, 480, 2},
    };
    // A coin falls 2r in one cycle from 1.3r above the centre, so y = 466 - 39 + 60 l, truncated:
    // coin 0 at l = 0.99 gives 486.4 and so 486, coin 5 at l = 0.08 gives 431.8 and so 431. When
    // adding rows, avoid times that land on a whole pixel, where float rounding would decide the
    // result.
    for (const Case &c : cases) {
        const std::vector<Call> coins = OfOp(Record(Midas_V4, CX, CY, R, c.t), Op::Ellipse);
        ASSERT_EQ(7u, coins.size());
        EXPECT_EQ(c.x, coins[c.i].f[0]) << "coin " << c.i << " at t = " << c.t;
        EXPECT_EQ(c.y, coins[c.i].f[1]) << "coin " << c.i << " at t = " << c.t;
        EXPECT_EQ(c.rh, coins[c.i].f[2]) << "coin " << c.i << " at t = " << c.t;
        EXPECT_TRUE(ColorIs(coins[c.i].col[0], C(255, 225, 90, 230))) << "coin " << c.i << " at t = " << c.t;
    }
}

TEST(MidasCoins, NeverNarrowerThanTwoPixelsAndOnlyAPreviewSpins) {
    // Horizontal radius: 2, 3 and 4 at r = 30; always 2 at r = 20. Coins 0-2 drift left, 3-5 right, inside
    // the fall from 1.3r above the centre to 0.7r below it.
    for (float r : {30.0f, 20.0f}) {
        // Gathers the widths of the six coins over the whole sweep. Comparing sets afterwards
        // catches both a width that should not occur and one that never turned up.
        std::set<float> widths;
        for (int n = 0; n < 1000; n++) {
            const float t = 0.013f * (float)n;
            const std::vector<Call> coins = OfOp(Record(Midas_V4, CX, CY, r, t), Op::Ellipse);
            ASSERT_EQ(7u, coins.size());
            // Stops at 6 to leave out the glow, the seventh ellipse, whose horizontal radius of 18
            // or 12 would spoil the set of widths and whose centre lies below the coins' range.
            for (int i = 0; i < 6; i++) {
                widths.insert(coins[i].f[2]);
                // Equality is allowed on both sides: a coin near the top has hardly drifted, and
                // truncation can bring a small drift to the right back to exactly 367.
                if (i < 3) EXPECT_LE(coins[i].f[0], CX) << "coin " << i << " at t = " << t;
                else EXPECT_GE(coins[i].f[0], CX) << "coin " << i << " at t = " << t;
                // One pixel of slack is given at the top, where truncation moves a coin upwards.
                // The lower bound needs none, because truncating a positive y can only lift the
                // coin away from it.
                EXPECT_GE(coins[i].f[1], floorf(CY - 1.3f * r) - 1.0f) << "coin " << i << " at t = " << t;
                EXPECT_LE(coins[i].f[1], CY + 0.7f * r) << "coin " << i << " at t = " << t;
            }
        }
        const std::set<float> want = r == 30.0f ? std::set<float>{2, 3, 4} : std::set<float>{2};
        EXPECT_EQ(want, widths) << "r = " << r;
    }
}

TEST(MidasDial, HandPointsRightAtZeroAndTurnsClockwiseOnceEveryTwoPi) {
    // Positive y is downwards, so pointing at (0, 0.4) after a quarter of the period means
    // clockwise. The last two rows lie one full turn after the first two and must give the same
    // direction.
    struct Case { float t, x, y; } cases[] = {
        {0.0f, 0.4f, 0.0f},          {1.5707964f, 0.0f, 0.4f},   {3.1415927f, -0.4f, 0.0f},
        {4.712389f, 0.0f, -0.4f},    {6.2831855f, 0.4f, 0.0f},   {7.853982f, 0.0f, 0.4f},
    };
    for (const Case &c : cases) {
        const std::vector<Call> lines = OfOp(Record(Midas_V5, CX, CY, R, c.t), Op::LineEx);
        ASSERT_EQ(1u, lines.size());
        // The hand starts exactly at the centre, without tolerance. The tip below gets a looser
        // 1e-3 than kU, leaving room for the error of sine and cosine at float angles that are not
        // exact multiples of pi/2.
        EXPECT_EQ(CX, lines[0].f[0]) << "t = " << c.t;
        EXPECT_EQ(CY, lines[0].f[1]) << "t = " << c.t;
        EXPECT_NEAR(c.x, Ux(lines[0].f[2]), 1e-3f) << "t = " << c.t;
        EXPECT_NEAR(c.y, Uy(lines[0].f[3]), 1e-3f) << "t = " << c.t;
        EXPECT_NEAR(0.05f, lines[0].f[4] / R, kU) << "t = " << c.t;
        EXPECT_TRUE(ColorIs(lines[0].col[0], C(230, 200, 100, 255))) << "t = " << c.t;
    }
}

TEST(MidasWings, BothWingsShowAsMirrorImagesAtEveryTime) {
    // Triangles 0-1 are the left wing (outer, inner), 2-3 the right; the right one's points are the left
    // one's mirrored, passed first, third, second.
    for (int n = 0; n < 200; n++) {
        // 200 steps of 0.037 s cover about 7.4 s, more than four flaps, so the wings are sampled
        // at many heights rather than at the extremes alone.
        const float t = 0.037f * (float)n;
        const std::vector<Call> tris = OfOp(Record(Midas_V8, CX, CY, R, t), Op::Triangle);
        ASSERT_EQ(52u, tris.size());
        for (int w = 0; w < 2; w++) {
            const Call &left = tris[w], &right = tris[2 + w];
            // Strictly negative means counter-clockwise on screen with a real area. Zero, which
            // the check shared by the drawings tolerates, would here mean a wing collapsed to a
            // line.
            EXPECT_LT(Cross(left), 0.0f) << "t = " << t;
            EXPECT_LT(Cross(right), 0.0f) << "t = " << t;
            EXPECT_TRUE(SameColor(left.col[0], right.col[0])) << "t = " << t;
            // Mirroring turns a counter-clockwise triangle clockwise, and swapping its second and
            // third points turns it back. Without the swap the right wing would face away from the
            // viewer; vertex v on the right is thus the mirror of vertex from[v] on the left.
            const int from[3] = {0, 2, 1};
            for (int v = 0; v < 3; v++) {
                EXPECT_NEAR(-Ux(left.f[2 * from[v]]), Ux(right.f[2 * v]), kU) << "t = " << t;
                EXPECT_NEAR(left.f[2 * from[v] + 1], right.f[2 * v + 1], 1e-4f) << "t = " << t;
            }
        }
    }
}

TEST(MidasWings, TipsFlapUpAndDownWithAPeriodOfHalfPiSeconds) {
    // F = 0.15 sin 4t: the outer tip (-1.6, -0.7 - F) is highest at t = pi/8, lowest at 3pi/8.
    struct Case { float t, outerTipY, innerTipY; } cases[] = {
        {0.0f, -0.70f, -0.35f}, {0.39269908f, -0.85f, -0.44f}, {1.1780972f, -0.55f, -0.26f},
        {1.9634954f, -0.85f, -0.44f},
    };
    // The tip is the second point of each wing triangle, and its x stays put while y moves. The
    // inner tip moves 0.6 times as far as the outer one: F = 0.15 lifts it from -0.35 by 0.09 to
    // -0.44. The last row is half pi after the second and repeats its heights, which confirms the
    // period.
    for (const Case &c : cases) {
        const std::vector<Call> tris = OfOp(Record(Midas_V8, CX, CY, R, c.t), Op::Triangle);
        EXPECT_NEAR(-1.6f, Ux(tris[0].f[2]), kU) << "t = " << c.t;
        EXPECT_NEAR(c.outerTipY, Uy(tris[0].f[3]), kU) << "t = " << c.t;
        EXPECT_NEAR(-1.15f, Ux(tris[1].f[2]), kU) << "t = " << c.t;
        EXPECT_NEAR(c.innerTipY, Uy(tris[1].f[3]), kU) << "t = " << c.t;
        EXPECT_TRUE(ColorIs(tris[0].col[0], C(255, 140, 20, 150))) << "t = " << c.t;
        EXPECT_TRUE(ColorIs(tris[1].col[0], C(255, 220, 80, 220))) << "t = " << c.t;
    }
}
