/*
 * Turns a clip's length and rate into frame counts, start times and delays, and lays out and
 * paints a row of chosen variants. The timing functions work from the frame's index alone, so
 * rounding errors do not build up from frame to frame. ComputeClipRow derives the positions from
 * radius and count; PaintClipRow reads them and must step down by the same gaps the layout
 * reserved.
 */
#include "sheet/clip.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "draw/look.h"
#include "draw/text_draw.h"
#include "draw/wrap.h"
#include "raylib.h"

static int Max(int a, int b) { return a > b ? a : b; }

// ---------------------------------------------------------------------------------------------------------
// Frames
// ---------------------------------------------------------------------------------------------------------

int ClipFrameCount(float seconds, int fps) {
    const long n = lroundf(seconds * (float)fps);
    // A very short clip still has a picture: 0.01 s at 30 fps is 0.3 frames, rounds to 0 and
    // becomes 1.
    return n < 1 ? 1 : (int)n;
}

// Adding half of fps before dividing rounds to the nearest: at 30 fps frames 1, 2 and 3 start at
// 33, 67 and 100 ms.
int ClipFrameMillis(int k, int fps) { return (int)(((long long)k * 1000 + fps / 2) / fps); }

// Subtracts two rounded starts instead of rounding one length: at 30 fps the starts 0, 3, 7, 10
// give lengths 3, 4, 3, which add up to 10.
int ClipFrameCentis(int k, int fps) {
    const auto at = [fps](int i) { return (int)(((long long)i * 100 + fps / 2) / fps); };
    return at(k + 1) - at(k);
}

float ClipFrameTime(float t0, int k, int fps) { return t0 + (float)k / (float)fps; }

// ---------------------------------------------------------------------------------------------------------
// A row of chosen variants
// ---------------------------------------------------------------------------------------------------------

void ComputeClipRow(int count, int radius, ClipRowLayout *out) {
    ClipRowLayout &L = *out;
    L.radius = radius;
    L.count = count;
    const int gap = Max(8, radius / 5);
    L.margin = gap;
    L.nameSize = SheetHeaderSize(radius);
    L.labelSize = SheetLabelSize(radius);
    L.textSize = Max(10, L.labelSize * 2 / 3);
    L.textLines = 2;
    const int side = (int)ceilf(SHEET_REACH_SIDE * (float)radius);
    const int up = (int)ceilf(SHEET_REACH_UP * (float)radius);
    const int down = (int)ceilf(SHEET_REACH_DOWN * (float)radius);
    L.cellW = 2 * side + gap;
    L.centreY = L.margin + up;
    L.captionY = L.centreY + down + gap / 2;
    // captionY counts from the picture's top, so the margin is taken off to leave the cell's own
    // height. The textSize + 2 for a line must match the step between lines in Wrapped.
    L.cellH = L.captionY + L.nameSize + gap / 2 + L.labelSize + gap / 2 + L.textLines * (L.textSize + 2) -
              L.margin;
    L.width = 2 * L.margin + Max(1, count) * L.cellW;
    L.height = L.margin + L.cellH + L.margin;
}

// `text` centred on x with its top at y.
static void Centred(const char *text, int x, int y, int size, Color col) {
    TextDraw(text, x - TextMeasure(text, size) / 2, y, size, col);
}

// The first `lines` lines of `text` wrapped at word ends to `width` pixels, centred on x; "..." ends the last
// when more would follow.
static void Wrapped(const char *text, int x, int y, int width, int size, int lines, Color col) {
    char line[sizeof varMeta[0][0].description + 4];
    const char *p = text;
    for (int n = 0; n < lines; n++) {
        while (*p == ' ') p++;
        if (*p == '\0') return;
        const int fit = WrapFit(p, width, size, TextMeasure, line, sizeof line);
        // Spaces after the fitted part are skipped before the test for more text, so trailing
        // blanks alone do not bring on the dots.
        const char *rest = p + fit;
        while (*rest == ' ') rest++;
        snprintf(line, sizeof line, n == lines - 1 && *rest ? "%.*s..." : "%.*s", fit, p);
        Centred(line, x, y + (size + 2) * n, size, col);
        p += fit;
    }
}

void PaintClipRow(const ClipRowLayout &L, const ClipPick &pick, float t,
                  const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                  const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS]) {
    ClearBackground(kBackground);
    const float r = (float)L.radius;
    for (int m = 0; m < pick.count; m++) {
        const int s = pick.skin[m], v = pick.slot[m];
        const int cx = L.margin + L.cellW * m + L.cellW / 2, cy = L.centreY;
        const bool rejected = flags[s][v] != 0;
        DrawCircleV({(float)cx, (float)cy}, 1.6f * r, rejected ? kChipDisc : kPreviewDisc);
        // A slot without a drawing still gets its disc and captions.
        if (table[s][v]) table[s][v]((float)cx, (float)cy, r, t);
        if (rejected) {
            // Painted after the drawing so that it lies on top; at radius 60 it reaches 66 pixels
            // each way and is 9 thick.
            const float d = 1.1f * r;
            DrawLineEx({(float)cx - d, (float)cy - d}, {(float)cx + d, (float)cy + d}, fmaxf(3.0f, 0.15f * r),
                       kStrike);
        }
        int y = L.captionY;
        Centred(skinMeta[s].name, cx, y, L.nameSize, kHeaderText);
        y += L.nameSize + L.margin / 2;
        Centred(rejected ? TextFormat("%s  (rejected)", varMeta[s][v].label) : varMeta[s][v].label, cx, y,
                L.labelSize, rejected ? kChipLabelText : kLabelText);
        y += L.labelSize + L.margin / 2;
        Wrapped(varMeta[s][v].description, cx, y, L.cellW - L.margin, L.textSize, L.textLines, kTitleText);
    }
}
