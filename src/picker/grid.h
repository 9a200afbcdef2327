// The grid's geometry: where each preview and rejected chip stands, how far around its centre it takes the pointer,
// where its label goes, and the chips in their order. The frame paints and hit-tests from it, the focus walks it,
// and the compare view and the loupe size their discs as it does.
#pragma once

#include "catalogue/catalogue.h"
#include "picker/screen.h"
#include "raylib.h"

constexpr int VIEW_H = 840;               // content taller than this scrolls
constexpr int CHIP_SPACING = 145;         // the chip row holds eight, 367 to 1382, labels clear of the scrollbar
constexpr int PAGE_STEP = BAND_H - 100;   // Page Up/Down and the scrollbar track: the scroll band less one row
constexpr int SCROLLBAR_GRAB_X = 1482;    // the scrollbar takes presses from here to the window's edge
constexpr float PREVIEW_R = 30.0f;        // a preview's radius in the grid
constexpr float CHIP_R = 20.0f;           // a rejected chip's
constexpr int PREVIEW_HALF = 48;          // half a preview's hit square, and its backdrop disc's radius
constexpr int CHIP_HALF = 32;             // a chip's
constexpr int PREVIEW_LABEL_DY = 52, PREVIEW_LABEL_SIZE = 12;  // the label under a preview: below the centre, size
constexpr int CHIP_LABEL_DY = 34, CHIP_LABEL_SIZE = 11;        // under a chip
constexpr int PREVIEW_TIP_DY = 57, CHIP_TIP_DY = 38;           // the tooltip's foot above the centre
constexpr int RING_GAP = 3, RING_WIDTH = 3;  // the focus ring: its gap outside an item's disc, and its width

// Where everything goes this frame, from the flags as they stand.
struct Layout {
    int count[SKIN_COUNT];                   // previews shown per skin
    int list[SKIN_COUNT][VARIANT_SLOTS];     // their slots, ascending
    int height[SKIN_COUNT];
    int top[SKIN_COUNT + 1];                 // content y of each section; top[SKIN_COUNT] is the rejected one
    int rejected;                            // rejected variants that have a drawing
    int rejectedHeight;
    int contentHeight;
    int maxScroll;
};

void ComputeLayout(const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                   const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS], Layout *out);

// Screen x of chip column 0-7.
inline int ChipColumnX(int column) { return 367 + CHIP_SPACING * column; }

// The centre of the k-th preview of a family's section whose top is at `top`, four to a row, and of the d-th chip
// of the REJECTED section whose top is at `top`, eight to a row.
inline int PreviewX(int k) { return 367 + 315 * (k % 4); }
inline int PreviewY(int top, int k) { return top + 66 + 100 * (k / 4); }
inline int ChipY(int top, int d) { return top + 60 + 70 * (d / 8); }

// One item in reading order: the variant, its centre in content coordinates (y as if the grid were not scrolled),
// half its hit square, and the rows it covers with its focus ring and its label, which must lie inside the scroll
// band for it to show whole.
struct GridItem {
    int skin, slot;
    int cx, cy;
    int top, bottom;
    int half;  // half its hit square: PREVIEW_HALF or CHIP_HALF
};

// How many previews (chip false) or chips (chip true) the layout shows.
int GridItemCount(const Layout &L, bool chip);

// The index-th preview or chip of the layout; the chips in catalogue order of the flags `flags` (the layout's own,
// or the flags as they stand later in the frame).
GridItem GridItemAt(const Layout &L, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                    const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS], bool chip, int index);

// The item whose hit square holds screen point `p` with the grid scrolled by `scrollY`: its row and index. False
// when none does.
bool GridItemUnder(const Layout &L, const SkinDrawFn table[SKIN_COUNT][VARIANT_SLOTS],
                   const unsigned char flags[SKIN_COUNT][VARIANT_SLOTS], int scrollY, Vector2 p, bool *chip,
                   int *index);

// Whether point `p` lies in the square of half `half` around (cx, cy), as a hit test takes it.
inline bool InSquare(Vector2 p, float cx, float cy, float half) {
    return p.x >= cx - half && p.x < cx + half && p.y >= cy - half && p.y < cy + half;
}
