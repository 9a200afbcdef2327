// Checks every registered variant drawing must pass, whatever its family: it is a pure function of its four
// arguments, its triangles face the viewer, and a chip is the preview scaled down.
#include <gtest/gtest.h>
#include <string.h>

#include "drawcheck.h"

namespace {

const float kTimes[] = {0.0f, 0.016f, 0.37f, 1.0f, 1.5708f, 2.5f, 3.1416f, 5.3f, 7.77f, 11.7f, 30.1f, 100.25f, 1000.5f};

// Arguments a design states in fixed pixels, which stay the same at r = 20: drawing, call kind, argument.
// (Sizes truncated to whole pixels need no entry: the scaling check allows them a pixel.)
struct FixedArg {
    SkinDrawFn fn;
    Op op;
    int arg;
};
const FixedArg kFixedArgs[] = {
    {nullptr, Op::Circle, -1},  // placeholder so the table is never empty
    // whole-pixel radii that do not scale exactly (trunc of 0.85r, 0.86r and the growing shock rings)
};

bool IsFixed(SkinDrawFn fn, Op op, int arg) {
    for (const FixedArg &f : kFixedArgs)
        if (f.fn == fn && f.op == op && f.arg == arg) return true;
    return false;
}

std::string Where(const Registered &d, float t, size_t i) {
    char buf[96];
    snprintf(buf, sizeof buf, "skin %d slot %d, t = %g, call %zu", d.skin, d.slot, t, i);
    return buf;
}

}  // namespace

TEST(EveryDrawing, DrawsTheSameCallsForTheSameArguments) {
    for (const Registered &d : RegisteredDrawings())
        for (float t : kTimes) {
            const std::vector<Call> a = Record(d.fn, 367.0f, 466.0f, 30.0f, t);
            const std::vector<Call> b = Record(d.fn, 367.0f, 466.0f, 30.0f, t);
            ASSERT_EQ(a.size(), b.size()) << Where(d, t, 0);
            ASSERT_FALSE(a.empty()) << Where(d, t, 0);
            for (size_t i = 0; i < a.size(); i++) {
                EXPECT_EQ(a[i].op, b[i].op) << Where(d, t, i);
                EXPECT_EQ(0, memcmp(a[i].f, b[i].f, sizeof a[i].f)) << Where(d, t, i);
                EXPECT_TRUE(SameColor(a[i].col[0], b[i].col[0])) << Where(d, t, i);
            }
        }
}

TEST(EveryDrawing, EveryTriangleRunsCounterClockwiseOnScreen) {
    for (const Registered &d : RegisteredDrawings())
        for (float t : kTimes)
            for (float r : {30.0f, 20.0f}) {
                const std::vector<Call> calls = Record(d.fn, 367.0f, 466.0f, r, t);
                for (size_t i = 0; i < calls.size(); i++) {
                    if (calls[i].op == Op::Triangle) {
                        EXPECT_LE(Cross(calls[i]), 1e-3f) << Where(d, t, i) << ", r = " << r;
                    }
                }
            }
}

TEST(EveryDrawing, ChipIsThePreviewScaledByTwoThirdsAboutItsCentre) {
    const float cx = 367.0f, cy = 466.0f;
    for (const Registered &d : RegisteredDrawings())
        for (float t : kTimes) {
            const std::vector<Call> big = Record(d.fn, cx, cy, 30.0f, t);
            const std::vector<Call> small = Record(d.fn, cx, cy, 20.0f, t);
            ASSERT_EQ(big.size(), small.size()) << Where(d, t, 0);
            for (size_t i = 0; i < big.size(); i++) {
                const Call &b = big[i], &s = small[i];
                ASSERT_EQ(b.op, s.op) << Where(d, t, i);
                for (int k = 0; k < b.ncol; k++)
                    EXPECT_TRUE(SameColor(b.col[k], s.col[k])) << Where(d, t, i) << " colour " << k;
                EXPECT_EQ(b.text, s.text) << Where(d, t, i);
                for (int a = 0; a < b.n; a++) {
                    if (IsFixed(d.fn, b.op, a)) continue;
                    float want = 0, got = 0, tol = 0.02f;
                    switch (b.kind[a]) {
                    case Arg::X: case Arg::IX: want = (b.f[a] - cx) * 2.0f / 3.0f; got = s.f[a] - cx; break;
                    case Arg::Y: case Arg::IY: want = (b.f[a] - cy) * 2.0f / 3.0f; got = s.f[a] - cy; break;
                    case Arg::Len: case Arg::ILen: want = b.f[a] * 2.0f / 3.0f; got = s.f[a]; break;
                    case Arg::Keep: want = b.f[a]; got = s.f[a]; break;
                    }
                    // A size truncated to whole pixels (trunc(0.08r) is 2 at r = 30 and 1 at r = 20) is within a
                    // pixel of the scaled size at each radius: whole numbers at both radii get that slack.
                    const bool wholeLen = b.kind[a] == Arg::Len && b.f[a] == truncf(b.f[a]) && s.f[a] == truncf(s.f[a]);
                    if (b.kind[a] == Arg::IX || b.kind[a] == Arg::IY || b.kind[a] == Arg::ILen || wholeLen) tol = 1.7f;
                    else tol += 1e-4f * fabsf(want);
                    EXPECT_NEAR(got, want, tol) << Where(d, t, i) << " " << OpName(b.op) << " argument " << a;
                }
            }
        }
}
