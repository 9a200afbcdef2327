// BladeLegend row, slots 8-15: painting order and colours, key geometry, and the timing of the slashes, cuts,
// orbits, particles and glitches, each checked against values worked out from the design by hand.
#include <gtest/gtest.h>
#include <math.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawcheck.h"
#include "skins/bladelegend/bladelegend.h"

namespace {

const float CX = 400.0f, CY = 300.0f;
const double kPi = 3.14159265358979;
const float kPiF = 3.1415927f;  // pi as the drawings take it

// The shared pseudo-random formula, written out here from its definition.
float RefHash(float n) {
    const float s = sinf(127.1f * n + 311.7f);
    const float v = s * 43758.547f;
    return v - floorf(v);
}

// A run of consecutive calls of one kind and one colour; a = -1 when the alpha is animated (not checked).
struct Layer {
    Op op;
    int n;
    int r, g, b, a;
};

std::vector<Layer> Runs(const std::vector<Call> &calls) {
    std::vector<Layer> out;
    for (const Call &c : calls) {
        const Color k = c.col[0];
        if (!out.empty()) {
            Layer &l = out.back();
            if (l.op == c.op && l.r == k.r && l.g == k.g && l.b == k.b && l.a == k.a) {
                l.n++;
                continue;
            }
        }
        out.push_back({c.op, 1, k.r, k.g, k.b, k.a});
    }
    return out;
}

std::string Show(const Layer &l) {
    char buf[96];
    snprintf(buf, sizeof buf, "%s x%d (%d, %d, %d, %d)", OpName(l.op), l.n, l.r, l.g, l.b, l.a);
    return buf;
}

int IndexOf(const std::vector<Call> &calls, Op op) {
    for (size_t i = 0; i < calls.size(); i++)
        if (calls[i].op == op) return (int)i;
    return -1;
}

// Checks call `index` of a drawing made about (CX, CY): its kind, and its arguments given in units of r about the
// centre. Positions and lengths are scaled, truncated positions truncated after scaling, angles, roundness and
// segment counts taken as they are; NAN skips an argument.
void ExpectCallInR(const std::vector<Call> &calls, int index, Op op, const std::vector<double> &args, float r) {
    ASSERT_LT(index, (int)calls.size());
    const Call &k = calls[index];
    ASSERT_EQ(OpName(k.op), std::string(OpName(op)));
    ASSERT_EQ((int)args.size(), k.n);
    for (int a = 0; a < k.n; a++) {
        const double v = args[a];
        if (std::isnan(v)) continue;
        double want = v;
        switch (k.kind[a]) {
        case Arg::X: want = CX + v * r; break;
        case Arg::Y: want = CY + v * r; break;
        case Arg::IX: want = trunc(CX + v * r); break;
        case Arg::IY: want = trunc(CY + v * r); break;
        case Arg::Len: want = v * r; break;
        case Arg::ILen: want = trunc(v * r); break;
        case Arg::Keep: break;
        }
        EXPECT_NEAR(k.f[a], want, 2e-3) << "argument " << a;
    }
}

}  // namespace

//----------------------------------------------------------------------------------------------------------------
// Painting order, colours and key points
//----------------------------------------------------------------------------------------------------------------

TEST(BladeLegendSlots8To15, PaintsItsLayersInOrderWithTheirColours) {
    const int A = -1;  // animated alpha
    struct Case {
        const char *name;
        SkinDrawFn fn;
        float t;
        std::vector<Layer> layers;
    } cases[] = {
        {"gladiator with its slash", BladeLegend_Gladiator, 0.0f,
         {{Op::LineEx, 24, 200, 60, 40, 255}, {Op::CircleV, 1, 122, 90, 48, 255},
          {Op::CircleLines, 1, 232, 194, 106, 255}, {Op::CircleV, 1, 232, 194, 106, 255},
          {Op::LineEx, 1, 217, 212, 200, 255}, {Op::LineEx, 1, 255, 255, 255, 255}, {Op::Circle, 1, 217, 164, 65, 255},
          {Op::CircleV, 7, 195, 50, 50, 255}, {Op::Triangle, 48, 255, 216, 118, 255}}},
        {"gladiator between slashes", BladeLegend_Gladiator, 1.0f,
         {{Op::LineEx, 24, 200, 60, 40, 255}, {Op::CircleV, 1, 122, 90, 48, 255},
          {Op::CircleLines, 1, 232, 194, 106, 255}, {Op::CircleV, 1, 232, 194, 106, 255},
          {Op::LineEx, 1, 217, 212, 200, 255}, {Op::Circle, 1, 217, 164, 65, 255}, {Op::CircleV, 7, 195, 50, 50, 255},
          {Op::Triangle, 48, 255, 216, 118, 255}}},
        {"assassin as its slash starts", BladeLegend_Assassin, 0.0f,
         {{Op::CircleV, 1, 58, 53, 80, A}, {Op::CircleV, 1, 58, 53, 80, A}, {Op::CircleV, 1, 58, 53, 80, A},
          {Op::CircleV, 1, 58, 53, 80, A}, {Op::CircleV, 1, 58, 53, 80, A}, {Op::CircleV, 1, 58, 53, 80, A},
          {Op::CircleV, 1, 38, 35, 58, 235}, {Op::CircleV, 1, 55, 51, 77, 110}, {Op::LineEx, 1, 255, 255, 255, 0},
          {Op::RectangleRounded, 1, 159, 243, 255, 240}}},
        {"assassin between slashes", BladeLegend_Assassin, 1.0f,
         {{Op::CircleV, 1, 58, 53, 80, A}, {Op::CircleV, 1, 58, 53, 80, A}, {Op::CircleV, 1, 58, 53, 80, A},
          {Op::CircleV, 1, 58, 53, 80, A}, {Op::CircleV, 1, 58, 53, 80, A}, {Op::CircleV, 1, 58, 53, 80, A},
          {Op::CircleV, 1, 38, 35, 58, 235}, {Op::CircleV, 1, 55, 51, 77, 110},
          {Op::RectangleRounded, 1, 159, 243, 255, 240}}},
        {"tempest: four blades behind, two in front", BladeLegend_Tempest, 0.0f,
         {{Op::CircleV, 1, 255, 70, 60, 33}, {Op::Triangle, 4, 255, 217, 200, 235}, {Op::Circle, 1, 224, 72, 60, 255},
          {Op::Triangle, 48, 255, 224, 176, 255}, {Op::Triangle, 2, 255, 217, 200, 235}}},
        {"soul harvester: marks at alpha 140, 244, 53", BladeLegend_SoulHarvester, 0.0f,
         {{Op::Triangle, 24, 109, 255, 158, A}, {Op::Triangle, 24, 109, 255, 158, A},
          {Op::Triangle, 24, 109, 255, 158, A}, {Op::Triangle, 24, 109, 255, 158, A},
          {Op::Triangle, 24, 109, 255, 158, A}, {Op::Triangle, 24, 109, 255, 158, A}, {Op::Circle, 1, 61, 74, 63, 255},
          {Op::LineEx, 4, 142, 255, 180, 140}, {Op::LineEx, 4, 142, 255, 180, 244}, {Op::LineEx, 4, 142, 255, 180, 53},
          {Op::Triangle, 48, 180, 255, 206, 255}}},
        {"obsidian: cracks at half pulse", BladeLegend_Obsidian, 0.0f,
         {{Op::LineEx, 1, 232, 226, 216, 255}, {Op::CircleLines, 1, 200, 164, 74, 255},
          {Op::Circle, 1, 44, 40, 51, 255}, {Op::CircleV, 1, 255, 255, 255, 60}, {Op::LineEx, 5, 255, 145, 30, 190},
          {Op::Triangle, 48, 255, 176, 102, 255}}},
        {"thousand cuts before the first turn: 3 and 4, 7 and 8 bright", BladeLegend_ThousandCuts, 0.0f,
         {{Op::Circle, 1, 138, 109, 112, 255}, {Op::LineEx, 3, 255, 190, 110, 115}, {Op::LineEx, 2, 255, 233, 168, 255},
          {Op::LineEx, 2, 255, 190, 110, 115}, {Op::LineEx, 2, 255, 233, 168, 255}, {Op::LineEx, 1, 255, 190, 110, 115},
          {Op::Triangle, 48, 255, 216, 118, 255}}},
        {"war god: every third particle amber", BladeLegend_WarGod, 0.0f,
         {{Op::CircleV, 1, 255, 171, 94, A}, {Op::CircleV, 1, 122, 115, 110, A}, {Op::CircleV, 1, 122, 115, 110, A},
          {Op::CircleV, 1, 255, 171, 94, A}, {Op::CircleV, 1, 122, 115, 110, A}, {Op::CircleV, 1, 122, 115, 110, A},
          {Op::CircleV, 1, 255, 171, 94, A}, {Op::CircleV, 1, 122, 115, 110, A}, {Op::CircleV, 1, 122, 115, 110, A},
          {Op::CircleV, 1, 255, 171, 94, A}, {Op::LineEx, 2, 110, 88, 68, 255}, {Op::Triangle, 2, 216, 210, 196, 255},
          {Op::CircleV, 1, 255, 140, 40, 90}, {Op::Circle, 1, 194, 58, 46, 255}, {Op::Triangle, 5, 255, 179, 71, 255},
          {Op::Triangle, 48, 255, 242, 216, 255}}},
        {"neon glitching", BladeLegend_Neon, 0.0f,
         {{Op::RectangleRounded, 1, 14, 11, 23, 235}, {Op::LineEx, 1, 191, 253, 255, 255},
          {Op::LineEx, 1, 255, 63, 216, 255}, {Op::Circle, 1, 34, 29, 51, 255}, {Op::CircleLines, 1, 255, 63, 216, 220},
          {Op::Triangle, 48, 191, 253, 255, 255}, {Op::Rectangle, 1, 63, 245, 255, 180},
          {Op::Rectangle, 1, 255, 63, 216, 180}, {Op::Line, 17, 159, 255, 255, 20}}},
        {"neon steady", BladeLegend_Neon, 1.0f,
         {{Op::RectangleRounded, 1, 14, 11, 23, 235}, {Op::LineEx, 1, 191, 253, 255, 255},
          {Op::LineEx, 1, 255, 63, 216, 255}, {Op::Circle, 1, 34, 29, 51, 255}, {Op::CircleLines, 1, 255, 63, 216, 220},
          {Op::Triangle, 48, 191, 253, 255, 255}, {Op::Line, 17, 159, 255, 255, 20}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Layer> got = Runs(Record(c.fn, CX, CY, 30.0f, c.t));
        ASSERT_EQ(got.size(), c.layers.size());
        for (size_t i = 0; i < got.size(); i++) {
            Layer want = c.layers[i];
            if (want.a < 0) want.a = got[i].a;
            EXPECT_EQ(Show(got[i]), Show(want)) << "layer " << i;
        }
    }
}

// Key shapes at t = 0, their arguments in units of r about the centre.
TEST(BladeLegendSlots8To15, PlacesKeyShapesWhereTheDesignPutsThem) {
    const double X = NAN;
    const double c15 = cos(kPi / 12), s15 = sin(kPi / 12);  // second rim point of an eye fan
    const float h0 = RefHash(0.0f), h1 = RefHash(1.0f), h3 = RefHash(3.0f), h4 = RefHash(4.0f);
    const float h5 = RefHash(5.0f), h7 = RefHash(7.0f), h12 = RefHash(12.0f);
    const double jn = (RefHash(0.0f) - 0.5) * 0.3;  // neon shift at t = 0
    const double sl = 0.3 * sin(5.0);                // tilt of wisp 5 at t = 0
    struct Case {
        const char *name;
        SkinDrawFn fn;
        int index;
        Op op;
        std::vector<double> args;
    } cases[] = {
        {"gladiator crest starts at the left end of its half ellipse", BladeLegend_Gladiator, 0, Op::LineEx,
         {-0.55, -1.0, X, X, 0.16}},
        {"gladiator crest ends at the right end", BladeLegend_Gladiator, 23, Op::LineEx, {X, X, 0.55, -1.0, 0.16}},
        {"gladiator crest passes over the top", BladeLegend_Gladiator, 11, Op::LineEx, {X, X, 0.0, -1.3, 0.16}},
        {"gladiator shield", BladeLegend_Gladiator, 24, Op::CircleV, {-1.15, 0.25, 0.55}},
        {"gladiator shield rim centre", BladeLegend_Gladiator, 25, Op::CircleLines, {-1.15, 0.25, X}},
        {"gladiator shield boss", BladeLegend_Gladiator, 26, Op::CircleV, {-1.15, 0.25, 0.14}},
        {"gladiator sword", BladeLegend_Gladiator, 27, Op::LineEx, {0.50, 1.00, 1.35, -1.10, 0.13}},
        {"gladiator slash at its start", BladeLegend_Gladiator, 28, Op::LineEx, {0.70, 0.50, 0.95, 0.70, 0.05}},
        {"gladiator head", BladeLegend_Gladiator, 29, Op::Circle, {0.0, 0.0, 1.0}},
        {"gladiator first stud", BladeLegend_Gladiator, 30, Op::CircleV,
         {1.05 * cos(-0.48 - kPi / 4), -0.05 + 1.05 * sin(-0.48 - kPi / 4), 0.10}},
        {"gladiator middle stud", BladeLegend_Gladiator, 33, Op::CircleV,
         {1.05 * cos(-kPi / 4), -0.05 + 1.05 * sin(-kPi / 4), 0.10}},
        {"gladiator last stud", BladeLegend_Gladiator, 36, Op::CircleV,
         {1.05 * cos(0.48 - kPi / 4), -0.05 + 1.05 * sin(0.48 - kPi / 4), 0.10}},
        {"gladiator left eye", BladeLegend_Gladiator, 37, Op::Triangle,
         {-0.28, -0.24, -0.28 + 0.10 * c15, -0.24 + 0.06 * s15, -0.18, -0.24}},
        {"gladiator right eye", BladeLegend_Gladiator, 61, Op::Triangle, {0.28, -0.24, X, X, 0.38, -0.24}},

        {"assassin first puff", BladeLegend_Assassin, 0, Op::CircleV,
         {-0.30 - 1.3 * h0, 0.20, 0.35 + 0.3 * h0}},
        {"assassin second puff", BladeLegend_Assassin, 1, Op::CircleV,
         {-0.30 - 1.3 * h1, 0.20 + 0.25 * sin(1.0), 0.35 + 0.3 * h1}},
        {"assassin last puff", BladeLegend_Assassin, 5, Op::CircleV,
         {-0.30 - 1.3 * h5, 0.20 + 0.25 * sin(5.0), 0.35 + 0.3 * h5}},
        {"assassin head", BladeLegend_Assassin, 6, Op::CircleV, {0.0, 0.0, 1.0}},
        {"assassin shade", BladeLegend_Assassin, 7, Op::CircleV, {0.0, 0.0, 0.94}},
        {"assassin slash starts at the lower left", BladeLegend_Assassin, 8, Op::LineEx,
         {-1.60, 1.30, -0.90, 0.80, 0.06}},
        {"assassin visor", BladeLegend_Assassin, 9, Op::RectangleRounded, {-0.34, -0.11, 0.68, 0.10, 1.0, 6}},

        {"tempest glow", BladeLegend_Tempest, 0, Op::CircleV, {0.0, 0.0, 1.3}},
        {"tempest blade 0 at the right end of the orbit", BladeLegend_Tempest, 1, Op::Triangle,
         {1.65, -0.30, 1.56, 0.17, 1.74, 0.17}},
        {"tempest blade 3 at the left end", BladeLegend_Tempest, 2, Op::Triangle,
         {-1.65, -0.30, -1.74, 0.17, -1.56, 0.17}},
        {"tempest blade 4", BladeLegend_Tempest, 3, Op::Triangle,
         {-0.825, 0.55 * sin(4 * kPi / 3) - 0.30, X, X, X, X}},
        {"tempest left eye", BladeLegend_Tempest, 6, Op::Triangle,
         {-0.28, -0.06, -0.28 + 0.15 * c15, -0.06 + 0.075 * s15, -0.13, -0.06}},
        {"tempest right eye", BladeLegend_Tempest, 30, Op::Triangle, {0.28, -0.06, X, X, 0.43, -0.06}},
        {"tempest blade 1 in front", BladeLegend_Tempest, 54, Op::Triangle,
         {0.825, 0.55 * sin(kPi / 3) - 0.30, 0.825 - 0.09, 0.55 * sin(kPi / 3) + 0.17, 0.825 + 0.09, X}},
        {"tempest blade 2 in front", BladeLegend_Tempest, 55, Op::Triangle,
         {-0.825, 0.55 * sin(2 * kPi / 3) - 0.30, X, X, X, X}},

        {"soul harvester first wisp", BladeLegend_SoulHarvester, 0, Op::Triangle,
         {(h7 - 0.5) * 2.3, 1.5 - 3.4 * h0, X, X, (h7 - 0.5) * 2.3 + 0.08, 1.5 - 3.4 * h0}},
        {"soul harvester last wisp, tilted", BladeLegend_SoulHarvester, 120, Op::Triangle,
         {(h12 - 0.5) * 2.3 + 0.2 * sin(10.0), 1.5 - 3.4 * h5, X, X,
          (h12 - 0.5) * 2.3 + 0.2 * sin(10.0) + 0.08 * cos(sl), 1.5 - 3.4 * h5 + 0.08 * sin(sl)}},
        {"soul harvester head", BladeLegend_SoulHarvester, 144, Op::Circle, {0.0, 0.0, 1.0}},
        {"soul harvester first mark", BladeLegend_SoulHarvester, 145, Op::LineEx, {-0.47, 0.03, -0.47, 0.23, 0.025}},
        {"soul harvester fourth stroke", BladeLegend_SoulHarvester, 148, Op::LineEx, {-0.17, 0.03, -0.17, 0.23, X}},
        {"soul harvester second group", BladeLegend_SoulHarvester, 149, Op::LineEx, {0.07, 0.17, 0.07, 0.37, X}},
        {"soul harvester third group", BladeLegend_SoulHarvester, 156, Op::LineEx, {0.10, 0.43, 0.10, 0.63, X}},
        {"soul harvester left eye", BladeLegend_SoulHarvester, 157, Op::Triangle,
         {-0.30, -0.24, -0.30 + 0.11 * c15, -0.24 + 0.06 * s15, -0.19, -0.24}},
        {"soul harvester right eye", BladeLegend_SoulHarvester, 181, Op::Triangle, {0.30, -0.24, X, X, 0.41, -0.24}},

        {"obsidian blade", BladeLegend_Obsidian, 0, Op::LineEx, {1.05, 0.55, 1.05, -1.35, 0.06}},
        {"obsidian ring centre", BladeLegend_Obsidian, 1, Op::CircleLines, {1.05, 0.48, X}},
        {"obsidian shine", BladeLegend_Obsidian, 3, Op::CircleV, {-0.36, -0.42, 0.22}},
        {"obsidian left crack, first", BladeLegend_Obsidian, 4, Op::LineEx, {-0.26, -0.86, -0.13, -0.40, 0.03}},
        {"obsidian left crack, second", BladeLegend_Obsidian, 5, Op::LineEx, {-0.13, -0.40, -0.40, -0.07, 0.03}},
        {"obsidian left crack, third", BladeLegend_Obsidian, 6, Op::LineEx, {-0.40, -0.07, -0.23, 0.33, 0.03}},
        {"obsidian right crack, first", BladeLegend_Obsidian, 7, Op::LineEx, {0.33, -0.66, 0.20, -0.20, 0.03}},
        {"obsidian right crack, second", BladeLegend_Obsidian, 8, Op::LineEx, {0.20, -0.20, 0.46, 0.13, 0.03}},
        {"obsidian left eye, upright", BladeLegend_Obsidian, 9, Op::Triangle,
         {-0.28, -0.20, -0.28 + 0.09 * c15, -0.20 + 0.12 * s15, -0.19, -0.20}},
        {"obsidian right eye", BladeLegend_Obsidian, 33, Op::Triangle, {0.28, -0.20, X, X, 0.37, -0.20}},

        {"thousand cuts head", BladeLegend_ThousandCuts, 0, Op::Circle, {0.0, 0.0, 1.0}},
        {"thousand cuts left eye", BladeLegend_ThousandCuts, 11, Op::Triangle,
         {-0.28, -0.06, -0.28 + 0.15 * c15, -0.06 + 0.075 * s15, -0.13, -0.06}},
        {"thousand cuts right eye", BladeLegend_ThousandCuts, 35, Op::Triangle, {0.28, -0.06, X, X, 0.43, -0.06}},

        {"war god first particle, large", BladeLegend_WarGod, 0, Op::CircleV, {(h3 - 0.5) * 4, -2.2 + 4.6 * h0, 0.06}},
        {"war god second particle, small", BladeLegend_WarGod, 1, Op::CircleV,
         {(h4 - 0.5) * 4, -2.2 + 4.6 * h1, 0.04}},
        {"war god left shaft", BladeLegend_WarGod, 10, Op::LineEx, {-0.47, 0.65, -0.50, -2.05, 0.10}},
        {"war god right shaft", BladeLegend_WarGod, 11, Op::LineEx, {0.47, 0.65, 0.50, -2.05, 0.10}},
        {"war god left spear head", BladeLegend_WarGod, 12, Op::Triangle, {-0.50, -2.05, -0.68, -1.55, -0.32, -1.55}},
        {"war god right spear head", BladeLegend_WarGod, 13, Op::Triangle, {0.50, -2.05, 0.32, -1.55, 0.68, -1.55}},
        {"war god glow above the head", BladeLegend_WarGod, 14, Op::CircleV, {0.0, -1.13, 0.5}},
        {"war god leftmost flame", BladeLegend_WarGod, 16, Op::Triangle,
         {-0.72, -0.86, -0.48, -0.86, -0.6, -1 - (0.33 + 0.17 * sin(-4.2))}},
        {"war god middle flame", BladeLegend_WarGod, 18, Op::Triangle, {-0.12, -0.86, 0.12, -0.86, 0.0, -1.33}},
        {"war god rightmost flame", BladeLegend_WarGod, 20, Op::Triangle,
         {0.48, -0.86, 0.72, -0.86, 0.6, -1 - (0.33 + 0.17 * sin(4.2))}},
        {"war god left eye", BladeLegend_WarGod, 21, Op::Triangle,
         {-0.30, -0.04, -0.30 + 0.15 * c15, -0.04 + 0.08 * s15, -0.15, -0.04}},
        {"war god right eye", BladeLegend_WarGod, 45, Op::Triangle, {0.30, -0.04, X, X, 0.45, -0.04}},

        {"neon panel", BladeLegend_Neon, 0, Op::RectangleRounded, {-1.35, -1.35, 2.7, 2.7, 0.35, 8}},
        {"neon cyan line", BladeLegend_Neon, 1, Op::LineEx, {0.60, 0.90, 0.60, -1.50, 0.10}},
        {"neon magenta line", BladeLegend_Neon, 2, Op::LineEx, {0.45, 0.90, 0.45, -1.35, 0.035}},
        {"neon head, shifted", BladeLegend_Neon, 3, Op::Circle, {jn, 0.0, 1.0}},
        {"neon rim, shifted", BladeLegend_Neon, 4, Op::CircleLines, {jn, 0.0, 1.0}},
        {"neon left eye, shifted", BladeLegend_Neon, 5, Op::Triangle,
         {jn - 0.28, -0.06, jn - 0.28 + 0.14 * c15, -0.06 + 0.045 * s15, jn - 0.14, -0.06}},
        {"neon right eye, shifted", BladeLegend_Neon, 29, Op::Triangle, {jn + 0.28, -0.06, X, X, jn + 0.42, -0.06}},
        {"neon first scanline", BladeLegend_Neon, 55, Op::Line, {-1.3, -1.3, 1.3, -1.3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ExpectCallInR(Record(c.fn, CX, CY, 30.0f, 0.0f), c.index, c.op, c.args, 30.0f);
    }
}

// Everything that drifts, sways, tilts or fades, at a moment away from t = 0 where every sine and phase has moved.
TEST(BladeLegendSlots8To15, MovingPartsFollowTheirRatesAtAnOddMoment) {
    const double X = NAN;
    const float tf = 1.3f;
    const double t = tf;
    struct Case {
        std::string name;
        SkinDrawFn fn;
        int index;
        Op op;
        std::vector<double> args;
        int alpha;  // -1: not checked
    };
    std::vector<Case> cases;
    for (int i = 0; i < 6; i++) {
        const double p = fmod(RefHash((float)i) + 0.25 * t, 1.0);
        cases.push_back({"assassin puff " + std::to_string(i), BladeLegend_Assassin, i, Op::CircleV,
                         {-0.30 - 1.3 * p, 0.20 + 0.25 * sin(i + 2 * t), 0.35 + 0.3 * p}, (int)(60 * (1 - p))});
    }
    cases.push_back({"assassin shade", BladeLegend_Assassin, 7, Op::CircleV, {0.14 * sin(1.7 * t), 0.0, 0.94}, 110});
    for (int i = 0; i < 6; i++) {
        const double p = fmod(RefHash((float)i) + 0.4 * t, 1.0);
        const double x = (RefHash((float)(i + 7)) - 0.5) * 2.3 + 0.2 * sin(2 * i + 3 * t), y = 1.5 - 3.4 * p;
        const double tilt = 0.3 * sin(3 * t + i);
        cases.push_back({"soul harvester wisp " + std::to_string(i), BladeLegend_SoulHarvester, 24 * i, Op::Triangle,
                         {x, y, X, X, x + 0.08 * cos(tilt), y + 0.08 * sin(tilt)}, (int)(180 * (1 - p))});
    }
    for (int i = 0; i < 10; i++) {
        const double p = fmod(RefHash((float)i) + 0.3 * t, 1.0);
        const bool amber = i % 3 == 0;
        cases.push_back({"war god particle " + std::to_string(i), BladeLegend_WarGod, i, Op::CircleV,
                         {(RefHash((float)(i + 3)) - 0.5) * 4, -2.2 + 4.6 * p, amber ? 0.06 : 0.04},
                         (int)((amber ? 140 : 90) * (1 - 0.4 * p))});
    }
    for (int j = -2; j <= 2; j++) {
        const double x = 0.3 * j;
        cases.push_back({"war god flame " + std::to_string(j), BladeLegend_WarGod, 18 + j, Op::Triangle,
                         {x - 0.12, -0.86, x + 0.12, -0.86, x, -1 - (0.33 + 0.17 * sin(2.1 * j + 7 * t))}, 255});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Call> calls = Record(c.fn, CX, CY, 30.0f, tf);
        ExpectCallInR(calls, c.index, c.op, c.args, 30.0f);
        if (c.alpha >= 0 && c.index < (int)calls.size()) {
            EXPECT_EQ(calls[c.index].col[0].a, c.alpha);
        }
    }
}

//----------------------------------------------------------------------------------------------------------------
// Gladiator
//----------------------------------------------------------------------------------------------------------------

TEST(BladeLegendGladiator, SlashFliesUpForTheFirstFifthOfEveryTwoSeconds) {
    struct Case {
        float t;
        bool shown;
        double k;  // progress through the slash, 0 to 1
        int alpha;
    } cases[] = {
        {0.0f, true, 0.0, 255},    {0.1f, true, 0.25, 191},  {0.2f, true, 0.5, 127},  {0.39f, true, 0.975, 6},
        {0.4f, false, 0, 0},       {1.0f, false, 0, 0},      {1.99f, false, 0, 0},    {2.0f, true, 0.0, 255},
        {2.1f, true, 0.25, 191},   {2.41f, false, 0, 0},     {100.1f, true, 0.25, 191}, {1000.5f, false, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t);
        const std::vector<Call> slash = OfRgb(OfOp(Record(BladeLegend_Gladiator, CX, CY, 30.0f, c.t), Op::LineEx),
                                              255, 255, 255);
        ASSERT_EQ(slash.size(), c.shown ? 1u : 0u);
        if (!c.shown) continue;
        EXPECT_EQ(slash[0].col[0].a, c.alpha);
        EXPECT_NEAR(slash[0].f[0], CX + (0.70 - 0.5 * c.k) * 30, 0.02);
        EXPECT_NEAR(slash[0].f[1], CY + (0.50 - 3.0 * c.k) * 30, 0.02);
        EXPECT_NEAR(slash[0].f[2], CX + (0.95 - 0.5 * c.k) * 30, 0.02);
        EXPECT_NEAR(slash[0].f[3], CY + (0.70 - 3.0 * c.k) * 30, 0.02);
    }
}

TEST(BladeLegendGladiator, ShieldRimIsWholePixels) {
    struct Case {
        float cx, cy, r;
        float x, y, radius;
    } cases[] = {
        {400.0f, 300.0f, 30.0f, 365, 307, 16},
        {400.7f, 300.9f, 30.0f, 366, 308, 16},
        {400.0f, 300.0f, 20.0f, 377, 305, 11},
    };
    for (const Case &c : cases) {
        const std::vector<Call> rim = OfOp(Record(BladeLegend_Gladiator, c.cx, c.cy, c.r, 1.0f), Op::CircleLines);
        ASSERT_EQ(rim.size(), 1u);
        EXPECT_EQ(rim[0].f[0], c.x) << "r = " << c.r;
        EXPECT_EQ(rim[0].f[1], c.y) << "r = " << c.r;
        EXPECT_EQ(rim[0].f[2], c.radius) << "r = " << c.r;
    }
}

//----------------------------------------------------------------------------------------------------------------
// Assassin
//----------------------------------------------------------------------------------------------------------------

TEST(BladeLegendAssassin, HeadKeepsTheFractionalCentreAndRadius) {
    const std::vector<Call> head = OfRgb(Record(BladeLegend_Assassin, 400.75f, 300.25f, 30.5f, 1.0f), 38, 35, 58);
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0].op, Op::CircleV);
    EXPECT_EQ(head[0].f[0], 400.75f);
    EXPECT_EQ(head[0].f[1], 300.25f);
    EXPECT_EQ(head[0].f[2], 30.5f);
}

TEST(BladeLegendAssassin, SlashFadesInAndOutAcrossThePicture) {
    const float half = 0.065f / 0.45f;  // halfway through the first window
    struct Case {
        float t;
        bool shown;
        int alpha;  // -1: worked out below from the window's progress
    } cases[] = {
        {0.0f, true, 0}, {half, true, 220}, {0.05f, true, -1}, {0.25f, true, -1}, {0.28f, true, -1},
        {0.29f, false, 0}, {1.0f, false, 0}, {2.2f, false, 0}, {2.23f, true, -1}, {2.3f, true, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t);
        const std::vector<Call> slash = OfRgb(OfOp(Record(BladeLegend_Assassin, CX, CY, 30.0f, c.t), Op::LineEx),
                                              255, 255, 255);
        ASSERT_EQ(slash.size(), c.shown ? 1u : 0u);
        if (!c.shown) continue;
        const double q = fmod(0.45 * c.t, 1.0), k = q / 0.13;
        const int alpha = c.alpha >= 0 ? c.alpha : (int)(220 * sin(kPi * k));
        EXPECT_EQ(slash[0].col[0].a, alpha);
        EXPECT_NEAR(slash[0].f[0], CX + (-1.60 + 3.2 * k) * 30, 0.02);
        EXPECT_NEAR(slash[0].f[1], CY + (1.30 - 2.6 * k) * 30, 0.02);
        EXPECT_NEAR(slash[0].f[2], CX + (-0.90 + 3.2 * k) * 30, 0.02);
        EXPECT_NEAR(slash[0].f[3], CY + (0.80 - 2.6 * k) * 30, 0.02);
    }
}

//----------------------------------------------------------------------------------------------------------------
// Tempest
//----------------------------------------------------------------------------------------------------------------

TEST(BladeLegendTempest, UpperHalfOfTheOrbitPassesBehindTheHead) {
    struct Case {
        float t;
        std::vector<int> behind, front;
    } cases[] = {
        {0.0f, {0, 3, 4, 5}, {1, 2}},  // blade 0 at sin 0 and blade 3 just past pi count as behind
        {0.3f, {2, 3, 4}, {0, 1, 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t);
        const std::vector<Call> calls = Record(BladeLegend_Tempest, CX, CY, 30.0f, c.t);
        const int head = IndexOf(calls, Op::Circle);
        std::vector<Call> before, after;
        for (size_t i = 0; i < calls.size(); i++) {
            const Color k = calls[i].col[0];
            if (calls[i].op != Op::Triangle || k.r != 255 || k.g != 217 || k.b != 200) continue;
            ((int)i < head ? before : after).push_back(calls[i]);
        }
        ASSERT_EQ(before.size(), c.behind.size());
        ASSERT_EQ(after.size(), c.front.size());
        for (size_t n = 0; n < before.size() + after.size(); n++) {
            const bool back = n < before.size();
            const Call &b = back ? before[n] : after[n - before.size()];
            const int i = back ? c.behind[n] : c.front[n - before.size()];
            const double a = i * kPi / 3 + 4.0 * c.t;
            EXPECT_NEAR(b.f[0], CX + 1.65 * cos(a) * 30, 0.02) << "blade " << i;
            EXPECT_NEAR(b.f[1], CY + (0.55 * sin(a) - 0.30) * 30, 0.02) << "blade " << i;
        }
    }
}

TEST(BladeLegendTempest, AllSixBladesShowAtEveryMoment) {
    for (float t = 0.0f; t < 3.0f; t += 0.013f) {
        int blades = 0;
        for (const Call &c : OfRgb(Record(BladeLegend_Tempest, CX, CY, 30.0f, t), 255, 217, 200)) {
            blades++;
            EXPECT_LT(Cross(c), 0.0f) << "t = " << t;
        }
        EXPECT_EQ(blades, 6) << "t = " << t;
    }
}

//----------------------------------------------------------------------------------------------------------------
// Soul harvester
//----------------------------------------------------------------------------------------------------------------

TEST(BladeLegendSoulHarvester, MarkAlphaRunsFrom25To255WithoutWrapping) {
    const float quarter = kPiF / 4.0f;
    struct Case {
        float t;
        int group, alpha;
    } cases[] = {{quarter, 0, 255}, {3.0f * quarter, 0, 25}, {0.0f, 0, 140}, {0.0f, 1, 244}, {0.0f, 2, 53}};
    for (const Case &c : cases) {
        const std::vector<Call> marks = OfRgb(Record(BladeLegend_SoulHarvester, CX, CY, 30.0f, c.t), 142, 255, 180);
        ASSERT_EQ(marks.size(), 12u);
        for (int k = 0; k < 4; k++) EXPECT_EQ(marks[4 * c.group + k].col[0].a, c.alpha) << "t = " << c.t;
    }
    int lo = 255, hi = 0;
    for (float t = 0.0f; t < 7.0f; t += 0.001f)
        for (const Call &m : OfRgb(Record(BladeLegend_SoulHarvester, CX, CY, 30.0f, t), 142, 255, 180)) {
            lo = std::min(lo, (int)m.col[0].a);
            hi = std::max(hi, (int)m.col[0].a);
        }
    EXPECT_EQ(lo, 25);
    EXPECT_GE(hi, 254);
}

//----------------------------------------------------------------------------------------------------------------
// Obsidian
//----------------------------------------------------------------------------------------------------------------

TEST(BladeLegendObsidian, RingIsWholePixels) {
    struct Case {
        float r, x, y, radius;
    } cases[] = {{30.0f, 431, 314, 5}, {20.0f, 421, 309, 3}};
    for (const Case &c : cases) {
        const std::vector<Call> ring = OfOp(Record(BladeLegend_Obsidian, CX, CY, c.r, 0.0f), Op::CircleLines);
        ASSERT_EQ(ring.size(), 1u);
        EXPECT_EQ(ring[0].f[0], c.x) << "r = " << c.r;
        EXPECT_EQ(ring[0].f[1], c.y) << "r = " << c.r;
        EXPECT_EQ(ring[0].f[2], c.radius) << "r = " << c.r;
    }
}

TEST(BladeLegendObsidian, CrackGreenAndAlphaFollowThePulse) {
    struct Case {
        float t;
        int g, a;
    } cases[] = {
        {0.0f, 145, 190},                          // half pulse
        {kPiF / 2.0f / 2.4f, 180, 240},          // full
        {3.0f * kPiF / 2.0f / 2.4f, 110, 140},   // none
    };
    for (const Case &c : cases) {
        const std::vector<Call> cracks = OfRgb(Record(BladeLegend_Obsidian, CX, CY, 30.0f, c.t), 255, c.g, 30);
        ASSERT_EQ(cracks.size(), 5u) << "t = " << c.t;
        for (const Call &k : cracks) EXPECT_EQ(k.col[0].a, c.a) << "t = " << c.t;
    }
}

//----------------------------------------------------------------------------------------------------------------
// Thousand cuts
//----------------------------------------------------------------------------------------------------------------

namespace {
struct Cut {
    double x, y, a;
};
const Cut kCuts[10] = {
    {-14, -14, 0.5}, {6, -18, -0.4}, {-4, -4, 0.9}, {12, -2, 0.3}, {-18, 2, -0.7},
    {2, 10, 0.6},    {14, 12, -0.5}, {-10, 18, 0.2}, {-2, -24, -0.2}, {8, 20, 0.8},
};
}  // namespace

TEST(BladeLegendThousandCuts, CutsSitOnTheirTableScaledWithR) {
    for (float r : {30.0f, 20.0f}) {
        const std::vector<Call> cuts = OfOp(Record(BladeLegend_ThousandCuts, CX, CY, r, 5.0f), Op::LineEx);
        ASSERT_EQ(cuts.size(), 10u);
        for (int i = 0; i < 10; i++) {
            const Call &c = cuts[i];
            const double mx = (c.f[0] + c.f[2]) / 2, my = (c.f[1] + c.f[3]) / 2;
            EXPECT_NEAR(mx, CX + kCuts[i].x * r / 30, 1e-3) << "cut " << i << ", r = " << r;
            EXPECT_NEAR(my, CY + kCuts[i].y * r / 30, 1e-3) << "cut " << i << ", r = " << r;
            EXPECT_NEAR(c.f[2] - c.f[0], 0.4 * r * cos(kCuts[i].a), 1e-3) << "cut " << i << ", r = " << r;
            EXPECT_NEAR(c.f[3] - c.f[1], 0.4 * r * sin(kCuts[i].a), 1e-3) << "cut " << i << ", r = " << r;
        }
    }
    // the top cut sits 16 pixels above the centre on a chip
    const std::vector<Call> chip = OfOp(Record(BladeLegend_ThousandCuts, CX, CY, 20.0f, 0.0f), Op::LineEx);
    EXPECT_NEAR((chip[8].f[1] + chip[8].f[3]) / 2, CY - 16.0, 1e-3);
}

TEST(BladeLegendThousandCuts, NegativePhasesBeforeTheFirstTurnFollowTheFlashRule) {
    // at t = 0 cut i has phase -0.1 i: cut 0 plain, cut 1 thinned to about 0.005r, cut 3 bright
    const std::vector<Call> cuts = OfOp(Record(BladeLegend_ThousandCuts, CX, CY, 30.0f, 0.0f), Op::LineEx);
    ASSERT_EQ(cuts.size(), 10u);
    for (int i = 0; i < 10; i++) {
        const double s = sin(kPi * (-0.1 * i) / 0.22);
        EXPECT_NEAR(cuts[i].f[4], (0.025 + 0.02 * s) * 30, 1e-4) << "cut " << i;
        EXPECT_EQ(cuts[i].col[0].g, s > 1e-9 ? 233 : 190) << "cut " << i;
    }
    EXPECT_NEAR(cuts[0].f[4], 0.75, 1e-6);
    EXPECT_NEAR(cuts[1].f[4] / 30, 0.005, 5e-4);  // "about" 0.005r: 0.0052r
    EXPECT_TRUE(SameColor(cuts[3].col[0], {255, 233, 168, 255}));
}

TEST(BladeLegendThousandCuts, EachCutFlashesForItsFirst044SecondsInTurn) {
    // from t = 1.8 on, cut i is bright from 2k + 0.2i to 2k + 0.2i + 0.44 and plain otherwise
    struct Case {
        double offset;  // after the start of the cut's cycle
        bool bright;
        double width;   // in units of r
    } cases[] = {
        {0.11, true, 0.025 + 0.02 * sin(kPi * 0.055 / 0.22)},
        {0.22, true, 0.045},
        {0.40, true, 0.025 + 0.02 * sin(kPi * 0.2 / 0.22)},
        {0.50, false, 0.025},
        {1.50, false, 0.025},
    };
    for (double cycle : {2.0, 4.0, 40.0})
        for (int i = 0; i < 10; i++)
            for (const Case &c : cases) {
                const float t = (float)(cycle + 0.2 * i + c.offset);
                const Call cut = OfOp(Record(BladeLegend_ThousandCuts, CX, CY, 30.0f, t), Op::LineEx)[i];
                EXPECT_EQ(cut.col[0].g, c.bright ? 233 : 190) << "cut " << i << ", t = " << t;
                EXPECT_NEAR(cut.f[4], c.width * 30, 2e-3) << "cut " << i << ", t = " << t;
            }
}

//----------------------------------------------------------------------------------------------------------------
// War god
//----------------------------------------------------------------------------------------------------------------

TEST(BladeLegendWarGod, ParticlesFallFromAboveAndRestartAtTheTop) {
    for (int i : {0, 4}) {
        const float wrap = (1.0f - RefHash((float)i)) / 0.3f;  // the first time the phase wraps
        struct Case {
            float t;
            double lo, hi;  // y of the particle, in units of r
        } cases[] = {
            {0.0f, -2.2 + 4.6 * RefHash((float)i) - 1e-4, -2.2 + 4.6 * RefHash((float)i) + 1e-4},
            {wrap - 0.01f, 2.35, 2.4},
            {wrap + 0.01f, -2.2, -2.15},
            {wrap + 1.0f, -2.2 + 4.6 * 0.3 - 0.02, -2.2 + 4.6 * 0.3 + 0.02},
        };
        for (const Case &c : cases) {
            const Call p = OfOp(Record(BladeLegend_WarGod, CX, CY, 30.0f, c.t), Op::CircleV)[i];
            const double y = (p.f[1] - CY) / 30;
            EXPECT_GE(y, c.lo) << "particle " << i << ", t = " << c.t;
            EXPECT_LE(y, c.hi) << "particle " << i << ", t = " << c.t;
            EXPECT_NEAR(p.f[0], CX + (RefHash((float)(i + 3)) - 0.5f) * 4 * 30, 1e-3);
        }
    }
}

TEST(BladeLegendWarGod, SpearHeadsAndFlamesShowAndFlamesRiseAboveTheHead) {
    for (float t = 0.0f; t < 2.0f; t += 0.011f) {
        const std::vector<Call> calls = Record(BladeLegend_WarGod, CX, CY, 30.0f, t);
        const std::vector<Call> heads = OfRgb(calls, 216, 210, 196), flames = OfRgb(calls, 255, 179, 71);
        ASSERT_EQ(heads.size(), 2u);
        ASSERT_EQ(flames.size(), 5u);
        for (const Call &h : heads) EXPECT_LT(Cross(h), 0.0f) << "t = " << t;
        for (const Call &f : flames) {
            EXPECT_LT(Cross(f), 0.0f) << "t = " << t;
            const double above = (CY - 30.0 - f.f[5]) / 30;  // tip height over the top of the head
            EXPECT_GE(above, 0.16 - 1e-4) << "t = " << t;
            EXPECT_LE(above, 0.50 + 1e-4) << "t = " << t;
        }
    }
}

//----------------------------------------------------------------------------------------------------------------
// Neon
//----------------------------------------------------------------------------------------------------------------

TEST(BladeLegendNeon, GlitchShiftsTheHeadAndShowsBarsForOneThirteenthOfASecond) {
    struct Case {
        float t;
        bool on;
    } cases[] = {
        {0.0f, true}, {0.04f, true}, {0.07f, true}, {0.08f, false}, {1.0f, false},
        {2.2f, false}, {2.31f, true}, {2.385f, false}, {1000.0f, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t);
        const std::vector<Call> calls = Record(BladeLegend_Neon, CX, CY, 30.0f, c.t);
        EXPECT_EQ(OfOp(calls, Op::Rectangle).size(), c.on ? 2u : 0u);
        const double j = c.on ? (RefHash((float)(int)(30.0f * c.t)) - 0.5) * 0.3 : 0.0;
        const std::vector<Call> head = OfOp(calls, Op::Circle), rim = OfOp(calls, Op::CircleLines);
        ASSERT_EQ(head.size(), 1u);
        ASSERT_EQ(rim.size(), 1u);
        EXPECT_EQ(head[0].f[0], trunc(CX + j * 30));
        EXPECT_EQ(rim[0].f[0], trunc(CX + j * 30));
        EXPECT_EQ(head[0].f[1], CY);
        EXPECT_NEAR(OfOp(calls, Op::Triangle)[0].f[0], CX + (j - 0.28) * 30, 1e-3);
    }
}

TEST(BladeLegendNeon, BarsStayTwoPixelsTall) {
    struct Case {
        float r, width, x1, y1, x2, y2;
    } cases[] = {{30.0f, 78, 361, 306, 394, 282}, {20.0f, 52, 374, 304, 396, 288}};
    for (const Case &c : cases) {
        const std::vector<Call> bars = OfOp(Record(BladeLegend_Neon, CX, CY, c.r, 0.0f), Op::Rectangle);
        ASSERT_EQ(bars.size(), 2u);
        const float want[2][4] = {{c.x1, c.y1, c.width, 2}, {c.x2, c.y2, c.width, 2}};
        for (int b = 0; b < 2; b++)
            for (int a = 0; a < 4; a++) EXPECT_EQ(bars[b].f[a], want[b][a]) << "r = " << c.r << ", bar " << b;
    }
}

TEST(BladeLegendNeon, SeventeenScanlinesAtAnySize) {
    for (float r : {30.0f, 20.0f, 1.0f, 7.3f, 55.5f, 120.0f}) {
        const std::vector<Call> lines = OfOp(Record(BladeLegend_Neon, 400.5f, 300.5f, r, 1.0f), Op::Line);
        ASSERT_EQ(lines.size(), 17u) << "r = " << r;
        EXPECT_EQ(lines[0].f[1], trunc(300.5f - 1.3f * r)) << "r = " << r;
        EXPECT_EQ(lines[0].f[0], trunc(400.5f - 1.3f * r)) << "r = " << r;
        EXPECT_EQ(lines[0].f[2], trunc(400.5f + 1.3f * r)) << "r = " << r;
        EXPECT_LT(lines[16].f[1], 300.5f + 1.3f * r) << "r = " << r;
    }
}

//----------------------------------------------------------------------------------------------------------------
// Long runs
//----------------------------------------------------------------------------------------------------------------

TEST(BladeLegendSlots8To15, PhasesStayInRangeAtLargeT) {
    for (float t : {1000.37f, 4999.77f, 12345.678f, 65536.9f}) {
        SCOPED_TRACE(t);
        for (const Call &p : OfRgb(Record(BladeLegend_Assassin, CX, CY, 30.0f, t), 58, 53, 80)) {
            EXPECT_LE(p.col[0].a, 60);                                       // fades as it drifts
            EXPECT_GE(p.f[2], 0.35f * 30 - 1e-3f);                           // and grows
            EXPECT_LE(p.f[2], 0.65f * 30 + 1e-3f);
        }
        for (const Call &p : OfOp(Record(BladeLegend_WarGod, CX, CY, 30.0f, t), Op::CircleV)) {
            if (p.col[0].r == 255 && p.col[0].g == 140) continue;         // the glow above the head
            EXPECT_GE(p.f[1], CY - 2.2f * 30 - 1e-3f);
            EXPECT_LT(p.f[1], CY + 2.4f * 30 + 1e-3f);
        }
        for (const Call &c : OfOp(Record(BladeLegend_ThousandCuts, CX, CY, 30.0f, t), Op::LineEx)) {
            EXPECT_GE(c.f[4], 0.005f * 30 - 1e-3f);
            EXPECT_LE(c.f[4], 0.045f * 30 + 1e-3f);
        }
        const std::vector<Call> wisps = OfRgb(Record(BladeLegend_SoulHarvester, CX, CY, 30.0f, t), 109, 255, 158);
        for (size_t w = 0; w < wisps.size(); w += 24) {
            EXPECT_GE(wisps[w].f[1], CY - 1.9f * 30 - 1e-3f);
            EXPECT_LE(wisps[w].f[1], CY + 1.5f * 30 + 1e-3f);
        }
    }
}
