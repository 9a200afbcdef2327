// Cartographer row: the pixel sizes, starting poses, pulses and facing triangles of its eight emblems, checked
// against numbers worked out by hand from the design notes rather than against the drawing code.
#include <gtest/gtest.h>
#include <math.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "drawcheck.h"
#include "skins/cartographer/cartographer.h"

namespace {

const float CX = 367.0f, CY = 466.0f;  // a whole-pixel centre, as the picker's previews have
const double kPi = 3.14159265358979;

typedef void (*Draw)(float, float, float, float);

// Pixel position of the offset (x, y) in units of r.
double X(double x, double r) { return CX + x * r; }
double Y(double y, double r) { return CY + y * r; }

std::string Col(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

}  // namespace

// Five emblems start with a faint glow disc, three start straight with the head; every head is an opaque disc at
// the truncated centre with a whole-pixel radius.
TEST(CartographerRow, GlowDiscsAndHeadDiscs) {
    struct Case {
        const char *name;
        Draw fn;
        float glow;  // glow radius in units of r, 0 for none
        Color glowCol, headCol;  // head colour at t = 0
    } cases[] = {
        {"compass", Cartographer_V1, 1.28f, {210, 180, 120, 24}, {215, 182, 120, 255}},
        {"gauge", Cartographer_V2, 1.2f, {210, 180, 120, 18}, {70, 55, 40, 255}},
        {"route", Cartographer_V3, 1.3f, {255, 215, 120, 20}, {30, 35, 70, 255}},
        {"map", Cartographer_V4, 0.0f, {}, {215, 190, 140, 255}},
        {"globe", Cartographer_V5, 1.2f, {80, 180, 255, 18}, {60, 110, 140, 255}},
        {"waves", Cartographer_V6, 1.2f, {80, 190, 200, 18}, {40, 80, 95, 255}},
        {"hanging", Cartographer_V7, 0.0f, {}, {95, 65, 40, 255}},
        {"cairn", Cartographer_V8, 0.0f, {}, {150, 150, 155, 255}},
    };
    for (const Case &c : cases)
        for (float r : {30.0f, 20.0f}) {
            SCOPED_TRACE(std::string(c.name) + " r = " + std::to_string((int)r));
            // a centre off the pixel grid, to see the head's truncation
            const std::vector<Call> calls = Record(c.fn, CX + 0.7f, CY + 0.9f, r, 0.0f);
            ASSERT_GE(calls.size(), 2u);
            size_t h = 0;
            if (c.glow > 0.0f) {
                ASSERT_EQ(Op::CircleV, calls[0].op);
                EXPECT_FLOAT_EQ(CX + 0.7f, calls[0].f[0]);
                EXPECT_FLOAT_EQ(CY + 0.9f, calls[0].f[1]);
                EXPECT_NEAR(c.glow * r, calls[0].f[2], 1e-4);
                EXPECT_TRUE(SameColor(c.glowCol, calls[0].col[0])) << Col(calls[0].col[0]);
            } else {
                EXPECT_EQ(Op::Circle, calls[0].op) << "no glow: the head comes first";
            }
            // the head (the compass paints its rays between glow and head)
            while (h < calls.size() && calls[h].op != Op::Circle) h++;
            ASSERT_LT(h, calls.size());
            EXPECT_EQ(CX, calls[h].f[0]);
            EXPECT_EQ(CY, calls[h].f[1]);
            EXPECT_EQ(r, calls[h].f[2]);
            EXPECT_TRUE(SameColor(c.headCol, calls[h].col[0])) << Col(calls[h].col[0]);
        }
}

// The last marks of six emblems are a pair mirrored about the vertical axis, the left one painted first.
TEST(CartographerRow, EyesAreMirroredPairsLeftFirst) {
    struct Case {
        const char *name;
        Draw fn;
        Op op;  // CircleV for round eyes, Triangle for filled ellipses (a fan of 24 each)
        double x, y, rx, ry;
        Color col;
    } cases[] = {
        {"gauge", Cartographer_V2, Op::Triangle, 0.26, -0.15, 0.09, 0.12, {225, 200, 150, 240}},
        {"route", Cartographer_V3, Op::CircleV, 0.28, -0.02, 0.08, 0.08, {255, 235, 180, 255}},
        {"globe", Cartographer_V5, Op::CircleV, 0.26, -0.3, 0.06, 0.06, {230, 245, 255, 230}},
        {"waves", Cartographer_V6, Op::Triangle, 0.26, -0.1, 0.09, 0.12, {225, 240, 240, 230}},
        {"hanging", Cartographer_V7, Op::Triangle, 0.26, 0.35, 0.08, 0.11, {45, 30, 15, 255}},
        {"cairn", Cartographer_V8, Op::Triangle, 0.26, 0.1, 0.09, 0.12, {60, 60, 68, 255}},
    };
    const double r = 30.0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Call> calls = Record(c.fn, CX, CY, (float)r, 1.3f);
        if (c.op == Op::CircleV) {
            ASSERT_GE(calls.size(), 2u);
            for (int side = 0; side < 2; side++) {
                const Call &e = calls[calls.size() - 2 + side];
                ASSERT_EQ(Op::CircleV, e.op);
                EXPECT_NEAR(X(side == 0 ? -c.x : c.x, r), e.f[0], 1e-3);
                EXPECT_NEAR(Y(c.y, r), e.f[1], 1e-3);
                EXPECT_NEAR(c.rx * r, e.f[2], 1e-4);
                EXPECT_TRUE(SameColor(c.col, e.col[0])) << Col(e.col[0]);
            }
        } else {
            ASSERT_GE(calls.size(), 48u);
            for (int side = 0; side < 2; side++) {
                // the fan's first triangle: centre, the rim point a 24th of a turn on, the rightmost rim point
                const Call &e = calls[calls.size() - 48 + 24 * side];
                const double ex = X(side == 0 ? -c.x : c.x, r), ey = Y(c.y, r);
                ASSERT_EQ(Op::Triangle, e.op);
                EXPECT_NEAR(ex, e.f[0], 1e-3);
                EXPECT_NEAR(ey, e.f[1], 1e-3);
                EXPECT_NEAR(ex + c.rx * r * cos(2 * kPi / 24), e.f[2], 1e-3);
                EXPECT_NEAR(ey + c.ry * r * sin(2 * kPi / 24), e.f[3], 1e-3);
                EXPECT_NEAR(ex + c.rx * r, e.f[4], 1e-3);
                EXPECT_NEAR(ey, e.f[5], 1e-3);
                for (int k = 0; k < 24; k++)
                    EXPECT_TRUE(SameColor(c.col, calls[calls.size() - 48 + 24 * side + k].col[0]));
            }
        }
    }
}

// Sizes cut to whole pixels: the compass rim matches its dial, and the cairn's stones keep their measured
// radii and heights above the centre at both preview and chip size.
TEST(CartographerRow, WholePixelSizesAtPreviewAndChipRadius) {
    for (float r : {30.0f, 20.0f}) {
        SCOPED_TRACE("compass r = " + std::to_string((int)r));
        const std::vector<Call> calls = Record(Cartographer_V1, CX, CY, r, 0.0f);
        const std::vector<Call> rim = OfOp(calls, Op::CircleLines);
        const std::vector<Call> dial = OfColour(calls, Op::CircleV, {70, 54, 30, 190});
        ASSERT_EQ(1u, rim.size());
        ASSERT_EQ(1u, dial.size());
        const float want = r == 30.0f ? 18.0f : 12.0f;
        EXPECT_EQ(want, rim[0].f[2]);
        EXPECT_NEAR(want, dial[0].f[2], 1e-4);
        EXPECT_EQ(CX, rim[0].f[0]);
        EXPECT_EQ(CY, rim[0].f[1]);
        EXPECT_TRUE(SameColor({230, 200, 140, 200}, rim[0].col[0]));
    }

    struct Stone {
        float r;
        int i, rh, rv, above;
    } stones[] = {
        {30, 0, 16, 9, 17}, {30, 1, 12, 6, 27}, {30, 2, 8, 4, 38},
        {20, 0, 11, 6, 11}, {20, 1, 8, 4, 18}, {20, 2, 5, 2, 25},
    };
    for (const Stone &s : stones) {
        SCOPED_TRACE("stone " + std::to_string(s.i) + " r = " + std::to_string((int)s.r));
        const std::vector<Call> calls = Record(Cartographer_V8, CX, CY, s.r, 0.0f);
        const std::vector<Call> fill = OfColour(calls, Op::Ellipse, {120, 120, 128, 255});
        const std::vector<Call> edge = OfColour(calls, Op::EllipseLines, {80, 80, 88, 220});
        ASSERT_EQ(3u, fill.size());
        ASSERT_EQ(3u, edge.size());
        for (const Call *e : {&fill[s.i], &edge[s.i]}) {
            EXPECT_EQ(CX, e->f[0]);
            EXPECT_EQ(CY - s.above, e->f[1]);
            EXPECT_EQ((float)s.rh, e->f[2]);
            EXPECT_EQ((float)s.rv, e->f[3]);
        }
    }
    // each stone is filled, then outlined, before the next
    const std::vector<Call> calls = Record(Cartographer_V8, CX, CY, 30.0f, 0.0f);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(Op::Ellipse, calls[1 + 2 * i].op);
        EXPECT_EQ(Op::EllipseLines, calls[2 + 2 * i].op);
    }
}

// At t = 0 the moving parts stand in their starting pose.
TEST(CartographerRow, StartingPoseAtTimeZero) {
    const double r = 30.0;

    // compass needle: from 0.3 below the centre straight up to 0.5 above
    {
        const std::vector<Call> needle = OfColour(Record(Cartographer_V1, CX, CY, (float)r, 0.0f), Op::LineEx,
                                                  {235, 60, 50, 240});
        ASSERT_EQ(1u, needle.size());
        const double want[] = {X(0, r), Y(0.3, r), X(0, r), Y(-0.5, r), 0.07 * r};
        for (int a = 0; a < 5; a++) EXPECT_NEAR(want[a], needle[0].f[a], 1e-3) << "needle argument " << a;
    }
    // gauge pointer: from the gauge centre 0.9 out at angle 1.4 pi, the tip disc on its end
    {
        const std::vector<Call> calls = Record(Cartographer_V2, CX, CY, (float)r, 0.0f);
        const std::vector<Call> pointer = OfColour(calls, Op::LineEx, {235, 215, 160, 240});
        const std::vector<Call> tip = OfColour(calls, Op::CircleV, {255, 240, 190, 255});
        ASSERT_EQ(1u, pointer.size());
        ASSERT_EQ(1u, tip.size());
        const double tx = X(0.9 * cos(1.4 * kPi), r), ty = Y(0.15 + 0.9 * sin(1.4 * kPi), r);
        const double want[] = {X(0, r), Y(0.15, r), tx, ty, 0.035 * r};
        for (int a = 0; a < 5; a++) EXPECT_NEAR(want[a], pointer[0].f[a], 1e-3) << "pointer argument " << a;
        EXPECT_NEAR(tx, tip[0].f[0], 1e-3);
        EXPECT_NEAR(ty, tip[0].f[1], 1e-3);
        EXPECT_NEAR(0.05 * r, tip[0].f[2], 1e-4);
    }
    // globe marker: at (+0.95, 0), pointing up
    {
        const std::vector<Call> marker = OfColour(Record(Cartographer_V5, CX, CY, (float)r, 0.0f), Op::Triangle,
                                                  {255, 235, 200, 255});
        ASSERT_EQ(1u, marker.size());
        const double want[] = {X(0.89, r), Y(0, r), X(1.01, r), Y(0, r), X(0.95, r), Y(-0.12, r)};
        for (int a = 0; a < 6; a++) EXPECT_NEAR(want[a], marker[0].f[a], 1e-3) << "marker argument " << a;
    }
    // moon: the head-coloured shadow lies exactly on the light disc, so no crescent shows
    {
        const std::vector<Call> calls = Record(Cartographer_V6, CX, CY, (float)r, 0.0f);
        const std::vector<Call> light = OfColour(calls, Op::CircleV, {230, 235, 240, 230});
        const std::vector<Call> shadow = OfColour(calls, Op::CircleV, {40, 80, 95, 255});
        ASSERT_EQ(1u, light.size());
        ASSERT_EQ(1u, shadow.size());
        EXPECT_NEAR(X(0, r), light[0].f[0], 1e-3);
        EXPECT_NEAR(Y(0.65, r), light[0].f[1], 1e-3);
        for (int a = 0; a < 3; a++) EXPECT_NEAR(light[0].f[a], shadow[0].f[a], 1e-4) << "argument " << a;
        EXPECT_NEAR(0.14 * r, shadow[0].f[2], 1e-4);
    }
}

// The moon's shadow slides a full radius to either side, uncovering the widest crescent at each extreme.
TEST(CartographerRow, MoonShadowSwingsOneRadiusEachWay) {
    const double r = 30.0;
    struct Case {
        float t;
        double dx;  // shadow offset from the light disc, units of r
    } cases[] = {
        {(float)(kPi / 1.2), -0.14},      // sin(0.6t) = 1
        {(float)(3 * kPi / 1.2), 0.14},   // sin(0.6t) = -1
        {(float)(2 * kPi / 0.6), 0.0},    // a whole period: hidden again
    };
    for (const Case &c : cases) {
        const std::vector<Call> shadow =
            OfColour(Record(Cartographer_V6, CX, CY, (float)r, c.t), Op::CircleV, {40, 80, 95, 255});
        ASSERT_EQ(1u, shadow.size());
        EXPECT_NEAR(X(c.dx, r), shadow[0].f[0], 2e-3) << "t = " << c.t;
        EXPECT_NEAR(Y(0.65, r), shadow[0].f[1], 1e-3) << "t = " << c.t;
    }
}

// Meridian widths follow |cos(1.05 i + 0.4 t)| r but never drop below 0.08 r.
TEST(CartographerRow, GlobeMeridiansNeverCollapse) {
    struct Case {
        float t, r;
        int i;
        double want;
    } cases[] = {
        {0.0f, 30, 0, 30.0},                                      // cos 0 = 1
        {0.0f, 30, 1, fabs(cos(1.05)) * 30},
        {0.0f, 30, 2, fabs(cos(2.10)) * 30},
        {(float)(kPi / 0.8), 30, 0, 2.4},                          // cos = 0 -> floor of 0.08 r
        {(float)(kPi / 0.8), 20, 0, 1.6},
        {(float)((kPi / 2 - 1.05) / 0.4), 30, 1, 2.4},             // meridian 1 edge-on
        {(float)((3 * kPi / 2 - 2.10) / 0.4), 20, 2, 1.6},         // meridian 2 edge-on
        {(float)((acos(0.1)) / 0.4), 30, 0, 0.1 * 30},            // just above the floor: follows the cosine
    };
    for (const Case &c : cases) {
        const std::vector<Call> mer =
            OfColour(Record(Cartographer_V5, CX, CY, c.r, c.t), Op::EllipseLines, {200, 230, 255, 140});
        ASSERT_EQ(3u, mer.size());
        SCOPED_TRACE("meridian " + std::to_string(c.i) + " t = " + std::to_string(c.t));
        EXPECT_NEAR(c.want, mer[c.i].f[2], 2e-3);
        EXPECT_EQ(c.r, mer[c.i].f[3]);
        EXPECT_EQ(CX, mer[c.i].f[0]);
        EXPECT_EQ(CY, mer[c.i].f[1]);
    }
}

// Pulsing channels: known values at t = 0, and over a long sweep of t they fill but never leave their range.
TEST(CartographerRow, AnimatedChannelsStayInOneByteRange) {
    struct Case {
        const char *name;
        Draw fn;
        std::function<bool(const Call &)> pick;  // the calls whose channel pulses
        int channel;                              // 2 = blue, 3 = alpha
        std::vector<int> atZero;                  // in painting order
        int lo, hi;
    } cases[] = {
        {"route waypoints", Cartographer_V3,
         [](const Call &c) {
             return c.op == Op::CircleV && c.col[0].r == 255 && c.col[0].g == 235 && c.col[0].b == 180 &&
                    fabsf(c.f[2] - 0.045f * 30.0f) < 1e-4f;
         },
         3, {200, 233, 236, 205, 169}, 160, 240},
        {"map cross", Cartographer_V4,
         [](const Call &c) { return c.op == Op::LineEx && c.col[0].r == 200 && c.col[0].g == 30; }, 3, {220, 220},
         200, 240},
        {"cairn triangle", Cartographer_V8,
         [](const Call &c) { return c.op == Op::Triangle && c.col[0].r == 220 && c.col[0].g == 60; }, 2, {50}, 30,
         70},
    };
    auto channel = [](Color c, int k) { return k == 2 ? (int)c.b : (int)c.a; };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> zero;
        for (const Call &k : Record(c.fn, CX, CY, 30.0f, 0.0f))
            if (c.pick(k)) zero.push_back(channel(k.col[0], c.channel));
        EXPECT_EQ(c.atZero, zero);

        int lo = 255, hi = 0;
        for (int s = 0; s < 20000; s++) {
            const float t = -50.0f + 0.01f * (float)s;
            for (const Call &k : Record(c.fn, CX, CY, 30.0f, t))
                if (c.pick(k)) {
                    lo = std::min(lo, channel(k.col[0], c.channel));
                    hi = std::max(hi, channel(k.col[0], c.channel));
                }
        }
        EXPECT_GE(lo, c.lo);
        EXPECT_LE(hi, c.hi);
        EXPECT_LE(lo, c.lo + 1);  // and the pulse really spans its range
        EXPECT_GE(hi, c.hi - 1);
    }
}

// The map's path: three legs of five dots from lower left to upper right; the joints get two dots each.
TEST(CartographerRow, MapPathPaintsItsJointsTwice) {
    const double r = 30.0;
    const std::vector<Call> dots = OfColour(Record(Cartographer_V4, CX, CY, (float)r, 0.0f), Op::CircleV,
                                            {90, 60, 25, 220});
    ASSERT_EQ(15u, dots.size());
    const double w[4][2] = {{-0.5, 0.4}, {-0.1, 0.1}, {0.2, -0.2}, {0.45, -0.5}};
    for (int leg = 0; leg < 3; leg++)
        for (int j = 0; j < 5; j++) {
            const Call &d = dots[5 * leg + j];
            const double x = w[leg][0] + j / 4.0 * (w[leg + 1][0] - w[leg][0]);
            const double y = w[leg][1] + j / 4.0 * (w[leg + 1][1] - w[leg][1]);
            EXPECT_NEAR(X(x, r), d.f[0], 1e-3) << "leg " << leg << " dot " << j;
            EXPECT_NEAR(Y(y, r), d.f[1], 1e-3) << "leg " << leg << " dot " << j;
            EXPECT_NEAR(0.025 * r, d.f[2], 1e-4);
        }
    // how many dots land on each waypoint: the ends once, the joints twice
    const int want[4] = {1, 2, 2, 1};
    for (int k = 0; k < 4; k++) {
        int n = 0;
        for (const Call &d : dots)
            if (fabs(d.f[0] - X(w[k][0], r)) < 1e-3 && fabs(d.f[1] - Y(w[k][1], r)) < 1e-3) n++;
        EXPECT_EQ(want[k], n) << "waypoint " << k;
    }
    // and the cross is centred on the path's end
    std::vector<Call> cross;
    for (const Call &k : Record(Cartographer_V4, CX, CY, (float)r, 0.0f))
        if (k.op == Op::LineEx && k.col[0].r == 200 && k.col[0].g == 30 && k.col[0].b == 20) cross.push_back(k);
    ASSERT_EQ(2u, cross.size());
    const Call &c1 = cross[0], &c2 = cross[1];
    EXPECT_NEAR(0.045 * r, c1.f[4], 1e-4);
    EXPECT_NEAR(0.045 * r, c2.f[4], 1e-4);
    EXPECT_NEAR(X(0.37, r), c1.f[0], 1e-3);
    EXPECT_NEAR(Y(-0.58, r), c1.f[1], 1e-3);
    EXPECT_NEAR(X(0.53, r), c1.f[2], 1e-3);
    EXPECT_NEAR(Y(-0.42, r), c1.f[3], 1e-3);
    EXPECT_NEAR(X(0.37, r), c2.f[0], 1e-3);
    EXPECT_NEAR(Y(-0.42, r), c2.f[1], 1e-3);
    EXPECT_NEAR(X(0.53, r), c2.f[2], 1e-3);
    EXPECT_NEAR(Y(-0.58, r), c2.f[3], 1e-3);
}

// Every triangle of the row faces the viewer at every t, clearly (not edge-on), and has its stated colour.
TEST(CartographerRow, EveryEmblemTriangleShows) {
    struct Case {
        const char *name;
        Draw fn;
        std::function<bool(Color)> pick;
        size_t count;
    } cases[] = {
        {"compass slivers", Cartographer_V1,
         [](Color c) { return SameColor(c, {225, 60, 50, 220}) || SameColor(c, {225, 205, 170, 220}); }, 4},
        {"globe marker", Cartographer_V5, [](Color c) { return SameColor(c, {255, 235, 200, 255}); }, 1},
        {"V halves", Cartographer_V7, [](Color c) { return SameColor(c, {225, 215, 190, 235}); }, 2},
        {"hanging triangle", Cartographer_V7, [](Color c) { return SameColor(c, {210, 60, 40, 230}); }, 1},
        {"cairn triangle", Cartographer_V8, [](Color c) { return c.r == 220 && c.g == 60 && c.a == 230; }, 1},
    };
    for (const Case &c : cases)
        for (float r : {30.0f, 20.0f})
            for (int s = 0; s < 400; s++) {
                const float t = 0.05f * (float)s;
                std::vector<Call> tri;
                for (const Call &k : Record(c.fn, CX, CY, r, t))
                    if (k.op == Op::Triangle && c.pick(k.col[0])) tri.push_back(k);
                ASSERT_EQ(c.count, tri.size()) << c.name;
                for (const Call &k : tri) EXPECT_LT(Cross(k), -0.005f * r * r) << c.name << " t = " << t;
            }
}

// Compass slivers alternate red across and cream along the vertical, going round clockwise from the right.
TEST(CartographerRow, CompassSliversPointAtTheCardinals) {
    const double r = 30.0;
    const std::vector<Call> tri = OfOp(Record(Cartographer_V1, CX, CY, (float)r, 2.0f), Op::Triangle);
    ASSERT_EQ(4u, tri.size());
    const Color red = {225, 60, 50, 220}, cream = {225, 205, 170, 220};
    for (int j = 0; j < 4; j++) {
        const double b = j * kPi / 2;
        const double want[] = {X(0, r), Y(0, r), X(0.14 * cos(b + 0.1), r), Y(0.14 * sin(b + 0.1), r),
                               X(0.54 * cos(b), r), Y(0.54 * sin(b), r)};
        for (int a = 0; a < 6; a++) EXPECT_NEAR(want[a], tri[j].f[a], 1e-3) << "sliver " << j << " argument " << a;
        EXPECT_TRUE(SameColor(j % 2 == 0 ? red : cream, tri[j].col[0])) << "sliver " << j;
    }
}

// The red triangle of the hanging emblem hangs from the line's lower end, the middle of its upper edge,
// wherever the line swings.
TEST(CartographerRow, HangingTriangleFollowsItsLine) {
    const double r = 30.0;
    for (float t : {0.0f, 0.9f, 1.309f, 2.6f, 4.0f}) {
        const std::vector<Call> calls = Record(Cartographer_V7, CX, CY, (float)r, t);
        const std::vector<Call> line = OfColour(calls, Op::LineEx, {60, 40, 20, 255});
        const std::vector<Call> tri = OfColour(calls, Op::Triangle, {210, 60, 40, 230});
        ASSERT_EQ(1u, line.size());
        ASSERT_EQ(1u, tri.size());
        const double e = 0.15 * sin(1.2 * t);
        EXPECT_NEAR(X(0, r), line[0].f[0], 1e-3);
        EXPECT_NEAR(Y(-0.95, r), line[0].f[1], 1e-3);
        EXPECT_NEAR(X(e, r), line[0].f[2], 1e-3) << "t = " << t;
        EXPECT_NEAR(Y(-0.6, r), line[0].f[3], 1e-3);
        EXPECT_NEAR(line[0].f[2], (tri[0].f[0] + tri[0].f[2]) / 2, 1e-3) << "t = " << t;
        EXPECT_NEAR(line[0].f[3], tri[0].f[1], 1e-3);
        EXPECT_NEAR(line[0].f[3], tri[0].f[3], 1e-3);
        EXPECT_NEAR(X(e + 0.3, r), tri[0].f[4], 1e-3);
        EXPECT_NEAR(Y(-0.5, r), tri[0].f[5], 1e-3);
    }
}

// Without a glow disc, the outer line ends of the hanging emblem and the cairn's top stone stand out past the
// head disc.
TEST(CartographerRow, SomePartsReachPastTheHeadDisc) {
    const double r = 30.0;
    const std::vector<Call> lines =
        OfColour(Record(Cartographer_V7, CX, CY, (float)r, 0.0f), Op::LineEx, {70, 45, 25, 140});
    ASSERT_EQ(5u, lines.size());
    for (int i : {0, 4}) {  // the outer pair
        const Call &l = lines[i];
        EXPECT_GT(hypot(l.f[0] - CX, l.f[1] - CY), r) << "line " << i << " top";
        EXPECT_GT(hypot(l.f[2] - CX, l.f[3] - CY), r) << "line " << i << " bottom";
    }
    // top ends fixed at (0.28 i, -0.9); bottom ends at +0.9, swaying by 0.05 sin(i + 0.3 t)
    for (float t : {0.0f, 3.0f}) {
        const std::vector<Call> ls =
            OfColour(Record(Cartographer_V7, CX, CY, (float)r, t), Op::LineEx, {70, 45, 25, 140});
        for (int k = 0; k < 5; k++) {
            const int i = k - 2;
            EXPECT_NEAR(X(0.28 * i, r), ls[k].f[0], 1e-3);
            EXPECT_NEAR(Y(-0.9, r), ls[k].f[1], 1e-3);
            EXPECT_NEAR(X(0.28 * i + 0.05 * sin(i + 0.3 * t), r), ls[k].f[2], 1e-3) << "i = " << i << " t = " << t;
            EXPECT_NEAR(Y(0.9, r), ls[k].f[3], 1e-3);
        }
    }
    const std::vector<Call> stones =
        OfColour(Record(Cartographer_V8, CX, CY, (float)r, 0.0f), Op::Ellipse, {120, 120, 128, 255});
    ASSERT_EQ(3u, stones.size());
    EXPECT_LT(stones[2].f[1] - stones[2].f[3], CY - r);  // top of the top stone above the head's top
}

// Each emblem paints its layers in the order the design lists them: the kinds of call and how many of each, in
// runs (a gauge or lower arc is 24 thick segments, a filled eye a fan of 24 triangles).
TEST(CartographerRow, LayersArePaintedInTheirListedOrder) {
    typedef std::vector<std::pair<Op, int>> Runs;
    struct Case {
        const char *name;
        Draw fn;
        Runs runs;
    } cases[] = {
        {"compass", Cartographer_V1,
         {{Op::CircleV, 1}, {Op::LineEx, 8}, {Op::Circle, 1}, {Op::CircleV, 1}, {Op::CircleLines, 1},
          {Op::Triangle, 4}, {Op::LineEx, 1}, {Op::CircleV, 1}}},
        // glow, head, arc 24 + ticks 7 + pointer, tip, two eyes
        {"gauge", Cartographer_V2,
         {{Op::CircleV, 1}, {Op::Circle, 1}, {Op::LineEx, 32}, {Op::CircleV, 1}, {Op::Triangle, 48}}},
        // glow, head, four legs, five waypoints, lower arc, two eyes
        {"route", Cartographer_V3,
         {{Op::CircleV, 1}, {Op::Circle, 1}, {Op::LineEx, 4}, {Op::CircleV, 5}, {Op::LineEx, 24}, {Op::CircleV, 2}}},
        // head, six stains + fifteen dots, the cross, two dark dots
        {"map", Cartographer_V4, {{Op::Circle, 1}, {Op::CircleV, 21}, {Op::LineEx, 2}, {Op::CircleV, 2}}},
        // glow, head, three meridians + two latitudes, equator, marker, eyes
        {"globe", Cartographer_V5,
         {{Op::CircleV, 1}, {Op::Circle, 1}, {Op::EllipseLines, 5}, {Op::Line, 1}, {Op::Triangle, 1},
          {Op::CircleV, 2}}},
        // glow, head, four waves of twelve, light and shadow, two eyes
        {"waves", Cartographer_V6,
         {{Op::CircleV, 1}, {Op::Circle, 1}, {Op::LineEx, 48}, {Op::CircleV, 2}, {Op::Triangle, 48}}},
        // head, five lines, V halves, hanging line, red triangle + two eyes
        {"hanging", Cartographer_V7,
         {{Op::Circle, 1}, {Op::LineEx, 5}, {Op::Triangle, 2}, {Op::LineEx, 1}, {Op::Triangle, 49}}},
        // head, three stones filled then outlined, red triangle + two eyes
        {"cairn", Cartographer_V8,
         {{Op::Circle, 1}, {Op::Ellipse, 1}, {Op::EllipseLines, 1}, {Op::Ellipse, 1}, {Op::EllipseLines, 1},
          {Op::Ellipse, 1}, {Op::EllipseLines, 1}, {Op::Triangle, 49}}},
    };
    for (const Case &c : cases) {
        Runs got;
        for (const Call &k : Record(c.fn, CX, CY, 30.0f, 0.7f)) {
            if (!got.empty() && got.back().first == k.op)
                got.back().second++;
            else
                got.push_back({k.op, 1});
        }
        std::string want, have;
        for (const auto &p : c.runs) want += std::string(OpName(p.first)) + " x" + std::to_string(p.second) + ", ";
        for (const auto &p : got) have += std::string(OpName(p.first)) + " x" + std::to_string(p.second) + ", ";
        EXPECT_EQ(want, have) << c.name;
    }
}

// The still linework of each face, placed from the design's offsets: compass rays, gauge arc and ticks, route
// legs and lower arc, map stains and dark dots, globe latitudes and equator, and the wave lines.
TEST(CartographerRow, LineworkLandsOnItsStatedPoints) {
    const double r = 30.0;
    const float t = 2.0f;
    // the argument list of a call, near the wanted one
    auto expectCall = [](const Call &k, std::vector<double> want, Color col, const std::string &what) {
        for (size_t a = 0; a < want.size(); a++) EXPECT_NEAR(want[a], k.f[a], 2e-3) << what << " argument " << a;
        EXPECT_TRUE(SameColor(col, k.col[0])) << what << " colour " << Col(k.col[0]);
    };

    // compass rays: angle i pi/4 + 0.15 t, out to 1.24 from the centre
    {
        const std::vector<Call> rays =
            OfColour(Record(Cartographer_V1, CX, CY, (float)r, t), Op::LineEx, {190, 160, 100, 40});
        ASSERT_EQ(8u, rays.size());
        for (int i = 0; i < 8; i++) {
            const double a = i * kPi / 4 + 0.15 * t;
            expectCall(rays[i], {CX, CY, X(1.24 * cos(a), r), Y(1.24 * sin(a), r), 0.03 * r}, {190, 160, 100, 40},
                       "ray " + std::to_string(i));
        }
    }
    // gauge: the arc about (0, +0.15) from 1.05 pi over the top to 1.75 pi, seven ticks from 0.78 to 0.92
    {
        const std::vector<Call> calls = Record(Cartographer_V2, CX, CY, (float)r, t);
        const std::vector<Call> arc = OfColour(calls, Op::LineEx, {200, 160, 80, 220});
        const std::vector<Call> ticks = OfColour(calls, Op::LineEx, {230, 200, 140, 200});
        ASSERT_EQ(24u, arc.size());
        ASSERT_EQ(7u, ticks.size());
        auto onArc = [&](double d, double a) { return std::vector<double>{X(d * cos(a), r), Y(0.15 + d * sin(a), r)}; };
        const std::vector<double> start = onArc(0.85, 1.05 * kPi), top = onArc(0.85, 1.5 * kPi),
                                  end = onArc(0.85, 1.75 * kPi);
        expectCall(arc[0], {start[0], start[1]}, {200, 160, 80, 220}, "arc start");
        EXPECT_NEAR(0.06 * r, arc[0].f[4], 1e-4);
        // 1.5 pi, straight up, is 9/14 of the way along: no segment joint falls on it, so look for the highest point
        double highest = 1e9;
        for (const Call &k : arc) highest = std::min({highest, (double)k.f[1], (double)k.f[3]});
        EXPECT_NEAR(top[1], highest, 0.05);
        EXPECT_NEAR(end[0], arc[23].f[2], 2e-3) << "arc end";
        EXPECT_NEAR(end[1], arc[23].f[3], 2e-3) << "arc end";
        for (int i = 0; i < 7; i++) {
            const double a = 1.05 * kPi + 0.7 * kPi * i / 6;
            const std::vector<double> in = onArc(0.78, a), out = onArc(0.92, a);
            expectCall(ticks[i], {in[0], in[1], out[0], out[1], 0.02 * r}, {230, 200, 140, 200},
                       "tick " + std::to_string(i));
        }
    }
    // route: four legs through the five points, and a lower arc about (0, +0.05) lowest at (0, +0.35)
    {
        const double P[5][2] = {{-0.4, -0.3}, {-0.1, -0.5}, {0.25, -0.2}, {0.1, 0.2}, {-0.2, 0.35}};
        const std::vector<Call> lines =
            OfColour(Record(Cartographer_V3, CX, CY, (float)r, t), Op::LineEx, {230, 190, 110, 220});
        ASSERT_EQ(28u, lines.size());
        for (int i = 0; i < 4; i++)
            expectCall(lines[i], {X(P[i][0], r), Y(P[i][1], r), X(P[i + 1][0], r), Y(P[i + 1][1], r), 0.025 * r},
                       {230, 190, 110, 220}, "leg " + std::to_string(i));
        const std::vector<Call> dots = OfOp(Record(Cartographer_V3, CX, CY, (float)r, t), Op::CircleV);
        ASSERT_EQ(8u, dots.size());
        for (int i = 0; i < 5; i++) {
            EXPECT_NEAR(X(P[i][0], r), dots[1 + i].f[0], 1e-3) << "waypoint " << i;
            EXPECT_NEAR(Y(P[i][1], r), dots[1 + i].f[1], 1e-3) << "waypoint " << i;
            EXPECT_NEAR(0.045 * r, dots[1 + i].f[2], 1e-4);
        }
        const Call &first = lines[4], &mid = lines[4 + 12], &last = lines[4 + 23];
        EXPECT_NEAR(X(0.85 * cos(0.15 * kPi), r), first.f[0], 2e-3);
        EXPECT_NEAR(Y(0.05 + 0.3 * sin(0.15 * kPi), r), first.f[1], 2e-3);
        EXPECT_NEAR(X(0, r), mid.f[0], 2e-3);
        EXPECT_NEAR(Y(0.35, r), mid.f[1], 2e-3);
        EXPECT_NEAR(X(0.85 * cos(0.85 * kPi), r), last.f[2], 2e-3);
        EXPECT_NEAR(Y(0.05 + 0.3 * sin(0.85 * kPi), r), last.f[3], 2e-3);
        EXPECT_NEAR(0.05 * r, mid.f[4], 1e-4);
    }
    // map: six stains at 0.96 from the centre, starting at angle 0.3, then the two dark dots
    {
        const std::vector<Call> calls = Record(Cartographer_V4, CX, CY, (float)r, t);
        const std::vector<Call> stains = OfColour(calls, Op::CircleV, {120, 85, 40, 120});
        const std::vector<Call> dark = OfColour(calls, Op::CircleV, {60, 40, 20, 255});
        ASSERT_EQ(6u, stains.size());
        ASSERT_EQ(2u, dark.size());
        for (int i = 0; i < 6; i++) {
            const double a = 0.3 + i * kPi / 3;
            expectCall(stains[i], {X(0.96 * cos(a), r), Y(0.96 * sin(a), r), 0.1 * r}, {120, 85, 40, 120},
                       "stain " + std::to_string(i));
        }
        expectCall(dark[0], {X(-0.3, r), Y(0.05, r), 0.06 * r}, {60, 40, 20, 255}, "dark dot 0");
        expectCall(dark[1], {X(0.1, r), Y(0.2, r), 0.06 * r}, {60, 40, 20, 255}, "dark dot 1");
    }
    // globe: two latitudes as wide as the head, 0.3 and 0.62 tall, and a one-pixel equator across the head
    {
        const std::vector<Call> calls = Record(Cartographer_V5, CX + 0.6f, CY + 0.8f, (float)r, t);
        const std::vector<Call> ell = OfOp(calls, Op::EllipseLines);
        const std::vector<Call> eq = OfOp(calls, Op::Line);
        ASSERT_EQ(5u, ell.size());
        ASSERT_EQ(1u, eq.size());
        expectCall(ell[3], {CX, CY, r, 0.3 * r}, {200, 230, 255, 110}, "upper latitude");
        expectCall(ell[4], {CX, CY, r, 0.62 * r}, {200, 230, 255, 90}, "wide latitude");
        // the ends are cut to whole pixels from cx -/+ r: 337.6 -> 337 and 397.6 -> 397
        expectCall(eq[0], {CX - r, CY, CX + r, CY}, {200, 230, 255, 170}, "equator");
    }
    // waves: four lines of twelve segments, base heights -0.5 + 0.33 i, first point without the sine
    {
        const std::vector<Call> segs =
            OfColour(Record(Cartographer_V6, CX, CY, (float)r, t), Op::LineEx, {160, 225, 230, 160});
        ASSERT_EQ(48u, segs.size());
        for (int i = 0; i < 4; i++) {
            const double yi = -0.5 + 0.33 * i;
            double px = -0.9, py = yi;
            for (int j = 1; j <= 12; j++) {
                const double u = j / 12.0, nx = -0.9 + 1.8 * u, ny = yi + 0.05 * sin(12 * u + 2 * t + i);
                expectCall(segs[12 * i + j - 1], {X(px, r), Y(py, r), X(nx, r), Y(ny, r), 0.02 * r},
                           {160, 225, 230, 160}, "wave " + std::to_string(i) + " segment " + std::to_string(j));
                px = nx;
                py = ny;
            }
        }
    }
}
