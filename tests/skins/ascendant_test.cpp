// The Ascendant row: heads, eyes, halos, wings, rings, motes and pixel sizes checked against values worked out
// by hand from the design, at r = 30 (preview) and r = 20 (chip).
#include <gtest/gtest.h>
#include <math.h>

#include "draw/kit.h"
#include "drawcheck.h"
#include "skins/ascendant/ascendant.h"

namespace {

const float CX = 367.0f, CY = 466.0f;  // an integer centre, as the picker's previews have
const double kPi = 3.14159265358979;

// Each channel within `slack` of the wanted one.
::testing::AssertionResult ColorNear(Color got, Color want, int slack = 0) {
    const int d[4] = {got.r - want.r, got.g - want.g, got.b - want.b, got.a - want.a};
    for (int k = 0; k < 4; k++)
        if (abs(d[k]) > slack)
            return ::testing::AssertionFailure() << "got (" << +got.r << ", " << +got.g << ", " << +got.b << ", "
                                                 << +got.a << "), want (" << +want.r << ", " << +want.g << ", "
                                                 << +want.b << ", " << +want.a << ")";
    return ::testing::AssertionSuccess();
}

Color Hsv(double hue, unsigned char a) {
    Color c = ColorFromHSV((float)hue, 0.7f, 1.0f);
    c.a = a;
    return c;
}

}  // namespace

// ---- heads and eyes ----------------------------------------------------------------------------------------

TEST(AscendantFaces, HeadAndFlatEyesSitWhereEachDesignPutsThem) {
    // At t = 0. Head: whole-pixel centre (Lotus lifted by 0.2r), radius trunc(r). Eyes: the last 48 triangles,
    // two fans of 24 around (-x, y) then (+x, y), radii 0.1r x 0.05r.
    struct Case {
        const char *name;
        SkinDrawFn fn;
        Color head;
        float headDy;  // pixels, at r = 30
        float eyeX, eyeY;
        Color eye;
    } cases[] = {
        {"Seraph", Ascendant_Seraph, {255, 246, 224, 255}, 0, 0.3f, -0.06f, {138, 100, 32, 255}},
        {"Apotheosis", Ascendant_Apotheosis, {255, 237, 196, 255}, 0, 0.28f, -0.04f, {138, 100, 32, 255}},
        {"Prism", Ascendant_Prism, {244, 250, 255, 255}, 0, 0.28f, 0.02f, {74, 106, 148, 255}},
        {"Hierarch", Ascendant_Hierarch, {255, 244, 218, 255}, 0, 0.28f, -0.04f, {138, 100, 32, 255}},
        {"Dawn", Ascendant_Dawn, {}, 0, 0.28f, -0.06f, {122, 46, 48, 255}},
        {"Lotus", Ascendant_Lotus, {255, 242, 212, 255}, -6, 0.28f, -0.24f, {138, 100, 32, 255}},
        {"Judgement", Ascendant_Judgement, {255, 246, 226, 255}, 0, 0.28f, -0.1f, {138, 100, 32, 255}},
        {"Flawless", Ascendant_Flawless, {255, 255, 255, 255}, 0, 0.28f, -0.06f, {138, 112, 64, 255}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Call> calls = Record(c.fn, CX, CY, 30.0f, 0.0f);
        const std::vector<Call> heads = OfOp(calls, Op::Circle);
        if (c.fn == Ascendant_Dawn) {
            EXPECT_TRUE(heads.empty());
        } else {
            ASSERT_EQ(heads.size(), 1u);
            EXPECT_EQ(heads[0].f[0], CX);
            EXPECT_EQ(heads[0].f[1], CY + c.headDy);
            EXPECT_EQ(heads[0].f[2], 30.0f);
            EXPECT_TRUE(ColorNear(heads[0].col[0], c.head));
        }
        const std::vector<Call> tris = OfOp(calls, Op::Triangle);
        ASSERT_GE(tris.size(), 48u);
        for (int e = 0; e < 2; e++) {
            const float ex = CX + (e == 0 ? -c.eyeX : c.eyeX) * 30.0f, ey = CY + c.eyeY * 30.0f;
            for (int j = 0; j < 24; j++) {
                const Call &tr = tris[tris.size() - 48 + 24 * e + j];
                EXPECT_NEAR(tr.f[0], ex, 1e-3f) << "eye " << e << " triangle " << j;
                EXPECT_NEAR(tr.f[1], ey, 1e-3f) << "eye " << e << " triangle " << j;
                EXPECT_TRUE(ColorNear(tr.col[0], c.eye)) << "eye " << e;
            }
            const Call &first = tris[tris.size() - 48 + 24 * e];      // its third vertex is the rim at angle 0
            const Call &sixth = tris[tris.size() - 48 + 24 * e + 5];  // its second vertex is the rim at 90 degrees
            EXPECT_NEAR(first.f[4] - ex, 3.0f, 1e-3f);
            EXPECT_NEAR(sixth.f[3] - ey, 1.5f, 1e-3f);
        }
    }
}

TEST(AscendantFaces, DawnSunIsAGradientAtTheExactCentre) {
    for (float r : {30.0f, 20.0f}) {
        const std::vector<Call> suns = OfOp(Record(Ascendant_Dawn, 367.5f, 466.7f, r, 1.3f), Op::CircleGradient);
        ASSERT_EQ(suns.size(), 1u);
        EXPECT_EQ(suns[0].f[0], 367.5f);
        EXPECT_EQ(suns[0].f[1], 466.7f);
        EXPECT_EQ(suns[0].f[2], r);
        EXPECT_TRUE(ColorNear(suns[0].col[0], {255, 222, 138, 255}));
        EXPECT_TRUE(ColorNear(suns[0].col[1], {200, 80, 106, 255}));
    }
}

// ---- the rainbow halo --------------------------------------------------------------------------------------

TEST(AscendantV1, HaloHuesRunRoundTheWheelAndTheHeadPulses) {
    // Back arc i has hue 36 i + 50 t, front arc j the opposite hue, both modulo 360; the head's G and B follow
    // p = 0.5 + 0.5 sin 1.6t. Rows: t = 0; a fifth of a turn on; half a turn on; the pulse's peak and trough.
    struct Case {
        float t;
        double hueShift;
        Color head;
    } cases[] = {
        {0.0f, 0, {255, 250, 232, 255}},
        {0.72f, 36, {255, 254, 253, 255}},
        {3.6f, 180, {255, 247, 221, 255}},
        {(float)(kPi / 3.2), 50 * kPi / 3.2, {255, 255, 255, 255}},
        {(float)(3 * kPi / 3.2), 150 * kPi / 3.2, {255, 245, 210, 255}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t);
        const std::vector<Call> calls = Record(Ascendant_V1, CX, CY, 30.0f, c.t);
        const std::vector<Call> heads = OfOp(calls, Op::Circle);
        ASSERT_EQ(heads.size(), 1u);
        EXPECT_TRUE(ColorNear(heads[0].col[0], c.head));
        const std::vector<Call> segs = OfOp(calls, Op::LineEx);
        ASSERT_EQ(segs.size(), 480u);  // ten back arcs and ten front arcs of 24 segments
        for (int i = 0; i < 10; i++) {
            const double back = fmod(36.0 * i + c.hueShift, 360.0), front = fmod(back + 180.0, 360.0);
            EXPECT_TRUE(ColorNear(segs[24 * i].col[0], Hsv(back, 150), 1)) << "back arc " << i;
            EXPECT_TRUE(ColorNear(segs[240 + 24 * i].col[0], Hsv(front, 220), 1)) << "front arc " << i;
        }
    }
    // Arc 0 of the back half starts on the left end of the ellipse, arc 0 of the front half on the right end;
    // back arcs stay above the ellipse's centre line, front arcs below it, thick 0.16r and 0.1r.
    const std::vector<Call> segs = OfOp(Record(Ascendant_V1, CX, CY, 30.0f, 0.0f), Op::LineEx);
    const float hy = CY - 28.5f;
    EXPECT_NEAR(segs[0].f[0], CX - 39.0f, 1e-3f);
    EXPECT_NEAR(segs[0].f[1], hy, 1e-3f);
    EXPECT_NEAR(segs[240].f[0], CX + 39.0f, 1e-3f);
    EXPECT_NEAR(segs[240].f[1], hy, 1e-3f);
    EXPECT_NEAR(segs[239].f[2], CX + 39.0f, 1e-3f);  // the back half ends where the front half starts
    for (int k = 0; k < 480; k++) {
        if (k < 240) EXPECT_LE(segs[k].f[3], hy + 1e-3f) << k;
        else EXPECT_GE(segs[k].f[3], hy - 1e-3f) << k;
        EXPECT_NEAR(segs[k].f[4], k < 240 ? 4.8f : 3.0f, 1e-4f) << k;
    }
    EXPECT_NEAR(segs[240 + 119].f[3], hy + 13.8f, 1e-3f);  // the lowest point, front arc 4's end: 0.46r below
}

TEST(AscendantV1, RoundEyesAreCreamDiscsWithGoldIrises) {
    const std::vector<Call> discs = OfOp(Record(Ascendant_V1, CX, CY, 30.0f, 0.0f), Op::CircleV);
    ASSERT_EQ(discs.size(), 6u);
    struct Want { float x, y, radius; Color col; } want[] = {
        {CX, CY, 46.5f, {255, 240, 190, 26}},       {CX, CY, 39.0f, {255, 225, 140, 30}},
        {CX - 9.6f, CY - 1.5f, 4.5f, {255, 250, 220, 255}}, {CX + 9.6f, CY - 1.5f, 4.5f, {255, 250, 220, 255}},
        {CX - 9.6f, CY - 1.5f, 2.1f, {255, 215, 90, 255}},  {CX + 9.6f, CY - 1.5f, 2.1f, {255, 215, 90, 255}},
    };
    for (int k = 0; k < 6; k++) {
        EXPECT_NEAR(discs[k].f[0], want[k].x, 1e-3f) << k;
        EXPECT_NEAR(discs[k].f[1], want[k].y, 1e-3f) << k;
        EXPECT_NEAR(discs[k].f[2], want[k].radius, 1e-3f) << k;
        EXPECT_TRUE(ColorNear(discs[k].col[0], want[k].col)) << k;
    }
}

// ---- wings, petals and the cone ----------------------------------------------------------------------------

TEST(AscendantTriangles, EveryFeatherPetalAndConeHalfShowsAtEveryTime) {
    struct Case { const char *name; SkinDrawFn fn; size_t count; } cases[] = {
        {"Seraph", Ascendant_Seraph, 6 + 48}, {"Lotus", Ascendant_Lotus, 7 + 48}, {"Judgement", Ascendant_Judgement, 2 + 48},
    };
    for (const Case &c : cases)
        for (float r : {30.0f, 20.0f})
            for (float t : {0.0f, 0.4f, 1.1f, 2.0f, 2.9f, 4.3f, 7.7f, 13.0f, 250.3f, 4321.9f}) {
                const std::vector<Call> tris = OfOp(Record(c.fn, CX, CY, r, t), Op::Triangle);
                ASSERT_EQ(tris.size(), c.count) << c.name;
                for (size_t k = 0; k < tris.size(); k++)
                    EXPECT_LT(Cross(tris[k]), -0.1f) << c.name << " triangle " << k << ", r = " << r << ", t = " << t;
            }
}

TEST(AscendantTriangles, ShapesAtTimeZero) {
    // Vertices in units of r from the centre, in the order passed, and alpha.
    struct Case {
        const char *name;
        SkinDrawFn fn;
        int index;
        float v[6];
        int alpha;
    } cases[] = {
        // Seraph: roots 0.65r either side, tips at about (-+2.33, -0.28), (-+2.10, -0.39), (-+1.51, -0.47).
        {"left feather 0", Ascendant_Seraph, 0, {-0.65f, -0.13f, -1.6388f, -0.5622f, -2.3309f, -0.2794f}, 230},
        {"left feather 1", Ascendant_Seraph, 1, {-0.65f, 0.13f, -1.5030f, -0.5070f, -2.1002f, -0.3919f}, 190},
        {"left feather 2", Ascendant_Seraph, 2, {-0.65f, 0.39f, -1.1555f, -0.4346f, -1.5093f, -0.4729f}, 150},
        {"right feather 0", Ascendant_Seraph, 3, {0.65f, -0.13f, 2.3309f, -0.2794f, 1.6388f, -0.5622f}, 230},
        {"right feather 1", Ascendant_Seraph, 4, {0.65f, 0.13f, 2.1002f, -0.3919f, 1.5030f, -0.5070f}, 190},
        {"right feather 2", Ascendant_Seraph, 5, {0.65f, 0.39f, 1.5093f, -0.4729f, 1.1555f, -0.4346f}, 150},
        // Lotus: petals 0.32r wide on y = +1.3, tips at y = +0.45, the outermost at about -+0.82.
        {"petal k = -3", Ascendant_Lotus, 0, {-0.2775f, 1.3f, 0.0425f, 1.3f, -0.8225f, 0.45f}, 131},
        {"petal k = 0", Ascendant_Lotus, 3, {-0.16f, 1.3f, 0.16f, 1.3f, 0.0f, 0.45f}, 140},
        {"petal k = +1", Ascendant_Lotus, 4, {-0.1157f, 1.3f, 0.2043f, 1.3f, 0.3103f, 0.45f}, 190},
        {"petal k = +3", Ascendant_Lotus, 6, {-0.0425f, 1.3f, 0.2775f, 1.3f, 0.8225f, 0.45f}, 148},
        // Judgement: A, C, B then A, D, C.
        {"cone first half", Ascendant_Judgement, 0, {-0.47f, -2.6f, 1.0f, 1.0f, 0.47f, -2.6f}, 70},
        {"cone second half", Ascendant_Judgement, 1, {-0.47f, -2.6f, -1.0f, 1.0f, 1.0f, 1.0f}, 70},
    };
    for (const Case &c : cases) {
        const std::vector<Call> tris = OfOp(Record(c.fn, CX, CY, 30.0f, 0.0f), Op::Triangle);
        const Call &tr = tris[c.index];
        for (int k = 0; k < 6; k++)
            EXPECT_NEAR(tr.f[k], (k % 2 ? CY : CX) + 30.0f * c.v[k], 0.01f * 30.0f) << c.name << " coordinate " << k;
        EXPECT_EQ(tr.col[0].a, c.alpha) << c.name;
    }
}

TEST(AscendantSeraph, WingsAreMirrorImagesThatFlutterInStep) {
    for (float t : {0.3f, 1.7f, 5.9f, 88.8f}) {
        const std::vector<Call> tris = OfOp(Record(Ascendant_Seraph, CX, CY, 30.0f, t), Op::Triangle);
        for (int k = 0; k < 3; k++) {
            const Call &l = tris[k], &r = tris[3 + k];  // left P1 P2 P3, right P1 P3 P2
            const int match[6] = {0, 1, 4, 5, 2, 3};
            for (int v = 0; v < 6; v += 2) {
                EXPECT_NEAR(r.f[match[v]] - CX, CX - l.f[v], 1e-3f) << "t = " << t << ", feather " << k;
                EXPECT_NEAR(r.f[match[v] + 1], l.f[v + 1], 1e-3f) << "t = " << t << ", feather " << k;
            }
        }
    }
    // The halo: a closed flat ellipse 0.57r x 0.17r, 1.35r above the centre.
    const std::vector<Call> segs = OfOp(Record(Ascendant_Seraph, CX, CY, 30.0f, 0.0f), Op::LineEx);
    ASSERT_EQ(segs.size(), 24u);
    EXPECT_NEAR(segs[0].f[0], CX + 17.1f, 1e-3f);
    EXPECT_NEAR(segs[0].f[1], CY - 40.5f, 1e-3f);
    EXPECT_NEAR(segs[23].f[2], segs[0].f[0], 1e-3f);
    EXPECT_NEAR(segs[23].f[3], segs[0].f[1], 1e-3f);
    EXPECT_NEAR(segs[5].f[3], CY - 40.5f + 5.1f, 1e-3f);  // the bottom of the ellipse, a quarter way round
    EXPECT_TRUE(ColorNear(segs[0].col[0], {255, 233, 184, 235}));
    EXPECT_NEAR(segs[0].f[4], 1.5f, 1e-4f);
}

// ---- pixel sizes -------------------------------------------------------------------------------------------

TEST(AscendantPixels, ColumnBarHorizonAndTrackHaveTheirWholePixelSizes) {
    struct Case {
        const char *name;
        SkinDrawFn fn;
        Op op;
        float r, cx, cy;
        int n;
        float want[4];
    } cases[] = {
        // column: 54 x 75 (36 x 50), bottom edge at the centre's height
        {"column", Ascendant_Apotheosis, Op::RectangleGradientV, 30, 367, 466, 4, {340, 391, 54, 75}},
        {"column", Ascendant_Apotheosis, Op::RectangleGradientV, 20, 367, 466, 4, {349, 416, 36, 50}},
        // bar: 6 x 108 (4 x 72), left edge trunc(cx - 3) (trunc(cx - 2))
        {"bar", Ascendant_Judgement, Op::Rectangle, 30, 367, 466, 4, {364, 388, 6, 108}},
        {"bar", Ascendant_Judgement, Op::Rectangle, 20, 367, 466, 4, {365, 414, 4, 72}},
        {"bar", Ascendant_Judgement, Op::Rectangle, 30, 367.5f, 466.5f, 4, {364, 388, 6, 108}},
        // horizon: at trunc(cy + 16.5) (trunc(cy + 11)), 54 (36) pixels either side
        {"horizon", Ascendant_Dawn, Op::Line, 30, 367.5f, 466.7f, 4, {313, 483, 421, 483}},
        {"horizon", Ascendant_Dawn, Op::Line, 20, 367.5f, 466.7f, 4, {331, 477, 403, 477}},
        // track: radius trunc(1.23r)
        {"track", Ascendant_Flawless, Op::CircleLines, 30, 367.5f, 466.7f, 3, {367, 466, 36}},
        {"track", Ascendant_Flawless, Op::CircleLines, 20, 367.5f, 466.7f, 3, {367, 466, 24}},
    };
    for (const Case &c : cases) {
        const std::vector<Call> got = OfOp(Record(c.fn, c.cx, c.cy, c.r, 0.5f), c.op);
        ASSERT_EQ(got.size(), 1u) << c.name;
        for (int k = 0; k < c.n; k++) EXPECT_EQ(got[0].f[k], c.want[k]) << c.name << " r = " << c.r << " arg " << k;
    }
    const std::vector<Call> col = OfOp(Record(Ascendant_Apotheosis, CX, CY, 30, 0), Op::RectangleGradientV);
    EXPECT_TRUE(ColorNear(col[0].col[0], {255, 235, 180, 140}));
    EXPECT_TRUE(ColorNear(col[0].col[1], {255, 235, 180, 0}));
}

TEST(AscendantPixels, BarAlphaPulsesBetweenFiftyAndOneThirty) {
    struct Case { float t; int alpha; } cases[] = {
        {0.0f, 90}, {(float)(kPi / 8), 130}, {(float)(3 * kPi / 8), 50}, {1.0f, 59},
    };
    for (const Case &c : cases) {
        const std::vector<Call> bar = OfOp(Record(Ascendant_Judgement, CX, CY, 30, c.t), Op::Rectangle);
        EXPECT_NEAR(bar[0].col[0].a, c.alpha, 1) << "t = " << c.t;  // trunc(90 + 40 sin 4t)
    }
}

// ---- the spinning rings ------------------------------------------------------------------------------------

TEST(AscendantHierarch, EachRingIsBehindTheHeadWhileItsHeightIsPositive) {
    // h(i) = (A/30) r sin(w t + psi) with A = 20, 26, 14, w = 0.9, 0.7, 1.15, psi = 0, 2, 4; rotation 0.4 psi.
    const double amp[3] = {20, 26, 14}, rate[3] = {0.9, 0.7, 1.15}, phase[3] = {0, 2, 4};
    for (float t : {0.0f, 1.0f, 2.5f, 4.0f, 6.0f, 9.3f, 40.2f}) {
        SCOPED_TRACE(t);
        const std::vector<Call> calls = Record(Ascendant_Hierarch, CX, CY, 30.0f, t);
        std::vector<int> wantOrder;
        for (int pass = 0; pass < 2; pass++)
            for (int i = 0; i < 3; i++) {
                const double h = amp[i] * sin(rate[i] * t + phase[i]);
                if ((h > 0) == (pass == 0)) wantOrder.push_back(i);
            }
        // The rings as painted: blocks of 32 segments, the head between them.
        std::vector<int> gotOrder;
        int behind = -1;
        size_t k = 0;
        while (k < calls.size()) {
            if (calls[k].op == Op::Circle) { behind = (int)gotOrder.size(); k++; continue; }
            if (calls[k].op != Op::LineEx) { k++; continue; }
            const Call &s0 = calls[k], &s8 = calls[k + 8];
            const double rot = atan2(s0.f[1] - CY, s0.f[0] - CX);
            int ring = -1;
            for (int i = 0; i < 3; i++)
                if (fabs(rot - 0.4 * phase[i]) < 1e-3) ring = i;
            ASSERT_GE(ring, 0) << "a ring at rotation " << rot;
            EXPECT_NEAR(hypot(s0.f[0] - CX, s0.f[1] - CY), 44.1, 1e-3);  // long radius 1.47r
            const double h = amp[ring] * sin(rate[ring] * t + phase[ring]);
            EXPECT_NEAR(hypot(s8.f[0] - CX, s8.f[1] - CY), fabs(h), 2e-3) << "short radius of ring " << ring;
            EXPECT_NEAR(s0.f[4], 2.1f, 1e-4f);
            EXPECT_TRUE(ColorNear(s0.col[0], {255, 224, 140, 230}));
            gotOrder.push_back(ring);
            k += 32;
        }
        EXPECT_EQ(gotOrder, wantOrder);
        int wantBehind = 0;
        for (int i = 0; i < 3; i++) wantBehind += amp[i] * sin(rate[i] * t + phase[i]) > 0;
        EXPECT_EQ(behind, wantBehind);
    }
    // At t = 0 ring 0 is a flat line 2.94r long in front of the head.
    const std::vector<Call> calls = Record(Ascendant_Hierarch, CX, CY, 30.0f, 0.0f);
    size_t head = 0;
    while (calls[head].op != Op::Circle) head++;
    EXPECT_EQ(head, 32u);  // only ring 1 behind
    for (int s = 0; s < 32; s++) EXPECT_EQ(calls[head + 1 + s].f[1], CY) << s;
    EXPECT_NEAR(calls[head + 1 + 16].f[0], CX - 44.1f, 1e-3f);
}

// ---- the bobbing lotus head --------------------------------------------------------------------------------

TEST(AscendantLotus, HeadStepsInWholePixelsWhileEyesFollowSmoothly) {
    // Head y = trunc(cy - 6 + 4.2 sin 1.5t) at r = 30; eyes at cy + (-0.24 + 0.14 sin 1.5t) r.
    struct Case { float cy, t; float headY, eyeY; } cases[] = {
        {CY, 0.0f, 460, 458.8f},
        {CY, (float)(kPi / 3), 464, 463.0f},  // lowest: 1.8 pixels above cy
        {CY, (float)kPi, 455, 454.6f},        // highest: 10.2 pixels above cy
        {CY, 0.2f, 461, 460.0412f},
        {466.5f, (float)kPi, 456, 455.1f},    // truncated once, after the bob is added
    };
    for (const Case &c : cases) {
        const std::vector<Call> calls = Record(Ascendant_Lotus, CX, c.cy, 30.0f, c.t);
        const std::vector<Call> heads = OfOp(calls, Op::Circle);
        ASSERT_EQ(heads.size(), 1u);
        EXPECT_EQ(heads[0].f[0], CX);
        EXPECT_EQ(heads[0].f[1], c.headY) << "t = " << c.t;
        const std::vector<Call> tris = OfOp(calls, Op::Triangle);
        EXPECT_NEAR(tris[tris.size() - 1].f[1], c.eyeY, 2e-3f) << "t = " << c.t;
    }
    // The glow over the petals.
    const std::vector<Call> discs = OfOp(Record(Ascendant_Lotus, CX, CY, 30.0f, 0.0f), Op::CircleV);
    EXPECT_NEAR(discs[0].f[1], CY + 39.0f, 1e-3f);
    EXPECT_NEAR(discs[0].f[2], 33.0f, 1e-3f);
    EXPECT_TRUE(ColorNear(discs[0].col[0], {255, 220, 150, 60}));
}

// ---- rising motes ------------------------------------------------------------------------------------------

TEST(AscendantMotes, EachMoteRisesOnItsLoopAndFadesAsDesigned) {
    // Heights in units of r: y = y0 - dy p. Sine motes have alpha trunc(peak sin(pi p)); the column's motes
    // fade from 255 at the start to 0. At t = 0 mote i starts at p = Hash01(i).
    struct Case {
        const char *name;
        SkinDrawFn fn;
        size_t first, count;  // among the drawing's DrawCircleV calls (a sparkle's hub is one)
        float (*y0)(float t);
        float dy, rate;
        bool fades;
        int peak;
        float (*x)(int i, float p);
        float size;  // radius (hub: 0.3 of the sparkle's size) in units of r; 0 = Hash01-driven
    } cases[] = {
        {"Apotheosis", Ascendant_Apotheosis, 0, 12, [](float) { return -0.35f; }, 2.1f, 0.4f, true, 255,
         [](int i, float p) { return 1.6f * (Hash01(i + 8.0f) - 0.5f) * (1.0f - 0.4f * p); }, 0.0f},
        {"Dawn", Ascendant_Dawn, 0, 6, [](float) { return 1.0f; }, 2.3f, 0.25f, false, 220,
         [](int i, float) { return 3.0f * (Hash01(i + 6.0f) - 0.5f); }, 0.05f},
        {"Lotus", Ascendant_Lotus, 1, 5, [](float t) { return 0.6f + 0.3f * 0.14f * (float)sin(1.5 * t); }, 2.1f,
         0.3f, false, 200, [](int i, float) { return 2.0f * (Hash01(i + 9.0f) - 0.5f); }, 0.045f},
        {"Judgement", Ascendant_Judgement, 0, 5, [](float) { return 0.7f; }, 2.8f, 0.28f, false, 230,
         [](int i, float) { return -0.55f + 1.1f * Hash01(i + 2.0f); }, 0.3f * 0.075f},
    };
    const float times[] = {0.0f, 0.05f, 0.8f, 1.9f, 2.6f, 3.3f, 4.4f, 7.1f, 19.6f, 503.25f, 12345.6f};
    for (const Case &c : cases)
        for (float t : times) {
            const std::vector<Call> discs = OfOp(Record(c.fn, CX, CY, 30.0f, t), Op::CircleV);
            ASSERT_GE(discs.size(), c.first + c.count) << c.name;
            for (size_t i = 0; i < c.count; i++) {
                const Call &d = discs[c.first + i];
                const double p = (c.y0(t) - (d.f[1] - CY) / 30.0) / c.dy;
                const std::string where = std::string(c.name) + " mote " + std::to_string(i) + ", t = " +
                                          std::to_string(t);
                EXPECT_GE(p, -1e-4) << where;
                EXPECT_LT(p, 1.0 + 1e-4) << where;
                const double expect = fmod(Hash01((float)i) + (double)c.rate * t, 1.0);
                EXPECT_NEAR(std::min(fabs(p - expect), 1.0 - fabs(p - expect)), 0.0, 2e-3) << where;
                const double alpha = c.fades ? (1.0 - p) * 255.0 : c.peak * sin(kPi * p);
                EXPECT_NEAR(d.col[0].a, std::max(0.0, alpha), 1.5) << where;
                EXPECT_LE(d.col[0].a, c.peak) << where;
                EXPECT_EQ(d.col[0].r, 255);
                EXPECT_EQ(d.col[0].g, 233);
                EXPECT_EQ(d.col[0].b, 184);
                EXPECT_NEAR((d.f[0] - CX) / 30.0, c.x((int)i, (float)p), 1e-3) << where;
                const float size = c.size > 0 ? c.size : 0.04f + 0.05f * Hash01(i + 3.0f);
                EXPECT_NEAR(d.f[2], size * 30.0f, 1e-3f) << where;
            }
        }
}

// ---- the progress ring -------------------------------------------------------------------------------------

TEST(AscendantFlawless, RingFillsOverTheCycleThenSparkles) {
    // f = fmod(0.3t, 1), g = min(1, f/0.85): the arc runs from the top to angle 2 pi g - pi/2 at radius 1.23r.
    struct Case { float t; double g; int glow; bool sparkle; } cases[] = {
        {0.0f, 0.0, 30, false},
        {1.5f, 0.45 / 0.85, 30, false},
        {2.8f, 0.84 / 0.85, 30, false},
        {2.9f, 1.0, 100, true},
        {3.3f, 1.0, 100, true},
        {3.4f, 0.02 / 0.85, 30, false},   // the cycle has restarted
        {10.0f + 1.5f, 0.45 / 0.85, 30, false},
    };
    for (float r : {30.0f, 20.0f})
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << "t = " << c.t << ", r = " << r);
            const std::vector<Call> calls = Record(Ascendant_Flawless, CX, CY, r, c.t);
            const std::vector<Call> discs = OfOp(calls, Op::CircleV);
            EXPECT_EQ(discs[0].col[0].a, c.glow);
            EXPECT_NEAR(discs[0].f[2], 1.35f * r, 1e-3f);
            const std::vector<Call> segs = OfOp(calls, Op::LineEx);
            ASSERT_EQ(segs.size(), 24u + (c.sparkle ? 2u : 0u) + 32u);
            const double rad = 1.23 * r;  // 36.9 (24.6), not truncated
            EXPECT_NEAR(segs[0].f[0], CX, 1e-3f);
            EXPECT_NEAR(segs[0].f[1], CY - rad, 1e-3f);
            const double end = 2.0 * kPi * c.g - kPi / 2;
            EXPECT_NEAR(segs[23].f[2], CX + rad * cos(end), 2e-3 * r);
            EXPECT_NEAR(segs[23].f[3], CY + rad * sin(end), 2e-3 * r);
            EXPECT_TRUE(ColorNear(segs[0].col[0], {232, 184, 74, 255}));
            if (c.sparkle) {
                const double f = fmod(0.3 * c.t, 1.0);
                const double size = 0.3 * r * sin((f - 0.85) / 0.15 * kPi);
                EXPECT_NEAR((segs[24].f[2] - segs[24].f[0]) / 2.0, size, 2e-3 * r);
                EXPECT_NEAR(segs[24].f[1], CY - 0.62f * r, 1e-3f);
                EXPECT_NEAR((segs[24].f[0] + segs[24].f[2]) / 2.0, CX + 0.62f * r, 1e-3f);
            }
        }
    // At t = 0 the arc has no length.
    for (const Call &s : OfOp(Record(Ascendant_Flawless, CX, CY, 30.0f, 0.0f), Op::LineEx)) {
        if (s.col[0].r != 232) break;
        EXPECT_EQ(s.f[0], s.f[2]);
        EXPECT_EQ(s.f[1], s.f[3]);
    }
}

// ---- beam, rainbow rays and the circling star --------------------------------------------------------------

TEST(AscendantPrism, SixRaysFanDownToTheRightInRainbowOrder) {
    const Color palette[6] = {
        {255, 90, 90, 200}, {255, 176, 74, 200}, {255, 233, 90, 200},
        {90, 222, 122, 200}, {90, 184, 255, 200}, {160, 106, 255, 200},
    };
    for (float t : {0.0f, 0.9f, 6.4f}) {
        const std::vector<Call> segs = OfOp(Record(Ascendant_Prism, CX, CY, 30.0f, t), Op::LineEx);
        // beam from the upper left
        EXPECT_NEAR(segs[0].f[0], CX - 66.0f, 1e-3f);
        EXPECT_NEAR(segs[0].f[1], CY - 51.0f, 1e-3f);
        EXPECT_NEAR(segs[0].f[2], CX - 6.0f, 1e-3f);
        EXPECT_NEAR(segs[0].f[3], CY - 6.0f, 1e-3f);
        for (int i = 0; i < 6; i++) {
            const Call &ray = segs[1 + i];
            const double a = 0.03 * sin(2.0 * t + i) + 0.35 + 0.11 * i;
            EXPECT_NEAR(ray.f[0], CX + 6.0f, 1e-3f);
            EXPECT_NEAR(ray.f[1], CY + 6.0f, 1e-3f);
            EXPECT_NEAR(ray.f[2], CX + 6.0 + 63.0 * cos(a), 2e-3) << "ray " << i << ", t = " << t;
            EXPECT_NEAR(ray.f[3], CY + 6.0 + 63.0 * sin(a), 2e-3) << "ray " << i << ", t = " << t;
            EXPECT_TRUE(ColorNear(ray.col[0], palette[i])) << "ray " << i;
        }
    }
}

TEST(AscendantDawn, StarCirclesClockwiseOverTheFaceAndRaysTurn) {
    struct Case { float t; } cases[] = {{0.0f}, {1.0f}, {(float)(kPi / 1.4)}, {9.7f}};
    for (const Case &c : cases) {
        const std::vector<Call> calls = Record(Ascendant_Dawn, CX, CY, 30.0f, c.t);
        const std::vector<Call> discs = OfOp(calls, Op::CircleV);
        const Call &hub = discs.back();
        EXPECT_NEAR(hub.f[0], CX + 21.0 * cos(0.7 * c.t), 2e-3) << "t = " << c.t;
        EXPECT_NEAR(hub.f[1], CY - 8.1 + 12.0 * sin(0.7 * c.t), 2e-3) << "t = " << c.t;
        EXPECT_NEAR(hub.col[0].a, (int)((0.6 + 0.4 * sin(3.0 * c.t)) * 200.0), 1) << "t = " << c.t;
        const std::vector<Call> segs = OfOp(calls, Op::LineEx);
        for (int i = 0; i < 12; i++) {
            const double a = kPi / 6 * i + 0.25 * c.t;
            EXPECT_NEAR(segs[i].f[0], CX + 29.4 * cos(a), 2e-3) << "ray " << i;
            EXPECT_NEAR(segs[i].f[1], CY + 29.4 * sin(a), 2e-3) << "ray " << i;
            EXPECT_NEAR(segs[i].f[2], CX + 52.5 * cos(a), 2e-3) << "ray " << i;
            EXPECT_NEAR(segs[i].f[3], CY + 52.5 * sin(a), 2e-3) << "ray " << i;
        }
    }
}

// ---- what the other checks leave out: flutter, pulses, and the colours and widths of the plain strokes ------

TEST(AscendantMotion, FeathersFlutterAndLightsPulseOnTheirOwnClocks) {
    for (float t : {0.3f, 1.7f, 5.9f, 88.8f}) {
        SCOPED_TRACE(testing::Message() << "t = " << t);
        // Feather k turns to psi = 0.15 + 0.5k - 0.12 sin(k + 2.2t) about its root, the same on both sides.
        const std::vector<Call> tris = OfOp(Record(Ascendant_Seraph, CX, CY, 30.0f, t), Op::Triangle);
        for (int k = 0; k < 3; k++) {
            const double psi = 0.15 + 0.5 * k - 0.12 * sin(k + 2.2 * t);
            const double rootY = -0.13 + 0.26 * k;
            const double midX = -(0.65 + cos(psi)), midY = rootY - 0.55 * sin(psi) - 0.35;
            const double tipX = -(0.65 + 1.7 * cos(psi)), tipY = rootY - sin(psi);
            const Call &l = tris[k];  // left wing: root, middle, tip
            EXPECT_NEAR(l.f[2], CX + 30.0 * midX, 2e-3) << "feather " << k;
            EXPECT_NEAR(l.f[3], CY + 30.0 * midY, 2e-3) << "feather " << k;
            EXPECT_NEAR(l.f[4], CX + 30.0 * tipX, 2e-3) << "feather " << k;
            EXPECT_NEAR(l.f[5], CY + 30.0 * tipY, 2e-3) << "feather " << k;
        }
        // The brow light: 0.62r (0.55 + 0.2 sin 3t) about (0, -0.55), after the twelve motes.
        const std::vector<Call> discs = OfOp(Record(Ascendant_Apotheosis, CX, CY, 30.0f, t), Op::CircleV);
        ASSERT_EQ(discs.size(), 13u);  // twelve motes, then the brow
        const Call &brow = discs[12];
        EXPECT_NEAR(brow.f[0], CX, 1e-3f);
        EXPECT_NEAR(brow.f[1], CY - 16.5f, 1e-3f);
        EXPECT_NEAR(brow.f[2], 18.6 * (0.55 + 0.2 * sin(3.0 * t)), 2e-3);
        EXPECT_TRUE(ColorNear(brow.col[0], {255, 248, 230, 120}));
        // The glint: a star of size (0.1 + 0.13 |sin 2.6t|) r at (-0.4, -0.47), after beam, rays and facet ring.
        const std::vector<Call> segs = OfOp(Record(Ascendant_Prism, CX, CY, 30.0f, t), Op::LineEx);
        ASSERT_EQ(segs.size(), 1u + 6u + 32u + 2u);
        const double size = (0.1 + 0.13 * fabs(sin(2.6 * t))) * 30.0;
        EXPECT_NEAR(segs[39].f[0], CX - 12.0 - size, 2e-3);
        EXPECT_NEAR(segs[39].f[2], CX - 12.0 + size, 2e-3);
        EXPECT_NEAR(segs[39].f[1], CY - 14.1, 2e-3);
        EXPECT_NEAR(segs[39].f[4], 0.35 * size, 2e-3);
    }
}

TEST(AscendantStrokes, PlainStrokesAndFillsHaveTheirColoursAndWidths) {
    // At t = 0.5 (no sparkle on the progress ring yet): the call of a kind at an index, its colour and, for a
    // thick line, its thickness in pixels at r = 30 (0 where there is none to check).
    struct Case {
        const char *name;
        SkinDrawFn fn;
        Op op;
        size_t index;
        Color col;
        float thickness;
    } cases[] = {
        {"left feather", Ascendant_Seraph, Op::Triangle, 0, {255, 244, 214, 230}, 0},
        {"right feather", Ascendant_Seraph, Op::Triangle, 5, {255, 244, 214, 150}, 0},
        {"petal", Ascendant_Lotus, Op::Triangle, 3, {255, 222, 138, 190}, 0},  // k = 0: trunc((0.7 + 0.3 sin 1) 200)
        {"cone", Ascendant_Judgement, Op::Triangle, 1, {255, 240, 200, 70}, 0},
        {"beam", Ascendant_Prism, Op::LineEx, 0, {255, 255, 255, 160}, 3.6f},
        {"violet ray", Ascendant_Prism, Op::LineEx, 6, {160, 106, 255, 200}, 2.7f},
        {"facet ring", Ascendant_Prism, Op::LineEx, 7, {255, 255, 255, 140}, 0.6f},
        {"sun ray", Ascendant_Dawn, Op::LineEx, 11, {255, 180, 100, 110}, 2.4f},
        {"horizon", Ascendant_Dawn, Op::Line, 0, {255, 150, 90, 120}, 0},
        {"track", Ascendant_Flawless, Op::CircleLines, 0, {200, 160, 80, 90}, 0},
        {"progress arc", Ascendant_Flawless, Op::LineEx, 23, {232, 184, 74, 255}, 1.8f},
        {"facet", Ascendant_Flawless, Op::LineEx, 24, {200, 160, 80, 150}, 0.75f},
    };
    for (const Case &c : cases) {
        const std::vector<Call> got = OfOp(Record(c.fn, CX, CY, 30.0f, 0.5f), c.op);
        ASSERT_GT(got.size(), c.index) << c.name;
        EXPECT_TRUE(ColorNear(got[c.index].col[0], c.col)) << c.name;
        if (c.thickness > 0) {
            EXPECT_NEAR(got[c.index].f[4], c.thickness, 1e-4f) << c.name;
        }
    }
    // The two plain ellipse outlines: the facet ring round the prism's face, radius 0.9r; the upright facet over
    // the white head, 0.4r x 1.0r. Their first point lies on the +x axis, a quarter of the way round on +y.
    struct Outline { const char *name; SkinDrawFn fn; size_t first; float rx, ry; } outlines[] = {
        {"prism facet ring", Ascendant_Prism, 7, 27.0f, 27.0f},
        {"white head facet", Ascendant_Flawless, 24, 12.0f, 30.0f},
    };
    for (const Outline &o : outlines) {
        const std::vector<Call> segs = OfOp(Record(o.fn, CX, CY, 30.0f, 0.5f), Op::LineEx);
        ASSERT_GE(segs.size(), o.first + 32) << o.name;
        EXPECT_NEAR(segs[o.first].f[0], CX + o.rx, 1e-3f) << o.name;
        EXPECT_NEAR(segs[o.first].f[1], CY, 1e-3f) << o.name;
        EXPECT_NEAR(segs[o.first + 7].f[2], CX, 1e-3f) << o.name;
        EXPECT_NEAR(segs[o.first + 7].f[3], CY + o.ry, 1e-3f) << o.name;
        EXPECT_NEAR(segs[o.first + 31].f[2], CX + o.rx, 1e-3f) << o.name;
    }
}
