// Drawings' fingerprints: what changes one and what does not, and that the drawing calls pass through to raylib
// untouched while no fingerprint is being made.
#include <gtest/gtest.h>
#include <math.h>

#include <set>

#include "catalogue/catalogue.h"
#include "draw/fingerprint.h"
#include "picker/compare.h"
#include "picker/grid.h"
#include "picker/loupe.h"
#include "sheet/sheet.h"
#include "standin.h"

namespace {

// A small drawing whose every number can be nudged: a disc, a line and a triangle moving with t.
float gNudge = 0.0f;       // added to the disc's x
float gAngle = 0.0f;       // added to the line's slope
unsigned char gAlpha = 255;
void Disc(float cx, float cy, float r, float t) {
    DrawCircleV({cx + 0.25f * r + gNudge, cy}, 0.4f * r, {200, 40, 40, gAlpha});
    DrawLineEx({cx, cy}, {cx + r * cosf(t + gAngle), cy + r * sinf(t + gAngle)}, 2.0f, {0, 0, 0, 255});
    DrawTriangle({cx, cy - r}, {cx - r, cy + r}, {cx + r, cy + r}, {20, 200, 20, 128});
}

// A motif of a stand-in kit, swapped for another version, and three drawings: two use it, one does not.
void MotifA(float x, float y, float s) { DrawCircle((int)x, (int)y, s, {1, 2, 3, 255}); }
void MotifB(float x, float y, float s) { DrawCircle((int)x, (int)y, s * 1.5f, {1, 2, 3, 255}); }
void (*gMotif)(float, float, float) = MotifA;
void UsesMotif(float cx, float cy, float r, float t) { gMotif(cx, cy + t, 0.2f * r); }
void UsesMotifTwice(float cx, float cy, float r, float) {
    gMotif(cx - r, cy, 0.1f * r);
    gMotif(cx + r, cy, 0.1f * r);
}
void NoMotif(float cx, float cy, float r, float) { DrawRectangle((int)cx, (int)cy, (int)r, 4, {9, 9, 9, 255}); }

// A ring whose radius is cut to whole pixels, as BladeLegend's Obsidian draws its blade's ring: 0.17 and 0.19 of
// a preview's 30 are both 5 pixels, of a large sheet's 120 they are 20 and 22.
float gRing = 0.17f;
void WholePixelRing(float cx, float cy, float r, float) {
    DrawCircleLines((int)(cx + 1.05f * r), (int)(cy + 0.48f * r), (float)(int)(gRing * r), {200, 164, 74, 255});
}

struct Nudges {
    float nudge, angle;
    unsigned char alpha;
};
uint64_t DiscWith(Nudges n) {
    gNudge = n.nudge, gAngle = n.angle, gAlpha = n.alpha;
    const uint64_t f = FingerprintDrawing(Disc);
    gNudge = 0.0f, gAngle = 0.0f, gAlpha = 255;
    return f;
}

}  // namespace

TEST(Fingerprint, TheSameDrawingAlwaysGivesTheSameNonZeroPrint) {
    EXPECT_EQ(FingerprintDrawing(nullptr), 0u);
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            if (!fns[s][v]) continue;
            const uint64_t once = FingerprintDrawing(fns[s][v]);
            EXPECT_NE(once, 0u) << s << " " << v;
            EXPECT_EQ(FingerprintDrawing(fns[s][v]), once) << s << " " << v;
        }
}

TEST(Fingerprint, EveryVariantOfTheCatalogueHasAPrintOfItsOwn) {
    std::set<uint64_t> prints;
    for (int s = 0; s < SKIN_COUNT; s++)
        for (int v = 0; v < VARIANT_SLOTS; v++) {
            if (!fns[s][v]) continue;
            EXPECT_TRUE(prints.insert(FingerprintDrawing(fns[s][v])).second) << s << " " << v;
        }
    EXPECT_EQ((int)prints.size(), CountVariants(fns));
}

TEST(Fingerprint, ChangesWhatIsDrawnChangeThePrintLastBitsDoNot) {
    const uint64_t base = DiscWith({0.0f, 0.0f, 255});
    struct Case {
        const char *what;
        Nudges n;
        bool changes;
    } cases[] = {
        {"a constant moved by a tenth of a pixel", {0.1f, 0.0f, 255}, true},
        {"a colour's alpha", {0.0f, 0.0f, 254}, true},
        {"an angle, so every moment's line", {0.0f, 0.05f, 255}, true},
        {"the last bit of a coordinate", {nextafterf(0.0f, 1.0f), 0.0f, 255}, false},
        {"a thousandth of a pixel", {0.001f, 0.0f, 255}, false},
    };
    for (const Case &c : cases) EXPECT_EQ(DiscWith(c.n) != base, c.changes) << c.what;
}

TEST(Fingerprint, AChangedKitMotifChangesExactlyTheDrawingsThatUseIt) {
    const DrawingFn drawings[] = {UsesMotif, UsesMotifTwice, NoMotif};
    const bool uses[] = {true, true, false};
    uint64_t before[3];
    gMotif = MotifA;
    for (int i = 0; i < 3; i++) before[i] = FingerprintDrawing(drawings[i]);
    gMotif = MotifB;
    for (int i = 0; i < 3; i++) EXPECT_EQ(FingerprintDrawing(drawings[i]) != before[i], uses[i]) << i;
    gMotif = MotifA;
}

TEST(Fingerprint, NothingIsDrawnWhileRecordingAndEverythingPassesThroughAfter) {
    ClearCalls();
    FingerprintDrawing(Disc);
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(DrawingRecordOpen());
    const std::vector<Call> drawn = Record(Disc, 10.0f, 20.0f, 30.0f, 0.5f);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].op, Op::CircleV);
    EXPECT_FLOAT_EQ(drawn[0].f[0], 17.5f);
}

TEST(Fingerprint, AChangeThatShowsOnlyAtALargerSizeChangesThePrint) {
    const uint64_t before = FingerprintDrawing(WholePixelRing);
    gRing = 0.19f;
    const uint64_t after = FingerprintDrawing(WholePixelRing);
    gRing = 0.17f;
    EXPECT_NE(before, after);
}

// The sizes a drawing is recorded at are the sizes it is shown at: a chip, a preview, each compare view, the
// largest sheet, the loupe.
TEST(Fingerprint, IsRecordedAtEverySizeADrawingIsShownAt) {
    std::set<float> shown = {CHIP_R, PREVIEW_R, (float)SHEET_RADIUS_MAX, LOUPE_R};
    for (int n = 1; n <= COMPARE_MAX; n++) {
        CompareCell cells[COMPARE_MAX];
        CompareCells(n, cells);
        for (int m = 0; m < n; m++) shown.insert(cells[m].r);
    }
    EXPECT_EQ(std::set<float>(kFingerprintRadii, kFingerprintRadii + FINGERPRINT_RADII), shown);
}
