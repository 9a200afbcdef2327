// Animated clips: which variants a clip shows and how, and the moments and lengths of its frames. The pictures
// are the sheet's, or a row of chosen variants drawn large with their names, as the compare view shows them.
#pragma once

#include "catalogue/catalogue.h"
#include "sheet/sheet.h"

constexpr float CLIP_SECONDS_DEFAULT = 3.0f;
constexpr float CLIP_SECONDS_MAX = 20.0f;
constexpr int CLIP_FPS_DEFAULT = 30;
constexpr int CLIP_FPS_MAX = 60;
constexpr int CLIP_PICK_MAX = SHEET_COLUMNS;  // a row of chosen variants holds at most eight
constexpr int CLIP_ROW_RADIUS_DEFAULT = 60;   // a row of chosen variants is drawn larger than a sheet

// Pictures are drawn at this many times their size and shrunk back, every pixel the mean of its block.
constexpr int SMOOTH_MIN = 1;
constexpr int SMOOTH_MAX = 4;
constexpr int SMOOTH_DEFAULT = 2;

// Chosen variants in the order given; count 0 means none were chosen.
struct ClipPick {
    int count;
    unsigned char skin[CLIP_PICK_MAX], slot[CLIP_PICK_MAX];
};

// The number of frames of a clip `seconds` long at `fps`: at least one.
int ClipFrameCount(float seconds, int fps);

// When frame k starts, in milliseconds (k = the frame count gives the clip's end), and how long it shows in
// hundredths of a second: the running time rounded, so the lengths add up to the clip's true length.
int ClipFrameMillis(int k, int fps);
int ClipFrameCentis(int k, int fps);

// The moment frame k of a clip starting at `t0` shows.
float ClipFrameTime(float t0, int k, int fps);

// Where everything of a row of chosen variants goes, in whole pixels from its top left corner.
struct ClipRowLayout {
    int radius;
    int margin;
    int count;
    int cellW, cellH;
    int centreY;     // the drawings' centres
    int captionY;    // the family's name; label and description follow
    int nameSize, labelSize, textSize, textLines;
    int width, height;
};

// Lays out a row of `count` chosen variants at `radius`.
void ComputeClipRow(int count, int radius, ClipRowLayout *out);

// Paints the row from its top left corner: each member's disc, drawing (struck through when rejected), family
// name, label and the start of its description.
void PaintClipRow(const ClipRowLayout &L, const ClipPick &pick, float t,
                  const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                  const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS]);
